// Printer-server socket stand-in: a TCP listener, on loopback unless the server file says
// otherwise, that serves only the peers it allows and hands every connection on to a printer
// or takes its printer-data stream into a spool folder.

#include "platform/include/PlatformData.h"
#include "platform/include/PrinterData.h"
#include "platform/include/PrinterLink.h"
#include "platform/include/ZvkSock3.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <list>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace platform;

constexpr int ERR_LISTEN = 0x901;
constexpr int ERR_CONFIG = 0x902;
constexpr quint16 DEFAULT_PORT = 19960;
constexpr int REQUEST_TIMEOUT_MS = 10000;
constexpr int CONNECT_TIMEOUT_MS = 3000;
constexpr int IDLE_TIMEOUT_MS = 60000;
// Upper limit of the accept loop's wait, and so of the time until it looks at i_bStop and joins
// finished workers.
constexpr int POLL_MS = 200;

// The initial values are the settings used when the server file, or a key in it, is missing.
struct Settings
{
    QString listen = QStringLiteral("127.0.0.1");
    quint16 port = DEFAULT_PORT;
    // Compared as text with what peerOf() returns, so an address has to be written in the short
    // form inet_ntop() produces: ::1 matches, the same address written out in full does not.
    QSet<QString> allowed{QStringLiteral("127.0.0.1"), QStringLiteral("::1")};
    // Empty means that print data is spooled here; otherwise connections are relayed to this host.
    QString forwardHost;
    quint16 forwardPort = 0;
    QString spoolDir;
};

// The peer's address as text; an IPv4 address seen through IPv6 as the IPv4 address.
QString peerOf(const sockaddr_storage& a)
{
    // Stays empty for an address family other than the two below.
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, text, sizeof text);
    } else if (a.ss_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6&>(a).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&v6))
            ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text);
        else
            ::inet_ntop(AF_INET6, &v6, text, sizeof text);
    }
    return QString::fromLatin1(text);
}

// One thread accepts connections and one worker thread serves each allowed connection. i_set is
// written before the acceptor starts and stays unchanged until it and the workers are joined, so
// they read it without a lock. Where both locks are held, i_lock is taken first; the acceptor and
// the workers must not take i_lock, because shutdown() joins them while holding it.
class Server final : public ZvkSock3
{
public:
    Server() : i_sFile(platformFile("TOVRA_PSVR_FILE", QStringLiteral("printer-server.json"))) {}
    // A std::thread destroyed while still joinable ends the program, so the threads are joined
    // first.
    ~Server() { shutdown(); }

    void initialize() override {}
    void cleaning() override { shutdown(); }

    // Takes effect at the next start(); a running server keeps the settings it has read.
    void setServerFile(const QString& path) override
    {
        QMutexLocker lock(&i_lock);
        i_sFile = path;
    }

    // The port really bound, which matters when the file asks for port 0; 0 while nothing listens.
    quint16 serverPort() override { return i_nPort.load(); }

    // On a running server this succeeds without reading the file again, so changed settings need a
    // stop() first.
    int start(IfNativeCallback& cb) override
    {
        QMutexLocker lock(&i_lock);
        if (i_fdListen >= 0)
            return ZVK_SUCCESS;
        QString why;
        if (!readSettings(&why))
            return fail(cb, ERR_CONFIG, why);
        addrinfo hints{};
        // Either address family is accepted, but AI_NUMERICHOST below wants a numeric address: a
        // host name such as localhost is an error and no name lookup takes place.
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST;
        addrinfo* list = nullptr;
        const QByteArray host = i_set.listen.toLatin1();
        const QByteArray port = QByteArray::number(i_set.port);
        if (::getaddrinfo(host.constData(), port.constData(), &hints, &list) != 0 || !list)
            return fail(cb, ERR_CONFIG, QStringLiteral("the listen address %1 is no address").arg(i_set.listen));
        int fd = ::socket(list->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // SO_REUSEADDR lets a restarted server bind its port while connections of the previous run
        // are still timing out.
        const int one = 1;
        if (fd >= 0)
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (fd < 0 || ::bind(fd, list->ai_addr, list->ai_addrlen) != 0 || ::listen(fd, 16) != 0) {
            // Saved at once, because freeing the list and closing the socket may overwrite errno.
            const int e = errno;
            ::freeaddrinfo(list);
            if (fd >= 0)
                ::close(fd);
            cb.notifyError(zvkErrnoId(ERR_LISTEN), e, i_set.listen + QLatin1Char(':') + QString::number(i_set.port),
                           QStringLiteral(__FILE__), __LINE__);
            return ZVK_FAILED;
        }
        ::freeaddrinfo(list);
        sockaddr_storage bound{};
        socklen_t len = sizeof bound;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
        // Read back from the socket, since port 0 makes the system choose one; the socket address
        // holds it in network byte order.
        i_nPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                     : reinterpret_cast<sockaddr_in&>(bound).sin_port);
        i_fdListen = fd;
        // Still true from an earlier shutdown(), which would end the new loop at once. This and
        // i_fdListen have to be set before the thread starts.
        i_bStop = false;
        i_acceptor = std::thread([this] { acceptLoop(); });
        cb.notifyLog(1, QStringLiteral("Printer server listens on %1:%2").arg(i_set.listen).arg(i_nPort.load()),
                     QStringLiteral(__FILE__), __LINE__);
        return ZVK_SUCCESS;
    }

