#pragma once

#include <QString>
#include <QStringList>

// The profile manager of an installation: a pending "Profile_new.mdb" in the profile folder
// replaces "Profile.mdb" once it has passed the database's own check (a damaged one is moved
// aside as "Profile_new.mdb.damaged" and the old database stays), and "Profile_Backup.mdb" is
// brought to the same bytes and time as "Profile.mdb". While it works it holds the lock file
// "Profile.ldb" (an advisory lock, which the workstation's start-up tests), and removes it at
// the end. Every file is replaced by a new file renamed over it, so a crash never leaves half
// a database.
class ProfileManager
{
public:
    enum Result {
        OK = 0,
        USAGE = 2,          // an argument it does not know, or a registry key that is no plain name
        NO_INSTALLATION = 3,
        BUSY = 4,           // another manager holds the lock
        DAMAGED_UPDATE = 5, // the pending update failed its check and was moved aside
        FAILED = 6          // a file could not be written
    };

    static constexpr const char* FILE_DB = "Profile.mdb";
    static constexpr const char* FILE_NEW = "Profile_new.mdb";
    static constexpr const char* FILE_BACKUP = "Profile_Backup.mdb";
    static constexpr const char* FILE_LOCK = "Profile.ldb";
    static constexpr const char* EXT_DAMAGED = ".damaged";

    // The arguments without the program name: "-h" (no window; this manager never has one) and
    // "-r:<key>" (the installation's registry key below "Software\Zorvik\").
    static int run(const QStringList& args);
    // The work on one profile folder.
    static int update(const QString& profileDir);

    // Whether the file is an SQLite database that passes its quick check.
    static bool isSoundDatabase(const QString& path);
    // Copies the file over target through a new file renamed into place, with the source's
    // modification time.
    static bool replaceWithCopy(const QString& source, const QString& target);
};
