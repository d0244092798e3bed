#pragma once

#include "cmn/util/NameItem.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/IfProfileCodeConverter.h"
#include "rip/properties/XmlLockedValue.h"

#include <QList>
#include <QMutexLocker>
#include <QString>

#include <memory>
#include <optional>

namespace rip {

class IfXmlDeviceProfile;
class SpecialInksetItem;

// The print parameter document "PrintParam.xml" of a layout folder or a print condition: the
// device-side settings a layout is ripped and printed with. The device profile (by name, with
// its code kept in line) and its calibration, halftone and AM screen, the inks and screens of
// application and RIP separation, the print mode (passes, direction, dot sizes, head units,
// head height, feed-distance correction, mask pattern), media handling (margins, feeds, form
// feed, media cut), heaters and drying, the settings kept after printing when cutting follows,
// UV curing, and the special-colour ink set with its overprint choices.
//
// Bound to a printer (setPrinter): its model set, its profile controllers, its status
// controller and its device-adjustment store give the model-dependent defaults, the profile
// lookups and the ink-type answer.
//
// Every getter, setter and engine callback holds the document's lock for one value. Arrays are
// held by reference: copy() shares them with the target; clone() gives the clone its own
// "overPrintColor", "clearUvIllumination" and "dotSize" and shares the two legacy arrays.
//
// Engine callbacks answer a property that is absent (an upgrade that stopped half-way leaves
// values absent) with its default, and log it; a property without a default ("pass", the
// profile, the legacy properties) answers its absent form: 0, false, 0.0 or a null text.
class XmlPrint final : public AbPrnDependXmlProperty, public IfProfileCodeConverter {
public:
    using IntArray = std::shared_ptr<QList<qint32>>;
    using BoolArray = std::shared_ptr<QList<bool>>;

    static constexpr const char* MY_FILE_NAME = "PrintParam.xml";
    static constexpr const char* MY_VERSION = "2.03";

    static constexpr qint32 IDX_CALIBRATION_NOT_USE = 0;
    static constexpr qint32 IDX_CALIBRATION_USE = 1;
    static constexpr qint32 IDX_CALIBRATION_USE_NEWEST = 2;
    static constexpr qint32 IDX_COMPOSITE_SPECIAL_COLOR = 0;
    static constexpr qint32 IDX_COMPOSITE_COLOR_SPECIAL = 1;
    static constexpr qint32 IDX_QUALITY_FAST = 0;
    static constexpr qint32 IDX_QUALITY_NORMAL = 1;
    static constexpr qint32 IDX_QUALITY_FINE = 2;
    static constexpr qint32 IDX_AUTO_SPECIAL_WHOLE = 1;
    static constexpr qint32 IDX_AUTO_SPECIAL_VALID = 2;

    // "dotSizeMode": the profile's recommended dot sizes, or the document's own.
    static constexpr qint32 DOT_SIZE_MODE_PROFILE = 1;
    static constexpr qint32 DOT_SIZE_MODE_OWN = 2;
    // "clearUvIrradiation": one irradiation, or "clearUvTimes" irradiations.
    static constexpr qint32 IRRADIATE_CLEAR_ONCE = 0;
    static constexpr qint32 IRRADIATE_CLEAR_TIMES = 1;
    // An integer setting of -1 is not set by the job.
    static constexpr qint32 NOT_SET = -1;
    // The UV illumination a new irradiation starts with.
    static constexpr qint32 DEFAULT_UV_ILLUMINATION = 100;
    // The most clear-ink irradiations a default illumination list is made for.
    static constexpr qint32 MAX_CLEAR_UV_TIMES = 255;
    // Mask feed: ((feed resolution / 150) x 318) / passes.
    static constexpr qint32 MASK_FEED_RESOLUTION_UNIT = 150;
    static constexpr qint32 MASK_FEED_STEP = 318;
    // The model whose stored UV illumination values are brought onto its list of values.
    static constexpr const char* UV_SNAP_MODEL = "060101";

    static constexpr const char* DEVICE_ADJUST_FILE = "{0}.{1}";
    static constexpr const char* DEVICE_ADJUST_EXTENSION = "properties";

    // Profile attributes read here.
    static constexpr const char* ATTR_FEED_RESOLUTION = "FeedResolution";
    static constexpr const char* ATTR_INK_TYPE_CODE = "InkTypeCode";
    static constexpr const char* ATTR_COLORSET_CODE = "ColorsetCode";