    int stop(IfNativeCallback&) override
    {
        shutdown();
        return ZVK_SUCCESS;
    }

private:
    // Owned by i_workers. The descriptor in fd lets shutdown() wake a blocked worker and is -1
    // once the worker gives it up; done tells reap() that joining will not wait long.
    struct Worker
    {
        std::thread thread;
        std::atomic<int> fd{-1};
        std::atomic<bool> done{false};
    };

    // Does nothing when no server runs, so stop(), cleaning() and the destructor may follow one
    // another. The acceptor goes first: once it is joined no worker can be added, and the list
    // taken below is complete.
    void shutdown()
    {
        QMutexLocker lock(&i_lock);
        if (i_fdListen < 0)
            return;
        i_bStop = true;
        ::shutdown(i_fdListen, SHUT_RDWR);
        // The listening socket is closed after the join; before it, the loop could poll a number
        // the system had already given to another file.
        if (i_acceptor.joinable())
            i_acceptor.join();
        ::close(i_fdListen);
        i_fdListen = -1;
        i_nPort = 0;
        std::list<std::unique_ptr<Worker>> workers;
        {
            QMutexLocker w(&i_lockWorkers);
            workers.swap(i_workers);
        }
        // The sockets are shut down in a loop of their own, so the workers end side by side and
        // the joins below do not add up their waits. Shutting down acts on the connection itself
        // and so also reaches the duplicate that serve() reads from.
        for (auto& worker : workers) {
            const int fd = worker->fd.load();
            if (fd >= 0)
                ::shutdown(fd, SHUT_RDWR);
        }
        for (auto& worker : workers) {
            if (worker->thread.joinable())
                worker->thread.join();
        }
    }

    bool readSettings(QString* why)
    {
        // Starts from the defaults again, so that no value of an earlier file survives.
        i_set = Settings();
        i_set.spoolDir = platformDataDir() + QStringLiteral("/psvr-spool");
        QFile f(i_sFile);
        if (!f.exists())
            return true;
        if (!f.open(QIODevice::ReadOnly)) {
            *why = i_sFile + QStringLiteral(" : ") + f.errorString();
            return false;
        }
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        if (!doc.isObject()) {
            *why = i_sFile + QStringLiteral(" : ") + error.errorString();
            return false;
        }
        const QJsonObject o = doc.object();
        // A missing key or a value of another type keeps the default.
        i_set.listen = o.value(QStringLiteral("listen")).toString(i_set.listen);
        const int port = o.value(QStringLiteral("port")).toInt(DEFAULT_PORT);
        // Checked before the cast to 16 bits, which would turn 70000 into 4464. Port 0 is allowed
        // and lets the system choose.
        if (port < 0 || port > 65535) {
            *why = QStringLiteral("port %1 out of range").arg(port);
            return false;
        }
        i_set.port = static_cast<quint16>(port);
        // A list in the file replaces the defaults: loopback has to be named if it is still
        // wanted, and an empty list refuses every peer.
        if (o.contains(QStringLiteral("allowedPeers"))) {
            i_set.allowed.clear();
            for (const QJsonValue& v : o.value(QStringLiteral("allowedPeers")).toArray())
                i_set.allowed.insert(v.toString());
        }
        i_set.forwardHost = o.value(QStringLiteral("forwardHost")).toString();
        i_set.forwardPort = static_cast<quint16>(o.value(QStringLiteral("forwardPort")).toInt());
        i_set.spoolDir = o.value(QStringLiteral("spoolDir")).toString(i_set.spoolDir);
        return true;
    }

