#include "rip/dir/StoreTestSupport.h"

#include "rip/dir/ClDirControler.h"
#include "rip/dir/DirClasses.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/AbArrangementCheck.h"
#include "rip/editor/AbVrtclArrangementCheck.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorClasses.h"
#include "rip/editor/image/ArrangementCondition.h"
#include "rip/editor/image/ArrangementNest.h"
#include "rip/editor/image/ArrangementRows.h"
#include "rip/editor/image/ArrangementSequential.h"
#include "rip/editor/image/AbTileArrangement.h"
#include "rip/editor/image/TileDelegator.h"
#include "rip/editor/image/TilePlaceParam.h"
#include "rip/editor/EditorControler.h"
#include "rip/properties/AbPropArea.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/unit/UnitUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace {

using jobdocs::FLAT;
using storetest::ROLL;

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

QString msg(const char* key)
{
    return rip::MsgLocalizer::getInstance().getString(L(key));
}

QString msg(const char* key, const QString& arg)
{
    return rip::MsgLocalizer::getInstance().getFormatString(L(key), arg);
}

// The main window reduced to the warnings it shows.
class WarningWindow final : public rip::IfMainWindow
{
public:
    void showAdvice(const QString&) override {}
    void showInfo(const QString&) override {}
    void showQuietInfo(const QString&) override {}
    void showWarning(const QString& text) override { warnings.append(text); }
    void startProgress() override {}
    void stopProgress() override {}
    void clearProgress() override {}
    void setProgress(qint32) override {}
    qint32 getProgress() const override { return 0; }
    bool isProgressIndeterminate() const override { return false; }
    void setWindowEnabled(bool) override {}
    qint32 getMethod() const override { return 0; }
    QStringList warnings;
};

// The roll printer's status as the check reads it: its setup and the loaded media.
class RollStat final : public rip::AbPrnStatControler
{
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool init() override { return true; }
    void setSetup(std::shared_ptr<rip::AbPropPrnSetup> s) { i_propSetup = std::move(s); }
    void setStatus(std::shared_ptr<rip::AbPrnStat> s) { i_statPrn = std::move(s); }
};

struct JobShape
{
    double x;
    double y;
    double width;
    double height;
    bool cut = false;
    std::function<void(rip::XmlEdit&)> more = {};
    // Tile placements: tile number and offset.
    QList<QPair<QPoint, cmn::PtDouble>> tiles = {};
};

// A tiling job cut into columns of the given widths and one row of the given height, every
// tile unturned, without overlaps, printing the listed tiles.
std::function<void(rip::XmlEdit&)> tiled(const QList<double>& widths, double height, const QList<QPoint>& printed)
{
    return [=](rip::XmlEdit& e) {
        e.setTiling(true);
        auto scan = std::make_shared<rip::XmlEdit::DoubleArray>();
        double total = 0.0;
        rip::XmlEdit::TileRotateTable rotates;
        for (double w : widths) {
            scan->append(w);
            total += w;
            rotates.append(rip::XmlEdit::IntArray{0});
        }
        e.setTileScanPositions(scan);
        e.setTileFeedPositions(std::make_shared<rip::XmlEdit::DoubleArray>(rip::XmlEdit::DoubleArray{height}));
        e.setTileRotates(std::make_shared<rip::XmlEdit::TileRotateTable>(rotates));
        e.setTileWorkSize(std::make_shared<cmn::RectDouble>(0.0, 0.0, total, height));
        e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(printed));
        e.setTileOverlap(0.0);
        for (const auto& side : {&rip::XmlEdit::setTileOverlapTop, &rip::XmlEdit::setTileOverlapLeft,
                                 &rip::XmlEdit::setTileOverlapBottom, &rip::XmlEdit::setTileOverlapRight})
            (e.*side)(false);
        e.setTilePrintNumber(false);
        e.setPrintCutline(false);
    };
}

class ArrangementCheckTest : public storetest::StoreTest
{
public:
    void SetUp() override
    {
        StoreTest::SetUp();
        rip::DirClasses::registerClasses();
        rip::EditorClasses::registerClasses();
        rip::ClassUtil::setPrinterKeySource([](qint32 printerNo) -> std::optional<rip::ClassUtil::PrinterKeys> {
            if (printerNo == ROLL)
                return rip::ClassUtil::PrinterKeys{true, L("0102"), L("01"), L("Roll 1")};
            if (printerNo == FLAT)
                return rip::ClassUtil::PrinterKeys{false, L("0302"), L("01"), L("Flat 2")};
            return std::nullopt;
        });
        answers = std::make_shared<rip::ScriptedMsgPresenter>(0);
        rip::MsgIssue::setPresenter(answers);
        rip::MainWindow::setIfMainWindow(&window);
        i_env->setLengthUnit(0);
        setMedia(false, 1000.0, 0.0, 0.0);
        rollStat->setSetup(setup);
        rip::PrnStatControlers::disposeInstance();
        rip::PrnStatControlers::setControlerFactory(
            [this](int printerNo) { return printerNo == ROLL ? rollStat : nullptr; });
    }

    void TearDown() override
    {
        rip::PrnStatControlers::setControlerFactory({});
        rip::PrnStatControlers::disposeInstance();
        rip::MainWindow::setIfMainWindow(nullptr);
        rip::ClassUtil::setPrinterKeySource({});
        StoreTest::TearDown();
    }

    rip::ClDirControler& cl() { return *rip::ClDirControler::getInstance(); }

    // The jobs placed at their offsets (corner policy: the offset is the job's near corner).
    rip::AbArrangementCheck::Jobs place(const QList<JobShape>& shapes)
    {
        QList<rip::PositionJob> positions;
        QList<std::shared_ptr<rip::JobDir>> dirs;
        for (const JobShape& shape : shapes) {
            const QString key = create(cl(), outsideFile(L("a.ps")), true);
            EXPECT_FALSE(key.isEmpty());
            const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
            addPreviews(*job, 1);
            rip::XmlEdit& edit = *job->getEditParam();
            edit.setScale(std::make_shared<cmn::DimDouble>(shape.width, shape.height));
            if (shape.cut)
                edit.setCutFile(L("Contour"));
            if (shape.more)
                shape.more(edit);
            positions.append(rip::PositionJob(key, cmn::PtDouble(shape.x, shape.y), 0));
            for (const auto& [tile, offset] : shape.tiles)
                positions.last().addTile(tile, offset);
            dirs.append(job);
        }
        layout.setPositions(positions);
        rip::AbArrangementCheck::Jobs jobs;
        for (const std::shared_ptr<rip::JobDir>& job : dirs)
            jobs.append(std::make_shared<rip::EditJobStructure>(print, layout, job, false));
        return jobs;
    }

    bool check(int printerNo, rip::AbXmlArea& area, const rip::AbArrangementCheck::Jobs& jobs, bool interactive = false)
    {
        const std::shared_ptr<rip::AbArrangementCheck> made =
            rip::ClassUtil::createArrangementCheckInstance(printerNo, 0);
        EXPECT_TRUE(made);
        return made && made->checkJobArrangement(print, area, layout, jobs, interactive);
    }

    std::shared_ptr<rip::XmlAreaV> rollArea()
    {
        auto area = std::make_shared<rip::XmlAreaV>();
        area->setPrinter(ROLL);
        return area;
    }

    std::shared_ptr<rip::XmlAreaF> flatArea(double width, double height)
    {
        addPreset(L("Table"), 0.0, 0.0, width, height);
        auto area = newDoc<rip::XmlAreaF>(FLAT);
        area->setPrintAreaName(L("Table"));
        return area;
    }

    // Two rolls loaded: media reported scan mm wide, the right one rightWidth, the left one
    // starting at leftOrg.
    void loadTwoRolls(qint64 scan, qint32 rightWidth, qint32 leftOrg)
    {
        rollModel->set(L(rip::AbPropModel::A_TWIN_ROLL), true);
        // The registry takes the controller first (and with it a first reading).
        ASSERT_EQ(rip::PrnStatControlers::getInstance().getControler(ROLL), rollStat.get());
        setMedia(true, 0.0, 0.0, 0.0);
        auto status = std::make_shared<jobdocs::TestStatus>(*rollStat);
        status->notifyMediaStatus(scan, -1, 0.2f, 2, 0, rightWidth, leftOrg, -1);
        rollStat->setStatus(status);
        auto areaStatus = std::make_shared<jobdocs::TestStatus>(stat);
        areaStatus->notifyMediaStatus(scan, -1, 0.2f, 2, 0, rightWidth, leftOrg, -1);
        stat.setStatus(areaStatus);
    }

    QStringList questions() const
    {
        QStringList texts;
        for (const rip::ScriptedMsgPresenter::Entry& e : answers->questions())
            texts.append(e.text);
        return texts;
    }

