// The RIP operations of the RIP binding against real documents: the output the locations name,
// its pixels, the results the documents record, separations, generated plates, tiles,
// adjustment sets and the cancel.

#include "RipTestSupport.h"

#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/PsAnalyze.h"
#include "platform/include/KivSteps.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/LocationWhites.h"
#include "rip/properties/XmlRip.h"

using namespace enginebinding;
using enginetest::rasterHeader;
using enginetest::sample;

namespace {

// 144 x 72 points, white, a cyan square of 36 points whose top left corner lies at (36, 18)
// from the top left of the page.
QByteArray cyanPatch()
{
    // The two ink strings are the ground and the patch, in the order C M Y K, followed by left,
    // top and side. The patch covers x 36 to 72 and y 18 to 54, so its centre is (54, 36), the
    // point many tests sample.
    return patchPage(144, 72, QStringLiteral("0 0 0 0"), QStringLiteral("1 0 0 0"), 36, 18, 36);
}

TEST_F(RipTest, ColorRipWritesTheRasterTheLocationNamesAndRecordsItsResults)
{
    // The last argument places the job at 10 mm and 5 mm. It moves the origin in the raster header
    // but not the pixels, so the samples below still count from the page's own corner.
    auto dir = ripLayout(cyanPatch(), 144, 72, {}, {}, 0, QStringLiteral("J1"), cmn::PtDouble(10.0, 5.0));
    auto b = binding();
    ASSERT_EQ(colorRip(*b, *dir), 0) << i_log.handler->lines().join('\n').toStdString();
    const QString out = jobFile(QStringLiteral("Rip_001.bin"));
    const platform::engine::RasterHeader h = rasterHeader(out);
    // At 72 dpi one point is one pixel, so the raster measures the same 144 by 72 as the page, and
    // sample positions can be read as points.
    EXPECT_EQ(h.width, 144);
    EXPECT_EQ(h.height, 72);
    EXPECT_EQ(h.scanDpi, RIP_DPI);
    EXPECT_EQ(h.originX, 28) << "10 mm at 72 dpi: the location's bound";
    // 5 mm at 72 dpi are 14.17 pixels and 10 mm are 28.35. The header holds the whole numbers 14
    // and 28.
    EXPECT_EQ(h.originY, 14);
    EXPECT_EQ(sample(out, QStringLiteral("Cyan"), 54, 36), 255) << "inside the patch";
    EXPECT_EQ(sample(out, QStringLiteral("Magenta"), 54, 36), 0);
    // The three outer samples lie just past the edges of the patch: 30 is left of 36, 12 is above
    // 18 and 56 is below 54. A patch shifted or flipped by a few pixels would fail one of them.
    EXPECT_EQ(sample(out, QStringLiteral("Cyan"), 30, 36), 0) << "left of it";
    EXPECT_EQ(sample(out, QStringLiteral("Cyan"), 54, 12), 0) << "above it";
    EXPECT_EQ(sample(out, QStringLiteral("Cyan"), 54, 56), 0) << "below it";

    rip::XmlRip& rip = ripInfo();
    // The size recorded in the job's document has to match the file on disk, so it must describe
    // the finished raster.
    EXPECT_EQ(rip.queryBinaryFileSize(), QFileInfo(out).size());
    EXPECT_EQ(rip.queryEditedScanSize(), 144);
    EXPECT_EQ(rip.queryEditedFeedSize(), 72);
    // Asserted first because the lines below read through the pointer. The plates are looked up by
    // ink number, 1 for cyan and 2 for magenta.
    ASSERT_TRUE(rip.getPagePrintPlate(1));
    EXPECT_TRUE(rip.getPagePrintPlate(1)->value(1)) << "cyan printed";
    EXPECT_FALSE(rip.getPagePrintPlate(1)->value(2)) << "magenta not";
    ASSERT_TRUE(rip.getInkUsed());
    // 36 points are 12.7 mm, so the patch covers about 161 square mm. The tolerance of 20 keeps
    // the check independent of the exact way the pixels are counted.
    EXPECT_NEAR(rip.getInkUsed()->value(1), 36 * 36 * MM_PER_POINT * MM_PER_POINT, 20) << "square mm at full ink";
    EXPECT_TRUE(i_observer.saw(QStringLiteral("read 100")));
    EXPECT_TRUE(i_observer.saw(QStringLiteral("percent 100")));
    EXPECT_TRUE(i_observer.saw(QStringLiteral("page 1")));
    EXPECT_TRUE(shown().isEmpty()) << lastShown().toStdString();
}

// The RIP hands on the page sizes the spool step's analysis found, so the engine runs the
// interpreter once and surveys nothing; an input changed since gets its survey again. Every
// step carries the limits the engine folder's settings give it.
TEST_F(RipTest, TheRipTakesThePageSizesOfTheAnalysisAndEachStepItsOwnLimits)
{
    auto dir = ripLayout(cyanPatch(), 144, 72);
    // Written before the analysis, so both steps run under the same settings. They raise only the
    // limit of the render step, while the wall factor counts for both.
    ASSERT_TRUE(testsupport::writeFile(path(QStringLiteral("Kiv/")) + QLatin1String(platform::KIV_ENGINE_CONFIG),
                                       "Step.Render.MinCpuSeconds=7\nStep.WallFactor=3\n"));
    // The lines logged since the last look.
    qsizetype seen = 0;
    const auto since = [&] {
        const QStringList all = i_log.handler->lines();
        const QStringList fresh = all.mid(seen);
        seen = all.size();
        return fresh;
    };
    // Counts the log lines that contain this text, one for each run of the interpreter.
    const auto interpreterRuns = [](const QStringList& lines) { return lines.filter(QStringLiteral("gs\t")).size(); };

    rip::XmlSpool s = spool();
    // The analysis gets the same work folder and input as the RIP below. That is how the page
    // sizes it keeps there can be found again.
    rip::PsAnalyze analysis(i_sInput, jobDir(), workDir(), i_log.logger);
    start(analysis);
    ASSERT_EQ(analysis.analyzeFile(*i_env, s), 0) << i_log.handler->lines().join('\n').toStdString();
    QStringList lines = since();
    // The render setting does not touch this step, which keeps its 60 s of processor time. The
    // factor 3 makes 180 s of wall time out of it.
    EXPECT_FALSE(lines.filter(QStringLiteral("processor time 60 s, wall time 180 s, writes 256 MB")).isEmpty())
        << lines.join('\n').toStdString();
    EXPECT_EQ(platform::kivLoadPageSizes(workDir(), i_sInput), QStringList{QStringLiteral("144x72")});

    auto b = binding();
    ASSERT_EQ(colorRip(*b, *dir), 0) << i_log.handler->lines().join('\n').toStdString();
    lines = since();
    // The single run is the render itself. A second one would mean that the file was surveyed
    // although its page sizes were at hand.
    EXPECT_EQ(interpreterRuns(lines), 1) << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.filter(QStringLiteral("no survey of the file")).isEmpty());
    // The render step takes its own minimum of 7 s, and 7 * 3 gives 21 s of wall time.
    EXPECT_FALSE(lines.filter(QStringLiteral("processor time 7 s, wall time 21 s")).isEmpty()) << lines.join('\n').toStdString();
    EXPECT_EQ(rasterHeader(jobFile(QStringLiteral("Rip_001.bin"))).width, 144);

