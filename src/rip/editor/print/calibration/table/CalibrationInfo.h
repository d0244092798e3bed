#pragma once

#include "cmn/util/IfTypecastGetter.h"

#include <QDateTime>
#include <QHash>
#include <QString>

namespace rip {

class CalibrationItem;

// One row of the calibration table: the type text, the creation date in the locale's medium
// date and time, and the comment; with the calibration's code and date.
class CalibrationInfo final : public cmn::IfTypecastGetter
{
public:
    static constexpr const char* TYPE = "c221";
    static constexpr const char* DATE = "c219";
    static constexpr const char* COMMENT = "c220";
    // Literal keys of the type texts (types 1 and 2).
    static constexpr const char* LTR_TYPE_CALIBRATION = "c222";
    static constexpr const char* LTR_TYPE_MACHINE = "c223";

    explicit CalibrationInfo(const CalibrationItem& item);

    qint32 getCalibrationCode() const { return i_cdCalibration; }
    QDateTime getCreateDate() const { return i_dtCreate; }
    QString get(const QString& key) const { return i_sCell_m.value(key); }

    bool getBoolean(const QString& key) const override { return get(key) == QLatin1String("true"); }
    QDateTime getDate(const QString& key) const override;
    double getDouble(const QString& key) const override { return get(key).toDouble(); }
    float getFloat(const QString& key) const override { return get(key).toFloat(); }
    qint32 getInteger(const QString& key) const override { return get(key).toInt(); }
    qint64 getLong(const QString& key) const override { return get(key).toLongLong(); }
    QString getString(const QString& key) const override { return get(key); }

private:
    qint32 i_cdCalibration = -1;
    QDateTime i_dtCreate;
    QHash<QString, QString> i_sCell_m;
};

} // namespace rip