    rip::XmlPrint print;
    rip::XmlLayout layout;
    WarningWindow window;
    std::shared_ptr<rip::ScriptedMsgPresenter> answers;
    std::shared_ptr<RollStat> rollStat = std::make_shared<RollStat>();
};

// One job against a 1000 mm roll of unlimited length and a 600 x 400 mm table: inside, wholly
// outside, running over an edge within or beyond the tolerance (mm and inch), with and without
// a cut set, and the operator's answer to the question.
TEST_F(ArrangementCheckTest, OneJobAgainstTheArea)
{
    struct Case
    {
        const char* name;
        int printer;
        JobShape job;
        qint32 unit;
        int answer;
        bool passes;
        QString warning;  // to the main window; empty: none
        bool asked;
    };
    const QString asked = msg(rip::AbArrangementCheck::MSG_JOB_OUT_RANGE);
    const QList<Case> cases{
        {"inside the roll", ROLL, {10, 10, 200, 100}, 0, 0, true, {}, false},
        {"across beyond the roll", ROLL, {1100, 0, 200, 100}, 0, 0, false, msg("EJ0_EDT008_JOB_AREA_OUT"), false},
        {"beyond the end of an unlimited roll", ROLL, {0, 100000, 200, 100}, 0, 0, false,
         msg("EJ1_EDT042_ARRANGE_OUT_MEDIA_FEED", rip::UnitUtil::getLengthString(100000.0)), false},
        {"runs past the end of an unlimited roll", ROLL, {0, 99950, 200, 100}, 0, 0, true, {}, false},
        {"over the edge within the mm tolerance", ROLL, {800.004, 0, 200, 100}, 0, 0, true, {}, false},
        {"over the edge beyond the mm tolerance, yes", ROLL, {800.006, 0, 200, 100}, 0, 0, true, {}, true},
        {"over the edge beyond the mm tolerance, no", ROLL, {800.006, 0, 200, 100}, 0, 1, false, {}, true},
        {"over the edge, closed without an answer", ROLL, {800.006, 0, 200, 100}, 0, -1, true, {}, true},
        {"over the edge within the inch tolerance", ROLL, {800.1, 0, 200, 100}, 1, 0, true, {}, false},
        {"over the edge beyond the inch tolerance", ROLL, {800.2, 0, 200, 100}, 1, 1, false, {}, true},
        {"a cut job over the edge", ROLL, {800.006, 0, 200, 100, true}, 0, 0, false,
         msg("EJ0_EDT063_CUT_JOB_OUT_RANGE"), false},
        {"inside the table", FLAT, {0, 0, 600, 400}, 0, 0, true, {}, false},
        {"beyond the table's far edge", FLAT, {0, 400, 200, 100}, 0, 0, false, msg("EJ0_EDT008_JOB_AREA_OUT"), false},
        {"over the table's far edge", FLAT, {0, 350, 200, 100}, 0, 1, false, {}, true},
        // 0.01 - 0.005 is 0.005 in binary too: the shortfall is the tolerance itself.
        {"over the table's near edge by exactly the tolerance", FLAT, {-0.005, 0, 0.01, 0.01}, 0, 1, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_env->setLengthUnit(c.unit);
        answers->clear();
        answers->setDefaultAnswer(c.answer);
        window.warnings.clear();
        const auto area = c.printer == ROLL ? std::shared_ptr<rip::AbXmlArea>(rollArea())
                                            : std::shared_ptr<rip::AbXmlArea>(flatArea(600, 400));
        EXPECT_EQ(check(c.printer, *area, place({c.job})), c.passes);
        EXPECT_EQ(window.warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(questions(), c.asked ? QStringList{asked} : QStringList());
    }
}

// Several jobs: no job passes silently; a job wholly outside after one that runs over the edge
// refuses without a question; two jobs over the edge ask once.
TEST_F(ArrangementCheckTest, SeveralJobs)
{
    const auto area = rollArea();
    EXPECT_TRUE(check(ROLL, *area, {}));
    EXPECT_TRUE(window.warnings.isEmpty());

    EXPECT_FALSE(check(ROLL, *area, place({{900, 0, 200, 100}, {2000, 0, 200, 100}})));
    EXPECT_EQ(window.warnings, QStringList{msg("EJ0_EDT008_JOB_AREA_OUT")});
    EXPECT_TRUE(questions().isEmpty());

    window.warnings.clear();
    EXPECT_TRUE(check(ROLL, *area, place({{900, 0, 200, 100}, {-50, 200, 200, 100}})));
    EXPECT_TRUE(window.warnings.isEmpty());
    EXPECT_EQ(questions().size(), 1);
}

// In the editor the refusal goes to the editor, not to the main window.
TEST_F(ArrangementCheckTest, InteractiveMessagesGoToTheEditor)
{
    const auto area = rollArea();
    const rip::AbArrangementCheck::Jobs jobs = place({{1100, 0, 200, 100}});
    answers->clear();
    EXPECT_FALSE(check(ROLL, *area, jobs, true));
    EXPECT_TRUE(window.warnings.isEmpty());
    ASSERT_EQ(answers->messages().size(), 1);
    EXPECT_EQ(answers->messages().first().text, msg("EJ0_EDT008_JOB_AREA_OUT"));
}

// Centring across the media moves the whole layout to the middle of the print area (of the
// duplex area less the duplex unit's room when both sides print) before the jobs are tested.
TEST_F(ArrangementCheckTest, ScanCentring)
{
    struct Case
    {
        const char* name;
        bool centred;
        qint32 duplex;
        JobShape job;
        bool asked;
    };
    const QList<Case> cases{
        {"off: over the edge", false, 0, {900, 0, 200, 100}, true},
        {"on: moved into the middle", true, 0, {900, 0, 200, 100}, false},
        {"on: a wide job fits the middle", true, 0, {0, 0, 980, 100}, false},
        {"on with duplex: the same job runs over", true, 1, {0, 0, 980, 100}, true},
        {"on with duplex: a narrower one fits", true, 1, {0, 0, 900, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers->clear();
        const auto area = rollArea();
        area->setScanCentering(c.centred);
        layout.setDuplexPrint(c.duplex);
        EXPECT_TRUE(check(ROLL, *area, place({c.job})));
        EXPECT_EQ(questions().size(), c.asked ? 1 : 0);
    }
}

// With both sides printed, centring puts the layout in the middle of the duplex area less the
// duplex unit's 70 mm room, beyond that room: a strip at the middle of the whole room-less width
// stays clear of a centred 100 mm job.
TEST_F(ArrangementCheckTest, DuplexCentringKeepsTheDuplexUnitsRoom)
{
    class StripCheck final : public rip::AbVrtclArrangementCheck
    {
    public:
        explicit StripCheck(const cmn::RectDouble& strip) : rip::AbVrtclArrangementCheck(ROLL), i_strip(strip) {}

    protected:
        std::optional<cmn::RectDouble> _getTwinRollMiddleArea() override { return i_strip; }

    private:
        cmn::RectDouble i_strip;
    };
    const auto area = rollArea();
    area->setScanCentering(true);
    layout.setDuplexPrint(1);
    const double d = area->queryDuplexPrintArea()->getWidth();
    ASSERT_GT(d, 200.0);
    const double middle = (d - 70.0) / 2.0;
    const rip::AbArrangementCheck::Jobs jobs = place({{0, 0, 100, 100}});
    // The job lies from middle + 20 to middle + 120.
    EXPECT_TRUE(StripCheck({middle - 5.0, 0, 10.0, 100000}).checkJobArrangement(print, *area, layout, jobs, false));
    EXPECT_FALSE(StripCheck({middle + 110.0, 0, 10.0, 100000}).checkJobArrangement(print, *area, layout, jobs, false));
    EXPECT_EQ(window.warnings, QStringList{msg("EJ0_EDT032_JOB_MIDDLE_AREA")});
}

// With two rolls loaded on a twin-roll printer with automatic media width, no job (and no copy
// of a job of several copies) may lie on the strip between the rolls beyond the tolerance.
TEST_F(ArrangementCheckTest, TwinRollMiddleStrip)
{
    const auto copies = [](int count, int perRow) {
        return [count, perRow](rip::XmlEdit& e) {
            e.setDuplicateCount(count);
            e.setDuplicateScanCount(perRow);
            e.setDuplicateMarginScan(10.0);
            e.setDuplicateMarginFeed(10.0);
        };
    };
    struct Case
    {
        const char* name;
        JobShape job;
        bool passes;
    };
    // The strip lies from 450 to 550 mm across a 1600 mm roll.
    const QList<Case> cases{
        {"beside the strip", {0, 0, 200, 100}, true},
        {"touching it", {250, 0, 200, 100}, true},
        {"on it within the tolerance", {250.004, 0, 200, 100}, true},
        {"on it", {300, 0, 200, 100}, false},
        {"five copies in rows of four: the fifth starts the second row", {0, 0, 100, 50, false, copies(5, 4)}, true},
        {"a copy of the first row on it", {0, 0, 100, 50, false, copies(5, 5)}, false},
    };
    loadTwoRolls(1600, 450, 550);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.warnings.clear();
        const auto area = rollArea();
        EXPECT_EQ(check(ROLL, *area, place({c.job})), c.passes);
        EXPECT_EQ(window.warnings, c.passes ? QStringList() : QStringList{msg("EJ0_EDT032_JOB_MIDDLE_AREA")});
    }
    // Without automatic media width there is no strip.
    window.warnings.clear();
    setup->set(L(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), false);
    setup->set(L(rip::AbPropPrnSetup::USER_MEDIA_WIDTH), 1600.0);
    EXPECT_TRUE(check(ROLL, *rollArea(), place({{300, 0, 200, 100}})));
    EXPECT_TRUE(window.warnings.isEmpty());
}

// A tiling job on a model that tiles is tested tile by tile, each tile named by its place in
// the print list; a table of width 0 takes any tiles.
TEST_F(ArrangementCheckTest, TilesOfATilingJob)
{
    flatModel->set(L(rip::AbPropModel::F_TILING), true);
    const QList<QPoint> both{{1, 1}, {2, 1}};
    const auto twoTiles = [&](double secondX, bool cut) {
        JobShape shape{0, 0, 600, 200, cut, tiled({300, 300}, 200, both)};
        shape.tiles = {{{1, 1}, cmn::PtDouble(0, 0)}, {{2, 1}, cmn::PtDouble(secondX, 0)}};
        return shape;
    };
    struct Case
    {
        const char* name;
        double tableWidth;
        JobShape job;
        int answer;
        bool passes;
        QString warning;
        QString question;
    };
    const QList<Case> cases{
        {"both on the table", 600, twoTiles(300, false), 0, true, {}, {}},
        {"the second beside it", 600, twoTiles(700, false), 0, false, msg("EJ0_EDT028_TILE_AREA_OUT", L("2")), {}},
        {"the second over the edge, no", 600, twoTiles(350, false), 1, false, {},
         msg("CJ0_EDT029_TILE_OUT_RANGE", L("2"))},
        {"the second over the edge, yes", 600, twoTiles(350, false), 0, true, {},
         msg("CJ0_EDT029_TILE_OUT_RANGE", L("2"))},
        {"the second to be cut over the edge", 600, twoTiles(350, true), 0, false,
         msg("EJ1_EDT064_CUT_TILE_OUT_RANGE", L("2")), {}},
        {"a table of width 0", 0, twoTiles(700, false), 0, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto area = flatArea(c.tableWidth, 400);
        const rip::AbArrangementCheck::Jobs jobs = place({c.job});
        answers->clear();
        answers->setDefaultAnswer(c.answer);
        window.warnings.clear();
        EXPECT_EQ(check(FLAT, *area, jobs), c.passes);
        EXPECT_EQ(window.warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(questions(), c.question.isEmpty() ? QStringList() : QStringList{c.question});
    }
    // Without the model's tiling the job is tested whole: placed at 0 it lies on the table.
    flatModel->set(L(rip::AbPropModel::F_TILING), false);
    window.warnings.clear();
    EXPECT_TRUE(check(FLAT, *flatArea(600, 400), place({twoTiles(700, false)})));
    EXPECT_TRUE(window.warnings.isEmpty());
}

// On a roll that centres across the media, stacked tiles are each centred by their own width;
// freely placed tiles move with the layout as a whole. A narrow tile printed before one wider
// than the roll stays on the media only when it is centred by itself.
TEST_F(ArrangementCheckTest, TilesOnACentredRoll)
{
    rollModel->set(L(rip::AbPropModel::F_TILING), true);
    const QList<QPoint> narrowFirst{{1, 1}, {2, 1}};
    struct Case
    {
        const char* name;
        bool centred;
        bool freeLocation;
        QString question;
    };
    const QList<Case> cases{
        {"not centred: the wide tile runs over", false, false, msg("CJ0_EDT029_TILE_OUT_RANGE", L("2"))},
        {"each tile centred: the narrow one fits", true, false, msg("CJ0_EDT029_TILE_OUT_RANGE", L("2"))},
        {"free tiles centred as one: the narrow one runs over", true, true, msg("CJ0_EDT029_TILE_OUT_RANGE", L("1"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobShape shape{0, 0, 1400, 200, false, [&](rip::XmlEdit& e) {
                           tiled({300, 1100}, 200, narrowFirst)(e);
                           e.setTileFreeLocation(c.freeLocation);
                       }};
        shape.tiles = {{{1, 1}, cmn::PtDouble(0, 0)}, {{2, 1}, cmn::PtDouble(0, 220)}};
        const auto area = rollArea();
        area->setScanCentering(c.centred);
        answers->clear();
        window.warnings.clear();
        EXPECT_TRUE(check(ROLL, *area, place({shape})));
        EXPECT_EQ(questions(), QStringList{c.question});
        EXPECT_TRUE(window.warnings.isEmpty());
    }
}

// The printed size of one job: edges, the cut line's room, register marks (the larger of the
// two), label lines along the feed, and blocks of copies.
TEST_F(ArrangementCheckTest, JobSizes)
{
    using Change = std::function<void(rip::XmlEdit&)>;
    const auto edges = [](rip::XmlEdit& e) {
        e.setEdgeLeft(2.0);
        e.setEdgeRight(3.0);
        e.setEdgeTop(1.0);
        e.setEdgeBottom(4.0);
    };
    const auto copies = [](int count, int perRow) {
        return [count, perRow](rip::XmlEdit& e) {
            e.setDuplicateCount(count);
            e.setDuplicateScanCount(perRow);
            e.setDuplicateMarginScan(2.0);
            e.setDuplicateMarginFeed(2.0);
        };
    };
    struct Case
    {
        const char* name;
        Change change;
        double width;
        double height;
    };
    const QList<Case> cases{
        {"the image", [](rip::XmlEdit&) {}, 100, 50},
        {"with edges", edges, 105, 55},
        {"with a cut line", [](rip::XmlEdit& e) { e.setPrintCutline(true); }, 100.4, 50.4},
        {"register marks outweigh the cut line",
         [](rip::XmlEdit& e) {
             e.setPrintCutline(true);
             e.setRegisterMarkShape(2);
             e.setRegisterMarkSize(5.0);
         },
         110, 60},
        {"three label lines",
         [](rip::XmlEdit& e) {
             e.setLabelPrint(true);
             e.setLabelSize(3.0);
             e.setPrintLabelStringLine(3);
         },
         100, 59},
        {"seven copies in rows of three", copies(7, 3), 304, 154},
        {"two copies in rows of five", copies(2, 5), 508, 50},
        {"a stored 0 copies per row counts as 1", copies(3, 0), 100, 154},
        {"a stored 0 seals per row counts as 1",
         [](rip::XmlEdit& e) {
             e.setPanelType(4);
             e.setSealCounts(2);
             e.setSealScanCounts(0);
             e.setSealMarginScan(0.0);
             e.setSealMarginFeed(0.0);
         },
         100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rip::AbArrangementCheck::Jobs jobs = place({{0, 0, 100, 50, false, [&](rip::XmlEdit& e) {
                                                              e.setPrintCutline(false);
                                                              e.setRegisterMarkShape(0);
                                                              e.setLabelPrint(false);
                                                              c.change(e);
                                                          }}});
        const cmn::DimDouble size = rip::JobSizeCalc::getJobOutputSize(print, jobs.first().get());
        EXPECT_NEAR(size.getWidth(), c.width, 1e-9);
        EXPECT_NEAR(size.getHeight(), c.height, 1e-9);
    }
    EXPECT_EQ(rip::JobSizeCalc::getJobOutputSize(print, nullptr), cmn::DimDouble());
}

// Pages of one job: nested in rows of the pages per row, or one after another, each page a
// block of its copies, with the page gap or, when a form feed follows every page, the margins,
// the after feed where the model counts it ("O_AfterFeed") and the model's "FF_Margin". A stored
// 0 pages per row counts as 1, also for a nested job with no printed page.
TEST_F(ArrangementCheckTest, PageBlocks)
{
    using Change = std::function<void(rip::XmlEdit&)>;
    struct Case
    {
        const char* name;
        Change change;
        QList<qint32> printed;
        bool formFeed;
        bool afterFeed;
        double width;
        double height;
    };
    const auto nested = [](int perRow) {
        return [perRow](rip::XmlEdit& e) {
            e.setPageNest(true);
            e.setPageScanCount(perRow);
        };
    };
    const auto copies = [](rip::XmlEdit& e) {
        e.setDuplicateCount(3);
        e.setDuplicateScanCount(2);
        e.setDuplicateMarginScan(2.0);
        e.setDuplicateMarginFeed(3.0);
    };
    const QList<Case> cases{
        {"nested, two per row", nested(2), {1, 2, 3}, false, false, 205, 107},
        {"nested, a stored 0 per row", nested(0), {1, 2, 3}, false, false, 100, 164},
        {"one after another with the page gap", {}, {1, 2, 3}, false, false, 100, 164},
        {"two printed pages of three", {}, {1, 3}, false, false, 100, 107},
        {"a form feed after every page, with the after feed", {}, {1, 2, 3}, true, true, 100, 230},
        {"a form feed after every page, without the after feed", {}, {1, 2, 3}, true, false, 100, 190},
        {"each page a block of three copies in rows of two", copies, {1, 2, 3}, false, false, 202, 323},
    };
    print.setBeforeMargin(5.0);
    print.setAfterMargin(5.0);
    print.setAfterFeed(20.0);
    rollModel->set(L(rip::AbPropModel::FF_MARGIN), 10.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        print.setSendFfEveryPage(c.formFeed);
        rollModel->set(L(rip::AbPropModel::O_AFTER_FEED), c.afterFeed);
        const QString key = create(cl(), outsideFile(L("pages.ps")), true);
        const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
        addPreviews(*dir, 3);
        dir->createRipInfo()->setPages(std::make_shared<QList<qint32>>(c.printed));
        ASSERT_TRUE(dir->saveRipInfo());
        rip::XmlEdit& edit = *dir->getEditParam();
        edit.setScale(std::make_shared<cmn::DimDouble>(100.0, 50.0));
        edit.setPrintCutline(false);
        edit.setRegisterMarkShape(0);
        edit.setLabelPrint(false);
        edit.setDuplicateCount(1);
        edit.setPageNest(false);
        edit.setPageMarginScan(5.0);
        edit.setPageMarginFeed(7.0);
        if (c.change)
            c.change(edit);
        layout.setPositions(QList<rip::PositionJob>{rip::PositionJob(key)});
        const rip::EditJobStructure job(print, layout, dir, false);
        const cmn::DimDouble size = rip::JobSizeCalc::getJobOutputSize(print, &job);
        EXPECT_NEAR(size.getWidth(), c.width, 1e-9);
        EXPECT_NEAR(size.getHeight(), c.height, 1e-9);
    }

    // Nested with no printed page and 0 pages per row: one column, no division by the count.
    const QString key = create(cl(), outsideFile(L("none.ps")), true);
    const std::shared_ptr<rip::JobDir> dir = cl().getJobDir(key);
    addPreviews(*dir, 3);
    dir->createRipInfo()->setPages(std::make_shared<QList<qint32>>());
    ASSERT_TRUE(dir->saveRipInfo());
    dir->getEditParam()->setScale(std::make_shared<cmn::DimDouble>(100.0, 50.0));
    nested(0)(*dir->getEditParam());
    layout.setPositions(QList<rip::PositionJob>{rip::PositionJob(key)});
    const rip::EditJobStructure none(print, layout, dir, false);
    EXPECT_NEAR(rip::JobSizeCalc::getJobOutputSize(print, &none).getWidth(), 100, 1e-9);
}

// A layout whose first job has three copies is laid out as that job alone: its rectangle is the
// block of copies, whatever the other jobs.
TEST_F(ArrangementCheckTest, FirstJobOfCopiesIsTheLayout)
{
    const auto area = rollArea();
    const rip::AbArrangementCheck::Jobs jobs = place({{10, 20, 100, 50, false, [](rip::XmlEdit& e) {
                                                           e.setPrintCutline(false);
                                                           e.setRegisterMarkShape(0);
                                                           e.setLabelPrint(false);
                                                           e.setDuplicateCount(3);
                                                           e.setDuplicateScanCount(3);
                                                           e.setDuplicateMarginScan(2.0);
                                                           e.setDuplicateMarginFeed(2.0);
                                                       }},
                                                      {600, 300, 100, 50}});
    EXPECT_EQ(rip::ArrangementCondition::getArrangementRect(print, *area, jobs), cmn::RectDouble(10, 20, 304, 50));
}

// Duplex printing rounds a length up to 30 mm or to 100 * j + 3 mm.
TEST_F(ArrangementCheckTest, DuplexLengths)
{
    const QList<QPair<double, double>> lengths{{10, 30},   {30, 30},   {30.1, 103}, {50, 103},
                                               {100, 103}, {103, 103}, {103.01, 203}, {200, 203}};
    for (const auto& [length, rounded] : lengths)
        EXPECT_DOUBLE_EQ(rip::JobSizeCalc::quantizeDuplexHeight(length), rounded) << length;

    const auto area = rollArea();
    layout.setDuplexPrint(1);
    const rip::AbArrangementCheck::Jobs jobs = place({{20, 0, 300, 250}});
    const cmn::RectDouble rect = rip::ArrangementCondition::getExtendArrangementRect(*area, layout, print, jobs);
    EXPECT_EQ(rect, cmn::RectDouble(0, 0, 320, 303));

    // Both sides belong to roll media: a flatbed area with a duplex layout is a caller's error
    // in both rules (the flatbed editor drops the value before anything sizes with it).
    const auto table = flatArea(600, 400);
    EXPECT_THROW(rip::JobSizeCalc::getExtendJobSize(*table, layout, print, jobs.first().get()), std::bad_cast);
    EXPECT_THROW(rip::ArrangementCondition::getExtendArrangementRect(*table, layout, print, jobs), std::bad_cast);
}

// A tile takes its overlaps up to the edge of the work area; without overlap a printed tile
// number still needs its 15 mm, and the cut line's trim never makes an extension negative.
TEST_F(ArrangementCheckTest, TileOverlapsAndExtensions)
{
    const QList<QPoint> both{{1, 1}, {2, 1}};
    const rip::AbArrangementCheck::Jobs jobs = place({{0, 0, 600, 200, false, [&](rip::XmlEdit& e) {
                                                           tiled({300, 300}, 200, both)(e);
                                                           // The work area ends 2 mm beyond the second tile.
                                                           e.setTileWorkSize(std::make_shared<cmn::RectDouble>(0, 0, 602, 200));
                                                           e.setTileOverlap(10.0);
                                                           e.setTileOverlapLeft(true);
                                                       }}});
    const rip::EditJobStructure* job = jobs.first().get();
    const QPoint first(1, 1);
    const QPoint second(2, 1);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileOverLeft(job, &first), 10.0);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileOverLeft(job, &second), 2.0);
    EXPECT_EQ(rip::JobSizeCalc::getTileOverlapSize(job, &second), cmn::DimDouble(302, 200));

    // A corner mark reaches out its length and 1 mm of room: beside the overlapping left side
    // the bottom takes the feed-out length and the room.
    rip::XmlEdit& edit = *job->getEditParam();
    edit.setTileCornerFeedOut(5.0);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendBottom(job, &first), 6.0);
    edit.setTileCornerFeedOut(0.0);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendBottom(job, &first), 0.0);

    edit.setTileOverlap(0.0);
    edit.setTilePrintNumber(true);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendBottom(job, &first), 15.0);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendTop(job, &first), 0.0);
    edit.setTilePrintNumber(false);
    edit.setPrintCutline(true);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendBottom(job, &first), 0.0);
    EXPECT_EQ(rip::JobSizeCalc::getTileSize(job, &first), cmn::DimDouble(300.4, 200.4));
}

// The extension of a tile's side for its corner marks and its number: beside an overlapping
// side a corner mark reaches in its length beyond the tile; a tile turned by 270 degrees has its
// number across the bottom; label lines lengthen the tile along the feed.
TEST_F(ArrangementCheckTest, TileExtensionsForCornerMarksNumbersAndLabels)
{
    const QList<QPoint> both{{1, 1}, {2, 1}};
    const rip::AbArrangementCheck::Jobs jobs = place({{0, 0, 600, 200, false, [&](rip::XmlEdit& e) {
                                                           tiled({300, 300}, 200, both)(e);
                                                           e.setTileOverlap(10.0);
                                                           e.setTileOverlapLeft(true);
                                                       }}});
    const rip::EditJobStructure* job = jobs.first().get();
    rip::XmlEdit& edit = *job->getEditParam();
    const QPoint first(1, 1);
    // The feed-in length reaches 250 - 200 = 50 mm below the tile, more than its 1 mm room.
    edit.setTileCornerFeedIn(250.0);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendBottom(job, &first), 50.0);
    edit.setTileCornerFeedIn(0.0);

    // A small square tile turned by 270 degrees: the number takes 67.5 mm less the tile's
    // height at the bottom, and 15 mm at the left.
    const rip::AbArrangementCheck::Jobs square = place({{0, 0, 50, 50, false, tiled({50}, 50, {{1, 1}})}});
    const rip::EditJobStructure* turned = square.first().get();
    (*turned->getEditParam()->getTileRotates())[0][0] = 270;
    turned->getEditParam()->setTilePrintNumber(true);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendBottom(turned, &first), 17.5);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendLeft(turned, &first), 15.0);
    EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendTop(turned, &first), 0.0);

    // Three label lines of 3 mm.
    const cmn::DimDouble plain = rip::JobSizeCalc::getTileSize(job, &first);
    edit.setLabelPrint(true);
    edit.setLabelSize(3.0);
    edit.setPrintLabelStringLine(3);
    EXPECT_EQ(rip::JobSizeCalc::getTileSize(job, &first), cmn::DimDouble(plain.getWidth(), plain.getHeight() + 9.0));
}

