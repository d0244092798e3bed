// The RIP of a tiled job against the plain RIP of the same job, in pairs: an A2 page divided
// 2 x 2 into tiles with an overlap of 10 mm on every side where two tiles meet, ripped as Job >
// RIP rips it (the tile RIP of each tile in turn through the RIP binding, its real documents and
// its tile location), against the colour RIP of the page untiled through the same binding.
// Time and the bytes of the raster files written are measured per run (the files' sizes, so
// that the figure is the same on a disk and on tmpfs, where the kernel counts no written
// bytes); the tiled RIP's goal is at most 1.2 times the time and 1.1 times the bytes of the
// plain one. Writes about 1.7 GB a pair at 720 dpi into the temporary folder.

#include "Pairs.h"
#include "RipInstallation.h"

#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationTiles.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double PAGE_W_PT = 1191; // A2
constexpr double PAGE_H_PT = 1684;
constexpr double OVERLAP_MM = 10.0;
constexpr int GRID = 2;

// A2 of a shading, bands of strokes, shapes, text and an RGB image.
QByteArray posterPage()
{
    return "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 1191 1684\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
           "<< /PageSize [1191 1684] >> setpagedevice\n"
           "<< /ShadingType 3 /ColorSpace /DeviceCMYK /Coords [595 842 0 595 842 1000] /Extend [true true]\n"
           "   /Function << /FunctionType 2 /Domain [0 1] /C0 [0 0.2 0.4 0] /C1 [0.5 0 0.1 0.1] /N 1 >> >> shfill\n"
           "0 1 60 { dup 19 mul 20 add 100 moveto 0.015 mul 0 0.6 0.2 setcmykcolor 2 setlinewidth 0 1400 rlineto stroke } for\n"
           "0 0 1 0 setcmykcolor 150 150 300 200 rectfill 0.2 0.2 0 0.8 setcmykcolor 700 1300 350 250 rectfill\n"
           "/Helvetica-Bold 120 selectfont 0 0 0 1 setcmykcolor 120 1550 moveto (Tiles) show\n"
           "gsave 200 450 translate 800 800 scale 48 48 8 [48 0 0 48 0 0]\n"
           "{ 144 string 0 1 143 { 1 index exch dup 11 mul 255 mod put } for } false 3 colorimage grestore\n"
           "showpage\n%%EOF\n";
}

// Bytes of the files that are there.
qint64 fileBytes(const QStringList& files)
{
    qint64 n = 0;
    for (const QString& f : files)
        n += QFileInfo(f).size();
    return n;
}

// The A2 job, tiled or not.
class TiledJob
{
public:
    // The job turned by that much (0 or 90).
    TiledJob(int dpi, int rotate) : i_inst(dpi, PAGE_W_PT, PAGE_H_PT, posterPage())
    {
        rip::XmlEdit& edit = i_inst.edit();
        const bool across = rotate == 90;
        const double w = (across ? PAGE_H_PT : PAGE_W_PT) * ripbench::PT_MM, h = (across ? PAGE_W_PT : PAGE_H_PT) * ripbench::PT_MM;
        edit.setRotate(rotate);
        edit.setScale(std::make_shared<cmn::DimDouble>(w, h));
        // 2 x 2 halves, overlapping where they meet, placed apart.
        auto columns = std::make_shared<rip::XmlEdit::DoubleArray>(rip::XmlEdit::MAX_TILE_DIV);
        auto rows = std::make_shared<rip::XmlEdit::DoubleArray>(rip::XmlEdit::MAX_TILE_DIV);
        auto list = std::make_shared<rip::XmlEdit::TileList>();
        rip::PositionJob& position = i_inst.layout().getLayoutParam()->getPosition(0);
        for (int i = 0; i < GRID; ++i) {
            (*columns)[i] = w / GRID;
            (*rows)[i] = h / GRID;
        }
        for (int r = 1; r <= GRID; ++r) {
            for (int c = 1; c <= GRID; ++c) {
                list->append(QPoint(c, r));
                position.addTile(QPoint(c, r), cmn::PtDouble((c - 1) * (w / GRID + 20), (r - 1) * (h / GRID + 20)));
            }
        }
        edit.setTileScanDivision(GRID);
        edit.setTileFeedDivision(GRID);
        edit.setTileScanPositions(columns);
        edit.setTileFeedPositions(rows);
        edit.setTileWorkSize(std::make_shared<cmn::RectDouble>(0.0, 0.0, w, h));
        edit.setTileRotates(std::make_shared<rip::XmlEdit::TileRotateTable>(GRID, rip::XmlEdit::IntArray(GRID, 0)));
        edit.setTileOverlap(OVERLAP_MM);
        edit.setTileOverlapTop(true);
        edit.setTileOverlapLeft(true);
        edit.setTileOverlapBottom(true);
        edit.setTileOverlapRight(true);
        edit.setTilePrintTile(list);
    }

