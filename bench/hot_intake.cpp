// Intake of a hot folder: K files of S bytes dropped into a watched folder at once, until the
// last is handed to a spool step that does nothing, against a plain copy of the same files into
// another folder. Reported per run: intake and copy times and their ratio; the wait before the
// first file of a pass (4000 ms in the program) is shortened to 1 ms here and reported apart.

#include "HotInstallation.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace {

struct Installation : HotInstallation
{
    std::atomic<int> taken{0};

    Installation()
        : HotInstallation([this](qint32, const QString&, qint32, const QString&, bool) {
            ++taken;
            return true;
        })
    {
    }
};

Installation& installation()
{
    static Installation i;
    return i;
}

void BM_HotIntake(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const qint64 size = state.range(1);
    Installation& inst = installation();
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    double intakeSec = 0;
    double copySec = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir staging;
        QTemporaryDir copies;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("file%1.ps").arg(i, 5, 10, QLatin1Char('0'));
            QFile f(staging.filePath(names.last()));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        inst.newFolder();
        inst.taken = 0;
        state.ResumeTiming();

        QElapsedTimer copy;
        copy.start();
        for (const QString& n : std::as_const(names))
            QFile::copy(staging.filePath(n), copies.filePath(n));
        const double c = copy.nsecsElapsed() / 1e9;

        QElapsedTimer intake;
        intake.start();
        for (const QString& n : std::as_const(names))
            QFile::rename(staging.filePath(n), inst.hotDir + QLatin1Char('/') + n);
        while (inst.taken < count)
            QThread::usleep(500);
        const double t = intake.nsecsElapsed() / 1e9;

        state.SetIterationTime(t);
        intakeSec += t;
        copySec += c;
        state.PauseTiming();
        inst.hot->removeFolder(inst.folders);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["intake_ms"] = intakeSec / runs * 1e3;
    state.counters["copy_ms"] = copySec / runs * 1e3;
    state.counters["intake_per_copy"] = copySec > 0 ? intakeSec / copySec : 0;
    state.counters["first_move_delay_ms"] = rip::HotFolderObserver::TM_FIRST_MOVE_DELAY;
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * count * size);
}

} // namespace

BENCHMARK(BM_HotIntake)
    ->Args({100, 4 << 10})
    ->Args({100, 4 << 20})
    ->Args({1000, 4 << 10})
    ->Args({20, 16 << 20})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    installation().hot->stopAllFolder();
    return 0;
}
