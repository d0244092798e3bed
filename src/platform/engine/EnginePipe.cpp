#include "platform/engine/EnginePipe.h"

#include "platform/include/KivEngine.h"

#include <QMutex>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace platform::engine {

namespace {

std::atomic<bool> c_bStop{false};
// Set by the one END line: the operation's own or the forced end's.
std::atomic<bool> c_bEnded{false};
QMutex c_lock;
QMutex c_lockHook;
std::function<void()> c_fnForcedEnd;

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

// Ends an operation that a stop request does not reach (a read that never returns, a loop that
// never asks): the caller and the operator expect the engine and its interpreter gone within
// a second of the request, and so does a caller that died.
void watchStopped()
{
    while (!c_bStop.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(EnginePipe::STOP_GRACE_MS);
    while (std::chrono::steady_clock::now() < deadline) {
        if (c_bEnded.load())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (c_bEnded.exchange(true))
        return;
    {
        QMutexLocker lock(&c_lockHook);
        if (c_fnForcedEnd)
            c_fnForcedEnd();
    }
    // The last lines, as log() and end() write them; a writer stuck at a full pipe holds the
    // lock, and then the exit code alone tells.
    const QByteArray lines = QStringLiteral("%1 INFO Stopped\n%2 %3\n")
                                 .arg(QLatin1String(kivline::LOG), QLatin1String(kivline::END))
                                 .arg(ZVK_CANCEL)
                                 .toUtf8();
    if (c_lock.tryLock(200))
        (void)!::write(STDOUT_FILENO, lines.constData(), size_t(lines.size()));
    ::_exit(KIV_EXIT_CANCEL);
}

} // namespace

void EnginePipe::setForcedEndHook(std::function<void()> hook)
{
    QMutexLocker lock(&c_lockHook);
    c_fnForcedEnd = std::move(hook);
}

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
    std::thread(watchStopped).detach();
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
    // The forced end has begun: it writes the one END line and exits the process.
    if (c_bEnded.exchange(true)) {
        for (;;)
            ::pause();
    }
    writeLine(QStringLiteral("%1 %2").arg(QLatin1String(kivline::END)).arg(status));
}

} // namespace platform::engine
