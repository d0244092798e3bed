/*
 * Plays a printer on local device sockets or a loopback TCP port: it answers status and command
 * requests and takes print and cut streams. A connection becomes a Session, whose request line
 * runs in the event loop; a stream is read on a thread of its own, which hashes, parses and
 * measures it and posts the outcome back. acceptData lets in one stream at a time, and finishData
 * books it after that thread is joined. Both threads share the buffer level under i_bufferLock,
 * computed from elapsed time and print rate. A control socket reports the state and switches
 * faults.
 */
#include "PrinterSimulator.h"

#include "platform/include/PrinterStatus.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSet>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <mutex>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>
#include <xxhash.h>
#if defined(__x86_64__)
#include <xxh_x86dispatch.h> // the widest vector unit the processor has
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sim {

namespace {

constexpr int MAX_PICTURE = 1200;    // largest side of a rendered page
constexpr int DRAIN_MS = 300;        // how long a refused stream is still read before closing
constexpr qint64 PIECE_BYTES = 256 << 10; // bytes of a stream taken from the socket at a time
constexpr int FILL_WAIT_MS = 2;            // how long a piece waits for more of the stream
constexpr int MAX_PAUSE_MS = 100;      // longest rest of a stream while the buffer is full
// The status carries exactly this many history entries and deliverStatus reads four, so the two
// counts belong together.
constexpr int HISTORY = 4;
constexpr int SLOW_ANSWER_MS = 600; // how long a slow printer takes to answer a request
constexpr double MM_PER_INCH = 25.4;

// Engine states (the same values as the status pages show).
constexpr int ENGN_NOT_READY = 0;
constexpr int ENGN_NO_PAPER = 2;
constexpr int ENGN_COVER_OPEN = 4;
constexpr int ENGN_REMOTE_IDLE = 0x20;
constexpr int ENGN_REMOTE_ACTIVE = 0x21;
constexpr int ENGN_REMOTE_WAIT = 0x22;

// Error codes the printer reports with its general status.
constexpr int ERR_COVER = 0x10;
constexpr int ERR_MEDIA = 0x20;
constexpr int ERR_INK = 0x30;

struct InkColour
{
    const char* name;
    QRgb rgb;
};

// Full-ink colours on white media, for the picture of a page.
constexpr InkColour COLOURS[] = {
    {"cyan", qRgb(0, 174, 239)},  {"c", qRgb(0, 174, 239)},    {"magenta", qRgb(236, 0, 140)},
    {"m", qRgb(236, 0, 140)},     {"yellow", qRgb(255, 242, 0)}, {"y", qRgb(255, 242, 0)},
    {"black", qRgb(35, 31, 32)},  {"k", qRgb(35, 31, 32)},     {"white", qRgb(235, 235, 235)},
};

// The checksum that tells the streams of the record apart: the 128-bit XXH3 hash, as
// "xxhsum -H2" gives it, which keeps up with a loopback socket.
class StreamChecksum
{
public:
    // The state is made once and fed piece by piece; the result is the same as hashing the whole
    // stream in one go, however it was split.
    StreamChecksum() : i_state(XXH3_createState()) { XXH3_128bits_reset(i_state); }
    ~StreamChecksum() { XXH3_freeState(i_state); }
    // The object owns i_state and frees it in the destructor, so a copy would free the same state
    // twice.
    StreamChecksum(const StreamChecksum&) = delete;
    StreamChecksum& operator=(const StreamChecksum&) = delete;

    void add(const char* data, qint64 size) { XXH3_128bits_update(i_state, data, size_t(size)); }
    // The canonical form has a fixed byte order, so the 32 hex digits do not depend on the
    // machine. Taking the digest leaves the state as it is, and more data could still be added.
    QByteArray hex() const
    {
        XXH128_canonical_t c;
        XXH128_canonicalFromHash(&c, XXH3_128bits_digest(i_state));
        return QByteArray(reinterpret_cast<const char*>(c.digest), sizeof c.digest).toHex();
    }

private:
    XXH3_state_t* i_state;
};

// A server of the printer's port that hands each connection over as its raw socket.
class TcpPort final : public QTcpServer
{
public:
    // Must be set before listen, because incomingConnection calls it unchecked and an empty
    // std::function throws. It takes over the descriptor and has to see to its closing.
    std::function<void(int)> take;

protected:
    // Overridden so that Qt makes no QTcpSocket: the session works on the bare descriptor, partly
    // from another thread.
    void incomingConnection(qintptr socket) override { take(int(socket)); }
};

// The counterpart of TcpPort for local sockets; it closes a connection that isSameUser rejects
// before a session is made for it.
class LocalPort final : public QLocalServer
{
public:
    std::function<void(int)> take;

protected:
    void incomingConnection(quintptr socket) override
    {
        if (!isSameUser(int(socket))) {
            ::close(int(socket));
            return;
        }
        take(int(socket));
    }
};

// Listens on the local socket of that name; false with the reason.
bool listenOn(QLocalServer& server, const QString& name, QString* error)
{
    // The socket is made by listenLocal and handed to QLocalServer as a ready descriptor. If the
    // server does not take it, it has to be closed here.
    const int fd = listenLocal(name, error);
    if (fd < 0)
        return false;
    if (!server.listen(qintptr(fd))) {
        *error = name + QStringLiteral(" : ") + server.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

// The sum of a plate's samples.
quint64 coverage(const quint8* samples, int count)
{
#if defined(__SSE2__)
    // Sixteen at a time: each half of a sum of absolute differences from zero adds eight.
    const __m128i zero = _mm_setzero_si128();
    // Two running sums of two 64-bit lanes each, one sum per half of a 32-byte block. For 100
    // samples, three blocks cover the first 96 and the plain loop below adds the last four.
    __m128i a = zero, b = zero;
    int x = 0;
    for (; x + 32 <= count; x += 32) {
        a = _mm_add_epi64(a, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + x)), zero));
        b = _mm_add_epi64(b, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + x + 16)), zero));
    }
    const __m128i sum = _mm_add_epi64(a, b);
    // The total is the low lane plus the high lane of the joined sum.
    quint64 total = quint64(_mm_cvtsi128_si64(sum)) + quint64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sum, sum)));
    for (; x < count; ++x)
        total += samples[x];
    return total;
#else
    // Eight at a time: the bytes of a word are added in four 16-bit lanes, which are folded
    // into the total before they can overflow.
    constexpr quint64 EVEN = 0x00FF00FF00FF00FFull;
    constexpr int WORDS_PER_FOLD = 128; // 128 x 2 x 255 stays below 65536
    quint64 total = 0;
    int x = 0;
    while (x + 8 <= count) {
        quint64 lanes = 0;
        for (int w = 0; w < WORDS_PER_FOLD && x + 8 <= count; ++w, x += 8) {
            quint64 word;
            // A row need not start on an 8-byte boundary, so the word is copied instead of being
            // read through a cast pointer.
            std::memcpy(&word, samples + x, sizeof word);
            // Splitting even and odd bytes gives a 16-bit lane two samples per word, at most 510,
            // so 128 words reach 65280 at most.
            lanes += (word & EVEN) + ((word >> 8) & EVEN);
        }
        // The top lane needs no mask because the shift leaves nothing above it.
        total += (lanes & 0xFFFF) + ((lanes >> 16) & 0xFFFF) + ((lanes >> 32) & 0xFFFF) + (lanes >> 48);
    }
    for (; x < count; ++x)
        total += samples[x];
    return total;
#endif
}

// Names are compared without regard to case. A plate that is not in the table, such as an orange
// one, is drawn in mid grey, so it still shows in the picture.
QRgb colourOf(const QString& plate)
{
    const QString n = plate.toLower();
    for (const InkColour& c : COLOURS) {
        if (n == QLatin1String(c.name))
            return c.rgb;
    }
    return qRgb(128, 128, 128);
}

// Names match when they are equal apart from case, or when one of them is a single letter and the
// short forms agree. So "C" matches "Cyan" and "K" matches "Black", but "B" does not match
// "Black", and "Light Cyan" does not match "Cyan".
bool sameInk(const QString& a, const QString& b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    // "C" and "Cyan", ...; black is "K".
    const auto abbrev = [](const QString& s) {
        const QString l = s.toLower();
        return l == QLatin1String("black") ? QStringLiteral("k") : l.left(1);
    };
    return (a.size() == 1 || b.size() == 1) && abbrev(a) == abbrev(b);
}

} // namespace

// An empty path means that the port has no device socket; a PSVR printer is reached by TCP
// instead.
QString Config::plotPath() const
{
    switch (portCode) {
    case portcode::USB2: return usb2PlotPath(serial);
    case portcode::IEEE1394: return ieee1394PlotPath(deviceId);
    case portcode::IEEE1284: return QStringLiteral("LPT%1").arg(portNo);
    case portcode::USB_PARA: return QStringLiteral("USB%1").arg(portNo);
    default: return QString();
    }
}

// IEEE1284 and USB_PARA have no status path, and listenPort then opens just the plot socket.
QString Config::statusPath() const
{
    switch (portCode) {
    case portcode::USB2: return usb2StatusPath(serial);
    case portcode::IEEE1394: return ieee1394StatusPath(deviceId);
    default: return QString();
    }
}

