/*
 * Drives a ReplaceWorker and a ReplaceEngine through success, failure and early shutdown. Jobs go
 * in with post or call, run off the GUI thread one after another, and hand their done steps back
 * through the GUI event loop, so the tests pump that loop until the worker is idle. An editor that
 * records its busy changes shows whether each span of work opens and closes once. Semaphores hold
 * a job at a known point, which makes the order of events certain without sleeping.
 */
#include "../../../../dll/engine/FixedKiv.h"
#include "support/BindingTestSupport.h"
#include "support/TestSupport.h"

#include "rip/dir/JobDir.h"
#include "rip/dll/KivRip.h"
#include "rip/editor/color/replace/ReplaceEngine.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// The editor as the workers show it: every change, and on which thread it came.
class RecordingBusy final : public rip::IfEditorBusy
{
public:
    // The flag is and-ed with its old value, so a single call from another thread leaves it false
    // for the rest of the test.
    void setEditorBusy(bool busy) override
    {
        shown << busy;
        onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    QList<bool> shown;
    bool onGuiThread = true;
};

// Lets queued calls run until the worker and its done steps are through (a safety time-out
// only).
bool settle(const rip::ReplaceWorker& worker)
{
    // The events are pumped inside the polled condition because done steps and the end of the busy
    // span arrive through the GUI thread's event loop. Waiting without pumping would only run into
    // the time-out.
    return testsupport::eventually(
        [&] {
            QCoreApplication::processEvents();
            return !worker.isBusy();
        },
        10000, 5);
}

TEST(ReplaceWorkerTest, JobsRunInOrderAndHandTheirResultsToTheGuiThread)
{
    RecordingBusy busy;
    QList<int> order;
    QList<int> delivered;
    Qt::HANDLE gui = QThread::currentThreadId();
    std::atomic<bool> workedOffGui{true};
    {
        // The inner block ends the worker before the lists are compared, so its thread no longer
        // touches order when the test reads it.
        rip::ReplaceWorker worker(QStringLiteral("test"), &busy);
        // The number is captured by value because a job may run after the loop has moved on; the
        // lists outlive the worker and are captured by reference.
        for (int i = 0; i < 5; ++i)
            worker.post<int>(
                [&, i] {
                    workedOffGui = workedOffGui && QThread::currentThreadId() != gui;
                    order << i;
                    return i * 10;
                },
                [&](int r) { delivered << r; });
        EXPECT_EQ(busy.shown, QList<bool>{true}) << "busy at once, on the caller's thread";
        EXPECT_TRUE(delivered.isEmpty()) << "nothing reaches the GUI thread outside its event loop";
        ASSERT_TRUE(settle(worker));
    }
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(delivered, (QList<int>{0, 10, 20, 30, 40}));
    EXPECT_TRUE(workedOffGui);
    EXPECT_EQ(busy.shown, (QList<bool>{true, false})) << "one busy span for the queue, ended once";
    EXPECT_TRUE(busy.onGuiThread);
}

TEST(ReplaceWorkerTest, EveryEndRestoresTheEditor)
{
    // Each case ends its work by a failure of a different kind. The flag may turn true only if a
    // result is passed on in spite of it.
    struct Case {
        const char* what;
        std::function<void(rip::ReplaceWorker&, bool&)> use;
    } cases[] = {
        {"a job that throws", [](rip::ReplaceWorker& w, bool& done) {
             w.post([] { throw std::runtime_error("the page cannot be read"); }, [&done] { done = true; });
         }},
        {"a job that throws something odd", [](rip::ReplaceWorker& w, bool& done) {
             // An int is no std::exception, so a handler for that type alone would let it escape
             // from the worker's thread.
             w.post([] { throw 42; }, [&done] { done = true; });
         }},
        {"a done step that throws", [](rip::ReplaceWorker& w, bool&) {
             w.post([] {}, [] { throw std::logic_error("broken answer"); });
         }},
        {"a failing call from another thread", [](rip::ReplaceWorker& w, bool& done) {
             // The GUI thread sits in join here and pumps nothing, so call has to return without
             // help from the event loop.
             std::thread caller([&] {
                 // A failed call returns its fallback, -7, which makes the comparison false and
                 // leaves done unset; any other answer would set it.
                 done = w.call<int>([]() -> int { throw std::runtime_error("engine"); }, -7) != -7;
             });
             caller.join();
         }},
    };
    for (const Case& c : cases) {
        RecordingBusy busy;
        bool done = false;
        rip::ReplaceWorker worker(QStringLiteral("test"), &busy);
        c.use(worker, done);
        ASSERT_TRUE(settle(worker)) << c.what;
        EXPECT_FALSE(done) << c.what << ": a failed job hands nothing on";
        EXPECT_EQ(busy.shown, (QList<bool>{true, false})) << c.what;
    }
}

TEST(ReplaceWorkerTest, DroppedJobsAtTheEndStillRestoreTheEditorAndWakeTheirCallers)
{
    RecordingBusy busy;
    // The first semaphore tells that the job has started, the second keeps it from ending until
    // the test allows it.
    std::binary_semaphore entered{0};
    std::binary_semaphore release{0};
    std::atomic<int> answer{0};
    std::thread caller;
    {
        rip::ReplaceWorker worker(QStringLiteral("test"), &busy);
        worker.post([&] {
            entered.release();
            release.acquire();
        });
        ASSERT_TRUE(entered.try_acquire_for(10s));
        caller = std::thread([&] { answer = worker.call<int>([] { return 1; }, -1); });
        // The held job and the queued call both count as pending, so 2 proves that the call is in
        // the queue before the block destroys the worker.
        ASSERT_TRUE(testsupport::eventually([&] { return worker.getPendingCount() == 2; }, 10000, 5));
        // The worker goes away while the call waits: it runs or is dropped, and either way the
        // caller wakes.
        release.release();
    }
    caller.join();
    // The answer is 1 if the call ran and -1 if it was dropped. It would stay 0 only if call had
    // not returned.
    EXPECT_NE(answer.load(), 0) << "the waiting caller woke up";
    EXPECT_EQ(busy.shown.value(0), true);
    EXPECT_EQ(busy.shown.last(), false);
}

TEST(ReplaceWorkerTest, WorkersSideBySideEnableTheEditorOnlyWhenTheLastEnds)
{
    // The count is shared by the workers, and the checks below use absolute numbers, so it has to
    // start at zero.
    ASSERT_EQ(rip::EditorBusy::getBusyCount(), 0);
    std::binary_semaphore release{0};
    rip::ReplaceWorker engine(QStringLiteral("engine"));
    rip::ReplaceWorker pages(QStringLiteral("pages"));
    engine.post([&] { release.acquire(); });
    pages.post([] {});
    // The pages job may have run by now, but no events have been processed since the posts, so its
    // end is not yet counted.
    EXPECT_EQ(rip::EditorBusy::getBusyCount(), 2);
    ASSERT_TRUE(settle(pages));
    EXPECT_EQ(rip::EditorBusy::getBusyCount(), 1) << "the engine still runs: the editor stays disabled";
    release.release();
    ASSERT_TRUE(settle(engine));
    EXPECT_EQ(rip::EditorBusy::getBusyCount(), 0);
}

// The engine stand-in held inside a conversion: the GUI thread goes on, a second use waits.
class ReplaceEngineTest : public testsupport::InstallationFixture
{
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        QDir().mkpath(path(QStringLiteral("job/wrk")));
        job = std::make_shared<rip::JobDir>(path(QStringLiteral("job")), 0);
        rip::KivRip::setLibraryForTest(&kiv);
    }
    void TearDown() override
    {
        rip::KivRip::setLibraryForTest(nullptr);
        job.reset();
        InstallationFixture::TearDown();
    }
    rip::ReplaceEngine engine() const
    {
        return rip::ReplaceEngine(job, std::make_shared<rip::XmlPrint>(), std::make_shared<rip::XmlEdit>(), nullptr, false,
                                  i_env);
    }

