#pragma once

#include <QString>
#include <QStringList>

namespace update {

// Where the updater finds its settings and the folders it may change, from the command line.
struct UpdaterOptions
{
    QString settingsFile;      // empty: "Module.list" beside the program
    QString registryFile;      // empty: the workstation's registry file
    QString menuDir;           // the start-menu folder that holds the program group
    QString desktopDir;        // the desktop folder
    QString packageCacheDir;   // the folder of cached installer packages
    bool batch = false;        // no dialogs: messages on the error stream, OK assumed
    bool recover = false;      // only finish or undo an interrupted update; Module.list is not read

    // Test points (see UpdateTransaction).
    int crashAfterSwaps = -1;
    bool crashAfterCommit = false;
    QString pauseFile;
    qint64 freeSpace = -1;     // >= 0: the free bytes the room check sees on every file system

    // The defaults for the folders not given.
    void fillDefaults();

    // Parses the command line (the program name first). False, with the reason, on an unknown
    // or malformed option.
    static bool parse(const QStringList& arguments, UpdaterOptions& options, QString* error);
    static QString usage();
};

} // namespace update