// Fills the configuration from the command line, starting after the program name. The first bad
// option stops it with false and a reason in error, and what was read up to then stays in c. A
// repeated option overwrites its earlier value; some missing names and paths are filled in at the
// end.
bool parseArguments(const QStringList& args, Config* c, QString* error)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Moves i on to the next argument, so the loop continues after the value. Whatever follows
        // is taken as the value, even if it starts with dashes.
        const auto value = [&](QString* out) {
            if (i + 1 >= args.size()) {
                *error = a + QStringLiteral(" needs a value");
                return false;
            }
            *out = args.at(++i);
            return true;
        };
        QString v;
        bool ok = true;
        // Options without a value have to be tested before value is called, or they would swallow
        // the next argument.
        if (a == QLatin1String("--cutter")) {
            c->cutter = true;
            continue;
        }
        if (a == QLatin1String("--whole-jobs")) {
            c->wholeJobs = true;
            continue;
        }
        if (!value(&v))
            return false;
        if (a == QLatin1String("--model")) {
            c->model = v;
        } else if (a == QLatin1String("--sub")) {
            c->subCode = v;
        } else if (a == QLatin1String("--model-name")) {
            c->modelName = v;
        } else if (a == QLatin1String("--port")) {
            static const QList<QPair<QString, qint32>> kinds{{QStringLiteral("usb2"), portcode::USB2},
                                                             {QStringLiteral("1394"), portcode::IEEE1394},
                                                             {QStringLiteral("1284"), portcode::IEEE1284},
                                                             {QStringLiteral("usbpara"), portcode::USB_PARA},
                                                             {QStringLiteral("psvr"), portcode::PSVR}};
            // Cleared first, so that an unknown name leaves NONE and is reported as a bad value,
            // whatever an earlier --port had set.
            c->portCode = portcode::NONE;
            for (const auto& [name, code] : kinds) {
                if (v == name)
                    c->portCode = code;
            }
            ok = c->portCode != portcode::NONE;
        } else if (a == QLatin1String("--device-id")) {
            c->deviceId = v;
        } else if (a == QLatin1String("--usb-name")) {
            c->usbName = v;
        } else if (a == QLatin1String("--serial")) {
            c->serial = v;
        } else if (a == QLatin1String("--port-no")) {
            c->portNo = v.toInt(&ok);
        } else if (a == QLatin1String("--tcp-port")) {
            c->tcpPort = static_cast<quint16>(v.toUShort(&ok));
        } else if (a == QLatin1String("--inks")) {
            // Empty parts are skipped: "C,,M" gives two inks, while "," gives none and is refused.
            c->inks = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ok = !c->inks.isEmpty();
        } else if (a == QLatin1String("--inkset")) {
            c->inkset = v;
        } else if (a == QLatin1String("--ink-capacity")) {
            c->inkCapacityCc = v.toDouble(&ok);
        } else if (a == QLatin1String("--cc-per-mdot")) {
            c->ccPerMegaDot = v.toDouble(&ok);
        } else if (a == QLatin1String("--media-width")) {
            c->mediaWidthMm = v.toLongLong(&ok);
        } else if (a == QLatin1String("--media-length")) {
            c->mediaLengthMm = v.toLongLong(&ok);
        } else if (a == QLatin1String("--heaters")) {
            c->heaters = v.toInt(&ok);
            // ok is kept in the range test because toInt gives 0 for text that is no number, and 0
            // heaters would pass as a valid count.
            ok = ok && c->heaters >= 0 && c->heaters <= 4;
        } else if (a == QLatin1String("--buffer")) {
            c->bufferBytes = v.toLongLong(&ok);
            ok = ok && c->bufferBytes > 0;
        } else if (a == QLatin1String("--print-rate")) {
            c->printRate = v.toLongLong(&ok);
            ok = ok && c->printRate > 0;
        } else if (a == QLatin1String("--keep")) {
            c->keepStreams = v != QLatin1String("none");
        } else if (a == QLatin1String("--idle-timeout")) {
            c->idleTimeoutMs = v.toInt(&ok);
            ok = ok && c->idleTimeoutMs > 0;
        } else if (a == QLatin1String("--render")) {
            c->render = v != QLatin1String("no");
        } else if (a == QLatin1String("--store")) {
            c->storeDir = v;
        } else if (a == QLatin1String("--device-dir")) {
            c->deviceDir = v;
        } else if (a == QLatin1String("--control")) {
            c->controlPath = v;
        } else if (a == QLatin1String("--name")) {
            c->name = v;
        } else if (a == QLatin1String("--parent")) {
            c->parentPid = v.toLongLong(&ok);
            ok = ok && c->parentPid > 0;
        } else {
            *error = QStringLiteral("unknown option ") + a;
            return false;
        }
        // One place reports the values that the branches above found bad. By then i stands on the
        // value, while a still refers to the option's name.
        if (!ok) {
            *error = QStringLiteral("bad value of ") + a + QStringLiteral(": ") + v;
            return false;
        }
    }
    if (c->storeDir.isEmpty()) {
        *error = QStringLiteral("--store is needed");
        return false;
    }
    // Defaults come after the loop because the control path is made from the store directory, and
    // the options may come in any order.
    if (c->deviceDir.isEmpty())
        c->deviceDir = deviceDir();
    if (c->controlPath.isEmpty())
        c->controlPath = controlSocketPath(c->storeDir);
    // The process number keeps the serials and names of simulators running at the same time apart.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    if (c->serial.isEmpty())
        c->serial = QStringLiteral("SIM") + pid;
    if (c->name.isEmpty())
        c->name = QStringLiteral("prnsim-") + pid;
    if (c->portCode == portcode::IEEE1394 && c->deviceId.isEmpty()) {
        *error = QStringLiteral("an IEEE 1394 printer needs --device-id");
        return false;
    }
    return true;
}

// ---- one connection

// A connection to the printer on its raw socket. The request line and the answers go through
// the event loop. A stream is read and looked at (its checksum, its records, the pictures and
// the ink of its pages) on a thread of its own, straight from the socket into one piece that
// stays in the processor's cache, as fast as the printer's buffer has room for it; the event
// loop stays free for the control channel and for other requests meanwhile.
class Session final : public QObject
{
public:
    // A session goes from Request to Data for a stream, or through Answering when the printer is
    // slow, and ends in Closing. A stream refused while it comes in passes through Draining first.
    // In Data the socket is read by the reading thread, in the other phases by onReadable.
    enum Phase { Request, Data, Answering, Draining, Closing };

    Session(int socket, PrinterSimulator* printer) : QObject(printer), fd(socket), sim(printer)
    {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        readable = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        writable = new QSocketNotifier(qintptr(fd), QSocketNotifier::Write, this);
        // A socket can nearly always be written to, so this notifier stays off until flush finds
        // the socket full; otherwise it would fire without end.
        writable->setEnabled(false);
        connect(readable, &QSocketNotifier::activated, this, [this] { onReadable(); });
        connect(writable, &QSocketNotifier::activated, this, [this] { flush(); });
        // A connection that never finishes its request holds a session, not the printer; it
        // is ended all the same.
        idle.setSingleShot(true);
        idle.setInterval(sim->config().idleTimeoutMs);
        // The timer is stopped when a stream begins, but it keeps running while a slow answer is
        // waited for, and the phase test covers that case.
        connect(&idle, &QTimer::timeout, this, [this] {
            if (phase != Request)
                return;
            send(Reply::error(drverr::WRITE_TIMEOUT, silenceText()));
            close();
        });
        idle.start();
    }

    ~Session() override
    {
        // The thread uses the socket and the members of this object, so it must be joined before
        // either goes away.
        stopReading(true);
        if (fd >= 0) {
            readable->setEnabled(false);
            writable->setEnabled(false);
            ::close(fd);
        }
    }

