#pragma once

#include "cmn/util/RecordList.h"
#include "cmn/util/SortedProperties.h"
#include "rip/dll/IfPortRows.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace rip {

// One printer port found on the PC: "PortCode", "PortNo", "PrinterName", "PlotPath",
// "StatPath" (and "DevicePortNo" for an IEEE 1394 port). Values are kept as text; the typed
// getters read them back, giving 0, false or an invalid date for an absent or malformed value.
class PortRecord : public cmn::SortedProperties {
public:
    static constexpr const char* PORT_CODE = "PortCode";
    static constexpr const char* PORT_NO = "PortNo";
    static constexpr const char* DEVICE_PORT_NO = "DevicePortNo";
    static constexpr const char* PRINTER_NAME = "PrinterName";
    static constexpr const char* PLOT_PATH = "PlotPath";
    static constexpr const char* STAT_PATH = "StatPath";

    QString getString(const QString& key) const { return getProperty(key); }
    qint32 getInteger(const QString& key) const { return getProperty(key).toInt(); }
    qint64 getLong(const QString& key) const { return getProperty(key).toLongLong(); }
    float getFloat(const QString& key) const { return getProperty(key).toFloat(); }
    double getDouble(const QString& key) const { return getProperty(key).toDouble(); }
    bool getBoolean(const QString& key) const;
    QDateTime getDate(const QString& key) const;
};

// The printer ports found on the PC, in the order the port manager reported them: it appends
// an empty record per port found, then fills the last one with set().
class PortRecords : public cmn::RecordList<PortRecord>, public IfPortRows {
public:
    using cmn::RecordList<PortRecord>::addRecord;
    void addRecord() override { cmn::RecordList<PortRecord>::addRecord(); }
    // Stores the value under the key in the last record (appending one to an empty list).
    void set(const QString& key, const QString& value) override;
    void set(const QString& key, qint32 value) override;
    void set(const QString& key, qint64 value);
    void set(const QString& key, float value);
    void set(const QString& key, double value);
    void set(const QString& key, bool value);
    void set(const QString& key, const char* value) { set(key, QString::fromUtf8(value)); }
};

} // namespace rip
