#pragma once

#include <QSet>
#include <QString>

#include <memory>
#include <set>

class QFileDevice;

namespace cmn {
class AbExceptionHandler;
class LONG;
}

namespace rip {

class IfExtractObserver;
class JZipOutputStream;

// Writes, inspects and extracts the program's ZIP archives (job backups, settings backups,
// the restore). Stateless: every operation is static, takes plain paths and a handler, and
// answers false (or the handler's verdict) when something unexpected goes wrong.
//
// Writing: one deflated entry per non-empty plain file, named by its path relative to a base
// folder with "/" between levels, carrying the file's size and modification time. Lock files
// (".lck"), the program's own backup copies of its documents ("x.properties.bak",
// "x.xml.bak"), empty files and links are never archived; folders leave no entry. Files are
// read through 1 MiB buffers.
//
// Reading (libzip): entry names written with "\" or "/" are both understood. A name that is
// empty, absolute ("/x", "\x"), drive-prefixed ("C:x"), holds a ".." level or a NUL, and an
// entry that is a symbolic link, is refused: the archive is not examined or extracted at all,
// so nothing is ever written outside the destination folder. So is an archive that holds one
// name twice (compared after normalising: "a//./b" is "a/b", the folder "a/" is the file "a")
// and an entry without a declared size: the sizes declared bound what an extraction writes.
class ZipUtil final
{
public:
    ZipUtil() = delete;

    using Handler = cmn::AbExceptionHandler;

    static constexpr qint64 COPY_BUFFER = 1048576;
    static constexpr const char* EXT_LOCK = ".lck";
    static constexpr const char* EXT_PROPERTIES_BACKUP = ".properties.bak";
    static constexpr const char* EXT_XML_BACKUP = ".xml.bak";

    // An archive being written, from openOutputStream until closeOutputStream. Dropping it
    // unclosed leaves what was written so far.
    class OutputArchive
    {
    public:
        ~OutputArchive();
        OutputArchive(const OutputArchive&) = delete;
        OutputArchive& operator=(const OutputArchive&) = delete;

        const QString& getPath() const { return i_sPath; }
        bool isClosed() const { return i_bClosed; }

    private:
        friend class ZipUtil;
        OutputArchive(QString path, std::unique_ptr<QFileDevice> file);

        QString i_sPath;
        std::unique_ptr<QFileDevice> i_file;
        std::unique_ptr<JZipOutputStream> i_zip;
        bool i_bClosed = false;
    };

    // A new archive holding the file or tree at path, entries named relative to base; added
    // receives the bytes archived. Written under a temporary name beside the archive and
    // renamed over it when complete, so a failure leaves the previous archive as it was.
    // Unexpected failures go to the program-wide handler.
    static bool makeArchive(const QString& archivePath, const QString& path, const QString& base,
                            cmn::LONG& added, Handler& h);

    // Deletes a file of that name (asking the operator when that fails) and opens a new
    // archive on it; null on failure.
    static std::unique_ptr<OutputArchive> openOutputStream(const QString& archivePath, Handler& h);
    // Adds the file, or every file of the tree, at path (entries relative to base); added
    // receives the bytes added. A skipped file or a folder that cannot be listed adds nothing
    // and succeeds.
    static bool addOutputStream(OutputArchive& archive, const QString& path, const QString& base,
                                cmn::LONG& added, Handler& h);
    // Adds one file under the given entry name, with the same skip rules; a path that is not a
    // plain file adds nothing and succeeds.
    static bool addOutputStreamEntry(OutputArchive& archive, const QString& path, const QString& entryName,
                                     cmn::LONG& added, Handler& h);
    // Finishes and closes the archive (also one abandoned after a failure).
    static bool closeOutputStream(OutputArchive& archive, Handler& h);

    // Adds the name of every entry (normalised: "/" between levels, a folder entry ending in
    // "/") to names and stores the sum of the recorded uncompressed sizes in total. False,
    // with names and total untouched, for an archive that cannot be read or holds a refused
    // entry.
    static bool getArchiveInfo(const QString& archivePath, std::set<QString>& names, cmn::LONG& total,
                               Handler& h);

    // Extracts every file entry below folder, skipping folder entries and entries whose
    // extension (after the last "." of the last level, case-sensitive) is excluded. Progress
    // is bytes written x 100 / total (capped at 100), told only when it grows. Every entry is
    // checked before the first file is written; a refused entry fails the extraction with
    // nothing written. An entry is written up to its declared size and no further: more
    // bytes, or fewer, make the archive damaged and fail the extraction. Files extracted
    // before a later failure stay.
    static bool extractArchive(const QString& archivePath, const QString& folder, const QSet<QString>& excluded,
                               qint64 total, IfExtractObserver* observer, Handler& h);

    // Whether the file at path is never archived by its name: a lock file or one of the
    // program's backup copies.
    static bool isExcludedName(const QString& path);
    // The entry name with "/" between levels and "." levels and repeated separators dropped;
    // null when the name is refused (empty, absolute, drive-prefixed, "..", NUL). A folder
    // entry keeps its trailing "/".
    static QString normalizeEntryName(const QString& name);
    // The extension of an entry name: the text after the last "." of its last level; empty
    // when there is none.
    static QString getEntryExtension(const QString& name);

private:
    static std::unique_ptr<OutputArchive> _open(const QString& archivePath, bool replaceWhenDone);
    static bool _addFile(OutputArchive& archive, const QString& path, const QString& entryName, cmn::LONG& added);
    static void _addTree(OutputArchive& archive, const QString& path, const QString& base, cmn::LONG& added,
                         bool& ok, Handler& h);
    static void _invokeGc();
    static void _forceGc();
};

} // namespace rip