    // Reads until the socket has nothing left. During Data it leaves at once, because two readers
    // would tear the stream apart.
    void onReadable()
    {
        if (fd < 0 || phase == Data)
            return;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            // Zero means that the peer has closed its side; the remaining errors are treated the
            // same way.
            if (n <= 0)
                return lost();
            if (phase != Request)
                continue; // read and dropped: the verdict is out or the connection is going
            // An arrival starts the wait again, so the timeout measures silence and not the length
            // of the request.
            idle.start();
            pending.append(buf, n);
            // True means that the socket is now the thread's, that an answer is under way or that
            // the session is closing, so this loop must not read on.
            if (takeRequest())
                return;
        }
    }

    // The request line, once it is whole; true when the connection has moved on from it.
    bool takeRequest()
    {
        // Bytes are collected until a newline comes, whatever parts they arrive in. A line that
        // grows beyond wire::MAX_LINE without one ends the connection with no answer.
        const qsizetype nl = pending.indexOf('\n');
        if (nl < 0) {
            if (pending.size() > wire::MAX_LINE) {
                close();
                return true;
            }
            return false;
        }
        QByteArray line = pending.left(nl);
        if (line.endsWith('\r'))
            line.chop(1);
        // The first bytes of the stream can arrive together with the request line. They go to the
        // reading thread, since they cannot be read from the socket again.
        const QByteArray rest = pending.mid(nl + 1);
        pending.clear();
        qint64 size = -1;
        if (wire::parseDataRequest(line, &size)) {
            QByteArray refusal;
            if (!sim->acceptData(this, size, &refusal)) {
                send(refusal);
                close();
                return true;
            }
            phase = Data;
            idle.stop();
            // Set before the thread starts, so the thread can read it without a lock.
            announced = size;
            send(QByteArray(wire::READY) + '\n');
            // The socket is the reading thread's until the stream ends.
            readable->setEnabled(false);
            reading = std::thread([this, rest] { readStream(rest); });
            return true;
        }
        // Other requests are answered in full here and the connection is closed afterwards, so one
        // connection carries one request.
        const QByteArray reply = sim->handleRequest(line, this);
        if (sim->answerDelay() <= 0) {
            send(reply);
            close();
            return true;
        }
        // A slow printer: the answer comes later, unless the asker has gone by then.
        phase = Answering;
        // The session is the timer's context, so a session deleted in the meantime gets no call.
        // The reply was made before the delay and shows the state at the time of the request.
        QTimer::singleShot(sim->answerDelay(), this, [this, reply] {
            send(reply);
            close();
        });
        return true;
    }

    QString silenceText() const
    {
        return QStringLiteral("nothing came for %1 ms; the connection is ended").arg(sim->config().idleTimeoutMs);
    }

    QString bufferText() const
    {
        return QStringLiteral("the data are larger than the printer's buffer of %1 bytes").arg(sim->bufferBytes());
    }

    // Queues bytes for the peer and sends what the socket takes.
    void send(const QByteArray& bytes)
    {
        outbox += bytes;
        flush();
    }

    // Sends as much as the socket takes and lets the writable notifier call it again for the rest.
    // When the queue is empty and close was asked for, it ends the session, so send and close may
    // leave fd at -1.
    void flush()
    {
        while (fd >= 0 && !outbox.isEmpty()) {
            // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE, which would
            // end the process by default. MSG_DONTWAIT is needed because the reading thread
            // switches the descriptor to blocking mode.
            const ssize_t n = ::send(fd, outbox.constData(), size_t(outbox.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                writable->setEnabled(true);
                return;
            }
            if (n <= 0) {
                // Nothing more can be delivered, so the queue is dropped; a closing session would
                // otherwise not reach its end.
                outbox.clear();
                break;
            }
            outbox.remove(0, n);
        }
        if (fd >= 0)
            writable->setEnabled(false);
        if (closing && outbox.isEmpty())
            end();
    }

    // The connection went away.
    void lost()
    {
        if (phase == Data)
            drop(false);
        end();
    }

    // Closes once everything queued has gone out; what still comes in is dropped.
    void close()
    {
        // The phase is set first, so that onReadable drops what still arrives. Reading is switched
        // on again because it was off during a stream, and it also tells when the peer goes.
        phase = Closing;
        closing = true;
        readable->setEnabled(true);
        flush();
    }

    // Closes at once, whatever is queued.
    void abort()
    {
        // The reading thread may be waiting for the socket or for room at this point, so it is
        // interrupted; a plain join could last until the sender's next move.
        if (phase == Data)
            drop(true);
        outbox.clear();
        end();
    }

    void end()
    {
        // May be reached more than once, for instance from lost and again from the draining timer.
        // The test of fd lets just the first call close the socket and report to the simulator.
        phase = Closing;
        if (fd < 0)
            return;
        readable->setEnabled(false);
        writable->setEnabled(false);
        ::close(fd);
        fd = -1;
        sim->sessionEnded(this);
    }

    // The stream is given up (interrupt: while it is still being read): nothing of it is
    // kept, and what of it was not printed leaves the buffer.
    void drop(bool interrupt)
    {
        // The thread is joined first, because it writes store and inBuffer, which are used below
        // without a lock. After that the printer is free for the next stream.
        stopReading(interrupt);
        if (store.isOpen())
            store.remove();
        sim->dataEnded(this);
        sim->jobDropped(inBuffer);
    }

    // Refuses the rest of a stream: says why, reads on for a moment so that the sender sees
    // the reason before the connection closes, then closes.
    void refuse(int number, const QString& text)
    {
        // The call comes through ended, so the thread is already on its way out and a plain join
        // is enough.
        drop(false);
        phase = Draining;
        readable->setEnabled(true);
        send(Reply::error(number, text));
        // If the sender closes earlier, onReadable ends the session and this timer has nothing
        // left to do.
        QTimer::singleShot(DRAIN_MS, this, [this] { end(); });
    }

    // The whole stream has come and been looked at.
    void taken()
    {
        // finishData reads what the thread found without locking, so the join has to come first.
        stopReading(false);
        send(sim->finishData(this));
        close();
    }

    // ---- the thread that reads a stream

    // Ends the reading thread; interrupt wakes it where it waits for the socket or for room.
    void stopReading(bool interrupt)
    {
        // Not joinable means that no stream was read or that the thread was joined earlier, so a
        // second call does nothing.
        if (!reading.joinable())
            return;
        if (interrupt) {
            {
                // stopping is set under the lock that the waiting thread holds while it tests it;
                // otherwise the wake-up could fall between the test and the wait. The shutdown
                // below wakes a thread that sits in poll or recv.
                std::lock_guard guard(lock);
                stopping = true;
            }
            wake.notify_all();
            ::shutdown(fd, SHUT_RD);
        }
        // After the join the event loop reads again, and onReadable counts on EAGAIN to leave its
        // loop, so the descriptor is made non-blocking once more.
        reading.join();
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }

    bool stopped()
    {
        std::lock_guard guard(lock);
        return stopping;
    }

    // What ends the reading of a stream, for the event loop to act on.
    void ended(const std::function<void()>& then)
    {
        // Runs then in the event loop, because ending the stream joins the very thread that calls
        // this, and a thread cannot join itself. The phase is tested again there, since an abort
        // may have ended the stream while the call was queued; a deleted session gets no call.
        QMetaObject::invokeMethod(
            this,
            [this, then] {
                if (phase == Data)
                    then();
            },
            Qt::QueuedConnection);
    }

    // What looking at a piece has shown: More asks for the next piece, Whole ends the stream well,
    // Faulty carries the error for the sender, and Unplugged cuts the connection without a word.
    struct Verdict
    {
        enum Kind { More, Whole, Faulty, Unplugged };
        Kind kind = More;
        int number = 0;
        QString text;
    };
    static Verdict faulty(int number, const QString& text) { return {Verdict::Faulty, number, text}; }

    // Bytes of the stream have come in: into the printer's buffer, and looked at.
    Verdict arrived(const char* data, qint64 size)
    {
        // The bytes are counted in the buffer before they are looked at, so a refused stream can
        // give back exactly inBuffer through jobDropped.
        received += size;
        inBuffer += size;
        sim->buffered(size);
        // Tested before the contents, so a plug pulled at a byte count wins over a fault found in
        // the same piece.
        if (sim->unplugsAt(received))
            return {Verdict::Unplugged, 0, {}};
        // Catches a stream whose size was not announced; an announced size that is too large is
        // already refused by acceptData.
        if (sim->holdsWholeJobs() && received > sim->bufferBytes())
            return faulty(drverr::BUFFER_FULL, bufferText());
        const Verdict v = check(data, size);
        // With 1000 bytes announced, a job that is complete after 900 is refused, and so is one
        // that still wants more at 1000.
        if (v.kind == Verdict::Whole && announced >= 0 && received != announced)
            return faulty(drverr::BAD_DATA,
                          QStringLiteral("the stream ended after %1 of the %2 bytes announced").arg(received).arg(announced));
        if (v.kind == Verdict::More && announced >= 0 && received >= announced)
            return faulty(drverr::BAD_DATA, QStringLiteral("more data than the %1 bytes announced").arg(announced));
        return v;
    }

    // Reads the stream while the printer's buffer has room; when it is full the connection
    // rests until printing has made room, so the sender waits as it would on a real printer.
    void readStream(QByteArray first)
    {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // One buffer serves the whole stream, and its size bounds what a single round takes.
        std::vector<char> piece(static_cast<size_t>(PIECE_BYTES));
        for (;;) {
            if (stopped())
                return;
            // bufferRoom first counts off what has been printed since the last call, so the room
            // grows with time alone.
            const qint64 room = sim->bufferRoom();
            if (room <= 0) {
                // With nothing left to print the room cannot grow, and the wait would not end.
                // That happens on a printer that holds whole jobs when the job itself fills the
                // buffer; if an earlier job is still printing, the stream just waits.
                if (!sim->bufferDrains())
                    return ended([this] { refuse(drverr::BUFFER_FULL, bufferText()); });
                std::unique_lock guard(lock);
                // The pause is at most MAX_PAUSE_MS, after which the room is measured again. The
                // session's lock is held here while msUntilRoom takes the buffer's lock, so code
                // that holds the buffer's lock must not take this one.
                wake.wait_for(guard, std::chrono::milliseconds(sim->msUntilRoom(PIECE_BYTES)), [this] { return stopping; });
                continue;
            }
            // A piece takes what the socket holds, up to the announced end of the stream.
            qint64 want = qMin<qint64>(room, PIECE_BYTES);
            // With 300000 bytes announced and 262144 received, 37856 are asked for. At least one
            // byte is wanted even when none is left, since a want of zero would make the outer
            // loop spin without reading.
            if (announced >= 0)
                want = qMin(want, qMax<qint64>(1, announced - received));
            // A pulled plug takes exactly its bytes: the rest stays unread.
            if (const qint64 plug = sim->unplugAfter(); plug > 0)
                want = qMin(want, qMax<qint64>(1, plug - received));
            qint64 got = 0;
            // What came with the request line goes first. If it is longer than this round takes,
            // the rest waits in first for the next round; if it is shorter, the piece is filled up
            // from the socket.
            if (!first.isEmpty()) {
                got = qMin<qint64>(want, first.size());
                std::memcpy(piece.data(), first.constData(), size_t(got));
                first.remove(0, got);
            }
            // The piece is filled while the bytes keep coming, so that the stream is looked at
            // in large pieces (rows split between pieces are put together) however small the
            // socket's parts; a pause of the sender ends it. A sender silent for the idle time
            // (the time spent waiting for room above does not count) loses the printer.
            bool gone = false;
            bool silent = false;
            while (got < want) {
                if (got == 0) {
                    pollfd next{fd, POLLIN, 0};
                    // The long wait is for the first byte of a piece. Once something has come,
                    // FILL_WAIT_MS of silence closes the piece, so that a short stream is not held
                    // back.
                    const int r = ::poll(&next, 1, sim->config().idleTimeoutMs);
                    if (r < 0 && errno == EINTR)
                        continue;
                    if (r == 0) {
                        silent = true;
                        break;
                    }
                }
                // poll has just reported the socket ready for the first read. Later reads must not
                // block, because the piece already holds bytes to be looked at.
                const ssize_t n = ::recv(fd, piece.data() + got, size_t(want - got), got == 0 ? 0 : MSG_DONTWAIT);
                if (n > 0) {
                    got += n;
                    continue;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                    pollfd more{fd, POLLIN, 0};
                    if (::poll(&more, 1, FILL_WAIT_MS) > 0)
                        continue;
                    break;
                }
                // Zero bytes or an error: the sender is gone, but what has been collected is still
                // looked at first.
                gone = true;
                break;
            }
            // An interrupt shuts the socket down, which looks like a sender that has gone; this
            // test keeps it from being reported as one.
            if (stopped())
                return;
            // The bytes go before the end of the connection: a sender may close right after its
            // last byte, and the stream still counts as whole.
            if (got > 0) {
                const Verdict v = arrived(piece.data(), got);
                if (v.kind == Verdict::Unplugged)
                    return ended([this] {
                        // The session gives up its stream and goes to Closing before unplug aborts
                        // the sessions, so drop does not run twice. unplug follows in a later turn
                        // of the event loop, when this call is off the stack.
                        drop(false);
                        phase = Closing;
                        QTimer::singleShot(0, sim, &PrinterSimulator::unplug);
                    });
                if (v.kind == Verdict::Faulty)
                    return ended([this, v] { refuse(v.number, v.text); });
                if (v.kind == Verdict::Whole)
                    return ended([this] { taken(); });
            }
            if (gone)
                return ended([this] { lost(); });
            if (silent)
                return ended([this] { refuse(drverr::WRITE_TIMEOUT, silenceText()); });
        }
    }

    // Holds bytes back until the first three tell the kind of stream. "T" and then "V" wait for
    // more, "TX" is refused at once, and "TVX" starts a print. The bytes held back then go through
    // take together, so the checksum and the kept file miss nothing.
    Verdict check(const char* data, qint64 size)
    {
        if (kind == Unknown) {
            // "TVXL" and "TVCUT" part after their second byte.
            early.append(data, size);
            if (early.startsWith("TVX")) {
                beginPrint();
            } else if (early.startsWith("TVC")) {
                kind = Cut;
                if (!sim->hasCutter())
                    return faulty(drverr::NOT_SUPPORTED, QStringLiteral("the printer has no cutter"));
            } else if (early.size() >= 3 || !QByteArray("TV").startsWith(early)) {
                return faulty(drverr::BAD_DATA, QStringLiteral("neither printer data nor cut data"));
            } else {
                return {};
            }
            const QByteArray all = std::move(early);
            early.clear();
            return take(all.constData(), all.size());
        }
        return take(data, size);
    }

    Verdict take(const char* data, qint64 size)
    {
        checksum.add(data, size);
        // A failed write, on a full disk for instance, gives up the kept copy and not the job:
        // finishData finds store closed and records no stream file.
        if (store.isOpen() && store.write(data, size) != size)
            store.close();
        if (kind == Print) {
            // feed calls the page handlers set in beginPrint, and the reader itself tells when the
            // job is complete.
            if (!reader->feed(data, size))
                return faulty(drverr::BAD_DATA, reader->error());
            return reader->isComplete() ? Verdict{Verdict::Whole, 0, {}} : Verdict{};
        }
        const qsizetype from = qMax<qsizetype>(0, cut.size() - 8);
        cut.append(data, size);
        if (cut.endsWith('\n') && cut.indexOf("\nEND ", from) >= 0) {
            QString title, error;
            if (!parseCutStream(cut, &title, &moves, &error))
                return faulty(drverr::BAD_DATA, error);
            return {Verdict::Whole, 0, {}};
        }
        return {};
    }

    // The handlers are called from feed, so they run on the reading thread and fill members that
    // the event loop looks at after the join.
    void beginPrint()
    {
        kind = Print;
        VxlReader::Handler h;
        h.page = [this](const VxlPage& p) { beginPage(p); };
        h.band = [this](const VxlPage& p, int y, int count, const quint8* rows) { band(p, y, count, rows); };
        h.endPage = [this](const VxlPage& p) {
            // The three lists grow together, one entry per page, and finishData uses the same
            // index in them.
            pages.append(p);
            pageInk.append(inkSums);
            pictures.append(picture);
            // A null picture tells band not to draw, so the next page is drawn just when beginPage
            // makes a new picture.
            picture = QImage();
        };
        reader = std::make_unique<VxlReader>(h);
    }

    void beginPage(const VxlPage& p)
    {
        // One sum per plate, in the order of the page's plates. colours keeps the same order,
        // since band uses one index for both.
        inkSums.assign(size_t(p.plates.size()), 0);
        colours.clear();
        for (const Plate& plate : p.plates)
            colours.append(colourOf(plate.name));
        // One picture per page: the copies of a page (more pages of its number) are not drawn
        // again.
        if (!sim->config().render || drawn.contains(p.page))
            return;
        drawn.insert(p.page);
        // The picture has the page's proportions: one picture resolution for both axes, at
        // most the lower of the two print resolutions, and no side above MAX_PICTURE.
        const double scanDpi = qMax(1, reader->header().scanDpi);
        const double feedDpi = qMax(1, reader->header().feedDpi);
        const double inchX = qMax(1, p.width) / scanDpi;
        const double inchY = qMax(1, p.height) / feedDpi;
        // A page of 24 by 12 inches at 720 dpi gives the smallest of 720, 720, 50 and 100, so 50
        // dpi and a picture of 1200 by 600 pixels.
        const double dpi = std::min({scanDpi, feedDpi, MAX_PICTURE / inchX, MAX_PICTURE / inchY});
        const int w = qBound(1, int(std::lround(inchX * dpi)), MAX_PICTURE);
        const int h = qBound(1, int(std::lround(inchY * dpi)), MAX_PICTURE);
        // That page is 17280 dots wide, so stepX is 17280 / 1200 = 14.4. The steps come from the
        // rounded picture size, so the picture spans the whole page.
        stepX = double(qMax(1, p.width)) / w;
        stepY = double(qMax(1, p.height)) / h;
        // No row is drawn yet, so page row 0 is not mistaken for one already done.
        lastPictureRow = -1;
        picture = QImage(w, h, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }

    // A row holds its plates one after the other, p.width samples each. The ink is summed over the
    // full rows, while the picture takes just a sample of them.
    void band(const VxlPage& p, int y, int count, const quint8* rows)
    {
        const qint64 rowBytes = p.rowBytes();
        const int plates = int(p.plates.size());
        for (int r = 0; r < count; ++r) {
            const quint8* row = rows + rowBytes * r;
            for (int k = 0; k < plates; ++k)
                inkSums[size_t(k)] += coverage(row + qint64(p.width) * k, p.width);
            if (picture.isNull())
                continue;
            // The first page row of each picture row is drawn.
            const int pictureRow = int((y + r) / stepY);
            if (pictureRow == lastPictureRow || pictureRow >= picture.height())
                continue;
            lastPictureRow = pictureRow;
            QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(pictureRow));
            for (int px = 0; px < picture.width(); ++px) {
                // The same sampling across: one dot stands for stepX of them, and the limit keeps
                // rounding from passing the last dot.
                const qint64 x = qMin<qint64>(p.width - 1, qint64(px * stepX));
                double red = 255, green = 255, blue = 255;
                for (int k = 0; k < plates; ++k) {
                    // An ink takes away its share of the light, starting from white. Full cyan
                    // leaves 0, 174 and 239; full yellow on top of it leaves 0, 165 and 0, a
                    // green. The factors are multiplied, so the order of the plates does not
                    // matter.
                    const double v = row[qint64(p.width) * k + x] / 255.0;
                    const QRgb c = colours.at(k);
                    red *= 1.0 - v * (1.0 - qRed(c) / 255.0);
                    green *= 1.0 - v * (1.0 - qGreen(c) / 255.0);
                    blue *= 1.0 - v * (1.0 - qBlue(c) / 255.0);
                }
                line[px] = qRgb(int(red), int(green), int(blue));
            }
        }
    }

    enum Kind { Unknown, Print, Cut };

    // The connection, on the printer's thread.
    int fd;
    PrinterSimulator* sim;
    QSocketNotifier* readable = nullptr;
    QSocketNotifier* writable = nullptr;
    bool closing = false;
    Phase phase = Request;
    QByteArray pending;
    QByteArray outbox;
    QTimer idle; // the request phase's silence
    qint64 announced = -1; // the stream's size as the sender gave it; -1 not given

    // The thread that reads a stream, and what stops it.
    std::thread reading;
    bool stopping = false;
    // Guards stopping. The results below need no lock, because the join hands them over to the
    // event loop.
    std::mutex lock;
    std::condition_variable wake;

    // What the reading thread finds; the event loop reads it once that thread is done.
    qint64 received = 0;
    qint64 inBuffer = 0;   // bytes of the stream taken into the printer's buffer
    Kind kind = Unknown;
    QByteArray early;
    StreamChecksum checksum;
    QFile store;
    std::unique_ptr<VxlReader> reader;
    QByteArray cut;
    QList<CutMove> moves;
    // The pages of the stream in order, with the ink each used and its picture (null for a
    // copy of a page already drawn).
    QList<VxlPage> pages;
    QList<std::vector<quint64>> pageInk;
    QList<QImage> pictures;
    QSet<int> drawn;
    QImage picture;
    // Page dots per picture pixel, across and along the page (each axis by its own resolution).
    double stepX = 1.0;
    double stepY = 1.0;
    int lastPictureRow = -1;
    QList<QRgb> colours;
    std::vector<quint64> inkSums;
};

