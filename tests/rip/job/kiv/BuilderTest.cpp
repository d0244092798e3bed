/*
 * Checks which chain of requests the job builder makes for each command, without running any of
 * it. The first part is a table: one row per build, with its structure class, request text and
 * number of port questions, run through two parameterised tests, one where the builds succeed and
 * one where the operator cancels or the port is gone. Single tests then cover several jobs on a
 * layout, the plate pages written by a build, and the cut modes. The tile tests put RIP files into
 * the job folder before building, since the tile RIPs in some chains depend on what the colour
 * store finds there.
 */
#include "BuilderSupport.h"

#include "rip/dir/ClDirControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/job/CommandStructures.h"
#include "rip/job/StrctKivSpool.h"
#include "rip/job/StrctVxlPrint.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <functional>
#include <typeinfo>

namespace buildtest {
namespace {

using Structure = rip::AbJobBuilder::Structure;
using Build = std::function<Structure(rip::KivJobBuilder&, const Layout&, const Job&, int copies)>;

// True for S and for classes derived from it. A null structure gives false, because the cast of a
// null pointer is null. An instance such as is<rip::StrctVxlPrint> fits the structure column of
// the table as a plain function.
template <class S>
bool is(const Structure& s)
{
    return dynamic_cast<const S*>(s.get()) != nullptr;
}

// One line of the build table. The build and structure columns are callables, so builds with
// different parameter lists and result classes can go through the same two tests.
struct BuildRow
{
    const char* name;
    Build build;
    std::function<bool(const Structure&)> structure;
    int ports;         // file-name questions of one build
    QString requests;  // with two copies
};

// The three macros bring the builder's different signatures to the one of Build and drop what a
// build has no use for: here the job.
#define LAYOUT_BUILD(M) [](rip::KivJobBuilder& b, const Layout& l, const Job&, int n) { return b.M(l, n, key()); }
#define JOB_BUILD(M) [](rip::KivJobBuilder& b, const Layout& l, const Job& j, int n) { return b.M(j, l, n, key()); }
// Takes no copy number, so although the tests ask for two copies, the expected text of a RIP-only
// row is a single request.
#define RIP_ONLY(M) [](rip::KivJobBuilder& b, const Layout& l, const Job& j, int) { return b.M(j, l, key()); }

// Every build with two copies of a one-job layout: the request classes in order with their
// bindings, predecessors and copy numbers, the structure class and the port questions.
const BuildRow BUILDS[] = {
    {"ColorPagesRIP_Print", LAYOUT_BUILD(buildColorPagesRIP_Print), is<rip::StrctKivColorPagesRIP_Print>, 1,
     "ColorRip:K - | ColorPrint:P 0 1/2 | ColorPrint:P 1 2/2"},
    {"ColorPagesRIP_Print_Cut", LAYOUT_BUILD(buildColorPagesRIP_Print_Cut), is<rip::StrctKivColorPagesRIP_Print_Cut>, 2,
     "ColorRip:K - | ColorPrint:P 0 1/2 | Cut:C 1 1/2 | ColorPrint:P 2 2/2 | Cut:C 3 2/2"},
    {"ColorPagesPrint_Cut", LAYOUT_BUILD(buildColorPagesPrint_Cut), is<rip::StrctKivColorPagesPrint_Cut>, 2,
     "ColorRip:K - | ColorPrint:P 0 1/2 | Cut:C 1 1/2 | ColorPrint:P 2 2/2 | Cut:C 3 2/2"},
    {"ColorPagesCutOnly", LAYOUT_BUILD(buildColorPagesCutOnly), is<rip::StrctKivColorPagesCutOnly>, 1,
     "ColorRip:K - | Cut:C 0 1/2 | Cut:C 1 2/2"},
    {"ColorPagesPrintOnly", LAYOUT_BUILD(buildColorPagesPrintOnly), is<rip::StrctColorPagesPrintOnly>, 1,
     "ColorPrint:P - 1/2 | ColorPrint:P 0 2/2"},
    {"ColorRIPnPrint", JOB_BUILD(buildColorRIPnPrint), is<rip::StrctKivColorRIPnPrint>, 1,
     "ColorRipPrint:K - | ColorRipPrint:K 0"},
    {"ColorRIPnPrint_Cut", JOB_BUILD(buildColorRIPnPrint_Cut), is<rip::StrctKivColorRIPnPrint_Cut>, 2,
     "ColorRipPrint:K - | Cut:C 0 1/2 | ColorRipPrint:K 1 | Cut:C 2 2/2"},
    {"ColorRipOnly", RIP_ONLY(buildColorRipOnly), is<rip::StrctKivColorRipOnly>, 0, "ColorRip:K -"},
    {"AppPagesRIP_Print", LAYOUT_BUILD(buildAppPagesRIP_Print), is<rip::StrctKivAppPagesRIP_Print>, 1,
     "AppRip:K - | AppPrint:P 0 1/2 | AppPrint:P 1 2/2"},
    {"AppPagesPrintOnly", LAYOUT_BUILD(buildAppPagesPrintOnly), is<rip::StrctAppPagesPrintOnly>, 1,
     "AppPrint:P - 1/2 | AppPrint:P 0 2/2"},
    {"AppRipOnly", RIP_ONLY(buildAppRipOnly), is<rip::StrctKivAppRipOnly>, 0, "AppRip:K -"},
    {"RipPagesRIP_Print", LAYOUT_BUILD(buildRipPagesRIP_Print), is<rip::StrctKivRipPagesRIP_Print>, 1,
     "RipRip:K - | RipPrint:P 0 1/2 | RipPrint:P 1 2/2"},
    {"RipPagesPrintOnly", LAYOUT_BUILD(buildRipPagesPrintOnly), is<rip::StrctRipPagesPrintOnly>, 1,
     "RipPrint:P - 1/2 | RipPrint:P 0 2/2"},
    {"RipRipOnly", RIP_ONLY(buildRipRipOnly), is<rip::StrctKivRipRipOnly>, 0, "RipRip:K -"},
    {"PanelRIP_Print", LAYOUT_BUILD(buildPanelRIP_Print), is<rip::StrctKivPanelRIP_Print>, 1,
     "ColorRip:K - | PanelPrint:P 0 1/2 | PanelPrint:P 1 2/2"},
    {"PanelPrintOnly", LAYOUT_BUILD(buildPanelPrintOnly), is<rip::StrctPanelPrintOnly>, 1,
     "PanelPrint:P - 1/2 | PanelPrint:P 0 2/2"},
    {"PanelRipOnly", RIP_ONLY(buildPanelRipOnly), is<rip::StrctKivPanelRipOnly>, 0, "ColorRip:K -"},
    {"AnywhereRIP_Print", LAYOUT_BUILD(buildAnywhereRIP_Print), is<rip::StrctKivAnywhereRIP_Print>, 1,
     "ColorRip:K - | AnyPrint:P 0 1/2 | AnyPrint:P 1 2/2"},
    {"AnywherePrintOnly", LAYOUT_BUILD(buildAnywherePrintOnly), is<rip::StrctAnywherePrintOnly>, 1,
     "AnyPrint:P - 1/2 | AnyPrint:P 0 2/2"},
    {"JobLayerRIP_Print", LAYOUT_BUILD(buildJobLayerRIP_Print), is<rip::StrctKivJobLayerRIP_Print>, 1,
     "ColorRip:K - | JobLayerPrint:P 0 1/2 | JobLayerPrint:P 1 2/2"},
    {"JobLayerPrintOnly", LAYOUT_BUILD(buildJobLayerPrintOnly), is<rip::StrctJobLayerPrintOnly>, 1,
     "JobLayerPrint:P - 1/2 | JobLayerPrint:P 0 2/2"},
    {"WhiteGenerateRIP_Print", LAYOUT_BUILD(buildWhiteGenerateRIP_Print), is<rip::StrctKivWhiteGenerateRIP_Print>, 1,
     "WhiteRip:K - | LayerPrint:P 0 1/2 | LayerPrint:P 1 2/2"},
    {"WhiteGenerateRIPnPrint", JOB_BUILD(buildWhiteGenerateRIPnPrint), is<rip::StrctKivWhiteGenerateRIPnPrint>, 1,
     "WhiteRipPrint:K - | WhiteRipPrint:K 0"},
    {"WhiteGenerateRipOnly", RIP_ONLY(buildWhiteGenerateRipOnly), is<rip::StrctKivWhiteGenerateRipOnly>, 0,
     "WhiteRip:K -"},
    {"SpecialGenerateRIP_Print", LAYOUT_BUILD(buildSpecialGenerateRIP_Print), is<rip::StrctKivWhiteGenerateRIP_Print>,
     1, "WhiteRip:K - | LayerPrint:P 0 1/2 | LayerPrint:P 1 2/2"},
    {"SpecialGenerateRIPnPrint", JOB_BUILD(buildSpecialGenerateRIPnPrint), is<rip::StrctKivWhiteGenerateRIPnPrint>, 1,
     "WhiteRipPrint:K - | WhiteRipPrint:K 0"},
    {"SpecialGenerateRipOnly", RIP_ONLY(buildSpecialGenerateRipOnly), is<rip::StrctKivWhiteGenerateRipOnly>, 0,
     "WhiteRip:K -"},
    {"PageLayerPrintOnly", LAYOUT_BUILD(buildPageLayerPrintOnly), is<rip::StrctPageLayerPrintOnly>, 1,
     "LayerPrint:P - 1/2 | LayerPrint:P 0 2/2"},
    {"SpeciaLayerPrintOnly", LAYOUT_BUILD(buildSpeciaLayerPrintOnly), is<rip::StrctPageLayerPrintOnly>, 1,
     "LayerPrint:P - 1/2 | LayerPrint:P 0 2/2"},
    {"VxlPrint", [](rip::KivJobBuilder& b, const Layout&, const Job& j, int n) { return b.buildVxlPrint(j, n, key()); },
     is<rip::StrctVxlPrint>, 1, "VxlPrint:P - 1/2 | VxlPrint:P 0 2/2"},
    {"Spool", [](rip::KivJobBuilder& b, const Layout&, const Job& j, int) { return b.buildSpool(PRINTER, j, key()); },
     is<rip::StrctKivSpool>, 0, "PreRip:K - | Analyze:A 0 | Inspect:B 1"},
};

// Adds the table row as parameter to the builder fixture. SetUp runs anew for each row and test,
// so the question counter starts at 0.
class BuildTableTest : public BuilderTest, public ::testing::WithParamInterface<BuildRow>
{
};

TEST_P(BuildTableTest, BuildsTheChainOfItsCommand)
{
    const BuildRow& row = GetParam();
    const Layout l = printerLayout({loctest::Job(QStringLiteral("J1"))});
    // Two copies are the smallest number that shows how a copy is chained to the one before it,
    // and whether a cut sits between the prints.
    const Structure s = row.build(builder(), l, job(QStringLiteral("J1")), 2);
    ASSERT_TRUE(s);
    // On a mismatch the message names the class that was really built.
    EXPECT_TRUE(row.structure(s)) << typeid(*s).name();
    EXPECT_EQ(describe(*s), row.requests);
    EXPECT_TRUE(bindingsDistinct(*s));
    // Builds that both print and cut ask twice, those that do one of the two ask once, and the
    // RIP-only and spool builds do not ask.
    EXPECT_EQ(asked(), row.ports);
    EXPECT_EQ(s->getPrinterNo(), PRINTER);
}

// Without job port settings every build that prints or cuts is refused, the RIP-only builds
// and the spool build are not. Where a build asks twice, cancelling either question refuses it.
TEST_P(BuildTableTest, NeedsTheJobPortForEveryPrintAndCut)
{
    const BuildRow& row = GetParam();
    const Layout l = printerLayout({loctest::Job(QStringLiteral("J1"))});
    // Goes through the questions and cancels one of them per round. Rows that ask nothing still
    // get one round, to see that they succeed.
    for (int cancelled = 0; cancelled < std::max(row.ports, 1); ++cancelled) {
        SCOPED_TRACE(cancelled);
        QStringList answers;
        // A null text stands for the operator's cancel. With two ports the rounds use {null,
        // "job1.vxl"} and then {"job0.vxl", null}.
        for (int i = 0; i < row.ports; ++i)
            answers << (i == cancelled ? QString() : QStringLiteral("job%1.vxl").arg(i));
        {
            QMutexLocker lock(&i_lockAsk);
            // The callback picks its answer by this counter, so it has to go back to 0 before the
            // round's list is used.
            i_nAsked = 0;
        }
        answer(answers);
        const Structure s = row.build(builder(), l, job(QStringLiteral("J1")), 2);
        // Refused exactly when the row has port questions; a RIP-only or spool build must still
        // give a structure.
        EXPECT_EQ(s == nullptr, row.ports > 0);
        // The build stops at the cancelled question.
        EXPECT_EQ(asked(), row.ports > 0 ? cancelled + 1 : 0);
    }
    // Now the printer has no usable port code at all. The last round used up its answers, so a
    // question asked here would be answered with "job.vxl": a refusal comes from the port setting
    // and not from a cancel.
    models.printer->setPortCode(0);
    EXPECT_EQ(row.build(builder(), l, job(QStringLiteral("J1")), 2) == nullptr, row.ports > 0);
}

// The row name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Builds, BuildTableTest, ::testing::ValuesIn(BUILDS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuilderTest, MultiJobBuildsRipEveryJobAtOnceAndPrintAfterTheLast)
{
    const Layout l = printerLayout({loctest::Job(QStringLiteral("J1")), loctest::Job(QStringLiteral("J2"))});
    const Structure s = builder().buildAnywhereRIP_Print(l, 2, key());
    ASSERT_TRUE(s);
    // Neither RIP has a predecessor, so they may run side by side. The first copy waits for index
    // 1, the last RIP in the list, and the second copy for the first.
    EXPECT_EQ(describe(*s), "ColorRip:K - | ColorRip:K - | AnyPrint:P 1 1/2 | AnyPrint:P 2 2/2");
    const auto methods = s->getMethods();
    // Each RIP takes its own job and its own pages.
    const auto* rip1 = dynamic_cast<rip::ReqKivColorRip*>(methods[0].get());
    const auto* rip2 = dynamic_cast<rip::ReqKivColorRip*>(methods[1].get());
    ASSERT_TRUE(rip1 && rip2);
    EXPECT_EQ(rip1->getJobDir()->getSubDir(), "J1");
    EXPECT_EQ(rip2->getJobDir()->getSubDir(), "J2");
    // These compare pointers: two jobs must not share one location or cut object, or the RIP of
    // one would work with the pages of the other.
    EXPECT_NE(rip1->getLocation(), rip2->getLocation());
    EXPECT_NE(rip1->getCutInfo(), rip2->getCutInfo());
    const auto* print1 = dynamic_cast<rip::ReqAnywherePrint*>(methods[2].get());
    const auto* print2 = dynamic_cast<rip::ReqAnywherePrint*>(methods[3].get());
    ASSERT_TRUE(print1 && print2);
    // The two copies print the same pages, so here one shared location and one shared cut object
    // are expected.
    EXPECT_EQ(print1->getLocation(), print2->getLocation());
    EXPECT_EQ(print1->getCutInfo(), print2->getCutInfo());
}

TEST_F(BuilderTest, ColorRipOnlyRipsTheJobAtItsOwnPlaceAndRefusesAJobNotOnTheLayout)
{
    const Layout l = printerLayout({loctest::Job(QStringLiteral("J1")), loctest::Job(QStringLiteral("J2"))});
    const Structure s = builder().buildColorRipOnly(job(QStringLiteral("J2")), l, key());
    ASSERT_TRUE(s);
    // value(0) gives a null request for an empty list instead of reading out of range, and the
    // assertion below catches that.
    const auto* rip = dynamic_cast<rip::ReqKivColorRip*>(s->getMethods().value(0).get());
    ASSERT_TRUE(rip);
    // The general location has to be cast to its page class to ask which job its pages belong to.
    auto* pages = dynamic_cast<rip::LocationPages*>(rip->getLocation().get());
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->getJobDir()->getSubDir(), "J2");

