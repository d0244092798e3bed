#include "platform/include/PrinterPort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <fcntl.h>

namespace platform {

namespace {

constexpr int WAIT_SLICE_MS = 50;
// How much of an output file is written before the disk is asked to start writing it out.
constexpr qint64 WRITE_OUT_STEP = 32 << 20;
// How long a printer that broke a stream off may take to say why.
constexpr int REASON_WAIT_MS = 500;
// How often the wait for a printer's verdict looks whether it is stopped or still taking data.
constexpr int VERDICT_SLICE_MS = 200;

void setError(LinkError* error, int number, const QString& text)
{
    if (!error)
        return;
    error->number = number;
    error->sysErrno = 0;
    error->text = text;
}

} // namespace

bool resolveEndpoint(IfZvkPortQuery& port, Side side, Endpoint* to, LinkError* error)
{
    *to = Endpoint();
    switch (port.queryPortCode()) {
    case portcode::USB2:
    case portcode::IEEE1394: {
        const QString path = side == Side::Data ? port.queryPlotDevicePath() : port.queryStatusDevicePath();
        if (path.isEmpty()) {
            setError(error, drverr::NO_DEVICE, QStringLiteral("the port names no connected device"));
            return false;
        }
        to->socketPath = deviceSocketPath(deviceDir(), path);
        return true;
    }
    case portcode::IEEE1284:
    case portcode::USB_PARA: {
        if (side == Side::Status) {
            setError(error, drverr::NO_STATUS, QStringLiteral("the port has no status channel"));
            return false;
        }
        const QString name = port.queryPortName();
        if (name.isEmpty()) {
            setError(error, drverr::NO_DEVICE, QStringLiteral("the port has no name"));
            return false;
        }
        to->socketPath = deviceSocketPath(deviceDir(), name);
        return true;
    }
    case portcode::PSVR: {
        const QString host = port.queryHostName().trimmed();
        const qint32 no = port.queryPortNo();
        if (host.isEmpty() || no <= 0 || no > 65535) {
            setError(error, drverr::NO_DEVICE, QStringLiteral("the printer server has no host or port"));
            return false;
        }
        to->host = host;
        to->port = static_cast<quint16>(no);
        return true;
    }
    default:
        setError(error, side == Side::Status ? drverr::NO_STATUS : drverr::NOT_SUPPORTED,
                 QStringLiteral("the port kind %1 has no printer connection").arg(port.queryPortCode()));
        return false;
    }
}

QString debugCopyPath(const QString& portPath, const QString& workDir, int index)
{
    const QString base = portPath.isEmpty() ? workDir + QStringLiteral("/VxlDebug.vxl") : portPath;
    const QFileInfo fi(base);
    const QString suffix = fi.suffix();
    const QString stem = suffix.isEmpty() ? base : base.left(base.size() - suffix.size() - 1);
    return stem + QLatin1Char('_') + QString::number(index) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

int PortChannel::connectTimeout()
{
    if (i_port.queryPortCode() == portcode::PSVR && i_port.queryConnectTimeout() > 0)
        return i_port.queryConnectTimeout();
    return DEFAULT_CONNECT_TIMEOUT_MS;
}

int PortChannel::writeTimeout()
{
    const qint32 t = i_port.queryWriteTimeout();
    return t > 0 ? t : DEFAULT_WRITE_TIMEOUT_MS;
}

bool PortChannel::openLink(Link& link, LinkError* error)
{
    Endpoint to;
    if (!resolveEndpoint(i_port, i_side, &to, error))
        return false;
    const int soBuf = i_port.queryPortCode() == portcode::PSVR ? i_port.querySoBufSize() : 0;
    if (!link.open(to, connectTimeout(), soBuf, error)) {
        if (error && error->text.isEmpty())
            error->text = to.describe();
        return false;
    }
    return true;
}

bool PortChannel::request(const QByteArray& line, Reply* reply, LinkError* error)
{
    Link link;
    if (!openLink(link, error))
        return false;
    QByteArray answer;
    if (!link.writeLine(line, writeTimeout(), error) || !link.readLine(&answer, DEFAULT_REPLY_TIMEOUT_MS, error))
        return false;
    *reply = Reply::parse(answer);
    if (reply->kind == Reply::Invalid) {
        setError(error, drverr::BAD_DATA, QStringLiteral("the printer's answer is not understood"));
        return false;
    }
    return true;
}

int PortChannel::sendData(const Producer& produce, const std::function<bool()>& stop, LinkError* error, qint64 size)
{
    Link link;
    if (!openLink(link, error))
        return ZVK_FAILED;
    QByteArray line;
    if (!link.writeLine(wire::dataRequest(size), writeTimeout(), error) || !link.readLine(&line, DEFAULT_REPLY_TIMEOUT_MS, error))
        return ZVK_FAILED;
    Reply go = Reply::parse(line);
    if (go.kind == Reply::Err) {
        setError(error, go.number, go.text);
        return ZVK_FAILED;
    }
    if (go.kind != Reply::Ready) {
        setError(error, drverr::BAD_DATA, QStringLiteral("the printer's answer is not understood"));
        return ZVK_FAILED;
    }

    bool cancelled = false;
    LinkError writeError;
    const int timeout = writeTimeout();
    qint64 sent = 0;
    const bool produced = produce([&](const char* data, qint64 size) {
        if (link.writeAll(data, size, timeout, stop, &writeError)) {
            sent += size;
            return true;
        }
        cancelled = !writeError.isSet();
        return false;
    });
    if (cancelled || (stop && stop()))
        return ZVK_CANCEL;
    if (writeError.isSet()) {
        // A printer that breaks the stream off says why before it closes.
        Reply why;
        if (link.pendingReply(&why, REASON_WAIT_MS) && why.kind == Reply::Err)
            setError(error, why.number, why.text);
        else if (error)
            *error = writeError;
        return ZVK_FAILED;
    }
    if (!produced)
        return ZVK_FAILED; // the producer has reported its own failure
    return awaitVerdict(link, sent, stop, error);
}

int PortChannel::awaitVerdict(Link& link, qint64 sent, const std::function<bool()>& stop, LinkError* error)
{
    // The printer has the whole stream and may print it as it comes: from here on only its own
    // word, or a connection it broke off before it had read everything, says that it did not
    // print, so that the stream may be sent again. The wait ends when the printer neither
    // answers nor takes any more of the stream for the reply time.
    QByteArray line;
    QElapsedTimer idle;
    idle.start();
    qint64 unsent = link.unsentBytes();
    for (;;) {
        LinkError lost;
        if (link.readLine(&line, VERDICT_SLICE_MS, &lost))
            break;
        if (stop && stop())
            return ZVK_CANCEL;
        const qint64 now = link.unsentBytes();
        if (lost.number == drverr::WRITE_TIMEOUT) {
            if (now >= 0 && now < unsent) {
                unsent = now;
                idle.restart();
            }
            if (idle.elapsed() < DEFAULT_REPLY_TIMEOUT_MS)
                continue;
            if (now > 0) {
                // The printer stopped taking the stream before its end: it never had it whole.
                setError(error, drverr::WRITE_TIMEOUT,
                         QStringLiteral("the printer took %1 of the %2 bytes and then nothing more for %3 ms")
                             .arg(sent - now)
                             .arg(sent)
                             .arg(DEFAULT_REPLY_TIMEOUT_MS));
                return ZVK_FAILED;
            }
            setError(error, drverr::NO_VERDICT,
                     QStringLiteral("the printer took all %1 bytes of the stream and gave no answer within %2 ms; "
                                    "the job may have printed")
                         .arg(sent)
                         .arg(DEFAULT_REPLY_TIMEOUT_MS));
            return ZVK_FAILED;
        }
        if (lost.number == drverr::DISCONNECT && link.peerClosed() && now <= 0) {
            setError(error, drverr::NO_VERDICT,
                     QStringLiteral("the printer took all %1 bytes of the stream and closed the connection without "
                                    "an answer; the job may have printed")
                         .arg(sent));
            return ZVK_FAILED;
        }
        // Reset: the printer dropped what it had not read yet.
        if (error)
            *error = lost;
        return ZVK_FAILED;
    }
    const Reply verdict = Reply::parse(line);
    if (verdict.kind == Reply::Ok) {
        bool isNumber = false;
        const qint64 taken = verdict.body.trimmed().toLongLong(&isNumber);
        if (isNumber && taken == sent)
            return ZVK_SUCCESS;
        setError(error, drverr::COUNT_MISMATCH,
                 isNumber ? QStringLiteral("the printer answered that it took %1 of the %2 bytes sent; the job may "
                                           "have printed in part")
                                .arg(taken)
                                .arg(sent)
                          : QStringLiteral("the printer's answer \"%1\" names no byte count for the %2 bytes sent; "
                                           "the job may have printed in part")
                                .arg(QString::fromLatin1(line.left(80)).trimmed())
                                .arg(sent));
        return ZVK_FAILED;
    }
    if (verdict.kind == Reply::Err)
        setError(error, verdict.number, verdict.text);
    else
        setError(error, drverr::BAD_DATA, QStringLiteral("the printer's answer is not understood"));
    return ZVK_FAILED;
}

} // namespace platform

namespace platform {

namespace {

constexpr qint64 DISCARD_PIECE = 1 << 20;

void ownError(LinkError* error, int number, int sysErrno, const QString& text)
{
    if (!error)
        return;
    error->number = number;
    error->sysErrno = sysErrno;
    error->text = text;
    error->own = true;
}

bool pause(int ms, const std::function<bool()>& stop)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (stop && stop())
            return false;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(WAIT_SLICE_MS, ms - t.elapsed())));
    }
    return true;
}