// ---- the printer

PrinterSimulator::PrinterSimulator(Config config, QObject* parent) : QObject(parent), i_cfg(std::move(config))
{
    // drain and the life value of the status both measure from this clock, so it starts with the
    // printer.
    i_clock.start();
    for (int i = 0; i < i_cfg.heaters; ++i)
        i_heaters.append({25, 25});
    for (const QString& name : i_cfg.inks)
        i_inks.append({name, i_cfg.inkCapacityCc, false});
    i_mediaResidual = i_cfg.mediaLengthMm;
    i_powerTimer.setSingleShot(true);
    connect(&i_powerTimer, &QTimer::timeout, this, [this] {
        // From here on acceptData and command refuse, but the sockets stay open and status
        // requests are still answered, with the state not ready.
        i_powerOff = true;
        recordError(QStringLiteral("switched off by command"));
    });
}

PrinterSimulator::~PrinterSimulator()
{
    // Aborting the sessions joins their reading threads, which use this object's buffer, so it
    // must happen before the members are destroyed.
    closePort();
    if (i_control)
        i_control->close();
}

bool PrinterSimulator::start(QString* error)
{
    QDir().mkpath(i_cfg.storeDir);
    QDir().mkpath(i_cfg.deviceDir);
    // The control channel is opened before the port, and closePort leaves it alone, so a
    // disconnected printer can be connected again through it.
    i_control = std::make_unique<QLocalServer>();
    if (!listenOn(*i_control, i_cfg.controlPath, error))
        return false;
    connect(i_control.get(), &QLocalServer::newConnection, this, &PrinterSimulator::controlConnection);
    return listenPort(error);
}

