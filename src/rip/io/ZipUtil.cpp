/*
 * Writes trees of files into zip archives through JZipOutputStream and reads them back through
 * libzip. When writing, an archive is opened, files or whole trees are added, and it is then
 * closed; one destroyed without closing is abandoned. When reading, the complete entry list is
 * checked before names are reported or a file is written, so one refused entry stops the operation
 * while the destination is untouched. Inner helpers raise failures through abnormalReturn, and the
 * public operations catch them and pass them to a handler, whose verdict usually becomes the
 * result.
 */
#include "rip/io/ZipUtil.h"

#include "cmn/exception/AbExceptionHandler.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/io/RegularFile.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/LONG.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/io/IfExtractObserver.h"
#include "rip/stat/MemStatControler.h"
#include "rip/zip/JZipOutputStream.h"
#include "rip/zip/ZipEntry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace rip {

namespace {

using cmn::ExceptionUtil;

constexpr QChar SEP = QLatin1Char('/');

QString L(const char* s) { return QString::fromLatin1(s); }

// A read-only libzip archive that is closed (or discarded) when it goes out of scope.
class ZipReader
{
public:
    // Either leaves an open archive behind or ends in abnormalReturn, so code holding a reader may
    // use get() without a null check until close() is called.
    explicit ZipReader(const QString& path)
    {
        // zip_open reports its failure as a code here because there is no archive object to ask
        // yet. The text is copied into a QString before zip_error_fini releases the storage it
        // points to.
        int error = 0;
        const QByteArray native = QFile::encodeName(path);
        // Only regular files: a pipe or a device put in the archive's place is not read.
        if (QFileInfo(path).isFile())
            i_za = zip_open(native.constData(), ZIP_RDONLY, &error);
        if (i_za == nullptr) {
            zip_error_t ze;
            zip_error_init_with_code(&ze, error);
            const QString why = QString::fromUtf8(zip_error_strerror(&ze));
            zip_error_fini(&ze);
            ExceptionUtil::abnormalReturn(QStringLiteral("Cannot open the archive [%1]: %2").arg(path, why));
        }
    }
    ~ZipReader()
    {
        if (i_za != nullptr)
            zip_discard(i_za);
    }
    // The reader is the sole owner of the handle; a copy would release the same archive twice.
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    zip_t* get() const { return i_za; }

    // Closes the archive; false when libzip reports a failure.
    bool close()
    {
        // The handle is taken out of the member first, so the destructor cannot release it again.
        // zip_close frees the archive only when it succeeds, which is why the failure path still
        // has to discard it.
        zip_t* za = i_za;
        i_za = nullptr;
        if (zip_close(za) == 0)
            return true;
        zip_discard(za);
        return false;
    }

