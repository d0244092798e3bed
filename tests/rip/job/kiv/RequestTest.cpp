/*
 * Runs the engine requests of the rip library against a scripted engine and checks what they leave
 * behind: progress rows, job status, return code, log and printing flag. A test builds a layout
 * and a request, files the request's rows in a structure, scripts the engine or its answers, and
 * then calls execute. The engine scripts run inside execute and report through the callback, so
 * values seen halfway are gathered in lists there and compared after execute returns. Requests for
 * later copies are handed the earlier copy and report to its row, which makes the order of
 * building, filing and executing matter.
 */
#include "BuilderSupport.h"

#include "rip/dll/engine/FixedKiv.h"
#include "rip/job/SpineSupport.h"

#include "platform/include/PrinterData.h"
#include "rip/bmf/BmfIo.h"
#include "rip/job/ProgressRowModel.h"
#include "rip/job/ProgressRows.h"
#include "cmn/logging/Level.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/logging/LogCapture.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/LocationWhites.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"
#include "rip/port/PortControler.h"
#include "rip/properties/XmlVxl.h"

#include <QFile>
#include <QThread>

namespace buildtest {
namespace {

using Cb = platform::IfZvkKivCallback;
using Row = std::shared_ptr<rip::IfProgressRow>;
using Rows = rip::AbMethodRequest::Rows;

// A structure that files its requests' rows as queuing does, without queuing them.
class RowStructure final : public rip::AbJobStructure
{
public:
    RowStructure()
        : AbJobStructure(PRINTER, QDateTime::currentDateTime())
    {
    }
    // Adds the request to the structure first, then files its rows, which tests later fetch with
    // getProgressContents and the request's key. File copy 1 before copy 2: the later copy brings
    // no rows of its own and depends on those already there.
    void file(const std::shared_ptr<rip::AbMethodRequest>& request)
    {
        addMethod(request);
        _fileProgressContents(*request);
    }
};

// Gives access to what the row interface lacks, such as counters, copy numbers and the running
// state. The row must not be null, and a row of another class ends the test with std::bad_cast, as
// the cast is to a reference.
rip::ProgressRowModel& model(const Row& row)
{
    return dynamic_cast<rip::ProgressRowModel&>(*row);
}

// Keeps the order of the rows, so one comparison checks their number, kind and order. No rows give
// an empty list.
QStringList labels(const Rows& rows)
{
    QStringList out;
    for (const Row& r : rows)
        out << model(r).getLabelKey();
    return out;
}

// The engine requests over the RIP library a test scripts: what it reports and answers.
class RequestTest : public BuilderTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the engine and the message sink are replaced. Clearing
        // the log at the end keeps records from earlier tests or from this setup out of what a
        // test counts.
        BuilderTest::SetUp();
        rip::KivRip::setLibraryForTest(&i_kiv);
        i_msgs = std::make_shared<spine::RecordingMessageSink>();
        // setMessageSink hands back the sink it replaces, which is kept so that TearDown can
        // restore it.
        i_oldMsgs = rip::JobSinks::setMessageSink(i_msgs);
        testlog::appLog()->clear();
    }
    void TearDown() override
    {
        // The printing sink a test installs refers to local variables of the test body, which are
        // gone by now, so it is taken off before anything else is torn down.
        rip::AbMethodRequest::setPrintingFlagSink({});
        rip::JobSinks::setMessageSink(i_oldMsgs);
        // The library setting points at a member of this fixture and must be reset before the
        // fixture is destroyed.
        rip::KivRip::setLibraryForTest(nullptr);
        BuilderTest::TearDown();
    }

    // A one-job layout of J1 whose spool document counts the pages.
    Layout oneJob(int pages = 1, const std::function<void(rip::XmlEdit&)>& edit = {})
    {
        // The edit function goes into the job description before the layout is built, while the
        // spool document is put on the finished job afterwards. Requests must be built after this
        // call to see the page count.
        loctest::Job j(QStringLiteral("J1"));
        j.edit = edit;
        const Layout l = printerLayout({j});
        spooled(QStringLiteral("J1"), pages);
        return l;
    }
    void spooled(const QString& name, int pages)
    {
        auto spool = std::make_shared<rip::XmlSpool>();
        // Defaults come first, so that they cannot replace the page count set next.
        spool->setDefaults();
        spool->setPages(pages);
        job(name)->setSpoolInfo(spool);
    }