    void acceptLoop()
    {
        for (;;) {
            pollfd p{i_fdListen, POLLIN, 0};
            const int n = ::poll(&p, 1, POLL_MS);
            if (i_bStop)
                return;
            // Runs on every pass, also after a timeout, so finished threads do not pile up while
            // no connection comes in.
            reap();
            if (n <= 0)
                continue;
            sockaddr_storage peer{};
            socklen_t len = sizeof peer;
            const int fd = ::accept4(i_fdListen, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            // A peer that is not listed is cut off without an answer, before a thread is spent on
            // it.
            if (!i_set.allowed.contains(peerOf(peer))) {
                ::close(fd);
                continue;
            }
            auto worker = std::make_unique<Worker>();
            // The pointer stays valid after the move below, since the list takes over the same
            // object and keeps it until its thread is joined.
            Worker* w = worker.get();
            w->fd = fd;
            {
                QMutexLocker lock(&i_lockWorkers);
                i_workers.push_back(std::move(worker));
            }
            // The worker is in the list before its thread is assigned. That is sound because
            // reap() runs on this same thread and shutdown() touches the list after joining it, so
            // neither can meet a half-made entry.
            w->thread = std::thread([this, w] {
                serve(w->fd.load());
                // Taken out of fd before closing, so that shutdown() does not pick up a number
                // that no longer belongs to this connection.
                const int fd = w->fd.exchange(-1);
                ::close(fd);
                // Has to be the last use of w: from here on reap() may join the thread and delete
                // the worker.
                w->done = true;
            });
        }
    }

    // Joins the workers that have finished.
    void reap()
    {
        // Joining under the lock is brief, because a worker sets done as its last act.
        QMutexLocker lock(&i_lockWorkers);
        for (auto it = i_workers.begin(); it != i_workers.end();) {
            if ((*it)->done.load()) {
                (*it)->thread.join();
                it = i_workers.erase(it);
            } else {
                ++it;
            }
        }
    }

    void serve(int fd)
    {
        Link client;
        // The link works on a duplicate; the worker keeps its own descriptor, which shutdown()
        // needs for waking it and which the worker closes at the end.
        client.adopt(::dup(fd));
        QByteArray line;
        if (!client.readLine(&line, REQUEST_TIMEOUT_MS, nullptr))
            return;
        // With a printer behind the server the request goes on unexamined; the check for print
        // data below concerns spooling.
        if (!i_set.forwardHost.isEmpty()) {
            relay(client, line);
            return;
        }
        qint64 announced = -1;
        if (!wire::parseDataRequest(line, &announced)) {
            const QByteArray no = Reply::error(drverr::NOT_SUPPORTED, QStringLiteral("the printer server only takes print data"));
            client.writeAll(no.constData(), no.size(), REQUEST_TIMEOUT_MS, {}, nullptr);
            return;
        }
        spool(client);
    }

    // Hands the connection on to the printer and copies both ways until one side ends.
    void relay(Link& client, const QByteArray& request)
    {
        Endpoint to;
        to.host = i_set.forwardHost;
        to.port = i_set.forwardPort;
        Link printer;
        LinkError error;
        if (!printer.open(to, CONNECT_TIMEOUT_MS, 0, &error)) {
            const QByteArray no = Reply::error(drverr::DISCONNECT, QStringLiteral("the printer behind the server does not answer"));
            client.writeAll(no.constData(), no.size(), REQUEST_TIMEOUT_MS, {}, nullptr);
            return;
        }
        // The request line was read without its newline, and reading it may have taken in bytes
        // beyond it. Both are sent on here, or the printer would miss the start of the stream.
        const QByteArray first = request + '\n' + client.takeBuffered();
        if (!printer.writeAll(first.constData(), first.size(), IDLE_TIMEOUT_MS, {}, nullptr))
            return;
        char buf[64 * 1024];
        for (;;) {
            pollfd p[2] = {{client.fd(), POLLIN, 0}, {printer.fd(), POLLIN, 0}};
            // Ends the relay after a minute in which neither side sent anything.
            const int n = ::poll(p, 2, IDLE_TIMEOUT_MS);
            if (n <= 0 || i_bStop)
                return;
            for (int k = 0; k < 2; ++k) {
                // Hang-up and error count as readable too: recv() then returns 0 or an error and
                // ends the relay, where ignoring them would make poll() return at once again and
                // again.
                if (!(p[k].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                Link& from = k == 0 ? client : printer;
                Link& into = k == 0 ? printer : client;
                const ssize_t got = ::recv(from.fd(), buf, sizeof buf, 0);
                if (got < 0 && (errno == EAGAIN || errno == EINTR))
                    continue;
                if (got <= 0 || !into.writeAll(buf, got, IDLE_TIMEOUT_MS, {}, nullptr))
                    return;
            }
        }
    }

    // Takes one printer-data stream into the spool folder; it appears there only when whole.
    void spool(Link& client)
    {
        const auto answer = [&](const QByteArray& line) { client.writeAll(line.constData(), line.size(), REQUEST_TIMEOUT_MS, {}, nullptr); };
        QDir().mkpath(i_set.spoolDir);
        // The counter is shared by the workers and atomic, so jobs taken at the same time get
        // different file names. It starts anew with each run, and Truncate below clears a part
        // file left from an earlier one.
        const int n = ++i_nJobs;
        const QString part = i_set.spoolDir + QStringLiteral("/.incoming-%1.part").arg(n);
        QFile out(part);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            answer(Reply::error(drverr::BUFFER_FULL, QStringLiteral("the spool folder cannot be written")));
            return;
        }
        // Sent once the file is open, so a sender that waits for it does not start a stream that
        // cannot be stored.
        answer(QByteArray(wire::READY) + '\n');
        VxlReader reader({});
        qint64 bytes = 0;
        QByteArray pending = client.takeBuffered();
        char buf[64 * 1024];
        // The reader recognises the end of the stream from the data, so the client can keep the
        // connection open and wait for the answer.
        while (!reader.isComplete()) {
            if (pending.isEmpty()) {
                pollfd p{client.fd(), POLLIN, 0};
                if (::poll(&p, 1, IDLE_TIMEOUT_MS) <= 0 || i_bStop)
                    break;
                const ssize_t got = ::recv(client.fd(), buf, sizeof buf, 0);
                if (got < 0 && (errno == EAGAIN || errno == EINTR))
                    continue;
                if (got <= 0)
                    break;
                pending = QByteArray(buf, got);
            }
            bytes += pending.size();
            // The data is written first and then checked. The answer names the reader's fault if
            // there is one, otherwise the file's error, such as a full disk.
            if (out.write(pending) != pending.size() || !reader.feed(pending.constData(), pending.size())) {
                out.remove();
                answer(Reply::error(drverr::BAD_DATA, reader.isFaulty() ? reader.error() : out.errorString()));
                return;
            }
            pending.clear();
        }
        // The client left, fell silent or the server is stopping: the partial file goes and no
        // answer is sent.
        if (!reader.isComplete()) {
            out.remove();
            return;
        }
        out.close();
        const QString name = QStringLiteral("/job-%1-%2.vxl")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz")))
                                 .arg(n);
        // Renaming within one folder makes the job appear in a single step. The job number in the
        // name keeps two jobs of the same millisecond apart, as QFile::rename() refuses an
        // existing target.
        if (!out.rename(i_set.spoolDir + name)) {
            out.remove();
            answer(Reply::error(drverr::BUFFER_FULL, QStringLiteral("the spool folder cannot be written")));
            return;
        }
        // Carries the number of bytes taken, for the sender to compare with what it sent.
        answer(QByteArray(wire::OK) + ' ' + QByteArray::number(bytes) + '\n');
    }

    static int fail(IfNativeCallback& cb, int number, const QString& text)
    {
        cb.notifyError(zvkTextId(number), 0, text, QStringLiteral(__FILE__), __LINE__);
        return ZVK_FAILED;
    }

    QMutex i_lock;
    QString i_sFile;
    Settings i_set;
    // -1 means that the server is not running; start() and shutdown() decide by it.
    int i_fdListen = -1;
    std::atomic<quint16> i_nPort{0};
    std::atomic<bool> i_bStop{false};
    std::atomic<int> i_nJobs{0};
    std::thread i_acceptor;
    // Guards the list, not the workers in it, whose shared fields are atomic.
    QMutex i_lockWorkers;
    std::list<std::unique_ptr<Worker>> i_workers;
};

} // namespace

// The object is shared and must not be deleted by callers; its destructor stops a running server
// when the program ends.
extern "C" Q_DECL_EXPORT platform::ZvkSock3* ZvkSock3_create()
{
    static Server instance;
    return &instance;
}
