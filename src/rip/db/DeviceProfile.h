#pragma once

#include "cmn/lang/INTEGER.h"
#include "cmn/util/NameItem.h"
#include "rip/db/AbProfileRecord.h"
#include "rip/db/CalibrationItem.h"
#include "rip/db/InkItem.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/IfAdjustProfile.h"
#include "rip/properties/XmlDeviceRecords.h"

#include <QList>

#include <memory>
#include <optional>

namespace rip {

template <class T> class XmlTable;
class XmlEnv;

// One device (output) profile of the profile database: a print condition a printer model can
// print with. It ties the ink set, media, resolution and dot type, the format version, the pass
// counts the printer may use, the inks, the special-colour ink sets, the calibrations and the
// device settings the database recommends. Identified by its code ("DeviceProfileCode") and
// named by "DeviceProfileName", which is also the profile's file name in the device profile
// folder.
//
// Built once per code from the database by the device-profile controller of the printer's
// model, or empty and filled by the decoder of the controller's cache; read-only afterwards
// and shared without locks. The documents read it as their IfXmlDeviceProfile, the
// colour-adjustment sets as their IfAdjustProfile.
//
// Invariants: the three pass lists have the same length; the gray-balance inks are the four
// items of colours 1 to 4; a recommended-value holder is present exactly when its "Is..."
// column is true; the dot sizes are present only when the model offers dot sizes
// ("O_DotSize") and the database answered; the adjustable inks only for format version 3 on.
class DeviceProfile final : public AbProfileRecord, public IfXmlDeviceProfile, public IfAdjustProfile {
public:
    using InkItems = QList<std::shared_ptr<InkItem>>;
    using NameItems = QList<std::shared_ptr<cmn::NameItem>>;
    using SpecialInksets = QList<std::shared_ptr<SpecialInksetItem>>;
    using Calibrations = QList<CalibrationItem>;
    using Holder = std::optional<cmn::INTEGER>;
    using Holders = std::optional<QList<cmn::INTEGER>>;

    // Literal texts of the other conditions.
    static constexpr const char* KEY_PASS = "p001";
    static constexpr const char* KEY_LAYER = "p005";
    static constexpr const char* KEY_MASK_PATTERN = "p029";
    static constexpr const char* KEY_DENSITY_2_LAYER = "p030";
    static constexpr const char* PTN_INKSET = "{0} {1}";
    static constexpr const char* PTN_RESOLUTION = "{0} x {1} {2}";
    static constexpr const char* PTN_VERSION = "v{0}.{1}";
    static constexpr const char* PTN_CONDITION = "{0}:{1}";
    static constexpr const char* PTN_TEXT = "{0}";
    static constexpr const char* CONDITION_SEPARATOR = ", ";
    static constexpr int MULTI_INK_LIMIT_VERSION = 3;
    static constexpr int MASK_PATTERN_SHOWN = 2;

    // An empty record, filled through the setters (the cache decoder).
    DeviceProfile() = default;
    // Loads the profile from the database with the printer's environment copy. A database
    // failure shows "EJ0_PRF000_NATIVE", requests the abnormal end of the application and
    // throws ProfileLoadException: no half-built record is ever handed out.
    DeviceProfile(std::optional<qint32> code, std::shared_ptr<XmlEnv> env);
    // The same, or null when the database failed.
    static std::shared_ptr<DeviceProfile> load(std::optional<qint32> code, std::shared_ptr<XmlEnv> env);

    // --- stored properties (code and row: AbProfileRecord)
    std::optional<qint32> getCode() const override { return AbProfileRecord::getCode(); }
    const QList<qint32>& getPasses() const { return i_vlPass_a; }
    void setPasses(const QList<qint32>& v) { i_vlPass_a = v; }
    const QList<qint32>& getHighSpeeds() const { return i_idxHighSpeed_a; }
    void setHighSpeeds(const QList<qint32>& v) { i_idxHighSpeed_a = v; }
    const QList<qint32>& getSelectMaskPasses() const { return i_idxSelectMaskPass_a; }
    void setSelectMaskPasses(const QList<qint32>& v) { i_idxSelectMaskPass_a = v; }
    qint32 getMaskPattern() const { return i_MaskPattern; }
    void setMaskPattern(qint32 v) { i_MaskPattern = v; }
    qint32 getDensity2Layer() const { return i_Density2Layer; }
    void setDensity2Layer(qint32 v) { i_Density2Layer = v; }
    const InkItems& getProfileInks() const { return i_itmProfInk_a; }
    void setProfileInks(const InkItems& v) { i_itmProfInk_a = v; }
    // Absent (not empty) for profiles of format version 2.
    const std::optional<InkItems>& getAdjustableInks() const { return i_itmAdjInk_a; }
    void setAdjustableInks(const std::optional<InkItems>& v) { i_itmAdjInk_a = v; }
    const NameItems& getGrayBalanceInks() const override { return i_itmGrayInk_a; }
    void setGrayBalanceInks(const NameItems& v) { i_itmGrayInk_a = v; }
    const SpecialInksets& getSpecialInksets() const { return i_itmSpclInkset_a; }
    void setSpecialInksets(const SpecialInksets& sets) { i_itmSpclInkset_a = sets; }
    const Calibrations& getCalibrations() const { return i_itmCalibration_a; }
    void setCalibrations(const Calibrations& calibrations) { i_itmCalibration_a = calibrations; }
    const Holder& getFeedCorrection() const override { return i_vlFeedCorrection; }
    void setFeedCorrection(const Holder& v) { i_vlFeedCorrection = v; }
    const Holder& getPreHeaterTemp() const override { return i_vlPreHeaterTemp; }
    void setPreHeaterTemp(const Holder& v) { i_vlPreHeaterTemp = v; }
    const Holder& getPrintHeaterTemp() const override { return i_vlPrintHeaterTemp; }
    void setPrintHeaterTemp(const Holder& v) { i_vlPrintHeaterTemp = v; }
    const Holder& getAfterHeaterTemp() const override { return i_vlAfterHeaterTemp; }
    void setAfterHeaterTemp(const Holder& v) { i_vlAfterHeaterTemp = v; }
    const Holder& getMediaFeedSpeed() const override { return i_vlMediaFeedSpeed; }
    void setMediaFeedSpeed(const Holder& v) { i_vlMediaFeedSpeed = v; }
    // Three holders, small to large.
    const Holders& getDotSize() const override { return i_vlDotSize_a; }
    void setDotSize(const Holders& sizes) { i_vlDotSize_a = sizes; }