    // Log texts.
    static constexpr const char* LOG_ABSENT_DEFAULT = "Print parameter \"{0}\" is absent; answered its default {1}.";
    static constexpr const char* LOG_ABSENT = "Print parameter \"{0}\" is absent and has no default.";
    static constexpr const char* LOG_UNSAFE_NAME = "Print parameter \"{0}\" refused as a file name [{1}].";
    static constexpr const char* LOG_NO_PASS = "Mask feed: no pass count above 0 [{0}].";
    static constexpr const char* LOG_NO_PROFILE = "No device profile of code [{0}] for printer {1}.";
    static constexpr const char* LOG_NO_STATUS = "No printer status for printer {0}.";
    static constexpr const char* LOG_CLEAR_UV_TIMES = "Clear UV illumination: {0} irradiations is beyond {1}; left absent.";

    // Only the class version; every property absent, no printer bound.
    XmlPrint();
    XmlPrint(const XmlPrint& other) = default;

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }
    // A job document: a file with NaN or an infinity in it is refused like a damaged one.
    bool isFiniteOnly() const override { return true; }

    // --- operations on the whole document

    // Writes this document's print settings into target: every property but the seven
    // after-print settings, "maskFeed", "density2Layer" and the legacy properties; new values,
    // arrays as copies, absent as absent.
    void applyPrintParam(XmlPrint& target) const;
    // Writes the seven after-print settings into target; nothing else of target changes.
    void applyCutAfterPrint(XmlPrint& target) const;
    // The profile name is the master: stores the code the printer's profile controller gives
    // for the name; true when that changed the document.
    bool convertProfileCode() override;
    // Same class and every compared property equal (profile and adjustment-set names ignoring
    // case, arrays element by element); the profile code and the legacy properties are not
    // compared. The first difference is logged at FINE level.
    bool equals(const AbXmlProperty* other) const override;
    // Whether ripped data made with other (the layout's stored document) is stale when this
    // document replaces it.
    bool shouldRemoveRippedFile(const XmlPrint& other) const;

    // --- derived values (not stored)

    // The dot sizes in effect: in mode 1 the profile's three recommended sizes (null when the
    // profile is unknown or gives fewer than three); otherwise the "dotSize" array itself.
    IntArray getDotSizeValue() const;
    // The chosen special ink set of the device profile; null when the profile or the set is
    // not found (a failed lookup goes to the program-wide handler).
    std::shared_ptr<SpecialInksetItem> getSpecialInksetItem() const;
    // The inks of the chosen special ink set, or an empty list.
    QList<std::shared_ptr<cmn::NameItem>> getSpecialInksetColorCodes() const;

    // --- lookups (method 0 colour, 1 application separation, 2 RIP separation)
    bool isExistCalibration(qint32 method) const;
    // False for an absent name and for a name that cannot be a file name.
    bool isExistDeviceAdjustFile() const;
    bool isExistProfile(qint32 method) const;
    bool isInstalledProfile(qint32 method) const;

    // --- engine callbacks
    QString queryDeviceProfile() const;
    qint32 queryCalibrationMode() const;
    qint32 queryCalibrationCode() const;
    qint32 queryHalftone() const;
    qint32 querySmoothGradation() const;
    qint32 queryAmLpi() const;
    float queryAmAngleCyan() const;
    float queryAmAngleMagenta() const;
    float queryAmAngleYellow() const;
    float queryAmAngleBlack() const;
    qint32 queryAppSepInkCode() const;
    qint32 queryRipSepLpi() const;
    qint32 queryRipSepInkCode() const;
    qint32 queryRipSepShape() const;
    float queryRipSepAngleCyan() const;
    float queryRipSepAngleMagenta() const;
    float queryRipSepAngleYellow() const;
    float queryRipSepAngleBlack() const;
    qint32 queryRipSepPrintCyan() const;
    qint32 queryRipSepPrintMagenta() const;
    qint32 queryRipSepPrintYellow() const;
    qint32 queryRipSepPrintBlack() const;
    // The number of plates printed (0 to 4), read one switch at a time.
    qint32 queryRipSepPrintPages() const;
    // "{0}.{1}" of "deviceAdjustSet" and "properties"; null when the name is absent or cannot be
    // a file name.
    QString queryDeviceAdjustFile() const;
    // An attribute of the profile named by the profile code; false, 0 or null (reported to the
    // program-wide handler) when there is no such profile or attribute.
    bool queryBooleanDeviceProfileAttribute(const QString& key) const;
    qint32 queryIntegerDeviceProfileAttribute(const QString& key) const;
    QString queryStringDeviceProfileAttribute(const QString& key) const;

