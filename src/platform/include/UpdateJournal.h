#pragma once

// Where the updater keeps the journal of the update it is carrying out, and how to ask it to
// finish or undo one that was interrupted. The updater writes and follows the journal; the
// workstation only looks whether one is there, and does not start on a half-installed set.

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace platform {

class UpdateJournal final
{
public:
    UpdateJournal() = delete;

    // The updater's backup folder in every folder it changes, and the journal in the
    // installation's.
    static constexpr const char* BACKUP_FOLDER = ".update-backup";
    static constexpr const char* JOURNAL_FILE = "journal";
    // The updater's run that only finishes or undoes an interrupted update, and its program.
    static constexpr const char* RECOVER_COMMAND = "update --batch --recover";

    static QString backupDir(const QString& root) { return QDir(root).filePath(QLatin1String(BACKUP_FOLDER)); }
    static QString journalPath(const QString& installDir)
    {
        return QDir(backupDir(installDir)).filePath(QLatin1String(JOURNAL_FILE));
    }

    // Whether an update of the installation was interrupted and is neither finished nor undone.
    static bool isUnfinished(const QString& installDir)
    {
        const QFileInfo journal(journalPath(installDir));
        return journal.exists() || journal.isSymLink();
    }
};

} // namespace platform
