#include "cmn/io/RegularFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cmn {

namespace {

constexpr int TEMP_NAME_TRIES = 16;
// The name a new file has between its writing and its rename: "." and the name of the file it
// replaces, ".", a random part of RANDOM_DIGITS base-36 digits (a 64-bit number, zero-padded)
// and "~". Only a name of exactly this form is ever taken as a leftover of this program.
constexpr const char* LEFTOVER_END = "~";
constexpr int RANDOM_DIGITS = 13;
// When this process began (near enough: when its static data was set up).
const qint64 c_nStartMs = QDateTime::currentMSecsSinceEpoch();

bool tell(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace

bool RegularFile::openForRead(QFile& file, const QString& path, qint64 maxSize, QString* why)
{
    // O_NONBLOCK: opening a pipe that nobody writes to returns at once instead of waiting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return tell(why, QStringLiteral("cannot open %1: %2").arg(path, errnoText(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return tell(why, QStringLiteral("%1 is not a regular file").arg(path));
    }
    if (maxSize >= 0 && st.st_size > maxSize) {
        ::close(fd);
        return tell(why, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxSize));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return tell(why, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    }
    return true;
}

bool RegularFile::readAll(const QString& path, QByteArray* bytes, QString* why)
{
    QFile file;
    if (!openForRead(file, path, -1, why))
        return false;
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return tell(why, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return true;
}

bool RegularFile::isSameContent(const QString& a, const QString& b)
{
    QFile fa;
    QFile fb;
    if (!openForRead(fa, a) || !openForRead(fb, b) || fa.size() != fb.size())
        return false;
    const QByteArray ba = fa.readAll();
    const QByteArray bb = fb.readAll();
    return fa.error() == QFileDevice::NoError && fb.error() == QFileDevice::NoError && ba == bb;
}

QString RegularFile::writeTarget(const QString& path)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    struct stat st {};
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return QFileInfo(target).symLinkTarget();
    return target;
}

bool RegularFile::replace(const QString& path, const QByteArray& bytes, QString* why)
{
    return write(path, bytes, false, why);
}

bool RegularFile::replaceCopy(const QString& path, const QByteArray& bytes, QString* why)
{
    return write(path, bytes, true, why);
}

bool RegularFile::write(const QString& path, const QByteArray& bytes, bool exchange, QString* why)
{
    const QString target = writeTarget(path);
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    const QByteArray finalName = QFile::encodeName(target);
    const QFileInfo info(target);
    const QByteArray stem = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + '.';
    auto nextName = [&stem] {
        return stem + QByteArray::number(QRandomGenerator::global()->generate64(), 36).rightJustified(RANDOM_DIGITS, '0')
             + LEFTOVER_END;
    };

    // The new content goes to a file without a name first (where the file system has them), so
    // a writer killed on the way leaves nothing behind; it is named just before the rename.
    QByteArray tmp;
    int fd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    for (int attempt = 0; fd < 0; ++attempt) {
        tmp = nextName();
        fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= TEMP_NAME_TRIES))
            return tell(why, QStringLiteral("cannot create a file beside %1: %2").arg(target, errnoText(errno)));
    }
    if (exists)
        ::fchmod(fd, st.st_mode & 07777);
    QFile out;
    bool ok = out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
           && out.write(bytes) == bytes.size() && out.flush();
    QString error = out.errorString();
    out.close();
    if (ok && unnamed) {
        // A name of its own for the rename: linking the file to the final name itself would
        // need the old file gone first, and a kill in between would leave neither.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0;; ++attempt) {
            tmp = nextName();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, tmp.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            if (errno != EEXIST || attempt >= TEMP_NAME_TRIES) {
                ok = false;
                error = errnoText(errno);
                tmp.clear();
                break;
            }
        }
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errnoText(errno);
    }
    if (ok && exchange && exists && S_ISREG(st.st_mode)) {
        if (::renameat2(AT_FDCWD, tmp.constData(), AT_FDCWD, finalName.constData(), RENAME_EXCHANGE) == 0) {
            // The old file now has the new one's name of its own.
            if (::unlink(tmp.constData()) == 0)
                return true;
            // No longer a file that was there (a folder put in its place meanwhile): back.
            error = errnoText(errno);
            ::renameat2(AT_FDCWD, tmp.constData(), AT_FDCWD, finalName.constData(), RENAME_EXCHANGE);
            ok = false;
        }
        // A file system without the exchange, or the old file gone meanwhile: a rename.
    }
    if (ok && ::rename(tmp.constData(), finalName.constData()) == 0)
        return true;
    if (ok)
        error = errnoText(errno);
    if (!tmp.isEmpty())
        ::unlink(tmp.constData());
    return tell(why, QStringLiteral("cannot write %1: %2").arg(target, error));
}

void RegularFile::removeLeftovers(const QString& path)
{
    // Only the document's own folder is looked at: a document that is a link is written beside
    // the file it points to, in a folder that is not the document's to clean.
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    struct stat own {};
    if (::lstat(QFile::encodeName(info.absoluteFilePath()).constData(), &own) == 0 && S_ISLNK(own.st_mode))
        return;
    const QByteArray head = '.' + QFile::encodeName(info.fileName()) + '.';
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return;
    const uid_t self = ::geteuid();
    // Names first: only the exact name a replacement gives its new file costs a look at it.
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.size() != head.size() + RANDOM_DIGITS + 1 || !name.startsWith(head) || !name.endsWith(LEFTOVER_END))
            continue;
        const QByteArray middle = name.mid(head.size(), RANDOM_DIGITS);
        if (!std::all_of(middle.begin(), middle.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }))
            continue;
        // What a replacement makes: a plain file of this program's user with no other name,
        // older than this process (a writer of this process may be between its two steps now).
        struct stat st {};
        if (::fstatat(::dirfd(dir), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != self || st.st_nlink != 1)
            continue;
        const qint64 madeMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        if (madeMs < c_nStartMs)
            ::unlinkat(::dirfd(dir), name.constData(), 0);
    }
    ::closedir(dir);
}

} // namespace cmn
