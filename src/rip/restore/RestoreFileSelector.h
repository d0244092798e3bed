#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace rip {

class FileChooser;
class RestoreAccessory;

// The open dialog that picks the job archives to restore: several at once, only archives this
// engine core can restore, with the restore-RIP-data option beside the file list. It opens at
// the remembered restore folder ("RestoreDir") and remembers the folder of an approved choice.
// The printer is the current printer when the selector is made.
class RestoreFileSelector final
{
public:
    // Literal key of the title.
    static constexpr const char* KEY_TITLE = "w007";

    explicit RestoreFileSelector(QWidget* parent);
    ~RestoreFileSelector();
    RestoreFileSelector(const RestoreFileSelector&) = delete;
    RestoreFileSelector& operator=(const RestoreFileSelector&) = delete;

    // Preselects the files (archives dropped on the job list).
    void setSelectedFiles(const QStringList& paths);
    // Shows the dialog. Approved: the chosen paths in the chooser's order, and "RestoreDir"
    // becomes the folder of the first. Cancelled, or no dialog can be shown: no paths.
    void show();

    std::optional<QStringList> getPaths() const { return i_sPath_a; }
    qint32 getPrinterNo() const { return i_nmPrn; }
    bool isRestoreRipData() const;

    FileChooser* getFileChooser() const { return i_chsFile.get(); }
    RestoreAccessory* getAccessory() const { return i_cmpAcce; }

private:
    QWidget* i_cmpParent;
    std::unique_ptr<FileChooser> i_chsFile;
    std::optional<QStringList> i_sPath_a;
    RestoreAccessory* i_cmpAcce;
    qint32 i_nmPrn;
};

} // namespace rip
