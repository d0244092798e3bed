/*
 * Drives the job controller from the test thread while the scripted requests run on the channels'
 * workers. A test typically queues structures in the builder or enters them directly, parks a
 * request at a Gate, waits until it is there, acts (cancel, query, second start) and then lets it
 * go. What happened is read from the executing-job table, from the structure's end state and from
 * the Recorder's ordered lines. Waiting for the gate before acting matters, since it fixes which
 * stage of its life a request has reached when the cancel or query comes.
 */
#include "SpineSupport.h"

#include "rip/job/AbMethodChannel.h"
#include "rip/job/ProgressRowModel.h"
#include "rip/job/ProgressViewModel.h"

using namespace spine;
using rip::MethodKind;

namespace {

class JobControlerTest : public SpineTest
{
protected:
    // Stays null: the builder fake ignores the layout it is handed, so the start methods need no
    // real one here.
    std::shared_ptr<rip::LayoutDir> noLayout;
};

} // namespace

TEST_F(JobControlerTest, TwoStartsInOneMillisecondGetDistinctAscendingKeys)
{
    // The clock stands still, then steps back: keys still go up, one millisecond at a time.
    const QDateTime instant = QDateTime::currentDateTime();
    QDateTime clock = instant;
    // The source reads the local by reference, so assigning to clock later moves the controller's
    // time.
    rip::JobControler::setClockSource([&clock] { return clock; });
    auto gate = std::make_shared<Gate>();
    QList<std::shared_ptr<FakeStructure>> all;
    for (int i = 0; i < 3; ++i) {
        auto s = structure(1, QStringLiteral("S%1").arg(i));
        const Script script = gated(gate);
        s->add(QStringLiteral("r%1").arg(i), MethodKind::KivColorRip, script);
        all.append(s);
        // The builder hands these out first in, first out, so all[0] belongs to the first start,
        // all[1] to the second and all[2] to the third.
        i_builder.prepared.append(s);
    }
    auto& controler = rip::JobControler::getInstance();
    EXPECT_TRUE(controler.startColorRipOnly(nullptr, noLayout));
    EXPECT_TRUE(controler.startColorRipOnly(nullptr, noLayout));
    // The last key is now instant + 1 ms and the clock reads instant - 60 s. The new key must
    // follow the last key, not the clock, which gives instant + 2 ms.
    clock = instant.addSecs(-60);
    EXPECT_TRUE(controler.startColorRipOnly(nullptr, noLayout));

    EXPECT_EQ(all[0]->getKey(), instant);
    EXPECT_EQ(all[1]->getKey(), instant.addMSecs(1));
    EXPECT_EQ(all[2]->getKey(), instant.addMSecs(2));
    // All three are still in the table because none can get past the closed gate.
    EXPECT_EQ(controler.getExecutingKeys(), (QList<QDateTime>{instant, instant.addMSecs(1), instant.addMSecs(2)}));

    gate->open();
    ASSERT_TRUE(waitUntil([&] { return tableEmpty(); }));
    for (const auto& s : all)
        EXPECT_EQ(s->getReturnCode(), 0);
}

TEST_F(JobControlerTest, WhileFinalizingAStartAnswersTrueAndDoesNothing)
{
    i_builder.prepared.append(structure(1, QStringLiteral("S")));
    // The flag sits in a shared instance, so it outlives the test body; TearDown sets it back to
    // false.
    rip::AppStat::getInstance().setFinalizing(true);
    EXPECT_TRUE(rip::JobControler::getInstance().startColorPagesPrintOnly(noLayout, 1));
    // A structure was ready to be handed out, so zero builds shows that the builder was not even
    // asked.
    EXPECT_EQ(i_builder.builds.load(), 0);
    EXPECT_TRUE(tableEmpty());
}

TEST_F(JobControlerTest, ACommandThatBuildsNothingFails)
{
    // With nothing prepared the builder counts the call and returns null. That must answer false,
    // unlike a start during finalizing, which answers true without a build.
    EXPECT_FALSE(rip::JobControler::getInstance().startColorPagesPrintOnly(noLayout, 1));
    EXPECT_EQ(i_builder.builds.load(), 1);
    EXPECT_TRUE(tableEmpty());
}

