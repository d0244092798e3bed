#include "platform/include/PrinterLink.h"

#include "platform/include/PlatformData.h"
#include "platform/include/ZvkNative.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr quint32 DRV_ORIGIN = 0x02000000u;
constexpr quint32 CODE_ERRNO = 0x00040000u;
constexpr quint32 TEXT_UNI = 0x00008000u;
constexpr qint64 WRITE_PIECE = 1 << 20;
constexpr int POLL_SLICE_MS = 100;
constexpr const char* GUID_1394 = "#{af8006d1-a63f-11d4-a2c5-0090cc0b07a7}";

QString L(const char* s) { return QString::fromLatin1(s); }

void setError(LinkError* error, int number, int sysErrno, const QString& text)
{
    if (!error)
        return;
    error->number = number;
    error->sysErrno = sysErrno;
    error->text = text;
}

// The address of a local socket name; false when it does not fit. An abstract name starts
// with a NUL byte and has no end mark; a path ends with one.
bool localAddress(const QString& name, sockaddr_un* addr, socklen_t* len)
{
    *addr = sockaddr_un{};
    addr->sun_family = AF_UNIX;
    const bool abstract = name.startsWith(QLatin1Char(ABSTRACT_MARK));
    const QByteArray bytes = abstract ? name.mid(1).toUtf8() : QFile::encodeName(name);
    if (bytes.isEmpty() || bytes.size() + 1 > qsizetype(sizeof addr->sun_path))
        return false;
    std::memcpy(addr->sun_path + (abstract ? 1 : 0), bytes.constData(), size_t(bytes.size()));
    *len = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(bytes.size()) + 1);
    return true;
}

QString nameTooLong(const QString& name)
{
    return QStringLiteral("%1 : a local socket name may have at most %2 bytes, this one has %3")
        .arg(name)
        .arg(sizeof(sockaddr_un::sun_path) - 1)
        .arg(QFile::encodeName(name).size());
}

