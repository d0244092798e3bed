#pragma once

// What the printer libraries and the printer simulator share: the port codes, the driver error
// numbers, the device folder in which simulated printers publish their ports, the socket that
// stands for a device path, a connection with time-outs and the request lines of the printer
// protocol. docs/printer-data.md describes the protocol for people.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace platform {

// Port codes (the same numbers as the output port settings).
namespace portcode {
inline constexpr qint32 NONE = -1;
inline constexpr qint32 NUL = 0;
inline constexpr qint32 IEEE1284 = 12840000;
inline constexpr qint32 IEEE1394 = 13940000;
inline constexpr qint32 FILE = 41730000;
inline constexpr qint32 USB2 = 65800002;
inline constexpr qint32 USB_PARA = 65801284;
inline constexpr qint32 PSVR = 95080000;
} // namespace portcode

// Error numbers of the printer drivers and ports (origin DRV). A printer reports them in its
// "ERR" replies; the libraries report them for what goes wrong on the way.
namespace drverr {
inline constexpr int DISCONNECT = 0x101;    // no connection to the printer, or it was lost
inline constexpr int WRITE_TIMEOUT = 0x102; // the printer took no data within the time-out
inline constexpr int IN_USE = 0x103;        // the printer is busy with another host
inline constexpr int COVER_OPEN = 0x104;
inline constexpr int MEDIA_END = 0x105;
inline constexpr int INK_END = 0x106;
inline constexpr int BUFFER_FULL = 0x107;   // the data do not fit the printer's buffer
inline constexpr int BAD_DATA = 0x108;      // the printer did not understand the data
inline constexpr int NO_DEVICE = 0x109;     // the port names no device
inline constexpr int NOT_SUPPORTED = 0x10A; // the printer has no such function
inline constexpr int OTHER_MODEL = 0x10B;   // another model than the one registered answers
inline constexpr int NO_STATUS = 0x10C;     // the port has no status channel
// The printer took the whole stream and then gave no verdict (none in time, or it hung up):
// the job may have printed, so it is not sent again.
inline constexpr int NO_VERDICT = 0x10D;
// The printer's verdict names another byte count than was sent: the job may have printed in
// part, so it is not sent again.
inline constexpr int COUNT_MISMATCH = 0x10E;
} // namespace drverr

// Error numbers of the printer libraries themselves (origin ZVK).
namespace zvkerr {
inline constexpr int RIP_DATA = 0x601;     // the RIP data cannot be read
inline constexpr int OUTPUT_FILE = 0x602;  // the output or debug file cannot be written
inline constexpr int NOTHING = 0x603;      // nothing to print or cut
inline constexpr int PORT_KIND = 0x604;    // the port kind cannot take this data
inline constexpr int STATUS_REPLY = 0x701; // the printer's status is not understood
inline constexpr int PORT_STORE = 0x702;   // the port list cannot be read
} // namespace zvkerr

// Whether a failure of this number may go away when the same data are sent again later.
bool isRetryableDriverError(int number);

// Error identifier of a driver error: with a C run-time error number when errnoValue is not 0,
// and always with a text.
int drvErrorId(int number, int errnoValue);

// The folder of the simulated devices: TOVRA_DEVICE_DIR, else "devices" in the platform data
// folder.
QString deviceDir();

// Local socket names: a name that starts with ABSTRACT_MARK lies in the abstract namespace (no
// file, a length that does not depend on any folder, gone with its process); any other name is
// the path of a socket file. Only processes of one user talk over them: each end checks the
// user of the other (isSameUser).
inline constexpr char ABSTRACT_MARK = '@';

// The socket that stands for a device path (a USB, 1394 or parallel device name) in a device
// folder: an abstract name made of the digest of the folder and the path, so that it is short
// whatever the folder and the name, and the printers of two device folders keep apart.
QString deviceSocketPath(const QString& dir, const QString& devicePath);
// The control socket of a simulated printer with that store folder, named the same way.
QString controlSocketPath(const QString& storeDir);

// A listening local socket of that name, its descriptor; -1 with the reason (for a name too
// long, the limit and the name). A socket file of an earlier run at the path is replaced.
int listenLocal(const QString& name, QString* error);
// Whether the other end of a connected local socket runs as this process's user.
bool isSameUser(int fd);

// The device paths a simulated printer shows on its bus.
QString ieee1394PlotPath(const QString& deviceId);
QString ieee1394StatusPath(const QString& deviceId);
QString usb2PlotPath(const QString& serial);
QString usb2StatusPath(const QString& serial);

