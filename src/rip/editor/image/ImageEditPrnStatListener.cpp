/*
 * Keeps a locked list of weak pointers to objects and passes a media change on to them on the GUI
 * thread. The status thread copies the list under the lock and posts the copy, so neither the lock
 * nor the listener is needed while the objects are told.
 */
#include "rip/editor/image/ImageEditPrnStatListener.h"

#include "cmn/util/GuiThread.h"
#include "rip/editor/stat/IfMediaStatusChanged.h"
#include "rip/exception/SimpleExceptionHandler.h"

#include <QCoreApplication>

namespace rip {

void ImageEditPrnStatListener::addPrnStatRelatedObject(QObject* object)
{
    if (object == nullptr)
        return;
    QMutexLocker guard(&i_lock);
    // Duplicates are not filtered: an object added twice is told twice, and one removal drops both
    // entries.
    i_obj_l.append(QPointer<QObject>(object));
}

void ImageEditPrnStatListener::removePrnStatRelatedObject(QObject* object)
{
    QMutexLocker guard(&i_lock);
    // Entries whose object has died are swept out here too.
    i_obj_l.removeIf([object](const QPointer<QObject>& o) { return o.isNull() || o.data() == object; });
}

void ImageEditPrnStatListener::clearPrnStatRelatedObjects()
{
    QMutexLocker guard(&i_lock);
    i_obj_l.clear();
}

QList<QObject*> ImageEditPrnStatListener::getPrnStatRelatedObjects() const
{
    QMutexLocker guard(&i_lock);
    QList<QObject*> objects;
    for (const QPointer<QObject>& o : i_obj_l)
        if (!o.isNull())
            objects.append(o.data());
    return objects;
}

void ImageEditPrnStatListener::mediaStatusChanged(const PrnStatEvent&)
{
    QList<QPointer<QObject>> objects;
    {
        QMutexLocker guard(&i_lock);
        objects = i_obj_l;
    }
    if (objects.isEmpty() || QCoreApplication::instance() == nullptr)
        return;
    // The objects are widgets: they are told on the GUI thread, the listener itself is not
    // touched there (it may be gone by then).
    cmn::GuiThread::invoke(QCoreApplication::instance(), [objects] {
        for (const QPointer<QObject>& o : objects) {
            if (o.isNull())
                continue;
            // The try block sits inside the loop, so one object's exception does not keep the
            // later ones from being told.
            try {
                if (auto* follower = dynamic_cast<IfMediaStatusChanged*>(o.data()))
                    follower->mediaStatusChanged();
            } catch (...) {
                SimpleExceptionHandler::getInstance().handleCurrentException();
            }
        }
    });
}

} // namespace rip
