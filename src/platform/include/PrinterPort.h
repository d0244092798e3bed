#pragma once

// How the printer libraries reach a printer through the port settings they are handed: the
// settings as the libraries read them (IfZvkPortQuery), and one channel to the printer's data
// or status side with the port's time-outs, retries and debug copies (PortChannel).

#include "platform/include/PrinterLink.h"
#include "platform/include/ZvkNative.h"

#include <QString>

#include <memory>

namespace platform {

// The output port settings of a printer as the libraries read them. Every kind answers the
// common values; the kind's own values are answered by that kind only (the others give the
// empty text or 0).
class IfZvkPortQuery
{
public:
    virtual qint32 queryPortCode() = 0;
    virtual qint32 queryOutBufSize() = 0;
    virtual qint32 queryOutBufMin() = 0;
    virtual qint32 queryOutBufMax() = 0;
    virtual bool queryFixedLengthTransfer() = 0;
    virtual bool querySynchronous() = 0;
    virtual qint32 queryPrinterSendErrorRetryCounts() = 0;
    virtual qint32 queryPrinterSendErrorRetryInterval() = 0; // ms
    virtual bool queryThroughputLog() = 0;
    virtual qint32 queryVxlBuffers() = 0;
    virtual qint32 queryVxlBufferLines() = 0;
    virtual qint32 queryVxlTransWorkers() = 0;

    // USB 2.0 and IEEE 1394: the device paths of the data and status channels.
    virtual QString queryPlotDevicePath() = 0;
    virtual QString queryStatusDevicePath() = 0;
    // IEEE 1284 and USB-parallel: "LPT1", "USB1".
    virtual QString queryPortName() = 0;
    // Printer server.
    virtual QString queryHostName() = 0;
    virtual qint32 queryPortNo() = 0;
    virtual qint32 queryConnectTimeout() = 0; // ms
    virtual qint32 querySoBufSize() = 0;
    virtual QString queryPrinterName() = 0;
    // USB 2.0 and IEEE 1284, ms; 0 where the kind has none.
    virtual qint32 queryWriteTimeout() = 0;
    // File port: the output file; a null text when the output is refused.
    virtual QString queryOutputFilePath() = 0;
    // Null port: the simulated rate in megabits per second; 0 is no limit.
    virtual qint32 querySimulatedMbps() = 0;
    // Kinds with debug copies: whether copies are written, where, and the next copy's index.
    virtual bool queryVxlFileOutput() = 0;
    virtual QString queryVxlDebugFilePath() = 0;
    virtual qint32 getVxlFileIndex() = 0;

protected:
    ~IfZvkPortQuery() = default;
};

// Time-outs the libraries use where a kind names none.
inline constexpr int DEFAULT_CONNECT_TIMEOUT_MS = 3000;
inline constexpr int DEFAULT_WRITE_TIMEOUT_MS = 10000;
inline constexpr int DEFAULT_REPLY_TIMEOUT_MS = 10000;

// Which side of the printer a channel talks to.
enum class Side { Data, Status };

// Where the port's side goes: the device socket of a device port, the printer server's TCP
// address, or nothing (file and null ports, a kind without that side). False with the reason.
bool resolveEndpoint(IfZvkPortQuery& port, Side side, Endpoint* to, LinkError* error);

// The file of the debug copy with this index: the port's path, else "VxlDebug.vxl"
// in the work folder, with "_<index>" before the extension.
QString debugCopyPath(const QString& portPath, const QString& workDir, int index);

// Sends requests to one side of the printer and reads the replies, with the port's time-outs.
class PortChannel
{
public:
    PortChannel(IfZvkPortQuery& port, Side side) : i_port(port), i_side(side) {}

    // One request line and its single reply line (STATUS, MODEL, CMD ...).
    bool request(const QByteArray& line, Reply* reply, LinkError* error);

    // Sends a data stream: "DATA" with the stream's size when it is known (size >= 0), the
    // printer's go-ahead, the pieces that produce() gives (it calls write as often as it likes
    // and returns false to stop), then the printer's verdict, "OK" with the number of bytes
    // sent. stop is asked between pieces and during the wait for the verdict; a stop gives
    // ZVK_CANCEL. Once the whole stream is out, a verdict that does not come (in time, or the
    // printer hangs up after it has read everything) or that names another count fails with
    // an error that is not tried again (NO_VERDICT, COUNT_MISMATCH): the job may have printed.
    using Producer = std::function<bool(const std::function<bool(const char*, qint64)>& write)>;
    int sendData(const Producer& produce, const std::function<bool()>& stop, LinkError* error, qint64 size = -1);

    int connectTimeout();
    int writeTimeout();

private:
    bool openLink(Link& link, LinkError* error);
    // The printer's verdict on a stream of sent bytes that went out whole.
    int awaitVerdict(Link& link, qint64 sent, const std::function<bool()>& stop, LinkError* error);

    IfZvkPortQuery& i_port;
    Side i_side;
};

// Hands the error to the binding that called the library.
inline void reportLinkError(IfNativeCallback& cb, const LinkError& error, const char* file, int line)
{
    cb.notifyError(error.id(), error.sysErrno, error.text, QString::fromLatin1(file), line);
}

// Hands an error of the library itself (origin ZVK) to the binding.
void reportOwnError(IfNativeCallback& cb, int number, const QString& text, const char* file, int line);

// The stop of one run of a library: asks the binding until it answers stop, then stays
// stopped; a progress report that answers stop sets it too.
class RunStop
{
public:
    explicit RunStop(IfNativeCallback& cb) : i_cb(cb) {}
    bool operator()()
    {
        if (!i_bStop)
            i_bStop = i_cb.queryCancel();
        return i_bStop;
    }
    void set() { i_bStop = true; }

private:
    IfNativeCallback& i_cb;
    bool i_bStop = false;
};

// Carries a whole stream to where the port leads, as produce writes it: the file port writes
// its output file (complete, or not at all: an older file stays until the new one is whole),
// the null port discards it at its rate, every other kind sends it to the printer. A send that
// fails in a way that may pass is made again from the start after the port's retry interval,
// as often as its retry count allows; with none left the result is ZVK_RETRY_ERROR. The kinds
// with debug copies also write each attempt into the next numbered copy. log gets a line for
// every failure that is tried again and for a debug copy that cannot be written. stop ends
// the delivery with ZVK_CANCEL. size is the stream's size in bytes when the caller knows it
// before the stream is made (-1: not known); a printer is told it with the request.
int deliverStream(IfZvkPortQuery& port, const QString& workDir, const PortChannel::Producer& produce,
                  const std::function<bool()>& stop, const std::function<void(const QString&)>& log,
                  LinkError* error, qint64 size = -1);

// deliverStream for a binding: its log gets the retries (and, with the port's throughput log,
// the rate), and what went wrong is reported to it.
int deliverToBinding(IfNativeCallback& cb, IfZvkPortQuery& port, const PortChannel::Producer& produce, RunStop& stop,
                     qint64 size = -1);

} // namespace platform
