#include "cmn/util/OrderedSemaphore.h"

namespace cmn {

OrderedSemaphore::OrderedSemaphore(qint32 nMax, qint32 msSleep)
    : i_nMax(nMax)
    , i_msSleep(msSleep)
{
}

qint32 OrderedSemaphore::getSleepTime() const
{
    return i_msSleep;
}

bool OrderedSemaphore::lock(Token token)
{
    QMutexLocker guard(&i_lock);
    bool granted = false;
    if (i_nUse >= i_nMax)
        granted = false;
    else if (i_nUse > 0)
        granted = true;
    else
        granted = _isHighestPriorityThread(token);

    if (granted) {
        ++i_nUse;
        _removeRequestThread(token);
        return true;
    }
    _addRequestThread(token);
    return false;
}

void OrderedSemaphore::unlock()
{
    QMutexLocker guard(&i_lock);
    if (i_nUse > 0)
        --i_nUse;
    ++i_nReleased;
    // Under the lock: a requester that removes its waker is never woken after that.
    for (Token token : i_oThrd_l) {
        const auto found = i_wakers.find(token);
        if (found != i_wakers.end())
            found->second();
    }
    i_cond.wakeAll();
}

void OrderedSemaphore::setWaker(Token token, Waker waker)
{
    QMutexLocker guard(&i_lock);
    if (waker)
        i_wakers[token] = std::move(waker);
    else
        i_wakers.erase(token);
}

bool OrderedSemaphore::lockRetry(Token token, const std::function<bool()>& giveUp)
{
    // An interrupt() while the requester is between two attempts (not sleeping) counts too. A
    // permit given back wakes the sleeper; the sleep time is only the safety net.
    quint64 since = 0;
    {
        QMutexLocker guard(&i_lock);
        since = i_intr.getGeneration();
    }
    for (;;) {
        quint64 released = 0;
        {
            QMutexLocker guard(&i_lock);
            released = i_nReleased;
        }
        if (lock(token))
            return true;
        if (giveUp && giveUp()) {
            withdraw(token);
            return false;
        }
        QMutexLocker guard(&i_lock);
        if (i_nReleased != released)
            continue; // given back between the refusal and now: ask again at once
        const bool interrupted = i_intr.waitOnceSince(i_cond, i_lock, i_msSleep, since);
        if (interrupted) {
            _removeRequestThread(token);
            return false;
        }
    }
}

void OrderedSemaphore::withdraw(Token token)
{
    QMutexLocker guard(&i_lock);
    _removeRequestThread(token);
}

void OrderedSemaphore::interrupt()
{
    QMutexLocker guard(&i_lock);
    i_intr.interruptAll(i_cond);
}

qint32 OrderedSemaphore::getUseCount() const
{
    QMutexLocker guard(&i_lock);
    return i_nUse;
}

QList<OrderedSemaphore::Token> OrderedSemaphore::getRequestLine() const
{
    QMutexLocker guard(&i_lock);
    return i_oThrd_l;
}

void OrderedSemaphore::_addRequestThread(Token token)
{
    if (!i_oThrd_l.contains(token))
        i_oThrd_l.append(token);
}

void OrderedSemaphore::_removeRequestThread(Token token)
{
    i_oThrd_l.removeOne(token);
}

bool OrderedSemaphore::_isHighestPriorityThread(Token token) const
{
    return i_oThrd_l.isEmpty() || i_oThrd_l.first() == token;
}

} // namespace cmn