    qint32 queryPass() const;
    qint32 queryDirection() const;
    qint32 queryFastPrint() const;
    qint32 queryOverprint() const;
    qint32 queryArtworkDensity() const;
    qint32 queryArtworkQuality() const;
    qint32 queryUseHeadunit() const;
    qint32 queryDotSizeMode() const;
    // A new list of the "dotSize" values whatever the mode; none when it is absent.
    std::optional<QList<qint32>> queryDotSize() const;
    qint32 queryHeadHeightMode() const;
    double queryHeadHeight() const;
    qint32 queryDistanceCorrection() const;
    double queryDistance() const;
    double queryDistanceCorrect() const;
    double queryDistanceRatio() const;
    qint32 querySelectMaskPattern() const;
    // ((FeedResolution / 150) x 318) / pass of the profile named by the code, stored as
    // "maskFeed". Without a pass count above 0 or without that profile: 0, nothing stored, and
    // the failure goes to the program-wide handler.
    qint32 queryMaskFeed();
    qint32 queryDensity2Layer() const;
    // 1 when the profile suits only the printer's ink set 0, 0 when only ink set 1, -1 when both
    // or neither (and when the profile or the printer status is missing, reported).
    qint32 queryInktype() const;

    qint32 queryMediaCut() const;
    qint32 querySendFfEveryPage() const;
    // Lengths in dots at the resolution the engine passes.
    qint32 queryBeforeMargin(qint32 dpi) const;
    qint32 queryAfterMargin(qint32 dpi) const;
    double queryAfterFeed() const;
    qint32 queryAfterSpaceFeed() const;
    qint32 queryTestPrintMarginScan(qint32 dpi) const;
    qint32 queryTestPrintMarginFeed(qint32 dpi) const;
    qint32 queryScanDry() const;
    qint32 queryAdsorbFan() const;
    qint32 queryHeaterStandbyMode() const;
    qint32 queryHeaterStandbyTime() const;
    qint32 queryHeaterOffMode() const;
    qint32 queryHeaterOffTime() const;
    qint32 queryAfterPrintDry() const;
    qint32 queryAfterPrintDryTime() const;
    qint32 queryAfterPrintHeater() const;
    qint32 queryAfterPrintPreHeater() const;
    qint32 queryAfterPrintPrintHeater() const;
    qint32 queryAfterPrintAfterHeater() const;
    qint32 queryAfterPrintHeaterTime() const;

    qint32 querySpecialColorset() const;
    qint32 querySpecialColorsetInkCount() const;
    QList<qint32> querySpecialColorsetInkCode() const;
    qint32 querySpecialColorOverPrint() const;
    qint32 querySpecialColorCompositionOrder() const;
    qint32 querySpecialColorCompositionQuality() const;
    std::optional<QList<bool>> queryOverPrintColor() const;
    qint32 queryColorUvIrradiation() const;
    qint32 queryColorUvIllumination() const;
    qint32 queryClearPrintTimes() const;
    qint32 queryClearUvIrradiation() const;
    qint32 queryClearUvTimes() const;
    std::optional<QList<qint32>> queryClearUvIllumination() const;

