#pragma once

#include "platform/include/UpdateJournal.h"
#include "update/UpdatePlan.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

class QJsonObject;

namespace update {

class IfUpdateReporter;

// Carries out a checked plan as one transaction, so that the installation ends either wholly
// updated or as it was:
//  1. the backup folder of the installation is created and the plan written to its journal;
//  2. the new folders are created and every new file is written beside its destination
//     under a hidden name, with the mode, owner and group of the file it replaces, and its
//     size checked;
//  3. file by file, the old one is renamed into the backup folder of its root and the new one
//     into place; a file that changed since it was checked stops the swap;
//  4. the commit (the registry's Version) is written as the one point after which the update
//     counts as done; then the backups and the journal are removed.
// A failure before the commit undoes every step in reverse order. Each step is noted in the
// journal before it is taken, so that an update that was interrupted (a crash, a power loss)
// is undone, or finished, by the next start (recover).
class UpdateTransaction
{
public:
    static constexpr const char* BACKUP_FOLDER = platform::UpdateJournal::BACKUP_FOLDER;
    static constexpr const char* JOURNAL_FILE = platform::UpdateJournal::JOURNAL_FILE;
    static constexpr const char* STAGED_SUFFIX = ".update-new";

    enum class Outcome { Committed, RolledBack, Incomplete };
    enum class Recovery { None, RolledBack, CleanedUp, Incomplete };

    // Whether a file or folder name is one of the updater's own working names (its backup
    // folder, a folder set aside under that name, or a file staged beside its destination): no
    // module or destination may carry one, or the transaction would take it for its own.
    static bool isWorkingName(const QString& name);
    // Renames a backup folder of root that no journal names out of the updater's way, to
    // "<backup folder>.left-<time>"; the new name, or an empty one when it could not.
    static QString setAsideBackupDir(const QString& root);

    static QString backupDir(const QString& root);
    static QString journalPath(const QString& installDir);
    // The hidden name beside a destination under which its new content is written.
    static QString stagedPath(const QString& newPath);

    UpdateTransaction(UpdatePlan plan, IfUpdateReporter& reporter);
    ~UpdateTransaction();

    // Writes the commit; false (and the reason) when it could not.
    void setCommit(std::function<bool(QString* error)> commit) { i_commit = std::move(commit); }
    // Test points: the process kills itself after that many swaps or after the commit, or waits
    // after staging until the file it creates is removed.
    void setCrashAfterSwaps(int swaps) { i_nCrashAfterSwaps = swaps; }
    void setCrashAfterCommit(bool crash) { i_bCrashAfterCommit = crash; }
    void setPauseFile(const QString& path) { i_sPauseFile = path; }

    // Every failure has been reported when it returns.
    Outcome run();

    // Undoes (the version is still the old one) or finishes (it is the new one) an update whose
    // journal was left behind; a backup folder without a journal is left for the caller to set
    // aside (None). The journal is only followed where every path it names lies
    // below one of the roots (the folders an update may change). Problems that stop it are
    // added to problems.
    static Recovery recover(const QString& installDir, const QStringList& roots, const QString& currentVersion,
                            QStringList* problems);

private:
    struct Journal
    {
        UpdatePlan plan;
        QSet<int> swapped, made;
        bool committed = false;
    };

    bool begin(QString* error);
    bool createFolders(QString* error);
    bool stage(const PlannedFile& file, QString* error);
    void pause();
    bool createBackupDirs(QString* error);
    bool swap(int index, QString* error);
    bool note(const QJsonObject& record, QString* error);

    static QStringList rollback(const Journal& journal);
    static QStringList cleanup(const UpdatePlan& plan);
    // The backup folders, the journal and the installation's backup folder, when nothing went
    // wrong before.
    static void removeBackupDirs(const UpdatePlan& plan, QStringList& problems);
    static std::optional<Journal> readJournal(const QString& path);
    static QJsonObject planRecord(const UpdatePlan& plan);

    Journal i_journal;
    IfUpdateReporter& i_reporter;
    std::function<bool(QString*)> i_commit;
    QFile i_journalFile;
    int i_nSwaps = 0;
    int i_nCrashAfterSwaps = -1;
    bool i_bCrashAfterCommit = false;
    QString i_sPauseFile;
};

} // namespace update