    // Needs an archive that is still open, so it must not be called after close().
    QString error() const { return QString::fromUtf8(zip_strerror(i_za)); }

private:
    zip_t* i_za = nullptr;
};

// One entry as the reader checked it.
struct CheckedEntry
{
    // Position in the archive, later given to zip_fopen_index. Opening by index avoids a lookup by
    // name, which could miss because the name held here is normalised.
    zip_uint64_t index = 0;
    QString name; // normalised
    bool folder = false;
    bool sizeKnown = false;
    // Between 0 and MAX_DECLARED for an entry that passed checkedEntries.
    qint64 size = 0;
    bool timeKnown = false;
    // Seconds since the epoch; 0 when timeKnown is false, so timeKnown has to be tested before it
    // is used.
    qint64 mtime = 0;
};

// For entries made on Unix the file mode sits in the upper 16 bits of the external attributes.
// Attributes 0xA1FF0000 shift down to 0xA1FF, and masking with S_IFMT leaves 0xA000, which is
// S_IFLNK. Entries from other systems, or whose attributes cannot be read, count as no link.
bool isLink(zip_t* za, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0)
        return false;
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// The largest size an entry may declare, and the archive's declared sizes together: far above
// any honest backup, low enough that no sum of them can overflow.
constexpr qint64 MAX_DECLARED = qint64(1) << 50;

// The name two entries are compared by: a folder entry "a/" and a file entry "a" would land on
// the same path.
QString duplicateKey(const QString& normalised)
{
    // "a/" and "a" both give "a", so the second of them to appear is reported as a duplicate.
    return normalised.endsWith(SEP) ? normalised.chopped(1) : normalised;
}

// Every entry of the archive, checked; an unreadable or refused entry ends the operation. Two
// entries of the same normalised name ("a//./b" beside "a/b"), or an entry without a declared
// size, make the archive damaged: the sizes declared bound what an extraction writes.
std::vector<CheckedEntry> checkedEntries(const ZipReader& reader, const QString& path)
{
    // The list is built in archive order, and each entry goes through the same sequence: name,
    // link, duplicate, size, running sum. Callers rely on getting either the complete list or no
    // list at all.
    zip_t* za = reader.get();
    const zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0)
        ExceptionUtil::abnormalReturn(QStringLiteral("Cannot list the archive [%1].").arg(path));
    std::vector<CheckedEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    QSet<QString> names;
    qint64 declared = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        // libzip marks in st.valid which fields it filled in, so each field is used only after its
        // bit has been tested.
        zip_stat_init(&st);
        if (zip_stat_index(za, i, 0, &st) != 0 || (st.valid & ZIP_STAT_NAME) == 0)
            ExceptionUtil::abnormalReturn(QStringLiteral("Cannot read entry %1 of [%2]: %3")
                                              .arg(i).arg(path, reader.error()));
        const QString raw = QString::fromUtf8(st.name);
        CheckedEntry e;
        e.index = i;
        e.name = ZipUtil::normalizeEntryName(raw);
        // A null name is the refusal signal of normalizeEntryName. The message shows the raw name,
        // since no normalised one exists.
        if (e.name.isNull())
            ExceptionUtil::abnormalReturn(QStringLiteral("Refused entry name [%1] in [%2].").arg(raw, path));
        if (isLink(za, i))
            ExceptionUtil::abnormalReturn(QStringLiteral("Refused link entry [%1] in [%2].").arg(raw, path));
        const QString key = duplicateKey(e.name);
        if (names.contains(key))
            ExceptionUtil::abnormalReturn(QStringLiteral("The entry [%1] is in [%2] twice.").arg(raw, path));
        names.insert(key);
        e.folder = e.name.endsWith(SEP);
        e.sizeKnown = (st.valid & ZIP_STAT_SIZE) != 0;
        // The comparison is made unsigned, before the cast below: a declared size of 2^63 or more
        // would turn negative as qint64 and slip under the limit.
        if (!e.sizeKnown || st.size > static_cast<zip_uint64_t>(MAX_DECLARED))
            ExceptionUtil::abnormalReturn(QStringLiteral("The entry [%1] in [%2] declares no usable size.").arg(raw, path));
        e.size = static_cast<qint64>(st.size);
        // The sum was at most 2^50 before this step and grows by at most 2^50, so it reaches 2^51
        // at worst before the check stops it, far inside the range of qint64.
        declared += e.size;
        if (declared > MAX_DECLARED)
            ExceptionUtil::abnormalReturn(QStringLiteral("The entries of [%1] declare more than can be restored.").arg(path));
        e.timeKnown = (st.valid & ZIP_STAT_MTIME) != 0;
        e.mtime = e.timeKnown ? static_cast<qint64>(st.mtime) : 0;
        entries.push_back(e);
    }
    return entries;
}