    // The same file name with another page: the kept sizes are not this file's.
    QThread::msleep(20);
    writeInput(QStringLiteral("in.ps"), patchPage(72, 72, QStringLiteral("0 0 0 0"), QStringLiteral("1 0 0 0"), 0, 0, 36));
    // An empty list means that no kept sizes fit the file as it is now, which is what makes the
    // next RIP survey it.
    EXPECT_TRUE(platform::kivLoadPageSizes(workDir(), i_sInput).isEmpty());
    auto again = binding();
    ASSERT_EQ(colorRip(*again, *dir), 0) << i_log.handler->lines().join('\n').toStdString();
    lines = since();
    EXPECT_EQ(interpreterRuns(lines), 2) << "the survey, then the render\n" << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("no survey of the file")).isEmpty());
}

TEST_F(RipTest, TheTrimsOfTheEditDocumentCutTheRaster)
{
    // 36 points off the left, 18 off the bottom: the patch moves to the left edge.
    auto dir = ripLayout(cyanPatch(), 144, 72, [](rip::XmlEdit& e) {
        // The trims are given in millimetres, so the points are converted: 36 points are 12.7 mm
        // and 18 points are 6.35 mm.
        e.setTrimLeft(36 * MM_PER_POINT);
        e.setTrimBottom(18 * MM_PER_POINT);
    });
    auto b = binding();
    ASSERT_EQ(colorRip(*b, *dir), 0) << i_log.handler->lines().join('\n').toStdString();
    const QString out = jobFile(QStringLiteral("Rip_001.bin"));
    // 144 - 36 leaves 108 columns and 72 - 18 leaves 54 rows.
    EXPECT_EQ(rasterHeader(out).width, 108);
    EXPECT_EQ(rasterHeader(out).height, 54);
    // With 36 columns gone on the left, the patch covers x 0 to 36, and 18 is its middle. Its rows
    // stay where they were, because the other trim takes rows from the bottom. Column 40 lies just
    // past its right edge.
    EXPECT_EQ(sample(out, QStringLiteral("Cyan"), 18, 36), 255);
    EXPECT_EQ(sample(out, QStringLiteral("Cyan"), 40, 36), 0);
    // The recorded size is the trimmed one, not that of the page.
    EXPECT_EQ(ripInfo().queryEditedScanSize(), 108);
}

