/*
 * Checks that a step handed over from a worker runs on the thread of its context object, or on the
 * application's thread. The test thread plays that receiving thread, so a queued step runs only
 * when events are processed here.
 */
#include "cmn/util/GuiThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using cmn::GuiThread;

// Where and when a step ran, as the test thread sees it after processing its events.
struct Ran {
    int count = 0;
    QThread* thread = nullptr;
};

TEST(GuiThreadTest, RunsAtOnceOnItsThreadAndIsQueuedFromAnother)
{
    QObject context;
    Ran ran;
    GuiThread::invoke(&context, [&] { ++ran.count; ran.thread = QThread::currentThread(); });
    EXPECT_EQ(ran.count, 1) << "on the context's thread the step runs before invoke returns";

    ran = {};
    std::thread worker([&] { GuiThread::invoke(&context, [&] { ++ran.count; ran.thread = QThread::currentThread(); }); });
    // This join, before any event is processed, would hang if invoke waited for its step.
    worker.join();
    EXPECT_EQ(ran.count, 0) << "a step asked for from another thread waits for the context's thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.count, 1);
    EXPECT_EQ(ran.thread, context.thread());
}

TEST(GuiThreadTest, AQueuedStepIsDroppedWithItsContext)
{
    auto context = std::make_unique<QObject>();
    int ran = 0;
    std::thread worker([&] { GuiThread::invoke(context.get(), [&] { ++ran; }); });
    worker.join();
    // Qt discards the events still posted to an object when it is destroyed, so the step finds no
    // receiver.
    context.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0);
}

TEST(GuiThreadTest, InvokeAndWaitRunsOnTheApplicationThreadBeforeReturning)
{
    Ran ran;
    // Set after seenOnReturn is written, so once the loop sees true that plain int can be read.
    std::atomic<bool> returned = false;
    int seenOnReturn = -1;
    std::thread worker([&] {
        GuiThread::invokeAndWait([&] { ++ran.count; ran.thread = QThread::currentThread(); });
        seenOnReturn = ran.count;
        returned = true;
    });
    // The worker blocks until this thread serves its step.
    while (!returned)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Joining before the loop would deadlock.
    worker.join();
    EXPECT_EQ(seenOnReturn, 1);
    EXPECT_EQ(ran.thread, QCoreApplication::instance()->thread());

    ran = {};
    GuiThread::invokeAndWait([&] { ++ran.count; });
    EXPECT_EQ(ran.count, 1) << "on the application's thread the step runs at once";
}

} // namespace
