// A hot-folder file to printed: a file renamed into a watched folder is taken by the watcher,
// handed to a spool step that enters a command of three chained steps (pre-RIP, RIP, print),
// each a binding that does nothing for a fixed time, and the run ends when the job controller
// has no command left. The run time is set against the sum of the steps' own times, so what
// lies above it is the pipeline's own cost: the folder's polling, the hand-offs between the
// channels and their permit waits. The wait before the first file of a pass (4000 ms in the
// program) and the settle interval it covers are shortened to 1 ms here and reported apart;
// overhead_per_job_ms is the overhead less that wait, per job. With several files the steps of
// different files overlap in their channels, so the run can be shorter than the sum.

#include "HotInstallation.h"

#include "rip/dll/AbRipNativeParent.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/AbNativeRequest.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

class IdleBinding final : public rip::AbRipNativeParent
{
};

// The time every step spent in its own work, summed over all steps of all runs.
std::atomic<qint64> g_stepNsecs{0};

// A step whose engine call does nothing for its time and succeeds.
class IdleStep final : public rip::AbNativeRequest
{
public:
    IdleStep(rip::MethodKind kind, int printerNo, const std::shared_ptr<rip::AbJobStructure>& structure,
             std::shared_ptr<rip::AbMethodRequest> previous, int msec)
        : AbNativeRequest(printerNo, structure, std::move(previous), std::make_shared<IdleBinding>())
        , i_kind(kind)
        , i_msec(msec)
    {
        i_bReqPrint = kind == rip::MethodKind::ColorPagesPrint;
    }
    rip::MethodKind getMethodKind() const override { return i_kind; }
    int execute() override
    {
        if (!_setStart())
            return METHOD_CANCEL;
        QElapsedTimer own;
        own.start();
        QThread::msleep(static_cast<unsigned long>(i_msec));
        g_stepNsecs += own.nsecsElapsed();
        _setFinish(METHOD_SUCCESS);
        return METHOD_SUCCESS;
    }

private:
    rip::MethodKind i_kind;
    int i_msec;
};

class Command final : public rip::AbJobStructure
{
public:
    explicit Command(int printerNo) : AbJobStructure(printerNo, QDateTime()) {}
};

struct Installation : HotInstallation
{
    std::atomic<int> taken{0};
    std::atomic<int> stepMsec{0};

    // The spool step makes the file's command: pre-RIP, then RIP, then print.
    Installation()
        : HotInstallation([this](qint32 printerNo, const QString& path, qint32, const QString&, bool) {
            QFile::remove(path);
            auto command = std::make_shared<Command>(printerNo);
            std::shared_ptr<rip::AbMethodRequest> previous;
            for (const rip::MethodKind kind :
                 {rip::MethodKind::KivPreRip, rip::MethodKind::KivColorRip, rip::MethodKind::ColorPagesPrint}) {
                auto step = std::make_shared<IdleStep>(kind, printerNo, command, previous, stepMsec.load());
                command->addMethod(step);
                previous = step;
            }
            rip::JobControler::getInstance()._enterStructure(command);
            ++taken;
            return true;
        })
    {
        rip::KivJobChanneler::setConfigSource([] {
            rip::KivJobChanneler::Config config;
            config.threading = [] { return 2; };
            config.printers = [] { return QList<int>{1}; };
            return config;
        });
        rip::KivJobChanneler::getInstance();
    }

    ~Installation()
    {
        hot->stopAllFolder();
        rip::KivJobChanneler::disposeInstance();
        rip::JobControler::disposeInstance();
        rip::KivJobChanneler::setConfigSource({});
    }
};

std::unique_ptr<Installation>& theInstallation()
{
    static std::unique_ptr<Installation> i;
    return i;
}

Installation& installation()
{
    if (!theInstallation())
        theInstallation() = std::make_unique<Installation>();
    return *theInstallation();
}

void BM_HotFileToPrinted(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    Installation& inst = installation();
    inst.stepMsec = static_cast<int>(state.range(1));
    double runSec = 0;
    g_stepNsecs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir staging;
        QStringList names;
        for (int i = 0; i < files; ++i) {
            names << QStringLiteral("file%1.ps").arg(i, 3, 10, QLatin1Char('0'));
            QFile f(staging.filePath(names.last()));
            f.open(QIODevice::WriteOnly);
            f.write("%!PS\nshowpage\n");
        }
        inst.newFolder();
        inst.taken = 0;
        state.ResumeTiming();

        QElapsedTimer run;
        run.start();
        for (const QString& n : std::as_const(names))
            QFile::rename(staging.filePath(n), inst.hotDir + QLatin1Char('/') + n);
        while (inst.taken < files || rip::JobControler::getInstance().getExecutingJobCount() > 0)
            QThread::usleep(500);
        const double t = run.nsecsElapsed() / 1e9;
        state.SetIterationTime(t);
        runSec += t;

        state.PauseTiming();
        inst.hot->removeFolder(inst.folders);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    const double steps = g_stepNsecs.load() / 1e9;
    state.counters["run_ms"] = runSec / runs * 1e3;
    state.counters["steps_ms"] = steps / runs * 1e3;
    state.counters["overhead_ms"] = (runSec - steps) / runs * 1e3;
    state.counters["run_per_steps"] = steps > 0 ? runSec / steps : 0;
    // What lies above the steps and the shortened first-file wait, per job.
    state.counters["overhead_per_job_ms"] =
        ((runSec - steps) / runs * 1e3 - rip::HotFolderObserver::getFirstMoveDelay()) / files;
    state.counters["first_move_delay_ms"] = rip::HotFolderObserver::getFirstMoveDelay();
    state.counters["settle_ms"] = static_cast<double>(rip::HotFolderObserver::getSettleInterval());
}

} // namespace

// files, time of each step in ms
BENCHMARK(BM_HotFileToPrinted)
    ->Args({1, 0})
    ->Args({1, 20})
    ->Args({8, 20})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theInstallation().reset();
    return 0;
}
