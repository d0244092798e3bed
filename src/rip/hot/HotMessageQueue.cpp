/*
 * Carries messages from posting threads to one detached thread that shows them. post appends under
 * the queue's lock and wakes deliver, which takes one message at a time and passes it to show.
 * flush waits on the same lock until the list is empty and nothing is being shown.
 */
#include "rip/hot/HotMessageQueue.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/MainWindow.h"
#include "rip/notification/MsgIssue.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <thread>

namespace rip {

namespace {

struct Message
{
    MsgKind kind;
    QString text;
};

// Lives for the whole program (the delivery thread may outlast static destruction).
struct Queue
{
    QMutex lock;
    QWaitCondition posted;
    QWaitCondition drained;
    QList<Message> pending;
    bool delivering = false;
    bool started = false;
};

Queue& queue()
{
    static Queue* q = new Queue();
    return *q;
}

void show(const Message& m)
{
    QWidget* pane = MainWindow::getGuidance();
    switch (m.kind) {
    case MsgKind::Error: MsgIssue::error(pane, m.text); break;
    case MsgKind::Info: MsgIssue::info(pane, m.text); break;
    case MsgKind::QuietInfo: MsgIssue::quietInfo(pane, m.text); break;
    case MsgKind::Warning: MsgIssue::warning(pane, m.text); break;
    case MsgKind::Advice: MsgIssue::advice(pane, m.text); break;
    }
}

void deliver()
{
    Queue& q = queue();
    while (true) {
        Message m;
        {
            // The lock covers only the taking of a message, so post can append while show is
            // running.
            QMutexLocker guard(&q.lock);
            while (q.pending.isEmpty()) {
                q.delivering = false;
                q.drained.wakeAll();
                q.posted.wait(&q.lock);
            }
            m = q.pending.takeFirst();
            // Stays true through show, so flush keeps waiting when the list is empty but the last
            // message is still being shown.
            q.delivering = true;
        }
        // An exception leaving the thread function would terminate the program.
        try {
            show(m);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }
}

} // namespace

bool HotMessageQueue::post(MsgKind kind, const QString& text)
{
    if (MainWindow::getWindow() == nullptr)
        return false;
    Queue& q = queue();
    QMutexLocker guard(&q.lock);
    // Tested under the lock, so simultaneous first posts start one thread.
    if (!q.started) {
        q.started = true;
        std::thread(deliver).detach();
    }
    q.pending.append(Message{kind, text});
    q.delivering = true;
    q.posted.wakeOne();
    return true;
}

bool HotMessageQueue::flush(int timeoutMs)
{
    Queue& q = queue();
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker guard(&q.lock);
    // Messages posted during the wait extend it, up to the one fixed deadline.
    while (!q.pending.isEmpty() || q.delivering) {
        if (!q.drained.wait(&q.lock, deadline))
            return false;
    }
    return true;
}

} // namespace rip