// Corner marks beside an overlapping side: the overlap holds the marks' room, so that side
// grows by nothing; across from it, a mark reaching in beyond the tile grows the far side by
// what passes the tile.
TEST_F(ArrangementCheckTest, TileCornerMarksBesideAndAcrossAnOverlap)
{
    struct Case
    {
        const char* name;
        double scanOut, scanIn;
        double left, right;
    };
    const Case cases[] = {
        {"a short mark beside the 10 mm overlap", 2.0, 0.0, 0.0, 0.0},
        {"a mark reaching 350 mm into a tile of 300", 0.0, 350.0, 0.0, 50.0},
    };
    const QPoint first(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rip::AbArrangementCheck::Jobs jobs = place({{0, 0, 600, 200, false, [&](rip::XmlEdit& e) {
                                                               tiled({300, 300}, 200, {{1, 1}, {2, 1}})(e);
                                                               e.setTileOverlap(10.0);
                                                               e.setTileOverlapLeft(true);
                                                               e.setTileCornerScanOut(c.scanOut);
                                                               e.setTileCornerScanIn(c.scanIn);
                                                           }}});
        const rip::EditJobStructure* job = jobs.first().get();
        EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendLeft(job, &first), c.left);
        EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendRight(job, &first), c.right);
    }
}

