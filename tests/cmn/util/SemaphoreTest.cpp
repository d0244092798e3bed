/*
 * Checks the permit counters and mutexes that threads queue and sleep on. OrderedSemaphore knows a
 * requester by the address of its token and keeps the refused ones in a line; lock answers at
 * once, while lockRetry sleeps and asks again until it is granted, told to stop or interrupted.
 * For Semaphore and the mutexes, lockWait returns true when the wait was interrupted and false
 * when the permit was taken, the opposite sense of lock. The rip mutexes are shared instances, so
 * their tests dispose of them at the end.
 */
#include "cmn/util/AbMutex.h"
#include "cmn/util/OrderedSemaphore.h"
#include "cmn/util/Semaphore.h"
#include "rip/synchronize/EdtSepMutex.h"
#include "rip/synchronize/PrintMutex.h"
#include "rip/synchronize/PsRipMutex.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>

using cmn::OrderedSemaphore;
using cmn::Semaphore;

namespace {

// Distinct requester tokens.
const int A = 0, B = 0, C = 0, D = 0, E = 0;

// Polls every 2 ms until the condition holds or the time is up. A time-out is returned, not
// reported, so that a caller can still release its threads first.
bool waitUntil(const std::function<bool()>& cond, int msMax = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > msMax)
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace

TEST(OrderedSemaphoreTest, OrderDecidesOnlyTheFirstPermitAfterFullyFree)
{
    OrderedSemaphore sem(2, 1000);
    EXPECT_TRUE(sem.lock(&A));
    EXPECT_TRUE(sem.lock(&B));
    // This refusal is what puts C in the line.
    EXPECT_FALSE(sem.lock(&C));
    EXPECT_EQ(sem.getRequestLine(), QList<OrderedSemaphore::Token>({&C}));
    sem.unlock();
    EXPECT_TRUE(sem.lock(&D)); // one permit still taken: no order check
    sem.unlock();
    sem.unlock();
    EXPECT_EQ(sem.getUseCount(), 0);
    // Refused with both permits free, whereas the same request passed above while one was taken.
    // The refusal also places D behind C.
    EXPECT_FALSE(sem.lock(&D)); // fully free: C is first in line
    EXPECT_EQ(sem.getRequestLine(), QList<OrderedSemaphore::Token>({&C, &D}));
    EXPECT_TRUE(sem.lock(&C));
    EXPECT_EQ(sem.getRequestLine(), QList<OrderedSemaphore::Token>({&D}));
    EXPECT_TRUE(sem.lock(&D));
    EXPECT_TRUE(sem.getRequestLine().isEmpty());
}

TEST(OrderedSemaphoreTest, RefusedRequesterKeepsItsFirstPlaceOnce)
{
    OrderedSemaphore sem(1, 1000);
    EXPECT_TRUE(sem.lock(&A));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(sem.lock(&B));
    EXPECT_EQ(sem.getRequestLine(), QList<OrderedSemaphore::Token>({&B}));
    sem.unlock();
    // The permit is free, but B was refused earlier and goes first.
    EXPECT_FALSE(sem.lock(&E));
    EXPECT_EQ(sem.getRequestLine(), QList<OrderedSemaphore::Token>({&B, &E}));
    EXPECT_TRUE(sem.lock(&B));
    EXPECT_EQ(sem.getRequestLine(), QList<OrderedSemaphore::Token>({&E}));
}

TEST(OrderedSemaphoreTest, ZeroPermitsRefuseAndUnlockNeverGoesNegative)
{
    OrderedSemaphore none(0, 10);
    EXPECT_FALSE(none.lock(&A));
    OrderedSemaphore sem(1, 10);
    // With nothing taken, an unlock must not create an extra permit: the count stays 0 and the
    // next lock brings it to 1.
    sem.unlock();
    EXPECT_EQ(sem.getUseCount(), 0);
    EXPECT_TRUE(sem.lock(&A));
    EXPECT_EQ(sem.getUseCount(), 1);
}

TEST(OrderedSemaphoreTest, WaitingThreadsAreGrantedInArrivalOrder)
{
    OrderedSemaphore sem(1, 5);
    ASSERT_TRUE(sem.lock(&A));
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<std::thread> workers;
    // One address per worker. The array has to outlive the threads, which the joins below ensure.
    const int tokens[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the loop changes it while the worker runs.
        workers.emplace_back([&, i] {
            ASSERT_TRUE(sem.lockRetry(&tokens[i]));
            {
                std::lock_guard<std::mutex> g(orderLock);
                order.push_back(i);
            }
            // Keeps the permit for several retry periods of 5 ms, so the others ask again while it
            // is taken.
            QThread::msleep(20);
            sem.unlock();
        });
        // Each worker is refused once before the next one starts, so the line is 0, 1, 2.
        ASSERT_TRUE(waitUntil([&] { return sem.getRequestLine().size() == i + 1; }));
    }
    // Gives back the permit held since the start; from here each worker's unlock lets the next one
    // in.
    sem.unlock();
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(order, std::vector<int>({0, 1, 2}));
    EXPECT_EQ(sem.getUseCount(), 0);
}

TEST(OrderedSemaphoreTest, RequesterThatGivesUpLeavesTheLine)
{
    OrderedSemaphore sem(1, 5);
    ASSERT_TRUE(sem.lock(&A));
    std::atomic<bool> cancel = false;
    // -1 means not finished yet, 0 given up, 1 granted.
    std::atomic<int> result = -1;
    // The second argument is asked between attempts, and true ends the retrying.
    std::thread quitter([&] { result = sem.lockRetry(&B, [&] { return cancel.load(); }) ? 1 : 0; });
    ASSERT_TRUE(waitUntil([&] { return sem.getRequestLine().contains(&B); }));
    cancel = true;
    quitter.join();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(sem.getRequestLine().contains(&B));
    sem.unlock();
    // The dead requester no longer holds the free semaphore for itself.
    EXPECT_TRUE(sem.lock(&C));
}

TEST(OrderedSemaphoreTest, InterruptWakesEverySleepingRequester)
{
    // With a sleep of 60000 ms, only the interrupt can bring the requesters back during the test.
    OrderedSemaphore sem(1, 60000);
    ASSERT_TRUE(sem.lock(&A));
    std::atomic<int> gaveUp = 0;
    std::thread w1([&] { if (!sem.lockRetry(&B)) ++gaveUp; });
    std::thread w2([&] { if (!sem.lockRetry(&C)) ++gaveUp; });
    ASSERT_TRUE(waitUntil([&] { return sem.getRequestLine().size() == 2; }));
    // Being in line does not yet mean being asleep, so both threads get a moment to reach their
    // sleep.
    QThread::msleep(20);
    sem.interrupt();
    w1.join();
    w2.join();
    EXPECT_EQ(gaveUp, 2);
    EXPECT_TRUE(sem.getRequestLine().isEmpty());
    // The one permit in use is still the one taken at the start; interrupted requesters take none.
    EXPECT_EQ(sem.getUseCount(), 1);
}

// A permit given back wakes the requesters in line at once: the sleep time is only a safety net,
// here far beyond the test's own time-out, so only the wake can let the sleeper in.
TEST(OrderedSemaphoreTest, ReleaseWakesTheRequestersInLine)
{
    OrderedSemaphore sem(1, 600000);
    ASSERT_TRUE(sem.lock(&A));
    std::atomic<int> wokenB = 0;
    std::atomic<int> wokenC = 0;
    // Setting a waker does not put its token in the line; only a refusal does.
    sem.setWaker(&B, [&] { ++wokenB; });
    sem.setWaker(&C, [&] { ++wokenC; }); // never refused: not in line
    std::atomic<bool> granted = false;
    std::thread sleeper([&] { granted = sem.lockRetry(&D); });
    ASSERT_TRUE(waitUntil([&] { return sem.getRequestLine().size() == 1; }));
    EXPECT_FALSE(sem.lock(&B)); // second in line
    // Wakes the sleeping D and calls the waker of B. D is first in line and gets the permit, so B
    // stays in it.
    sem.unlock();
    const bool wokeInTime = waitUntil([&] { return granted.load(); }, 20000);
    // Without this a missed wake would keep the join waiting for the whole sleep time.
    if (!wokeInTime)
        sem.interrupt();
    sleeper.join();
    // Asserted only after the join: leaving the test with a joinable std::thread would end the
    // process.
    ASSERT_TRUE(wokeInTime);
    EXPECT_EQ(wokenB.load(), 1);
    EXPECT_EQ(wokenC.load(), 0);
    EXPECT_EQ(sem.getRequestLine(), QList<OrderedSemaphore::Token>({&B}));

    // A removed waker is not called again.
    sem.setWaker(&B, {});
    // Releases the permit the sleeper took; its thread has ended, so a permit is not tied to the
    // thread that got it.
    sem.unlock();
    EXPECT_EQ(wokenB.load(), 1);
    EXPECT_TRUE(sem.lock(&B));
}

TEST(OrderedSemaphoreTest, InterruptBetweenTwoAttemptsIsNotLost)
{
    OrderedSemaphore sem(1, 200);
    ASSERT_TRUE(sem.lock(&A));
    // The interrupt arrives after a refusal and before the requester sleeps: it must still
    // give up at once instead of sleeping and asking again.
    int asked = 0;
    const bool granted = sem.lockRetry(&B, [&] {
        // The first question comes after the refusal; it interrupts and then answers that retrying
        // should go on. A second question would mean that the interrupt was lost.
        if (++asked == 1) {
            sem.interrupt();
            return false;
        }
        return true;
    });
    EXPECT_FALSE(granted);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(sem.getRequestLine().isEmpty());
}

TEST(SemaphoreTest, LockNeverWaitsAndLockWaitTakesAPermit)
{
    Semaphore sem(2, 100);
    EXPECT_EQ(sem.getSleepTime(), 100);
    EXPECT_TRUE(sem.lock());
    // False means not interrupted: the second permit was taken without waiting.
    EXPECT_FALSE(sem.lockWait());
    EXPECT_EQ(sem.getUseCount(), 2);
    EXPECT_FALSE(sem.lock());
    sem.unlock();
    sem.unlock();
    // One unlock more than there were locks; the count stops at 0.
    sem.unlock();
    EXPECT_EQ(sem.getUseCount(), 0);
}

TEST(SemaphoreTest, UnlockNotifyWakesABlockedWaiter)
{
    Semaphore sem(1, 10);
    ASSERT_TRUE(sem.lock());
    std::atomic<int> result = -1;
    std::thread waiter([&] { result = sem.lockWait() ? 1 : 0; });
    // Time for the thread to reach its wait; the untouched -1 then shows that it is blocked.
    QThread::msleep(30);
    EXPECT_EQ(result, -1);
    sem.unlockNotify();
    waiter.join();
    EXPECT_EQ(result, 0);
    // The permit counted here is the waiter's, as the first one was given back.
    EXPECT_EQ(sem.getUseCount(), 1);
}

TEST(SemaphoreTest, InterruptedWaitTakesNothing)
{
    Semaphore sem(1, 10);
    ASSERT_TRUE(sem.lock());
    std::atomic<int> result = -1;
    std::thread waiter([&] { result = sem.lockWait() ? 1 : 0; });
    QThread::msleep(30);
    sem.interrupt();
    waiter.join();
    EXPECT_EQ(result, 1);
    // Still the permit of this thread, so the interrupted waiter left the count alone.
    EXPECT_EQ(sem.getUseCount(), 1);
}

TEST(SemaphoreTest, ThreadInterruptionRequestStopsTheWait)
{
    // With no permits at all, the wait can end only by interruption.
    Semaphore sem(0, 10);
    std::atomic<int> result = -1;
    // A QThread and not a std::thread, because the interruption request belongs to QThread.
    QThread* t = QThread::create([&] { result = sem.lockWait() ? 1 : 0; });
    t->start();
    QThread::msleep(30);
    t->requestInterruption();
    ASSERT_TRUE(t->wait(5000));
    // Allowed only once the thread has finished, which the wait above has confirmed.
    delete t;
    EXPECT_EQ(result, 1);
}

TEST(AbMutexTest, SecondLockFromTheSameThreadIsRefused)
{
    auto& m = rip::PsRipMutex::getInstance();
    EXPECT_TRUE(m.lock());
    // The holder is refused at once instead of deadlocking on itself, so the mutex is not
    // recursive.
    EXPECT_FALSE(m.lock());
    m.unlock();
    EXPECT_TRUE(m.lock());
    // Disposed of while locked; the next getInstance has to return a free mutex.
    rip::PsRipMutex::disposeInstance();
    EXPECT_FALSE(rip::PsRipMutex::getInstance().isLocked());
    EXPECT_EQ(rip::PsRipMutex::LOCK_SLEEP, 1000);
}

TEST(AbMutexTest, BlockedHolderWakesOnUnlockNotifyOrInterrupt)
{
    auto& m = rip::PrintMutex::getInstance();
    ASSERT_TRUE(m.lock());
    std::atomic<int> first = -1;
    std::thread waiter([&] { first = m.lockWait() ? 1 : 0; });
    QThread::msleep(30);
    m.unlockNotify();
    waiter.join();
    EXPECT_EQ(first, 0);
    // Now held on behalf of the waiter, whose thread has ended. That is why the second waiter
    // blocks as well.
    EXPECT_TRUE(m.isLocked());

    std::atomic<int> second = -1;
    std::thread waiter2([&] { second = m.lockWait() ? 1 : 0; });
    QThread::msleep(30);
    m.interrupt();
    waiter2.join();
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(m.isLocked());
    // This thread releases a lock that the first waiter took, so the mutex is not bound to its
    // locking thread.
    m.unlock();
    m.unlockNotify(); // free: nothing happens
    EXPECT_FALSE(m.isLocked());
    rip::PrintMutex::disposeInstance();
    EXPECT_TRUE(rip::EdtSepMutex::getInstance().lock());
    rip::EdtSepMutex::disposeInstance();
}