    // --- stored properties: print mode and head
    std::optional<qint32> getPass() const { return _get(i_vlPass); }
    void setPass(const std::optional<qint32>& v) { _set(i_vlPass, v); }
    std::optional<qint32> getDirection() const { return _get(i_idxDirection); }
    void setDirection(const std::optional<qint32>& v) { _set(i_idxDirection, v); }
    std::optional<bool> getFastPrint() const { return _get(i_bFastPrint); }
    void setFastPrint(const std::optional<bool>& v) { _set(i_bFastPrint, v); }
    std::optional<qint32> getOverprint() const { return _get(i_nmOverprint); }
    void setOverprint(const std::optional<qint32>& v) { _set(i_nmOverprint, v); }
    std::optional<qint32> getArtworkDensity() const { return _get(i_idxArtDensity); }
    void setArtworkDensity(const std::optional<qint32>& v) { _set(i_idxArtDensity, v); }
    std::optional<qint32> getArtworkQuality() const { return _get(i_idxArtQuality); }
    void setArtworkQuality(const std::optional<qint32>& v) { _set(i_idxArtQuality, v); }
    std::optional<qint32> getUseHeadunit() const { return _get(i_useHeadunit); }
    void setUseHeadunit(const std::optional<qint32>& v) { _set(i_useHeadunit, v); }
    std::optional<qint32> getDotSizeMode() const { return _get(i_dotSizeMode); }
    void setDotSizeMode(const std::optional<qint32>& v) { _set(i_dotSizeMode, v); }
    IntArray getDotSize() const { return _get(i_dotSize_a); }
    void setDotSize(const IntArray& v) { _set(i_dotSize_a, v); }
    std::optional<qint32> getHeadHeightMode() const { return _get(i_headHeightMode); }
    void setHeadHeightMode(const std::optional<qint32>& v) { _set(i_headHeightMode, v); }
    std::optional<double> getHeadHeight() const { return _get(i_headHeight); }
    void setHeadHeight(const std::optional<double>& v) { _set(i_headHeight, v); }
    std::optional<bool> getDistanceCorrection() const { return _get(i_DistanceCorrection); }
    void setDistanceCorrection(const std::optional<bool>& v) { _set(i_DistanceCorrection, v); }
    std::optional<double> getDistance() const { return _get(i_Distance); }
    void setDistance(const std::optional<double>& v) { _set(i_Distance, v); }
    std::optional<double> getDistanceCorrect() const { return _get(i_DistanceCorrect); }
    void setDistanceCorrect(const std::optional<double>& v) { _set(i_DistanceCorrect, v); }
    std::optional<double> getDistanceRatio() const { return _get(i_DistanceRatio); }
    void setDistanceRatio(const std::optional<double>& v) { _set(i_DistanceRatio, v); }
    std::optional<bool> getSelectMaskPattern() const { return _get(i_SelectMaskPattern); }
    void setSelectMaskPattern(const std::optional<bool>& v) { _set(i_SelectMaskPattern, v); }
    std::optional<qint32> getMaskFeed() const { return _get(i_MaskFeed); }
    void setMaskFeed(const std::optional<qint32>& v) { _set(i_MaskFeed, v); }
    std::optional<qint32> getDensity2Layer() const { return _get(i_Density2Layer); }
    void setDensity2Layer(const std::optional<qint32>& v) { _set(i_Density2Layer, v); }

