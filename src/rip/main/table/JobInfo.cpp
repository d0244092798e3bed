/*
 * Holds one row's values in a hash behind a lock. The typed getters go through get, which returns
 * a copy and releases the lock, so type check and conversion see the same value even if put runs
 * meanwhile.
 */
#include "rip/main/table/JobInfo.h"

namespace rip {

JobInfo::JobInfo(const QString& subDir, int printerNo, int method)
    : i_sSubDir(subDir)
    , i_nmPrn(printerNo)
    , i_idxMethod(method)
{
}

JobInfo::JobInfo(const JobInfo& other)
    : i_sSubDir(other.i_sSubDir)
    , i_nmPrn(other.i_nmPrn)
    , i_idxMethod(other.i_idxMethod)
{
    // Only the source needs locking, as nobody else can see the new row yet; it starts with its
    // own unlocked mutex.
    QMutexLocker guard(&other.i_lock);
    i_val_m = other.i_val_m;
}

QVariant JobInfo::get(const QString& key) const
{
    QMutexLocker guard(&i_lock);
    return i_val_m.value(key);
}

void JobInfo::put(const QString& key, const QVariant& value)
{
    QMutexLocker guard(&i_lock);
    // Since invalid values are never stored, containsKey is true only for a key with a valid
    // value.
    if (value.isValid())
        i_val_m.insert(key, value);
    else
        i_val_m.remove(key);
}

bool JobInfo::containsKey(const QString& key) const
{
    QMutexLocker guard(&i_lock);
    return i_val_m.contains(key);
}

QString JobInfo::getString(const QString& key) const
{
    const QVariant v = get(key);
    // Other kinds are not converted: an int 3 gives "", not "3".
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return QStringLiteral("");
}

QDateTime JobInfo::getDate(const QString& key) const
{
    const QVariant v = get(key);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : QDateTime();
}

QImage JobInfo::getImage(const QString& key) const
{
    const QVariant v = get(key);
    return v.typeId() == QMetaType::QImage ? v.value<QImage>() : QImage();
}

QVariant JobInfo::_number(const QString& key, int typeId) const
{
    const QVariant v = get(key);
    // The type must match exactly, without widening: copies stored as int 5 can be read by
    // getInteger, but getLong throws.
    if (v.typeId() != typeId)
        throw cmn::TypecastException(QStringLiteral("no value of the asked kind under %1").arg(key));
    return v;
}

qint32 JobInfo::getInteger(const QString& key) const
{
    return _number(key, QMetaType::Int).toInt();
}

qint64 JobInfo::getLong(const QString& key) const
{
    return _number(key, QMetaType::LongLong).toLongLong();
}

double JobInfo::getDouble(const QString& key) const
{
    return _number(key, QMetaType::Double).toDouble();
}

float JobInfo::getFloat(const QString& key) const
{
    return _number(key, QMetaType::Float).toFloat();
}

bool JobInfo::getBoolean(const QString& key) const
{
    return _number(key, QMetaType::Bool).toBool();
}

} // namespace rip