int writeOutputFile(const QString& path, const PortChannel::Producer& produce, const std::function<bool()>& stop,
                    LinkError* error)
{
    if (path.isEmpty()) {
        ownError(error, zvkerr::OUTPUT_FILE, 0, QStringLiteral("the file port has no output file"));
        return ZVK_FAILED;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        ownError(error, zvkerr::OUTPUT_FILE, 0, path + QStringLiteral(" : ") + out.errorString());
        return ZVK_FAILED;
    }
    bool cancelled = false;
    bool failed = false;
    qint64 written = 0;
    qint64 handedOn = 0;
    const bool produced = produce([&](const char* data, qint64 size) {
        if (stop && stop()) {
            cancelled = true;
            return false;
        }
        if (out.write(data, size) != size) {
            failed = true;
            return false;
        }
        written += size;
        if (written - handedOn >= WRITE_OUT_STEP) {
            // The data written so far go to the disk while the rest is made, so the one flush
            // at the end (commit) finds little left to do. This starts the writing only; it
            // waits for nothing and makes nothing durable by itself.
            out.flush();
#ifdef __linux__
            ::sync_file_range(out.handle(), handedOn, written - handedOn, SYNC_FILE_RANGE_WRITE);
#endif
            handedOn = written;
        }
        return true;
    });
    if (cancelled || !produced || failed) {
        const QString why = out.errorString();
        out.cancelWriting();
        if (cancelled || (stop && stop()))
            return ZVK_CANCEL;
        if (failed)
            ownError(error, zvkerr::OUTPUT_FILE, 0, path + QStringLiteral(" : ") + why);
        return ZVK_FAILED;
    }
    if (!out.commit()) {
        ownError(error, zvkerr::OUTPUT_FILE, 0, path + QStringLiteral(" : ") + out.errorString());
        return ZVK_FAILED;
    }
    return ZVK_SUCCESS;
}