TEST_F(RipTest, ASpotColourNamedLikeASpecialInkGetsThatInksPlate)
{
    // The left half is process black at 50 percent, the right half the spot colour White. The
    // spot's replacement colour has no ink at all, so a RIP that fell back on it would leave the
    // right half empty on every plate.
    const QByteArray page = enginetest::postScript(144, 72,
        {QStringLiteral("0 0 0 0.5 setcmykcolor 0 0 72 72 rectfill "
                        "[/Separation /White /DeviceCMYK {pop 0 0 0 0}] setcolorspace 1 setcolor 72 0 72 72 rectfill")},
        QStringLiteral("%%DocumentCustomColors: (White)\n"));
    auto dir = ripLayout(page, 144, 72, {}, [](rip::XmlPrint& p) { p.setSpecialColorset(WHITE_CLEAR_SET); });
    auto b = binding();
    ASSERT_EQ(colorRip(*b, *dir), 0) << i_log.handler->lines().join('\n').toStdString();
    const QString out = jobFile(QStringLiteral("Rip_001.bin"));
    const platform::engine::RasterHeader h = rasterHeader(out);
    // Asserted because the lines below read the fifth plate by its index, 4, which lies behind the
    // four process plates.
    ASSERT_EQ(h.plates.size(), 5) << "the four process plates and the spot's";
    EXPECT_EQ(h.plates.at(4).ink, loctest::WHITE);
    EXPECT_EQ(h.plates.at(4).name, QStringLiteral("White"));
    EXPECT_EQ(sample(out, QStringLiteral("White"), 100, 36), 255) << "the spot's half";
    EXPECT_EQ(sample(out, QStringLiteral("White"), 30, 36), 0);
    // Half ink is 0.5 * 255 = 127.5, hence 128 with a little room for rounding.
    EXPECT_NEAR(sample(out, QStringLiteral("Black"), 30, 36), 128, 2) << "the process half";
    EXPECT_TRUE(ripInfo().getPagePrintPlate(1)->value(loctest::WHITE));
}

