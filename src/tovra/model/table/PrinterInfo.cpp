/*
 * Keeps a row's values in a hash behind a mutex, which copies take on the source as well.
 */
#include "tovra/model/table/PrinterInfo.h"

namespace tovra {

PrinterInfo::PrinterInfo(const PrinterInfo& other)
{
    QMutexLocker lock(&other.i_lock);
    i_val_m = other.i_val_m;
}

PrinterInfo& PrinterInfo::operator=(const PrinterInfo& other)
{
    if (this != &other) {
        // The two locks are taken one after the other, so a = b and b = a on two threads cannot
        // deadlock.
        const QHash<QString, QVariant> values = [&other] {
            QMutexLocker lock(&other.i_lock);
            return other.i_val_m;
        }();
        QMutexLocker lock(&i_lock);
        i_val_m = values;
    }
    return *this;
}

QVariant PrinterInfo::get(const QString& key) const
{
    QMutexLocker lock(&i_lock);
    // An unknown key gives an invalid QVariant, which getInteger() turns into 0.
    return i_val_m.value(key);
}

void PrinterInfo::put(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&i_lock);
    i_val_m.insert(key, value);
}

} // namespace tovra