// The TCP number is 0 when no TCP port is open. The three paths go in with one call, so a percent
// sign followed by a digit in a path is not taken for a placeholder.
QString PrinterSimulator::readyLine() const
{
    return QStringLiteral("READY tcp=%1 control=%2 plot=%3 status=%4")
        .arg(i_tcp ? i_tcp->serverPort() : 0)
        .arg(i_cfg.controlPath, i_cfg.plotPath(), i_cfg.statusPath());
}

// Opens what clients connect to, at the start and again after a disconnection. A PSVR printer gets
// a TCP port; the other kinds get a plot socket and, where a status path exists, a status socket,
// and are then advertised.
bool PrinterSimulator::listenPort(QString* error)
{
    if (i_cfg.portCode == portcode::PSVR) {
        auto tcp = std::make_unique<TcpPort>();
        tcp->take = [this](int socket) { acceptTcp(socket); };
        if (!tcp->listen(QHostAddress::LocalHost, i_cfg.tcpPort)) {
            *error = tcp->errorString();
            return false;
        }
        i_cfg.tcpPort = tcp->serverPort(); // the same port again after a reconnection
        i_tcp = std::move(tcp);
        return true;
    }
    // The server is stored after it listens, so i_plot and i_stat do not end up holding one that
    // failed.
    const auto open = [&](std::unique_ptr<QLocalServer>& server, const QString& devicePath) {
        auto local = std::make_unique<LocalPort>();
        local->take = [this](int socket) { addSession(socket); };
        if (!listenOn(*local, deviceSocketPath(i_cfg.deviceDir, devicePath), error))
            return false;
        server = std::move(local);
        return true;
    };
    if (!open(i_plot, i_cfg.plotPath()))
        return false;
    if (!i_cfg.statusPath().isEmpty() && !open(i_stat, i_cfg.statusPath()))
        return false;
    // Comes last, when the sockets named in the advertisement are already listening.
    advertise();
    return true;
}

void PrinterSimulator::closePort()
{
    // abort leads to sessionEnded, which removes the session from i_sessions, so the loop walks a
    // copy.
    const QList<Session*> sessions = i_sessions;
    for (Session* s : sessions)
        s->abort();
    for (auto* server : {i_plot.get(), i_stat.get()}) {
        if (server) {
            server->close();
        }
    }
    i_plot.reset();
    i_stat.reset();
    if (i_tcp)
        i_tcp->close();
    i_tcp.reset();
    removeDeviceAd(i_cfg.deviceDir, i_cfg.name);
}

void PrinterSimulator::advertise()
{
    DeviceAd ad;
    ad.portCode = i_cfg.portCode;
    ad.portNo = i_cfg.portNo;
    ad.printerName = i_cfg.usbName;
    ad.deviceId = i_cfg.deviceId;
    ad.plotPath = i_cfg.plotPath();
    ad.statPath = i_cfg.statusPath();
    ad.model = i_cfg.model;
    ad.pid = QCoreApplication::applicationPid();
    writeDeviceAd(i_cfg.deviceDir, i_cfg.name, ad);
}

// The peer's address is checked in addition to listening on the loopback address; a socket whose
// peer cannot be read is closed too.
void PrinterSimulator::acceptTcp(int socket)
{
    sockaddr_storage peer{};
    socklen_t len = sizeof peer;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &len) != 0
        || !QHostAddress(reinterpret_cast<const sockaddr*>(&peer)).isLoopback()) {
        ::close(socket);
        return;
    }
    addSession(socket);
}

void PrinterSimulator::addSession(int socket)
{
    auto* session = new Session(socket, this);
    // Listed before the first read, because that read may already end the session, and
    // sessionEnded has to find it in the list.
    i_sessions.append(session);
    session->onReadable();
}

void PrinterSimulator::sessionEnded(Session* session)
{
    i_sessions.removeAll(session);
    // Not at once: the session may still run on the stack.
    session->deleteLater();
}

// Brings the buffer up to date. No timer runs: the bytes printed since the last call follow from
// the time passed. i_bufferLock must be held. At 1000000 bytes a second, 2.5 microseconds give a
// credit of 2.5; two bytes are printed and 0.5 stays for the next call, so frequent calls lose
// nothing.
void PrinterSimulator::drain()
{
    const qint64 now = i_clock.nsecsElapsed();
    const double credit = i_dPrintCredit + double(now - i_nDrainedAt) * 1e-9 * double(i_cfg.printRate);
    i_nDrainedAt = now;
    if (i_nPrintable <= 0) {
        i_dPrintCredit = 0.0; // an idle head saves no time for later
        return;
    }
    // When the printable bytes run out, the rest of the credit goes too, or bytes that come later
    // would be printed faster than the rate.
    const qint64 printed = qMin<qint64>(i_nPrintable, qint64(credit));
    i_dPrintCredit = printed < i_nPrintable ? credit - double(printed) : 0.0;
    i_nPrintable -= printed;
    i_nBuffered -= printed;
}

qint64 PrinterSimulator::bufferRoom()
{
    std::lock_guard guard(i_bufferLock);
    drain();
    return i_cfg.bufferBytes - i_nBuffered;
}