    // --- typed column access (AbProfileRecord), for the documents too
    bool getBoolean(const QString& column) const override { return AbProfileRecord::getBoolean(column); }
    qint32 getInteger(const QString& column) const override { return AbProfileRecord::getInteger(column); }
    QString getString(const QString& column) const override { return AbProfileRecord::getString(column); }

    // --- column shortcuts
    QString getName() const override;
    QString getMediaName() const;
    qint32 getMajorVersion() const override;
    qint32 getDefaultPass() const;
    qint32 getDefaultDirection() const;
    qint32 getDefaultHalftoneCode() const;
    qint32 getDefaultHighSpeed() const;
    qint32 getDefaultLayerCount() const;
    bool isConvertProfile() const;
    bool isSupportGrayBalance() const override;
    bool isSupportFeedCorrection() const;
    bool isSupportPreHeater() const;
    bool isSupportPrintHeater() const;
    bool isSupportAfterHeater() const;
    bool isSupportMediaFeedSpeed() const;
    bool isSupportMultiInkLimit() const override;
    bool isSupportLinearization() const override;
    bool isSupportSingleInkLimit() const override;

    // --- display texts (numbers in the locale's format, with digit grouping)
    // "{0} {1}" of "InkTypeName" and "ColorsetName".
    QString getInksetName() const override;
    // "OutputName" unless absent or empty; else "{0} x {1} {2}" of the two resolutions and
    // "DotTypeName" ("720 x 1,440 VD").
    QString getResolutionName() const override;
    // "v{0}.{1}" of the major and minor version.
    QString getVersionName() const;
    // The profile's remaining print conditions joined by ", ": the default pass, the default
    // layer count, the mask pattern and the two-layer density, where they apply; may be empty.
    QString getOtherConditions() const;

    // --- look-ups
    // The first calibration of that code; none when there is none.
    std::optional<CalibrationItem> getCalibration(const std::optional<qint32>& code) const;
    // The calibration of the latest creation date, the first of equal dates; none without any.
    std::optional<CalibrationItem> getNewestCalibration() const;
    // The first special ink set of that code; null when there is none.
    std::shared_ptr<SpecialInksetItem> getSpecialInksetItem(const std::optional<qint32>& code) const override;
    QList<std::shared_ptr<cmn::NameItem>> getSpecialInksetInks(const std::optional<qint32>& code) const override;
    std::optional<qint32> getSpecialInksetCode(const QString& inkcodes) const override;

    // --- the inks as the colour-adjustment sets read them (the same items)
    NameItems getProfileInkItems() const override;
    std::optional<NameItems> getAdjustableInkItems() const override;
    QList<qint32> getFullStrengthInkCodes() const override;

    // True for the same object; false for none; otherwise equal code, row, passes, profile inks,
    // gray-balance inks and the feed-correction and heater values (holders by their values).
    bool equals(const DeviceProfile* other) const;
    bool isSameProfile(const IfAdjustProfile* other) const override;

    const XmlClass& xmlClass() const override;
    static const XmlTable<DeviceProfile>& xmlTable();

private:
    void _load();

    std::shared_ptr<XmlEnv> i_envApp;   // only for the database calls of the constructor
    QList<qint32> i_vlPass_a;
    QList<qint32> i_idxHighSpeed_a;
    QList<qint32> i_idxSelectMaskPass_a;
    qint32 i_MaskPattern = 0;
    qint32 i_Density2Layer = 0;
    InkItems i_itmProfInk_a;
    std::optional<InkItems> i_itmAdjInk_a;
    NameItems i_itmGrayInk_a;
    SpecialInksets i_itmSpclInkset_a;
    Calibrations i_itmCalibration_a;
    Holder i_vlFeedCorrection;
    Holder i_vlPreHeaterTemp;
    Holder i_vlPrintHeaterTemp;
    Holder i_vlAfterHeaterTemp;
    Holder i_vlMediaFeedSpeed;
    Holders i_vlDotSize_a;
};

} // namespace rip
