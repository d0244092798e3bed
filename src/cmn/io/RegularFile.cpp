#include "cmn/io/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cmn {

namespace {

constexpr int TEMP_NAME_TRIES = 16;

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

bool RegularFile::replace(const QString& path, const QByteArray& bytes, QString* why)
{
    return write(path, bytes, true, why);
}

bool RegularFile::rewrite(const QString& path, const QByteArray& bytes, QString* why)
{
    return write(path, bytes, false, why);
}

bool RegularFile::write(const QString& path, const QByteArray& bytes, bool atomic, QString* why)
{
    QString target = QFileInfo(path).absoluteFilePath();
    struct stat st {};
    bool exists = ::lstat(QFile::encodeName(target).constData(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        target = QFileInfo(target).symLinkTarget();
        exists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    }
    const QByteArray finalName = QFile::encodeName(target);
    const QFileInfo info(target);
    const QByteArray stem = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + '.';
    auto nextName = [&stem] {
        return stem + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '~';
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
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (!atomic) {
            // The complete file takes the name at once; what had it goes first.
            if (exists && ::unlink(finalName.constData()) != 0 && errno != ENOENT) {
                ok = false;
                error = errnoText(errno);
            } else if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, finalName.constData(), AT_SYMLINK_FOLLOW) == 0) {
                ::close(fd);
                return true;
            } else if (errno != EEXIST) {
                ok = false;
                error = errnoText(errno);
            }
            // EEXIST: another writer put its file there in the meantime; this one then replaces
            // it by a rename as replace() does.
        }
        for (int attempt = 0; ok; ++attempt) {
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
    if (ok && !atomic && exists && !unnamed)
        ::unlink(finalName.constData());
    if (ok && ::rename(tmp.constData(), finalName.constData()) == 0)
        return true;
    if (ok)
        error = errnoText(errno);
    if (!tmp.isEmpty())
        ::unlink(tmp.constData());
    return tell(why, QStringLiteral("cannot write %1: %2").arg(target, error));
}

} // namespace cmn
