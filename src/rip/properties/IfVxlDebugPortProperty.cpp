/*
 * Shares one path and one wrapping file index between jobs under a single mutex; the limit comes
 * from the derived port.
 */
#include "rip/properties/IfVxlDebugPortProperty.h"

#include <QMutexLocker>

namespace rip {

IfVxlDebugPortProperty::IfVxlDebugPortProperty(const IfVxlDebugPortProperty& other)
{
    // Only the source needs locking, since nothing else can reach the object under construction.
    QMutexLocker lock(&other.i_lock);
    i_sPath = other.i_sPath;
    i_idxVxl = other.i_idxVxl;
}

qint32 IfVxlDebugPortProperty::getVxlFileIndex()
{
    // Asked before i_lock is taken, so the derived port's code never runs under it.
    const qint32 max = _queryMaxFileOutput();
    QMutexLocker lock(&i_lock);
    const qint32 index = i_idxVxl;
    ++i_idxVxl;
    // With a limit of 3 the answers run 0, 1, 2, 0.
    if (i_idxVxl >= max)
        i_idxVxl = 0;
    return index;
}

bool IfVxlDebugPortProperty::queryVxlFileOutput() const
{
    return _queryMaxFileOutput() > 0;
}

QString IfVxlDebugPortProperty::queryVxlFilePath() const
{
    QMutexLocker lock(&i_lock);
    return i_sPath;
}

void IfVxlDebugPortProperty::setVxlFilePath(const QString& path)
{
    QMutexLocker lock(&i_lock);
    i_sPath = path;
}

} // namespace rip