// The target of a normalised file entry below the destination, with its folders made. No level
// below the destination may be a link (a link would lead the file out of the destination),
// and the folder reached must lie below the destination.
// The file an entry goes to below dest. Every folder level on the way must be a real folder (no
// link, no file) and the folder must resolve below dest; folders made or checked once in an
// extraction are remembered in verified (this extraction makes no links, so they stay sound).
QString safeTarget(const QString& dest, const QString& destCanonical, const QString& name, QSet<QString>& verified,
                   ZipUtil::Handler& h)
{
    // For "a/b/c.txt" the cut is 3, the folder part "a/b" and the file name "c.txt". For "c.txt"
    // the cut is -1, so the folder part is empty, the file goes directly into dest, and mid(cut +
    // 1) below still yields the whole name.
    const qsizetype cut = name.lastIndexOf(SEP);
    const QString folderPart = cut < 0 ? QString() : name.left(cut);
    const QString at = folderPart.isEmpty() ? dest : FileOperation::child(dest, folderPart);
    // The walk through the levels runs once per distinct folder part, so a thousand files in one
    // folder cost a single walk. The check of the target file further down is made for every
    // entry.
    if (!verified.contains(folderPart)) {
        const QStringList levels = folderPart.isEmpty() ? QStringList() : folderPart.split(SEP);
        QString level = dest;
        for (const QString& part : levels) {
            level = FileOperation::child(level, part);
            const QFileInfo fi(level);
            // Tested before existence, because exists() follows a link and answers false for one
            // whose target is missing. Levels that do not exist yet pass here and are made below.
            if (fi.isSymLink())
                ExceptionUtil::abnormalReturn(QStringLiteral("The folder [%1] is a link.").arg(level));
            if (fi.exists() && !fi.isDir())
                ExceptionUtil::abnormalReturn(QStringLiteral("The folder [%1] is a file.").arg(level));
        }
        cmn::BOOLEAN exists;
        if (!FileOperation::isExist(at, exists, h))
            ExceptionUtil::abnormalReturn();
        if (!exists.booleanValue() && !FileOperation::makeDirsRetry(at, h))
            ExceptionUtil::abnormalReturn(QStringLiteral("Cannot make the folder [%1].").arg(at));
        // Resolved only after the folder has been made, since canonicalFilePath gives an empty
        // text for a missing path, and that would be refused here. The separator in the comparison
        // matters: with destination "/data/out", the folder "/data/out2" would otherwise count as
        // lying inside. destCanonical must not be empty, which extractArchive makes sure of.
        const QString canonical = QFileInfo(at).canonicalFilePath();
        if (canonical != destCanonical && !canonical.startsWith(destCanonical + SEP))
            ExceptionUtil::abnormalReturn(QStringLiteral("The folder [%1] lies outside [%2].").arg(at, dest));
        verified.insert(folderPart);
    }
    const QString target = FileOperation::child(at, name.mid(cut + 1));
    const QFileInfo ft(target);
    // An existing plain file is accepted and will be overwritten. A link is refused even when it
    // points to a plain file, because opening it for writing would change the file it points to.
    if (ft.isSymLink() || (ft.exists() && !ft.isFile()))
        ExceptionUtil::abnormalReturn(QStringLiteral("The target [%1] is not a plain file.").arg(target));
    return target;
}

} // namespace

// --- the archive being written

ZipUtil::OutputArchive::OutputArchive(QString path, std::unique_ptr<QFileDevice> file)
    : i_sPath(std::move(path)), i_file(std::move(file))
{
    // The stream works on a plain pointer to the device that i_file owns, so the device has to
    // outlive the stream.
    i_zip = std::make_unique<JZipOutputStream>(i_file.get());
}

ZipUtil::OutputArchive::~OutputArchive()
{
    // After closeOutputStream, whether it succeeded or failed, nothing is left to abandon here.
    if (i_bClosed)
        return;
    // An archive that is to replace a file only when complete is dropped whole.
    if (auto* save = qobject_cast<QSaveFile*>(i_file.get()))
        save->cancelWriting();
    // The stream goes first, while its device still exists. Only a plain file is then closed by
    // hand: QSaveFile does not permit close() and ends the program when it is called.
    i_zip.reset();
    if (!qobject_cast<QSaveFile*>(i_file.get()))
        i_file->close();
}

// --- names

bool ZipUtil::isExcludedName(const QString& path)
{
    // The path is lowered before comparing, so "A.LOCK" and "a.lock" are treated alike; the
    // constants themselves must therefore be in lower case to match.
    const QString lower = path.toLower();
    return lower.endsWith(L(EXT_LOCK)) || lower.endsWith(L(EXT_PROPERTIES_BACKUP)) || lower.endsWith(L(EXT_XML_BACKUP));
}

