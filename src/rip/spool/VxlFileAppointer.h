#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace rip {

class FileChooser;
class PropPortFile;

// Asks the operator where a printer-data file goes when the printer prints to a file port,
// and records the folder in the printer's file-port settings: a file in the folder of the
// printer-data hot folder (-1) sets "HotOut" (the file becomes a job of that folder), any
// other folder sets "Directory" and clears "HotOut". One question per object.
class VxlFileAppointer final
{
public:
    // Literal key of the title.
    static constexpr const char* KEY_TITLE = "w006";

    VxlFileAppointer(int printerNo, QWidget* parent);
    ~VxlFileAppointer();
    VxlFileAppointer(const VxlFileAppointer&) = delete;
    VxlFileAppointer& operator=(const VxlFileAppointer&) = delete;

    // Shows the save dialog over the parent; records the choice when it is approved.
    void show();
    // The chosen file's name; a null text when the dialog was cancelled or could not be shown.
    QString getFile() const { return i_sFile; }

    // Makes the port controllers ask through this dialog (over the active window, on the
    // window thread also when a print thread asks).
    static void install();

    FileChooser* getFileChooser() const { return i_chsFile.get(); }

private:
    // Whether the two folders are the same folder.
    static bool _isSameFolder(const QString& a, const QString& b);

    QWidget* i_cmpParent;
    int i_nmPrn;
    std::unique_ptr<FileChooser> i_chsFile;
    QString i_sFile;
    std::shared_ptr<PropPortFile> i_propPort;
};

} // namespace rip
