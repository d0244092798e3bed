#include "cmn/util/GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <future>

namespace cmn {

void GuiThread::invoke(QObject* context, std::function<void()> step)
{
    if (QThread::currentThread() == context->thread()) {
        step();
        return;
    }
    QMetaObject::invokeMethod(context, std::move(step), Qt::QueuedConnection);
}

void GuiThread::invokeAndWait(const std::function<void()>& step)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        step();
        return;
    }
    // Waited for with a promise rather than a blocking connection, so that the hand-over is one
    // the thread checker can follow; a failure of the step is raised here, on the caller's thread.
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    QMetaObject::invokeMethod(
        app,
        [&step, &done] {
            try {
                step();
                done.set_value();
            } catch (...) {
                done.set_exception(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    finished.get();
}

} // namespace cmn
