#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace update {

// What lstat tells of a file; two snapshots differ when the file was replaced, written,
// renamed over or had its mode or owner changed in between.
struct FileSnapshot
{
    bool exists = false;
    quint64 dev = 0, ino = 0;
    quint32 mode = 0, uid = 0, gid = 0;
    qint64 size = 0, mtimeNs = 0, ctimeNs = 0;

    static FileSnapshot take(const QString& path);
    bool isRegularFile() const;
    bool isDirectory() const;
    bool operator==(const FileSnapshot& o) const = default;
};

// One file that the update writes: a module copied or expanded, a package copied, or a
// shortcut rewritten (and maybe renamed).
struct PlannedFile
{
    QString source;          // the file to copy or expand; empty when content is given
    bool compressed = false; // source is SZDD
    QByteArray content;      // the new content when there is no source
    bool isModule = false;   // moves the progress bar
    QString oldPath;         // the file that is replaced or renamed; empty for a new file
    QString newPath;         // where the new file goes (oldPath unless renamed)
    QString root;            // the folder whose backup folder takes the old file
    qint64 size = 0;         // the size the new file must have
    quint32 mode = 0644, uid = 0, gid = 0;
    FileSnapshot snapshot;   // of oldPath when it was checked
    QString stagedPath;      // beside newPath
    QString backupPath;      // in the root's backup folder
};

// A folder that the update creates, with the owner of the folder it is created in.
struct PlannedFolder
{
    QString path;
    quint32 uid = 0, gid = 0;
};

struct UpdatePlan
{
    QString installDir;
    QString oldVersion, newVersion;
    QList<PlannedFolder> folders;   // parents first
    QList<PlannedFile> files;
    QStringList backupDirs;         // the installation's first; it holds the journal
};

} // namespace update