// "@tovra/" with the kind and the first 20 hex digits of the SHA-1 of the parts.
QString abstractName(char kind, const QStringList& parts)
{
    const QByteArray digest =
        QCryptographicHash::hash(parts.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return QLatin1Char(ABSTRACT_MARK) + QStringLiteral("tovra/") + QLatin1Char(kind) + QString::fromLatin1(digest);
}

bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Waits for the events until timeoutMs has passed; false on time-out (errno ETIMEDOUT).
bool waitFor(int fd, short events, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        const qint64 left = timeoutMs - t.elapsed();
        if (left <= 0) {
            errno = ETIMEDOUT;
            return false;
        }
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

bool isRetryableDriverError(int number)
{
    switch (number) {
    case drverr::DISCONNECT:
    case drverr::WRITE_TIMEOUT:
    case drverr::IN_USE:
    case drverr::COVER_OPEN:
    case drverr::MEDIA_END:
    case drverr::INK_END:
        return true;
    default:
        return false;
    }
}

int drvErrorId(int number, int errnoValue)
{
    quint32 id = DRV_ORIGIN | TEXT_UNI | (static_cast<quint32>(number) & 0xFFFu);
    if (errnoValue != 0)
        id |= CODE_ERRNO;
    return static_cast<int>(id);
}

QString deviceDir()
{
    const QString env = qEnvironmentVariable("TOVRA_DEVICE_DIR");
    if (!env.isEmpty())
        return env;
    return platformDataDir() + QStringLiteral("/devices");
}

QString deviceSocketPath(const QString& dir, const QString& devicePath)
{
    return abstractName('d', {QDir::cleanPath(QDir(dir).absolutePath()), devicePath});
}

QString controlSocketPath(const QString& storeDir)
{
    return abstractName('c', {QDir::cleanPath(QDir(storeDir).absolutePath())});
}

int listenLocal(const QString& name, QString* error)
{
    sockaddr_un addr{};
    socklen_t len = 0;
    if (!localAddress(name, &addr, &len)) {
        *error = nameTooLong(name);
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = name + QStringLiteral(" : ") + QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    if (!name.startsWith(QLatin1Char(ABSTRACT_MARK))) {
        // What an earlier run that ended without tidying up left there; nothing else is removed.
        struct stat st {};
        if (::lstat(addr.sun_path, &st) == 0 && S_ISSOCK(st.st_mode))
            ::unlink(addr.sun_path);
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), len) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        const int e = errno;
        ::close(fd);
        *error = name + QStringLiteral(" : ") + QString::fromLocal8Bit(std::strerror(e));
        return -1;
    }
    return fd;
}

bool isSameUser(int fd)
{
    ucred peer{};
    socklen_t len = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && len == sizeof peer && peer.uid == ::geteuid();
}

QString ieee1394PlotPath(const QString& deviceId)
{
    return QStringLiteral(R"(\\?\1394#ZORVIK&Printer#)") + deviceId + L(GUID_1394);
}

QString ieee1394StatusPath(const QString& deviceId)
{
    return QStringLiteral(R"(\\?\1394#ZORVIK&Printer_Status#)") + deviceId + L(GUID_1394);
}

QString usb2PlotPath(const QString& serial)
{
    return QStringLiteral(R"(\\?\usb#ZORVIK&Printer#)") + serial + QStringLiteral("#plot");
}

QString usb2StatusPath(const QString& serial)
{
    return QStringLiteral(R"(\\?\usb#ZORVIK&Printer#)") + serial + QStringLiteral("#status");
}

QList<DeviceAd> readDeviceAds(const QString& dir)
{
    QList<DeviceAd> out;
    const QStringList names =
        QDir(dir).entryList({QStringLiteral("*") + L(DeviceAd::SUFFIX)}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile f(dir + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(f.read(1 << 16)).object();
        DeviceAd ad;
        ad.portCode = o.value(QStringLiteral("PortCode")).toInt(portcode::NONE);
        ad.portNo = o.value(QStringLiteral("PortNo")).toInt();
        ad.printerName = o.value(QStringLiteral("PrinterName")).toString();
        ad.deviceId = o.value(QStringLiteral("DevicePortNo")).toString();
        ad.plotPath = o.value(QStringLiteral("PlotPath")).toString();
        ad.statPath = o.value(QStringLiteral("StatPath")).toString();
        ad.model = o.value(QStringLiteral("Model")).toString();
        ad.pid = static_cast<qint64>(o.value(QStringLiteral("Pid")).toDouble());
        if (ad.portCode != portcode::NONE && processAlive(ad.pid))
            out.append(ad);
    }
    return out;
}

bool writeDeviceAd(const QString& dir, const QString& name, const DeviceAd& ad)
{
    QDir().mkpath(dir);
    QJsonObject o;
    o.insert(QStringLiteral("PortCode"), ad.portCode);
    o.insert(QStringLiteral("PortNo"), ad.portNo);
    o.insert(QStringLiteral("PrinterName"), ad.printerName);
    o.insert(QStringLiteral("DevicePortNo"), ad.deviceId);
    o.insert(QStringLiteral("PlotPath"), ad.plotPath);
    o.insert(QStringLiteral("StatPath"), ad.statPath);
    o.insert(QStringLiteral("Model"), ad.model);
    o.insert(QStringLiteral("Pid"), static_cast<double>(ad.pid));
    QSaveFile f(dir + QLatin1Char('/') + name + L(DeviceAd::SUFFIX));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return f.commit();
}

void removeDeviceAd(const QString& dir, const QString& name)
{
    QFile::remove(dir + QLatin1Char('/') + name + L(DeviceAd::SUFFIX));
}

int LinkError::id() const
{
    if (!own)
        return drvErrorId(number, sysErrno);
    return sysErrno != 0 ? zvkErrnoId(number) : zvkTextId(number);
}

QString Endpoint::describe() const
{
    if (isLocal())
        return socketPath;
    return host + QLatin1Char(':') + QString::number(port);
}

QByteArray wire::dataRequest(qint64 size)
{
    return size >= 0 ? QByteArray(DATA) + ' ' + QByteArray::number(size) : QByteArray(DATA);
}

bool wire::parseDataRequest(const QByteArray& line, qint64* size)
{
    const QByteArray l = line.trimmed();
    *size = -1;
    if (l == DATA)
        return true;
    if (!l.startsWith(QByteArray(DATA) + ' '))
        return false;
    bool ok = false;
    const qint64 n = l.mid(qsizetype(qstrlen(DATA)) + 1).trimmed().toLongLong(&ok);
    if (!ok || n < 0)
        return false;
    *size = n;
    return true;
}

Reply Reply::parse(const QByteArray& line)
{
    Reply r;
    QByteArray l = line;
    if (l.endsWith('\r'))
        l.chop(1);
    const qsizetype sp = l.indexOf(' ');
    const QByteArray word = sp < 0 ? l : l.left(sp);
    const QByteArray rest = sp < 0 ? QByteArray() : l.mid(sp + 1);
    if (word == wire::READY) {
        r.kind = Ready;
    } else if (word == wire::OK) {
        r.kind = Ok;
        r.body = rest;
    } else if (word == wire::ERR) {
        const qsizetype sp2 = rest.indexOf(' ');
        bool ok = false;
        r.number = (sp2 < 0 ? rest : rest.left(sp2)).toInt(&ok, 16);
        if (!ok || r.number <= 0)
            return Reply();
        r.kind = Err;
        r.text = sp2 < 0 ? QString() : QString::fromUtf8(rest.mid(sp2 + 1));
    }
    return r;
}

QByteArray Reply::error(int number, const QString& text)
{
    QByteArray t = text.toUtf8();
    t.replace('\n', ' ').replace('\r', ' ');
    return QByteArray(wire::ERR) + ' ' + QByteArray::number(number, 16) + ' ' + t + '\n';
}

Link::~Link()
{
    close();
}

void Link::close()
{
    if (i_fd >= 0)
        ::close(i_fd);
    i_fd = -1;
    i_in.clear();
    i_bPeerClosed = false;
}

qint64 Link::unsentBytes() const
{
    int n = 0;
    if (i_fd < 0 || ::ioctl(i_fd, SIOCOUTQ, &n) != 0)
        return -1;
    return n;
}

void Link::adopt(int fd)
{
    close();
    i_fd = fd;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

QByteArray Link::takeBuffered()
{
    QByteArray out;
    out.swap(i_in);
    return out;
}

bool Link::open(const Endpoint& to, int timeoutMs, int soBufSize, LinkError* error)
{
    close();
    timeoutMs = qMax(1, timeoutMs);
    const QString where = to.describe();

    auto tryConnect = [&](int family, const sockaddr* addr, socklen_t len) -> int {
        const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return errno;
        if (soBufSize > 0)
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &soBufSize, sizeof soBufSize);
        if (family != AF_UNIX) {
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        }
        int rc = ::connect(fd, addr, len);
        if (rc < 0 && (errno == EINPROGRESS || errno == EAGAIN)) {
            if (!waitFor(fd, POLLOUT, timeoutMs)) {
                const int e = errno;
                ::close(fd);
                return e;
            }
            int soError = 0;
            socklen_t sl = sizeof soError;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &sl);
            rc = soError == 0 ? 0 : -1;
            errno = soError;
        }
        if (rc < 0) {
            const int e = errno;
            ::close(fd);
            return e;
        }
        i_fd = fd;
        return 0;
    };

    int failure = 0;
    if (to.isLocal()) {
        sockaddr_un addr{};
        socklen_t len = 0;
        if (!localAddress(to.socketPath, &addr, &len)) {
            setError(error, drverr::NO_DEVICE, ENAMETOOLONG, nameTooLong(to.socketPath));
            return false;
        }
        failure = tryConnect(AF_UNIX, reinterpret_cast<const sockaddr*>(&addr), len);
        if (failure == 0 && !isSameUser(i_fd)) {
            close();
            setError(error, drverr::NO_DEVICE, EACCES, where + QStringLiteral(" : the socket belongs to another user"));
            return false;
        }
    } else {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* list = nullptr;
        const QByteArray host = to.host.toUtf8();
        const QByteArray port = QByteArray::number(to.port);
        const int rc = ::getaddrinfo(host.constData(), port.constData(), &hints, &list);
        if (rc != 0 || !list) {
            setError(error, drverr::DISCONNECT, 0, where + QStringLiteral(" : ") + QString::fromLocal8Bit(gai_strerror(rc)));
            return false;
        }
        failure = ECONNREFUSED;
        for (addrinfo* a = list; a && i_fd < 0; a = a->ai_next)
            failure = tryConnect(a->ai_family, a->ai_addr, a->ai_addrlen);
        ::freeaddrinfo(list);
    }
    if (i_fd < 0) {
        setError(error, drverr::DISCONNECT, failure, where);
        return false;
    }
    return true;
}

bool Link::writeAll(const char* data, qint64 size, int timeoutMs, const std::function<bool()>& stop, LinkError* error)
{
    if (i_fd < 0) {
        setError(error, drverr::DISCONNECT, ENOTCONN, QString());
        return false;
    }
    timeoutMs = qMax(1, timeoutMs);
    qint64 done = 0;
    QElapsedTimer idle;
    idle.start();
    while (done < size) {
        if (stop && stop())
            return false;
        const ssize_t n = ::send(i_fd, data + done, static_cast<size_t>(qMin(size - done, WRITE_PIECE)), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            idle.restart();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (idle.elapsed() >= timeoutMs) {
                setError(error, drverr::WRITE_TIMEOUT, ETIMEDOUT, QString());
                return false;
            }
            pollfd p{i_fd, POLLOUT, 0};
            ::poll(&p, 1, POLL_SLICE_MS);
            if (p.revents & (POLLERR | POLLHUP)) {
                int soError = 0;
                socklen_t sl = sizeof soError;
                ::getsockopt(i_fd, SOL_SOCKET, SO_ERROR, &soError, &sl);
                setError(error, drverr::DISCONNECT, soError ? soError : EPIPE, QString());
                return false;
            }
            continue;
        }
        setError(error, drverr::DISCONNECT, n < 0 ? errno : EPIPE, QString());
        return false;
    }
    return true;
}

bool Link::writeLine(const QByteArray& line, int timeoutMs, LinkError* error)
{
    QByteArray l = line;
    if (!l.endsWith('\n'))
        l.append('\n');
    return writeAll(l.constData(), l.size(), timeoutMs, {}, error);
}

bool Link::readLine(QByteArray* line, int timeoutMs, LinkError* error)
{
    if (i_fd < 0) {
        setError(error, drverr::DISCONNECT, ENOTCONN, QString());
        return false;
    }
    QElapsedTimer t;
    t.start();
    for (;;) {
        const qsizetype nl = i_in.indexOf('\n');
        if (nl >= 0) {
            *line = i_in.left(nl);
            i_in.remove(0, nl + 1);
            return true;
        }
        if (i_in.size() > wire::MAX_LINE) {
            setError(error, drverr::BAD_DATA, 0, QStringLiteral("reply too long"));
            return false;
        }
        const qint64 left = timeoutMs - t.elapsed();
        if (left <= 0 || !waitFor(i_fd, POLLIN, static_cast<int>(left))) {
            setError(error, drverr::WRITE_TIMEOUT, ETIMEDOUT, QStringLiteral("no answer"));
            return false;
        }
        char buf[4096];
        const ssize_t n = ::recv(i_fd, buf, sizeof buf, 0);
        if (n > 0) {
            i_in.append(buf, n);
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (n == 0)
            i_bPeerClosed = true;
        setError(error, drverr::DISCONNECT, n < 0 ? errno : ECONNRESET, QStringLiteral("connection closed"));
        return false;
    }
}

bool Link::pendingReply(Reply* reply, int waitMs)
{
    QByteArray line;
    LinkError ignored;
    if (!readLine(&line, waitMs, &ignored))
        return false;
    *reply = Reply::parse(line);
    return reply->kind != Reply::Invalid;
}

} // namespace platform