// Takes the stream and drops it, no faster than the rate (megabits per second; 0: at once).
int discard(const PortChannel::Producer& produce, qint32 mbps, const std::function<bool()>& stop)
{
    const double bytesPerMs = mbps > 0 ? mbps * 1e6 / 8.0 / 1000.0 : 0.0;
    QElapsedTimer t;
    t.start();
    qint64 total = 0;
    bool cancelled = false;
    const bool produced = produce([&](const char*, qint64 size) {
        for (qint64 done = 0; done < size;) {
            const qint64 piece = qMin(size - done, DISCARD_PIECE);
            done += piece;
            total += piece;
            if (bytesPerMs > 0.0) {
                const qint64 due = static_cast<qint64>(total / bytesPerMs);
                if (due > t.elapsed() && !pause(static_cast<int>(due - t.elapsed()), stop)) {
                    cancelled = true;
                    return false;
                }
            }
            if (stop && stop()) {
                cancelled = true;
                return false;
            }
        }
        return true;
    });
    if (cancelled || (!produced && stop && stop()))
        return ZVK_CANCEL;
    return produced ? ZVK_SUCCESS : ZVK_FAILED;
}

bool hasDebugCopies(qint32 code)
{
    return code == portcode::NUL || code == portcode::USB2 || code == portcode::IEEE1394 || code == portcode::PSVR;
}

} // namespace