    // --- profile, calibration, screening and separation
    std::optional<qint32> getDeviceProfileCode() const { return _get(i_cdDevProf); }
    void setDeviceProfileCode(const std::optional<qint32>& v) { _set(i_cdDevProf, v); }
    QString getDeviceProfileName() const { return _get(i_sDevProf); }
    void setDeviceProfileName(const QString& v) { _set(i_sDevProf, v); }
    // Code and name together under one hold of the lock.
    void setDeviceProfile(const std::optional<qint32>& code, const QString& name);
    std::optional<qint32> getCalibrationMode() const { return _get(i_clbMode); }
    void setCalibrationMode(const std::optional<qint32>& v) { _set(i_clbMode, v); }
    std::optional<qint32> getCalibrationCode() const { return _get(i_cdCalibration); }
    void setCalibrationCode(const std::optional<qint32>& v) { _set(i_cdCalibration, v); }
    std::optional<qint32> getHalftone() const { return _get(i_cdHalftone); }
    void setHalftone(const std::optional<qint32>& v) { _set(i_cdHalftone, v); }
    std::optional<bool> getSmoothGradation() const { return _get(i_bSmoothGradation); }
    void setSmoothGradation(const std::optional<bool>& v) { _set(i_bSmoothGradation, v); }
    std::optional<qint32> getAmLpi() const { return _get(i_camLpi); }
    void setAmLpi(const std::optional<qint32>& v) { _set(i_camLpi, v); }
    std::optional<float> getAmAngleCyan() const { return _get(i_camAngleC); }
    void setAmAngleCyan(const std::optional<float>& v) { _set(i_camAngleC, v); }
    std::optional<float> getAmAngleMagenta() const { return _get(i_camAngleM); }
    void setAmAngleMagenta(const std::optional<float>& v) { _set(i_camAngleM, v); }
    std::optional<float> getAmAngleYellow() const { return _get(i_camAngleY); }
    void setAmAngleYellow(const std::optional<float>& v) { _set(i_camAngleY, v); }
    std::optional<float> getAmAngleBlack() const { return _get(i_camAngleK); }
    void setAmAngleBlack(const std::optional<float>& v) { _set(i_camAngleK, v); }
    std::optional<qint32> getAppSepCdInk() const { return _get(i_apsCdInk); }
    void setAppSepCdInk(const std::optional<qint32>& v) { _set(i_apsCdInk, v); }
    std::optional<qint32> getRipSepLpi() const { return _get(i_rpsLpi); }
    void setRipSepLpi(const std::optional<qint32>& v) { _set(i_rpsLpi, v); }
    std::optional<qint32> getRipSepCdInk() const { return _get(i_rpsCdInk); }
    void setRipSepCdInk(const std::optional<qint32>& v) { _set(i_rpsCdInk, v); }
    std::optional<qint32> getRipSepShape() const { return _get(i_rpsIdxShape); }
    void setRipSepShape(const std::optional<qint32>& v) { _set(i_rpsIdxShape, v); }
    std::optional<float> getRipSepAngleCyan() const { return _get(i_rpsAngleC); }
    void setRipSepAngleCyan(const std::optional<float>& v) { _set(i_rpsAngleC, v); }
    std::optional<float> getRipSepAngleMagenta() const { return _get(i_rpsAngleM); }
    void setRipSepAngleMagenta(const std::optional<float>& v) { _set(i_rpsAngleM, v); }
    std::optional<float> getRipSepAngleYellow() const { return _get(i_rpsAngleY); }
    void setRipSepAngleYellow(const std::optional<float>& v) { _set(i_rpsAngleY, v); }
    std::optional<float> getRipSepAngleBlack() const { return _get(i_rpsAngleK); }
    void setRipSepAngleBlack(const std::optional<float>& v) { _set(i_rpsAngleK, v); }
    std::optional<bool> getRipSepPrintCyan() const { return _get(i_rpsbC); }
    void setRipSepPrintCyan(const std::optional<bool>& v) { _set(i_rpsbC, v); }
    std::optional<bool> getRipSepPrintMagenta() const { return _get(i_rpsbM); }
    void setRipSepPrintMagenta(const std::optional<bool>& v) { _set(i_rpsbM, v); }
    std::optional<bool> getRipSepPrintYellow() const { return _get(i_rpsbY); }
    void setRipSepPrintYellow(const std::optional<bool>& v) { _set(i_rpsbY, v); }
    std::optional<bool> getRipSepPrintBlack() const { return _get(i_rpsbK); }
    void setRipSepPrintBlack(const std::optional<bool>& v) { _set(i_rpsbK, v); }
    QString getDeviceAdjustSet() const { return _get(i_sDeviceAdjustSet); }
    void setDeviceAdjustSet(const QString& v) { _set(i_sDeviceAdjustSet, v); }