// The room for a tile's number lies where the turned tile has its number: below the tile
// unturned, at its right turned by 90 degrees, above it by 180 and at its left by 270; along the
// side the number runs, the tile reaches to the number's length. The turn is the tile's own
// (here the second column's).
TEST_F(ArrangementCheckTest, TileNumberRoomForEveryTurn)
{
    struct Case
    {
        qint32 rotation;
        double top, left, bottom, right;
    };
    // A 40 x 50 mm tile: the number's 67.5 mm reach 27.5 mm beyond its width, 17.5 beyond its height.
    const Case cases[] = {
        {0, 0.0, 0.0, 15.0, 27.5},
        {90, 27.5, 0.0, 0.0, 15.0},
        {180, 15.0, 27.5, 0.0, 0.0},
        {270, 0.0, 15.0, 27.5, 0.0},
    };
    const QPoint second(2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        const rip::AbArrangementCheck::Jobs jobs = place({{0, 0, 50, 50, false, [&](rip::XmlEdit& e) {
                                                               tiled({10, 40}, 50, {{1, 1}, second})(e);
                                                               (*e.getTileRotates())[1][0] = c.rotation;
                                                               e.setTilePrintNumber(true);
                                                           }}});
        const rip::EditJobStructure* job = jobs.first().get();
        EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendTop(job, &second), c.top);
        EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendLeft(job, &second), c.left);
        EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendBottom(job, &second), c.bottom);
        EXPECT_DOUBLE_EQ(rip::JobSizeCalc::getTileExtendRight(job, &second), c.right);
    }
}

