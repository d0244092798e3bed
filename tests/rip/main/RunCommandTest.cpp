/*
 * Runs the job commands on job folders on disk and checks which tests they make, in what order,
 * what they say and which start method they end in. Most tests prepare a job, select it, clear
 * window.said, put up a StartRecorder and call exec; the recorder's calls and the texts said are
 * then the result. The order of the tests comes from the trace that JobRun writes into steps.
 * CountingCheck answers as the arrangement check, except in the test that registers the program's
 * own. Two later tests call single layout checks directly through LayoutChecks.
 */
#include "CommandFixture.h"

#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/editor/AbVrtclArrangementCheck.h"
#include "rip/editor/EditorClasses.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/literal/InkLiteral.h"
#include "rip/main/command/AbCmdJobPrn.h"
#include "rip/main/command/JobRun.h"
#include "rip/properties/EditValueCheck.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlRip.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

using namespace commandtest;

// The arrangement check of the roll printer's colour jobs: it counts its calls and gives the
// answer the test sets.
class CountingCheck final : public rip::AbVrtclArrangementCheck
{
public:
    explicit CountingCheck(qint32 printerNo) : AbVrtclArrangementCheck(printerNo) {}
    bool checkJobArrangement(const rip::XmlPrint&, rip::AbXmlArea&, const rip::XmlLayout&, const Jobs& jobs,
                             bool interactive) override
    {
        ++calls;
        jobCount = jobs.size();
        EXPECT_FALSE(interactive);
        return answer;
    }
    // Static because the check is created through the class registry and the tests never hold an
    // instance. SetUp resets calls and answer but leaves jobCount, which keeps the size seen by
    // the last call, also across cases and tests.
    inline static int calls = 0;
    inline static qsizetype jobCount = 0;
    inline static bool answer = true;
};

// Sets up what the commands need: a printer key, a registered arrangement check, a trace, media
// and a tabler. Several of these are static settings outside the fixture, so TearDown takes them
// back.
class RunCommandTest : public CommandFixture
{
public:
    void SetUp() override
    {
        CommandFixture::SetUp();
        readyToRun();
        rip::ClassUtil::setPrinterKeySource([](qint32 printerNo) -> std::optional<rip::ClassUtil::PrinterKeys> {
            if (printerNo != ROLL)
                return std::nullopt;
            return rip::ClassUtil::PrinterKeys{true, L("0102"), L("01"), L("Roll 1")};
        });
        // The name is kept because unregistering, in TearDown and in one test, needs exactly the
        // one registered here.
        checkName = rip::ClassUtil::getArrangementCheckName(ROLL, 0);
        rip::ClassUtil::registerClass<rip::AbArrangementCheck, CountingCheck, qint32>(checkName);
        CountingCheck::calls = 0;
        CountingCheck::answer = true;
        // The trace writes into this fixture's steps, so TearDown has to remove it before the
        // fixture is gone.
        rip::JobRun::setTrace([this](const QString& step) { steps.append(step); });
        // The roll media: 1000 mm wide, both sides.
        setMedia(false, 1000.0, 0.0, 0.0);
        makeTabler();
    }

    void TearDown() override
    {
        rip::JobRun::setTrace({});
        rip::ClassUtil::unregisterClass(checkName);
        rip::ClassUtil::setPrinterKeySource({});
        i_env->setCheckPrintOnline(std::nullopt);
        CommandFixture::TearDown();
    }

    // The keys of what the window said, in order: a text is of a key when it holds the
    // literal parts of the key's text in their order.
    QStringList saidKeys(const QStringList& keys) const
    {
        // Splitting at {0}, {1} and so on leaves the literal parts. For "Job {0} of {1}" these are
        // "Job ", " of " and an empty one; in "Job a.ps of 3" they are found at 0, 8 and 12, so
        // the text is of that key. The first part must open the text, but anything may follow the
        // last.
        static const QRegularExpression placeholder(QStringLiteral("\\{\\d+\\}"));
        QStringList found;
        for (const QString& text : window.said) {
            // A text of no key is returned with a question mark and its wording, so a failed
            // comparison shows what was said. With several matching keys the last in the list
            // wins.
            QString match = L("?") + text;
            for (const QString& key : keys) {
                const QStringList parts = rip::MsgLocalizer::getInstance().getString(key).split(placeholder);
                qsizetype at = 0;
                bool all = text.startsWith(parts.first());
                for (const QString& part : parts) {
                    // Once a part is missing, all stays false and at is set back to -1 for each
                    // part that follows, so adding the part's length cannot revive the match.
                    at = all ? text.indexOf(part, at) : -1;
                    all = at >= 0;
                    at += part.size();
                }
                if (all)
                    match = key;
            }
            found.append(match);
        }
        return found;
    }

