#pragma once

// One run of the RIP engine program for a library that drives it (RIP control, input
// analysis): the ticket goes into the job's work folder, the engine runs as a child, and each
// line it writes is turned into a callback of the binding on the calling thread. A cancel of
// the binding (its queryCancel, asked between lines and at least every 100 ms, or a progress
// report answered with stop) ends the engine; the run then answers ZVK_CANCEL.

#include "platform/include/KivEngine.h"
#include "platform/include/ZvkNative.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace platform {

// Error identifier of an engine error: source KIV, the engine's number as its own code, a text.
inline constexpr quint32 KIV_ORIGIN = 0x01000000u;

inline int kivErrorId(int number)
{
    return static_cast<int>(KIV_ORIGIN | ZVK_CODE_ORG | ZVK_TEXT_UNI | (static_cast<quint32>(number) & 0xFFFu));
}

// Numbers of the failures the libraries find themselves (beside the engine's 1 to 14).
inline constexpr int KIV_ERR_TICKET = 1;       // a document answered what makes no ticket
inline constexpr int KIV_ERR_PROGRAM = 13;     // the engine program is missing or cannot start
inline constexpr int KIV_ERR_ENGINE_DIED = 15; // the engine ended without its result
inline constexpr int KIV_ERR_RESULT = 16;      // the engine's result could not be stored

// A page whose raster at this resolution would exceed the engine's limits is refused at the
// analysis and the pre-RIP already: no printer of the installation prints such a page.
inline constexpr int KIV_CHECK_DPI = 720;

// Source file name in the position column of the engine's log and error lines.
inline constexpr const char* KIV_ENGINE_SOURCE = "kivrip";

class KivEngineCall
{
public:
    // What a RESULT line is handed to; false: the result cannot be stored (the run fails).
    using ResultHandler = std::function<bool(const KivLine&)>;
    // What a PROGRESS line is handed to; true: stop the engine.
    using ProgressHandler = std::function<bool(const KivLine&)>;

    KivEngineCall(IfNativeCallback& cb, QString engineFolder) : i_cb(cb), i_sEngineDir(std::move(engineFolder)) {}

    // The engine program of the installation's engine folder.
    QString program() const
    {
        return QDir(i_sEngineDir).filePath(QString::fromLatin1(KIV_ENGINE_PROGRAM));
    }

    // The number of the line the engine wrote last (for the position column).
    int lineNumber() const { return i_nLine; }

    // Runs the operation the ticket names. The ticket's Input, JobDir and WorkDir come from the
    // binding's source path, job folder and work folder unless the caller set them.
    int run(KivTicket& ticket, const ResultHandler& onResult, const ProgressHandler& onProgress)
    {
        if (!ticket.contains(QStringLiteral("JobDir")))
            ticket.set(QStringLiteral("JobDir"), i_cb.queryJobDir());
        if (!ticket.contains(QStringLiteral("WorkDir")))
            ticket.set(QStringLiteral("WorkDir"), i_cb.queryJobWorkDir());
        const QString workDir = ticket.value(QStringLiteral("WorkDir"));
        const QString exe = program();
        if (!QFileInfo(exe).isExecutable()) {
            error(KIV_ERR_PROGRAM, QStringLiteral("The RIP engine program %1 is missing").arg(exe), __LINE__);
            return ZVK_FAILED;
        }
        if (workDir.isEmpty() || !QFileInfo(workDir).isDir()) {
            error(KIV_ERR_TICKET, QStringLiteral("The work folder %1 does not exist").arg(workDir), __LINE__);
            return ZVK_FAILED;
        }
        const QString ticketPath = QDir(workDir).filePath(ticketName());
        if (!ticket.save(ticketPath)) {
            error(KIV_ERR_TICKET, QStringLiteral("The ticket %1 cannot be written").arg(ticketPath), __LINE__);
            return ZVK_FAILED;
        }
        struct Remove {
            QString path;
            ~Remove() { QFile::remove(path); }
        } removeTicket{ticketPath};

        bool resultFailed = false;
        bool stopAsked = false;
        bool errorSeen = false;
        KivEngineRun engine;
        const int status = engine.run(
            exe, ticketPath,
            [&](const KivLine& line) -> bool {
                ++i_nLine;
                if (line.kind == QLatin1String(kivline::PROGRESS)) {
                    if (onProgress && onProgress(line))
                        stopAsked = true;
                } else if (line.kind == QLatin1String(kivline::PHASE)) {
                    i_cb.notifyPhaseChanged(line.intField(0));
                } else if (line.kind == QLatin1String(kivline::PAGE)) {
                    i_cb.notifyPageChanged(line.intField(0));
                } else if (line.kind == QLatin1String(kivline::LOG)) {
                    i_cb.notifyLog(logDepth(line.field(0)), line.textFrom(1), QString::fromLatin1(KIV_ENGINE_SOURCE), i_nLine);
                } else if (line.kind == QLatin1String(kivline::ERROR)) {
                    errorSeen = true;
                    const int number = line.intField(0);
                    i_cb.notifyError(kivErrorId(number), number, line.textFrom(1), QString::fromLatin1(KIV_ENGINE_SOURCE), i_nLine);
                } else if (line.kind == QLatin1String(kivline::RESULT)) {
                    if (onResult && !resultFailed && !onResult(line)) {
                        resultFailed = true;
                        error(KIV_ERR_RESULT, QStringLiteral("The result %1 could not be stored").arg(line.tail), __LINE__);
                    }
                }
                return stopAsked;
            },
            [&]() { return stopAsked || i_cb.queryCancel(); });
        if (status == ZVK_CANCEL)
            return ZVK_CANCEL;
        if (status == ZVK_FAILED && !errorSeen && !engine.failure().isEmpty()) {
            // An engine that wrote nothing at all never got going.
            error(i_nLine == 0 ? KIV_ERR_PROGRAM : KIV_ERR_ENGINE_DIED,
                  QStringLiteral("The RIP engine: %1").arg(engine.failure()), __LINE__);
        }
        if (status == ZVK_SUCCESS && resultFailed)
            return ZVK_FAILED;
        return status;
    }

    void error(int number, const QString& text, int line)
    {
        i_cb.notifyError(kivErrorId(number), number, text, QStringLiteral(__FILE__), line);
    }

private:
    // The indent depth of a log line by the engine's level: the operation's own lines at the
    // top, details (the interpreter's own lines, configuration) below.
    static int logDepth(const QString& level)
    {
        if (level == QLatin1String("SEVERE") || level == QLatin1String("WARNING") || level == QLatin1String("INFO"))
            return 1;
        if (level == QLatin1String("CONFIG"))
            return 2;
        return 3;
    }

    // A name of its own for each run, so that runs in one work folder never meet.
    static QString ticketName()
    {
        static QAtomicInteger<quint32> counter;
        return QStringLiteral("kivrip-%1-%2.ticket").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
    }

    IfNativeCallback& i_cb;
    QString i_sEngineDir;
    int i_nLine = 0;
};

} // namespace platform