    // J3 gets the same printer as the others, so the refusal can come from its absence on the
    // layout and not from a foreign printer.
    dirs[0]->getJobDir(QStringLiteral("J3"))->setPrinterNo(PRINTER);
    EXPECT_FALSE(builder().buildColorRipOnly(job(QStringLiteral("J3")), l, key()));
}

TEST_F(BuilderTest, PlateBuildsWriteThePlatesToRip)
{
    // Three switches that add plates, and the page list the build is expected to write.
    struct Case
    {
        bool overPrint, special, clear;
        QList<qint32> pages;
    };
    // Page 1 is there in each case. Over-print or special colour composition adds one page and
    // clear composition another, so {true, false, true} leads to {1, 2, 3}.
    const Case cases[] = {
        {false, false, false, {1}},
        {true, false, false, {1, 2}},
        {false, true, false, {1, 2}},
        {false, false, true, {1, 2}},
        {true, false, true, {1, 2, 3}},
        {false, true, true, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.overPrint << c.special << c.clear);
        loctest::Job j(QStringLiteral("J1"));
        // The two composition switches belong to the job's edit document and are set through the
        // hook. The hook refers to the current case, so the layout has to be made within the same
        // round.
        j.edit = [&](rip::XmlEdit& e) {
            e.setSpecialColorComposition(c.special);
            e.setClearComposition(c.clear);
        };
        const Layout l = printerLayout({j});
        // Over-print is a setting of the layout's print parameters, not of the job, so it is set
        // once the layout exists.
        l->getPrintParam()->setSpecialColorOverPrint(c.overPrint);
        ASSERT_TRUE(builder().buildSpecialGenerateRipOnly(job(QStringLiteral("J1")), l, key()));
        // The structure is not started: the build call itself has to leave the page list in the
        // job's RIP document.
        EXPECT_EQ(*job(QStringLiteral("J1"))->getRipInfo()->getPages(), c.pages);
        ASSERT_TRUE(builder().buildSpecialGenerateRIP_Print(l, 1, key()));
        EXPECT_EQ(*job(QStringLiteral("J1"))->getRipInfo()->getPages(), c.pages);
        // White plates are always the image and the white plate.
        ASSERT_TRUE(builder().buildWhiteGenerateRipOnly(job(QStringLiteral("J1")), l, key()));
        EXPECT_EQ(*job(QStringLiteral("J1"))->getRipInfo()->getPages(), (QList<qint32>{1, 2}));
        // RIP and print at once writes no list.
        job(QStringLiteral("J1"))->getRipInfo()->setPages(loctest::shared(QList<qint32>{9}));
        // The 9 planted above is a page that none of the plate builds writes, so finding it
        // unchanged after both calls shows that neither touched the list.
        ASSERT_TRUE(builder().buildSpecialGenerateRIPnPrint(job(QStringLiteral("J1")), l, 1, key()));
        ASSERT_TRUE(builder().buildWhiteGenerateRIPnPrint(job(QStringLiteral("J1")), l, 1, key()));
        EXPECT_EQ(*job(QStringLiteral("J1"))->getRipInfo()->getPages(), (QList<qint32>{9}));
    }
}

TEST_F(BuilderTest, CutModesOfTheColourBuilds)
{
    const Layout l = printerLayout({loctest::Job(QStringLiteral("J1"))});
    // Reads the cut mode from the first request, which is a colour RIP or a colour RIP-and-print
    // depending on the build. Any other first request gives -1, which matches no expectation
    // below.
    const auto modeOf = [](const Structure& s) {
        const auto* rip = dynamic_cast<rip::ReqKivColorRip*>(s->getMethods().value(0).get());
        const auto* ripPrint = dynamic_cast<rip::ReqKivColorRipPrint*>(s->getMethods().value(0).get());
        return rip ? rip->getCutInfo()->queryCut() : ripPrint ? ripPrint->getCutInfo()->queryCut() : -1;
    };
    // Mode 0 goes with the builds that do not cut. RIP_Print_Cut and Print_Cut give the same
    // request text in the table above, but here they differ: 1 for the first, 2 for the second,
    // which it shares with the cut-only build.
    EXPECT_EQ(modeOf(builder().buildColorPagesRIP_Print(l, 1, key())), 0);
    EXPECT_EQ(modeOf(builder().buildColorPagesRIP_Print_Cut(l, 1, key())), 1);
    EXPECT_EQ(modeOf(builder().buildColorPagesPrint_Cut(l, 1, key())), 2);
    EXPECT_EQ(modeOf(builder().buildColorPagesCutOnly(l, 1, key())), 2);
    EXPECT_EQ(modeOf(builder().buildColorRIPnPrint(job(QStringLiteral("J1")), l, 1, key())), 0);
    EXPECT_EQ(modeOf(builder().buildColorRIPnPrint_Cut(job(QStringLiteral("J1")), l, 1, key())), 1);
}

// --- tiles

class TileBuildTest : public BuilderTest
{
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        // The colour store answers which tiles have their RIP data.
        rip::ClDirControler::disposeInstance();
    }
    void TearDown() override
    {
        // The colour store goes before the base class tears down the folders it has been reading.
        rip::ClDirControler::disposeInstance();
        BuilderTest::TearDown();
    }

