#include "cmn/util/GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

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
    QMetaObject::invokeMethod(app, step, Qt::BlockingQueuedConnection);
}

} // namespace cmn