// Automatic arrangement on a 1000 mm wide table: rows fill while they stay narrower than the
// table, blocks start at the origin, end at it or are centred on it and are pushed back onto
// the table, and the one-per-row column aligns its jobs by the scan policy.
TEST_F(ArrangementCheckTest, AutomaticArrangement)
{
    const auto table = [&](qint32 scanPolicy, double originX) {
        const std::shared_ptr<rip::AbPropArea> preset = addPreset(L("Table"), 0.0, 0.0, 1000.0, 2000.0);
        preset->set(L(rip::AbPropArea::PLCY_SCAN), scanPolicy);
        preset->set(L(rip::AbPropArea::ORG_X), originX);
        auto area = newDoc<rip::XmlAreaF>(FLAT);
        area->setPrintAreaName(L("Table"));
        return area;
    };
    const auto offsets = [](const rip::AbArrangementCheck::Jobs& jobs) {
        QList<QPointF> all;
        for (const auto& job : jobs) {
            const cmn::PtDouble at = job->getPositionJob().getOffset().value_or(cmn::PtDouble(-1, -1));
            all.append(QPointF(at.getX(), at.getY()));
        }
        return all;
    };
    const cmn::DimDouble gaps(10.0, 5.0);
    {
        SCOPED_TRACE("four jobs 300 wide: three to a row");
        const auto area = table(rip::AbXmlArea::IDX_PLCY_CORNER, 0.0);
        const auto jobs = place({{0, 0, 300, 100}, {0, 0, 300, 80}, {0, 0, 300, 100}, {0, 0, 300, 50}});
        rip::ArrangementNest().rearrangement(*area, gaps, jobs);
        EXPECT_EQ(offsets(jobs), (QList<QPointF>{{0, 0}, {310, 0}, {620, 0}, {0, 105}}));
    }
    {
        SCOPED_TRACE("a row exactly as wide as the table is full");
        const auto area = table(rip::AbXmlArea::IDX_PLCY_CORNER, 0.0);
        const auto jobs = place({{0, 0, 495, 100}, {0, 0, 495, 100}});
        rip::ArrangementNest().rearrangement(*area, gaps, jobs);
        EXPECT_EQ(offsets(jobs), (QList<QPointF>{{0, 0}, {0, 105}}));
    }
    {
        SCOPED_TRACE("added jobs follow the others along the feed");
        const auto area = table(rip::AbXmlArea::IDX_PLCY_CORNER, 0.0);
        const auto jobs = place({{0, 0, 300, 100}, {0, 0, 200, 50}, {0, 0, 200, 60}});
        rip::ArrangementNest().arrangement(print, *area, gaps, jobs, QStringList{jobs[1]->getSubDir(), jobs[2]->getSubDir()});
        EXPECT_EQ(offsets(jobs), (QList<QPointF>{{0, 0}, {0, 105}, {210, 105}}));
    }
    // Centre policy: a 400 mm block starts 200 before an origin at 500, and at the table's
    // edge (100 before) for an origin at 100; terminal: a block longer than the table ends at
    // its far edge.
    EXPECT_DOUBLE_EQ(rip::ArrangementRows::blockStart(*table(rip::AbXmlArea::IDX_PLCY_CENTER, 500.0), true, 400), -200);
    EXPECT_DOUBLE_EQ(rip::ArrangementRows::blockStart(*table(rip::AbXmlArea::IDX_PLCY_CENTER, 100.0), true, 400), -100);
    EXPECT_DOUBLE_EQ(rip::ArrangementRows::blockStart(*table(rip::AbXmlArea::IDX_PLCY_TERMINAL, 0.0), true, 1200), -200);
    {
        SCOPED_TRACE("one per row, centred");
        const auto area = table(rip::AbXmlArea::IDX_PLCY_CENTER, 500.0);
        const auto jobs = place({{0, 0, 200, 100}, {0, 0, 300, 100}});
        rip::ArrangementSequential().rearrangement(*area, gaps, jobs);
        EXPECT_EQ(offsets(jobs), (QList<QPointF>{{0, 0}, {0, 105}}));
        // Both jobs' middles lie on the column's centre.
        EXPECT_EQ(rip::ArrangementCondition::getArrangementRect(print, *area, jobs[0].get()).getX(), -100);
        EXPECT_EQ(rip::ArrangementCondition::getArrangementRect(print, *area, jobs[1].get()).getX(), -150);
    }
}