// Gives the relative, "/"-separated form of an entry name, or a null text for a name that must be
// refused. "a\.\b//c/" becomes "a/b/c/", while "/a", "a/../b" and "C:x" are refused. ".." is
// refused rather than resolved, even where the result would stay inside the folder.
QString ZipUtil::normalizeEntryName(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(0)))
        return QString();
    QString n = name;
    n.replace(QLatin1Char('\\'), SEP);
    if (n.startsWith(SEP))
        return QString();
    // Remembered now because splitting drops the empty part after a trailing separator; it is put
    // back at the end so that folder entries stay recognisable.
    const bool folder = n.endsWith(SEP);
    QStringList kept;
    const QStringList levels = n.split(SEP, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const QString& level = levels[i];
        if (level == QLatin1String("."))
            continue;
        if (level == QLatin1String(".."))
            return QString();
        // A drive ("C:", "C:x") on the first level.
        if (i == 0 && level.size() >= 2 && level[1] == QLatin1Char(':') && level[0].isLetter())
            return QString();
        kept << level;
    }
    // Reached by names such as "." or "./", which consist of nothing but skipped levels.
    if (kept.isEmpty())
        return QString();
    QString out = kept.join(SEP);
    if (folder)
        out += SEP;
    return out;
}

// Only the last level is searched, so a dot in a folder name does not count: "a.d/readme" has no
// extension, "a/b.tar.gz" gives "gz" and ".profile" gives "profile".
QString ZipUtil::getEntryExtension(const QString& name)
{
    const QString last = name.section(SEP, -1);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : last.mid(dot + 1);
}

// --- writing