    // Builds a new binding on each call, working in the job's own directories. Its engine calls
    // end up in i_kiv.run because SetUp installed that library.
    std::shared_ptr<rip::KivRip> kivRip(const QString& name = QStringLiteral("J1"))
    {
        const Job j = job(name);
        return std::make_shared<rip::KivRip>(QString(), j->getDir(), j->getWrkDir(), nullptr, models.printer);
    }

    // Builds a page RIP of J1 on the shared structure but does not file it; a test that looks at
    // the structure or executes the request files it itself. Cut mode 0 gives read and render
    // rows, 1 adds a cut-data row, and 2 gives read and cut-data rows without rendering. The
    // request and its cut info share one list of pages.
    std::shared_ptr<rip::ReqKivColorRip> colorRip(const Layout& l, qint32 cutMode)
    {
        const auto pages = l->createLocationPages();
        return std::make_shared<rip::ReqKivColorRip>(PRINTER, i_strc, nullptr, kivRip(), l, job(QStringLiteral("J1")),
                                                     pages, std::make_shared<rip::CutInfo>(job(QStringLiteral("J1")), pages, cutMode));
    }

    int statusOf(const QString& name) { return dirs[0]->getJobStatus(name); }
    // Compares by the level's number, so errors and anything else above a warning count too.
    int warnings() const
    {
        int n = 0;
        for (const auto& r : testlog::appLog()->records())
            n += r.getLevel().intValue() >= cmn::Level::WARNING.intValue() ? 1 : 0;
        return n;
    }

    // A test assigns run before it calls execute. What run returns comes back as the request's
    // result, for example 0 for success or -1 for failure.
    enginebinding::FixedKiv i_kiv;
    // One structure per test. Tests that loop over cases make their own for each case, so that
    // rows and return codes of one case cannot be mistaken for those of the next.
    std::shared_ptr<RowStructure> i_strc = std::make_shared<RowStructure>();
    std::shared_ptr<spine::RecordingMessageSink> i_msgs;
    std::shared_ptr<rip::IfJobMessageSink> i_oldMsgs;
};

// The read row moves forward only, and reaches 100 on the last page of a multi-page job.
TEST_F(RequestTest, ReadPercentOfAPageRip)
{
    const Layout l = oneJob(3);
    const auto req = colorRip(l, 0);
    i_strc->file(req);
    QList<int> read;
    // The rows are read inside the script, because the values between two reports are gone once
    // execute has returned.
    i_kiv.run = [&](Cb& cb) {
        const Rows rows = req->getProgressContents();
        cb.notifyRipPercent(30, 0, 0);
        cb.notifyRipPercent(20, 0, 0);
        // The report of 20 after 30 is ignored, so this notes 30.
        read << rows[0]->getCurrentPercent();
        cb.notifyRipPercent(50, 0, 0);
        // Rendering of page 1 of 3 starts: a read of 100 is dropped.
        cb.notifyRipProgress(1, 100, 10, 0, 1);
        read << rows[0]->getCurrentPercent() << rows[1]->getCurrentPage();
        // The last argument is the page being rendered. On page 3 of 3 the read of 100 counts, and
        // the read row goes from 50 to 100, whereas the same read on page 1 left it at 50.
        cb.notifyRipProgress(1, 100, 20, 0, 3);
        read << rows[0]->getCurrentPercent() << rows[1]->getCurrentPage();
        return 0;
    };
    EXPECT_EQ(req->execute(), 0);
    EXPECT_EQ(read, (QList<int>{30, 50, 1, 100, 3}));
}

