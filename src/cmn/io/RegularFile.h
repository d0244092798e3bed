#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace cmn {

// Reading and replacing the program's own files (documents, their backups) so that neither a
// named pipe or device put in a file's place nor a second writer can stall or tear them.
class RegularFile final
{
public:
    RegularFile() = delete;

    // Opens path for reading when it is a regular file (links followed) of at most maxSize
    // bytes (-1: any size). Never waits: a named pipe without a writer, a device or a folder is
    // refused like a missing file. False, with the reason in why, when the file is not opened.
    static bool openForRead(QFile& file, const QString& path, qint64 maxSize = -1, QString* why = nullptr);

    // The whole content of a regular file (refused like openForRead). False, with the reason in
    // why, when it cannot be read whole.
    static bool readAll(const QString& path, QByteArray* bytes, QString* why = nullptr);

    // Whether the two paths are regular files with the same bytes; false when either cannot be
    // read.
    static bool isSameContent(const QString& a, const QString& b);

    // Writes bytes to a new file of its own beside path (without a name until it is complete,
    // where the file system allows, so a writer killed on the way leaves nothing behind) and
    // renames it over path, so readers and other writers see the old or the new content and
    // never a part of either, and a file of that name is there at every moment once it has been
    // there; the old file stays whole when anything fails. A file already there keeps its
    // permissions (a link: the file it points to is replaced). Replacing a file by renaming over
    // it is what makes the file system (ext4, btrfs) write the new data out before the rename is
    // committed, so no flush of its own is forced here. False, with the reason in why, on
    // failure.
    static bool replace(const QString& path, const QByteArray& bytes, QString* why = nullptr);

    // The same for a copy beside a file that is in order (a backup): the new file takes the old
    // one's place in one step too, but by an exchange of the two (where the file system has
    // it), after which the old one is removed; with no rename over a file, the file system is
    // not made to write the data out at once, so this costs about a plain write. A writer
    // killed between the exchange and the removal leaves the old copy under the new file's
    // name of its own (removeLeftovers takes it).
    static bool replaceCopy(const QString& path, const QByteArray& bytes, QString* why = nullptr);

    // Removes what replacements of path that were cut short (the writer killed between naming
    // its new file and renaming it over path) left beside it: only files under the exact name a
    // replacement gives its new file (".<name>.<13 base-36 digits>~"), each a plain file of
    // this program's user with no other name, made before this process started (a writer of
    // this process may be between the two steps now). Nothing is removed when path is a link:
    // its replacements are written beside the file it points to, which is not path's folder.
    static void removeLeftovers(const QString& path);

private:
    // The file a write of path replaces: path, or the file a link there points to.
    static QString writeTarget(const QString& path);
    static bool write(const QString& path, const QByteArray& bytes, bool exchange, QString* why);
};

} // namespace cmn