// Where a block of jobs starts relative to the origin of a 1000 x 2000 mm table: at the origin
// (corner), ending at it (terminal) or centred on it (centre), pushed back onto the table where
// it would leave it, and from the table's near edge, to its far edge or overhanging both when
// it is longer than the table. A centred scan origin (-1) places as a corner at 0.
TEST_F(ArrangementCheckTest, BlockStartsAtTheOriginAndStaysOnTheTable)
{
    struct Case
    {
        const char* name;
        qint32 policy;
        double origin;
        double length;
        double start;
    };
    const Case cases[] = {
        {"corner at the origin", rip::AbXmlArea::IDX_PLCY_CORNER, 300, 400, 0},
        {"corner pushed back from the far edge", rip::AbXmlArea::IDX_PLCY_CORNER, 800, 400, -200},
        {"corner, longer than the table", rip::AbXmlArea::IDX_PLCY_CORNER, 300, 1200, -300},
        {"terminal ending at the origin", rip::AbXmlArea::IDX_PLCY_TERMINAL, 700, 400, -400},
        {"terminal pushed back from the near edge", rip::AbXmlArea::IDX_PLCY_TERMINAL, 100, 400, -100},
        {"terminal, longer than the table", rip::AbXmlArea::IDX_PLCY_TERMINAL, 0, 1200, -200},
        {"centred on the origin", rip::AbXmlArea::IDX_PLCY_CENTER, 500, 400, -200},
        {"centre pushed back from the near edge", rip::AbXmlArea::IDX_PLCY_CENTER, 100, 400, -100},
        {"centre pushed back from the far edge", rip::AbXmlArea::IDX_PLCY_CENTER, 900, 400, -300},
        {"centre, longer than the table", rip::AbXmlArea::IDX_PLCY_CENTER, 500, 1200, -600},
        {"a centred scan origin", rip::AbXmlArea::IDX_PLCY_CENTER, rip::AbXmlArea::OFFSET_CENTER, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<rip::AbPropArea> preset = addPreset(L("Table"), 0.0, 0.0, 1000.0, 2000.0);
        preset->set(L(rip::AbPropArea::PLCY_SCAN), c.policy);
        preset->set(L(rip::AbPropArea::ORG_X), c.origin);
        auto area = newDoc<rip::XmlAreaF>(FLAT);
        area->setPrintAreaName(L("Table"));
        EXPECT_DOUBLE_EQ(rip::ArrangementRows::blockStart(*area, true, c.length), c.start);
    }
}

// Paneling: an area of no width holds no panel; pattern C shifts every even row by half a job,
// which makes room for a fourth column whose first panel is half a job wide.
TEST_F(ArrangementCheckTest, Panels)
{
    const auto paneled = [](double scanSize) {
        return [scanSize](rip::XmlEdit& e) {
            e.setPrintCutline(false);
            e.setRegisterMarkShape(0);
            e.setLabelPrint(false);
            e.setPanelType(3);
            e.setPanelScanSize(scanSize);
            e.setPanelFeedSize(100.0);
            e.setPanelOffsetChild(1);
            e.setPanelOffsetMother(2);
        };
    };
    const auto none = place({{0, 0, 100, 50, false, paneled(0.0)}});
    EXPECT_EQ(rip::JobSizeCalc::getScanPanelNm(none.first().get()), 0);
    EXPECT_EQ(rip::JobSizeCalc::getPanelSize(none.first().get(), 1, 1), cmn::DimDouble());
    // A job of no width or no height (a job without a size) fills no panel either, in patterns
    // A and C and along both axes.
    for (const auto& [type, width, height] : {std::tuple{1, 0.0, 50.0}, std::tuple{3, 0.0, 50.0}, std::tuple{1, 100.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", " << width << " x " << height);
        const auto sizeless = place({{0, 0, width, height, false, [&, type = type](rip::XmlEdit& e) {
                                         paneled(300.0)(e);
                                         e.setPanelType(type);
                                     }}});
        const rip::EditJobStructure* job = sizeless.first().get();
        EXPECT_EQ(width == 0.0 ? rip::JobSizeCalc::getScanPanelNm(job) : rip::JobSizeCalc::getFeedPanelNm(job), 0);
        EXPECT_EQ(rip::JobSizeCalc::getPanelSize(job, 1, 1), cmn::DimDouble());
    }

    const auto jobs = place({{0, 0, 100, 50, false, paneled(300.0)}});
    const rip::EditJobStructure* job = jobs.first().get();
    EXPECT_EQ(rip::JobSizeCalc::getScanPanelNm(job), 4);
    EXPECT_EQ(rip::JobSizeCalc::getFeedPanelNm(job), 2);
    EXPECT_EQ(rip::JobSizeCalc::getPanelSize(job, 1, 2), cmn::DimDouble(50, 50));
    EXPECT_EQ(rip::JobSizeCalc::getPanelSize(job, 4, 2), cmn::DimDouble(50, 50));
    EXPECT_EQ(rip::JobSizeCalc::getPanelSize(job, 2, 1), cmn::DimDouble(100, 50));
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 2; ++row)
            EXPECT_EQ(rip::JobSizeCalc::getPanelEdgeSize(job, column, row), rip::JobSizeCalc::getPanelSize(job, column, row));
    // The first panel of the shifted row shows the image's left half.
    EXPECT_EQ(rip::JobSizeCalc::getDrawImagePanelRect(job, 1, 2), cmn::RectDouble(50, 0, 50, 50));
    EXPECT_EQ(rip::JobSizeCalc::getJobOutputSize(print, job), cmn::DimDouble(300, 100));

    // Seals: rows of seals per row; a single row holds the seals there are, not the row's
    // full count.
    const auto seals = [](qint32 count, qint32 perRow) {
        return [=](rip::XmlEdit& e) {
            e.setPrintCutline(false);
            e.setRegisterMarkShape(0);
            e.setLabelPrint(false);
            e.setPanelType(4);
            e.setSealCounts(count);
            e.setSealScanCounts(perRow);
            e.setSealMarginScan(5.0);
            e.setSealMarginFeed(7.0);
        };
    };
    const struct {
        qint32 count, perRow, columns, rows;
        cmn::DimDouble block;
    } sealCases[] = {
        {2, 5, 2, 1, {2 * 100 + 5, 50}},
        {7, 3, 3, 3, {3 * 100 + 2 * 5, 3 * 50 + 2 * 7}},
    };
    for (const auto& c : sealCases) {
        SCOPED_TRACE(testing::Message() << c.count << " seals, " << c.perRow << " a row");
        const auto sealed = place({{0, 0, 100, 50, false, seals(c.count, c.perRow)}});
        const rip::EditJobStructure* seal = sealed.first().get();
        EXPECT_EQ(rip::JobSizeCalc::getScanPanelNm(seal), c.columns);
        EXPECT_EQ(rip::JobSizeCalc::getFeedPanelNm(seal), c.rows);
        EXPECT_EQ(rip::JobSizeCalc::getJobOutputSize(print, seal), c.block);
    }
}

// The part of the image a panel shows, measured from the image's right and bottom: the first
// panel of a shifted row (pattern C) or dropped column (pattern B) shows the image's far part,
// as long as the offset less the far edge band and up to the trim on that side; the other
// panels start at the near trim and show the panel less its near edge band. A single panel of
// a shifted row narrower than that shows only its own width.
TEST_F(ArrangementCheckTest, TheFirstPanelOfAShiftedLineShowsTheImagesFarPart)
{
    struct Case
    {
        const char* name;
        qint32 type;
        double scanArea;
        QPoint panel;
        cmn::RectDouble drawn;
    };
    // A 100 x 50 mm image trimmed by 4 at the left, 6 at the right, 2 at the top and 3 at the
    // bottom, with edge bands of 3 left, 2 right, 1 top and 2 bottom: a job of 95 x 48 mm,
    // offset by half of that.
    const Case cases[] = {
        {"shifted row", 3, 300.0, {1, 2}, {100 - 44.5 - 4, 3, 44.5, 45}},
        {"unshifted row", 3, 300.0, {1, 1}, {6, 3, 90, 45}},
        {"a single panel of a shifted row", 3, 30.0, {1, 2}, {100 - 44.5 - 4, 3, 30, 45}},
        {"dropped column", 2, 300.0, {2, 1}, {6, 50 - 23 - 2, 90, 23}},
        {"undropped column", 2, 300.0, {1, 1}, {6, 3, 90, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto jobs = place({{0, 0, 100, 50, false, [&](rip::XmlEdit& e) {
                                      e.setPrintCutline(false);
                                      e.setRegisterMarkShape(0);
                                      e.setLabelPrint(false);
                                      e.setTrimLeft(4.0);
                                      e.setTrimRight(6.0);
                                      e.setTrimTop(2.0);
                                      e.setTrimBottom(3.0);
                                      e.setEdgeLeft(3.0);
                                      e.setEdgeRight(2.0);
                                      e.setEdgeTop(1.0);
                                      e.setEdgeBottom(2.0);
                                      e.setPanelType(c.type);
                                      e.setPanelScanSize(c.scanArea);
                                      e.setPanelFeedSize(100.0);
                                      e.setPanelOffsetChild(1);
                                      e.setPanelOffsetMother(2);
                                  }}});
        const rip::EditJobStructure* job = jobs.first().get();
        ASSERT_EQ(rip::JobSizeCalc::getJobSize(job), cmn::DimDouble(95, 48));
        EXPECT_EQ(rip::JobSizeCalc::getDrawImagePanelRect(job, c.panel.x(), c.panel.y()), c.drawn);
    }
}

// The tile grid of one job on a table: the delegator bound to its documents.
class TileDelegatorTest : public ArrangementCheckTest
{
public:
    // A job whose work area is width x height, cut into the given columns and rows.
    std::shared_ptr<rip::EditJobStructure> tiledJob(double width, double height, const QList<double>& columns,
                                                    const QList<double>& rows)
    {
        const auto jobs = place({{0, 0, width, height, false, [&](rip::XmlEdit& e) {
                                      tiled({width}, height, {})(e);
                                      e.setTileScanPositions(array(columns));
                                      e.setTileFeedPositions(array(rows));
                                      e.setTileScanDivision(qint32(columns.size()));
                                      e.setTileFeedDivision(qint32(rows.size()));
                                      e.setTileRotates(std::make_shared<rip::XmlEdit::TileRotateTable>(
                                          columns.size(), rip::XmlEdit::IntArray(rows.size(), 0)));
                                  }}});
        return jobs.first();
    }
    static std::shared_ptr<rip::XmlEdit::DoubleArray> array(const QList<double>& values)
    {
        auto a = std::make_shared<rip::XmlEdit::DoubleArray>();
        for (double v : values)
            a->append(v);
        return a;
    }
    // The stored entries up to the count; entries beyond it must be empty.
    static QList<double> rows(const rip::XmlEdit& e, bool scan = false)
    {
        const auto stored = scan ? e.getTileScanPositions() : e.getTileFeedPositions();
        const int count = (scan ? e.getTileScanDivision() : e.getTileFeedDivision()).value_or(-1);
        QList<double> out;
        for (int i = 0; stored && i < stored->size(); ++i) {
            if (i < count)
                out.append(stored->at(i).value_or(-1));
            else
                EXPECT_FALSE(stored->at(i).has_value()) << "entry " << i << " beyond the count";
        }
        return out;
    }
    rip::TileDelegator bind(const std::shared_ptr<rip::EditJobStructure>& job, std::shared_ptr<rip::AbXmlArea> area)
    {
        rip::TileDelegator d(nullptr);
        d.setTarget(std::make_shared<rip::XmlPrint>(print), std::move(area), job, i_place);
        return d;
    }
    std::shared_ptr<rip::TilePlaceParam> i_place = std::make_shared<rip::TilePlaceParam>();
};

TEST_F(TileDelegatorTest, RowsStayBetweenTheirEdgeLimits)
{
    struct Case
    {
        const char* what;
        QList<double> stored;
        double interval;
        bool position; // the position correction, else the typed-height correction
        QList<double> expected;
    };
    const QList<Case> cases{
        {"a typed height splits what the area can't hold", {2500}, 0, false, {1000, 1000, 500}},
        {"positions with an interval of the area's height", {2500}, 1000, true, {1000, 1000, 500}},
        {"positions with a shorter interval", {2500}, 800, true, {1000, 800, 700}},
        {"the last of three rows takes the rest, split by the area", {500, 300, 0}, 0, false, {500, 300, 1000, 700}},
        {"rows below the smallest tile are raised", {10, 2490}, 1000, true, {25.4, 1000, 1000, 474.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto job = tiledJob(100, 2500, {100}, c.stored);
        job->getEditParam()->setTileFeedInterval(c.interval);
        rip::TileDelegator d = bind(job, flatArea(600, 1000));
        c.position ? d.crctFeedPosition() : d.crctFeedDivInterval();
        const QList<double> got = rows(*job->getEditParam());
        ASSERT_EQ(got.size(), c.expected.size());
        for (int i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-9) << "row " << i;
    }
}

TEST_F(TileDelegatorTest, TypingIntoARowKeepsItAndTheLastTakesTheRest)
{
    // The divide panel adds a row before it corrects when the last row is typed into.
    const auto job = tiledJob(100, 1000, {100}, {500, 300});
    job->getEditParam()->setTileFeedDivision(3);
    rip::TileDelegator d = bind(job, flatArea(600, 1000));
    d.crctFeedDivInterval();
    EXPECT_EQ(rows(*job->getEditParam()), (QList<double>{500, 300, 200}));

    const auto first = tiledJob(100, 1000, {100}, {300, 500});
    rip::TileDelegator e = bind(first, flatArea(600, 1000));
    e.crctFeedDivInterval();
    EXPECT_EQ(rows(*first->getEditParam()), (QList<double>{300, 700}));
}

TEST_F(TileDelegatorTest, OverlapsNarrowTheLimitsAndARollHasNone)
{
    const auto job = tiledJob(100, 3000, {100}, {3000});
    rip::XmlEdit& e = *job->getEditParam();
    e.setTileOverlap(10.0);
    e.setTileOverlapTop(true);
    e.setTileOverlapBottom(true);
    rip::TileDelegator d = bind(job, flatArea(600, 1000));
    EXPECT_EQ(d.getMaxFeedMiddleDiv(), 980);
    EXPECT_EQ(d.getMaxFeedBottomDiv(), 990);
    EXPECT_EQ(d.getMaxFeedTopDiv(), 990);
    EXPECT_EQ(d.getMinFeedMiddleDiv(), 10);
    EXPECT_EQ(d.getMinFeedBottomDiv(), 10);
    d.crctFeedDivInterval();
    EXPECT_EQ(rows(e), (QList<double>{990, 980, 980, 50}));

    // A roll of unlimited length: one row keeps the whole work height.
    const auto roll = tiledJob(100, 5000, {100}, {5000});
    rip::TileDelegator r = bind(roll, rollArea());
    ASSERT_LT(r.getMaxFeedBottomDiv(), 0) << "the roll reports no feed length";
    r.crctFeedPosition();
    EXPECT_EQ(rows(*roll->getEditParam()), (QList<double>{5000}));
}

// Each edge limit takes the overlap of its own sides: one side at a time on a 600 x 1000 table
// with a 10 mm overlap.
TEST_F(TileDelegatorTest, EachEdgeLimitTakesTheOverlapOfItsOwnSides)
{
    using Get = double (rip::TileDelegator::*)() const;
    struct Limit
    {
        const char* name;
        Get get;
    };
    const Limit limits[] = {
        {"max right", &rip::TileDelegator::getMaxScanRightDiv},   {"max middle column", &rip::TileDelegator::getMaxScanMiddleDiv},
        {"max left", &rip::TileDelegator::getMaxScanLeftDiv},     {"min right", &rip::TileDelegator::getMinScanRightDiv},
        {"min middle column", &rip::TileDelegator::getMinScanMiddleDiv}, {"max bottom", &rip::TileDelegator::getMaxFeedBottomDiv},
        {"max middle row", &rip::TileDelegator::getMaxFeedMiddleDiv}, {"max top", &rip::TileDelegator::getMaxFeedTopDiv},
        {"min bottom", &rip::TileDelegator::getMinFeedBottomDiv}, {"min middle row", &rip::TileDelegator::getMinFeedMiddleDiv},
    };
    using Side = void (rip::XmlEdit::*)(const std::optional<bool>&);
    struct Case
    {
        const char* side;
        Side set;
        QList<double> expected; // in the order of the limits above
    };
    const Case cases[] = {
        {"left", &rip::XmlEdit::setTileOverlapLeft, {590, 590, 600, 0, 10, 1000, 1000, 1000, 0, 0}},
        {"right", &rip::XmlEdit::setTileOverlapRight, {600, 590, 590, 10, 10, 1000, 1000, 1000, 0, 0}},
        {"top", &rip::XmlEdit::setTileOverlapTop, {600, 600, 600, 0, 0, 990, 990, 1000, 0, 10}},
        {"bottom", &rip::XmlEdit::setTileOverlapBottom, {600, 600, 600, 0, 0, 1000, 990, 990, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const auto job = tiledJob(100, 100, {100}, {100});
        rip::XmlEdit& e = *job->getEditParam();
        e.setTileOverlap(10.0);
        (e.*c.set)(true);
        const rip::TileDelegator d = bind(job, flatArea(600, 1000));
        for (int i = 0; i < int(std::size(limits)); ++i)
            EXPECT_EQ((d.*limits[i].get)(), c.expected[i]) << limits[i].name;
    }
}

TEST_F(TileDelegatorTest, WorkAreaIsCutToTheImageAndAnEmptyOneHasNoColumns)
{
    const auto job = tiledJob(300, 200, {150, 150}, {200});
    rip::XmlEdit& e = *job->getEditParam();
    e.setScale(std::make_shared<cmn::DimDouble>(300.0, 200.0));
    e.setTileWorkSize(std::make_shared<cmn::RectDouble>(100.0, 0.0, 300.0, 200.0));
    rip::TileDelegator d = bind(job, flatArea(600, 1000));
    EXPECT_TRUE(d.crctWorkSize());
    EXPECT_EQ(e.getTileWorkSize()->getWidth(), 200);
    EXPECT_FALSE(d.crctWorkSize()) << "a work area inside the image stays";

    // Along the feed the same.
    e.setTileWorkSize(std::make_shared<cmn::RectDouble>(0.0, 50.0, 300.0, 200.0));
    EXPECT_TRUE(d.crctWorkSize());
    EXPECT_EQ(*e.getTileWorkSize(), cmn::RectDouble(0.0, 50.0, 300.0, 150.0));
    e.setTileWorkSize(std::make_shared<cmn::RectDouble>(0.0, 250.0, 300.0, 10.0));
    EXPECT_TRUE(d.crctWorkSize());
    EXPECT_EQ(*e.getTileWorkSize(), cmn::RectDouble(0.0, 200.0, 300.0, 0.0));

    e.setTileWorkSize(std::make_shared<cmn::RectDouble>(400.0, 0.0, 50.0, 200.0));
    EXPECT_TRUE(d.crctWorkSize());
    EXPECT_EQ(e.getTileWorkSize()->getX(), 300);
    EXPECT_EQ(e.getTileWorkSize()->getWidth(), 0);
    d.crctScanPosition();
    EXPECT_EQ(e.getTileScanDivision(), 0);
    EXPECT_TRUE(rows(e, true).isEmpty());
}

TEST_F(TileDelegatorTest, EvenDivisionByTheIntervals)
{
    const auto job = tiledJob(250, 2500, {}, {});
    rip::TileDelegator d = bind(job, flatArea(600, 1000));
    d.initDivIntvl();
    const rip::XmlEdit& e = *job->getEditParam();
    EXPECT_EQ(rows(e, true), (QList<double>{250})) << "a column as wide as the work area";
    EXPECT_EQ(e.getTileScanInterval(), 250.0);
    EXPECT_EQ(rows(e), (QList<double>{1000, 1000, 500})) << "rows of the area's height";
    EXPECT_EQ(e.getTileFeedInterval(), 1000.0);
}

TEST_F(TileDelegatorTest, PrintListFollowsTheOrderAndTheGrid)
{
    const auto job = tiledJob(200, 200, {100, 100}, {100, 100});
    rip::XmlEdit& e = *job->getEditParam();
    rip::TileDelegator d = bind(job, flatArea(600, 1000));
    const QList<QPair<qint32, QList<QPoint>>> orders{
        {rip::XmlEdit::IDX_TILE_PRINT_RB_LT, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {rip::XmlEdit::IDX_TILE_PRINT_LB_RT, {{2, 1}, {1, 1}, {2, 2}, {1, 2}}},
        {rip::XmlEdit::IDX_TILE_PRINT_RT_LB, {{1, 2}, {2, 2}, {1, 1}, {2, 1}}},
        {rip::XmlEdit::IDX_TILE_PRINT_LT_RB, {{2, 2}, {1, 2}, {2, 1}, {1, 1}}},
    };
    for (const auto& [order, expected] : orders) {
        e.setTilePrintOrder(order);
        d.crctSelection();
        EXPECT_EQ(*e.getTilePrintTile(), expected) << "order " << order;
    }
    e.setTilePrintOrder(rip::XmlEdit::IDX_TILE_PRINT_SPECIFY);
    e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{{2, 2}, {1, 1}, {2, 1}}));
    e.setTileScanDivision(1);
    d.crctSelection();
    EXPECT_EQ(*e.getTilePrintTile(), (QList<QPoint>{{1, 1}})) << "the operator's order, the tiles outside the grid gone";
    e.setTilePrintTile(nullptr);
    d.crctSelection();
    ASSERT_TRUE(e.getTilePrintTile()) << "a missing list is made";
}

TEST_F(TileDelegatorTest, EvenColumnsAreTurnedAndOtherRotationsKept)
{
    const auto job = tiledJob(400, 200, {100, 100, 100, 100}, {100, 100});
    rip::XmlEdit& e = *job->getEditParam();
    rip::TileDelegator d = bind(job, flatArea(600, 1000));
    e.setTileReverseEvenColumn(true);
    d.createTileRotates();
    const auto column = [&](int c) { return e.getTileRotates()->at(c); };
    EXPECT_EQ(column(0), (rip::XmlEdit::IntArray{0, 0}));
    EXPECT_EQ(column(1), (rip::XmlEdit::IntArray{180, 180}));
    EXPECT_EQ(column(3), (rip::XmlEdit::IntArray{180, 180}));

    (*e.getTileRotates())[0][1] = 90;
    (*e.getTileRotates())[1][0] = 270;
    e.setTileReverseEvenColumn(false);
    d.processEvenReverse();
    EXPECT_EQ(column(0), (rip::XmlEdit::IntArray{0, 90})) << "odd columns keep their own turns";
    EXPECT_EQ(column(1), (rip::XmlEdit::IntArray{0, 0}));

    e.setTileFeedDivision(3);
    e.setTileScanDivision(2);
    d.updateTileRotates();
    EXPECT_EQ(e.getTileRotates()->size(), 2);
    EXPECT_EQ(column(0), (rip::XmlEdit::IntArray{0, 90, 0})) << "old turns copied, the new row added";
}

TEST_F(TileDelegatorTest, PrintedTilesAreStackedOrArrangedFreely)
{
    flatModel->set(L(rip::AbPropModel::F_TILING), true);
    flatModel->set(L(rip::AbPropModel::FF_MARGIN), 10.0);
    rip::EditorControler::getInstance().setPrinterNo(FLAT);
    print.setBeforeMargin(5.0);
    print.setAfterMargin(5.0);
    const auto job = tiledJob(300, 1500, {300}, {500, 500, 500});
    rip::XmlEdit& e = *job->getEditParam();
    e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{{1, 1}, {1, 2}, {1, 3}}));
    rip::TileDelegator d = bind(job, flatArea(1000, 2000));
    const auto offsets = [&] {
        QList<QPointF> all;
        for (const rip::PositionTile& t : job->getPositionJob().getPositions()) {
            const cmn::PtDouble at = t.getOffset().value_or(cmn::PtDouble(-1, -1));
            all.append(QPointF(at.getX(), at.getY()));
        }
        return all;
    };
    d.createPositionTile();
    EXPECT_EQ(offsets(), (QList<QPointF>{{0, 0}, {0, 520}, {0, 1040}}));

    // Four tiles 300 wide in rows of a 1000 mm table with a 10 mm gap: three to the first row.
    const auto wide = tiledJob(1200, 100, {300, 300, 300, 300}, {100});
    rip::XmlEdit& w = *wide->getEditParam();
    w.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    w.setTileFreeLocation(true);
    i_place->setMargin(cmn::DimDouble(10.0, 10.0));
    rip::TileDelegator f = bind(wide, flatArea(1000, 2000));
    f.createPositionTile();
    QList<QPointF> free;
    for (const rip::PositionTile& t : wide->getPositionJob().getPositions())
        free.append(QPointF(t.getOffset()->getX(), t.getOffset()->getY()));
    EXPECT_EQ(free, (QList<QPointF>{{0, 0}, {310, 0}, {620, 0}, {0, 110}}));
    rip::EditorControler::getInstance().setPrinterNo(0);
}

TEST_F(TileDelegatorTest, StackedTilesOfUnequalHeightKeepTheGapUnderEveryFeedPolicy)
{
    // Rows of 510 and 1000 mm, a 20 mm gap; offsets are those of each tile's anchor.
    flatModel->set(L(rip::AbPropModel::F_TILING), true);
    flatModel->set(L(rip::AbPropModel::FF_MARGIN), 10.0);
    rip::EditorControler::getInstance().setPrinterNo(FLAT);
    print.setBeforeMargin(5.0);
    print.setAfterMargin(5.0);
    struct Case
    {
        qint32 policy;
        double second; // the second tile's offset
        double nearEdge; // where its near edge lies
    };
    const QList<Case> cases{{0, 530, 530}, {1, 775, 275}, {2, 1020, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy);
        const auto job = tiledJob(300, 1510, {300}, {510, 1000});
        rip::XmlEdit& e = *job->getEditParam();
        const auto area = flatArea(1000, 3000);
        addPreset(L("Table"), 0.0, 0.0, 1000, 3000)->set(L(rip::AbPropArea::PLCY_FEED), c.policy);
        ASSERT_EQ(area->queryPlacePolicyFeed(), c.policy);
        const double firstAnchor = c.policy * 510 / 2.0;
        e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{{1, 1}, {1, 2}}));
        rip::TileDelegator d = bind(job, area);
        d.createPositionTile();
        const auto& stacked = job->getPositionJob().getPositions();
        ASSERT_EQ(stacked.size(), 2);
        EXPECT_DOUBLE_EQ(stacked[0].getOffset()->getY(), 0.0);
        EXPECT_DOUBLE_EQ(stacked[1].getOffset()->getY(), c.second);
        // The gap between the first tile's far edge and the second's near edge is 20 mm.
        EXPECT_DOUBLE_EQ(c.nearEdge - (0.0 - firstAnchor + 510), 20.0);

        // A tile picked after the first lands at the same place.
        e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{{1, 1}}));
        d.createPositionTile();
        e.getTilePrintTile()->append(QPoint(1, 2));
        d.addPositionTile();
        const auto& added = job->getPositionJob().getPositions();
        ASSERT_EQ(added.size(), 2);
        EXPECT_DOUBLE_EQ(added[1].getOffset()->getY(), c.second);
    }
    rip::EditorControler::getInstance().setPrinterNo(0);
}

} // namespace
