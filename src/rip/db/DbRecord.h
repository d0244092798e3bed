#pragma once

#include "cmn/util/IfTypecastGetter.h"
#include "cmn/util/TypecastTreeMap.h"
#include "rip/properties/XmlDeviceRecords.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace rip {

// One row of the profile database: column name to a value of its own type (integer, long,
// float, double, boolean, string or date), as the library set it; columns enumerate in sorted
// order. The constants are the column names the system knows.
class DbRecord : public cmn::IfTypecastGetter {
public:
    static constexpr const char* CALIBRATION_CATEGORY = "CalibrationCategory";
    static constexpr const char* CALIBRATION_CODE = "CalibrationCode";
    static constexpr const char* CALIBRATION_CREATE_DATE = "CalibrationCreateDate";
    static constexpr const char* CALIBRATION_USER_COMMENT = "CalibrationUserComment";
    static constexpr const char* COLORSET_CODE = "ColorsetCode";
    static constexpr const char* COLORSET_NAME = "ColorsetName";
    static constexpr const char* CREATE_DATE = "CreateDate";
    static constexpr const char* DEFAULT_DIRECTION = "DefaultDirection";
    static constexpr const char* DEFAULT_HALF_TONE_CODE = "DefaultHalfToneCode";
    static constexpr const char* DEFAULT_HIGHSPEED = "DefaultHighSpeed";
    static constexpr const char* DEFAULT_LAYER_COUNT = "DefaultLayerCount";
    static constexpr const char* DEFAULT_PASS = "DefaultPass";
    static constexpr const char* DENSITY_2_LAYER = "Density2Layer";
    static constexpr const char* DEVICE_PROFILE_CODE = "DeviceProfileCode";
    static constexpr const char* DEVICE_PROFILE_NAME = "DeviceProfileName";
    static constexpr const char* DOT_TYPE_CODE = "DotTypeCode";
    static constexpr const char* DOT_TYPE_NAME = "DotTypeName";
    static constexpr const char* FEED_RESOLUTION = IfXmlDeviceProfile::FEED_RESOLUTION;
    static constexpr const char* HALF_TONE_CODE = "HalfToneCode";
    static constexpr const char* HALF_TONE_GROUP_CODE = "HalfToneGroupCode";
    static constexpr const char* HALF_TONE_NAME = "HalfToneName";
    static constexpr const char* HIGHSPEED = "HighSpeed";
    static constexpr const char* INKSET_MAX = "InksetMax";
    static constexpr const char* INKSET_USE_HEAD_SET = "InksetUseHeadSet";
    static constexpr const char* INK_COLOR_CODE = "InkColorCode";
    static constexpr const char* INK_COLOR_INFO = "InkColorInfo";
    static constexpr const char* INK_COLOR_NAME = "InkColorName";
    static constexpr const char* INK_COUNT_MAX = "InkCountMax";
    static constexpr const char* INK_TYPE_CODE = "InkTypeCode";
    static constexpr const char* INK_TYPE_NAME = "InkTypeName";
    static constexpr const char* INPUT_PROFILE_CODE = "InputProfileCode";
    static constexpr const char* INPUT_PROFILE_NAME = "InputProfileName";
    static constexpr const char* INSTALL_DATE = "InstallDate";
    static constexpr const char* IS_AFTER_HEATER_TEMP = "IsAfterHeaterTemp";
    static constexpr const char* IS_CONVERT_PROFILE = "IsConvertProfile";
    static constexpr const char* IS_FEED_CORRECTION = "IsFeedCorrection";
    static constexpr const char* IS_GRAY_BALANCE = "IsGrayBalance";
    static constexpr const char* IS_MEDIA_FEED_SPEED = "IsMediaFeedSpeed";
    static constexpr const char* IS_PRE_HEATER_TEMP = "IsPreHeaterTemp";
    static constexpr const char* IS_PRINT_HEATER_TEMP = "IsPrintHeaterTemp";
    static constexpr const char* LAYER_COUNT = "LayerCount";
    static constexpr const char* MAJOR_VERSION = "MajorVersion";
    static constexpr const char* MASK_PATTERN = "MaskPattern";
    static constexpr const char* MEDIA_CODE = "MediaCode";
    static constexpr const char* MEDIA_NAME = "MediaName";
    static constexpr const char* MINOR_VERSION = "MinorVersion";
    static constexpr const char* MODEL_CODE = "ModelCode";
    static constexpr const char* MODEL_INNER_CODE = "ModelInnerCode";
    static constexpr const char* MODEL_INNER_NAME = "ModelInnerName";
    static constexpr const char* MODEL_NAME = "ModelName";
    static constexpr const char* MODEL_SUB_CODE = "ModelSubCode";
    static constexpr const char* OUTPUT_NAME = "OutputName";
    static constexpr const char* PASS = "Pass";
    static constexpr const char* PROFILE_INFO = "ProfileInfo";
    static constexpr const char* PROFILE_NO = "ProfileNo";
    static constexpr const char* REPLACE_ICC = "ReplaceIcc";
    static constexpr const char* SCAN_RESOLUTION = IfXmlDeviceProfile::SCAN_RESOLUTION;
    static constexpr const char* SELECT_MASK_PATTERN = "SelectMaskPattern";
    static constexpr const char* SPECIAL_SET_CODE = "SpecialSetCode";
    static constexpr const char* SPECIAL_SET_NAME = "SpecialSetName";
    static constexpr const char* USER_COMMENT = "UserComment";

    DbRecord() = default;

    // The value, which must be present and of that type; otherwise cmn::TypecastException.
    bool getBoolean(const QString& column) const override { return i_vl_m.getBoolean(column); }
    double getDouble(const QString& column) const override { return i_vl_m.getDouble(column); }
    float getFloat(const QString& column) const override { return i_vl_m.getFloat(column); }
    qint32 getInteger(const QString& column) const override { return i_vl_m.getInteger(column); }
    qint64 getLong(const QString& column) const override { return i_vl_m.getLong(column); }
    // The value or none (null) when the column is missing; a value of another type throws.
    QDateTime getDate(const QString& column) const override { return i_vl_m.getDate(column); }
    QString getString(const QString& column) const override { return i_vl_m.getString(column); }

    bool containsKey(const QString& column) const { return i_vl_m.containsKey(column); }
    // Stores a typed value under the column (DbRecords.set fills rows through it). Only the
    // types above are kept; anything else is refused with cmn::TypecastException.
    void put(const QString& column, const QVariant& value);
    // The columns in sorted order, and the whole row.
    QStringList keys() const { return i_vl_m.keys(); }
    QMap<QString, QVariant> entries() const;
    qsizetype size() const { return i_vl_m.size(); }

    // Equal columns holding values of the same type and equal value (dates as instants).
    bool operator==(const DbRecord& other) const { return i_vl_m == other.i_vl_m; }

private:
    cmn::TypecastTreeMap i_vl_m;
};

} // namespace rip