TEST_F(RipTest, AppAndRipSeparationsMakeOnePlateAFile)
{
    // Application separation: each page is a plate printed with the job's ink.
    {
        // Page 1 is solid black on its left half only, page 2 is half black all over. The
        // differing pages show that each output file holds its own page.
        const QByteArray pages = enginetest::postScript(72, 72, {QStringLiteral("0 0 0 1 setcmykcolor 0 0 36 72 rectfill"),
                                                                 QStringLiteral("0 0 0 0.5 setcmykcolor 0 0 72 72 rectfill")});
        loctest::Job j(QStringLiteral("A1"), {}, QSize(0, 0), {1, 2});
        // The scale is a size in millimetres, here the 72 by 72 points of the page, so the plate
        // comes out unscaled.
        j.edit = [](rip::XmlEdit& e) { e.setScale(loctest::shared(cmn::DimDouble(72 * MM_PER_POINT, 72 * MM_PER_POINT))); };
        auto dir = layout({j}, {}, [](rip::XmlPrint& p) {
            p.setDeviceProfile(loctest::GLOSSY, DEVICE_ICC);
            // The plates take this ink number although the pages paint in black. The page colour
            // only gives the amount of ink.
            p.setAppSepCdInk(5);
        }, rip::XmlLayout::IDX_DUPLEX_PRINT_OFF, 1);
        // This part does not go through ripLayout, so the fixture is pointed at the folder of job
        // A1 by hand, before the input is written.
        setJobDir(dirs[1]->getJobDir(QStringLiteral("A1"))->getDir());
        i_sInput = writeInput(QStringLiteral("in.ps"), pages);
        auto job = dirs[1]->getJobDir(QStringLiteral("A1"));
        auto loc = dir->createLocationPages();
        auto b = binding();
        ASSERT_EQ(b->appRip(*i_env, spool(), *job->getRipInfo(), *dir->getLayoutParam(), *dir->getPrintParam(),
                            *job->getEditParam(), *loc), 0)
            << i_log.handler->lines().join('\n').toStdString();
        // Each row holds a file, a column and the value expected there. Column 60 is empty on page
        // 1, where the black ends at 36, and carries 0.5 * 255, about 128, on page 2.
        for (const auto& [file, x, value] : QList<std::tuple<const char*, int, int>>{{"Rip_001.bin", 10, 255}, {"Rip_001.bin", 60, 0},
                                                                                      {"Rip_002.bin", 60, 128}}) {
            const QString path = jobFile(QLatin1String(file));
            ASSERT_EQ(rasterHeader(path).plates.size(), 1) << file;
            EXPECT_EQ(rasterHeader(path).plates.at(0).ink, 5) << file;
            EXPECT_NEAR(sample(path, QStringLiteral("Plate"), x, 36), value, 2) << file << " at " << x;
        }
    }
    // RIP separation: the page's process plates the print asks for, one file each.
    {
        // The page is covered with full magenta and a quarter of black, so both of the plates that
        // stay switched on have something to print.
        auto dir = ripLayout(patchPage(72, 72, QStringLiteral("0 0 0 0"), QStringLiteral("0 1 0 0.25"), 0, 0, 72), 72, 72, {},
                             [](rip::XmlPrint& p) {
                                 p.setRipSepPrintCyan(false);
                                 p.setRipSepPrintYellow(false);
                             },
                             2, QStringLiteral("R1"));
        auto job = dirs[2]->getJobDir(QStringLiteral("R1"));
        auto loc = dir->createLocationPages();
        // With cyan and yellow switched off, plates 2 and 4 remain. The output files keep these
        // numbers and are not counted anew, so Rip_001.bin never appears.
        ASSERT_EQ(loc->queryPages(), (QList<qint32>{2, 4}));
        auto b = binding();
        ASSERT_EQ(b->ripRip(*i_env, spool(), *job->getRipInfo(), *dir->getLayoutParam(), *dir->getPrintParam(),
                            *job->getEditParam(), *loc), 0)
            << i_log.handler->lines().join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_001.bin")))) << "cyan not asked for";
        EXPECT_EQ(sample(jobFile(QStringLiteral("Rip_002.bin")), QStringLiteral("Magenta"), 36, 36), 255);
        // A quarter of black is 0.25 * 255 = 63.75, which gives 64.
        EXPECT_NEAR(sample(jobFile(QStringLiteral("Rip_004.bin")), QStringLiteral("Black"), 36, 36), 64, 2);
    }
}