    struct Run {
        double seconds = -1; // negative: it failed
        qint64 bytes = 0;
    };

    // The plain colour RIP of the page.
    Run plain()
    {
        i_inst.edit().setTiling(false);
        rip::LayoutDir& layout = i_inst.layout();
        auto pages = layout.createLocationPages();
        rip::CutInfo cut(i_inst.job(), pages, 0);
        Run run = timed([&] {
            return i_inst.binding()->colorRip(i_inst.env(), i_inst.spool(), *i_inst.job()->getRipInfo(), *layout.getLayoutParam(),
                                              *layout.getPrintParam(), i_inst.edit(), *pages, cut) == 0;
        });
        run.bytes = fileBytes({pages->queryPageBinaryFilePath(1)});
        QFile::remove(pages->queryPageBinaryFilePath(1));
        return run;
    }

    // The tile RIP of every tile in the print list's order, as Job > RIP runs them.
    Run tiled()
    {
        i_inst.edit().setTiling(true);
        rip::LayoutDir& layout = i_inst.layout();
        auto tiles = layout.createLocationTiles();
        rip::CutInfo cut(i_inst.job(), tiles, 0);
        const QList<QPoint> list = *i_inst.edit().getTilePrintTile();
        Run run = timed([&] {
            for (const QPoint& t : list) {
                if (i_inst.binding()->tileRip(i_inst.env(), i_inst.spool(), *i_inst.job()->getTileInfo(t.x(), t.y()),
                                              *layout.getLayoutParam(), *layout.getPrintParam(), i_inst.edit(), *tiles, cut, t.x(),
                                              t.y()) != 0)
                    return false;
            }
            return true;
        });
        QStringList files;
        for (const QPoint& t : list)
            files.append(tiles->queryTileBinaryFilePath(t.x(), t.y()));
        run.bytes = fileBytes(files);
        for (const QString& f : files)
            QFile::remove(f);
        return run;
    }

private:
    static Run timed(const std::function<bool()>& work)
    {
        QElapsedTimer t;
        t.start();
        Run run;
        run.seconds = work() ? t.elapsed() / 1000.0 : -1;
        return run;
    }

    ripbench::RipInstallation i_inst;
};

// Pairs of the tiled and the plain RIP at a resolution, the job turned or not; the ratios of
// time and of bytes, each pair's and their medians and spread.
void BM_TiledAgainstPlainRip(benchmark::State& state)
{
    TiledJob job(int(state.range(0)), int(state.range(1)));
    TiledJob::Run tiled, plain;
    int halves = 0;
    QList<double> timeRatio, bytesRatio;
    // A pair is complete after its second run, whichever came first.
    const auto paired = [&] {
        if (++halves % 2 != 0 || tiled.seconds <= 0 || plain.seconds <= 0 || plain.bytes <= 0)
            return;
        timeRatio.append(tiled.seconds / plain.seconds);
        bytesRatio.append(double(tiled.bytes) / double(plain.bytes));
        std::fprintf(stderr, "pair %lld: tiled %.2f s %.0f MB, plain %.2f s %.0f MB: time %.3f, bytes %.3f\n",
                     qlonglong(timeRatio.size()), tiled.seconds, double(tiled.bytes) / (1 << 20), plain.seconds,
                     double(plain.bytes) / (1 << 20), timeRatio.last(), bytesRatio.last());
    };
    const PairResult p = runPairs(
        state,
        [&] {
            tiled = job.tiled();
            paired();
            return tiled.seconds;
        },
        [&] {
            plain = job.plain();
            paired();
            return plain.seconds;
        });
    if (state.error_occurred() || timeRatio.isEmpty())
        return;
    reportPairs(state, p, "tiled", "plain",
                QStringLiteral("tiled 2 x 2 RIP / plain RIP at %1 dpi, turned %2").arg(state.range(0)).arg(state.range(1)));
    const auto [tMin, tMax] = std::minmax_element(timeRatio.begin(), timeRatio.end());
    const auto [bMin, bMax] = std::minmax_element(bytesRatio.begin(), bytesRatio.end());
    state.counters["time_ratio"] = medianOf(timeRatio);
    state.counters["bytes_ratio"] = medianOf(bytesRatio);
    std::fprintf(stderr, "time tiled / plain: median %.3f, %.3f .. %.3f; bytes written tiled / plain: median %.3f, %.3f .. %.3f "
                         "(%lld pairs)\n",
                 medianOf(timeRatio), *tMin, *tMax, medianOf(bytesRatio), *bMin, *bMax, qlonglong(timeRatio.size()));
}

} // namespace

BENCHMARK(BM_TiledAgainstPlainRip)->Args({720, 0})->Args({720, 90})->Iterations(7)->Unit(benchmark::kSecond);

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
