/*
 * Runs the save dialog and turns its answer into a file name and a full path. The constructor sets
 * up the chooser and its accessory once; show() may then be called repeatedly, and each call
 * replaces the last result. Callers read the name and path afterwards, null meaning that nothing
 * was chosen, while the two option flags are passed through from the accessory.
 */
#include "rip/backup/BackupFileAppointer.h"

#include "cmn/util/MessageFormat.h"
#include "rip/backup/BackupAccessory.h"
#include "rip/literal/ArchiveLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/PropAppValue.h"
#include "rip/ui/FileChooser.h"
#include "rip/ui/FileChooserFactory.h"

#include <QDir>
#include <QFileInfo>

namespace rip {

namespace {
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
} // namespace

BackupFileAppointer::BackupFileAppointer(QWidget* parent)
    : i_cmpParent(parent)
    , i_chsFile(FileChooserFactory::getInstance().createChooser(
          PropAppValue::getInstance().getString(L(PropAppValue::BACKUP_DIR))))
{
    i_chsFile->setDialogTitle(LiteralLocalizer::getInstance().getString(L(KEY_TITLE)));
    i_chsFile->setDialogType(FileChooser::SAVE_DIALOG);
    i_chsFile->setFileSelectionMode(FileChooser::FILES_ONLY);
    i_chsFile->setMultiSelectionEnabled(false);
    i_cmpAcce = new BackupAccessory(i_chsFile.get());
    i_chsFile->setAccessory(i_cmpAcce);
    // Comes after the chooser is configured, because building calls back into it to offer the file
    // filter.
    i_cmpAcce->build();
}

BackupFileAppointer::~BackupFileAppointer() = default;

QString BackupFileAppointer::_removeZipExtension(const QString& name, const QString& extension)
{
    const QString tail = QLatin1Char('.') + extension;
    // With the extension "zip", "Jobs.ZIP" becomes "Jobs", and "a.zip.zip" loses only its last one
    // and becomes "a.zip".
    if (name.size() > tail.size() && name.endsWith(tail, Qt::CaseInsensitive))
        return name.left(name.size() - tail.size());
    return name;
}

void BackupFileAppointer::show()
{
    // Cleared before asking, so that a cancelled dialog does not leave the previous choice
    // readable.
    i_sFile = QString();
    i_sPath = QString();
    if (i_chsFile->showSaveDialog(i_cmpParent) != FileChooser::APPROVE_OPTION)
        return;
    const QString chosen = i_chsFile->getSelectedFile();
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    const QString extension = ArchiveLiteral::getBackupJobExtension();
    const QString pattern = L(NAME_PATTERN);
    i_sFile = cmn::MessageFormat::format(pattern, _removeZipExtension(file.fileName(), extension), extension);
    // Rebuilt from the folder and the new name, since the chosen path may lack the extension.
    i_sPath = QDir(file.absolutePath()).filePath(i_sFile);
    PropAppValue::getInstance().set(L(PropAppValue::BACKUP_DIR), i_chsFile->getSelectedFolder());
}

bool BackupFileAppointer::isIncludeRipData() const
{
    return i_cmpAcce->isIncludeRipData();
}

bool BackupFileAppointer::isDeleteAfterBackup() const
{
    return i_cmpAcce->isDeleteAfterBackup();
}

} // namespace rip
