// The raster preview of one 4000 x 3000 page: written row by row as the inspection library hands
// it over (page file, composite preview and thumbnail), read back whole by an editor, and one
// pass of the colour-replacement survey over it.

#include "JobInstallation.h"

#include "rip/bmf/BmfIo.h"
#include "rip/dir/JobDir.h"
#include "rip/properties/XmlSpool.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QSet>

#include <memory>

namespace {

constexpr int WIDTH = 4000;
constexpr int HEIGHT = 3000;

struct Job : JobInstallation {
    std::unique_ptr<rip::JobDir> job;
    QList<QByteArray> rows;

    Job()
    {
        const QString folder = env->getOrgDir_(0) + QStringLiteral("20240101_000000_000");
        QDir().mkpath(folder);
        job = std::make_unique<rip::JobDir>(folder, 0);
        job->createSpoolInfo()->setPages(1);
        job->saveSpoolInfo();
        // A page of CMYK vector content with a raster band, some pixels with a spot colour.
        for (int y = 0; y < HEIGHT; ++y) {
            QByteArray row(WIDTH * 6, '\0');
            for (int x = 0; x < WIDTH; ++x) {
                char* p = row.data() + x * 6;
                p[0] = char((y > HEIGHT / 2 ? 0x80 : 0x00) | 0x40);
                p[1] = char(x % 97 == 0 ? 3 : 0);
                p[2] = char(x % 256);
                p[3] = char(y % 256);
                p[4] = char((x + y) % 256);
                p[5] = char(40);
            }
            rows.append(row);
        }
    }
};

Job& job()
{
    static Job c_job;
    return c_job;
}

void BM_WritePage(benchmark::State& state)
{
    Job& j = job();
    for (auto _ : state) {
        rip::BmfIo io(*j.job);
        io.openOutputChannel(1, WIDTH, HEIGHT);
        for (int y = 0; y < HEIGHT; ++y)
            io.notifyPreviewData(1, 0, y, WIDTH, j.rows.at(y));
        if (!io.closeOutputChannel(1))
            state.SkipWithError("page not written");
    }
    state.SetBytesProcessed(state.iterations() * qint64(WIDTH) * HEIGHT * 6);
}
BENCHMARK(BM_WritePage)->Unit(benchmark::kMillisecond);

void BM_ReadPage(benchmark::State& state)
{
    Job& j = job();
    {
        rip::BmfIo io(*j.job);
        io.openOutputChannel(1, WIDTH, HEIGHT);
        for (int y = 0; y < HEIGHT; ++y)
            io.notifyPreviewData(1, 0, y, WIDTH, j.rows.at(y));
        io.closeOutputChannel(1);
    }
    for (auto _ : state) {
        rip::BmfIo io(*j.job);
        if (!io.openInputChannel(1))
            state.SkipWithError("page not read");
        io.closeInputChannel(1);
    }
    state.SetBytesProcessed(state.iterations() * qint64(WIDTH) * HEIGHT * 6);
}
BENCHMARK(BM_ReadPage)->Unit(benchmark::kMillisecond);

void BM_ReadPageAndSurveyColours(benchmark::State& state)
{
    Job& j = job();
    for (auto _ : state) {
        rip::BmfIo io(*j.job);
        io.openInputChannel(1);
        QMap<int, QString> names;
        QMap<int, qint32> spots;
        QSet<qint32> vectors, gradations;
        io.getReplaceInfo(1, names, spots, vectors, gradations);
        benchmark::DoNotOptimize(vectors.size());
        io.closeInputChannel(1);
    }
}
BENCHMARK(BM_ReadPageAndSurveyColours)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