std::unique_ptr<ZipUtil::OutputArchive> ZipUtil::_open(const QString& archivePath, bool replaceWhenDone)
{
    std::unique_ptr<QFileDevice> file;
    if (replaceWhenDone) {
        auto save = std::make_unique<QSaveFile>(archivePath);
        // Without the fallback, opening fails where no temporary file can be made beside the
        // target. With it, Qt would write straight over the existing archive, and an aborted run
        // would destroy that one.
        save->setDirectWriteFallback(false);
        if (!save->open(QIODevice::WriteOnly))
            ExceptionUtil::abnormalReturn(
                QStringLiteral("Cannot create the archive [%1]: %2").arg(archivePath, save->errorString()));
        file = std::move(save);
    } else {
        auto plain = std::make_unique<QFile>(archivePath);
        // A new file: never one that a link in its place points to.
        if (!plain->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            ExceptionUtil::abnormalReturn(
                QStringLiteral("Cannot create the archive [%1]: %2").arg(archivePath, plain->errorString()));
        file = std::move(plain);
    }
    return std::unique_ptr<OutputArchive>(new OutputArchive(archivePath, std::move(file)));
}

// Returns null after any failure, whatever the handler answers, so callers must test the pointer.
// The old archive is removed before the new one is written; makeArchive is the way that keeps it
// until the new one is complete.
std::unique_ptr<ZipUtil::OutputArchive> ZipUtil::openOutputStream(const QString& archivePath, Handler& h)
{
    try {
        const QFileInfo fi(archivePath);
        // exists() is false for a link whose target is missing, hence the separate link test.
        // Anything left in place would make the NewOnly open in _open fail.
        if ((fi.exists() || fi.isSymLink()) && !FileOperation::removePathsRetry(archivePath, h))
            ExceptionUtil::abnormalReturn(QStringLiteral("Cannot remove the old archive [%1].").arg(archivePath));
        return _open(archivePath, false);
    } catch (...) {
        h.handleCurrentException();
        return nullptr;
    }
}

// Answers true for a file it leaves out, with added untouched, so a skipped file does not stop the
// walk through a tree. Links, anything that is not a regular file, excluded names and empty files
// are left out.
bool ZipUtil::_addFile(OutputArchive& archive, const QString& path, const QString& entryName, cmn::LONG& added)
{
    const QFileInfo fi(path);
    if (fi.isSymLink() || !fi.isFile() || isExcludedName(path) || fi.size() == 0)
        return true;
    QFile in;
    QString why;
    if (!cmn::RegularFile::openForRead(in, path, -1, &why))
        ExceptionUtil::abnormalReturn(QStringLiteral("Cannot read [%1]: %2").arg(path, why));
    ZipEntry entry(entryName);
    entry.setSize(fi.size());
    entry.setTime(fi.lastModified());
    JZipOutputStream& zip = *archive.i_zip;
    zip.putNextEntry(entry);
    QByteArray buf(static_cast<qsizetype>(COPY_BUFFER), Qt::Uninitialized);
    qint64 copied = 0;
    while (true) {
        const qint64 n = in.read(buf.data(), COPY_BUFFER);
        if (n < 0)
            ExceptionUtil::abnormalReturn(QStringLiteral("Cannot read [%1]: %2").arg(path, in.errorString()));
        if (n == 0)
            break;
        zip.write(buf.constData(), 0, n);
        copied += n;
    }
    in.close();
    zip.closeEntry();
    // Set only once the entry is closed, so a file that fails half way contributes nothing. It
    // counts the bytes actually read, not the size seen beforehand.
    added.setlong(copied);
    return true;
}

bool ZipUtil::addOutputStreamEntry(OutputArchive& archive, const QString& path, const QString& entryName,
                                   cmn::LONG& added, Handler& h)
{
    // Reset first: if the file is skipped, or fails and the handler accepts the failure, the
    // caller gets true with 0 bytes.
    added.setlong(0);
    bool result;
    try {
        result = _addFile(archive, path, entryName, added);
    } catch (...) {
        result = h.handleCurrentException();
    }
    _invokeGc();
    return result;
}

// Depth-first walk that adds to added and stops at the first file for which ok turns false.
// Folders get no entry of their own, so an empty folder leaves no trace in the archive. A path
// that is neither file nor folder is passed over with ok unchanged.
void ZipUtil::_addTree(OutputArchive& archive, const QString& path, const QString& base, cmn::LONG& added,
                       bool& ok, Handler& h)
{
    const QFileInfo fi(path);
    // Links are not followed: a link to a folder above would never end, one to a file
    // elsewhere would archive what does not belong to the tree.
    if (fi.isSymLink())
        return;
    if (fi.isFile()) {
        // base must come without a trailing separator. With base "/data/job", the file
        // "/data/job/a/b.txt" is stored as "a/b.txt"; base "/data/job/" would require a double
        // separator in the path and be refused.
        if (!path.startsWith(base + SEP))
            ExceptionUtil::abnormalReturn(QStringLiteral("[%1] does not lie below [%2].").arg(path, base));
        // A count per file is needed because addOutputStreamEntry resets the one it is given;
        // passing the running total would wipe it.
        cmn::LONG one;
        ok = addOutputStreamEntry(archive, path, path.mid(base.size() + 1), one, h);
        if (ok)
            added.setlong(added.longValue() + one.longValue());
        return;
    }
    if (!fi.isDir())
        return;
    // Hidden has to be requested explicitly, or dot files would be missing from the archive.
    // Entries come in the order the file system lists them, so two archives of equal trees may
    // differ in order.
    const QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                   QDir::Unsorted);
    for (const QString& name : names) {
        _addTree(archive, FileOperation::child(path, name), base, added, ok, h);
        if (!ok)
            return;
    }
}

bool ZipUtil::addOutputStream(OutputArchive& archive, const QString& path, const QString& base, cmn::LONG& added,
                              Handler& h)
{
    // The walk only ever adds to this count, so it is cleared here, once, and not inside the
    // recursion.
    added.setlong(0);
    bool ok = true;
    try {
        _addTree(archive, path, base, added, ok, h);
    } catch (...) {
        ok = h.handleCurrentException();
    }
    _invokeGc();
    return ok;
}