// The running statuses: pre-RIP 12, rendering 31, RIP and print 35, cut data 39.
TEST_F(RequestTest, MainPercentSwitchesThePhaseAndTheJobStatus)
{
    const Layout l = oneJob();
    const auto pages = l->createLocationPages();
    const Job j = job(QStringLiteral("J1"));
    using Strc = std::shared_ptr<RowStructure>;
    using Make = std::function<std::shared_ptr<rip::AbMethodRequest>(const Strc&)>;
    // One single percent report and what it must cause. The activeRow value is the index of the
    // running row after the read row; 0 stands for none.
    struct Case
    {
        const char* name;
        Make make;
        int read, percent, cut;
        int status;
        int activeRow;
    };
    const auto colour = [&](qint32 mode) {
        // The mode is captured by value, since the parameter it comes from ends when the outer
        // lambda returns. The rest are references to variables that last as long as the test.
        return [&, mode](const Strc& s) {
            return std::make_shared<rip::ReqKivColorRip>(PRINTER, s, nullptr, kivRip(), l, j, pages,
                                                         std::make_shared<rip::CutInfo>(j, pages, mode));
        };
    };
    const auto preRip = [&](const Strc& s) { return std::make_shared<rip::ReqKivPreRip>(PRINTER, s, nullptr, kivRip(), j); };
    // The second case shows that reading alone, here 40, changes neither the status nor the phase:
    // the job stays on standby. In the cut-data case the running row is 2, because cut mode 1 puts
    // the cut-data row behind the read and render rows.
    const Case cases[] = {
        {"pre-RIP", preRip, 100, 5, 0, rip::JobStatLiteral::IDX_SPOOL_EXEC, 1},
        {"pre-RIP without percent", preRip, 40, 0, 0, rip::JobStatLiteral::IDX_JOB_STANDBY, 0},
        {"render", colour(0), 100, 5, 0, rip::JobStatLiteral::IDX_EXEC_RENDER, 1},
        {"cut data", colour(1), 100, 0, 5, rip::JobStatLiteral::IDX_EXEC_CUT_DATA, 2},
        {"RIP and print",
         [&](const Strc& s) {
             return std::make_shared<rip::ReqKivColorRipPrint>(PRINTER, s, nullptr, kivRip(), l, j, pages,
                                                               std::make_shared<rip::CutInfo>(j, pages, 0), i_port);
         },
         100, 5, 0, rip::JobStatLiteral::IDX_EXEC_RIP_AND, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from standby, so a status left by the case before cannot make this one
        // pass.
        dirs[0]->setJobStatus(QStringLiteral("J1"), rip::JobStatLiteral::IDX_JOB_STANDBY);
        auto strc = std::make_shared<RowStructure>();
        const auto request = c.make(strc);
        strc->file(request);
        int active = -1;
        i_kiv.run = [&](Cb& cb) {
            cb.notifyRipPercent(c.read, c.percent, c.cut);
            const Rows rows = request->getProgressContents();
            // Starts at 1 to leave out the read row. If no later row runs, active stays -1 and is
            // turned into 0 for the comparison below.
            for (int i = 1; i < rows.size(); ++i)
                if (model(rows[i]).isRunning())
                    active = i;
            return 0;
        };
        request->execute();
        EXPECT_EQ(statusOf(QStringLiteral("J1")), c.status);
        EXPECT_EQ(std::max(active, 0), c.activeRow);
    }
}

TEST_F(RequestTest, ColourRipRowsByCutModeAndLayout)
{
    const Layout l = oneJob(4);
    EXPECT_EQ(labels(colorRip(l, 0)->getProgressContents()), (QStringList{"s330", "s331"}));
    EXPECT_EQ(labels(colorRip(l, 1)->getProgressContents()), (QStringList{"s330", "s331", "s339"}));
    const auto cutOnly = colorRip(l, 2);
    const Rows rows = cutOnly->getProgressContents();
    // An assertion that stops the test, since rows[1] is used right after it.
    ASSERT_EQ(labels(rows), (QStringList{"s330", "s339"}));
    EXPECT_EQ(rows[1]->getPages(), 4);

    // Cut only: render percents change nothing; the first cut-data percent sets status 39.
    i_strc->file(cutOnly);
    QList<int> seen;
    i_kiv.run = [&](Cb& cb) {
        cb.notifyRipPercent(0, 40, 0);
        seen << statusOf(QStringLiteral("J1")) << rows[1]->getCurrentPercent();
        // The same render percent with a cut percent of 8 now moves the row. It spans four pages,
        // so 8 percent of the first page shows as 8 / 4 = 2.
        cb.notifyRipPercent(0, 40, 8);
        seen << statusOf(QStringLiteral("J1")) << rows[1]->getCurrentPercent();
        return 0;
    };
    // Set just before the run, so that finding this status after the first report proves that the
    // report did not touch it.
    dirs[0]->setJobStatus(QStringLiteral("J1"), rip::JobStatLiteral::IDX_JOB_WAIT_RIP);
    EXPECT_EQ(cutOnly->execute(), 0);
    EXPECT_EQ(seen, (QList<int>{rip::JobStatLiteral::IDX_JOB_WAIT_RIP, 0, rip::JobStatLiteral::IDX_EXEC_CUT_DATA, 2}));

    // A job among two on its layout: no page counters.
    const Layout two = printerLayout({loctest::Job(QStringLiteral("J1")), loctest::Job(QStringLiteral("J2"))});
    spooled(QStringLiteral("J1"), 4);
    const auto pages = two->createLocationPages(0);
    const rip::ReqKivColorRip shared(PRINTER, i_strc, nullptr, kivRip(), two, job(QStringLiteral("J1")), pages,
                                     std::make_shared<rip::CutInfo>(job(QStringLiteral("J1")), pages, 1));
    // Leaves out the read row and checks the render and cut-data rows that cut mode 1 gives.
    // Although the spool document has 4 pages, their page total is 0 here.
    for (const Row& r : shared.getProgressContents().mid(1)) {
        EXPECT_EQ(model(r).getCounter(), rip::ProgressRowModel::Counter::None);
        EXPECT_EQ(r->getPages(), 0);
    }
}

TEST_F(RequestTest, WhitePlateRipCountsItsPlates)
{
    // The job has one page, so the total of 3 expected below cannot be the spool page count; it
    // comes from the plates of the layout with both compositions switched on.
    const Layout l = oneJob(1, [](rip::XmlEdit& e) {
        e.setSpecialColorComposition(true);
        e.setClearComposition(true);
    });
    const rip::ReqKivWhiteGenerateRip req(PRINTER, i_strc, nullptr, kivRip(), l, job(QStringLiteral("J1")),
                                          l->createLocationWhites(), std::make_shared<rip::CutInfo>(job(QStringLiteral("J1"))));
    const Rows rows = req.getProgressContents();
    ASSERT_EQ(labels(rows), (QStringList{"s330", "s331"}));
    EXPECT_EQ(rows[1]->getPages(), 3);
}

// Copy 2 of a tile's RIP and print builds no rows: it reports to those of copy 1 and sets
// their copy counters to 2.
TEST_F(RequestTest, LaterTileCopiesReuseTheRowsOfTheFirst)
{
    const Layout l = oneJob();
    const Job j = job(QStringLiteral("J1"));
    const auto tiles = l->createLocationTiles();
    const auto cut = std::make_shared<rip::CutInfo>(j, tiles, 0);
    const QPoint tile(2, 1);
    const auto copy1 = std::make_shared<rip::ReqKivTileRipPrint>(PRINTER, i_strc, nullptr, kivRip(), l, j, tiles, cut,
                                                                 i_port, 1, 2, tile, QList<QPoint>{tile});
    // Being given copy 1 as its previous request, together with the copy number 2, is what ties
    // this request to the rows of the first.
    const auto copy2 = std::make_shared<rip::ReqKivTileRipPrint>(PRINTER, i_strc, copy1, kivRip(), l, j, tiles, cut,
                                                                 i_port, 2, 2, tile, QList<QPoint>{tile});
    // The key ends in the tile's x and y, so (2, 1) gives 2-1.
    EXPECT_EQ(copy1->getProgressKey(), "KivTileRIPnPrn2-1");
    EXPECT_TRUE(copy2->getProgressContents().isEmpty());
    i_strc->file(copy1);
    i_strc->file(copy2);
    // Fetched from the structure by key rather than from a request, as this is how both copies
    // reach the same rows.
    const Rows rows = i_strc->getProgressContents(copy1->getProgressKey());
    ASSERT_EQ(labels(rows), (QStringList{"s330", "s335"}));
    QList<int> times;
    // The same script runs once for each copy and adds three values each time, which makes the
    // list below six long.
    i_kiv.run = [&](Cb& cb) {
        cb.notifyRipPercent(100, 60, 0);
        // With two copies, 60 percent shows as 60 / 2 = 30 during copy 1 and as 50 + 60 / 2 = 80
        // during copy 2.
        times << model(rows[0]).getCurrentTimes() << model(rows[1]).getCurrentTimes() << rows[1]->getCurrentPercent();
        return 0;
    };
    EXPECT_EQ(copy1->execute(), 0);
    EXPECT_EQ(copy2->execute(), 0);
    // Each copy fills its half of the copy counter's bar.
    EXPECT_EQ(times, (QList<int>{1, 1, 30, 2, 2, 80}));
}

// The RIP of a tile shows every read percent, also one below the last, starts its render row
// when reading reaches 100, and leaves the read row as it was at the end; it prints nothing.
TEST_F(RequestTest, TileRipShowsEveryReadAndKeepsTheLastAtItsEnd)
{
    const Layout l = oneJob();
    const Job j = job(QStringLiteral("J1"));
    const auto tiles = l->createLocationTiles();
    const QPoint tile(1, 2);
    const auto req = std::make_shared<rip::ReqKivTileRip>(PRINTER, i_strc, nullptr, kivRip(), l, j, tiles,
                                                          std::make_shared<rip::CutInfo>(j, tiles, 0), tile,
                                                          QList<QPoint>{tile});
    EXPECT_FALSE(req->isPrintRequest());
    EXPECT_EQ(req->getProgressKey(), "KivTileRIP1-2");
    i_strc->file(req);
    const Rows rows = req->getProgressContents();
    ASSERT_EQ(labels(rows), (QStringList{"s330", "s331"}));
    // Neither row of a tile has a counter, unlike the copy counters of a tile's RIP and print.
    for (const Row& r : rows)
        EXPECT_EQ(model(r).getCounter(), rip::ProgressRowModel::Counter::None);
    QList<int> seen;
    i_kiv.run = [&](Cb& cb) {
        cb.notifyRipPercent(60, 0, 0);
        // A page RIP would drop this lower value; here the row follows it down from 60 to 40. The
        // render row is not running yet, which the list holds as 0.
        cb.notifyRipPercent(40, 0, 0);
        seen << rows[0]->getCurrentPercent() << model(rows[1]).isRunning();
        cb.notifyRipPercent(100, 0, 0);
        seen << model(rows[1]).isRunning();
        // Reading falls to 30 although it had reached 100, and the render row keeps running and
        // takes its 50.
        cb.notifyRipPercent(30, 50, 0);
        seen << rows[1]->getCurrentPercent();
        return 0;
    };
    EXPECT_EQ(req->execute(), 0);
    EXPECT_EQ(seen, (QList<int>{40, 0, 1, 50}));
    // Execute does not raise the read row to 100 when it ends; the last report stands.
    EXPECT_EQ(rows[0]->getCurrentPercent(), 30);
}

// The prints, the cuts and the printer-data print of a run of two copies: copy 1 builds the one
// row, told that there are two copies, and copy 2 reports to it. Only a print placed anywhere
// draws its row apart, and only when copy 1 comes after an earlier request.
TEST_F(RequestTest, CopiesOfARunShareTheRowOfTheFirst)
{
    const Layout l = oneJob();
    const Job j = job(QStringLiteral("J1"));
    // The printer-data case takes its document from the job, so it must be there before the
    // requests are built.
    auto vxl = std::make_shared<rip::XmlVxl>();
    vxl->setDefaults();
    j->setVxlInfo(vxl);
    const auto pages = l->createLocationPages();
    const auto jobs = l->createLocationJobs();
    const auto cut = std::make_shared<rip::CutInfo>(j, pages, 0);
    using Strc = std::shared_ptr<RowStructure>;
    using Request = std::shared_ptr<rip::AbMethodRequest>;
    using Make = std::function<Request(const Strc&, int copy, const Request& previous)>;
    // Gives each print request a binding of its own.
    const auto print = [&] {
        return std::make_shared<rip::CommandPrint>(l->getDir(), l->getWrkDir(), nullptr, models.printer);
    };
    const Make pagesPrint = [&](const Strc& s, int copy, const Request& prev) -> Request {
        return std::make_shared<rip::ReqColorPagesPrint>(PRINTER, s, prev, print(), l, pages, cut, i_port, copy, 2);
    };
    const Make anywherePrint = [&](const Strc& s, int copy, const Request& prev) -> Request {
        return std::make_shared<rip::ReqAnywherePrint>(PRINTER, s, prev, print(), l, jobs, cut, i_port, copy, 2);
    };
    const Make pagesCut = [&](const Strc& s, int copy, const Request& prev) -> Request {
        auto binding = std::make_shared<rip::CommandCut>(l->getDir(), l->getWrkDir(), nullptr, models.printer);
        return std::make_shared<rip::ReqColorPagesCut>(PRINTER, s, prev, binding, l, pages, cut, i_port, copy, 2);
    };
    const Make vxlPrint = [&](const Strc& s, int copy, const Request& prev) -> Request {
        auto binding = std::make_shared<rip::CommandPrint>(j->getDir(), j->getWrkDir(), nullptr, models.printer);
        return std::make_shared<rip::ReqVxlPrint>(PRINTER, s, prev, binding, j, i_port, copy, 2);
    };
    // afterEarlier says whether copy 1 follows another request, and separate whether its row must
    // then be drawn apart. The key is checked as a prefix, so the rest of it is left open.
    struct Case
    {
        const char* name;
        Make make;
        bool afterEarlier;
        const char* key;
        const char* label;
        bool separate;
    };
    // The two anywhere cases differ in nothing but the earlier request, which shows that the
    // separation depends on it. The pages print and the pages cut also follow one and stay joined.
    const Case cases[] = {
        {"pages print", pagesPrint, true, "ColorPagesPrn", "s333", false},
        {"anywhere print after a RIP", anywherePrint, true, "AnywherePrn", "s333", true},
        {"anywhere print alone", anywherePrint, false, "AnywherePrn", "s333", false},
        {"pages cut after a print", pagesCut, true, "ColorPagesCut", "s340", false},
        {"printer-data print", vxlPrint, false, "VxlPrn", "s334", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto strc = std::make_shared<RowStructure>();
        // Serves just as the previous request: it is neither filed nor executed, so its row does
        // not get into the structure. Copy 1 still builds a row of its own after it, while copy 2
        // does not.
        const Request earlier = c.afterEarlier ? pagesPrint(strc, 1, nullptr) : nullptr;
        const Request copy1 = c.make(strc, 1, earlier);
        const Request copy2 = c.make(strc, 2, copy1);
        EXPECT_TRUE(copy1->isPrintRequest());
        EXPECT_TRUE(copy2->getProgressContents().isEmpty());
        EXPECT_TRUE(copy1->getProgressKey().startsWith(QLatin1String(c.key)));
        // Equal keys let copy 2 find the row that was filed for copy 1.
        EXPECT_EQ(copy2->getProgressKey(), copy1->getProgressKey());
        strc->file(copy1);
        strc->file(copy2);
        const Rows rows = strc->getProgressContents(copy1->getProgressKey());
        ASSERT_EQ(labels(rows), (QStringList{c.label}));
        EXPECT_EQ(rows[0]->isSeparate(), c.separate);
        // getTimes is the total number of copies, while getCurrentTimes below is the copy being
        // worked on.
        EXPECT_EQ(model(rows[0]).getTimes(), 2);
        // Whatever the library answers (here it finds no data), copy 2 tells copy 1's row its
        // number at its start.
        answer({QStringLiteral("copy2.out")});
        copy2->execute();
        // Copy 1 is not executed in this test, so the 2 can only come from copy 2.
        EXPECT_EQ(model(rows[0]).getCurrentTimes(), 2);
    }
}

// A later copy counts on the row copy 1 started and leaves its clock running from copy 1's start.
TEST_F(RequestTest, ALaterCopyCountsOnTheRowWithoutRestartingIt)
{
    const Layout l = oneJob();
    const Job j = job(QStringLiteral("J1"));
    const auto pages = l->createLocationPages();
    const auto cut = std::make_shared<rip::CutInfo>(j, pages, 0);
    const auto strc = std::make_shared<RowStructure>();
    const auto print = [&] { return std::make_shared<rip::CommandPrint>(l->getDir(), l->getWrkDir(), nullptr, models.printer); };
    const auto copy1 = std::make_shared<rip::ReqColorPagesPrint>(PRINTER, strc, nullptr, print(), l, pages, cut, i_port, 1, 2);
    const auto copy2 = std::make_shared<rip::ReqColorPagesPrint>(PRINTER, strc, copy1, print(), l, pages, cut, i_port, 2, 2);
    strc->file(copy1);
    strc->file(copy2);
    const Rows rows = strc->getProgressContents(copy1->getProgressKey());
    ASSERT_EQ(rows.size(), 1);
    rows[0]->start();   // as copy 1 did
    const QDateTime started = model(rows[0]).getStartTime();
    // Without this pause a restarted clock could show the same millisecond as the first start, and
    // the comparison at the end would not notice the restart.
    QThread::msleep(5);
    answer({QStringLiteral("copy2.out")});
    copy2->execute();
    EXPECT_EQ(model(rows[0]).getCurrentTimes(), 2);
    EXPECT_EQ(model(rows[0]).getStartTime(), started);
}

// An engine call that throws ends the request with -1 through the handler; a failure the
// engine answers ends it with -1 without the handler. Either way the structure learns the end.
TEST_F(RequestTest, FailuresEndTheRequest)
{
    const Layout l = oneJob();
    for (const bool throws : {true, false}) {
        SCOPED_TRACE(throws);
        auto strc = std::make_shared<RowStructure>();
        const auto pages = l->createLocationPages();
        const auto req = std::make_shared<rip::ReqKivColorRip>(PRINTER, strc, nullptr, kivRip(), l,
                                                               job(QStringLiteral("J1")), pages,
                                                               std::make_shared<rip::CutInfo>(job(QStringLiteral("J1")), pages, 0));
        strc->file(req);
        // The throwing case runs first, so its log lines must be gone before the second case
        // checks that nothing was logged.
        testlog::appLog()->clear();
        i_kiv.run = [throws](Cb&) -> int {
            if (throws)
                throw std::runtime_error("the engine broke down");
            return -1;
        };
        // Both kinds of failure give the same result, so the log is what tells them apart: the
        // message of the exception and at least one warning when the call throws, neither when the
        // engine answers -1.
        EXPECT_EQ(req->execute(), -1);
        EXPECT_TRUE(req->isFinish());
        // Compared as an optional, so a structure that was never told the end fails here as well.
        EXPECT_EQ(strc->getReturnCode(), std::optional<int>(-1));
        bool logged = false;
        for (const QString& line : testlog::appLog()->lines())
            logged = logged || line.contains(QStringLiteral("the engine broke down"));
        EXPECT_EQ(logged, throws);
        EXPECT_EQ(warnings() > 0, throws);
    }
}

// A print request marks its printer as printing from its start to its end, also when it
// fails; two copies of a printer-data job share one row.
TEST_F(RequestTest, PrintingFlagAndSharedCopyRow)
{
    oneJob();
    const Job j = job(QStringLiteral("J1"));
    // A printer-data file of one page, 8 x 4 dots of cyan.
    QByteArray data;
    // The writer passes its bytes to this function, which collects them in memory. The same bytes
    // are later compared with the printed file.
    platform::VxlWriter w([&](const char* d, qint64 n) {
        data.append(d, n);
        return true;
    });
    w.begin({QStringLiteral("0102"), QStringLiteral("01"), 300, 300, 4, QStringLiteral("job")});
    const platform::VxlPage page{1, 0, 0, 8, 4, {{1, QStringLiteral("Cyan")}}};
    w.beginPage(page);
    // Sized from the page itself, so the buffer holds one full row whatever the width is.
    const std::vector<quint8> row(size_t(page.rowBytes()), 255);
    for (int y = 0; y < page.height; ++y)
        w.band(y, 1, row.data());
    w.endPage();
    w.end();
    // Everything below reads this file, so the test stops if it cannot be written.
    ASSERT_TRUE(testsupport::writeFile(j->getDir() + QStringLiteral("/in.vxl"), data));
    j->setInputFilePath(j->getDir() + QStringLiteral("/in.vxl"));
    auto vxl = std::make_shared<rip::XmlVxl>();
    vxl->setDefaults();
    j->setVxlInfo(vxl);
    // The directory is set on the fixture's port and must exist before printing. The requests
    // below take their port from the controller, and copy 2 arriving in this directory shows that
    // the setting reaches them.
    i_port->set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), i_dir.filePath(QStringLiteral("out")));
    ASSERT_TRUE(QDir().mkpath(i_dir.filePath(QStringLiteral("out"))));

    QMutex lock;
    QStringList flags;
    rip::AbMethodRequest::setPrintingFlagSink([&](int printerNo, bool printing) {
        QMutexLocker guard(&lock);
        // Written as printer number and flag, so 1:1 means that printer 1 starts printing and 1:0
        // that it has ended.
        flags << QStringLiteral("%1:%2").arg(printerNo).arg(printing);
    });
    const auto newPrint = [&](int copy, const std::shared_ptr<rip::AbMethodRequest>& prev) {
        auto port = rip::PortControlers::getInstance().getControler(PRINTER)->getJobPortProperty();
        return std::make_shared<rip::ReqVxlPrint>(PRINTER, i_strc, prev,
                                                  std::make_shared<rip::CommandPrint>(j->getDir(), j->getWrkDir(), nullptr, models.printer),
                                                  j, port, copy, 2);
    };
    // One file name for each copy, in the order of execution, given before the first print runs.
    answer({QStringLiteral("copy1.vxl"), QStringLiteral("copy2.vxl")});
    const auto copy1 = newPrint(1, nullptr);
    const auto copy2 = newPrint(2, copy1);
    EXPECT_EQ(copy1->getVxlInfo()->getVxlFilePath(), j->getDir() + QStringLiteral("/in.vxl"));
    i_strc->file(copy1);
    i_strc->file(copy2);
    EXPECT_TRUE(copy2->getProgressContents().isEmpty());
    EXPECT_EQ(copy1->execute(), 0);
    EXPECT_EQ(copy2->execute(), 0);
    const Rows rows = i_strc->getProgressContents(copy1->getProgressKey());
    ASSERT_EQ(labels(rows), (QStringList{"s334"}));
    EXPECT_EQ(model(rows[0]).getCurrentTimes(), 2);
    // The printer data reaches the port byte for byte as it was in the input file.
    EXPECT_EQ(testsupport::readFile(i_dir.filePath(QStringLiteral("out/copy2.vxl"))), data);
    // The flag goes off between the copies: each request switches it on and off for itself.
    EXPECT_EQ(flags, (QStringList{"1:1", "1:0", "1:1", "1:0"}));

    // A print whose document is missing fails, and the printer is free again.
    flags.clear();
    // Taken off before the request is built. The failure then ends with -1, and the flag must
    // still be switched off again.
    j->setVxlInfo(nullptr);
    auto strc = std::make_shared<RowStructure>();
    const auto broken = std::make_shared<rip::ReqVxlPrint>(PRINTER, strc, nullptr,
                                                           std::make_shared<rip::CommandPrint>(j->getDir(), j->getWrkDir(), nullptr, models.printer),
                                                           j, i_port, 1, 1);
    strc->file(broken);
    EXPECT_EQ(broken->execute(), -1);
    EXPECT_EQ(flags, (QStringList{"1:1", "1:0"}));
}