    // --- media handling, heaters and after-print settings
    std::optional<bool> getMediaCut() const { return _get(i_bMediaCut); }
    void setMediaCut(const std::optional<bool>& v) { _set(i_bMediaCut, v); }
    std::optional<bool> getSendFfEveryPage() const { return _get(i_bSendFfEveryPage); }
    void setSendFfEveryPage(const std::optional<bool>& v) { _set(i_bSendFfEveryPage, v); }
    std::optional<double> getBeforeMargin() const { return _get(i_beforeMarginMm); }
    void setBeforeMargin(const std::optional<double>& v) { _set(i_beforeMarginMm, v); }
    std::optional<double> getAfterMargin() const { return _get(i_afterMarginMm); }
    void setAfterMargin(const std::optional<double>& v) { _set(i_afterMarginMm, v); }
    std::optional<double> getAfterFeed() const { return _get(i_afterFeedMm); }
    void setAfterFeed(const std::optional<double>& v) { _set(i_afterFeedMm, v); }
    std::optional<bool> getAfterSpaceFeed() const { return _get(i_afterSpaceFeed); }
    void setAfterSpaceFeed(const std::optional<bool>& v) { _set(i_afterSpaceFeed, v); }
    std::optional<double> getTestPrintMarginScan() const { return _get(i_tprMarginScanMm); }
    void setTestPrintMarginScan(const std::optional<double>& v) { _set(i_tprMarginScanMm, v); }
    std::optional<double> getTestPrintMarginFeed() const { return _get(i_tprMarginFeedMm); }
    void setTestPrintMarginFeed(const std::optional<double>& v) { _set(i_tprMarginFeedMm, v); }
    std::optional<qint32> getScanDry() const { return _get(i_scanDry100msec); }
    void setScanDry(const std::optional<qint32>& v) { _set(i_scanDry100msec, v); }
    std::optional<qint32> getAdsorbFan() const { return _get(i_cdAdsorbFan); }
    void setAdsorbFan(const std::optional<qint32>& v) { _set(i_cdAdsorbFan, v); }
    std::optional<qint32> getHeaterStandbyMode() const { return _get(i_heaterStandbyMode); }
    void setHeaterStandbyMode(const std::optional<qint32>& v) { _set(i_heaterStandbyMode, v); }
    std::optional<qint32> getHeaterStandbyTime() const { return _get(i_heaterStandbyTime); }
    void setHeaterStandbyTime(const std::optional<qint32>& v) { _set(i_heaterStandbyTime, v); }
    std::optional<qint32> getHeaterOffMode() const { return _get(i_heaterOffMode); }
    void setHeaterOffMode(const std::optional<qint32>& v) { _set(i_heaterOffMode, v); }
    std::optional<qint32> getHeaterOffTime() const { return _get(i_heaterOffTime); }
    void setHeaterOffTime(const std::optional<qint32>& v) { _set(i_heaterOffTime, v); }
    std::optional<bool> getAfterPrintDry() const { return _get(i_afterPrintDry); }
    void setAfterPrintDry(const std::optional<bool>& v) { _set(i_afterPrintDry, v); }
    std::optional<qint32> getAfterPrintDryTime() const { return _get(i_afterPrintDryTime); }
    void setAfterPrintDryTime(const std::optional<qint32>& v) { _set(i_afterPrintDryTime, v); }
    std::optional<bool> getAfterPrintHeater() const { return _get(i_afterPrintHeater); }
    void setAfterPrintHeater(const std::optional<bool>& v) { _set(i_afterPrintHeater, v); }
    std::optional<qint32> getAfterPrintPreHeater() const { return _get(i_afterPrintPreHeater); }
    void setAfterPrintPreHeater(const std::optional<qint32>& v) { _set(i_afterPrintPreHeater, v); }
    std::optional<qint32> getAfterPrintPrintHeater() const { return _get(i_afterPrintPrintHeater); }
    void setAfterPrintPrintHeater(const std::optional<qint32>& v) { _set(i_afterPrintPrintHeater, v); }
    std::optional<qint32> getAfterPrintAfterHeater() const { return _get(i_afterPrintAfterHeater); }
    void setAfterPrintAfterHeater(const std::optional<qint32>& v) { _set(i_afterPrintAfterHeater, v); }
    std::optional<qint32> getAfterPrintHeaterTime() const { return _get(i_afterPrintHeaterTime); }
    void setAfterPrintHeaterTime(const std::optional<qint32>& v) { _set(i_afterPrintHeaterTime, v); }

    // --- special colour set, overprint and UV curing
    std::optional<qint32> getSpecialColorset() const { return _get(i_cdSpecialColorset); }
    void setSpecialColorset(const std::optional<qint32>& v) { _set(i_cdSpecialColorset, v); }
    std::optional<bool> getSpecialColorOverPrint() const { return _get(i_bSpecialColorOverPrint); }
    void setSpecialColorOverPrint(const std::optional<bool>& v) { _set(i_bSpecialColorOverPrint, v); }
    std::optional<qint32> getSpecialColorCompositionOrder() const { return _get(i_sccOrder); }
    void setSpecialColorCompositionOrder(const std::optional<qint32>& v) { _set(i_sccOrder, v); }
    std::optional<qint32> getSpecialColorCompositionQuality() const { return _get(i_sccQuality); }
    void setSpecialColorCompositionQuality(const std::optional<qint32>& v) { _set(i_sccQuality, v); }
    BoolArray getOverPrintColor() const { return _get(i_sccOverPrintColor_a); }
    void setOverPrintColor(const BoolArray& v) { _set(i_sccOverPrintColor_a, v); }
    std::optional<qint32> getColorUvIrradiation() const { return _get(i_colorUvIrradiation); }
    void setColorUvIrradiation(const std::optional<qint32>& v) { _set(i_colorUvIrradiation, v); }
    std::optional<qint32> getColorUvIllumination() const { return _get(i_colorUvIllumination); }
    void setColorUvIllumination(const std::optional<qint32>& v) { _set(i_colorUvIllumination, v); }
    std::optional<qint32> getClearPrintTimes() const { return _get(i_clearPrintTimes); }
    void setClearPrintTimes(const std::optional<qint32>& v) { _set(i_clearPrintTimes, v); }
    std::optional<qint32> getClearUvIrradiation() const { return _get(i_clearUvIrradiation); }
    void setClearUvIrradiation(const std::optional<qint32>& v) { _set(i_clearUvIrradiation, v); }
    std::optional<qint32> getClearUvTimes() const { return _get(i_clearUvTimes); }
    void setClearUvTimes(const std::optional<qint32>& v) { _set(i_clearUvTimes, v); }
    IntArray getClearUvIllumination() const { return _get(i_clearUvIllumination_a); }
    void setClearUvIllumination(const IntArray& v) { _set(i_clearUvIllumination_a, v); }