TEST_F(RipTest, SeparationAdjustmentSetOfTheJobShapesItsPlates)
{
    // A separation set whose limit curve halves the plate.
    QStringList curve;
    // The curve has 256 entries, one for each ink level, and each holds half its index in whole
    // numbers: 255 becomes 127 and 1 becomes 0.
    for (int i = 0; i < 256; ++i)
        curve << QString::number(i / 2);
    auto dir = ripLayout(patchPage(72, 72, QStringLiteral("0 0 0 0"), QStringLiteral("0 1 0 0"), 0, 0, 72), 72, 72,
                         [](rip::XmlEdit& e) { e.setSeparationAdjustFile(QStringLiteral("Half")); }, {}, 2, QStringLiteral("R2"));
    auto job = dirs[2]->getJobDir(QStringLiteral("R2"));
    // The edit document knows the set only by its name. The full path also depends on the device
    // profile, so it is asked for here instead of being put together in the test.
    const QString set = job->getEditParam()->querySeparationAdjustFilePath(DEVICE_ICC);
    ASSERT_FALSE(set.isEmpty());
    // The set has to be on disk before ripRip is called, and its path is known only after the
    // layout has been made.
    ASSERT_TRUE(testsupport::writeFile(set, "#Separation adjust setting\nLimitCurve_0004=" + curve.join(',').toLatin1() +
                                                "\nLimitSupp_0004=1\n_VERSION=2.00\n"));
    auto loc = dir->createLocationPages();
    auto b = binding();
    ASSERT_EQ(b->ripRip(*i_env, spool(), *job->getRipInfo(), *dir->getLayoutParam(), *dir->getPrintParam(),
                        *job->getEditParam(), *loc), 0)
        << i_log.handler->lines().join('\n').toStdString();
    // The page has full magenta, so the plate would hold 255 without the set. The last entry of
    // the curve brings it down to 127.
    EXPECT_NEAR(sample(jobFile(QStringLiteral("Rip_002.bin")), QStringLiteral("Magenta"), 36, 36), 127, 1);
}

TEST_F(RipTest, WhiteGenerationWritesTheLayersInTheirOrder)
{
    auto dir = ripLayout(cyanPatch(), 144, 72, [](rip::XmlEdit& e) {
        e.setAutoWhiteComposition(2);      // white where there is ink
        e.setAutoWhiteCompositionOrder(0); // white first
    }, [](rip::XmlPrint& p) { p.setSpecialColorset(WHITE_CLEAR_SET); });
    auto job = dirs[0]->getJobDir(QStringLiteral("J1"));
    auto whites = dir->createLocationWhites();
    // One job gives two locations, one for each layer. The white layer comes first because of the
    // order set above, so the first file is the white one and the second the colour.
    ASSERT_EQ(whites->queryPages(), (QList<qint32>{1, 2}));
    rip::CutInfo cut(job, whites, 0);
    auto b = binding();
    ASSERT_EQ(b->whiteGenerateRip(*i_env, spool(), *job->getRipInfo(), *dir->getLayoutParam(), *dir->getPrintParam(),
                                  *job->getEditParam(), *whites, cut), 0)
        << i_log.handler->lines().join('\n').toStdString();
    const QString white = jobFile(QStringLiteral("Rip_001.bin"));
    const QString colour = jobFile(QStringLiteral("Rip_002.bin"));
    ASSERT_EQ(rasterHeader(white).plates.size(), 1) << "the white layer holds only its plate";
    EXPECT_EQ(rasterHeader(white).plates.at(0).ink, loctest::WHITE);
    // The same point is sampled in both files. The white layer has to follow the cyan patch, while
    // the bare page at column 10 stays free of it.
    EXPECT_EQ(sample(white, QStringLiteral("White"), 54, 36), 255) << "under the ink";
    EXPECT_EQ(sample(white, QStringLiteral("White"), 10, 36), 0) << "no ink, no white";
    EXPECT_EQ(sample(colour, QStringLiteral("Cyan"), 54, 36), 255);
    // Only the process plates are here. White stays out of the colour layer, so it is not printed
    // twice.
    EXPECT_EQ(rasterHeader(colour).plates.size(), 4);
    EXPECT_TRUE(ripInfo().getPagePrintPlate(1)->value(loctest::WHITE)) << "layer 1 prints white";
    EXPECT_TRUE(ripInfo().getPagePrintPlate(2)->value(1)) << "layer 2 prints cyan";
    EXPECT_TRUE(i_observer.saw(QStringLiteral("page 2"))) << "the layers count as the pages";
}