TEST_F(JobControlerTest, AStructureWithARequestNoChannelTakesIsNotLeftInTheTable)
{
    auto s = structure(1, QStringLiteral("S"));
    auto first = s->add(QStringLiteral("rip"), MethodKind::KivColorRip, {});
    // The first request has a channel and only this one has none, so the start fails with a partly
    // usable chain. The whole structure must then end, and the first request must not run either.
    s->add(QStringLiteral("unknown"), MethodKind::Other);
    i_builder.prepared.append(s);
    EXPECT_FALSE(rip::JobControler::getInstance().startColorRipOnly(nullptr, noLayout));
    EXPECT_TRUE(tableEmpty());
    ASSERT_TRUE(waitUntil([&] { return s->isEnded(); }));
    EXPECT_EQ(first->executions.load(), 0);
}

TEST_F(JobControlerTest, CancelWhileQueuedRemovesTheRequestsAndNothingRuns)
{
    // A RIP-only command holds the RIP channel; the second one's request waits in the queue.
    auto gate = std::make_shared<Gate>();
    auto busy = structure(1, QStringLiteral("Busy"));
    const Script blocked = gated(gate);
    busy->add(QStringLiteral("busy"), MethodKind::KivColorRip, blocked);
    start(busy);
    auto queued = structure(1, QStringLiteral("Q"));
    auto rip = queued->add(QStringLiteral("queuedRip"), MethodKind::KivColorRip);
    auto print = queued->add(QStringLiteral("queuedPrint"), MethodKind::ColorPagesPrint, {}, true);
    start(queued);
    // Once the busy request is at its gate it occupies the single RIP place (maxRip is 1), so
    // queuedRip is certain to be still waiting in the queue.
    ASSERT_TRUE(waitUntil([&] { return gate->hasWaiter(); }));
    rip::AbMethodChannel* ripChannel = rip::KivJobChanneler::getInstance().getChannel(1, rip.get());
    // Going by this test, isRemove answers true while the request is still in the channel's queue
    // and false once the cancel has taken it out.
    ASSERT_TRUE(ripChannel->isRemove(*rip));

    rip::JobControler::getInstance().cancelJob(queued->getKey());
    EXPECT_FALSE(ripChannel->isRemove(*rip));
    EXPECT_TRUE(i_rec->has(QStringLiteral("removed Q")));
    // No wait is needed: for a queued request, cancelJob itself leads to _removed(), which takes
    // the job out and reports the end before the call returns.
    EXPECT_TRUE(queued->isEnded());
    EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 1);

    gate->open();
    ASSERT_TRUE(waitUntil([&] { return tableEmpty(); }));
    // A run that must not happen cannot be waited for, so this pause gives a wrongly kept request
    // time to show itself.
    QThread::msleep(100);
    EXPECT_EQ(rip->executions.load(), 0);
    EXPECT_EQ(print->executions.load(), 0);
    EXPECT_FALSE(i_rec->has(QStringLiteral("start queuedRip")));
}

TEST_F(JobControlerTest, CancelAfterTheWorkerTookTheRequestSkipsItWithoutANotification)
{
    // The print permit is held elsewhere, so the worker has taken the request and waits.
    auto& channeler = rip::KivJobChanneler::getInstance();
    int holder = 0;
    // maxPrint is 1, so holding this permit leaves none for the worker.
    ASSERT_TRUE(channeler.getPrintSemaphore().lock(&holder));
    auto s = structure(1, QStringLiteral("S"));
    auto print = s->add(QStringLiteral("print"), MethodKind::ColorPagesPrint, {}, true);
    start(s);
    // One entry in the request line means that the worker has left the queue stage and is blocked
    // on the permit.
    ASSERT_TRUE(waitUntil([&] { return channeler.getPrintSemaphore().getRequestLine().size() == 1; }));

    rip::JobControler::getInstance().cancelJob(s->getKey());
    EXPECT_TRUE(i_rec->has(QStringLiteral("removed S")));
    // Lets the worker go on with the cancelled request. The request line becoming empty shows that
    // it no longer waits, and the pause after that would reveal an execution.
    channeler.getPrintSemaphore().unlock();
    ASSERT_TRUE(waitUntil([&] { return channeler.getPrintSemaphore().getRequestLine().isEmpty(); }));
    QThread::msleep(100);
    EXPECT_EQ(print->executions.load(), 0);
    EXPECT_FALSE(i_rec->has(QStringLiteral("start print")));
    EXPECT_TRUE(tableEmpty());
}

