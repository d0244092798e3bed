/*
 * Holds one job's print settings as optional properties, each tied by xmlTable() to a stored name
 * and, where it is fixed, a default. Whole-document operations work through lists of those names:
 * copying to another document, comparing, and deciding whether ripped data is still usable. The
 * query callbacks read one value at a time under the document's recursive lock, fall back to the
 * table default, and turn missing values or profile trouble into a plain answer. Defaults that
 * depend on the profile or the printer model are computed in _setDefaults(). Older documents pass
 * through the _upTo steps in ascending version order, starting with the profile name that later
 * steps need.
 */
#include "rip/properties/XmlPrint.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/logging/Logger.h"
#include "cmn/math/SizeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/InkLiteral.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlBoundPrinter.h"
#include "rip/properties/XmlDeviceRecords.h"
#include "rip/properties/XmlDevices.h"
#include "rip/properties/XmlPropertyCompare.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <source_location>

namespace rip {

namespace {

// Stored names.
// Print mode and head.
const char* const PASS = "pass";
const char* const DIRECTION = "direction";
const char* const FAST_PRINT = "fastPrint";
const char* const OVERPRINT = "overprint";
const char* const ARTWORK_DENSITY = "artworkDensity";
const char* const ARTWORK_QUALITY = "artworkQuality";
const char* const USE_HEADUNIT = "useHeadunit";
const char* const DOT_SIZE_MODE = "dotSizeMode";
const char* const DOT_SIZE = "dotSize";
const char* const HEAD_HEIGHT_MODE = "headHeightMode";
const char* const HEAD_HEIGHT = "headHeight";
const char* const DISTANCE_CORRECTION = "distanceCorrection";
const char* const DISTANCE = "distance";
const char* const DISTANCE_CORRECT = "distanceCorrect";
const char* const DISTANCE_RATIO = "distanceRatio";
const char* const SELECT_MASK_PATTERN = "selectMaskPattern";
const char* const MASK_FEED = "maskFeed";
const char* const DENSITY_2_LAYER = "density2Layer";
// Profile, calibration, screening and separation.
const char* const DEVICE_PROFILE_CODE = "deviceProfileCode";
// The name decides the profile in equals, in shouldRemoveRippedFile when it is present, and in
// _getProfileByName. The code next to it serves the attribute callbacks through _getProfileByCode,
// so setDeviceProfile changes the two together.
const char* const DEVICE_PROFILE_NAME = "deviceProfileName";
const char* const CALIBRATION_MODE = "calibrationMode";
const char* const CALIBRATION_CODE = "calibrationCode";
const char* const HALFTONE = "halftone";
const char* const SMOOTH_GRADATION = "smoothGradation";
const char* const AM_LPI = "amLpi";
const char* const AM_ANGLE_CYAN = "amAngleCyan";
const char* const AM_ANGLE_MAGENTA = "amAngleMagenta";
const char* const AM_ANGLE_YELLOW = "amAngleYellow";
const char* const AM_ANGLE_BLACK = "amAngleBlack";
const char* const APP_SEP_CD_INK = "appSepCdInk";
const char* const RIP_SEP_LPI = "ripSepLpi";
const char* const RIP_SEP_CD_INK = "ripSepCdInk";
const char* const RIP_SEP_SHAPE = "ripSepShape";
const char* const RIP_SEP_ANGLE_CYAN = "ripSepAngleCyan";
const char* const RIP_SEP_ANGLE_MAGENTA = "ripSepAngleMagenta";
const char* const RIP_SEP_ANGLE_YELLOW = "ripSepAngleYellow";
const char* const RIP_SEP_ANGLE_BLACK = "ripSepAngleBlack";
const char* const RIP_SEP_PRINT_CYAN = "ripSepPrintCyan";
const char* const RIP_SEP_PRINT_MAGENTA = "ripSepPrintMagenta";
const char* const RIP_SEP_PRINT_YELLOW = "ripSepPrintYellow";
const char* const RIP_SEP_PRINT_BLACK = "ripSepPrintBlack";
const char* const DEVICE_ADJUST_SET = "deviceAdjustSet";
// Media handling, heaters and after-print settings.
const char* const MEDIA_CUT = "mediaCut";
const char* const SEND_FF_EVERY_PAGE = "sendFfEveryPage";
const char* const BEFORE_MARGIN = "beforeMargin";
const char* const AFTER_MARGIN = "afterMargin";
const char* const AFTER_FEED = "afterFeed";
const char* const AFTER_SPACE_FEED = "afterSpaceFeed";
const char* const TEST_PRINT_MARGIN_SCAN = "testPrintMarginScan";
const char* const TEST_PRINT_MARGIN_FEED = "testPrintMarginFeed";
const char* const SCAN_DRY = "scanDry";
const char* const ADSORB_FAN = "adsorbFan";
const char* const HEATER_STANDBY_MODE = "heaterStandbyMode";
const char* const HEATER_STANDBY_TIME = "heaterStandbyTime";
const char* const HEATER_OFF_MODE = "heaterOffMode";
const char* const HEATER_OFF_TIME = "heaterOffTime";
const char* const AFTER_PRINT_DRY = "afterPrintDry";
const char* const AFTER_PRINT_DRY_TIME = "afterPrintDryTime";
const char* const AFTER_PRINT_HEATER = "afterPrintHeater";
const char* const AFTER_PRINT_PRE_HEATER = "afterPrintPreHeater";
const char* const AFTER_PRINT_PRINT_HEATER = "afterPrintPrintHeater";
const char* const AFTER_PRINT_AFTER_HEATER = "afterPrintAfterHeater";
const char* const AFTER_PRINT_HEATER_TIME = "afterPrintHeaterTime";
// Special colour set, overprint and UV curing.
const char* const SPECIAL_COLORSET = "specialColorset";
const char* const SPECIAL_COLOR_OVER_PRINT = "specialColorOverPrint";
const char* const SPECIAL_COLOR_COMPOSITION_ORDER = "specialColorCompositionOrder";
const char* const SPECIAL_COLOR_COMPOSITION_QUALITY = "specialColorCompositionQuality";
const char* const OVER_PRINT_COLOR = "overPrintColor";
const char* const COLOR_UV_IRRADIATION = "colorUvIrradiation";
const char* const COLOR_UV_ILLUMINATION = "colorUvIllumination";
const char* const CLEAR_PRINT_TIMES = "clearPrintTimes";
const char* const CLEAR_UV_IRRADIATION = "clearUvIrradiation";
const char* const CLEAR_UV_TIMES = "clearUvTimes";
const char* const CLEAR_UV_ILLUMINATION = "clearUvIllumination";
// Legacy special-colour settings.
const char* const SPECIAL_INK_EMPHASIS = "specialInkEmphasis";
const char* const SPECIAL_INK_EMPHASIS_CMYK_POINT = "specialInkEmphasisCmykPoint";
const char* const SPECIAL_INK_EMPHASIS_RGB_POINT = "specialInkEmphasisRgbPoint";
const char* const SPECIAL_INK_EMPHASIS_MAX_DENSITY = "specialInkEmphasisMaxDensity";
const char* const SPECIAL_COLOR_COMPOSITION = "specialColorComposition";
const char* const SPECIAL_COLOR_COMPOSITION_AREA = "specialColorCompositionArea";
const char* const SPECIAL_COLOR_COMPOSITION_DENSITY = "specialColorCompositionDensity";

// The legacy arrays' initial values per ink of the chosen ink set.
const qint32 LEGACY_MAX_DENSITY = 0;
// Both constants fill the arrays made in _upTo_1_12. With two special inks the maximum densities
// become 0, 0 and the composition densities 255, 255.
const qint32 LEGACY_COMPOSITION_DENSITY = 255;

// Turns a stored name, pattern or attribute key into a QString, byte for byte as Latin-1. The
// literals passed here must therefore stay within that range.
QString L(const char* s) { return QString::fromLatin1(s); }

QStringList names(std::initializer_list<const char*> list)
{
    QStringList l;
    for (const char* n : list) l.append(L(n));
    return l;
}

// The seven settings kept after printing when cutting follows.
const QStringList& afterPrintNames()
{
    // A function-local static is built on the first call, once even with several threads, and the
    // returned reference stays valid for the rest of the program. The other name lists below work
    // the same way.
    static const QStringList l = names({AFTER_PRINT_DRY, AFTER_PRINT_DRY_TIME, AFTER_PRINT_HEATER,
                                        AFTER_PRINT_PRE_HEATER, AFTER_PRINT_PRINT_HEATER,
                                        AFTER_PRINT_AFTER_HEATER, AFTER_PRINT_HEATER_TIME});
    return l;
}

// Compared by equals, in this order.
const QStringList& equalNames()
{
    // The profile code is not in this list, so two documents with the same profile name but
    // different codes are equal. The legacy special-colour settings are left out as well. The
    // order decides which difference is reported first, since the search stops at the first one.
    static const QStringList l = [] {
        QStringList n = names({DEVICE_PROFILE_NAME, CALIBRATION_MODE, CALIBRATION_CODE, SPECIAL_COLORSET,
                               HALFTONE, AM_LPI, AM_ANGLE_CYAN, AM_ANGLE_MAGENTA, AM_ANGLE_YELLOW,
                               AM_ANGLE_BLACK, SMOOTH_GRADATION, PASS, DIRECTION, FAST_PRINT, MEDIA_CUT,
                               OVERPRINT, SCAN_DRY, ADSORB_FAN, ARTWORK_DENSITY, ARTWORK_QUALITY,
                               HEATER_STANDBY_MODE, HEATER_STANDBY_TIME, HEATER_OFF_MODE, HEATER_OFF_TIME,
                               USE_HEADUNIT, DEVICE_ADJUST_SET, APP_SEP_CD_INK, RIP_SEP_LPI, RIP_SEP_CD_INK,
                               RIP_SEP_SHAPE, RIP_SEP_ANGLE_CYAN, RIP_SEP_ANGLE_MAGENTA, RIP_SEP_ANGLE_YELLOW,
                               RIP_SEP_ANGLE_BLACK, RIP_SEP_PRINT_CYAN, RIP_SEP_PRINT_MAGENTA,
                               RIP_SEP_PRINT_YELLOW, RIP_SEP_PRINT_BLACK, SEND_FF_EVERY_PAGE, BEFORE_MARGIN,
                               AFTER_MARGIN, AFTER_FEED, AFTER_SPACE_FEED, TEST_PRINT_MARGIN_SCAN,
                               TEST_PRINT_MARGIN_FEED, SPECIAL_COLOR_OVER_PRINT,
                               SPECIAL_COLOR_COMPOSITION_ORDER, SPECIAL_COLOR_COMPOSITION_QUALITY,
                               OVER_PRINT_COLOR, COLOR_UV_IRRADIATION, COLOR_UV_ILLUMINATION,
                               CLEAR_PRINT_TIMES, CLEAR_UV_IRRADIATION, CLEAR_UV_TIMES,
                               CLEAR_UV_ILLUMINATION});
        n += afterPrintNames();
        n += names({DOT_SIZE_MODE, DOT_SIZE, HEAD_HEIGHT_MODE, HEAD_HEIGHT, DISTANCE_CORRECTION, DISTANCE,
                    DISTANCE_CORRECT, DISTANCE_RATIO, SELECT_MASK_PATTERN, DENSITY_2_LAYER, MASK_FEED});
        return n;
    }();
    return l;
}

const QStringList& ignoreCaseNames()
{
    // Profile names "Gloss" and "gloss" count as equal in equals. shouldRemoveRippedFile passes an
    // empty list instead of this one and compares the profile name without case itself.
    static const QStringList l = names({DEVICE_PROFILE_NAME, DEVICE_ADJUST_SET});
    return l;
}

// Written by applyPrintParam.
const QStringList& printParamNames()
{
    // The after-print settings are not here because applyCutAfterPrint copies them separately.
    // density2Layer, maskFeed and the legacy special-colour settings are also absent, so
    // applyPrintParam leaves the target's own values of these alone.
    static const QStringList l = names(
        {DEVICE_PROFILE_CODE, DEVICE_PROFILE_NAME, CALIBRATION_MODE, CALIBRATION_CODE, SPECIAL_COLORSET,
         HALFTONE, AM_LPI, AM_ANGLE_CYAN, AM_ANGLE_MAGENTA, AM_ANGLE_YELLOW, AM_ANGLE_BLACK,
         SMOOTH_GRADATION, PASS, DIRECTION, FAST_PRINT, MEDIA_CUT, OVERPRINT, SCAN_DRY, ADSORB_FAN,
         ARTWORK_DENSITY, ARTWORK_QUALITY, HEATER_STANDBY_MODE, HEATER_STANDBY_TIME, HEATER_OFF_MODE,
         HEATER_OFF_TIME, USE_HEADUNIT, DEVICE_ADJUST_SET, APP_SEP_CD_INK, RIP_SEP_LPI, RIP_SEP_CD_INK,
         RIP_SEP_SHAPE, RIP_SEP_ANGLE_CYAN, RIP_SEP_ANGLE_MAGENTA, RIP_SEP_ANGLE_YELLOW, RIP_SEP_ANGLE_BLACK,
         RIP_SEP_PRINT_CYAN, RIP_SEP_PRINT_MAGENTA, RIP_SEP_PRINT_YELLOW, RIP_SEP_PRINT_BLACK,
         SEND_FF_EVERY_PAGE, BEFORE_MARGIN, AFTER_MARGIN, AFTER_FEED, AFTER_SPACE_FEED,
         TEST_PRINT_MARGIN_SCAN, TEST_PRINT_MARGIN_FEED, SPECIAL_COLOR_OVER_PRINT,
         SPECIAL_COLOR_COMPOSITION_ORDER, SPECIAL_COLOR_COMPOSITION_QUALITY, OVER_PRINT_COLOR,
         COLOR_UV_IRRADIATION, COLOR_UV_ILLUMINATION, CLEAR_PRINT_TIMES, CLEAR_UV_IRRADIATION, CLEAR_UV_TIMES,
         CLEAR_UV_ILLUMINATION, DOT_SIZE_MODE, DOT_SIZE, HEAD_HEIGHT_MODE, HEAD_HEIGHT, DISTANCE_CORRECTION,
         DISTANCE, DISTANCE_CORRECT, DISTANCE_RATIO, SELECT_MASK_PATTERN});
    return l;
}

// The properties ripped data depends on, after the profile, in the order compared.
const QStringList& rippedNames()
{
    // A new property that changes the ripped data has to be added here, or old data is kept after
    // it changes. Pass, direction, cutting, heaters and margins are not listed, so a change to one
    // of them alone keeps the ripped data.
    static const QStringList l = names(
        {CALIBRATION_MODE, CALIBRATION_CODE, SPECIAL_COLORSET, HALFTONE, AM_LPI, AM_ANGLE_CYAN,
         AM_ANGLE_MAGENTA, AM_ANGLE_YELLOW, AM_ANGLE_BLACK, SMOOTH_GRADATION, APP_SEP_CD_INK, RIP_SEP_LPI,
         RIP_SEP_CD_INK, RIP_SEP_SHAPE, RIP_SEP_ANGLE_CYAN, RIP_SEP_ANGLE_MAGENTA, RIP_SEP_ANGLE_YELLOW,
         RIP_SEP_ANGLE_BLACK, RIP_SEP_PRINT_CYAN, RIP_SEP_PRINT_MAGENTA, RIP_SEP_PRINT_YELLOW,
         RIP_SEP_PRINT_BLACK, AFTER_SPACE_FEED, SPECIAL_COLOR_OVER_PRINT, SPECIAL_COLOR_COMPOSITION_ORDER,
         SPECIAL_COLOR_COMPOSITION_QUALITY, OVER_PRINT_COLOR, COLOR_UV_IRRADIATION, COLOR_UV_ILLUMINATION,
         CLEAR_PRINT_TIMES, CLEAR_UV_IRRADIATION, CLEAR_UV_TIMES, CLEAR_UV_ILLUMINATION, DOT_SIZE_MODE,
         DOT_SIZE, DISTANCE_CORRECTION, DISTANCE, DISTANCE_CORRECT, SELECT_MASK_PATTERN});
    return l;
}

// Returns the formatted text as well as logging it, so that fail can use the same words for the
// abnormal return without formatting twice.
QString logWarning(const char* pattern, const QVariantList& args)
{
    const QString text = cmn::MessageFormat::format(L(pattern), args);
    AppLogger::getLogger()->warning(text);
    return text;
}

// Logs why an engine callback cannot answer and leaves it as an abnormal return, which the
// callback hands to the program-wide handler.
[[noreturn]] void fail(const char* pattern, const QVariantList& args,
                       const std::source_location& point = std::source_location::current())
{
    // The default argument std::source_location::current() is evaluated where fail is called, so
    // point names the callback's line. It has to be handed on explicitly; otherwise the reported
    // place would be this helper.
    cmn::ExceptionUtil::abnormalReturn(logWarning(pattern, args), point);
}

// A text of an optional value for the logs.
template <class V>
QString text(const std::optional<V>& v)
{
    // Works for numeric optionals only, as it goes through QString::number. An absent profile code
    // or pass count shows up as the word null in the message.
    return v ? QString::number(*v) : QStringLiteral("null");
}

// A scalar value as the logs show it.
QString valueText(const XmlValue& v)
{
    switch (v.type()) {
    case XmlValue::Type::Boolean: return v.toBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    case XmlValue::Type::Int: return QString::number(v.toInt());
    case XmlValue::Type::Float: return QString::number(v.toFloat());
    case XmlValue::Type::Double: return QString::number(v.toDouble());
    case XmlValue::Type::String: return v.toString();
    // Lists and records end here too. The callbacks that log a default ask only for properties
    // whose table default is a boolean, a number or nothing, so this does not hide a real default
    // from the log.
    default: return QStringLiteral("null");
    }
}

// Makes a new array of count equal entries: filled(3, 255) gives 255, 255, 255. A negative count
// is raised to 0 and gives an empty array, which is still a present value and not the null pointer
// that stands for an absent property.
XmlPrint::IntArray filled(qint32 count, qint32 value)
{
    return std::make_shared<QList<qint32>>(qsizetype(std::max(count, 0)), value);
}

// A listed value is kept; any other becomes the listed value below it, and values outside
// the list the first or the last entry.
qint32 snapToList(qint32 v, const QList<qint32>& list)
{
    // The list must be ascending and not empty, since first() and last() are read below; the
    // caller checks for an empty list. With 10, 20, 30 the value 20 stays 20, 25 becomes 20, 5
    // becomes 10 and 99 becomes 30.
    if (list.contains(v)) return v;
    // Starting at index 1 means a value below the whole list already returns the first entry here:
    // for 5 in 10, 20, 30 the entry 20 is the first one larger, and the one before it is 10.
    for (qsizetype i = 1; i < list.size(); ++i)
        if (list.at(i) > v) return list.at(i - 1);
    // Reached when no entry from index 1 on is larger than the value, so the value lies above the
    // list or the list has a single entry. In the second case first and last are the same entry.
    return v < list.first() ? list.first() : list.last();
}

} // namespace

XmlPrint::XmlPrint()
{
    // Only the version is set. The other properties stay absent until they are decoded, copied,
    // set or filled by _setDefaults(), and the table relies on that to tell a stored value from a
    // default.
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
}

// ---------------------------------------------------------------- whole-document operations

void XmlPrint::applyPrintParam(XmlPrint& target) const
{
    // Only the listed names are touched in the target; the rest of its properties keep their
    // values. Going through the table means a newly added print parameter is carried over only
    // once its name is in printParamNames().
    for (const QString& name : printParamNames()) xmlTable().copyFreshProperty(*this, target, name);
}

// The counterpart of applyPrintParam for the after-print settings. The two name lists do not
// overlap, so the order in which both are applied to one target does not matter.
void XmlPrint::applyCutAfterPrint(XmlPrint& target) const
{
    for (const QString& name : afterPrintNames()) xmlTable().copyFreshProperty(*this, target, name);
}

// Brings the stored code in line with the profile name for the bound printer. True means the code
// changed and the document differs from before. It is false, with the document unchanged, when
// there is no name, when the printer has no code for the name, or when the code already fits.
bool XmlPrint::convertProfileCode()
{
    if (i_sDevProf.isNull()) return false;
    const std::optional<qint32> code = IfXmlDevices::get()->getProfileCode(i_nmPrn, i_sDevProf);
    // The second test compares two optionals, so an absent stored code differs from a found one
    // and is filled in.
    if (!code || code == i_cdDevProf) return false;
    i_cdDevProf = code;
    return true;
}

bool XmlPrint::equals(const AbXmlProperty* other) const
{
    if (other == this) return true;
    // Comparing addresses is enough to compare classes, because xmlTable() hands out one static
    // table per class. This test has to come before the property comparison, which reads both
    // objects through this class's table.
    if (!other || &other->xmlClass() != &xmlClass()) return false;
    const QString differs =
        XmlPropertyCompare::firstDifference(xmlClass(), *this, *other, equalNames(), ignoreCaseNames());
    // A null string is the answer for no difference; otherwise differs holds the stored name of
    // the first differing property, which is only reported and does not affect the result.
    if (differs.isNull()) return true;
    XmlPropertyCompare::reportDifference(xmlClass(), differs);
    return false;
}

bool XmlPrint::shouldRemoveRippedFile(const XmlPrint& other) const
{
    // The profile is compared first, by name if this document has one and by code if not. With the
    // name "Gloss" here, "GLOSS" in the other goes on to the property list, while "Matte" or no
    // name at all means the data must go. Without a name here only the codes count, whatever name
    // the other has.
    const QString name = getDeviceProfileName();
    if (!name.isNull()) {
        const QString otherName = other.getDeviceProfileName();
        if (otherName.isNull() || name.compare(otherName, Qt::CaseInsensitive) != 0) return true;
    } else if (getDeviceProfileCode() != other.getDeviceProfileCode()) {
        return true;
    }
    // The empty last argument means no property in this list is compared without case. An absent
    // and a present value count as different, so filling in defaults on one side only can also
    // drop the ripped data.
    return !XmlPropertyCompare::firstDifference(xmlClass(), *this, other, rippedNames(), {}).isNull();
}

// ---------------------------------------------------------------- derived values

XmlPrint::IntArray XmlPrint::getDotSizeValue() const
{
    // An absent mode reads as DOT_SIZE_MODE_PROFILE, its table default, so a new document takes
    // the sizes from the profile. In the other modes the document's own array is returned as it
    // stands and may be null.
    if (_valueOrDefault(DOT_SIZE_MODE, false).toInt() != DOT_SIZE_MODE_PROFILE) return getDotSize();
    const std::shared_ptr<const IfXmlDeviceProfile> profile = _getProfileByName();
    // Exactly three sizes are taken. A profile with fewer gives null, and further entries of a
    // longer list are ignored.
    if (!profile || !profile->getDotSize() || profile->getDotSize()->size() < 3) return nullptr;
    auto sizes = std::make_shared<QList<qint32>>();
    for (qsizetype i = 0; i < 3; ++i) {
        const cmn::INTEGER& holder = profile->getDotSize()->at(i);
        // One holder without a number makes the whole answer null, so a caller gets three valid
        // sizes or none and does not have to check single entries.
        if (!holder.getInteger()) return nullptr;
        sizes->append(holder.intValue());
    }
    return sizes;
}

std::shared_ptr<SpecialInksetItem> XmlPrint::getSpecialInksetItem() const
{
    // A missing profile gives null quietly, while an exception from the look-up goes to the
    // program-wide handler and then also gives null. Callers therefore need only the null check.
    // An absent ink set reads as 0, the table default.
    try {
        const std::shared_ptr<const IfXmlDeviceProfile> profile = _getProfileByName();
        if (!profile) return nullptr;
        return profile->getSpecialInksetItem(_valueOrDefault(SPECIAL_COLORSET, false).toInt());
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

QList<std::shared_ptr<cmn::NameItem>> XmlPrint::getSpecialInksetColorCodes() const
{
    // The inks of the set getSpecialInksetItem() answers.
    try {
        // An empty list has three possible causes: no profile, an ink set without inks, or a
        // handled exception. _getSpecialInkCount() turns each of them into 0.
        const std::shared_ptr<const IfXmlDeviceProfile> profile = _getProfileByName();
        if (!profile) return {};
        return profile->getSpecialInksetInks(_valueOrDefault(SPECIAL_COLORSET, false).toInt());
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return {};
    }
}

// ---------------------------------------------------------------- lookups

bool XmlPrint::isExistCalibration(qint32 method) const
{
    // Only the mode IDX_CALIBRATION_USE refers to a particular stored calibration. In the other
    // modes there is no code whose existence could be checked, so the answer is true without
    // asking the devices.
    if (_valueOrDefault(CALIBRATION_MODE, false).toInt() != IDX_CALIBRATION_USE) return true;
    return IfXmlDevices::get()->isCalibrationExist(getPrinterNo(), method, getDeviceProfileName(), getCalibrationCode());
}

bool XmlPrint::isExistDeviceAdjustFile() const
{
    // An absent name and one that is unsafe as a file name both come back null and already logged,
    // so such a name does not reach the folder look-up.
    const QString name = _getSafeDeviceAdjustSet();
    if (name.isNull()) return false;
    return IfXmlDevices::get()->isExistDeviceAdjust(getPrinterNo(), name);
}

bool XmlPrint::isExistProfile(qint32 method) const
{
    return IfXmlDevices::get()->isProfileExist(getPrinterNo(), method, getDeviceProfileName());
}

bool XmlPrint::isInstalledProfile(qint32 method) const
{
    return IfXmlDevices::get()->isProfileInstalled(getPrinterNo(), method, getDeviceProfileName());
}

void XmlPrint::setDeviceProfile(const std::optional<qint32>& code, const QString& name)
{
    // Both fields change under one lock, so a reader that holds the lock meanwhile does not meet
    // the new code with the old name.
    QMutexLocker lock(&getLock());
    i_cdDevProf = code;
    i_sDevProf = name;
}

// ---------------------------------------------------------------- engine callbacks

XmlValue XmlPrint::_valueOrDefault(const char* name, bool logAbsent) const
{
    // Several callers already hold this lock when they get here, for example
    // querySpecialColorsetInkCode by way of getSpecialInksetColorCodes. It works because the lock
    // is recursive; with a plain mutex the thread would wait for itself.
    QMutexLocker lock(&getLock());
    const XmlValue v = xmlTable().getValue(*this, L(name));
    if (!v.isNull()) return v;
    // Only the fixed default from the table is used, and nothing is stored in the document. The
    // defaults computed in _setDefaults(), such as the head height, are unknown here, so such a
    // property reads as Null until that method has run.
    const XmlValue d = xmlTable().defaultValue(L(name));
    // The engine callbacks pass true, so an absent value leaves a trace in the log. The internal
    // reads pass false, because for them an absent value is an ordinary case.
    if (logAbsent) {
        if (d.isNull()) logWarning(LOG_ABSENT, {L(name)});
        else logWarning(LOG_ABSENT_DEFAULT, {L(name), valueText(d)});
    }
    return d;
}

// Null values read as 0, false and 0.0: the absent form of a property without a default.
qint32 XmlPrint::_queryInt(const char* name) const { return _valueOrDefault(name, true).toInt(); }
// The engine receives switches as 1 or 0. An absent switch takes its table default first:
// afterSpaceFeed answers 1 and mediaCut answers 0 in an empty document.
qint32 XmlPrint::_queryFlag(const char* name) const { return _valueOrDefault(name, true).toBoolean() ? 1 : 0; }
float XmlPrint::_queryFloat(const char* name) const { return _valueOrDefault(name, true).toFloat(); }
double XmlPrint::_queryDouble(const char* name) const { return _valueOrDefault(name, true).toDouble(); }

qint32 XmlPrint::_queryDots(const char* name, qint32 dpi) const
{
    // Converts a stored length to dots at the resolution the engine passes in. The margins that
    // use it default to 0.0, and the lock covers only the reading, not the conversion.
    return cmn::SizeCalc::dot(_queryDouble(name), double(dpi));
}

// Reads the name directly and not through _queryInt's path, so an absent name gives a null string
// without a warning in the log.
QString XmlPrint::queryDeviceProfile() const { return getDeviceProfileName(); }
qint32 XmlPrint::queryCalibrationMode() const { return _queryInt(CALIBRATION_MODE); }
qint32 XmlPrint::queryCalibrationCode() const { return _queryInt(CALIBRATION_CODE); }
qint32 XmlPrint::queryHalftone() const { return _queryInt(HALFTONE); }
qint32 XmlPrint::querySmoothGradation() const { return _queryFlag(SMOOTH_GRADATION); }
// In a document without this property the answer is the table default, 45, with a warning in the
// log. The same path serves the angles below: 15 for cyan, 75 for magenta, 0 for yellow and 45 for
// black.
qint32 XmlPrint::queryAmLpi() const { return _queryInt(AM_LPI); }
float XmlPrint::queryAmAngleCyan() const { return _queryFloat(AM_ANGLE_CYAN); }
float XmlPrint::queryAmAngleMagenta() const { return _queryFloat(AM_ANGLE_MAGENTA); }
float XmlPrint::queryAmAngleYellow() const { return _queryFloat(AM_ANGLE_YELLOW); }
float XmlPrint::queryAmAngleBlack() const { return _queryFloat(AM_ANGLE_BLACK); }
qint32 XmlPrint::queryAppSepInkCode() const { return _queryInt(APP_SEP_CD_INK); }
qint32 XmlPrint::queryRipSepLpi() const { return _queryInt(RIP_SEP_LPI); }
qint32 XmlPrint::queryRipSepInkCode() const { return _queryInt(RIP_SEP_CD_INK); }
qint32 XmlPrint::queryRipSepShape() const { return _queryInt(RIP_SEP_SHAPE); }
float XmlPrint::queryRipSepAngleCyan() const { return _queryFloat(RIP_SEP_ANGLE_CYAN); }
float XmlPrint::queryRipSepAngleMagenta() const { return _queryFloat(RIP_SEP_ANGLE_MAGENTA); }
float XmlPrint::queryRipSepAngleYellow() const { return _queryFloat(RIP_SEP_ANGLE_YELLOW); }
float XmlPrint::queryRipSepAngleBlack() const { return _queryFloat(RIP_SEP_ANGLE_BLACK); }
qint32 XmlPrint::queryRipSepPrintCyan() const { return _queryFlag(RIP_SEP_PRINT_CYAN); }
qint32 XmlPrint::queryRipSepPrintMagenta() const { return _queryFlag(RIP_SEP_PRINT_MAGENTA); }
qint32 XmlPrint::queryRipSepPrintYellow() const { return _queryFlag(RIP_SEP_PRINT_YELLOW); }
qint32 XmlPrint::queryRipSepPrintBlack() const { return _queryFlag(RIP_SEP_PRINT_BLACK); }

// Adds up the 1 and 0 answers of the four switches, so the result lies between 0 and 4. With only
// cyan switched off it is 3, and in a document without these properties it is 4, since each switch
// defaults to true.
qint32 XmlPrint::queryRipSepPrintPages() const
{
    // One switch at a time, each under the lock; the count as a whole is not.
    return queryRipSepPrintCyan() + queryRipSepPrintMagenta() + queryRipSepPrintYellow() +
           queryRipSepPrintBlack();
}

QString XmlPrint::queryDeviceAdjustFile() const
{
    // The extension is added only to a name that passed the check. Without a usable name the
    // result is a null string, not a bare extension.
    const QString name = _getSafeDeviceAdjustSet();
    if (name.isNull()) return QString();
    return cmn::MessageFormat::format(L(DEVICE_ADJUST_FILE), name, L(DEVICE_ADJUST_EXTENSION));
}

template <class V, class F>
V XmlPrint::_askProfileByCode(F ask, V failed) const
{
    // The lock is held through the whole question, including ask. The callbacks' lambdas depend on
    // this: they read and, in queryMaskFeed, write members directly without locking again.
    QMutexLocker lock(&getLock());
    // Everything that can throw lies inside this block, also the abnormal return from fail. No
    // exception gets out to the engine; it goes to the handler and the engine receives failed. The
    // return type V is deduced from failed alone, so the type of that argument fixes what the
    // callback returns.
    try {
        const std::shared_ptr<const IfXmlDeviceProfile> profile = _getProfileByCode();
        if (!profile) fail(LOG_NO_PROFILE, {text(i_cdDevProf), i_nmPrn});
        return ask(*profile);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return failed;
    }
}

// The engine cannot tell a failed look-up from a real answer here: false, and in the two callbacks
// below 0 and the null string, stand for both. Only the log and the handler show the difference.
bool XmlPrint::queryBooleanDeviceProfileAttribute(const QString& key) const
{
    return _askProfileByCode([&](const IfXmlDeviceProfile& p) { return p.getBoolean(key); }, false);
}

qint32 XmlPrint::queryIntegerDeviceProfileAttribute(const QString& key) const
{
    return _askProfileByCode([&](const IfXmlDeviceProfile& p) { return p.getInteger(key); }, qint32(0));
}

QString XmlPrint::queryStringDeviceProfileAttribute(const QString& key) const
{
    return _askProfileByCode([&](const IfXmlDeviceProfile& p) { return p.getString(key); }, QString());
}

// The pass count has no table default, so an absent one answers 0. Code that divides by it has to
// check first, as queryMaskFeed does.
qint32 XmlPrint::queryPass() const { return _queryInt(PASS); }
qint32 XmlPrint::queryDirection() const { return _queryInt(DIRECTION); }
qint32 XmlPrint::queryFastPrint() const { return _queryFlag(FAST_PRINT); }
qint32 XmlPrint::queryOverprint() const { return _queryInt(OVERPRINT); }
qint32 XmlPrint::queryArtworkDensity() const { return _queryInt(ARTWORK_DENSITY); }
qint32 XmlPrint::queryArtworkQuality() const { return _queryInt(ARTWORK_QUALITY); }
qint32 XmlPrint::queryUseHeadunit() const { return _queryInt(USE_HEADUNIT); }
qint32 XmlPrint::queryDotSizeMode() const { return _queryInt(DOT_SIZE_MODE); }

std::optional<QList<qint32>> XmlPrint::queryDotSize() const
{
    // The list is returned by value while the lock is held, so the engine can go on reading it
    // after the document has changed. Unlike the scalar callbacks this one neither logs an absent
    // array nor puts a default in its place.
    QMutexLocker lock(&getLock());
    if (!i_dotSize_a) return std::nullopt;
    return QList<qint32>(*i_dotSize_a);
}

qint32 XmlPrint::queryHeadHeightMode() const { return _queryInt(HEAD_HEIGHT_MODE); }
// The table has no default for the head height, so an absent value answers 0.0. The minimum of the
// printer model comes in only through _setDefaults().
double XmlPrint::queryHeadHeight() const { return _queryDouble(HEAD_HEIGHT); }
qint32 XmlPrint::queryDistanceCorrection() const { return _queryFlag(DISTANCE_CORRECTION); }
double XmlPrint::queryDistance() const { return _queryDouble(DISTANCE); }
double XmlPrint::queryDistanceCorrect() const { return _queryDouble(DISTANCE_CORRECT); }
double XmlPrint::queryDistanceRatio() const { return _queryDouble(DISTANCE_RATIO); }
qint32 XmlPrint::querySelectMaskPattern() const { return _queryFlag(SELECT_MASK_PATTERN); }

// Not const, because a successful answer is also stored in maskFeed. If the profile or the pass
// count is missing, the engine gets 0 and the stored value stays as it was, since the assignment
// comes after everything that can fail.
qint32 XmlPrint::queryMaskFeed()
{
    return _askProfileByCode(
        [&](const IfXmlDeviceProfile& profile) {
            // Inside an engine callback a division by a missing pass count must not end the
            // program.
            if (!i_vlPass || *i_vlPass <= 0) fail(LOG_NO_PASS, {text(i_vlPass)});
            // The division by the unit comes before the multiplication and drops the remainder, so
            // a resolution smaller than one unit gives 0. Swapping the two operations would change
            // the results.
            const qint32 feedResolution = profile.getInteger(L(ATTR_FEED_RESOLUTION));
            // 32-bit arithmetic, each division truncating toward zero.
            const qint32 steps = qint32(qint64(feedResolution / MASK_FEED_RESOLUTION_UNIT) * MASK_FEED_STEP);
            // The pass count is at least 1 here because of the check above. The fraction is lost:
            // 10 steps over 4 passes give 2.
            const qint32 maskFeed = steps / *i_vlPass;
            // The one callback that stores what it answers.
            i_MaskFeed = maskFeed;
            return maskFeed;
        },
        qint32(0));
}

qint32 XmlPrint::queryDensity2Layer() const { return _queryInt(DENSITY_2_LAYER); }

// Compares the ink type and colour set of the profile with the two pairs the controller status
// reports. A slot is named only when exactly one of them fits; -1 covers both fitting, neither
// fitting and a failure, so the caller cannot tell these apart.
qint32 XmlPrint::queryInktype() const
{
    return _askProfileByCode(
        [&](const IfXmlDeviceProfile& profile) {
            const qint32 inkType = profile.getInteger(L(ATTR_INK_TYPE_CODE));
            const qint32 colorset = profile.getInteger(L(ATTR_COLORSET_CODE));
            // Without a controller status there is nothing to compare with. fail leaves the lambda
            // through the handler in _askProfileByCode, and the engine receives -1.
            if (!i_ctlrStat) fail(LOG_NO_STATUS, {i_nmPrn});
            bool matches[2];
            for (qint32 k = 0; k < 2; ++k)
                matches[k] = InkLiteral::isSpecifiableInkset(inkType, i_ctlrStat->getValidInktype(k), colorset,
                                                             i_ctlrStat->getValidColorset(k));
            if (matches[0] && !matches[1]) return qint32(1);
            if (matches[1] && !matches[0]) return qint32(0);
            return qint32(-1);
        },
        qint32(-1));
}

qint32 XmlPrint::queryMediaCut() const { return _queryFlag(MEDIA_CUT); }
qint32 XmlPrint::querySendFfEveryPage() const { return _queryFlag(SEND_FF_EVERY_PAGE); }
qint32 XmlPrint::queryBeforeMargin(qint32 dpi) const { return _queryDots(BEFORE_MARGIN, dpi); }
qint32 XmlPrint::queryAfterMargin(qint32 dpi) const { return _queryDots(AFTER_MARGIN, dpi); }
// Answers the stored number as it is, while the margins around it are converted to dots with the
// engine's resolution.
double XmlPrint::queryAfterFeed() const { return _queryDouble(AFTER_FEED); }
qint32 XmlPrint::queryAfterSpaceFeed() const { return _queryFlag(AFTER_SPACE_FEED); }
qint32 XmlPrint::queryTestPrintMarginScan(qint32 dpi) const { return _queryDots(TEST_PRINT_MARGIN_SCAN, dpi); }
qint32 XmlPrint::queryTestPrintMarginFeed(qint32 dpi) const { return _queryDots(TEST_PRINT_MARGIN_FEED, dpi); }
qint32 XmlPrint::queryScanDry() const { return _queryInt(SCAN_DRY); }
qint32 XmlPrint::queryAdsorbFan() const { return _queryInt(ADSORB_FAN); }
qint32 XmlPrint::queryHeaterStandbyMode() const { return _queryInt(HEATER_STANDBY_MODE); }
qint32 XmlPrint::queryHeaterStandbyTime() const { return _queryInt(HEATER_STANDBY_TIME); }
qint32 XmlPrint::queryHeaterOffMode() const { return _queryInt(HEATER_OFF_MODE); }
qint32 XmlPrint::queryHeaterOffTime() const { return _queryInt(HEATER_OFF_TIME); }
qint32 XmlPrint::queryAfterPrintDry() const { return _queryFlag(AFTER_PRINT_DRY); }
qint32 XmlPrint::queryAfterPrintDryTime() const { return _queryInt(AFTER_PRINT_DRY_TIME); }
qint32 XmlPrint::queryAfterPrintHeater() const { return _queryFlag(AFTER_PRINT_HEATER); }
qint32 XmlPrint::queryAfterPrintPreHeater() const { return _queryInt(AFTER_PRINT_PRE_HEATER); }
qint32 XmlPrint::queryAfterPrintPrintHeater() const { return _queryInt(AFTER_PRINT_PRINT_HEATER); }
qint32 XmlPrint::queryAfterPrintAfterHeater() const { return _queryInt(AFTER_PRINT_AFTER_HEATER); }
qint32 XmlPrint::queryAfterPrintHeaterTime() const { return _queryInt(AFTER_PRINT_HEATER_TIME); }

qint32 XmlPrint::querySpecialColorset() const { return _queryInt(SPECIAL_COLORSET); }

qint32 XmlPrint::querySpecialColorsetInkCount() const
{
    // The lock is held over the profile look-up and the reading of the ink set, so profile name
    // and set number belong to the same state of the document.
    QMutexLocker lock(&getLock());
    return _getSpecialInkCount();
}

QList<qint32> XmlPrint::querySpecialColorsetInkCode() const
{
    QMutexLocker lock(&getLock());
    QList<qint32> codes;
    // An ink that is null or has no code is entered as 0 and not skipped. This keeps each code at
    // its ink's position and the length equal to what querySpecialColorsetInkCount answers for the
    // same state.
    for (const auto& ink : getSpecialInksetColorCodes())
        codes.append(ink && ink->getCode() ? *ink->getCode() : 0);
    return codes;
}

qint32 XmlPrint::querySpecialColorOverPrint() const { return _queryFlag(SPECIAL_COLOR_OVER_PRINT); }
qint32 XmlPrint::querySpecialColorCompositionOrder() const { return _queryInt(SPECIAL_COLOR_COMPOSITION_ORDER); }
qint32 XmlPrint::querySpecialColorCompositionQuality() const { return _queryInt(SPECIAL_COLOR_COMPOSITION_QUALITY); }

std::optional<QList<bool>> XmlPrint::queryOverPrintColor() const
{
    // An absent array gives no value, whereas a present one may still be empty, for example when
    // the default was made for a profile without special inks.
    QMutexLocker lock(&getLock());
    if (!i_sccOverPrintColor_a) return std::nullopt;
    return QList<bool>(*i_sccOverPrintColor_a);
}

qint32 XmlPrint::queryColorUvIrradiation() const { return _queryInt(COLOR_UV_IRRADIATION); }
qint32 XmlPrint::queryColorUvIllumination() const { return _queryInt(COLOR_UV_ILLUMINATION); }
qint32 XmlPrint::queryClearPrintTimes() const { return _queryInt(CLEAR_PRINT_TIMES); }
qint32 XmlPrint::queryClearUvIrradiation() const { return _queryInt(CLEAR_UV_IRRADIATION); }
qint32 XmlPrint::queryClearUvTimes() const { return _queryInt(CLEAR_UV_TIMES); }

std::optional<QList<qint32>> XmlPrint::queryClearUvIllumination() const
{
    QMutexLocker lock(&getLock());
    if (!i_clearUvIllumination_a) return std::nullopt;
    return QList<qint32>(*i_clearUvIllumination_a);
}

// ---------------------------------------------------------------- helpers

std::shared_ptr<const IfXmlDeviceProfile> XmlPrint::_getProfileByCode() const
{
    // _askProfileByCode calls this with the lock held, so printer number and profile code cannot
    // change between the two reads. The result may be null, and the caller turns that into a
    // failure.
    return IfXmlDevices::get()->getProfileInfo(getPrinterNo(), getDeviceProfileCode());
}

std::shared_ptr<const IfXmlDeviceProfile> XmlPrint::_getProfileByName() const
{
    const QString name = getDeviceProfileName();
    // Without a name the devices are not asked. Callers have to expect null in this case just as
    // for a look-up that finds nothing.
    if (name.isNull()) return nullptr;
    return IfXmlDevices::get()->getProfileInfo(getPrinterNo(), name);
}

qint32 XmlPrint::_getSpecialInkCount() const
{
    return qint32(getSpecialInksetColorCodes().size());
}

// Gives the name only if it can be used as a file name in the adjustment folder. Absent and unsafe
// names are logged with different messages but both return null, so callers test isNull() alone.
QString XmlPrint::_getSafeDeviceAdjustSet() const
{
    const QString name = getDeviceAdjustSet();
    if (name.isNull()) {
        logWarning(LOG_ABSENT, {L(DEVICE_ADJUST_SET)});
        return QString();
    }
    // Checked again at the point of use, although the table already treats this property as a
    // name: the member can also be assigned without going through the table, as _setDefaults()
    // does.
    if (!isSafeStoredName(name)) {
        logWarning(LOG_UNSAFE_NAME, {L(DEVICE_ADJUST_SET), name});
        return QString();
    }
    return name;
}

// ---------------------------------------------------------------- defaults

QString XmlPrint::_defaultDeviceAdjustSet() const
{
    return IfXmlDevices::get()->getDefaultDeviceAdjustName(i_nmPrn);
}

XmlPrint::BoolArray XmlPrint::_defaultOverPrintColor() const
{
    // One true entry per special ink of the chosen set, so three inks give true, true, true. If no
    // profile can be found the count is 0 and the array is empty, not null.
    return std::make_shared<QList<bool>>(qsizetype(_getSpecialInkCount()), true);
}

XmlPrint::IntArray XmlPrint::_defaultClearUvIllumination() const
{
    // The irradiation mode decides the length: one entry for a single irradiation, one per
    // repetition for several, and no array at all in the other modes. An absent mode is treated as
    // NOT_SET.
    switch (i_clearUvIrradiation.value_or(NOT_SET)) {
    case IRRADIATE_CLEAR_ONCE:
        return filled(1, DEFAULT_UV_ILLUMINATION);
    case IRRADIATE_CLEAR_TIMES: {
        const qint32 times = i_clearUvTimes.value_or(1);
        // The count comes from the document, so the limit is checked before a list of that size is
        // made. A count above it is logged and leaves the array absent; it is not cut down to the
        // limit. A count of 0 or less gives an empty array through filled.
        if (times > MAX_CLEAR_UV_TIMES) {
            logWarning(LOG_CLEAR_UV_TIMES, {times, MAX_CLEAR_UV_TIMES});
            return nullptr;
        }
        return filled(times, DEFAULT_UV_ILLUMINATION);
    }
    default:
        return nullptr;
    }
}

XmlPrint::IntArray XmlPrint::_defaultDotSize() const
{
    // Needs the printer model to be bound already. Without a model, or with one that has no dot
    // size option, the property stays absent.
    if (!i_propModel || !i_propModel->getBoolean(L(IfXmlModel::O_DOT_SIZE))) return nullptr;
    const QList<qint32> list = i_propModel->getDotSizeDefault();
    const qint32 minimum = i_propModel->getInteger(L(IfXmlModel::MIN_DOT_SIZE));
    auto sizes = std::make_shared<QList<qint32>>();
    // The result has exactly three entries. Positions the model gives no default for take its
    // minimum: defaults 4, 8 with a minimum of 2 give 4, 8, 2.
    for (qsizetype i = 0; i < 3; ++i) sizes->append(list.size() > i ? list.at(i) : minimum);
    return sizes;
}

std::optional<double> XmlPrint::_defaultHeadHeight() const
{
    // Like the dot size, a head height is given only for a model that has the option. It then
    // starts at the model's minimum.
    if (!i_propModel || !i_propModel->getBoolean(L(IfXmlModel::O_HEAD_HEIGHT))) return std::nullopt;
    return i_propModel->getDouble(L(IfXmlModel::MIN_HEAD_HEIGHT));
}

void XmlPrint::_setDefaults()
{
    // The fixed defaults first: the computed ones below read some of them (the ink set and the
    // clear-ink irradiation and times).
    _fillTableDefaults();
    // Each computed default is used only where the property is still absent, so stored values
    // survive and a second run does not overwrite the first. The printer name and the model must
    // be bound before this runs, since the look-ups below use them.
    if (i_sDeviceAdjustSet.isNull()) i_sDeviceAdjustSet = _defaultDeviceAdjustSet();
    if (!i_sccOverPrintColor_a) i_sccOverPrintColor_a = _defaultOverPrintColor();
    if (!i_clearUvIllumination_a) i_clearUvIllumination_a = _defaultClearUvIllumination();
    if (!i_dotSize_a) i_dotSize_a = _defaultDotSize();
    if (!i_headHeight) i_headHeight = _defaultHeadHeight();
}

// ---------------------------------------------------------------- upgrade

void XmlPrint::_versionChange(const QString& oldVersion, const QString& newVersion)
{
    // Without a profile name nothing else can be brought up to date: the stored version stays,
    // so the next load tries again.
    if (_isOlder(oldVersion, "1.04") && !_upTo_1_04()) return;
    // Each step has its own threshold, so a document takes part only in the steps newer than
    // itself: one of version 1.10 skips 1.06 and 1.07 and runs 1.12, 1.15 and 2.0. New steps
    // belong at the end, because later ones may rely on what earlier ones set.
    if (_isOlder(oldVersion, "1.06")) _upTo_1_06();
    if (_isOlder(oldVersion, "1.07")) _upTo_1_07();
    if (_isOlder(oldVersion, "1.12")) _upTo_1_12();
    if (_isOlder(oldVersion, "1.15")) _upTo_1_15();
    if (_isOlder(oldVersion, "2.0")) _upTo_2_0();
    // The base class comes last, when this class's own steps are done. The early return above
    // skips it too.
    AbPrnDependXmlProperty::_versionChange(oldVersion, newVersion);
}

// Looks the profile name up from the stored code if the document has none, and answers whether
// there is a name in the end. The steps that count special inks find the profile by this name,
// which is why they cannot run without it.
bool XmlPrint::_upTo_1_04()
{
    if (i_sDevProf.isNull()) {
        const QString name = IfXmlDevices::get()->getProfileName(i_nmPrn, i_cdDevProf);
        if (!name.isEmpty()) i_sDevProf = name;
    }
    return !i_sDevProf.isEmpty();
}

void XmlPrint::_upTo_1_06()
{
    // Only a present negative index is replaced. An absent one stays absent and gets the same 0
    // later from the table defaults.
    if (i_rpsIdxShape && *i_rpsIdxShape < 0) i_rpsIdxShape = 0;
}

void XmlPrint::_upTo_1_07()
{
    // Both separation inks are set to black if they hold another code. Absent codes are left to
    // the table, whose default is black as well.
    if (i_apsCdInk && *i_apsCdInk != InkLiteral::BLACK) i_apsCdInk = InkLiteral::BLACK;
    if (i_rpsCdInk && *i_rpsCdInk != InkLiteral::BLACK) i_rpsCdInk = InkLiteral::BLACK;
}

void XmlPrint::_upTo_1_12()
{
    // The count depends on the profile name and the ink set, so this must follow _upTo_1_04. An
    // array that is already stored is kept, even if its length differs from the count.
    const qint32 inks = _getSpecialInkCount();
    if (!i_sieMaxDensity_a) i_sieMaxDensity_a = filled(inks, LEGACY_MAX_DENSITY);
    if (!i_sccDensity_a) i_sccDensity_a = filled(inks, LEGACY_COMPOSITION_DENSITY);
}

void XmlPrint::_upTo_1_15()
{
    if (!i_propModel) return;
    // The model code and its sub-code are joined without a separator and compared with one
    // particular model. Documents of other models leave here unchanged, as do those whose model
    // lacks replaceable colours or the UV irradiation option.
    if (i_propModel->getModelCode() + i_propModel->getModelSubCode() != L(UV_SNAP_MODEL)) return;
    if (!i_propModel->isColorReplaceable() || !i_propModel->getBoolean(L(IfXmlModel::O_UV_IRRADIATION))) return;
    const QList<qint32> list = i_propModel->getUvIlluminationValue();
    // snapToList reads the first and last entry, so an empty list has to be turned away before it
    // is called.
    if (list.isEmpty()) return;

    // NOT_SET is a marker and not a level. Without this test it would be moved to a real entry of
    // the list.
    if (i_colorUvIllumination && *i_colorUvIllumination != NOT_SET)
        i_colorUvIllumination = snapToList(*i_colorUvIllumination, list);
    if (i_clearUvIllumination_a) {
        const qsizetype times = i_clearUvTimes.value_or(1);
        // The array is held by a shared pointer and other documents may hold the same one. The
        // change is made in a copy that then replaces the pointer, so their values stay as they
        // were.
        auto values = std::make_shared<QList<qint32>>(*i_clearUvIllumination_a);
        // At most the first two entries are adjusted, and no more than the stored number of times.
        // With allowed levels 10, 20, 30, three times and the values 25, 17, 25 the result is 20,
        // 10, 25.
        for (qsizetype i = 0; i < 2 && i < values->size() && i < times; ++i)
            if (values->at(i) != NOT_SET) (*values)[i] = snapToList(values->at(i), list);
        i_clearUvIllumination_a = values;
    }
}

void XmlPrint::_upTo_2_0()
{
    // Uses the same rule as _setDefaults(), which afterwards finds the array present and leaves
    // it. The ink count needs the profile name, so this too depends on _upTo_1_04.
    if (!i_sccOverPrintColor_a) i_sccOverPrintColor_a = _defaultOverPrintColor();
}

// ---------------------------------------------------------------- table

const XmlTable<XmlPrint>& XmlPrint::xmlTable()
{
    // Built once on first use and constant afterwards, so it can be read without the document's
    // lock. Stored names are written to files: renaming one here makes older files lose that
    // property. The order of the entries is free, since the encoder sorts the names.
    static const XmlTable<XmlPrint> t = [] {
        using P = XmlPrint;
        XmlTable<P> t(QStringLiteral("XmlPrint"));
        addBaseProperties(t);

        // An entry without a third argument has no fixed default. _fillTableDefaults() leaves it
        // absent, and _valueOrDefault() answers Null for it.
        t.field(L(PASS), &P::i_vlPass);
        t.field(L(DIRECTION), &P::i_idxDirection, qint32(0));
        t.field(L(FAST_PRINT), &P::i_bFastPrint, false);
        t.field(L(OVERPRINT), &P::i_nmOverprint, qint32(1));
        t.field(L(ARTWORK_DENSITY), &P::i_idxArtDensity, qint32(0));
        t.field(L(ARTWORK_QUALITY), &P::i_idxArtQuality, qint32(0));
        t.field(L(USE_HEADUNIT), &P::i_useHeadunit, qint32(NOT_SET));
        t.field(L(DOT_SIZE_MODE), &P::i_dotSizeMode, qint32(DOT_SIZE_MODE_PROFILE));
        // The default depends on the printer model and is supplied by _defaultDotSize(). The head
        // height, the adjustment set, the overprint colours and the clear-ink illumination are
        // handled the same way in _setDefaults().
        t.field(L(DOT_SIZE), &P::i_dotSize_a);
        t.field(L(HEAD_HEIGHT_MODE), &P::i_headHeightMode, qint32(NOT_SET));
        t.field(L(HEAD_HEIGHT), &P::i_headHeight);
        t.field(L(DISTANCE_CORRECTION), &P::i_DistanceCorrection, false);
        t.field(L(DISTANCE), &P::i_Distance, 1.0);
        t.field(L(DISTANCE_CORRECT), &P::i_DistanceCorrect, 1.0);
        t.field(L(DISTANCE_RATIO), &P::i_DistanceRatio, 1.0);
        t.field(L(SELECT_MASK_PATTERN), &P::i_SelectMaskPattern, false);
        // The stored value is replaced whenever queryMaskFeed succeeds; until then an absent one
        // is filled with 0.
        t.field(L(MASK_FEED), &P::i_MaskFeed, qint32(0));
        t.field(L(DENSITY_2_LAYER), &P::i_Density2Layer, qint32(0));

        t.field(L(DEVICE_PROFILE_CODE), &P::i_cdDevProf);
        // Names the profile file and the folder of its adjustment sets.
        t.nameField(L(DEVICE_PROFILE_NAME), &P::i_sDevProf);
        t.field(L(CALIBRATION_MODE), &P::i_clbMode, qint32(IDX_CALIBRATION_USE_NEWEST));
        t.field(L(CALIBRATION_CODE), &P::i_cdCalibration, qint32(NOT_SET));
        t.field(L(HALFTONE), &P::i_cdHalftone, qint32(0));
        t.field(L(SMOOTH_GRADATION), &P::i_bSmoothGradation, false);
        t.field(L(AM_LPI), &P::i_camLpi, qint32(45));
        t.field(L(AM_ANGLE_CYAN), &P::i_camAngleC, 15.0f);
        t.field(L(AM_ANGLE_MAGENTA), &P::i_camAngleM, 75.0f);
        t.field(L(AM_ANGLE_YELLOW), &P::i_camAngleY, 0.0f);
        t.field(L(AM_ANGLE_BLACK), &P::i_camAngleK, 45.0f);
        t.field(L(APP_SEP_CD_INK), &P::i_apsCdInk, qint32(InkLiteral::BLACK));
        t.field(L(RIP_SEP_LPI), &P::i_rpsLpi, qint32(45));
        t.field(L(RIP_SEP_CD_INK), &P::i_rpsCdInk, qint32(InkLiteral::BLACK));
        t.field(L(RIP_SEP_SHAPE), &P::i_rpsIdxShape, qint32(0));
        t.field(L(RIP_SEP_ANGLE_CYAN), &P::i_rpsAngleC, 15.0f);
        t.field(L(RIP_SEP_ANGLE_MAGENTA), &P::i_rpsAngleM, 75.0f);
        t.field(L(RIP_SEP_ANGLE_YELLOW), &P::i_rpsAngleY, 0.0f);
        t.field(L(RIP_SEP_ANGLE_BLACK), &P::i_rpsAngleK, 45.0f);
        t.field(L(RIP_SEP_PRINT_CYAN), &P::i_rpsbC, true);
        t.field(L(RIP_SEP_PRINT_MAGENTA), &P::i_rpsbM, true);
        t.field(L(RIP_SEP_PRINT_YELLOW), &P::i_rpsbY, true);
        t.field(L(RIP_SEP_PRINT_BLACK), &P::i_rpsbK, true);
        // Joined to the device-adjustment folder as the set's file name.
        t.nameField(L(DEVICE_ADJUST_SET), &P::i_sDeviceAdjustSet);

        t.field(L(MEDIA_CUT), &P::i_bMediaCut, false);
        t.field(L(SEND_FF_EVERY_PAGE), &P::i_bSendFfEveryPage, false);
        t.field(L(BEFORE_MARGIN), &P::i_beforeMarginMm, 0.0);
        t.field(L(AFTER_MARGIN), &P::i_afterMarginMm, 0.0);
        t.field(L(AFTER_FEED), &P::i_afterFeedMm, 0.0);
        t.field(L(AFTER_SPACE_FEED), &P::i_afterSpaceFeed, true);
        t.field(L(TEST_PRINT_MARGIN_SCAN), &P::i_tprMarginScanMm, 0.0);
        t.field(L(TEST_PRINT_MARGIN_FEED), &P::i_tprMarginFeedMm, 0.0);
        t.field(L(SCAN_DRY), &P::i_scanDry100msec, qint32(0));
        t.field(L(ADSORB_FAN), &P::i_cdAdsorbFan, qint32(NOT_SET));
        t.field(L(HEATER_STANDBY_MODE), &P::i_heaterStandbyMode, qint32(NOT_SET));
        t.field(L(HEATER_STANDBY_TIME), &P::i_heaterStandbyTime, qint32(0));
        t.field(L(HEATER_OFF_MODE), &P::i_heaterOffMode, qint32(NOT_SET));
        t.field(L(HEATER_OFF_TIME), &P::i_heaterOffTime, qint32(0));
        t.field(L(AFTER_PRINT_DRY), &P::i_afterPrintDry, false);
        t.field(L(AFTER_PRINT_DRY_TIME), &P::i_afterPrintDryTime, qint32(0));
        t.field(L(AFTER_PRINT_HEATER), &P::i_afterPrintHeater, false);
        t.field(L(AFTER_PRINT_PRE_HEATER), &P::i_afterPrintPreHeater, qint32(0));
        t.field(L(AFTER_PRINT_PRINT_HEATER), &P::i_afterPrintPrintHeater, qint32(0));
        t.field(L(AFTER_PRINT_AFTER_HEATER), &P::i_afterPrintAfterHeater, qint32(0));
        t.field(L(AFTER_PRINT_HEATER_TIME), &P::i_afterPrintHeaterTime, qint32(0));

        t.field(L(SPECIAL_COLORSET), &P::i_cdSpecialColorset, qint32(0));
        t.field(L(SPECIAL_COLOR_OVER_PRINT), &P::i_bSpecialColorOverPrint, false);
        t.field(L(SPECIAL_COLOR_COMPOSITION_ORDER), &P::i_sccOrder, qint32(IDX_COMPOSITE_SPECIAL_COLOR));
        t.field(L(SPECIAL_COLOR_COMPOSITION_QUALITY), &P::i_sccQuality, qint32(IDX_QUALITY_NORMAL));
        t.field(L(OVER_PRINT_COLOR), &P::i_sccOverPrintColor_a);
        t.field(L(COLOR_UV_IRRADIATION), &P::i_colorUvIrradiation, qint32(NOT_SET));
        t.field(L(COLOR_UV_ILLUMINATION), &P::i_colorUvIllumination, qint32(DEFAULT_UV_ILLUMINATION));
        t.field(L(CLEAR_PRINT_TIMES), &P::i_clearPrintTimes, qint32(1));
        t.field(L(CLEAR_UV_IRRADIATION), &P::i_clearUvIrradiation, qint32(NOT_SET));
        t.field(L(CLEAR_UV_TIMES), &P::i_clearUvTimes, qint32(1));
        t.field(L(CLEAR_UV_ILLUMINATION), &P::i_clearUvIllumination_a);

        // The legacy settings have no defaults and stay absent unless they are stored. The
        // exceptions are the two arrays that _upTo_1_12 creates in older documents.
        t.field(L(SPECIAL_INK_EMPHASIS), &P::i_bSpecialInkEmphasis);
        t.field(L(SPECIAL_INK_EMPHASIS_CMYK_POINT), &P::i_sieCmykPoint);
        t.field(L(SPECIAL_INK_EMPHASIS_RGB_POINT), &P::i_sieRgbPoint);
        t.field(L(SPECIAL_INK_EMPHASIS_MAX_DENSITY), &P::i_sieMaxDensity_a);
        t.field(L(SPECIAL_COLOR_COMPOSITION), &P::i_bSpecialColorComposition);
        t.field(L(SPECIAL_COLOR_COMPOSITION_AREA), &P::i_sccArea);
        t.field(L(SPECIAL_COLOR_COMPOSITION_DENSITY), &P::i_sccDensity_a);
        // A clone shares the legacy arrays with its original.
        t.sharedOnClone(L(SPECIAL_INK_EMPHASIS_MAX_DENSITY));
        t.sharedOnClone(L(SPECIAL_COLOR_COMPOSITION_DENSITY));
        return t;
    }();
    return t;
}

} // namespace rip