// True while printing will still make room. On a printer that holds whole jobs, the bytes of an
// unfinished job do not count as printable.
bool PrinterSimulator::bufferDrains()
{
    std::lock_guard guard(i_bufferLock);
    drain();
    return i_nPrintable > 0;
}

int PrinterSimulator::msUntilRoom(qint64 bytes)
{
    // A buffer smaller than the piece could not offer that much room, so the buffer's size limits
    // what is waited for.
    const qint64 need = qMin(bytes, i_cfg.bufferBytes) - bufferRoom();
    if (need <= 0)
        return 0;
    // Rounded up, so that the wait is not too short: 1000 missing bytes at 300000 bytes a second
    // take 3.33 ms and give 4. The result lies between 1 and MAX_PAUSE_MS.
    return int(qBound<qint64>(1, (need * 1000 + i_cfg.printRate - 1) / i_cfg.printRate, qint64(MAX_PAUSE_MS)));
}

void PrinterSimulator::buffered(qint64 bytes)
{
    std::lock_guard guard(i_bufferLock);
    // drain runs before the bytes are added; otherwise the time before their arrival would count
    // as printing time for them.
    drain();
    i_nBuffered += bytes;
    if (!i_cfg.wholeJobs)
        i_nPrintable += bytes; // printed as it comes
}

// With 400 unprinted bytes of an earlier job and 1000 of this stream in the buffer, 1000 leave and
// 400 stay printable. If just 300 of this stream are left unprinted, those 300 go. The last
// minimum keeps i_nPrintable within what is buffered.
void PrinterSimulator::jobDropped(qint64 bytes)
{
    std::lock_guard guard(i_bufferLock);
    drain();
    // The buffer prints in order: of the stream, what was not printed is the end of what the
    // buffer holds (all of it, for a printer that holds whole jobs).
    const qint64 unprinted = i_cfg.wholeJobs ? bytes : qMin(bytes, i_nBuffered);
    i_nBuffered = qMax<qint64>(0, i_nBuffered - unprinted);
    i_nPrintable = qMin(i_nPrintable, i_nBuffered);
}

bool PrinterSimulator::isPrinting()
{
    // A job whose stream has ended still counts as printing until the buffer is empty.
    return i_receiving != nullptr || bufferRoom() < i_cfg.bufferBytes;
}

int PrinterSimulator::engineStatus()
{
    // The order decides which state is shown when several hold: with the cover open and the media
    // out, it is the cover.
    if (i_powerOff)
        return ENGN_NOT_READY;
    if (i_coverOpen)
        return ENGN_COVER_OPEN;
    if (i_mediaEnd)
        return ENGN_NO_PAPER;
    if (i_busy)
        return ENGN_REMOTE_WAIT;
    return isPrinting() ? ENGN_REMOTE_ACTIVE : ENGN_REMOTE_IDLE;
}

void PrinterSimulator::recordError(const QString& text)
{
    // The newest entry comes first, and the oldest falls off the end.
    i_history.prepend(text);
    while (i_history.size() > HISTORY)
        i_history.removeLast();
}

// Decides whether a stream may start and, if so, makes the session the receiving one until
// dataEnded. A refusal carries the first reason that applies in the order of the tests below, and
// leaves i_receiving as it was.
bool PrinterSimulator::acceptData(Session* session, qint64 size, QByteArray* refusal)
{
    ++i_requests[QString::fromLatin1(wire::DATA)];
    int number = 0;
    QString why;
    if (i_powerOff) {
        number = drverr::DISCONNECT;
        why = QStringLiteral("the printer is switched off");
    } else if (i_busy || i_receiving) {
        number = drverr::IN_USE;
        why = QStringLiteral("the printer is in use");
    } else if (i_coverOpen) {
        number = drverr::COVER_OPEN;
        why = QStringLiteral("the cover is open");
    } else if (i_mediaEnd) {
        number = drverr::MEDIA_END;
        why = QStringLiteral("the media has run out");
    } else {
        // One empty ink is enough to refuse, whether or not the stream would use it.
        for (const Ink& ink : std::as_const(i_inks)) {
            if (ink.empty) {
                number = drverr::INK_END;
                why = QStringLiteral("the ink %1 has run out").arg(ink.name);
                break;
            }
        }
    }
    // A stream with no announced size comes as -1 and passes here; arrived watches its bytes
    // instead.
    if (number == 0 && i_cfg.wholeJobs && size > i_cfg.bufferBytes) {
        // Known at once: the job cannot be taken whole, so none of it is sent.
        number = drverr::BUFFER_FULL;
        why = QStringLiteral("the data of %1 bytes are larger than the printer's buffer of %2 bytes").arg(size).arg(i_cfg.bufferBytes);
    }
    if (number != 0) {
        *refusal = Reply::error(number, why);
        return false;
    }
    i_receiving = session;
    if (i_cfg.keepStreams) {
        // One name is enough, as one stream is taken at a time; finishData renames the file and
        // drop removes it. If it cannot be opened, the job goes on without being kept.
        session->store.setFileName(i_cfg.storeDir + QStringLiteral("/incoming.part"));
        if (!session->store.open(QIODevice::WriteOnly | QIODevice::Truncate))
            session->store.setFileName(QString());
    }
    return true;
}

void PrinterSimulator::dataEnded(Session* session)
{
    // The comparison keeps a session that is not the receiver from freeing the printer.
    if (i_receiving == session)
        i_receiving = nullptr;
}

// Books a complete stream: the buffer, the counters, the kept file and the pictures, and for a
// print also the media and ink it used. It runs in the event loop after the reading thread was
// joined, and its return value is the answer to the sender.
QByteArray PrinterSimulator::finishData(Session* s)
{
    dataEnded(s);
    if (i_cfg.wholeJobs) {
        std::lock_guard guard(i_bufferLock);
        drain();
        i_nPrintable += s->inBuffer; // whole now: it prints
    }
    i_received += s->received;
    const bool cut = s->kind == Session::Cut;
    const int n = cut ? ++i_cuts : ++i_jobs;
    // Prints and cuts are counted apart and padded to four digits, so the seventh print gets the
    // base name job-0007.
    const QString base = i_cfg.storeDir + QString::fromLatin1(cut ? "/cut-%1" : "/job-%1").arg(n, 4, 10, QLatin1Char('0'));
    // Cleared so that the state speaks of this job, even when no picture or stream file is kept of
    // it.
    i_lastPictures.clear();
    i_lastJob.clear();
    i_lastBytes = s->received;
    i_lastChecksum = s->checksum.hex();
    if (s->store.isOpen()) {
        s->store.close();
        const QString kept = base + QString::fromLatin1(cut ? ".cut" : ".vxl");
        // QFile::rename does not overwrite, so a file of that name from an earlier run in the same
        // directory is removed first.
        QFile::remove(kept);
        s->store.rename(kept);
        i_lastJob = kept;
    }
    // What is kept of every job whether or not its stream is: its size and checksum.
    i_lastSummary = base + QStringLiteral(".json");
    // Called at the end of both branches, when i_lastPictures is complete.
    const auto summarise = [this, s] {
        QJsonObject o{{QStringLiteral("bytes"), double(s->received)},
                      {QStringLiteral("xxh128"), QString::fromLatin1(i_lastChecksum)},
                      {QStringLiteral("stream"), i_lastJob},
                      {QStringLiteral("pictures"), QJsonArray::fromStringList(i_lastPictures)}};
        QFile f(i_lastSummary);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(QJsonDocument(o).toJson());
    };
    if (cut) {
        if (i_cfg.render && !s->moves.isEmpty()) {
            // Starting at 1 keeps the drawing's width and height above zero, even if the moves
            // stay at the origin.
            qint32 maxX = 1, maxY = 1;
            for (const CutMove& m : std::as_const(s->moves)) {
                maxX = qMax(maxX, m.x);
                maxY = qMax(maxY, m.y);
            }
            QByteArray svg = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
            // The size is in millimetres while the view box is in cutter steps, so the moves can
            // be written as they are and the viewer scales them.
            svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %3 %4\">\n")
                       .arg(double(maxX) / CUT_STEPS_PER_MM)
                       .arg(double(maxY) / CUT_STEPS_PER_MM)
                       .arg(maxX)
                       .arg(maxY)
                       .toUtf8();
            QByteArray path;
            // A move to 10,20 with down false and one to 30,20 with it true give "M10 20 L30 20":
            // a jump and then a line.
            for (const CutMove& m : std::as_const(s->moves))
                path += (m.down ? "L" : "M") + QByteArray::number(m.x) + ' ' + QByteArray::number(m.y) + ' ';
            svg += "<path fill=\"none\" stroke=\"black\" stroke-width=\"2\" d=\"" + path.trimmed() + "\"/>\n</svg>\n";
            QFile f(base + QStringLiteral(".svg"));
            if (f.open(QIODevice::WriteOnly) && f.write(svg) == svg.size())
                i_lastPictures.append(f.fileName());
        }
        summarise();
        return QByteArray(wire::OK) + ' ' + QByteArray::number(s->received) + '\n';
    }

    // What printing the pages takes of media and ink.
    const int feedDpi = qMax(1, s->reader->header().feedDpi);
    const int scanDpi = qMax(1, s->reader->header().scanDpi);
    for (const VxlPage& p : std::as_const(s->pages)) {
        // 7200 rows at 720 dpi are 10 inches and take 254 mm of media.
        const qint64 mm = std::llround(p.height * MM_PER_INCH / feedDpi);
        i_mediaResidual = qMax<qint64>(0, i_mediaResidual - mm);
        i_printLength += mm;
        // Square millimetres become square metres: 508 mm by 254 mm add about 0.129.
        i_printedArea += (p.width * MM_PER_INCH / scanDpi) * mm / 1e6;
        i_scans += qMax(1, s->reader->header().pass) * (p.height / 16 + 1);
    }
    for (qsizetype i = 0; i < s->pages.size(); ++i) {
        const VxlPage& p = s->pages.at(i);
        const std::vector<quint64>& sums = s->pageInk.at(i);
        for (size_t k = 0; k < sums.size() && k < size_t(p.plates.size()); ++k) {
            // A plate with no matching ink is skipped and uses nothing up.
            const int slot = inkOf(p.plates.at(qsizetype(k)).name);
            if (slot < 0)
                continue;
            Ink& ink = i_inks[slot];
            // The samples run from 0 to 255, so dividing their sum by 255 gives full dots. A sum
            // of 510000000 is two million dots, and at 0.5 cc per megadot that takes 1 cc.
            ink.cc = qMax(0.0, ink.cc - double(sums[k]) / 255.0 / 1e6 * i_cfg.ccPerMegaDot);
            // This job is still finished; the flag makes acceptData refuse the next one.
            if (ink.cc <= 0.0)
                ink.empty = true;
        }
    }
    // Media that ran out during this job stop the next one, until the control channel switches the
    // media fault off, which also restores the length.
    if (i_mediaResidual == 0)
        i_mediaEnd = true;
    // Null pictures belong to copies of a page or to a printer that does not render, and give no
    // file.
    for (int k = 0; k < s->pictures.size(); ++k) {
        const QString png = base + QStringLiteral("-p%1.png").arg(s->pages.at(k).page);
        if (!s->pictures.at(k).isNull() && s->pictures.at(k).save(png, "PNG"))
            i_lastPictures.append(png);
    }
    summarise();
    return QByteArray(wire::OK) + ' ' + QByteArray::number(s->received) + '\n';
}