// Must be called for the archive to count as finished, since destroying it unclosed abandons it. A
// repeated call does nothing and answers true.
bool ZipUtil::closeOutputStream(OutputArchive& archive, Handler& h)
{
    if (archive.i_bClosed)
        return true;
    bool result = true;
    try {
        // Set before the stream is closed, so that a close which throws is neither tried again nor
        // followed by the abandoning steps of the destructor.
        archive.i_bClosed = true;
        archive.i_zip->close();
    } catch (...) {
        result = h.handleCurrentException();
        // The stream has given up the file (a replacing archive is dropped, not committed).
        if (!qobject_cast<QSaveFile*>(archive.i_file.get()))
            archive.i_file->close();
    }
    _forceGc();
    return result;
}

// Builds the archive beside the existing one and replaces that only on completion. Failures go to
// the shared SimpleExceptionHandler. added stays 0 unless all steps succeed.
bool ZipUtil::makeArchive(const QString& archivePath, const QString& path, const QString& base, cmn::LONG& added,
                          Handler& /*h*/)
{
    Handler& handler = SimpleExceptionHandler::getInstance();
    added.setlong(0);
    std::unique_ptr<OutputArchive> archive;
    try {
        archive = _open(archivePath, true);
    } catch (...) {
        handler.handleCurrentException();
        return false;
    }
    cmn::LONG bytes;
    if (!addOutputStream(*archive, path, base, bytes, handler))
        return false; // dropped unclosed: the previous archive stays
    if (!closeOutputStream(*archive, handler))
        return false;
    added.setlong(bytes.longValue());
    return true;
}

// --- reading

bool ZipUtil::getArchiveInfo(const QString& archivePath, std::set<QString>& names, cmn::LONG& total, Handler& h)
{
    bool result;
    try {
        ZipReader reader(archivePath);
        const std::vector<CheckedEntry> entries = checkedEntries(reader, archivePath);
        std::set<QString> found;
        qint64 sum = 0;
        // Collected in local variables first and handed out only after the archive has closed, so
        // a failure leaves names and total as the caller passed them.
        for (const CheckedEntry& e : entries) {
            found.insert(e.name);
            if (e.sizeKnown)
                sum += e.size;
        }
        if (!reader.close())
            ExceptionUtil::abnormalReturn(QStringLiteral("Cannot close the archive [%1].").arg(archivePath));
        // Names are added to what the set already holds, which lets a caller gather several
        // archives in one set; total, in contrast, is overwritten.
        names.insert(found.begin(), found.end());
        total.setlong(sum);
        result = true;
    } catch (...) {
        result = h.handleCurrentException();
    }
    _invokeGc();
    return result;
}

