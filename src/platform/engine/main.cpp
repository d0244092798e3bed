// The RIP engine program: kivrip <ticket file>. Runs the ticket's operation, reports on its
// standard output and ends with the status of the operation (docs/engine.md).

#include "platform/engine/ChildProcess.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/EnginePipe.h"
#include "platform/engine/EngineTicket.h"
#include "platform/engine/Ghostscript.h"
#include "platform/engine/Operations.h"
#include "platform/include/KivEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <exception>
#include <new>

#include <sys/prctl.h>
#include <csignal>

using namespace platform;
using namespace platform::engine;

namespace {

// Removes what the engine's children left in the work folder.
void cleanTemp(const QString& workDir)
{
    // An empty path makes QDir stand for the current directory, and the rmdir below would then act
    // there.
    if (workDir.isEmpty())
        return;
    QDir mine(engineTempDir(workDir));
    if (mine.exists())
        mine.removeRecursively();
    // QDir::rmdir removes only an empty folder, so a folder still holding another engine's files
    // stays; the result is ignored for that reason.
    QDir(workDir).rmdir(QLatin1String(KIV_ENGINE_TEMP_DIR)); // when no other engine uses it
}

int runTicket(const QString& ticketPath, const QString& programDir)
{
    KivTicket ticket;
    QString error;
    if (!ticket.load(ticketPath, &error))
        throw EngineError(ERR_TICKET, QStringLiteral("The ticket %1 cannot be read: %2").arg(ticketPath, error));
    const EngineTicket t(ticket);
    const QString op = t.requiredText(QStringLiteral("Operation"));
    EnginePipe::hello(op);
    EngineConfig config;
    if (!config.load(programDir, &error))
        throw EngineError(ERR_TICKET, QStringLiteral("The engine's configuration cannot be read: %1").arg(error));
    // The conversions return before the job context is built, so they need neither Input nor
    // WorkDir and set up no clean-up.
    if (op == QLatin1String(kivop::LAB_TO_CMYK) || op == QLatin1String(kivop::LABS_TO_CMYKS) ||
        op == QLatin1String(kivop::PROFILE_CMYKS)) {
        runConversion(ticket, config, op);
        return ZVK_SUCCESS;
    }
    JobContext job{ticket, config, config.limits(ticket, op), t.requiredPath(QStringLiteral("Input")),
                   t.path(QStringLiteral("JobDir")), t.requiredPath(QStringLiteral("WorkDir"))};
    // The shift by 20 turns bytes into whole megabytes and drops the rest: 5242880 bytes show as 5
    // MB.
    EnginePipe::log("CONFIG", QStringLiteral("Limits of the step: processor time %1 s, wall time %2 s, writes %3 MB, disk kept %4 MB")
                                  .arg(job.limits.cpuSeconds).arg(job.limits.wallSeconds).arg(job.limits.writeBytes >> 20)
                                  .arg(job.limits.keepBytes >> 20));
    if (!QFileInfo(job.workDir).isDir())
        throw EngineError(ERR_TICKET, QStringLiteral("The work folder %1 does not exist").arg(job.workDir));
    // The destructor clears the temporary folder on a normal return and also when an operation
    // throws, including the unknown operation below.
    struct Cleanup {
        QString dir;
        ~Cleanup() { cleanTemp(dir); }
    } cleanup{job.workDir};
    // Children are ended first, since one still running could write into the folder while it is
    // being removed. The path is captured by value because job is gone once runTicket returns,
    // while the hook is not taken back here.
    EnginePipe::setForcedEndHook([dir = job.workDir] {
        ChildProcess::killAll();
        cleanTemp(dir);
    });
    if (op == QLatin1String(kivop::ANALYZE))
        runAnalyze(job);
    else if (op == QLatin1String(kivop::PRE_RIP))
        runPreRip(job);
    else if (op == QLatin1String(kivop::RIP))
        runRip(job);
    else
        throw EngineError(ERR_TICKET, QStringLiteral("Unknown operation %1").arg(op));
    return ZVK_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // The engine ends with the program that started it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // A leading dash counts as an option and gets the usage text, so a ticket with such a name has
    // to be passed as ./-name. This exit comes before the stop watch starts and reports nothing
    // through EnginePipe.
    if (args.size() != 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: %s <ticket file>\n", KIV_ENGINE_PROGRAM);
        return KIV_EXIT_USAGE;
    }
    EnginePipe::startStopWatch();
    int status = ZVK_FAILED;
    try {
        status = runTicket(args.at(1), QCoreApplication::applicationDirPath());
    } catch (const EngineCancel&) {
        EnginePipe::log("INFO", QStringLiteral("Stopped"));
        status = ZVK_CANCEL;
    } catch (const EngineError& e) {
        // Once a stop is requested, an error may be just its consequence, such as a step cut
        // short, so the run ends as cancelled and the error is not reported.
        if (EnginePipe::stopRequested()) {
            status = ZVK_CANCEL;
        } else {
            EnginePipe::error(e.number(), e.text());
            status = e.status();
        }
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler has to stand before the
        // general one to give memory shortage its own error number.
        EnginePipe::error(ERR_MEMORY, QStringLiteral("The engine ran out of memory"));
        status = ZVK_FAILED;
    } catch (const std::exception& e) {
        EnginePipe::error(ERR_PROGRAM, QStringLiteral("Engine failure: %1").arg(QString::fromLocal8Bit(e.what())));
        status = ZVK_FAILED;
    }
    // Success, cancel and the failures caught above all come through here, so the status reported
    // on the pipe and the exit code come from the same value.
    EnginePipe::end(status);
    return kivExitCodeOf(status);
}