// A port that a simulated printer publishes in the device folder while it runs, so that the
// port manager can list it.
struct DeviceAd
{
    qint32 portCode = portcode::NONE;
    qint32 portNo = 0;
    QString printerName; // the name on the USB bus
    QString deviceId;    // the device id on the 1394 bus
    QString plotPath;
    QString statPath;
    QString model;
    qint64 pid = 0;

    static constexpr const char* SUFFIX = ".port";
};

// The ads of the device folder whose printer process still runs, sorted by file name.
QList<DeviceAd> readDeviceAds(const QString& dir);
// Writes the ad "<name>.port" (replacing it at once); false when it cannot.
bool writeDeviceAd(const QString& dir, const QString& name, const DeviceAd& ad);
void removeDeviceAd(const QString& dir, const QString& name);

// Where a connection goes: a Unix-domain socket or a TCP host and port.
struct Endpoint
{
    QString socketPath; // set: a Unix-domain socket
    QString host;
    quint16 port = 0;

    bool isLocal() const { return !socketPath.isEmpty(); }
    QString describe() const;
};

// What went wrong on a connection: a driver error number, the C run-time error number when
// there is one, and a text for the operator.
struct LinkError
{
    int number = 0;
    int sysErrno = 0;
    QString text;
    bool own = false; // a failure of the library (ZVK), not of the printer or its port

    bool isSet() const { return number != 0; }
    bool retryable() const { return !own && isRetryableDriverError(number); }
    // The identifier of the error for the binding's notifyError.
    int id() const;
};

// Requests and replies of the printer protocol: the client writes one request line, the
// printer answers "READY", "OK [body]" or "ERR <hex number> <text>".
namespace wire {
inline constexpr const char* DATA = "DATA";
inline constexpr const char* STATUS = "STATUS";
inline constexpr const char* MODEL = "MODEL";
inline constexpr const char* CMD = "CMD";
inline constexpr const char* CMD_HEATER = "HEATER";
inline constexpr const char* CMD_HEATER3 = "HEATER3";
inline constexpr const char* CMD_POWER_OFF = "POWEROFF";
inline constexpr const char* READY = "READY";
inline constexpr const char* OK = "OK";
inline constexpr const char* ERR = "ERR";
// Longest line either side accepts.
inline constexpr int MAX_LINE = 1 << 20;

// The data request: "DATA <bytes>" when the sender knows the size of its stream (so that a
// printer that cannot take it says so before the first byte), plain "DATA" when it does not.
QByteArray dataRequest(qint64 size);
// Whether the line is a data request; *size is its announced size, -1 when it names none.
bool parseDataRequest(const QByteArray& line, qint64* size);
} // namespace wire

struct Reply
{
    enum Kind { Ready, Ok, Err, Invalid };
    Kind kind = Invalid;
    int number = 0;      // Err: the driver error number
    QString text;        // Err: the printer's reason
    QByteArray body;     // Ok: what follows "OK "

    static Reply parse(const QByteArray& line);
    static QByteArray error(int number, const QString& text);
};

// One blocking connection with time-outs on every step. Writes never raise SIGPIPE.
class Link
{
public:
    Link() = default;
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Connects within timeoutMs (at least 1 ms); soBufSize above 0 sets the send buffer.
    bool open(const Endpoint& to, int timeoutMs, int soBufSize, LinkError* error);
    bool isOpen() const { return i_fd >= 0; }
    // Writes everything; stop is asked between pieces and ends the write (false, no error set).
    // A time-out gives WRITE_TIMEOUT, a closed peer DISCONNECT.
    bool writeAll(const char* data, qint64 size, int timeoutMs, const std::function<bool()>& stop, LinkError* error);
    bool writeLine(const QByteArray& line, int timeoutMs, LinkError* error);
    // One line without its end; false on time-out, on a closed peer and on a line too long.
    bool readLine(QByteArray* line, int timeoutMs, LinkError* error);
    // A reply line that may already wait, without blocking longer than waitMs.
    bool pendingReply(Reply* reply, int waitMs);
    // The peer ended the connection in order (readLine met the end of its data); a peer that
    // drops data it has not read resets the connection instead, which readLine reports as
    // ECONNRESET.
    bool peerClosed() const { return i_bPeerClosed; }
    // Bytes written that the peer has not taken yet (a local socket: not read by the peer; TCP:
    // not acknowledged); -1 when the system cannot tell.
    qint64 unsentBytes() const;
    void close();

    // Takes over an accepted connection.
    void adopt(int fd);
    int fd() const { return i_fd; }
    // What readLine has read beyond its line.
    QByteArray takeBuffered();

private:
    int i_fd = -1;
    QByteArray i_in;
    bool i_bPeerClosed = false;
};

} // namespace platform