// The inspection takes the page count at its start: a fresh raster-preview object of that many
// pages and the row's page total. The analysis shows no row.
TEST_F(RequestTest, InspectionIsToldItsPagesAndAnalysisShowsNoRow)
{
    oneJob(1);
    const Job j = job(QStringLiteral("J1"));
    const rip::ReqInspectBmf inspect(PRINTER, i_strc, nullptr,
                                     std::make_shared<rip::BmfAccess>(j->getDir(), j->getWrkDir(), nullptr), j);
    auto& mutableInspect = const_cast<rip::ReqInspectBmf&>(inspect);
    // The directory has to exist, so that the refusal checked next is due to the page number and
    // not to a missing folder.
    ASSERT_TRUE(QDir().mkpath(j->getDir()));
    // With one page in the spool document there is no page 3 to open.
    EXPECT_FALSE(inspect.getBmfIo()->openOutputChannel(3, 2, 2));
    j->getSpoolInfo()->setPages(3);
    mutableInspect.setPages(3);
    // The object is asked for again, because setPages has put a new one in place of the one used
    // above. Page 3 can now be opened, and it is closed again right after.
    EXPECT_TRUE(inspect.getBmfIo()->openOutputChannel(3, 2, 2));
    inspect.getBmfIo()->closeOutputChannel(3);
    const Rows rows = inspect.getProgressContents();
    ASSERT_EQ(labels(rows), (QStringList{"s313"}));
    EXPECT_EQ(rows[0]->getPages(), 3);
    // The key is made from the job's name, here J1.
    EXPECT_EQ(inspect.getProgressKey(), "BmfJ1");

    const rip::ReqPsAnalyze analyze(PRINTER, i_strc, nullptr,
                                    std::make_shared<rip::PsAnalyze>(QString(), j->getDir(), j->getWrkDir(), nullptr), j);
    // With neither rows nor a key, the analysis has nothing to file for the progress display.
    EXPECT_TRUE(analyze.getProgressContents().isEmpty());
    EXPECT_TRUE(analyze.getProgressKey().isEmpty());
}

} // namespace
} // namespace buildtest
