#include "platform/engine/EnginePipe.h"

#include "platform/include/KivEngine.h"

#include <QMutex>

#include <atomic>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace platform::engine {

namespace {

std::atomic<bool> c_bStop{false};
QMutex c_lock;

extern "C" void onTerminate(int)
{
    c_bStop.store(true);
}

// Reads standard input line by line; "STOP" asks the operation to end. The end of the input
// means nothing: an engine run by hand has none, and the caller's death ends the engine
// through the parent-death signal.
void watchInput()
{
    std::string line;
    char ch;
    while (true) {
        const ssize_t n = ::read(STDIN_FILENO, &ch, 1);
        if (n <= 0)
            return;
        if (ch != '\n') {
            if (line.size() < 256)
                line.push_back(ch);
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == kivline::STOP)
            c_bStop.store(true);
        line.clear();
    }
}

} // namespace

void EnginePipe::startStopWatch()
{
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    // A reader that went away must not kill the engine before it has cleaned up.
    signal(SIGPIPE, SIG_IGN);
    std::thread(watchInput).detach();
}

bool EnginePipe::stopRequested()
{
    return c_bStop.load();
}

void EnginePipe::checkStop()
{
    if (c_bStop.load())
        throw EngineCancel();
}

void EnginePipe::requestStop()
{
    c_bStop.store(true);
}

void EnginePipe::writeLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    QMutexLocker lock(&c_lock);
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<size_t>(left));
        if (n <= 0)
            return; // nobody reads: the lines are lost, the work goes on
        p += n;
        left -= n;
    }
}

void EnginePipe::hello(const QString& operation)
{
    writeLine(QStringLiteral("%1 %2 1 %3").arg(QLatin1String(kivline::HELLO), QLatin1String(KIV_ENGINE_PROGRAM), operation));
}

void EnginePipe::phase(int phase)
{
    writeLine(QStringLiteral("%1 %2").arg(QLatin1String(kivline::PHASE)).arg(phase));
}

void EnginePipe::page(int page)
{
    writeLine(QStringLiteral("%1 %2").arg(QLatin1String(kivline::PAGE)).arg(page));
}

void EnginePipe::progress(int phase, int readPercent, int percent, int cutPercent, int page)
{
    writeLine(QStringLiteral("%1 %2 %3 %4 %5 %6")
                  .arg(QLatin1String(kivline::PROGRESS))
                  .arg(phase)
                  .arg(readPercent)
                  .arg(percent)
                  .arg(cutPercent)
                  .arg(page));
}

void EnginePipe::log(const char* level, const QString& text)
{
    writeLine(QStringLiteral("%1 %2 %3").arg(QLatin1String(kivline::LOG), QLatin1String(level), kivEscape(text)));
}

void EnginePipe::error(int number, const QString& text)
{
    writeLine(QStringLiteral("%1 %2 %3").arg(QLatin1String(kivline::ERROR)).arg(number).arg(kivEscape(text)));
}

void EnginePipe::result(const QString& name, const QStringList& fields, const QString& text)
{
    QString line = QLatin1String(kivline::RESULT) + QLatin1Char(' ') + name;
    for (const QString& f : fields)
        line += QLatin1Char(' ') + f;
    if (!text.isNull())
        line += QLatin1Char(' ') + kivEscape(text);
    writeLine(line);
}

void EnginePipe::end(int status)
{
    writeLine(QStringLiteral("%1 %2").arg(QLatin1String(kivline::END)).arg(status));
}

} // namespace platform::engine