TEST_F(RipTest, TileRipCutsTheTileOutOfTheTurnedImage)
{
    auto dir = tiledLayout(QStringLiteral("J1"));
    auto job = dirs[0]->getJobDir(QStringLiteral("J1"));
    auto tiles = dir->createLocationTiles();
    rip::CutInfo cut(job, tiles, 0);
    // Each row names a column, the plate that fills its tile and the plate that must be empty
    // there. A tile cut from the other column would fail both samples.
    for (const auto& [column, plate, other] : QList<std::tuple<int, const char*, const char*>>{{1, "Cyan", "Magenta"}, {2, "Magenta", "Cyan"}}) {
        auto b = binding();
        // The results go into the document of this one tile, which is fetched by column and row,
        // and not into the one shared by the whole job.
        ASSERT_EQ(b->tileRip(*i_env, spool(), *job->getTileInfo(column, 1), *dir->getLayoutParam(), *dir->getPrintParam(),
                             *job->getEditParam(), *tiles, cut, column, 1), 0)
            << i_log.handler->lines().join('\n').toStdString();
        const QString out = tiles->queryTileBinaryFilePath(column, 1);
        EXPECT_EQ(rasterHeader(out).width, 72) << column;
        EXPECT_EQ(sample(out, QLatin1String(plate), 36, 36), 255) << column;
        EXPECT_EQ(sample(out, QLatin1String(other), 36, 36), 0) << column;
        EXPECT_EQ(job->getTileInfo(column, 1)->queryBinaryFileSize(), QFileInfo(out).size()) << "the tile's own document";
    }
    // The second tile has its own origin, which is compared with the bound that the location works
    // out at the same resolution.
    EXPECT_EQ(rasterHeader(tiles->queryTileBinaryFilePath(2, 1)).originX, tiles->queryTileBoundX(RIP_DPI, RIP_DPI, 2, 1));
}

TEST_F(RipTest, ACancelEndsTheRipWithinTwoSecondsAndLeavesNoOutput)
{
    auto dir = ripLayout(slowPage(60), 72, 72);
    auto b = binding();
    // The cancel is given while the slow page is still being rendered, so this covers an
    // interrupted engine and not a RIP that never began.
    const auto [status, afterCancel] = cancelAfter(*b, 1000, [&] { return colorRip(*b, *dir); });
    EXPECT_EQ(status, -2);
    EXPECT_LT(afterCancel, 2000);
    // No part of a raster may stay behind under the final name, where it could be taken for a
    // finished one.
    EXPECT_FALSE(QFileInfo::exists(jobFile(QStringLiteral("Rip_001.bin"))));
    EXPECT_EQ(ripInfo().queryBinaryFileSize(), 0) << "the documents keep what they had";
    EXPECT_TRUE(i_observer.saw(QStringLiteral("cancel")));
    // Folders are listed as well as files, so a temporary folder left by the engine would show up
    // too.
    EXPECT_EQ(QDir(workDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()) << "nothing left in the work folder";
}

TEST_F(RipTest, TwoRipsRunAtOnce)
{
    auto one = ripLayout(cyanPatch(), 144, 72, {}, {}, 0, QStringLiteral("J1"));
    // Kept now, because the next layout moves the fixture to the folder of J2 and jobDir() then
    // answers that one.
    const QString firstJob = jobDir();
    // Made before the second layout for the same reason: the binding has to belong to the folder
    // of J1.
    auto b1 = binding();
    auto two = ripLayout(patchPage(144, 72, QStringLiteral("0 0 0 0"), QStringLiteral("0 0 1 0"), 36, 18, 36), 144, 72, {}, {}, 0,
                         QStringLiteral("J2"));
    auto b2 = binding();
    // The binding does not answer -9, so a RIP that never stored its result cannot pass for one
    // that succeeded.
    int s1 = -9, s2 = -9;
    // The first RIP has its own thread while the second runs on the test's. The join has to come
    // before s1 is read, since the other thread writes it.
    std::thread t([&] { s1 = colorRip(*b1, *one); });
    s2 = colorRip(*b2, *two);
    t.join();
    EXPECT_EQ(s1, 0);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(sample(firstJob + QStringLiteral("/Rip_001.bin"), QStringLiteral("Cyan"), 54, 36), 255);
    // The two pages differ only in the ink of the patch. Yellow without cyan in the second file
    // shows that the runs did not mix their inputs or outputs.
    EXPECT_EQ(sample(jobFile(QStringLiteral("Rip_001.bin")), QStringLiteral("Yellow"), 54, 36), 255);
    EXPECT_EQ(sample(jobFile(QStringLiteral("Rip_001.bin")), QStringLiteral("Cyan"), 54, 36), 0);
}

} // namespace