    enginebinding::FixedKiv kiv;
    std::shared_ptr<rip::JobDir> job;
};

TEST_F(ReplaceEngineTest, AHeldConversionLeavesTheGuiThreadRunningAndQueuesTheNextUse)
{
    std::binary_semaphore entered{0};
    std::binary_semaphore release{0};
    std::atomic<int> conversions{0};
    // Only the first conversion blocks; later ones pass straight through. The test looks at their
    // order and number, not at the converted colours.
    kiv.run = [&](platform::IfZvkKivCallback&) {
        if (++conversions == 1) {
            entered.release();
            release.acquire();
        }
        return -1;
    };
    RecordingBusy busy;
    rip::ReplaceWorker worker(QStringLiteral("engine"), &busy);
    const rip::ReplaceEngine e = engine();
    bool first = false;
    bool second = false;
    worker.post([&] { e.convProfileColors({{1, 0x000000FF}}, {}); }, [&] { first = true; });
    // From here on the first conversion is known to be inside the engine, so a count of 1 further
    // down means that the second has not begun.
    ASSERT_TRUE(entered.try_acquire_for(10s));

    bool ticked = false;
    // A zero timer fires on the next pass of the event loop, so it ticks only if the GUI thread is
    // not stuck behind the engine.
    QTimer::singleShot(0, [&] { ticked = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ticked) << "the GUI thread keeps processing events";
    worker.post([&] { e.convLabToCmyk(cmn::Lab(50, 0, 0)); }, [&] { second = true; });
    QCoreApplication::processEvents();
    EXPECT_EQ(conversions.load(), 1) << "the second use waits behind the first";
    EXPECT_EQ(busy.shown, QList<bool>{true});

    release.release();
    ASSERT_TRUE(settle(worker));
    EXPECT_TRUE(first && second);
    EXPECT_EQ(conversions.load(), 2);
    EXPECT_EQ(busy.shown, (QList<bool>{true, false}));
}

TEST_F(ReplaceEngineTest, FailedConversionsLeaveTheirResultsEmpty)
{
    // The engine answers a failed conversion with empty maps or an empty optional and throws
    // nothing, so callers have to check for emptiness.
    kiv.status = -1;
    const rip::ReplaceEngine e = engine();
    const rip::ReplaceEngine::ProfileColors profile = e.convProfileColors({{1, 0x000000FF}}, {0x00FF0000});
    EXPECT_TRUE(profile.spots.isEmpty() && profile.values.isEmpty());
    const rip::ReplaceEngine::LabColors labs = e.convLabsToCmyks({{QStringLiteral("Sky"), cmn::Lab(70, -10, -30)}});
    EXPECT_TRUE(labs.cmyks.isEmpty() && labs.differences.isEmpty());
    EXPECT_EQ(e.convLabToCmyk(cmn::Lab(50, 0, 0)), std::nullopt);
}

// A difference is kept from 5.0 on and dropped below that, as with 4.99; the 6 answered here is
// therefore kept.
TEST_F(ReplaceEngineTest, APointConversionKeepsADifferenceFromFiveOn)
{
    // The stand-in answers C 300 (clamped to 255), a negative M, and the difference 6.
    const std::optional<rip::ReplaceEngine::PointColor> point = engine().convLabToCmyk(cmn::Lab(50, 0, 0));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->difference, std::optional<double>(6.0));
}

} // namespace