TEST_F(JobControlerTest, CancelWhileExecutingReachesTheBindingAndEndsAsCancelled)
{
    auto gate = std::make_shared<Gate>();
    auto s = structure(1, QStringLiteral("S"));
    const Script script = gated(gate);
    auto rip = s->add(QStringLiteral("rip"), MethodKind::KivColorRip, script);
    auto print = s->add(QStringLiteral("print"), MethodKind::ColorPagesPrint, {}, true);
    start(s);
    ASSERT_TRUE(waitUntil([&] { return gate->hasWaiter(); }));

    // The gate is never opened here. Its pass() looks at the binding's cancel flag every 5 ms, so
    // the cancel reaching the binding is the only way out of the step.
    rip::JobControler::getInstance().cancelJob(s->getKey());
    // Out of the table at once, while the step winds down.
    EXPECT_TRUE(tableEmpty());
    ASSERT_TRUE(waitUntil([&] { return s->isEnded(); }));
    EXPECT_TRUE(rip->sawBindingCancel.load());
    EXPECT_EQ(s->getReturnCode(), rip::AbJobStructure::JOB_CANCEL);
    // A structure with a running step ends through that step's finish with JOB_CANCEL, not through
    // the removal path that queued requests take.
    EXPECT_FALSE(i_rec->has(QStringLiteral("removed S")));
    EXPECT_EQ(print->executions.load(), 0);
}

TEST_F(JobControlerTest, ACancelInTheGapBeforeTheStartNeverStartsTheEngine)
{
    // The worker has passed its cancel test; the cancel comes before the request's start.
    auto gap = std::make_shared<Gate>();
    auto s = structure(1, QStringLiteral("S"));
    Script script;
    // This gate is passed with an empty cancel predicate, so the cancel does not release it. Only
    // gap->open() does, which keeps the worker in the gap for as long as the test needs.
    script.beforeStart = gap;
    auto rip = s->add(QStringLiteral("rip"), MethodKind::KivColorRip, script);
    start(s);
    ASSERT_TRUE(waitUntil([&] { return gap->hasWaiter(); }));

    rip::JobControler::getInstance().cancelJob(s->getKey());
    ASSERT_TRUE(s->isEnded());
    EXPECT_TRUE(i_rec->has(QStringLiteral("removed S")));
    gap->open();
    // "refused" is recorded when _setStart() answers false; that answer is what keeps the
    // cancelled request from its engine part.
    ASSERT_TRUE(waitUntil([&] { return i_rec->has(QStringLiteral("refused rip")); }));
    EXPECT_FALSE(rip->engineRan.load());
    EXPECT_FALSE(i_rec->has(QStringLiteral("start rip")));
}

TEST_F(JobControlerTest, CancelAllCancelsTheNewestFirstAndEmptiesTheTable)
{
    auto gate = std::make_shared<Gate>();
    QList<std::shared_ptr<FakeStructure>> all;
    for (int i = 0; i < 3; ++i) {
        auto s = structure(1, QStringLiteral("S%1").arg(i));
        const Script script = gated(gate);
        s->add(QStringLiteral("r%1").arg(i), MethodKind::KivColorRip, script);
        start(s);
        all.append(s);
    }
    // S0 is inside its step, while S1 and S2 wait behind it for the one RIP place. Only those two
    // therefore leave a "removed" line.
    ASSERT_TRUE(waitUntil([&] { return gate->hasWaiter(); }));
    rip::JobControler::getInstance().cancelAllJobs();
    EXPECT_TRUE(tableEmpty());
    ASSERT_TRUE(waitUntil([&] { return all[0]->isEnded(); }));
    const qsizetype s2 = i_rec->indexOf(QStringLiteral("removed S2"));
    const qsizetype s1 = i_rec->indexOf(QStringLiteral("removed S1"));
    // indexOf gives -1 for a missing line, and -1 would pass the comparison below, so the presence
    // of S2's line is checked first.
    ASSERT_GE(s2, 0);
    EXPECT_LT(s2, s1);
    EXPECT_EQ(all[0]->getReturnCode(), rip::AbJobStructure::JOB_CANCEL);
}

