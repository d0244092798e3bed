// Intake of a hot folder: K files of S bytes put into a watched folder at once (each renamed in
// whole), until the last is handed to a spool step that takes it out of the folder as job
// creation does (a rename), against `cp` of the same files into another folder. Each
// repetition runs both, the copy first, so the two see the same machine; the run prints the
// medians and the speed of the intake against `cp` (copy time / intake time, 1 = as fast).
// The wait before the first file of a pass (4000 ms in the program) and the settle interval
// (2000 ms) are shortened to 1 ms here and reported apart.

#include "HotInstallation.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

struct Installation : HotInstallation
{
    std::atomic<int> taken{0};
    QString jobs;

    Installation()
        : HotInstallation([this](qint32, const QString& path, qint32, const QString&, bool) {
            QFile::rename(path, jobs + QLatin1Char('/') + QFileInfo(path).fileName());
            ++taken;
            return true;
        })
    {
        jobs = dir.filePath(QStringLiteral("jobs"));
    }
};

Installation& installation()
{
    static Installation i;
    return i;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_HotIntakeVsCp(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const qint64 size = state.range(1);
    Installation& inst = installation();
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    if (cp.isEmpty()) {
        state.SkipWithError("no cp");
        return;
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    std::vector<double> intakes;
    std::vector<double> copies;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir staging;
        QTemporaryDir copyTarget;
        QStringList names;
        QStringList sources;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("file%1.ps").arg(i, 5, 10, QLatin1Char('0'));
            sources << staging.filePath(names.last());
            QFile f(sources.last());
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        inst.newFolder();
        QDir(inst.jobs).removeRecursively();
        QDir().mkpath(inst.jobs);
        inst.taken = 0;
        state.ResumeTiming();

        // The baseline: one cp of all the files.
        QElapsedTimer copy;
        copy.start();
        QProcess::execute(cp, QStringList(sources) << copyTarget.path());
        const double c = copy.nsecsElapsed() / 1e9;

        QElapsedTimer intake;
        intake.start();
        for (int i = 0; i < count; ++i)
            QFile::rename(sources.at(i), inst.hotDir + QLatin1Char('/') + names.at(i));
        while (inst.taken < count)
            QThread::usleep(100);
        const double t = intake.nsecsElapsed() / 1e9;

        state.SetIterationTime(t);
        intakes.push_back(t);
        copies.push_back(c);
        state.PauseTiming();
        inst.hot->removeFolder(inst.folders);
        state.ResumeTiming();
    }
    const double t = median(intakes);
    const double c = median(copies);
    state.counters["intake_ms"] = t * 1e3;
    state.counters["cp_ms"] = c * 1e3;
    state.counters["speed_vs_cp"] = t > 0 ? c / t : 0;
    state.counters["first_move_delay_ms"] = rip::HotFolderObserver::getFirstMoveDelay();
    state.counters["settle_ms"] = static_cast<double>(rip::HotFolderObserver::getSettleInterval());
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * count * size);
}

} // namespace

BENCHMARK(BM_HotIntakeVsCp)
    ->Args({100, 4 << 10})
    ->Args({1000, 4 << 10})
    ->Args({100, 4 << 20})
    ->UseManualTime()
    ->Iterations(7)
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
