#pragma once

#include "cmn/util/WaitInterruption.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <QtGlobal>

#include <functional>
#include <unordered_map>

namespace cmn {

// A counting semaphore that never blocks and that, when completely free, grants the first
// permit to the requester that was refused first. A requester is identified by a token (the
// pipeline passes its worker object); tokens are compared by identity.
//
// A refused requester need not poll: a permit given back wakes every requester in line, the
// sleepers of lockRetry() and those that registered a waker, and each asks again at once.
class OrderedSemaphore
{
public:
    using Token = const void*;
    using Waker = std::function<void()>;

    OrderedSemaphore(qint32 nMax, qint32 msSleep);
    virtual ~OrderedSemaphore() = default;

    OrderedSemaphore(const OrderedSemaphore&) = delete;
    OrderedSemaphore& operator=(const OrderedSemaphore&) = delete;

    virtual qint32 getSleepTime() const;
    // Grants a permit (true) or refuses it and files the requester in line (false).
    virtual bool lock(Token token);
    // Gives one permit back (never below zero) and wakes the requesters in line; the line
    // itself is left as it is.
    virtual void unlock();

    // How the requester of the token is woken when a permit comes back while it is in line.
    // It is called with the semaphore's lock held, so it must not call the semaphore; once
    // removed (an empty waker) it is never called again.
    void setWaker(Token token, Waker waker);

    // The waiting loop of a requester: asks, and while refused sleeps until a permit comes back
    // (getSleepTime() at most) and asks again. It gives up when giveUp() answers true, when the calling thread is asked to stop
    // or when interrupt() is called; a requester that gives up leaves the line, so it cannot
    // block the others. True when a permit was granted.
    bool lockRetry(Token token, const std::function<bool()>& giveUp = {});

    // Removes a requester from the line (one that stops asking).
    void withdraw(Token token);

    // Makes every requester now in lockRetry() give up, also one between two attempts.
    void interrupt();

    qint32 getUseCount() const;
    QList<Token> getRequestLine() const;

private:
    void _addRequestThread(Token token);
    void _removeRequestThread(Token token);
    bool _isHighestPriorityThread(Token token) const;

    mutable QMutex i_lock;
    QWaitCondition i_cond;
    WaitInterruption i_intr;
    const qint32 i_nMax;
    qint32 i_nUse = 0;
    quint64 i_nReleased = 0; // permits given back so far
    const qint32 i_msSleep;
    QList<Token> i_oThrd_l;
    std::unordered_map<Token, Waker> i_wakers;
};

} // namespace cmn