// The first ink that matches wins, and its index is also its slot number; -1 means that none does.
int PrinterSimulator::inkOf(const QString& plate) const
{
    for (int i = 0; i < i_inks.size(); ++i) {
        if (sameInk(i_inks.at(i).name, plate))
            return i;
    }
    return -1;
}

// Answers the requests that are not streams. The verb is counted even if it is unknown, and split
// gives at least one word, so first has something to return even for an empty line.
QByteArray PrinterSimulator::handleRequest(const QByteArray& line, Session*)
{
    const QList<QByteArray> words = line.split(' ');
    const QByteArray& verb = words.first();
    ++i_requests[QString::fromLatin1(verb)];
    if (verb == wire::STATUS)
        return QByteArray(wire::OK) + ' ' + QJsonDocument(statusObject()).toJson(QJsonDocument::Compact) + '\n';
    if (verb == wire::MODEL) {
        QJsonObject o;
        o.insert(QStringLiteral("code"), i_cfg.model);
        o.insert(QStringLiteral("model"), i_cfg.modelName);
        o.insert(QStringLiteral("status"), engineStatus());
        return QByteArray(wire::OK) + ' ' + QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    }
    if (verb == wire::CMD)
        return command(words.mid(1));
    return Reply::error(drverr::BAD_DATA, QStringLiteral("unknown request"));
}

// w holds the command's name and then its whole-number values. A busy or switched-off printer
// refuses before the values are read, and a value that is no number refuses the command before it
// changes anything.
QByteArray PrinterSimulator::command(const QList<QByteArray>& w)
{
    if (i_busy)
        return Reply::error(drverr::IN_USE, QStringLiteral("the printer is in use"));
    if (i_powerOff)
        return Reply::error(drverr::DISCONNECT, QStringLiteral("the printer is switched off"));
    QList<int> v;
    for (qsizetype i = 1; i < w.size(); ++i) {
        bool ok = false;
        v.append(w.at(i).toInt(&ok));
        if (!ok)
            return Reply::error(drverr::BAD_DATA, QStringLiteral("bad command value"));
    }
    // An empty list gives an empty name here, which ends as an unknown command below.
    const QByteArray name = w.value(0);
    if (name == wire::CMD_HEATER && v.size() == 2) {
        if (v[0] < 0 || v[0] >= i_heaters.size())
            return Reply::error(drverr::NOT_SUPPORTED, QStringLiteral("no heater %1").arg(v[0]));
        // -1: the heater keeps the setting of the printer's own panel.
        if (v[1] != -1)
            i_heaters[v[0]] = {v[1], v[1]};
        return QByteArray(wire::OK) + '\n';
    }
    if (name == wire::CMD_HEATER3 && v.size() == 3) {
        if (i_heaters.size() < 3)
            return Reply::error(drverr::NOT_SUPPORTED, QStringLiteral("the printer has not three heaters"));
        // Values of -1 leave their heater alone, so 40, -1, 50 changes the first and the third.
        for (int i = 0; i < 3; ++i)
            if (v[i] != -1)
                i_heaters[i] = {v[i], v[i]};
        return QByteArray(wire::OK) + '\n';
    }
    if (name == wire::CMD_POWER_OFF && v.size() == 1 && v[0] >= 0) {
        i_powerOffMinutes = v[0];
        // Starting a running timer again replaces its time, so the last command counts. With 0
        // minutes the printer goes off as soon as the event loop gets to it.
        i_powerTimer.start(std::chrono::minutes(v[0]));
        return QByteArray(wire::OK) + '\n';
    }
    return Reply::error(drverr::BAD_DATA, QStringLiteral("unknown command"));
}

