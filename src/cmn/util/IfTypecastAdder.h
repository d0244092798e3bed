#pragma once

#include <QDateTime>
#include <QString>

namespace cmn {

// Typed additions to a collection.
class IfTypecastAdder {
public:
    virtual ~IfTypecastAdder() = default;
    virtual void addBoolean(bool value) = 0;
    virtual void addDate(const QDateTime& value) = 0;
    virtual void addDouble(double value) = 0;
    virtual void addFloat(float value) = 0;
    virtual void addInteger(qint32 value) = 0;
    virtual void addLong(qint64 value) = 0;
    virtual void addString(const QString& value) = 0;
};

} // namespace cmn