    // --- legacy special-colour settings (kept so that old documents load and can be moved to
    // the edit document; never compared, applied or answered to an engine)
    std::optional<bool> getSpecialInkEmphasis() const { return _get(i_bSpecialInkEmphasis); }
    void setSpecialInkEmphasis(const std::optional<bool>& v) { _set(i_bSpecialInkEmphasis, v); }
    std::optional<qint32> getSpecialInkEmphasisCmykPoint() const { return _get(i_sieCmykPoint); }
    void setSpecialInkEmphasisCmykPoint(const std::optional<qint32>& v) { _set(i_sieCmykPoint, v); }
    std::optional<qint32> getSpecialInkEmphasisRgbPoint() const { return _get(i_sieRgbPoint); }
    void setSpecialInkEmphasisRgbPoint(const std::optional<qint32>& v) { _set(i_sieRgbPoint, v); }
    IntArray getSpecialInkEmphasisMaxDensity() const { return _get(i_sieMaxDensity_a); }
    void setSpecialInkEmphasisMaxDensity(const IntArray& v) { _set(i_sieMaxDensity_a, v); }
    std::optional<bool> getSpecialColorComposition() const { return _get(i_bSpecialColorComposition); }
    void setSpecialColorComposition(const std::optional<bool>& v) { _set(i_bSpecialColorComposition, v); }
    std::optional<qint32> getSpecialColorCompositionArea() const { return _get(i_sccArea); }
    void setSpecialColorCompositionArea(const std::optional<qint32>& v) { _set(i_sccArea, v); }
    IntArray getSpecialColorCompositionDensity() const { return _get(i_sccDensity_a); }
    void setSpecialColorCompositionDensity(const IntArray& v) { _set(i_sccDensity_a, v); }

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlPrint>& xmlTable();

protected:
    void _setDefaults() override;
    void _versionChange(const QString& oldVersion, const QString& newVersion) override;

private:
    template <class V>
    V _get(const V& field) const { return lockedValue(*this, field); }
    template <class V>
    void _set(V& field, const V& value) { setLockedValue(*this, field, value); }

    // A stored property's value, or its default while it is absent (logged when asked), or
    // Null when it has none.
    XmlValue _valueOrDefault(const char* name, bool logAbsent) const;
    qint32 _queryInt(const char* name) const;
    qint32 _queryFlag(const char* name) const;
    float _queryFloat(const char* name) const;
    double _queryDouble(const char* name) const;
    qint32 _queryDots(const char* name, qint32 dpi) const;

    // What ask answers of the profile named by the code, under the lock; failed when there is
    // no such profile or ask fails (reported to the program-wide handler).
    template <class V, class F>
    V _askProfileByCode(F ask, V failed) const;
    // The device profile named by the code / by the name; null when none.
    std::shared_ptr<const IfXmlDeviceProfile> _getProfileByCode() const;
    std::shared_ptr<const IfXmlDeviceProfile> _getProfileByName() const;
    // The ink count of the chosen special ink set (0 without one).
    qint32 _getSpecialInkCount() const;
    // The adjustment-set name when it can be a file name; null otherwise (refusal logged).
    QString _getSafeDeviceAdjustSet() const;

    // Defaults read from the printer at the moment they are filled.
    QString _defaultDeviceAdjustSet() const;
    BoolArray _defaultOverPrintColor() const;
    IntArray _defaultClearUvIllumination() const;
    IntArray _defaultDotSize() const;
    std::optional<double> _defaultHeadHeight() const;

    // Upgrade steps.
    bool _upTo_1_04();
    void _upTo_1_06();
    void _upTo_1_07();
    void _upTo_1_12();
    void _upTo_1_15();
    void _upTo_2_0();

