/*
 * Checks single requests and the chains they form: waiting for the predecessor, translation of end
 * codes, the printing flag, the measured time and the cancel message. Some tests call a request's
 * methods directly; the others enter a structure with start() and let the workers run it. A step
 * does its work between _setStart() and _setFinish(), and the code given to the latter decides
 * whether the chain goes on or the structure ends. Results are then read from the structure's
 * return code, the Recorder or the message sink.
 */
#include "SpineSupport.h"

#include <QElapsedTimer>

#include <future>

using namespace spine;
using rip::MethodKind;

namespace {

class MethodRequestTest : public SpineTest
{
};

// A request that only marks itself finished when told (its previous-request role).
class Predecessor final : public rip::AbMethodRequest
{
public:
    explicit Predecessor(const std::shared_ptr<rip::AbJobStructure>& s) : AbMethodRequest(1, s, nullptr) {}
    int execute() override
    {
        // Refused once the request has been cancelled; the step then returns without marking a
        // finish.
        if (!_setStart())
            return METHOD_CANCEL;
        _setFinish(METHOD_SUCCESS);
        return METHOD_SUCCESS;
    }
};

} // namespace

TEST_F(MethodRequestTest, WaitingForThePreviousRequestEndsWhenItFinishesOrIsCancelled)
{
    // Both ways of releasing the waiter get a new pair of requests, since a request that has
    // finished or been cancelled cannot serve as a pending predecessor again.
    for (const bool byCancel : {false, true}) {
        SCOPED_TRACE(byCancel);
        auto s = structure(1, QStringLiteral("S"));
        auto prev = std::make_shared<Predecessor>(s);
        s->addMethod(prev);
        auto next = std::make_shared<FakeRequest>(QStringLiteral("next"), MethodKind::KivColorRip, 1, s, prev, i_rec);
        s->addMethod(next);

        // Nothing is queued here; the wait is called directly. The async policy forces a thread of
        // its own, because a deferred call would make wait_for report deferred instead of timeout.
        auto waiting = std::async(std::launch::async, [&] { return next->waitPrevFinish(); });
        // 300 ms spans several of the 100 ms looks, so a wait that gave up at one of them would be
        // noticed.
        EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        if (byCancel)
            prev->indicateCancel();
        else
            prev->execute();
        // Released at once (at the latest at the next look, 100 ms later); the bound only
        // guards against a wait that never ends.
        ASSERT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        // True also after a cancel: it says that the wait is over, not that the predecessor
        // succeeded.
        EXPECT_TRUE(waiting.get());
    }
    // The first request of a chain does not wait; a wait given up answers false.
    auto s = structure(1, QStringLiteral("T"));
    auto first = std::make_shared<FakeRequest>(QStringLiteral("first"), MethodKind::KivColorRip, 1, s, nullptr, i_rec);
    EXPECT_TRUE(first->waitPrevFinish());
    auto second = std::make_shared<FakeRequest>(QStringLiteral("second"), MethodKind::KivColorRip, 1, s, first, i_rec);
    // The first request has neither finished nor been cancelled, so only the predicate, which asks
    // to give up, can end this wait.
    EXPECT_FALSE(second->waitPrevFinish([] { return true; }));
}

TEST_F(MethodRequestTest, AnEngineStatusOtherThanTheResultCodesIsAFailure)
{
    struct Case
    {
        int engine;
        int reported;
    };
    // 0 to -3 pass through unchanged. Every other value listed, positive or negative, is reported
    // as -1: an engine's 5 becomes -1, and so does -9.
    const QList<Case> cases = {{0, 0}, {-1, -1}, {-2, -2}, {-3, -3}, {1, -1}, {5, -1}, {7, -1}, {-9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine);
        auto s = structure(1, QStringLiteral("S%1").arg(c.engine));
        Script script;
        script.result = c.engine;
        s->add(QStringLiteral("rip"), MethodKind::KivColorRip, script);
        start(s);
        // With a single step in the chain, each outcome ends the structure, success included.
        ASSERT_TRUE(waitUntil([&] { return s->isEnded(); }));
        EXPECT_EQ(s->getReturnCode(), c.reported);
    }
}

TEST_F(MethodRequestTest, APrintRequestsPrinterIsPrintingExactlyWhileItRuns)
{
    // Kept apart from i_rec, so that the list holds only flag changes and the engine mark, in
    // their order.
    auto flags = std::make_shared<Recorder>();
    rip::AbMethodRequest::setPrintingFlagSink([flags](int printer, bool printing) {
        flags->add(QStringLiteral("%1 %2").arg(printer).arg(printing ? "on" : "off"));
    });
    // The failing round shows that the flag is also switched off when the step does not succeed.
    for (const int result : {0, -1}) {
        SCOPED_TRACE(result);
        auto s = structure(3, QStringLiteral("S"));
        Script script;
        script.result = result;
        script.during = [flags] { flags->add(QStringLiteral("engine")); };
        s->add(QStringLiteral("print"), MethodKind::ColorPagesPrint, script, true);
        // Not marked as printing, so it must add no flag lines. It runs only in the first round;
        // in the second the failed print ends the chain before it.
        s->add(QStringLiteral("rip"), MethodKind::KivColorRip, {}, false);
        start(s);
        ASSERT_TRUE(waitUntil([&] { return s->isEnded(); }));
    }
    EXPECT_EQ(flags->lines(), (QStringList{"3 on", "engine", "3 off", "3 on", "engine", "3 off"}));
}

