#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace rip {

class BackupAccessory;
class FileChooser;

// The save dialog of the job backup: where the archive goes and, in the accessory, whether
// RIP data go in and the jobs are removed after. It opens at the remembered backup folder
// ("BackupDir") and remembers the folder of an approved choice. The chosen name always ends
// with one backup-job extension: a name that ends with it (in any case) keeps only that one,
// any other name gets it.
class BackupFileAppointer final
{
public:
    // Literal key of the title.
    static constexpr const char* KEY_TITLE = "w006";
    static constexpr const char* NAME_PATTERN = "{0}.{1}";

    explicit BackupFileAppointer(QWidget* parent);
    ~BackupFileAppointer();
    BackupFileAppointer(const BackupFileAppointer&) = delete;
    BackupFileAppointer& operator=(const BackupFileAppointer&) = delete;

    // Shows the dialog. Approved: the name and path are set and "BackupDir" becomes the chosen
    // file's folder. Otherwise (or when no dialog can be shown) both stay null.
    void show();

    QString getFile() const { return i_sFile; }
    QString getPath() const { return i_sPath; }
    bool isIncludeRipData() const;
    bool isDeleteAfterBackup() const;

    // The name (or path) without a trailing backup-job extension of any letter case; a name
    // that is nothing but the point and the extension is kept whole.
    static QString _removeZipExtension(const QString& name, const QString& extension);

    FileChooser* getFileChooser() const { return i_chsFile.get(); }
    BackupAccessory* getAccessory() const { return i_cmpAcce; }

private:
    QWidget* i_cmpParent;
    std::unique_ptr<FileChooser> i_chsFile;
    BackupAccessory* i_cmpAcce;
    QString i_sFile;
    QString i_sPath;
};

} // namespace rip
