/*
 * Runs the simulator program as a child process and talks to it through two channels: its standard
 * output, read once at start, and its control socket afterwards. The first output line carries the
 * port and paths that the getters return and that control() connects to, so nothing else is useful
 * before start() has returned true. Requests for the state build on control(), and waiting is
 * repeated asking.
 */
#include "support/SimulatedPrinter.h"

#include "platform/include/PrinterLink.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThread>

#include <csignal>

namespace testsupport {

namespace {

constexpr int START_MS = 10000;
constexpr int STOP_MS = 5000;

// Picks the value out of space-separated key=value words: from "READY tcp=9100 plot=/a" the key
// "tcp" gives "9100". A value ends at the first space, and a missing key gives an empty text.
QString field(const QString& line, const QString& key)
{
    for (const QString& part : line.split(QLatin1Char(' '))) {
        if (part.startsWith(key + QLatin1Char('=')))
            return part.mid(key.size() + 1);
    }
    return QString();
}

} // namespace

SimulatedPrinter::~SimulatedPrinter()
{
    stop();
}

bool SimulatedPrinter::start(const QStringList& options, QString* error)
{
    QDir().mkpath(i_sStore);
    QStringList args = options;
    args << QStringLiteral("--store") << i_sStore << QStringLiteral("--device-dir") << platform::deviceDir();
    // It ends with this process too, should this one be killed before it could end it.
    args << QStringLiteral("--parent") << QString::number(QCoreApplication::applicationPid());
    i_proc.setProgram(binDir() + QStringLiteral("/tovra-prnsim"));
    i_proc.setArguments(args);
    i_proc.start();
    QByteArray out;
    QElapsedTimer t;
    t.start();
    // Output may come in pieces, so reading goes on until a line end. A child that exits makes
    // waitForReadyRead() return false, which ends the wait early.
    while (!out.contains('\n') && t.elapsed() < START_MS && i_proc.waitForReadyRead(START_MS))
        out += i_proc.readAllStandardOutput();
    const QString line = QString::fromLocal8Bit(out).trimmed();
    if (!line.startsWith(QLatin1String("READY"))) {
        if (error)
            *error = line + QString::fromLocal8Bit(i_proc.readAllStandardError());
        kill();
        return false;
    }
    // toUShort() yields 0 for a missing number or one above 65535.
    i_nTcp = static_cast<quint16>(field(line, QStringLiteral("tcp")).toUShort());
    i_sControl = field(line, QStringLiteral("control"));
    i_sPlot = field(line, QStringLiteral("plot"));
    i_sStatus = field(line, QStringLiteral("status"));
    return true;
}

void SimulatedPrinter::stop()
{
    // Without a running process processId() is 0, and ::kill(0, ...) would signal the test's own
    // process group.
    if (i_proc.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(i_proc.processId()), SIGTERM);
    if (!i_proc.waitForFinished(STOP_MS))
        kill();
}

void SimulatedPrinter::kill()
{
    if (i_proc.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(i_proc.processId()), SIGKILL);
    i_proc.waitForFinished(STOP_MS);
}

QByteArray SimulatedPrinter::control(const QByteArray& line) const
{
    platform::Endpoint to;
    to.socketPath = i_sControl;
    platform::Link link;
    QByteArray answer;
    if (!link.open(to, 2000, 0, nullptr) || !link.writeLine(line, 2000, nullptr) ||
        !link.readLine(&answer, 5000, nullptr))
        return QByteArray();
    return answer;
}

QJsonObject SimulatedPrinter::state() const
{
    // Without an answer the parse fails and this is an empty object, so conditions must cope with
    // absent keys.
    return QJsonDocument::fromJson(control("STATE")).object();
}

bool SimulatedPrinter::waitForState(const std::function<bool(const QJsonObject&)>& condition, int ms) const
{
    QElapsedTimer t;
    t.start();
    do {
        if (condition(state()))
            return true;
        QThread::msleep(20);
    } while (t.elapsed() < ms);
    // Asks once more, since the state may have changed during the last sleep.
    return condition(state());
}

} // namespace testsupport