int deliverStream(IfZvkPortQuery& port, const QString& workDir, const PortChannel::Producer& produce,
                  const std::function<bool()>& stop, const std::function<void(const QString&)>& log,
                  LinkError* error, qint64 size)
{
    const qint32 code = port.queryPortCode();
    if (code == portcode::FILE)
        return writeOutputFile(port.queryOutputFilePath(), produce, stop, error);

    const bool debug = hasDebugCopies(code) && port.queryVxlFileOutput();
    const int attempts = 1 + qMax(0, port.queryPrinterSendErrorRetryCounts());
    const int interval = qMax(0, port.queryPrinterSendErrorRetryInterval());
    PortChannel channel(port, Side::Data);
    for (int attempt = 1;; ++attempt) {
        QFile copy;
        if (debug) {
            copy.setFileName(debugCopyPath(port.queryVxlDebugFilePath(), workDir, port.getVxlFileIndex()));
            QDir().mkpath(QFileInfo(copy.fileName()).absolutePath());
            if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) && log)
                log(QStringLiteral("Debug copy %1 not written : %2").arg(copy.fileName(), copy.errorString()));
        }
        bool copyBroken = false;
        const PortChannel::Producer tee = [&](const std::function<bool(const char*, qint64)>& write) {
            return produce([&](const char* data, qint64 size) {
                if (copy.isOpen() && !copyBroken && copy.write(data, size) != size) {
                    copyBroken = true;
                    if (log)
                        log(QStringLiteral("Debug copy %1 broken off : %2").arg(copy.fileName(), copy.errorString()));
                }
                return write(data, size);
            });
        };
        LinkError failure;
        const int status = code == portcode::NUL ? discard(tee, port.querySimulatedMbps(), stop)
                                                 : channel.sendData(tee, stop, &failure, size);
        copy.close();
        if (status != ZVK_FAILED || !failure.retryable()) {
            if (error && failure.isSet())
                *error = failure;
            return status;
        }
        if (attempt >= attempts) {
            if (error)
                *error = failure;
            return ZVK_RETRY_ERROR;
        }
        if (log)
            log(QStringLiteral("Send attempt %1 of %2 failed (0x%3 %4); again in %5 ms")
                    .arg(attempt)
                    .arg(attempts)
                    .arg(failure.number, 0, 16)
                    .arg(failure.text)
                    .arg(interval));
        if (!pause(interval, stop))
            return ZVK_CANCEL;
    }
}

void reportOwnError(IfNativeCallback& cb, int number, const QString& text, const char* file, int line)
{
    LinkError e;
    e.number = number;
    e.text = text;
    e.own = true;
    reportLinkError(cb, e, file, line);
}

int deliverToBinding(IfNativeCallback& cb, IfZvkPortQuery& port, const PortChannel::Producer& produce, RunStop& stop,
                     qint64 size)
{
    QElapsedTimer t;
    t.start();
    qint64 bytes = 0;
    const PortChannel::Producer counted = [&](const std::function<bool(const char*, qint64)>& write) {
        bytes = 0;
        return produce([&](const char* data, qint64 size) {
            bytes += size;
            return write(data, size);
        });
    };
    const auto log = [&](const QString& line) { cb.notifyLog(1, line, QStringLiteral(__FILE__), __LINE__); };
    LinkError error;
    const int status = deliverStream(port, cb.queryJobWorkDir(), counted, [&] { return stop(); }, log, &error, size);
    if (error.isSet() && status != ZVK_SUCCESS && status != ZVK_CANCEL)
        reportLinkError(cb, error, __FILE__, __LINE__);
    if (port.queryThroughputLog() && status == ZVK_SUCCESS) {
        const qint64 ms = qMax<qint64>(1, t.elapsed());
        log(QStringLiteral("Sent %1 bytes in %2 ms (%3 MB/s)").arg(bytes).arg(ms).arg(bytes / 1048.576 / ms, 0, 'f', 1));
    }
    return status;
}

} // namespace platform
