// Throughput of the archive writer on raster-like data (long runs of equal bytes with noise),
// as backups and job archives write it: 1 MiB pieces into one entry.
#include "rip/zip/JZipOutputStream.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QRandomGenerator>

namespace {

QByteArray rasterLike(qsizetype size)
{
    QByteArray b(size, '\0');
    QRandomGenerator gen(17);
    for (qsizetype i = 0; i < size; i += 64)
        b[i] = char(gen.bounded(256));
    return b;
}

void BM_ZipWriteEntry(benchmark::State& state)
{
    const qsizetype total = qsizetype(state.range(0)) << 20;
    const QByteArray piece = rasterLike(1 << 20);
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        rip::JZipOutputStream zip(&out);
        zip.putNextEntry(rip::ZipEntry(QStringLiteral("page000.ppx")));
        for (qsizetype done = 0; done < total; done += piece.size())
            zip.write(piece);
        zip.close();
        benchmark::DoNotOptimize(out.data().size());
    }
    state.SetBytesProcessed(state.iterations() * total);
}

} // namespace

BENCHMARK(BM_ZipWriteEntry)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
