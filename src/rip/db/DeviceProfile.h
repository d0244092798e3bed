#pragma once

#include "cmn/lang/INTEGER.h"
#include "cmn/util/IfTypecastGetter.h"
#include "rip/db/CalibrationItem.h"
#include "rip/db/DbRecord.h"
#include "rip/db/SpecialInksetItem.h"

#include <QList>

#include <memory>
#include <optional>

namespace rip {

// One device (output) profile of the profile database: its code, its database row (read
// through the typed column getters), its special-colour ink sets, its calibrations and its
// recommended dot sizes (three holders, present only on models with dot sizes).
class DeviceProfile final : public cmn::IfTypecastGetter {
public:
    using SpecialInksets = QList<std::shared_ptr<SpecialInksetItem>>;

    // An empty record, filled through the setters.
    DeviceProfile() = default;

    std::optional<qint32> getCode() const { return i_cdProf; }
    void setCode(const std::optional<qint32>& code) { i_cdProf = code; }
    const DbRecord& getRecord() const { return i_rcrdProf; }
    void setRecord(const DbRecord& record) { i_rcrdProf = record; }
    const SpecialInksets& getSpecialInksets() const { return i_itmSpclInkset_a; }
    void setSpecialInksets(const SpecialInksets& sets) { i_itmSpclInkset_a = sets; }
    const QList<CalibrationItem>& getCalibrations() const { return i_itmCalibration_a; }
    void setCalibrations(const QList<CalibrationItem>& calibrations) { i_itmCalibration_a = calibrations; }
    const std::optional<QList<cmn::INTEGER>>& getDotSize() const { return i_vlDotSize_a; }
    void setDotSize(const std::optional<QList<cmn::INTEGER>>& sizes) { i_vlDotSize_a = sizes; }

    // Typed column access, delegated to the row.
    bool getBoolean(const QString& column) const override { return i_rcrdProf.getBoolean(column); }
    QDateTime getDate(const QString& column) const override { return i_rcrdProf.getDate(column); }
    double getDouble(const QString& column) const override { return i_rcrdProf.getDouble(column); }
    float getFloat(const QString& column) const override { return i_rcrdProf.getFloat(column); }
    qint32 getInteger(const QString& column) const override { return i_rcrdProf.getInteger(column); }
    qint64 getLong(const QString& column) const override { return i_rcrdProf.getLong(column); }
    QString getString(const QString& column) const override { return i_rcrdProf.getString(column); }

    // The string column "DeviceProfileName".
    QString getName() const;

    // The first calibration whose code equals code; none when there is none.
    std::optional<CalibrationItem> getCalibration(const std::optional<qint32>& code) const;
    // The first special ink set whose code equals code; null when there is none.
    std::shared_ptr<SpecialInksetItem> getSpecialInksetItem(const std::optional<qint32>& code) const;

private:
    std::optional<qint32> i_cdProf;
    DbRecord i_rcrdProf;
    SpecialInksets i_itmSpclInkset_a;
    QList<CalibrationItem> i_itmCalibration_a;
    std::optional<QList<cmn::INTEGER>> i_vlDotSize_a;

public:
    using Holder = std::optional<cmn::INTEGER>;

    // "{0} {1}" of "InkTypeName" and "ColorsetName".
    QString getInksetName() const;
    // "OutputName" unless it is absent or empty; else "{0} x {1} {2}" of "ScanResolution",
    // "FeedResolution" (numbers in the locale's format) and "DotTypeName".
    QString getResolutionName() const;

    // The device settings the database recommends; absent when the profile has none.
    const Holder& getFeedCorrection() const { return i_vlFeedCorrection; }
    void setFeedCorrection(const Holder& v) { i_vlFeedCorrection = v; }
    const Holder& getPreHeaterTemp() const { return i_vlPreHeaterTemp; }
    void setPreHeaterTemp(const Holder& v) { i_vlPreHeaterTemp = v; }
    const Holder& getPrintHeaterTemp() const { return i_vlPrintHeaterTemp; }
    void setPrintHeaterTemp(const Holder& v) { i_vlPrintHeaterTemp = v; }
    const Holder& getAfterHeaterTemp() const { return i_vlAfterHeaterTemp; }
    void setAfterHeaterTemp(const Holder& v) { i_vlAfterHeaterTemp = v; }
    const Holder& getMediaFeedSpeed() const { return i_vlMediaFeedSpeed; }
    void setMediaFeedSpeed(const Holder& v) { i_vlMediaFeedSpeed = v; }

private:
    Holder i_vlFeedCorrection;
    Holder i_vlPreHeaterTemp;
    Holder i_vlPrintHeaterTemp;
    Holder i_vlAfterHeaterTemp;
    Holder i_vlMediaFeedSpeed;
};

} // namespace rip