// Writes the file entries below folder, overwriting plain files already there. The extensions in
// excluded are given without the dot and compared case-sensitively. A failure ends the run at that
// entry, and files written before it stay in place.
bool ZipUtil::extractArchive(const QString& archivePath, const QString& folder, const QSet<QString>& excluded,
                             qint64 total, IfExtractObserver* observer, Handler& h)
{
    bool result;
    try {
        ZipReader reader(archivePath);
        // Every entry is checked before anything is written.
        const std::vector<CheckedEntry> entries = checkedEntries(reader, archivePath);
        cmn::BOOLEAN exists;
        if (!FileOperation::isExist(folder, exists, h))
            ExceptionUtil::abnormalReturn();
        if (!exists.booleanValue() && !FileOperation::makeDirsRetry(folder, h))
            ExceptionUtil::abnormalReturn(QStringLiteral("Cannot make the folder [%1].").arg(folder));
        // Taken once the folder exists, as a missing one resolves to an empty text. If folder
        // itself is reached through a link, this is the resolved place that every target is
        // measured against.
        const QString destCanonical = QFileInfo(folder).canonicalFilePath();
        if (destCanonical.isEmpty())
            ExceptionUtil::abnormalReturn(QStringLiteral("No folder [%1].").arg(folder));

        QByteArray buf(static_cast<qsizetype>(COPY_BUFFER), Qt::Uninitialized);
        qint64 written = 0;
        qint32 reported = 0;
        QSet<QString> verified;
        for (const CheckedEntry& e : entries) {
            // Folder entries are skipped because safeTarget makes the folders that files need; a
            // folder without extracted files is therefore not created.
            if (e.folder || excluded.contains(getEntryExtension(e.name)))
                continue;
            const QString target = safeTarget(folder, destCanonical, e.name, verified, h);
            zip_file_t* zf = zip_fopen_index(reader.get(), e.index, 0);
            if (zf == nullptr)
                ExceptionUtil::abnormalReturn(
                    QStringLiteral("Cannot open [%1] in [%2]: %3").arg(e.name, archivePath, reader.error()));
            QFile out(target);
            // The result is kept and judged inside the try block, so that a failed open also
            // reaches the zip_fclose in the catch.
            const bool opened = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            try {
                if (!opened)
                    ExceptionUtil::abnormalReturn(
                        QStringLiteral("Cannot write [%1]: %2").arg(target, out.errorString()));
                // No more than the entry declares is written: one byte beyond it, or fewer bytes
                // than it declares, make the archive damaged.
                qint64 left = e.size;
                while (true) {
                    // Once everything declared has been read, one more byte is requested as a
                    // probe. For a 10-byte entry left falls to 0, and the next read must return 0;
                    // a returned byte means there is more data than declared. An empty entry
                    // starts directly with the probe. Since n never exceeds want, left cannot
                    // become negative.
                    const qint64 want = std::min<qint64>(COPY_BUFFER, left > 0 ? left : 1);
                    const zip_int64_t n = zip_fread(zf, buf.data(), static_cast<zip_uint64_t>(want));
                    if (n < 0)
                        ExceptionUtil::abnormalReturn(QStringLiteral("Cannot read [%1] in [%2]: %3")
                                                          .arg(e.name, archivePath,
                                                               QString::fromUtf8(zip_file_strerror(zf))));
                    if (n == 0) {
                        if (left > 0)
                            ExceptionUtil::abnormalReturn(QStringLiteral("[%1] in [%2] is shorter than it declares.")
                                                              .arg(e.name, archivePath));
                        break;
                    }
                    if (left == 0)
                        ExceptionUtil::abnormalReturn(
                            QStringLiteral("[%1] in [%2] is longer than it declares.").arg(e.name, archivePath));
                    left -= n;
                    if (out.write(buf.constData(), n) != n)
                        ExceptionUtil::abnormalReturn(
                            QStringLiteral("Cannot write [%1]: %2").arg(target, out.errorString()));
                    written += n;
                    // With total 200 and 50 bytes written this gives 25. A total that is too small
                    // is capped at 100, and a total of 0 or less reports 100 with the first block.
                    // The product cannot overflow, as written stays within MAX_DECLARED.
                    const qint32 percent = total > 0 ? static_cast<qint32>(std::min<qint64>(100, written * 100 / total))
                                                     : 100;
                    // reported starts at 0, so a share that rounds down to 0 is not announced, and
                    // blocks that do not raise the percentage cause no call.
                    if (observer != nullptr && percent > reported) {
                        reported = percent;
                        observer->notifyPercentChanged(percent);
                    }
                }
            } catch (...) {
                zip_fclose(zf);
                throw;
            }
            zip_fclose(zf);
            // Flushed before the time is set: data still buffered would reach the file afterwards
            // and move its modification time to now. The file must also still be open for
            // setFileTime. A time that cannot be set is not treated as a failure.
            if (!out.flush())
                ExceptionUtil::abnormalReturn(QStringLiteral("Cannot write [%1]: %2").arg(target, out.errorString()));
            if (e.timeKnown)
                out.setFileTime(QDateTime::fromSecsSinceEpoch(e.mtime), QFileDevice::FileModificationTime);
            out.close();
            _invokeGc();
        }
        if (!reader.close())
            ExceptionUtil::abnormalReturn(QStringLiteral("Cannot close the archive [%1].").arg(archivePath));
        result = true;
    } catch (...) {
        result = h.handleCurrentException();
    }
    _invokeGc();
    return result;
}

// --- memory

void ZipUtil::_invokeGc()
{
    // Caught here because callers run this after their result is settled: a failing collection is
    // reported to the shared handler but neither changes that result nor escapes to them.
    try {
        MemStatControler::getInstance().invokeGc();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void ZipUtil::_forceGc()
{
    try {
        MemStatControler::getInstance().forceGc();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
