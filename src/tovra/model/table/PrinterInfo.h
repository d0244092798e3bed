#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>

namespace tovra {

// One row of the printer table: the value of each column by its key (the keys are the
// Literal keys of the column titles). Every access is synchronised.
class PrinterInfo final
{
public:
    static constexpr const char* NUMBER = "c814";
    static constexpr const char* NAME = "a102";
    static constexpr const char* MODEL = "c301";
    static constexpr const char* COLOR = "c184";
    static constexpr const char* PORT = "c500";

    PrinterInfo() = default;
    PrinterInfo(const PrinterInfo& other);
    PrinterInfo& operator=(const PrinterInfo& other);

    QVariant get(const QString& key) const;
    void put(const QString& key, const QVariant& value);

    bool getBoolean(const QString& key) const { return get(key).toBool(); }
    double getDouble(const QString& key) const { return get(key).toDouble(); }
    float getFloat(const QString& key) const { return get(key).toFloat(); }
    qint32 getInteger(const QString& key) const { return get(key).toInt(); }
    qint64 getLong(const QString& key) const { return get(key).toLongLong(); }
    QString getString(const QString& key) const { return get(key).toString(); }

private:
    mutable QMutex i_lock;
    QHash<QString, QVariant> i_val_m;
};

} // namespace tovra
