/*
 * Keeps one process-wide text behind a mutex, so get() and set() may run on different threads.
 */
#include "rip/properties/XmlCoreDesc.h"

#include <QMutex>

namespace rip {

namespace {
QMutex c_lock;
QString c_desc;
} // namespace

QString XmlCoreDesc::get()
{
    QMutexLocker lock(&c_lock);
    return c_desc;
}

void XmlCoreDesc::set(const QString& desc)
{
    QMutexLocker lock(&c_lock);
    c_desc = desc;
}

} // namespace rip
