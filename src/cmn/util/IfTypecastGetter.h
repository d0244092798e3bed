#pragma once

#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace cmn {

// A typed access that found no value of the asked kind (a missing key for a primitive kind, or
// a value of another kind).
class TypecastException : public std::runtime_error {
public:
    explicit TypecastException(const QString& text);
    QString text() const;
};

// Typed reads by string key: the common read interface of the text property files, the
// profile records, the port and printer records and the table rows. getDate gives a null
// QDateTime and getString a null QString where there is no value.
class IfTypecastGetter {
public:
    virtual ~IfTypecastGetter() = default;
    virtual bool getBoolean(const QString& key) const = 0;
    virtual QDateTime getDate(const QString& key) const = 0;
    virtual double getDouble(const QString& key) const = 0;
    virtual float getFloat(const QString& key) const = 0;
    virtual qint32 getInteger(const QString& key) const = 0;
    virtual qint64 getLong(const QString& key) const = 0;
    virtual QString getString(const QString& key) const = 0;
};

} // namespace cmn
