#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace testsupport {

// One printer simulator process of a test: started with its store folder and the device
// folder of the test (TOVRA_DEVICE_DIR), steered through its control channel, and ended by its
// process id when the object goes; a test process killed before that (a time-out, a crash)
// takes it along, as the simulator watches the process that started it.
class SimulatedPrinter
{
public:
    explicit SimulatedPrinter(const QString& storeDir) : i_sStore(storeDir) {}
    ~SimulatedPrinter();
    SimulatedPrinter(const SimulatedPrinter&) = delete;
    SimulatedPrinter& operator=(const SimulatedPrinter&) = delete;

    // Starts the simulator with these options besides the store and device folders and waits
    // until it listens; false with its error output.
    bool start(const QStringList& options, QString* error = nullptr);
    // Ends it as the operator would (SIGTERM) and waits.
    void stop();
    // Ends it at once (SIGKILL), as a crash or a pulled plug.
    void kill();
    bool isRunning() const { return i_proc.state() == QProcess::Running; }
    qint64 pid() const { return i_proc.processId(); }

    quint16 tcpPort() const { return i_nTcp; }
    QString plotPath() const { return i_sPlot; }
    QString statusPath() const { return i_sStatus; }
    QString storeDir() const { return i_sStore; }

    // One control request and its answer line ("" when the simulator does not answer).
    QByteArray control(const QByteArray& line) const;
    QJsonObject state() const;
    // Asks the state until the condition holds or the time is up.
    bool waitForState(const std::function<bool(const QJsonObject&)>& condition, int ms = 5000) const;

private:
    QString i_sStore;
    QProcess i_proc;
    quint16 i_nTcp = 0;
    QString i_sControl;
    QString i_sPlot;
    QString i_sStatus;
};

} // namespace testsupport