TEST_F(JobControlerTest, FirstPrintJobLooksOnlyAtOlderPrintStructuresOfThePrinter)
{
    // Structures held at their first step: older RIP-only (printer 1), older print (printer 2).
    auto gate = std::make_shared<Gate>();
    const Script blocked = gated(gate);
    auto ripOnly = structure(1, QStringLiteral("R"));
    ripOnly->add(QStringLiteral("rip"), MethodKind::KivColorRip, blocked);
    start(ripOnly);
    auto print2 = structure(2, QStringLiteral("P2"));
    print2->add(QStringLiteral("rip2"), MethodKind::KivColorRip, blocked);
    print2->add(QStringLiteral("print2"), MethodKind::ColorPagesPrint, {}, true);
    start(print2);
    auto& controler = rip::JobControler::getInstance();
    // Later than both keys, so both structures count as older in the queries below.
    const QDateTime later = print2->getKey().addSecs(1);

    // Printer 1 has only the RIP-only structure ahead, which does not count. Printer 2 has P2
    // ahead, and without a printer number P2 counts as well. Asked with P2's own key the answer is
    // true, because a structure is not older than itself.
    EXPECT_TRUE(controler.isFirstPrintJob(later, 1));
    EXPECT_FALSE(controler.isFirstPrintJob(later, 2));
    EXPECT_FALSE(controler.isFirstPrintJob(later));
    EXPECT_TRUE(controler.isFirstPrintJob(print2->getKey(), 2));
    controler.cancelJob(print2->getKey());
    // The cancel took P2 out of the table at once, so nothing is ahead on printer 2 any more.
    EXPECT_TRUE(controler.isFirstPrintJob(later, 2));
    gate->open();
}

TEST_F(JobControlerTest, ProgressRowsAreFiledByKeyAndShownInTheStructuresPanel)
{
    auto read = std::make_shared<rip::ProgressRowModel>(QStringLiteral("s330"), rip::ProgressRowModel::Counter::None, false);
    auto render = std::make_shared<rip::ProgressRowModel>(QStringLiteral("s331"), rip::ProgressRowModel::Counter::Page, false);
    auto print = std::make_shared<rip::ProgressRowModel>(QStringLiteral("s333"), rip::ProgressRowModel::Counter::Times, false);
    auto gate = std::make_shared<Gate>();
    Script ripScript;
    // Only the RIP step is gated; that keeps the structure in the table while its panel is looked
    // up.
    ripScript.gate = gate;
    ripScript.rows = {read, render};
    ripScript.progressKey = QStringLiteral("KivColorRIPjob");
    Script printScript;
    printScript.rows = {print};
    printScript.progressKey = QStringLiteral("ColorPagesPrnlay");
    auto s = structure(1, QStringLiteral("S"));
    s->add(QStringLiteral("rip"), MethodKind::KivColorRip, ripScript);
    s->add(QStringLiteral("print"), MethodKind::ColorPagesPrint, printScript, true);
    // Has neither rows nor a progress key and must leave the panel's contents unchanged.
    s->add(QStringLiteral("norows"), MethodKind::ColorPagesCut, {}, true);
    start(s);

    auto& controler = rip::JobControler::getInstance();
    const auto panel = controler.getProgressView(s->getKey());
    ASSERT_EQ(panel, s->getProgressPanel());
    // The panel lists the rows in the order of the requests, and within a request in the order of
    // its script.
    EXPECT_EQ(panel->getContents(), (rip::ProgressViewModel::Rows{read, render, print}));
    EXPECT_EQ(s->getProgressContents(QStringLiteral("ColorPagesPrnlay")), (rip::ProgressViewModel::Rows{print}));
    EXPECT_TRUE(s->getProgressContents(QStringLiteral("none")).isEmpty());
    // A key not in the table has no panel.
    EXPECT_EQ(controler.getProgressView(s->getKey().addDays(1)), nullptr);
    gate->open();
    ASSERT_TRUE(waitUntil([&] { return tableEmpty(); }));
}
