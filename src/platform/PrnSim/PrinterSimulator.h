#pragma once

// One simulated printer: it listens on its port's transport (loopback only), answers status
// and model requests, takes commands and print and cut streams, and takes faults through its
// control channel.

#include "platform/include/PrinterData.h"
#include "platform/include/PrinterLink.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>

class QLocalServer;
class QTcpServer;

namespace platform::sim {

struct Config
{
    QString model = QStringLiteral("0102");
    QString subCode = QStringLiteral("01");
    QString modelName = QStringLiteral("Simulated printer");
    qint32 portCode = portcode::USB2;
    QString deviceId;                  // IEEE 1394
    QString usbName;                   // USB 2.0: the printer's name on the bus
    QString serial;                    // USB 2.0: the device instance
    int portNo = 1;                    // IEEE 1284 and USB-parallel: LPT1, USB1, ...
    quint16 tcpPort = 0;               // printer server: 0 takes a free port
    QStringList inks{QStringLiteral("Cyan"), QStringLiteral("Magenta"), QStringLiteral("Yellow"), QStringLiteral("Black")};
    QString inkset = QStringLiteral("CMYK");
    double inkCapacityCc = 440.0;
    double ccPerMegaDot = 0.5;         // ink used per million full dots
    qint64 mediaWidthMm = 1371;
    qint64 mediaLengthMm = 50000;
    int heaters = 0;
    bool cutter = false;
    // The buffer holds what has come in and is not printed yet; it drains at the print rate.
    qint64 bufferBytes = qint64(2) << 30;
    qint64 printRate = 100 << 20;      // bytes per second of printing
    // The printer prints a job only once it has it whole ("--whole-jobs"), so a job must fit
    // its buffer; otherwise it prints while it receives, and a job of any size prints.
    bool wholeJobs = false;
    // The raw streams are kept only when asked ("--keep all"); every job's size, checksum and
    // rendered pages are kept always.
    bool keepStreams = false;
    bool render = true;
    // A connection that sends nothing for this long (ms) is ended: one that sends no request,
    // or that stops in the middle of its stream, which frees the printer for other senders.
    int idleTimeoutMs = 60000;
    QString storeDir;
    QString deviceDir;
    QString controlPath;
    QString name;                      // of the ad in the device folder
    // The program that started the simulator: once it has ended, so does the simulator
    // ("--parent PID"; 0: it runs until it is told to end).
    qint64 parentPid = 0;

    // The device path of the data side ("LPT1", the USB or 1394 path) and of the status side
    // (empty where the port has none).
    QString plotPath() const;
    QString statusPath() const;
};

// Parses the command line; false with the reason.
bool parseArguments(const QStringList& args, Config* config, QString* error);

class Session;

class PrinterSimulator final : public QObject
{
    Q_OBJECT

public:
    explicit PrinterSimulator(Config config, QObject* parent = nullptr);
    ~PrinterSimulator() override;

    // Listens on the port and the control channel and publishes the ad; false with a reason.
    bool start(QString* error);
    // The line the program writes once it listens.
    QString readyLine() const;

    // What a session asks of the printer.
    QByteArray handleRequest(const QByteArray& line, Session* session);
    // A stream may come (size: what the sender announced, -1 nothing); false with the refusal.
    bool acceptData(Session* session, qint64 size, QByteArray* refusal);
    // A finished stream; the verdict line for the sender.
    QByteArray finishData(Session* session);
    void dataEnded(Session* session);
    void sessionEnded(Session* session);

    // The printer's buffer: bytes of streams come in, printing takes them out at the print
    // rate (of a printer that holds whole jobs, only those of whole jobs). Also asked by the
    // thread that reads a stream.
    qint64 bufferBytes() const { return i_cfg.bufferBytes; }
    bool holdsWholeJobs() const { return i_cfg.wholeJobs; }
    qint64 bufferRoom();
    // Whether printing is making room in the buffer.
    bool bufferDrains();
    // How long until the buffer has room for that many bytes (at most a short while).
    int msUntilRoom(qint64 bytes);
    void buffered(qint64 bytes);
    // A stream given up: what of its bytes was not printed leaves the buffer.
    void jobDropped(qint64 bytes);
    bool hasCutter() const { return i_cfg.cutter; }
    // How long the printer takes to answer a request (the "slow" fault); 0 at once.
    int answerDelay() const { return i_nAnswerDelay; }
    // Whether a stream that has brought this many bytes pulls the plug (the "unplug" fault).
    bool unplugsAt(qint64 received) const
    {
        const qint64 after = i_nUnplugAfter;
        return after > 0 && received >= after;
    }
    // How many bytes of a stream the "unplug" fault lets in (0: no such fault); the stream is
    // read no further than that.
    qint64 unplugAfter() const { return i_nUnplugAfter; }
    // The printer drops off its port, in the middle of what it receives, as a pulled cable does.
    void unplug();
    const Config& config() const { return i_cfg; }

    QJsonObject statusObject();
    QJsonObject stateObject();
    int engineStatus();

private:
    struct Heater
    {
        int target = 0;
        int temperature = 0;
    };
    struct Ink
    {
        QString name;
        double cc = 0.0;
        bool empty = false;
    };

    bool listenPort(QString* error);
    void closePort();
    void advertise();
    void acceptTcp(int socket);
    void addSession(int socket);
    // Prints what the time since the last look allows (under i_bufferLock).
    void drain();
    void controlConnection();
    QByteArray control(const QByteArray& line);
    QByteArray command(const QList<QByteArray>& words);
    bool isPrinting();
    int inkOf(const QString& plate) const;
    void recordError(const QString& text);

    Config i_cfg;
    std::unique_ptr<QLocalServer> i_plot;
    std::unique_ptr<QLocalServer> i_stat;
    std::unique_ptr<QTcpServer> i_tcp;
    std::unique_ptr<QLocalServer> i_control;
    QList<Session*> i_sessions;
    Session* i_receiving = nullptr;

    QElapsedTimer i_clock;
    // The buffer, which the thread that reads a stream fills (under this lock).
    std::mutex i_bufferLock;
    qint64 i_nBuffered = 0;   // bytes in the buffer
    qint64 i_nPrintable = 0;  // of them, those that may be printed now
    qint64 i_nDrainedAt = 0;  // ns on i_clock of the last look
    double i_dPrintCredit = 0.0; // printing time not yet turned into whole bytes, as bytes
    QList<Heater> i_heaters;
    QList<Ink> i_inks;
    qint64 i_mediaResidual = 0;
    qint64 i_printLength = 0;
    qint64 i_scans = 0;
    double i_printedArea = 0.0;
    int i_jobs = 0;
    int i_cuts = 0;
    qint64 i_received = 0;
    QStringList i_history;
    QString i_lastJob;
    QString i_lastSummary;
    QByteArray i_lastChecksum;
    qint64 i_lastBytes = 0;
    QStringList i_lastPictures;
    int i_errorCode = 0;

    bool i_coverOpen = false;
    bool i_mediaEnd = false;
    bool i_busy = false;
    bool i_disconnected = false;
    bool i_powerOff = false;
    int i_nAnswerDelay = 0;
    std::atomic<qint64> i_nUnplugAfter{0}; // asked by the thread that reads a stream
    QMap<QString, int> i_requests; // requests taken, by kind
    int i_powerOffMinutes = -1;
    QTimer i_powerTimer;
};

} // namespace platform::sim