    // A RIP data file of the job's first page.
    QString ripData(const QString& key)
    {
        return cl().getJobDir(key)->getDir() + QStringLiteral("/Rip_001.") + rip::XmlRip::getBinExtension();
    }

    // Public so that the case functions, which get the fixture as RunCommandTest&, can call it; a
    // test class derived from the fixture may not reach a protected member through such a
    // reference.
    void narrowMedia(double width) { setMedia(false, width, 0.0, 0.0); }

    QString checkName;
    QStringList steps;
};

// Each command runs its tests in its own order, removes RIP data only once every test passed
// (and only when it rips), and starts one plain job with the start method of its kind.
TEST_F(RunCommandTest, EachCommandTestsInOrderThenStarts)
{
    const QString key = newJob(L("a.ps"));
    select({key});
    // The strings hold the traced names in running order. RIP only has a single pass and no
    // PrinterOnline or Arrangement, since nothing is printed.
    const QString ripOnly =
        L("DuplexFit InputFile DeviceProfile Calibration Labels ColorAdjust ColorReplace SpecialColorAdjust "
          "RgbProfile CmykProfile PagesCut RemoveRipData");
    const QString firstPass = L("DuplexFit InputFile ColorAdjust ColorReplace SpecialColorAdjust RgbProfile "
                                "CmykProfile PagesCut Labels");
    const QString firstCutPass = L("DuplexFit InputFile ColorAdjust ColorReplace SpecialColorAdjust CutSettings "
                                   "RgbProfile CmykProfile PagesCut Labels");
    // The second pass follows the whole first pass. RemoveRipData closes it, so no data is lost
    // while a later test could still refuse the layout.
    const QString secondPass =
        L("PrinterOnline DuplexVerso DeviceAdjust PrintAreaSettings DeviceProfile Calibration Arrangement "
          "RemoveRipData");
    const QString simultaneous = L("PrinterOnline DuplexVerso DuplexFit InputFile DeviceAdjust PrintAreaSettings "
                                   "DeviceProfile Calibration PagesCut Arrangement Labels ColorAdjust ColorReplace "
                                   "SpecialColorAdjust");
    // Printing uses the RIP data that is there, so this pass has PrintPlate to look at it and no
    // RemoveRipData.
    const QString printPass =
        L("PrinterOnline DeviceAdjust PrintAreaSettings DeviceProfile Calibration PrintPlate Arrangement");
    const QString cutFirst = L("InputFile CutSettings PagesCut");
    // One entry per command at the index it has in runCommands(); a command added or moved there
    // needs the same change here, because the loop below reads expected[i].
    const QStringList expected{
        ripOnly + L(" start startColorRipOnly"),
        firstPass + L(" ") + secondPass + L(" start startAnywhereRIP_Print"),
        firstCutPass + L(" ") + secondPass + L(" start startColorPagesRIP_Print_Cut"),
        simultaneous + L(" RgbProfile CmykProfile RemoveRipData start startColorRIPnPrint"),
        simultaneous + L(" CutSettings RgbProfile CmykProfile RemoveRipData start startColorRIPnPrint_Cut"),
        printPass + L(" start startAnywherePrintOnly"),
        cutFirst + L(" ") + printPass + L(" start startColorPagesPrint_Cut"),
        cutFirst + L(" PrinterOnline Arrangement start startColorPagesCutOnly"),
    };
    for (qsizetype i = 0; i < runCommands().size(); ++i) {
        SCOPED_TRACE(runCommands()[i].name);
        steps.clear();
        window.said.clear();
        // The recorder gets the list that the trace fills, so tests and start stand in one
        // sequence and a start before the last test would show.
        StartRecorder starts(true, &steps);
        runCommands()[i].make()->exec(nullptr);
        EXPECT_EQ(steps.join(L(" ")), expected[i]);
        EXPECT_TRUE(window.said.isEmpty()) << window.said.join(L(" | ")).toStdString();
    }
}