    // Print mode and head.
    std::optional<qint32> i_vlPass;
    std::optional<qint32> i_idxDirection;
    std::optional<bool> i_bFastPrint;
    std::optional<qint32> i_nmOverprint;
    std::optional<qint32> i_idxArtDensity;
    std::optional<qint32> i_idxArtQuality;
    std::optional<qint32> i_useHeadunit;
    std::optional<qint32> i_dotSizeMode;
    IntArray i_dotSize_a;
    std::optional<qint32> i_headHeightMode;
    std::optional<double> i_headHeight;
    std::optional<bool> i_DistanceCorrection;
    std::optional<double> i_Distance;
    std::optional<double> i_DistanceCorrect;
    std::optional<double> i_DistanceRatio;
    std::optional<bool> i_SelectMaskPattern;
    std::optional<qint32> i_MaskFeed;
    std::optional<qint32> i_Density2Layer;

    // Profile, calibration, screening and separation.
    std::optional<qint32> i_cdDevProf;
    QString i_sDevProf;
    std::optional<qint32> i_clbMode;
    std::optional<qint32> i_cdCalibration;
    std::optional<qint32> i_cdHalftone;
    std::optional<bool> i_bSmoothGradation;
    std::optional<qint32> i_camLpi;
    std::optional<float> i_camAngleC;
    std::optional<float> i_camAngleM;
    std::optional<float> i_camAngleY;
    std::optional<float> i_camAngleK;
    std::optional<qint32> i_apsCdInk;
    std::optional<qint32> i_rpsLpi;
    std::optional<qint32> i_rpsCdInk;
    std::optional<qint32> i_rpsIdxShape;
    std::optional<float> i_rpsAngleC;
    std::optional<float> i_rpsAngleM;
    std::optional<float> i_rpsAngleY;
    std::optional<float> i_rpsAngleK;
    std::optional<bool> i_rpsbC;
    std::optional<bool> i_rpsbM;
    std::optional<bool> i_rpsbY;
    std::optional<bool> i_rpsbK;
    QString i_sDeviceAdjustSet;

    // Media handling, heaters and after-print settings.
    std::optional<bool> i_bMediaCut;
    std::optional<bool> i_bSendFfEveryPage;
    std::optional<double> i_beforeMarginMm;
    std::optional<double> i_afterMarginMm;
    std::optional<double> i_afterFeedMm;
    std::optional<bool> i_afterSpaceFeed;
    std::optional<double> i_tprMarginScanMm;
    std::optional<double> i_tprMarginFeedMm;
    std::optional<qint32> i_scanDry100msec;
    std::optional<qint32> i_cdAdsorbFan;
    std::optional<qint32> i_heaterStandbyMode;
    std::optional<qint32> i_heaterStandbyTime;
    std::optional<qint32> i_heaterOffMode;
    std::optional<qint32> i_heaterOffTime;
    std::optional<bool> i_afterPrintDry;
    std::optional<qint32> i_afterPrintDryTime;
    std::optional<bool> i_afterPrintHeater;
    std::optional<qint32> i_afterPrintPreHeater;
    std::optional<qint32> i_afterPrintPrintHeater;
    std::optional<qint32> i_afterPrintAfterHeater;
    std::optional<qint32> i_afterPrintHeaterTime;

    // Special colour set, overprint and UV curing.
    std::optional<qint32> i_cdSpecialColorset;
    std::optional<bool> i_bSpecialColorOverPrint;
    std::optional<qint32> i_sccOrder;
    std::optional<qint32> i_sccQuality;
    BoolArray i_sccOverPrintColor_a;
    std::optional<qint32> i_colorUvIrradiation;
    std::optional<qint32> i_colorUvIllumination;
    std::optional<qint32> i_clearPrintTimes;
    std::optional<qint32> i_clearUvIrradiation;
    std::optional<qint32> i_clearUvTimes;
    IntArray i_clearUvIllumination_a;

    // Legacy special-colour settings.
    std::optional<bool> i_bSpecialInkEmphasis;
    std::optional<qint32> i_sieCmykPoint;
    std::optional<qint32> i_sieRgbPoint;
    IntArray i_sieMaxDensity_a;
    std::optional<bool> i_bSpecialColorComposition;
    std::optional<qint32> i_sccArea;
    IntArray i_sccDensity_a;
};

} // namespace rip
