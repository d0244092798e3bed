#pragma once

#include <QString>

namespace cmn {

// Checks of names before they become file, folder or printer names. The checks only report a
// code and collect the offending characters; the callers word the messages
// ("EJ0_PRP001_TOO_LONG" for ERR_MAX_OVER, "EJ1_PRP002_INVALID_CHAR" with the collected
// characters for ERR_INVALID_CHAR).
//
// Besides the forbidden characters, the empty name, "." and ".." are refused as
// ERR_INVALID_CHAR (the name itself is collected): such a name would stand for the folder
// itself or its parent once joined to a folder, so creating or removing "it" would touch the
// wrong folder. A NUL character is refused as well.
class NameCheck {
public:
    static constexpr int ERR_NONE = 0;
    static constexpr int ERR_MAX_OVER = 1;
    static constexpr int ERR_INVALID_CHAR = 2;

    // Vets name as a file or folder to be created in folder: forbidden characters first
    // (\ / : * ? " < > |, each collected once, in that order), then the full length
    // (folder + separator + name) against 260. Nothing on disk is looked at.
    static int checkPathName(const QString& name, const QString& folder, QString& invalid);

    // Whether a name kept in a document or settings file stays inside the folder it is joined
    // to and names something in it: no "/" or "\\", no NUL, and neither "." nor ".." (a name
    // that merely holds dots, "Vivid..2", is one). The empty name passes; callers that need a
    // name refuse it themselves. The one rule for every stored name of the program.
    static bool isStoredName(const QString& name);

    // Vets name as a printer name: first its length against 216 (a longer name returns
    // ERR_MAX_OVER without looking at its characters), then the characters ! \ , (in that
    // order).
    static int checkPrinterName(const QString& name, QString& invalid);

private:
    static constexpr int MAX_PATH = 260;
    static constexpr int MAX_PRINTERNAME = 216;
    static const QString i_cErrFile_a;
    static const QString i_cErrPrn_a;

    static bool collect(const QString& name, const QString& forbidden, QString& invalid);
    static bool isReservedName(const QString& name, QString& invalid);
};

} // namespace cmn