// The start method each command calls for the kinds of selection that matter, and what it says.
TEST_F(RunCommandTest, StartMethodBySituation)
{
    constexpr const char* NOT_CUTTABLE = rip::JobRun::MSG_NOT_CUTTABLE;
    constexpr const char* NOT_DIVIDED = rip::EditValueCheck::MSG_NOT_DIVIDED;
    // saidKeys knows only these keys. A message of another key comes back with its question mark
    // and fails the comparison, so a case with a new message needs its key added.
    const QStringList keys{L("IJ0_JOB300_RIPnPRN_GRP"), L(NOT_CUTTABLE), L("EJ1_JOB430_PAGES_JOB_CUT"),
                           L("EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT"), L("EJ0_EDT054_DUPLEX_PRINT_OVERLAP"),
                           L(NOT_DIVIDED)};
    struct Case
    {
        const char* name;
        // Makes the jobs and answers the selection.
        std::function<QStringList(RunCommandTest&)> make;
        // Per command (in the order of runCommands()): the start methods called, each with "J" when
        // it is given the job, and the keys said.
        QList<QPair<QStringList, QStringList>> outcome;
    };
    const auto one = [](RunCommandTest& t) { return QStringList{t.newJob(L("a.ps"))}; };
    // One job with its edit document changed.
    const auto edited = [](std::function<void(rip::XmlEdit&)> change) {
        // Returns a maker that holds its own copy of the change, because it runs later and once
        // per command, on a new job each time.
        return [change](RunCommandTest& t) {
            const QString key = t.newJob(L("e.ps"));
            t.editJob(key, change);
            return QStringList{key};
        };
    };
    // Cutting is switched on before the cut file is set. With two pages each command that tests
    // PagesCut refuses; the print-only command has no such test and still starts.
    const auto cutJob = [](RunCommandTest& t, int pages) {
        t.setFeature(rip::AbPropModel::F_CUTTING, true);
        const QString key = t.newJob(L("c.ps"), pages);
        t.editJob(key, [](rip::XmlEdit& e) { e.setCutFile(L(CUT_SET)); });
        return QStringList{key};
    };
    using O = QPair<QStringList, QStringList>;
    // What one plain job starts.
    const QList<O> plain{O{{L("startColorRipOnly J")}, {}},        O{{L("startAnywhereRIP_Print")}, {}},
                         O{{L("startColorPagesRIP_Print_Cut")}, {}}, O{{L("startColorRIPnPrint J")}, {}},
                         O{{L("startColorRIPnPrint_Cut J")}, {}},   O{{L("startAnywherePrintOnly")}, {}},
                         O{{L("startColorPagesPrint_Cut")}, {}},    O{{L("startColorPagesCutOnly")}, {}}};
    // Outcomes follow the order of runCommands(): RIP only, RIP then print, the same with cut,
    // simultaneous, the same with cut, print only, print and cut, cut only. A said key does not
    // rule out a start: the label message comes with one, while the others listed stop it.
    const QList<Case> cases{
        {"one job", one, plain},
        {"a layout of two",
         [](RunCommandTest& t) {
             // RIP only starts once for each of the two jobs. The simultaneous commands take no
             // group and say so once per job, and the other five start the layout once, without a
             // job.
             const QStringList jobs{t.newJob(L("a.ps")), t.newJob(L("b.ps"))};
             t.group(jobs, JobStatLiteral::IDX_GRP_ARRANGED);
             return jobs;
         },
         {O{{L("startColorRipOnly J"), L("startColorRipOnly J")}, {}}, O{{L("startAnywhereRIP_Print")}, {}},
          O{{L("startColorPagesRIP_Print_Cut")}, {}},
          O{{}, {L("IJ0_JOB300_RIPnPRN_GRP"), L("IJ0_JOB300_RIPnPRN_GRP")}},
          O{{}, {L("IJ0_JOB300_RIPnPRN_GRP"), L("IJ0_JOB300_RIPnPRN_GRP")}}, O{{L("startAnywherePrintOnly")}, {}},
          O{{L("startColorPagesPrint_Cut")}, {}}, O{{L("startColorPagesCutOnly")}, {}}}},
        {"tiled", edited([](rip::XmlEdit& e) {
             // Two tiles by one, both chosen for printing; the tile list counts from 1. The four
             // commands with cut refuse a tiled job as not cuttable even without a division, so
             // that test comes before the one for the division.
             e.setTiling(true);
             e.setTileScanDivision(2);
             e.setTileFeedDivision(1);
             e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{QPoint(1, 1), QPoint(2, 1)}));
         }),
         {O{{L("startTileRipOnly J")}, {}}, O{{L("startTileRIP_Print")}, {}}, O{{}, {L(NOT_CUTTABLE)}},
          O{{L("startTileRIPnPrint J")}, {}}, O{{}, {L(NOT_CUTTABLE)}}, O{{L("startTilePrintOnly")}, {}},
          O{{}, {L(NOT_CUTTABLE)}}, O{{}, {L(NOT_CUTTABLE)}}}},
        // A tiled job without a division has nothing to rip or print: each command that would
        // start it says why and starts nothing.
        {"tiled without a division", edited([](rip::XmlEdit& e) { e.setTiling(true); }),
         {O{{}, {L(NOT_DIVIDED)}}, O{{}, {L(NOT_DIVIDED)}}, O{{}, {L(NOT_CUTTABLE)}},
          O{{}, {L(NOT_DIVIDED)}}, O{{}, {L(NOT_CUTTABLE)}}, O{{}, {L(NOT_DIVIDED)}},
          O{{}, {L(NOT_CUTTABLE)}}, O{{}, {L(NOT_CUTTABLE)}}}},
        {"two pages",
         [](RunCommandTest& t) { return QStringList{t.newJob(L("p.ps"), 2)}; },
         {O{{L("startColorRipOnly J")}, {}}, O{{L("startColorPagesRIP_Print")}, {}}, O{{}, {L(NOT_CUTTABLE)}},
          O{{L("startColorRIPnPrint J")}, {}}, O{{}, {L(NOT_CUTTABLE)}}, O{{L("startColorPagesPrintOnly")}, {}},
          O{{}, {L(NOT_CUTTABLE)}}, O{{}, {L(NOT_CUTTABLE)}}}},
        {"cut", [cutJob](RunCommandTest& t) { return cutJob(t, 1); }, plain},
        {"cut of two pages",
         [cutJob](RunCommandTest& t) { return cutJob(t, 2); },
         {O{{}, {L("EJ1_JOB430_PAGES_JOB_CUT")}}, O{{}, {L("EJ1_JOB430_PAGES_JOB_CUT")}},
          O{{}, {L("EJ1_JOB430_PAGES_JOB_CUT")}}, O{{}, {L("EJ1_JOB430_PAGES_JOB_CUT")}},
          O{{}, {L("EJ1_JOB430_PAGES_JOB_CUT")}}, O{{L("startColorPagesPrintOnly")}, {}},
          O{{}, {L("EJ1_JOB430_PAGES_JOB_CUT")}}, O{{}, {L("EJ1_JOB430_PAGES_JOB_CUT")}}}},
        {"duplex that fits",
         [](RunCommandTest& t) {
             const QString key = t.newJob(L("d.ps"));
             t.layoutOf(key)->setDuplexPrint(1);
             return QStringList{key};
         },
         plain},
        {"duplex on media narrower than its margins",
         [](RunCommandTest& t) {
             // A duplex job has to fit into the media less 70 mm, and 60 - 70 is below zero, so no
             // width fits. The last three commands still start because DuplexFit is not among
             // their tests.
             t.narrowMedia(60.0);
             const QString key = t.newJob(L("d.ps"));
             t.layoutOf(key)->setDuplexPrint(1);
             return QStringList{key};
         },
         {O{{}, {L("EJ0_EDT054_DUPLEX_PRINT_OVERLAP")}}, O{{}, {L("EJ0_EDT054_DUPLEX_PRINT_OVERLAP")}},
          O{{}, {L("EJ0_EDT054_DUPLEX_PRINT_OVERLAP")}}, O{{}, {L("EJ0_EDT054_DUPLEX_PRINT_OVERLAP")}},
          O{{}, {L("EJ0_EDT054_DUPLEX_PRINT_OVERLAP")}}, O{{L("startAnywherePrintOnly")}, {}},
          O{{L("startColorPagesPrint_Cut")}, {}}, O{{L("startColorPagesCutOnly")}, {}}}},
        {"label on a job too narrow for it", edited([](rip::XmlEdit& e) { e.setLabelPrint(true); }),
         {O{{L("startColorRipOnly J")}, {L("EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT")}},
          O{{L("startAnywhereRIP_Print")}, {L("EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT")}},
          O{{L("startColorPagesRIP_Print_Cut")}, {L("EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT")}},
          O{{L("startColorRIPnPrint J")}, {L("EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT")}},
          O{{L("startColorRIPnPrint_Cut J")}, {L("EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT")}},
          O{{L("startAnywherePrintOnly")}, {}}, O{{L("startColorPagesPrint_Cut")}, {}},
          O{{L("startColorPagesCutOnly")}, {}}}},
    };
    for (const Case& c : cases) {
        for (qsizetype i = 0; i < runCommands().size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + ", " + runCommands()[i].name);
            // Every command sees the situation afresh, on jobs of its own.
            setFeature(rip::AbPropModel::F_CUTTING, false);
            // The settings are reset before make runs, because make may switch cutting on or
            // narrow the media; resetting afterwards would undo the case.
            setMedia(false, 1000.0, 0.0, 0.0);
            const QStringList jobs = c.make(*this);
            select(jobs);
            window.said.clear();
            StartRecorder starts;
            runCommands()[i].make()->exec(nullptr);
            QStringList started;
            for (const QString& call : starts.calls) {
                // A recorded call has its method first and the job second, with - for no job.
                // "startVxlPrint K - 1" would become "startVxlPrint J"; the key itself is dropped
                // because each case makes new jobs.
                const QStringList parts = call.split(QLatin1Char(' '));
                started.append(parts[1] == L("-") ? parts[0] : parts[0] + L(" J"));
            }
            EXPECT_EQ(started, c.outcome[i].first);
            EXPECT_EQ(saidKeys(keys), c.outcome[i].second);
        }
    }
}

