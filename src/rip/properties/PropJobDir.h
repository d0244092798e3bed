#pragma once

#include "rip/properties/AbTextProperty.h"

#include <QStringList>

#include <functional>

namespace rip {

// "JobDir.properties" of a job folder: where the job's input file lies and what it is called,
// the job's layout folder, the model and number of the printer the job was made for, and how
// the input came in (hot folder, printer driver). Read by the job folder; a missing file gives
// the defaults in memory and nothing is written.
//
// Names read from the file are joined to folders: "InputFile" and "LayoutDir" must be plain
// names (no separator, "..", NUL), "InputDir" empty or an absolute folder without ".." or NUL.
// A file that breaks this is a load error: the operator is told, the file is left as it is and
// the offending entries read as their defaults.
class PropJobDir final : public AbTextProperty {
public:
    static constexpr const char* MY_FILE_NAME = "JobDir.properties";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* HEADER = "Job directory attribute";

    static constexpr const char* INPUT_DIR = "InputDir";
    static constexpr const char* INPUT_FILE = "InputFile";
    static constexpr const char* INPUT_PATH = "InputPath";
    static constexpr const char* LAYOUT_DIR = "LayoutDir";
    static constexpr const char* MODEL_CODE = "ModelCode";
    static constexpr const char* MODEL_SUB_CODE = "ModelSubCode";
    static constexpr const char* MODEL_INNER_CODE = "ModelInnerCode";
    static constexpr const char* PRINTER_NO = "PrinterNo";
    static constexpr const char* THROUGH_HOT = "ThroughHot";
    static constexpr const char* THROUGH_HOT_DIR = "ThroughHotDir";
    static constexpr const char* THROUGH_PRINTER_DRIVER = "ThroughPrinterDriver";

    // The message of a stored name that cannot be used: the key and the value.
    static constexpr const char* MSG_NOT_A_NAME = "EJ1_PRP003_NOT_A_NAME";

    // Loads "JobDir.properties" of the folder (restored from its backup when only that exists),
    // or gives the defaults in memory.
    explicit PropJobDir(const QString& jobFolder);

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // Whether a text can be stored under the key: "InputFile" and "LayoutDir" plain names,
    // "InputDir" empty or an absolute folder; other keys any text.
    static bool isUsableValue(const QString& key, const QString& value);
    // Whether the folder's attribute file would load as it stands: there, readable, with a
    // version, and every name in it usable. Reads the file only: nothing is reported, kept
    // aside or replaced by defaults (for files from outside, such as a restored archive's).
    static bool isSoundFile(const QString& jobFolder);

protected:
    void _setDefaults() override;
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;
    bool _checkLoadConcrete(QString& message) override;

private:
    struct InputLocation {
        QString dir;
        QString file;
    };
    // The folder and file name an old "InputPath" stands for (the folder is empty for a file
    // under the job root).
    static InputLocation _splitInputPath(const QString& path);
    // The texts of the refused names among the values get gives (a null text for a missing key).
    static QStringList _refusedNames(const std::function<QString(const QString& key)>& get);
    void _upTo_1_01();
    // The entries a load refused read as their defaults.
    void _dropUnusableValues();
};

} // namespace rip