TEST_F(MethodRequestTest, TheExecutionTimeIsKnownOnlyOnceTheRequestHasFinished)
{
    auto gate = std::make_shared<Gate>();
    auto s = structure(1, QStringLiteral("S"));
    Script script;
    script.gate = gate;
    // The fake sleeps before it goes to the gate, so these 30 ms are already spent when the waiter
    // appears and the measured time cannot be shorter.
    script.holdMs = 30;
    auto rip = s->add(QStringLiteral("rip"), MethodKind::KivColorRip, script);
    start(s);
    ASSERT_TRUE(waitUntil([&] { return gate->hasWaiter(); }));
    EXPECT_FALSE(rip->getTime().has_value());
    EXPECT_FALSE(rip->isFinish());
    // While the step runs the binding is still attached, which is what lets a cancel reach the
    // engine.
    EXPECT_NE(rip->getNativeBinding(), nullptr);
    gate->open();
    ASSERT_TRUE(waitUntil([&] { return rip->isFinish(); }));
    ASSERT_TRUE(rip->getTime().has_value());
    EXPECT_GE(*rip->getTime(), 30);
    // The binding is dropped; a later cancel does not reach it.
    EXPECT_EQ(rip->getNativeBinding(), nullptr);
    rip->indicateCancel();
    // binding() is the fake's own shared pointer. It outlives the one the request dropped, so the
    // flag can still be read here.
    EXPECT_FALSE(rip->binding()->isCancel());
}

TEST_F(MethodRequestTest, StructureOutcomeFollowsTheCodeOfTheStepThatEndedIt)
{
    struct Case
    {
        QList<int> results;     // engine results of the chain's steps
        int ended;              // the step that ends the structure
        int code;               // the structure's result
        QStringList notRun;     // steps that never ran
    };
    // In the second case step0 gives 0 and the chain goes on, step1 gives -1 and ends the
    // structure with -1, and step2 never runs.
    const QList<Case> cases = {
        {{0, 0, 0}, 2, 0, {}},
        {{0, -1, 0}, 1, -1, {"step2"}},
        {{-2, 0}, 0, -2, {"step1"}},
        {{0, -3}, 1, -3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Step names repeat from case to case, so each needs an empty recorder. It must be
        // replaced before structure() is called, which passes the current one on.
        i_rec = std::make_shared<Recorder>();
        auto s = structure(1, QStringLiteral("S"));
        for (int i = 0; i < c.results.size(); ++i) {
            Script script;
            script.result = c.results[i];
            s->add(QStringLiteral("step%1").arg(i), MethodKind::KivColorRip, script);
        }
        start(s);
        ASSERT_TRUE(waitUntil([&] { return s->isEnded() && tableEmpty(); }));
        EXPECT_EQ(s->getReturnCode(), c.code);
        // Comparing the whole filtered list also proves that the structure ended exactly once; the
        // second case gives just "result S -1 step1".
        EXPECT_EQ(i_rec->lines().filter(QStringLiteral("result ")),
                  QStringList{QStringLiteral("result S %1 step%2").arg(c.code).arg(c.ended)});
        for (const QString& step : c.notRun)
            EXPECT_FALSE(i_rec->has(QStringLiteral("run ") + step));
    }
}

TEST_F(MethodRequestTest, AnEndCodeOutsideTheResultCodesChangesNothing)
{
    // A program-side step is not normalised: its 7 leaves the structure running.
    auto s = structure(1, QStringLiteral("S"));
    // Derives from AbMethodRequest directly, not from the engine request whose finish maps unknown
    // codes to -1, so the 7 reaches the structure as it is.
    auto step = std::make_shared<FakeLocalRequest>(QStringLiteral("local"), s, nullptr, i_rec, 7);
    s->addMethod(step);
    start(s);
    ASSERT_TRUE(waitUntil([&] { return step->isFinish(); }));
    // The step is finished, but the structure must not end; the pause leaves time for a wrong end
    // to show.
    QThread::msleep(50);
    EXPECT_FALSE(s->isEnded());
    EXPECT_FALSE(s->getReturnCode().has_value());
    // The structure stays in the table until TearDown cancels all jobs.
    EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 1);
}

TEST_F(MethodRequestTest, ACancelSeenByTheEngineNamesTheStepsProcess)
{
    struct Case
    {
        MethodKind kind;
        const char* process;
    };
    // Several kinds can share one process key, as KivPreRip and PsAnalyze do, and Other has an
    // empty one.
    const QList<Case> cases = {
        {MethodKind::KivPreRip, "c807"}, {MethodKind::PsAnalyze, "c807"}, {MethodKind::InspectBmf, "c849"},
        {MethodKind::KivTileRip, "c806"}, {MethodKind::KivColorRipPrint, "o118"}, {MethodKind::VxlPrint, "c846"},
        {MethodKind::AnywherePrint, "c846"}, {MethodKind::ColorPagesCut, "o138"}, {MethodKind::Other, ""},
    };
    auto s = structure(1, QStringLiteral("S"));
    for (const Case& c : cases) {
        // The requests are never added to the structure or run; the key follows from the request's
        // kind alone.
        const auto request = std::make_shared<FakeRequest>(QStringLiteral("r"), c.kind, 1, s, nullptr, i_rec);
        EXPECT_EQ(rip::AbJobStructure::processNameKey(*request), QString::fromLatin1(c.process));
    }
    const auto rip = std::make_shared<FakeRequest>(QStringLiteral("r"), MethodKind::KivColorRip, 1, s, nullptr, i_rec);
    // Called directly in place of an engine that notices the cancel; exactly one message must
    // reach the sink.
    rip->notifyCancelDetected();
    ASSERT_EQ(i_msgs->keys(), QStringList{"IJ1_JOB035_CANCELING"});
}