// A layout refused by its last test (the arrangement of a cut job, also when there is no check
// to ask) keeps its RIP data and starts nothing; one that starts loses it just before the start.
TEST_F(RunCommandTest, RipDataIsRemovedOnlyForLayoutsThatStart)
{
    setFeature(rip::AbPropModel::F_CUTTING, true);
    const QString key = newJob(L("c.ps"));
    editJob(key, [](rip::XmlEdit& e) { e.setCutFile(L(CUT_SET)); });
    select({key});
    struct Case
    {
        const char* name;
        bool registered; // an arrangement check exists for the printer
        bool arranged;
        bool dataLeft;
        int starts;
    };
    const QList<Case> cases{
        {"off the media", true, false, true, 0},
        {"no arrangement check to ask", false, true, true, 0},
        {"arranged", true, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a registered check the command must refuse and not throw. The class is
        // registered again right after exec, so the next case and TearDown find it.
        if (!c.registered)
            rip::ClassUtil::unregisterClass(checkName);
        CountingCheck::answer = c.arranged;
        CountingCheck::calls = 0;
        ASSERT_TRUE(write(ripData(key), "bin"));
        StartRecorder starts;
        EXPECT_NO_THROW(rip::CmdJobRIP_Prn_Cut().exec(nullptr));
        if (!c.registered)
            rip::ClassUtil::registerClass<rip::AbArrangementCheck, CountingCheck, qint32>(checkName);
        EXPECT_EQ(CountingCheck::calls, c.registered ? 1 : 0);
        // In the case without a check nothing sets jobCount; the 1 is still that of the case
        // before, so it has to follow one that calls the check.
        EXPECT_EQ(CountingCheck::jobCount, 1);
        EXPECT_EQ(QFile::exists(ripData(key)), c.dataLeft);
        EXPECT_EQ(starts.calls.size(), c.starts);
    }
}

// With the program's own arrangement check of the roll printer, a cut layout that lies on the
// media starts and one that lies beside it is refused, the reason shown in the main window.
TEST_F(RunCommandTest, CutLayoutsPassTheArrangementCheckOnlyOnTheMedia)
{
    // Called after SetUp, which has registered CountingCheck, so that the program's own check
    // answers in this test.
    rip::EditorClasses::registerClasses();
    setFeature(rip::AbPropModel::F_CUTTING, true);
    const QString key = newJob(L("c.ps"));
    editJob(key, [](rip::XmlEdit& e) {
        e.setCutFile(L(CUT_SET));
        e.setScale(std::make_shared<cmn::DimDouble>(200.0, 100.0));
    });
    select({key});
    struct Case
    {
        const char* name;
        // Offset across the media, which is 1000 mm wide: at 1100 the job begins beyond the edge,
        // so it is out however narrow it is.
        double x;
        int starts;
        QStringList said;
    };
    const QList<Case> cases{
        {"on the media", 10.0, 1, {}},
        {"beside the media", 1100.0, 0, {L(rip::AbArrangementCheck::MSG_JOB_AREA_OUT)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<rip::XmlLayout> layout = layoutOf(key);
        layout->getPosition(key).setOffset(cmn::PtDouble(c.x, 0.0));
        window.said.clear();
        StartRecorder starts;
        EXPECT_NO_THROW(rip::CmdJobRIP_Prn_Cut().exec(nullptr));
        EXPECT_EQ(starts.calls.size(), c.starts);
        EXPECT_EQ(saidKeys({L(rip::AbArrangementCheck::MSG_JOB_AREA_OUT)}), c.said);
    }
}

// With the online test on, an offline printer starts nothing and the verso side needs the
// printer's verso mode; with it off no status is asked.
TEST_F(RunCommandTest, OnlineAndVersoTestsOnlyWhenAsked)
{
    // A status controller the test steers: online is the answer and asked counts the questions.
    // setStatus replaces the inherited i_statPrn.
    class Status final : public rip::AbPrnStatControler
    {
    public:
        qint32 getValidInktype(qint32) override { return 0; }
        qint32 getValidColorset(qint32) override { return 0; }
        void setStatus(std::shared_ptr<rip::AbPrnStat> s) { i_statPrn = std::move(s); }
        bool isOnline(QWidget*) override
        {
            ++asked;
            return online;
        }
        int asked = 0;
        bool online = true;
    };
    auto status = std::make_shared<Status>();
    rip::PrnStatControlers::setControlerFactory([status](int) { return status; });
    // Dropping the instance after the factory is set makes the next use build its controllers
    // anew, now with this one Status for every printer number.
    rip::PrnStatControlers::disposeInstance();
    const QString key = newJob(L("v.ps"));
    layoutOf(key)->setDuplexPrint(2);
    select({key});

    struct Case
    {
        const char* name;
        bool asked;
        bool online;
        int versoMode;
        int starts;
        const char* said;
    };
    // The printer in recto mode still starts when nothing is asked, so the verso test belongs to
    // the online test's switch. An offline printer is refused with no text here, because this
    // isOnline says nothing.
    const QList<Case> cases{
        {"not asked", false, false, 0, 1, nullptr},
        {"offline", true, false, 1, 0, nullptr},
        {"online in verso mode", true, true, 1, 1, nullptr},
        {"online in recto mode", true, true, 0, 0, "IJ0_JOB238_EXEC_DUPLEX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_env->setCheckPrintOnline(c.asked);
        status->online = c.online;
        status->asked = 0;
        // A new status for each case, with its verso mode set before the controller gets it, so
        // nothing carries over from the case before.
        auto mode = std::make_shared<jobdocs::TestStatus>(*status);
        mode->notifyDuplexStatus(c.versoMode, 1000);
        status->setStatus(mode);
        window.said.clear();
        StartRecorder starts;
        rip::CmdJobRIPnPrn().exec(nullptr);
        EXPECT_EQ(status->asked, c.asked ? 1 : 0);
        EXPECT_EQ(starts.calls.size(), c.starts);
        if (c.said) {
            ASSERT_EQ(window.said.size(), 1);
            EXPECT_TRUE(window.said[0].startsWith(textOf(c.said)));
        } else {
            EXPECT_TRUE(window.said.isEmpty()) << window.said.join(L(" | ")).toStdString();
        }
    }
    // The instance built on Status goes before the factory is taken away, so later tests do not
    // meet it.
    rip::PrnStatControlers::disposeInstance();
    rip::PrnStatControlers::setControlerFactory({});
}

} // namespace

namespace {

using jobdocs::FLAT;

// The layout checks of the run commands, reachable from a test.
class LayoutChecks final : public rip::AbCmdJobPrn
{
public:
    // Empty, because the tests call the checks themselves; it is there only to make the class
    // concrete.
    void exec(const cmn::ActionEvent*) override {}
    using AbCmdJobPrn::_checkDuplexPrint;
    using AbCmdJobPrn::_checkLabelPrint;
    using AbCmdJobPrn::_checkPrintPlate;
    using AbCmdJobPrn::_checkTilePrintPlate;
};

// A duplex job fits while it is no wider than the duplex area less 70 mm (its printed cut line
// counts); a label needs 25.4 mm and a too narrow one is named.
TEST_F(RunCommandTest, DuplexAndLabelWidthsAtTheirLimits)
{
    const QString key = newJob(L("w.ps"));
    const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
    const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(job->getLayoutDir());
    const std::shared_ptr<rip::XmlEdit> edit = job->getEditParam();
    layout->getLayoutParam()->setDuplexPrint(1);
    // Read once before the loop switches the cut line on, so it is the plain width that the media
    // values are added to.
    const double width = edit->calcExtendedScanMm();
    struct Duplex
    {
        double media;
        bool cutline;
        bool fits;
    };
    LayoutChecks checks;
    for (const Duplex& d : {Duplex{70.0, false, true}, Duplex{69.9, false, false}, Duplex{70.4, true, true},
                            Duplex{70.3, true, false}}) {
        SCOPED_TRACE(d.media);
        narrowMedia(width + d.media);
        edit->setPrintCutline(d.cutline);
        EXPECT_EQ(checks._checkDuplexPrint(*layout->getAreaParam(), *layout->getLayoutParam(), *edit), d.fits);
    }
    layout->getLayoutParam()->setDuplexPrint(0);
    // Without duplex the check passes whatever the media, even at 1 mm.
    narrowMedia(1.0);
    edit->setPrintCutline(false);
    EXPECT_TRUE(checks._checkDuplexPrint(*layout->getAreaParam(), *layout->getLayoutParam(), *edit));

    edit->setLabelPrint(true);
    const double edge = edit->getEdgeLeft().value_or(0.0);
    struct Label
    {
        double wider;
        bool passes;
    };
    for (const Label& l : {Label{25.4, true}, Label{25.3, false}}) {
        SCOPED_TRACE(l.wider);
        // The left edge is part of the width, so this sets the whole width to l.wider. With a
        // width of 10 and an edge of 0, 25.4 gives an edge of 15.4 and a total of 10 + 15.4 =
        // 25.4.
        edit->setEdgeLeft(edge + l.wider - width);
        window.said.clear();
        EXPECT_EQ(checks._checkLabelPrint(*layout, cl()), l.passes);
        EXPECT_EQ(saidKeys({L("EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT")}).size(), l.passes ? 0 : 1);
    }
}

// On a model that composes special colours, a job that composes them needs the plates of
// them in its RIP data, and on a flatbed its composition pages: two, three with clear ink.
TEST_F(RunCommandTest, PrintPlatesOfComposedJobs)
{
    // The device profile's special ink set 7: white and clear.
    auto profile = std::make_shared<rip::DeviceProfile>();
    profile->setCode(12);
    rip::DbRecords rows;
    rows.addRecord();
    rows.set("DeviceProfileName", "Device.icc");
    profile->setRecord(rows.getRecord());
    profile->setSpecialInksets({std::make_shared<rip::SpecialInksetItem>(
        7, L("White and clear"),
        rip::SpecialInksetItem::Inks{std::make_shared<cmn::NameItem>(31, L("White")),
                                     std::make_shared<cmn::NameItem>(rip::InkLiteral::CLEAR, L("Clear"))})});
    deviceProfiles.setDeviceProfiles({{12, profile}});
    // Only the flatbed model gets the feature, which is why the roll case passes with no data at
    // all.
    flatModel->set(L(rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION), true);

    struct Case
    {
        const char* name;
        int printerNo;
        bool sp;
        bool cl;
        int pages;                // RIP data pages in the job folder
        QMap<qint32, bool> plates; // of page 1
        bool valid;
    };
    // Each refused case lacks one thing only, the page count or one plate, so it shows which test
    // refuses. A plate counts as missing both when it is listed as false and when it is not
    // listed.
    const QList<Case> cases{
        {"composes nothing", FLAT, false, false, 0, {}, true},
        {"special colour with its plate", FLAT, true, false, 2, {{31, true}}, true},
        {"special colour, one page short", FLAT, true, false, 1, {{31, true}}, false},
        {"special colour without its plate", FLAT, true, false, 2, {{136, true}, {31, false}}, false},
        {"both with two pages", FLAT, true, true, 2, {{31, true}, {136, true}}, false},
        {"both with three pages", FLAT, true, true, 3, {{31, true}, {136, true}}, true},
        {"clear ink without its plate", FLAT, false, true, 3, {{31, true}}, false},
        {"a roll model that composes nothing", ROLL, true, true, 0, {}, true},
    };
    LayoutChecks checks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new job for each case, since the files written for one would add to the pages of the
        // next.
        const QString key = newJob(L("s.ps"));
        const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
        editJob(key, [&](rip::XmlEdit& e) {
            e.setSpecialColorComposition(c.sp);
            e.setClearComposition(c.cl);
        });
        auto rip = std::make_shared<rip::XmlRip>();
        rip->setBinaryFileBaseName(L("Rip"));
        auto plates = std::make_shared<rip::XmlRip::PlateMap>(c.plates);
        // Plates are recorded for page 1 only, while the page count comes from the files written
        // below.
        rip->setPrintPlate(std::make_shared<rip::XmlRip::PageMap>(rip::XmlRip::PageMap{{1, plates}}));
        ASSERT_TRUE(job->saveRipInfo(rip));
        for (int page = 1; page <= c.pages; ++page)
            ASSERT_TRUE(write(job->getDir() + QStringLiteral("/Rip_%1.").arg(page, 3, 10, QLatin1Char('0'))
                                  + rip::XmlRip::getBinExtension(),
                              "bin"));
        const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(job->getLayoutDir());
        // Chooses ink set 7 of the profile above, which says which inks need a plate.
        layout->getPrintParam()->setSpecialColorset(7);
        window.said.clear();
        EXPECT_EQ(checks._checkPrintPlate(c.printerNo, cl(), *layout->getLayoutParam(), *layout->getPrintParam()),
                  c.valid);
        EXPECT_EQ(saidKeys({L("EJ1_JOB429_INVALID_RIPPED_DATA")}),
                  c.valid ? QStringList() : QStringList{L("EJ1_JOB429_INVALID_RIPPED_DATA")});
    }

    // A tiled job: each print tile has its data and its plates; the first that fails is named.
    struct Tiles
    {
        const char* name;
        bool dataOfSecond;
        bool plateOfSecond;
        bool valid;
    };
    const QList<Tiles> tiled{
        {"both tiles complete", true, true, true},
        {"the second tile without data", false, true, false},
        {"the second tile without its plate", true, false, false},
    };
    for (const Tiles& c : tiled) {
        SCOPED_TRACE(c.name);
        const QString key = newJob(L("t.ps"));
        const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
        const QList<QPoint> tiles{{1, 1}, {2, 1}};
        editJob(key, [&](rip::XmlEdit& e) {
            e.setSpecialColorComposition(true);
            e.setTiling(true);
            e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(tiles));
        });
        for (const QPoint& tile : tiles) {
            // The first tile is complete in every case, so a refusal comes from the second one.
            const bool second = tile.x() == 2;
            auto rip = std::make_shared<rip::XmlRip>();
            auto plates = std::make_shared<rip::XmlRip::PlateMap>(
                rip::XmlRip::PlateMap{{31, !second || c.plateOfSecond}});
            rip->setPrintPlate(std::make_shared<rip::XmlRip::PageMap>(rip::XmlRip::PageMap{{1, plates}}));
            // Saved before the data is left out, so in that case the tile has its plates and lacks
            // the file alone.
            ASSERT_TRUE(job->saveTileInfo(rip, tile.x(), tile.y()));
            if (second && !c.dataOfSecond)
                continue;
            const QString data = job->getDir() + QStringLiteral("/%1_%2_%3.")
                                                     .arg(rip::XmlRip::getTilePrefix())
                                                     .arg(tile.x(), 2, 10, QLatin1Char('0'))
                                                     .arg(tile.y(), 2, 10, QLatin1Char('0'))
                + rip::XmlRip::getBinExtension();
            ASSERT_TRUE(write(data, "bin"));
        }
        const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(job->getLayoutDir());
        layout->getPrintParam()->setSpecialColorset(7);
        window.said.clear();
        EXPECT_EQ(checks._checkTilePrintPlate(FLAT, *layout->getLayoutParam(), *layout->getPrintParam(), *job),
                  c.valid);
        EXPECT_EQ(saidKeys({L("EJ1_JOB429_INVALID_RIPPED_DATA")}).size(), c.valid ? 0 : 1);
    }
}

} // namespace

namespace {

// Print from the printer-data list: the file is printed as it stands, after the input file
// test only; a missing file is named and its restore advised.
TEST_F(RunCommandTest, PrintOfPrinterDataFiles)
{
    // SetUp has already made a tabler, so it is made anew after the method changes.
    window.method = 3;
    makeTabler();
    rip::VxDirControler& vx = *rip::VxDirControler::getInstance();
    cmn::STRING created;
    ASSERT_TRUE(vx.createJob(ROLL, outsideFile(L("a.vxl")), created, true));
    const QString key = created.getString();
    vx.setJobStatus(key, JobStatLiteral::IDX_JOB_STANDBY);
    ASSERT_TRUE(tabler->addJob(*vx.getJobDir(key)));
    select({key});
    {
        StartRecorder starts(true, &steps);
        rip::CmdJobPrn().exec(nullptr);
        EXPECT_EQ(steps.join(L(" ")), L("PrinterOnline InputFile start startVxlPrint"));
        EXPECT_EQ(starts.calls, QStringList{L("startVxlPrint ") + key + L(" - 1")});
    }
    // With the file gone the same job is refused: nothing starts, and the missing file is named
    // before the restore is advised.
    ASSERT_TRUE(QFile::remove(vx.getJobDir(key)->_getInputFilePath()));
    window.said.clear();
    StartRecorder starts;
    rip::CmdJobPrn().exec(nullptr);
    EXPECT_TRUE(starts.calls.isEmpty());
    EXPECT_EQ(saidKeys({L("EJ1_JOB424_NO_FILE"), L("AJ0_JOB425_RESTORE_FILE")}),
              (QStringList{L("EJ1_JOB424_NO_FILE"), L("AJ0_JOB425_RESTORE_FILE")}));
}

} // namespace