// Builds the groups that deliverStatus takes apart, under the same group and value names. A value
// name changed on one side alone would arrive there as zero or an empty string.
QJsonObject PrinterSimulator::statusObject()
{
    QJsonObject o;
    o.insert(QStringLiteral("code"), i_cfg.model);
    QJsonObject lit;
    lit.insert(QStringLiteral("statusVersion"), QStringLiteral("1.00"));
    lit.insert(QStringLiteral("maker"), QStringLiteral("ZORVIK"));
    lit.insert(QStringLiteral("model"), i_cfg.modelName);
    lit.insert(QStringLiteral("engineVersion"), QStringLiteral("1.20"));
    lit.insert(QStringLiteral("command"), QStringLiteral("VXL"));
    lit.insert(QStringLiteral("commandVersion"), QStringLiteral("3.00"));
    o.insert(QLatin1String(statkey::LITERAL), lit);

    QJsonObject gen;
    gen.insert(QStringLiteral("status"), engineStatus());
    gen.insert(QStringLiteral("error"), i_errorCode);
    QJsonArray history;
    // Past the end, value gives an empty string, so the array has its full length before the first
    // error.
    for (int i = 0; i < HISTORY; ++i)
        history.append(i_history.value(i));
    gen.insert(QStringLiteral("history"), history);
    gen.insert(QStringLiteral("printLength"), double(i_printLength));
    // Whole seconds since this object was made.
    gen.insert(QStringLiteral("life"), double(i_clock.elapsed() / 1000));
    gen.insert(QStringLiteral("scans"), double(i_scans));
    gen.insert(QStringLiteral("printedArea"), double(std::llround(i_printedArea)));
    gen.insert(QStringLiteral("wiper"), 0);
    gen.insert(QStringLiteral("wipings"), i_jobs);
    gen.insert(QStringLiteral("rubbings"), 0);
    gen.insert(QStringLiteral("headGap"), 1.5);
    gen.insert(QStringLiteral("filled"), 0);
    gen.insert(QStringLiteral("printerName"), i_cfg.usbName);
    o.insert(QLatin1String(statkey::GENERAL), gen);

    QJsonObject media;
    media.insert(QStringLiteral("width"), double(i_mediaEnd ? 0 : i_cfg.mediaWidthMm));
    media.insert(QStringLiteral("length"), -1);
    media.insert(QStringLiteral("thickness"), 0.2);
    media.insert(QStringLiteral("count"), i_mediaEnd ? 0 : 1);
    media.insert(QStringLiteral("scanOrg"), 0);
    media.insert(QStringLiteral("validRight"), double(i_cfg.mediaWidthMm));
    media.insert(QStringLiteral("leftOrg"), 0);
    media.insert(QStringLiteral("residual"), double(i_mediaResidual));
    o.insert(QLatin1String(statkey::MEDIA), media);

    QJsonArray inks;
    for (int i = 0; i < i_inks.size(); ++i) {
        const Ink& ink = i_inks.at(i);
        QJsonObject k;
        k.insert(QStringLiteral("inkType"), 1);
        k.insert(QStringLiteral("inkColor"), i + 1);
        k.insert(QStringLiteral("maker"), 1);
        k.insert(QStringLiteral("version"), 1);
        k.insert(QStringLiteral("lotNo"), QStringLiteral("L%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        k.insert(QStringLiteral("limitYear"), 2030);
        k.insert(QStringLiteral("limitMonth"), 12);
        k.insert(QStringLiteral("capacity"), int(i_cfg.inkCapacityCc));
        k.insert(QStringLiteral("serial"), 100000 + i);
        k.insert(QStringLiteral("write"), 0);
        k.insert(QStringLiteral("illuminant"), 0);
        k.insert(QStringLiteral("icInfo"), 1);
        k.insert(QStringLiteral("exchanges"), 0);
        // An ink switched to empty by a fault is reported with nothing left, while its stored cc
        // stays in i_inks for when the fault is lifted.
        const double cc = ink.empty ? 0.0 : ink.cc;
        // Rounded down, so an ink that is barely used no longer shows 100: 55 of 220 cc is 25, and
        // 219.9 is 99. The lower limit avoids dividing by a capacity of zero.
        k.insert(QStringLiteral("percent"), int(std::floor(cc * 100.0 / qMax(1e-9, i_cfg.inkCapacityCc))));
        k.insert(QStringLiteral("cc"), cc);
        // The dots used follow from the ink that is gone: 1 cc used at 0.5 cc per megadot gives
        // 2000000.
        k.insert(QStringLiteral("shots"), double(std::llround((i_cfg.inkCapacityCc - cc) / qMax(1e-12, i_cfg.ccPerMegaDot) * 1e6)));
        inks.append(k);
    }
    o.insert(QLatin1String(statkey::INKS), inks);
    o.insert(QLatin1String(statkey::INKSETS), QJsonArray{i_cfg.inkset});
    QJsonArray heaters;
    for (const Heater& h : std::as_const(i_heaters)) {
        QJsonObject j;
        j.insert(QStringLiteral("temperature"), h.temperature);
        j.insert(QStringLiteral("state"), 0);
        heaters.append(j);
    }
    o.insert(QLatin1String(statkey::HEATERS), heaters);
    QJsonObject area;
    area.insert(QStringLiteral("p1x"), 0);
    area.insert(QStringLiteral("p1y"), 0);
    area.insert(QStringLiteral("p2x"), int(i_cfg.mediaWidthMm));
    area.insert(QStringLiteral("p2y"), 0);
    o.insert(QLatin1String(statkey::AREA), area);
    QJsonObject duplex;
    duplex.insert(QStringLiteral("mode"), 0);
    duplex.insert(QStringLiteral("scan"), 0);
    o.insert(QLatin1String(statkey::DUPLEX), duplex);
    return o;
}

// The inner state for the control channel. Unlike statusObject it gives the stored cc of an ink
// beside its empty flag, so an ink that was used up can be told from one that was switched to
// empty.
QJsonObject PrinterSimulator::stateObject()
{
    QJsonObject o;
    o.insert(QStringLiteral("engine"), engineStatus());
    o.insert(QStringLiteral("printing"), isPrinting());
    o.insert(QStringLiteral("jobs"), i_jobs);
    o.insert(QStringLiteral("cuts"), i_cuts);
    o.insert(QStringLiteral("receivedBytes"), double(i_received));
    o.insert(QStringLiteral("lastJob"), i_lastJob);
    o.insert(QStringLiteral("lastSummary"), i_lastSummary);
    o.insert(QStringLiteral("lastBytes"), double(i_lastBytes));
    o.insert(QStringLiteral("lastXxh128"), QString::fromLatin1(i_lastChecksum));
    // bufferRoom drains first, so this is the level at the moment of the request.
    o.insert(QStringLiteral("bufferedBytes"), double(i_cfg.bufferBytes - bufferRoom()));
    o.insert(QStringLiteral("lastPictures"), QJsonArray::fromStringList(i_lastPictures));
    QJsonArray heaters;
    for (const Heater& h : std::as_const(i_heaters))
        heaters.append(QJsonObject{{QStringLiteral("target"), h.target}, {QStringLiteral("temperature"), h.temperature}});
    o.insert(QStringLiteral("heaters"), heaters);
    o.insert(QStringLiteral("powerOffMinutes"), i_powerOffMinutes);
    o.insert(QStringLiteral("powerOff"), i_powerOff);
    QJsonArray inks;
    for (const Ink& ink : std::as_const(i_inks))
        inks.append(QJsonObject{{QStringLiteral("name"), ink.name}, {QStringLiteral("cc"), ink.cc}, {QStringLiteral("empty"), ink.empty}});
    o.insert(QStringLiteral("inks"), inks);
    o.insert(QStringLiteral("mediaResidual"), double(i_mediaResidual));
    o.insert(QStringLiteral("disconnected"), i_disconnected);
    QJsonObject requests;
    for (auto it = i_requests.cbegin(); it != i_requests.cend(); ++it)
        requests.insert(it.key(), it.value());
    o.insert(QStringLiteral("requests"), requests);
    return o;
}

void PrinterSimulator::unplug()
{
    // The byte count works once; if it stayed set, a printer connected again would pull its plug
    // at the same place in the next stream.
    i_nUnplugAfter = 0;
    if (i_disconnected)
        return;
    i_disconnected = true;
    closePort();
}

void PrinterSimulator::controlConnection()
{
    // One signal may stand for several connections, so the queue is emptied.
    while (QLocalSocket* s = i_control->nextPendingConnection()) {
        if (!isSameUser(int(s->socketDescriptor()))) {
            s->abort();
            s->deleteLater();
            continue;
        }
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            // Several requests may arrive together, and half a line stays in the socket's buffer
            // until its newline comes. The connection remains open after an answer, unlike one to
            // the printer's port.
            while (s->canReadLine()) {
                QByteArray line = s->readLine().trimmed();
                s->write(control(line) + '\n');
                s->flush();
            }
        });
    }
}

// Understands STATE, QUIT and FAULT, the last as a fault's name, an optional value and then on or
// off. Upper and lower case are equal, and the answer is a single line without its newline.
QByteArray PrinterSimulator::control(const QByteArray& line)
{
    const QList<QByteArray> w = line.split(' ');
    const QByteArray verb = w.value(0).toUpper();
    if (verb == "STATE")
        return QJsonDocument(stateObject()).toJson(QJsonDocument::Compact);
    if (verb == "QUIT") {
        // Queued, so that the OK is written and flushed before the event loop ends.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QByteArrayLiteral("OK");
    }
    if (verb != "FAULT" || w.size() < 3)
        return QByteArrayLiteral("ERR unknown control request");
    const QByteArray what = w.at(1).toLower();
    // The switch is the last word, so the same test serves "FAULT cover on" and "FAULT ink 2 on".
    const bool on = w.last().toLower() == "on";
    if (w.last().toLower() != "on" && w.last().toLower() != "off")
        return QByteArrayLiteral("ERR on or off");
    if (what == "cover") {
        i_coverOpen = on;
        i_errorCode = on ? ERR_COVER : 0;
        if (on)
            recordError(QStringLiteral("cover open"));
    } else if (what == "media") {
        i_mediaEnd = on;
        i_errorCode = on ? ERR_MEDIA : 0;
        // Switching the fault off puts in new media if the old had been used up; media with some
        // length left keep it.
        if (on)
            recordError(QStringLiteral("media end"));
        else if (i_mediaResidual == 0)
            i_mediaResidual = i_cfg.mediaLengthMm;
    } else if (what == "ink") {
        // "FAULT ink on" has three words and means all inks; with a fourth word, the third is the
        // slot, counted from 0.
        const QByteArray slot = w.size() > 3 ? w.at(2) : QByteArrayLiteral("all");
        for (int i = 0; i < i_inks.size(); ++i) {
            if (slot == "all" || slot.toInt() == i) {
                i_inks[i].empty = on;
                // An ink that was used up is filled again, while one that was just switched to
                // empty keeps the amount it had.
                if (!on && i_inks[i].cc <= 0.0)
                    i_inks[i].cc = i_cfg.inkCapacityCc;
            }
        }
        i_errorCode = on ? ERR_INK : 0;
        if (on)
            recordError(QStringLiteral("ink end"));
    } else if (what == "busy") {
        i_busy = on;
    } else if (what == "slow") {
        i_nAnswerDelay = on ? SLOW_ANSWER_MS : 0;
    } else if (what == "unplug") {
        bool number = false;
        const qint64 after = w.size() > 3 ? w.at(2).toLongLong(&number) : 0;
        // Switching it on needs a positive count, as in "FAULT unplug 4096 on"; switching it off
        // needs none.
        if (on && (!number || after <= 0))
            return QByteArrayLiteral("ERR unplug needs a byte count");
        i_nUnplugAfter = on ? after : 0;
    } else if (what == "disconnect") {
        // A repeated on or off changes nothing, so the port is not closed or opened twice.
        if (on && !i_disconnected) {
            i_disconnected = true;
            closePort();
        } else if (!on && i_disconnected) {
            QString error;
            // i_disconnected stays set when the port cannot be opened, so the same request can be
            // tried again.
            if (!listenPort(&error))
                return "ERR " + error.toUtf8();
            i_disconnected = false;
        }
    } else {
        return QByteArrayLiteral("ERR unknown fault");
    }
    return QByteArrayLiteral("OK");
}

} // namespace platform::sim