    // A job printing the tiles A (1,1), B (2,1) and C (3,1) in that order.
    Layout tiledLayout(const QList<QPoint>& tiles = {{1, 1}, {2, 1}, {3, 1}})
    {
        loctest::Job j(QStringLiteral("J1"));
        // The tiles are captured by value because the hook is kept in the job description and
        // called later by the layout code; the parameter may be a temporary.
        j.edit = [tiles](rip::XmlEdit& e) {
            e.setTiling(true);
            e.setTilePrintTile(loctest::shared(tiles));
        };
        return printerLayout({j});
    }

    // Writes the RIP data of a tile into the job folder, as a finished tile RIP leaves them.
    void ripped(const QPoint& tile)
    {
        const Job j = job(QStringLiteral("J1"));
        // The colour store reads the job from its folder.
        ASSERT_TRUE(QDir().mkpath(j->getDir()));
        ASSERT_TRUE(j->savePropDir());
        ASSERT_TRUE(j->saveEditParam());
        ASSERT_TRUE(j->saveRipInfo());
        // The sizes in the tile's RIP document agree with the two files written below: "bin!" and
        // "cmyk" are 4 bytes each.
        auto info = std::make_shared<rip::XmlRip>();
        info->setDefaults();
        info->setBinaryFileSize(qint64(4));
        info->setCmykFileSize(qint64(4));
        ASSERT_TRUE(j->saveTileInfo(info, tile.x(), tile.y()));
        // Column and row are padded to two digits: tile (2,1) gives the stem Tile_02_01_001. in
        // the job folder.
        const QString stem = QStringLiteral("%1/Tile_%2_%3_001.").arg(j->getDir()).arg(tile.x(), 2, 10, QLatin1Char('0')).arg(tile.y(), 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(testsupport::writeFile(stem + QStringLiteral("bin"), "bin!"));
        ASSERT_TRUE(testsupport::writeFile(stem + QStringLiteral("cmyk"), "cmyk"));
    }

    void useColourStore()
    {
        // The source asks for the instance on each call instead of keeping a pointer, so a test
        // may dispose of the store halfway and the next build gets a new one.
        rip::ClassUtil::setDirControlerSource(0, []() -> rip::AbDirControler* { return rip::ClDirControler::getInstance(); });
    }
};

TEST_F(TileBuildTest, TileMajorBuildRipsOnlyTilesWithoutRipData)
{
    const Layout l = tiledLayout();
    // Only the middle tile gets its data, so the chain has to show a tile with a RIP before and
    // after one without.
    ripped({2, 1});
    useColourStore();
    const Structure s = builder().buildTileRIP_Print(l, 2, key(), nullptr);
    ASSERT_TRUE(s);
    EXPECT_TRUE(is<rip::StrctKivTileRIP_Print>(s));
    // Indexes 0 to 2 are the RIP and two prints of t11. Tile t21 has its data, so its first copy
    // at 3 waits for nothing; t31 starts again with a RIP at 5. The first request of a tile has no
    // predecessor, so the tiles do not wait for one another.
    EXPECT_EQ(describe(*s), "TileRip:K - t11 | TilePrint:P 0 t11 1/2 | TilePrint:P 1 t11 2/2 | "
                            "TilePrint:P - t21 1/2 | TilePrint:P 3 t21 2/2 | "
                            "TileRip:K - t31 | TilePrint:P 5 t31 1/2 | TilePrint:P 6 t31 2/2");
    EXPECT_TRUE(bindingsDistinct(*s));
    // The RIP requests are told the tiles to RIP; the prints the whole print list.
    const auto* rip = dynamic_cast<rip::ReqKivTileRip*>(s->getMethods()[0].get());
    ASSERT_TRUE(rip);
    // The list leaves out (2,1), although that tile is printed, while the print request below, the
    // first copy of t21, still knows the three tiles.
    EXPECT_EQ(rip->getTileNumbers(), (QList<QPoint>{{1, 1}, {3, 1}}));
    const auto* print = dynamic_cast<rip::ReqTilePrint*>(s->getMethods()[3].get());
    ASSERT_TRUE(print);
    EXPECT_EQ(print->getTileNumbers(), (QList<QPoint>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(TileBuildTest, FreePlacementRipsFirstThenPrintsTheSet)
{
    const Layout l = tiledLayout();
    ripped({2, 1});
    useColourStore();
    const Structure s = builder().buildTileAnywhereRIP_Print(l, 2, key(), nullptr);
    ASSERT_TRUE(s);
    // The RIPs of the two unripped tiles stand first and wait for nothing; the first print waits
    // for the last of them at index 1. The prints show no tile because one request prints the
    // whole set.
    EXPECT_EQ(describe(*s), "TileRip:K - t11 | TileRip:K - t31 | TileAnyPrint:P 1 1/2 | TileAnyPrint:P 2 2/2");

    // Every tile ripped: the first print waits for nothing.
    ripped({1, 1});
    ripped({3, 1});
    // The store is dropped after the new files are written, so the next build looks at the folder
    // again and cannot answer from what it read before.
    rip::ClDirControler::disposeInstance();
    const Structure none = builder().buildTileAnywhereRIP_Print(l, 1, key(), nullptr);
    ASSERT_TRUE(none);
    EXPECT_EQ(describe(*none), "TileAnyPrint:P - 1/1");
}

TEST_F(TileBuildTest, RipOnlyIsRefusedWhenNothingIsLeftToRip)
{
    const Layout l = tiledLayout({{1, 1}, {2, 1}});
    ripped({2, 1});
    useColourStore();
    const Structure s = builder().buildTileRipOnly(job(QStringLiteral("J1")), l, key());
    ASSERT_TRUE(s);
    EXPECT_TRUE(is<rip::StrctKivTileRipOnly>(s));
    // Of the two tiles only (1,1) lacks its data, so one RIP is left. No port question is asked
    // because nothing is printed.
    EXPECT_EQ(describe(*s), "TileRip:K - t11");
    EXPECT_EQ(asked(), 0);

    ripped({1, 1});
    rip::ClDirControler::disposeInstance();
    // With both tiles ripped there would be no request left, and the build returns no structure.
    EXPECT_FALSE(builder().buildTileRipOnly(job(QStringLiteral("J1")), l, key()));
}

TEST_F(TileBuildTest, RipAndPrintBuildsRipEveryTileAgain)
{
    const Layout l = tiledLayout({{1, 1}, {2, 1}});
    ripped({2, 1});
    useColourStore();
    const Structure plain = builder().buildTileRIPnPrint(job(QStringLiteral("J1")), l, 2, key());
    ASSERT_TRUE(plain);
    EXPECT_TRUE(is<rip::StrctKivTileRIPnPrint>(plain));
    // Tile (2,1) is ripped again in spite of its data. Unlike the tile-major build, the requests
    // form one chain across the tiles: the first copy of t21 waits for index 1, the last copy of
    // t11.
    EXPECT_EQ(describe(*plain), "TileRipPrint:K - t11 1/2 | TileRipPrint:K 0 t11 2/2 | "
                                "TileRipPrint:K 1 t21 1/2 | TileRipPrint:K 2 t21 2/2");
    EXPECT_TRUE(bindingsDistinct(*plain));
}

TEST_F(TileBuildTest, OptimisedRipAndPrintRipsEachTileOnceAndPrintsTheRest)
{
    const Layout l = tiledLayout();
    const Structure s = builder().buildTileRIPnPrintOptimize(job(QStringLiteral("J1")), l, 3, key());
    ASSERT_TRUE(s);
    // Three tiles with three copies each give 9 requests: per tile one RIP-and-print and two plain
    // prints.
    EXPECT_EQ(s->getMethods().size(), 9);
    // The RIP-and-print makes the first copy and counts as 1/1; the remaining 3 - 1 = 2 copies are
    // numbered afresh as 1/2 and 2/2. The chain runs on across the tiles.
    EXPECT_EQ(describe(*s), "TileRipPrint:K - t11 1/1 | TilePrint:P 0 t11 1/2 | TilePrint:P 1 t11 2/2 | "
                            "TileRipPrint:K 2 t21 1/1 | TilePrint:P 3 t21 1/2 | TilePrint:P 4 t21 2/2 | "
                            "TileRipPrint:K 5 t31 1/1 | TilePrint:P 6 t31 1/2 | TilePrint:P 7 t31 2/2");
    EXPECT_TRUE(bindingsDistinct(*s));
    // With a single copy the RIP-and-print covers everything, so no plain print follows.
    EXPECT_EQ(describe(*builder().buildTileRIPnPrintOptimize(job(QStringLiteral("J1")), l, 1, key())),
              "TileRipPrint:K - t11 1/1 | TileRipPrint:K 0 t21 1/1 | TileRipPrint:K 1 t31 1/1");
}

TEST_F(TileBuildTest, PrintOnlyBuildsWaitForNothing)
{
    const Layout l = tiledLayout({{1, 1}, {2, 1}});
    const Structure s = builder().buildTilePrintOnly(l, 2, key(), nullptr);
    ASSERT_TRUE(s);
    EXPECT_TRUE(is<rip::StrctTilePrintOnly>(s));
    // Here even the second copy of a tile has no predecessor. The free placement below differs:
    // its second copy waits for the first at index 0.
    EXPECT_EQ(describe(*s), "TilePrint:P - t11 1/2 | TilePrint:P - t11 2/2 | TilePrint:P - t21 1/2 | TilePrint:P - t21 2/2");
    const Structure any = builder().buildTileAnywherePrintOnly(l, 2, key(), nullptr);
    ASSERT_TRUE(any);
    EXPECT_TRUE(is<rip::StrctTileAnywherePrintOnly>(any));
    EXPECT_EQ(describe(*any), "TileAnyPrint:P - 1/2 | TileAnyPrint:P 0 2/2");
}

// An empty print list would give a structure that never ends: those builds are refused; the
// free placements still print the (empty) set.
TEST_F(TileBuildTest, AnEmptyTilePrintListIsRefused)
{
    // The braces pass an empty list; they do not select the default of three tiles.
    const Layout l = tiledLayout({});
    EXPECT_FALSE(builder().buildTileRIP_Print(l, 1, key(), nullptr));
    EXPECT_FALSE(builder().buildTileRIPnPrint(job(QStringLiteral("J1")), l, 1, key()));
    EXPECT_FALSE(builder().buildTileRIPnPrintOptimize(job(QStringLiteral("J1")), l, 1, key()));
    EXPECT_FALSE(builder().buildTilePrintOnly(l, 1, key(), nullptr));
    EXPECT_FALSE(builder().buildTileRipOnly(job(QStringLiteral("J1")), l, key()));
    EXPECT_TRUE(builder().buildTileAnywherePrintOnly(l, 1, key(), nullptr));
    EXPECT_TRUE(builder().buildTileAnywhereRIP_Print(l, 1, key(), nullptr));
}

} // namespace
} // namespace buildtest
