#pragma once

#include <QDateTime>
#include <QString>

namespace cmn {

// Typed writes by string key.
class IfTypecastPutter {
public:
    virtual ~IfTypecastPutter() = default;
    virtual void putBoolean(const QString& key, bool value) = 0;
    virtual void putDate(const QString& key, const QDateTime& value) = 0;
    virtual void putDouble(const QString& key, double value) = 0;
    virtual void putFloat(const QString& key, float value) = 0;
    virtual void putInteger(const QString& key, qint32 value) = 0;
    virtual void putLong(const QString& key, qint64 value) = 0;
    virtual void putString(const QString& key, const QString& value) = 0;
};

} // namespace cmn
