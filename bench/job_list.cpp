// The job list with 10,000 jobs: loading the rows, sorting them by file name, and a status
// change for one job every millisecond for 10 seconds (10,000 changes, run back to back), each
// found by its folder name as the job tabler finds it. The same rows in a bare
// QStandardItemModel give the baseline; the counters give both and their ratio in one run.

#include "rip/main/table/JobInfo.h"
#include "tovra/main/table/MpEditableListTableModel.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <memory>
#include <random>

namespace {

constexpr int JOBS = 10000;
constexpr int CHANGES = 10000;

// Zero-padding keeps text order equal to number order: 42 gives 20260101_000042_000. Both models
// are filled and searched with these keys, so each index must give a different one.
QString key(int i)
{
    return QStringLiteral("20260101_%1_000").arg(i, 6, 10, QLatin1Char('0'));
}

// 7919 shares no factor with 10000, so the indices 0 to 9999 give each number once, in scattered
// order: 1 gives 07919, 2 gives 05838. The sort thus has real work and no ties. A JOBS that is a
// multiple of 7919 would bring duplicates.
QString file(int i)
{
    return QStringLiteral("poster_%1.pdf").arg((i * 7919) % JOBS, 5, 10, QLatin1Char('0'));
}

// All three are milliseconds for the whole phase, not per row or per change.
struct Times
{
    double load = 0;
    double sort = 0;
    double change = 0;
};

Times runJobModel()
{
    Times t;
    QElapsedTimer clock;
    tovra::MpEditableListTableModel model(nullptr, 0);
    // Read before the clock starts, so the load time holds only the making and adding of rows.
    const QDateTime base = QDateTime::currentDateTime();
    clock.start();
    for (int i = 0; i < JOBS; ++i) {
        auto row = std::make_shared<rip::JobInfo>(key(i), 1, 0);
        row->put(QStringLiteral("a102"), QStringLiteral("Roll 1"));
        row->put(QStringLiteral("c402"), file(i));
        row->put(QStringLiteral("c403"), QStringLiteral("PDF"));
        row->put(QStringLiteral("c830"), QStringLiteral("Standby"));
        row->put(QStringLiteral("u030"), QVariant(qlonglong(1000 + i)));
        row->put(QStringLiteral("c829"), base.addSecs(i));
        row->put(QStringLiteral("c407"), QVariant(1));
        model.addJob(row);
    }
    t.load = clock.nsecsElapsed() / 1e6;
    clock.restart();
    model.sort(model.getKeyColumn(QStringLiteral("c402")));
    t.sort = clock.nsecsElapsed() / 1e6;
    // The same fixed seed as in runItemModel, so both models get the same jobs changed in the same
    // order.
    std::mt19937 rnd(1);
    clock.restart();
    for (int c = 0; c < CHANGES; ++c) {
        // Looked up by key each time, since after the sort a row's position no longer matches its
        // index i.
        const int row = model.getJobIndex(key(rnd() % JOBS));
        model.getJob(row)->put(QStringLiteral("c830"), c % 2 ? QStringLiteral("Printing") : QStringLiteral("Standby"));
        model.fireJobChanged(row);
    }
    t.change = clock.nsecsElapsed() / 1e6;
    return t;
}

Times runItemModel()
{
    Times t;
    QElapsedTimer clock;
    QStandardItemModel model(0, 10);
    const QDateTime base = QDateTime::currentDateTime();
    clock.start();
    for (int i = 0; i < JOBS; ++i) {
        QList<QStandardItem*> items;
        items << new QStandardItem(QStringLiteral("Roll 1")) << new QStandardItem(QString())
              << new QStandardItem(file(i)) << new QStandardItem(QStringLiteral("PDF")) << new QStandardItem()
              << new QStandardItem(QStringLiteral("Standby")) << new QStandardItem(QString::number(1000 + i))
              << new QStandardItem(QString()) << new QStandardItem(base.addSecs(i).toString())
              << new QStandardItem(QStringLiteral("1"));
        // The key sits on the first column's item, where the match below looks for it; column 2
        // holds the file name and column 5 the status.
        items.first()->setData(key(i), Qt::UserRole);
        // The model takes ownership of the items, so nothing here deletes them.
        model.appendRow(items);
    }
    t.load = clock.nsecsElapsed() / 1e6;
    clock.restart();
    model.sort(2);
    t.sort = clock.nsecsElapsed() / 1e6;
    std::mt19937 rnd(1);
    clock.restart();
    for (int c = 0; c < CHANGES; ++c) {
        // A linear scan from row 0 that stops at the first hit, about 5,000 rows on average. This
        // search is part of the baseline's time per change.
        const QModelIndexList found =
            model.match(model.index(0, 0), Qt::UserRole, key(rnd() % JOBS), 1, Qt::MatchExactly);
        if (!found.isEmpty())
            model.item(found.first().row(), 5)->setText(c % 2 ? QStringLiteral("Printing") : QStringLiteral("Standby"));
    }
    t.change = clock.nsecsElapsed() / 1e6;
    return t;
}

void BM_JobListAgainstItemModel(benchmark::State& state)
{
    Times job;
    Times item;
    for (auto _ : state) {
        job = runJobModel();
        item = runItemModel();
    }
    state.counters["job_load_ms"] = job.load;
    state.counters["job_sort_ms"] = job.sort;
    // Total milliseconds to microseconds per change: 50 ms over 10,000 changes gives 5.
    state.counters["job_change_us"] = job.change * 1000.0 / CHANGES;
    state.counters["item_load_ms"] = item.load;
    state.counters["item_sort_ms"] = item.sort;
    state.counters["item_change_us"] = item.change * 1000.0 / CHANGES;
    // Below 1 the job model is the faster one; 0 means the baseline's time was not above zero.
    state.counters["ratio_load"] = item.load > 0 ? job.load / item.load : 0;
    state.counters["ratio_sort"] = item.sort > 0 ? job.sort / item.sort : 0;
    state.counters["ratio_change"] = item.change > 0 ? job.change / item.change : 0;
}
BENCHMARK(BM_JobListAgainstItemModel)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    // Takes the library's own flags, such as --benchmark_filter, out of argv, so it must come
    // before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
