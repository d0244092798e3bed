/*
 * Loads one print profile from the database, answers look-ups and display texts from it, compares
 * it and describes its cache form. Control enters through load() or the constructor, which run
 * _load() once; the profile row is fetched first because later steps read its version and flags.
 * The column getters read that stored row, while the look-ups walk the lists built beside it.
 * xmlTable() maps the same members for the cache, so a member added to _load() needs an entry
 * there too, or it is lost when the profile comes from the cache.
 */
#include "rip/db/DeviceProfile.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/db/DbRecords.h"
#include "rip/db/ProfileDbError.h"
#include "rip/db/ProfileXml.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEnv.h"
#include "rip/unit/UnitUtil.h"

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// The gray-balance inks are always colours 1 to 4.
constexpr qint32 GRAY_BALANCE_INKS[] = {1, 2, 3, 4};

using Recommend = int (ProfileDbAccess::*)(const XmlEnv&, qint32, cmn::INTEGER&);

// Ties a flag column to the member it governs and the query that fills it, so that _load() can
// handle the recommended values in one loop.
struct RecommendedValue
{
    const char* flag;
    DeviceProfile::Holder DeviceProfile::*member;
    Recommend query;
};

// The code and info columns are required, since getInteger() throws on a missing one; a missing
// name merely gives a null string.
InkItem inkOf(const DbRecord& row)
{
    return InkItem(row.getInteger(L(DbRecord::INK_COLOR_CODE)), row.getString(L(DbRecord::INK_COLOR_NAME)),
                   row.getInteger(L(DbRecord::INK_COLOR_INFO)));
}

DeviceProfile::InkItems inksOf(const DbRecords& list)
{
    DeviceProfile::InkItems inks;
    for (int i = 0; i < list.size(); ++i)
        inks.append(std::make_shared<InkItem>(inkOf(list.getRecord(i))));
    return inks;
}

// Compares by number, not by box. Two absent holders are equal, and so are two holders without a
// number, but an absent holder differs from a present one that has no number.
bool sameHolder(const DeviceProfile::Holder& a, const DeviceProfile::Holder& b)
{
    if (!a || !b)
        return !a && !b;
    const cmn::INTEGER::Box x = a->getInteger();
    const cmn::INTEGER::Box y = b->getInteger();
    if (!x || !y)
        return !x && !y;
    return *x == *y;
}

// The order counts: lists are compared position by position, so the same items in another order
// are unequal. Two null entries match, a null and a real one do not.
template <class Item>
bool sameItems(const QList<std::shared_ptr<Item>>& a, const QList<std::shared_ptr<Item>>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!a[i] || !b[i]) {
            if (a[i] || b[i])
                return false;
        } else if (!a[i]->equals(b[i].get())) {
            return false;
        }
    }
    return true;
}

} // namespace

DeviceProfile::DeviceProfile(std::optional<qint32> code, std::shared_ptr<XmlEnv> env)
    : AbProfileRecord(code), i_envApp(std::move(env))
{
    // A failed query and a missing required column both end up here and become the one exception
    // type that load() catches. An absent code shows as an empty text in the message.
    try {
        _load();
    } catch (...) {
        ProfileDbError::failBuild(QStringLiteral("device profile %1").arg(code ? QString::number(*code) : QString()));
    }
}

std::shared_ptr<DeviceProfile> DeviceProfile::load(std::optional<qint32> code, std::shared_ptr<XmlEnv> env)
{
    // Only the load failure becomes null; another exception, such as a failed allocation of the
    // object itself, still reaches the caller.
    try {
        return std::make_shared<DeviceProfile>(code, std::move(env));
    } catch (const ProfileLoadException&) {
        return nullptr;
    }
}

// Must run once, on a fresh object: the lists are appended to and not cleared, so a second run
// would double the passes, inks and calibrations.
void DeviceProfile::_load()
{
    // Both are dereferenced just below, so an object without them must not get past this point.
    if (!i_cdProf || !i_envApp)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no code or no environment"));
    const XmlEnv& env = *i_envApp;
    const qint32 code = *i_cdProf;
    // Stays null without a model controller; the profile still loads, and only the dot sizes at
    // the end are then left out.
    std::shared_ptr<AbPropModel> model;
    if (AbModelControler* models = Controlers::getModelControler())
        model = models->getModelProperty(env.getModelCode(), env.getModelSubCode());

    ProfileDbAccess& db = ProfileDbAccess::getInstance();
    DbRecords list;
    ProfileDbError::check(db.selectDeviceProfile(env, code, list), "selectDeviceProfile");
    i_rcrdProf = list.getRecord();
    i_Density2Layer = i_rcrdProf.getInteger(L(DbRecord::DENSITY_2_LAYER));
    i_MaskPattern = i_rcrdProf.getInteger(L(DbRecord::MASK_PATTERN));

    // The list is reused for each query and the library appends rows to it. Without clear() the
    // profile row would be read again as a pass.
    list.clear();
    ProfileDbError::check(db.enumProfilePass(env, code, list), "enumProfilePass");
    // One row feeds all three lists, so the same index describes the same pass in each. A missing
    // column throws, which ends the load and keeps the lengths equal.
    for (int i = 0; i < list.size(); ++i) {
        const DbRecord& row = list.getRecord(i);
        i_vlPass_a.append(row.getInteger(L(DbRecord::PASS)));
        i_idxHighSpeed_a.append(row.getInteger(L(DbRecord::HIGHSPEED)));
        i_idxSelectMaskPass_a.append(row.getInteger(L(DbRecord::SELECT_MASK_PATTERN)));
    }

    list.clear();
    ProfileDbError::check(db.enumProfileInk(env, code, list), "enumProfileInk");
    i_itmProfInk_a = inksOf(list);

    // Below version 3 the member stays absent. From version 3 on it is set even when the query
    // yields no rows, so an empty list means that the database was asked and had none.
    if (getMajorVersion() >= MULTI_INK_LIMIT_VERSION) {
        list.clear();
        ProfileDbError::check(db.enumAdjustableProfileInkV3(env, code, list), "enumAdjustableProfileInkV3");
        i_itmAdjInk_a = inksOf(list);
    }

    // Filled whatever the gray-balance column says; a caller that needs to know whether the
    // profile supports it has to ask isSupportGrayBalance().
    for (qint32 ink : GRAY_BALANCE_INKS)
        i_itmGrayInk_a.append(std::make_shared<cmn::NameItem>(ink, ColorLiteral::getColorName(ink)));

    list.clear();
    ProfileDbError::check(db.enumProfileSpecialInkset(env, code, list), "enumProfileSpecialInkset");
    // A second list is needed because the outer one is still being walked while the inks of each
    // set are fetched.
    DbRecords inks;
    for (int i = 0; i < list.size(); ++i) {
        const DbRecord& row = list.getRecord(i);
        const qint32 set = row.getInteger(L(DbRecord::SPECIAL_SET_CODE));
        inks.clear();
        // This query is keyed by the code of the ink set, not by the profile code as the others
        // here are.
        ProfileDbError::check(db.enumSpecialInksetInk(env, set, inks), "enumSpecialInksetInk");
        SpecialInksetItem::Inks items;
        for (int k = 0; k < inks.size(); ++k) {
            const DbRecord& ink = inks.getRecord(k);
            items.append(std::make_shared<cmn::NameItem>(ink.getInteger(L(DbRecord::INK_COLOR_CODE)),
                                                         ink.getString(L(DbRecord::INK_COLOR_NAME))));
        }
        i_itmSpclInkset_a.append(
            std::make_shared<SpecialInksetItem>(set, row.getString(L(DbRecord::SPECIAL_SET_NAME)), items));
    }

    list.clear();
    ProfileDbError::check(db.enumProfileCalibration(env, code, list), "enumProfileCalibration");
    // Code and category are required and throw when missing; the creation date and the user
    // comment may be missing and then come out null.
    for (int i = 0; i < list.size(); ++i) {
        const DbRecord& row = list.getRecord(i);
        i_itmCalibration_a.append(CalibrationItem(row.getInteger(L(DbRecord::CALIBRATION_CODE)),
                                                  row.getInteger(L(DbRecord::CALIBRATION_CATEGORY)),
                                                  row.getDate(L(DbRecord::CALIBRATION_CREATE_DATE)),
                                                  row.getString(L(DbRecord::CALIBRATION_USER_COMMENT))));
    }

    // A recommended value the database cannot give reads 0.
    static const RecommendedValue recommended[] = {
        {DbRecord::IS_FEED_CORRECTION, &DeviceProfile::i_vlFeedCorrection, &ProfileDbAccess::getRecomendedFeedCorrection},
        {DbRecord::IS_PRE_HEATER_TEMP, &DeviceProfile::i_vlPreHeaterTemp,
         &ProfileDbAccess::getRecomendedPreHeaterTemperature},
        {DbRecord::IS_PRINT_HEATER_TEMP, &DeviceProfile::i_vlPrintHeaterTemp,
         &ProfileDbAccess::getRecomendedPrintHeaterTemperature},
        {DbRecord::IS_AFTER_HEATER_TEMP, &DeviceProfile::i_vlAfterHeaterTemp,
         &ProfileDbAccess::getRecomendedAfterHeaterTemperature},
        {DbRecord::IS_MEDIA_FEED_SPEED, &DeviceProfile::i_vlMediaFeedSpeed, &ProfileDbAccess::getRecomendedMediaFeedSpeed},
    };
    for (const RecommendedValue& r : recommended) {
        // A false flag leaves the holder absent, which is how readers tell an unsupported setting
        // from a recommended value of 0.
        if (!i_rcrdProf.getBoolean(L(r.flag)))
            continue;
        cmn::INTEGER holder;
        // The result does not go through ProfileDbError::check(), so a failed recommendation
        // leaves the rest of the profile usable.
        if ((db.*r.query)(env, code, holder) != ProfileDbAccess::NATIVE_SUCCESS)
            holder.setint(0);
        this->*r.member = holder;
    }

    const QString dotSize = L(AbPropModel::O_DOT_SIZE);
    if (model && model->getBoolean(dotSize)) {
        // The holders exist before the call, which is handed the list to fill. On failure the
        // member stays absent and is not set to zeros, unlike the single values above.
        QList<cmn::INTEGER> sizes(ProfileDbAccess::DOT_SIZE_COUNT);
        if (db.getRecomendedDotSize(env, code, sizes) == ProfileDbAccess::NATIVE_SUCCESS)
            i_vlDotSize_a = sizes;
    }
}

// ------------------------------------------------------------------ columns

QString DeviceProfile::getName() const { return getString(L(DbRecord::DEVICE_PROFILE_NAME)); }
QString DeviceProfile::getMediaName() const { return getString(L(DbRecord::MEDIA_NAME)); }
// Reads the stored row on each call, so _load() can rely on it only after i_rcrdProf has been set.
qint32 DeviceProfile::getMajorVersion() const { return getInteger(L(DbRecord::MAJOR_VERSION)); }
qint32 DeviceProfile::getDefaultPass() const { return getInteger(L(DbRecord::DEFAULT_PASS)); }
qint32 DeviceProfile::getDefaultDirection() const { return getInteger(L(DbRecord::DEFAULT_DIRECTION)); }
qint32 DeviceProfile::getDefaultHalftoneCode() const { return getInteger(L(DbRecord::DEFAULT_HALF_TONE_CODE)); }
qint32 DeviceProfile::getDefaultHighSpeed() const { return getInteger(L(DbRecord::DEFAULT_HIGHSPEED)); }
qint32 DeviceProfile::getDefaultLayerCount() const { return getInteger(L(DbRecord::DEFAULT_LAYER_COUNT)); }
bool DeviceProfile::isConvertProfile() const { return getBoolean(L(DbRecord::IS_CONVERT_PROFILE)); }
bool DeviceProfile::isSupportGrayBalance() const { return getBoolean(L(DbRecord::IS_GRAY_BALANCE)); }
bool DeviceProfile::isSupportFeedCorrection() const { return getBoolean(L(DbRecord::IS_FEED_CORRECTION)); }
bool DeviceProfile::isSupportPreHeater() const { return getBoolean(L(DbRecord::IS_PRE_HEATER_TEMP)); }
bool DeviceProfile::isSupportPrintHeater() const { return getBoolean(L(DbRecord::IS_PRINT_HEATER_TEMP)); }
bool DeviceProfile::isSupportAfterHeater() const { return getBoolean(L(DbRecord::IS_AFTER_HEATER_TEMP)); }
bool DeviceProfile::isSupportMediaFeedSpeed() const { return getBoolean(L(DbRecord::IS_MEDIA_FEED_SPEED)); }
// This and the next two methods hang on one threshold: version 3 gives true, true, false and
// version 2 gives false, false, true. Single and multiple ink limits therefore exclude each other.
bool DeviceProfile::isSupportMultiInkLimit() const { return getMajorVersion() >= MULTI_INK_LIMIT_VERSION; }
bool DeviceProfile::isSupportLinearization() const { return getMajorVersion() >= MULTI_INK_LIMIT_VERSION; }
bool DeviceProfile::isSupportSingleInkLimit() const { return getMajorVersion() < MULTI_INK_LIMIT_VERSION; }

// ------------------------------------------------------------------ display texts

QString DeviceProfile::getInksetName() const
{
    return cmn::MessageFormat::format(L(PTN_INKSET), getString(L(DbRecord::INK_TYPE_NAME)),
                                      getString(L(DbRecord::COLORSET_NAME)));
}

QString DeviceProfile::getResolutionName() const
{
    const QString output = getString(L(DbRecord::OUTPUT_NAME));
    // A missing column reads as a null string, which also counts as empty, so both cases fall
    // through to the composed text. A stored name replaces the whole text, dot type included.
    if (!output.isEmpty())
        return output;
    return cmn::MessageFormat::format(L(PTN_RESOLUTION), getInteger(L(DbRecord::SCAN_RESOLUTION)),
                                      getInteger(L(DbRecord::FEED_RESOLUTION)), getString(L(DbRecord::DOT_TYPE_NAME)));
}

QString DeviceProfile::getVersionName() const
{
    return cmn::MessageFormat::format(L(PTN_VERSION), getMajorVersion(), getInteger(L(DbRecord::MINOR_VERSION)));
}

QString DeviceProfile::getOtherConditions() const
{
    // Starts empty, not null, so a profile without further conditions still returns a real string.
    QString text = QLatin1String("");
    // An exception is passed to the handler and not to the caller; the parts appended before it
    // are still returned.
    try {
        LiteralLocalizer& literal = LiteralLocalizer::getInstance();
        // Puts the separator before each part except the first. With pass 8, layer count -1, mask
        // pattern 2 and density 0, the result is the p001 text, ":8", ", " and the p029 text.
        auto append = [&text](const QString& part) {
            if (!text.isEmpty())
                text += L(CONDITION_SEPARATOR);
            text += part;
        };
        // Only -1 drops the pass, and likewise the layer count below; a value of 0 would be shown.
        if (getDefaultPass() != -1)
            append(cmn::MessageFormat::format(L(PTN_CONDITION), literal.getString(L(KEY_PASS)), getDefaultPass()));
        if (getDefaultLayerCount() != -1)
            append(cmn::MessageFormat::format(L(PTN_CONDITION), literal.getString(L(KEY_LAYER)),
                                              UnitUtil::getTimesString(getDefaultLayerCount())));
        // Just the value 2 is mentioned; a mask pattern of 1 or 3 adds nothing. The density test
        // below differs in that each non-zero value counts.
        if (i_MaskPattern == MASK_PATTERN_SHOWN)
            append(cmn::MessageFormat::format(L(PTN_TEXT), literal.getString(L(KEY_MASK_PATTERN))));
        if (i_Density2Layer != 0)
            append(cmn::MessageFormat::format(L(PTN_TEXT), literal.getString(L(KEY_DENSITY_2_LAYER))));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return text;
}

// ------------------------------------------------------------------ look-ups

std::optional<CalibrationItem> DeviceProfile::getCalibration(const std::optional<qint32>& code) const
{
    for (const CalibrationItem& c : i_itmCalibration_a)
        if (c.getCode() == code)
            return c;
    return std::nullopt;
}

std::optional<CalibrationItem> DeviceProfile::getNewestCalibration() const
{
    // first() must not be called on an empty list, so this test has to come before it.
    if (i_itmCalibration_a.isEmpty())
        return std::nullopt;
    const CalibrationItem* newest = &i_itmCalibration_a.first();
    for (const CalibrationItem& c : i_itmCalibration_a)
        if (c.getDate() > newest->getDate())
            newest = &c;
    return *newest;
}

std::shared_ptr<SpecialInksetItem> DeviceProfile::getSpecialInksetItem(const std::optional<qint32>& code) const
{
    for (const std::shared_ptr<SpecialInksetItem>& s : i_itmSpclInkset_a)
        if (s && s->getCode() == code)
            return s;
    return nullptr;
}

QList<std::shared_ptr<cmn::NameItem>> DeviceProfile::getSpecialInksetInks(const std::optional<qint32>& code) const
{
    const std::shared_ptr<SpecialInksetItem> set = getSpecialInksetItem(code);
    // An unknown code gives an empty list, the same answer as a set without inks;
    // getSpecialInksetItem() tells the two apart.
    return set ? set->getInks() : QList<std::shared_ptr<cmn::NameItem>>();
}

// Matches the exact text that getInkcodesString() builds, so the same codes in another order or
// with other separators find nothing. The first matching set wins.
std::optional<qint32> DeviceProfile::getSpecialInksetCode(const QString& inkcodes) const
{
    for (const std::shared_ptr<SpecialInksetItem>& s : i_itmSpclInkset_a)
        if (s && s->getInkcodesString() == inkcodes)
            return s->getCode();
    return std::nullopt;
}

DeviceProfile::NameItems DeviceProfile::getProfileInkItems() const
{
    // The list is new but its pointers are shared: each InkItem is seen through its NameItem base,
    // and no ink is copied.
    return NameItems(i_itmProfInk_a.cbegin(), i_itmProfInk_a.cend());
}

std::optional<DeviceProfile::NameItems> DeviceProfile::getAdjustableInkItems() const
{
    // Passes absence on as absence, so that callers can still tell an older format version from a
    // profile with no adjustable inks.
    if (!i_itmAdjInk_a)
        return std::nullopt;
    return NameItems(i_itmAdjInk_a->cbegin(), i_itmAdjInk_a->cend());
}

QList<qint32> DeviceProfile::getFullStrengthInkCodes() const
{
    QList<qint32> codes;
    for (const std::shared_ptr<InkItem>& ink : i_itmProfInk_a) {
        // Bit 0 of the attribute excludes an ink, and a missing attribute counts as 0. Inks 1, 5
        // and 6 with attributes 0, 1 and 2 give the codes 1 and 6, since 2 has bit 0 clear. Null
        // entries and inks without a code are skipped.
        if (ink && ink->getCode() && (ink->getAttr().value_or(0) & 1) == 0)
            codes << *ink->getCode();
    }
    return codes;
}

bool DeviceProfile::isSameProfile(const IfAdjustProfile* other) const
{
    // The cast yields null for another implementation of the interface, and equals() answers false
    // to null.
    return other && equals(dynamic_cast<const DeviceProfile*>(other));
}

bool DeviceProfile::equals(const DeviceProfile* other) const
{
    if (other == this)
        return true;
    if (!other)
        return false;
    // The cheap code comparison comes first and ends the test early for different profiles. Mask
    // pattern and density need no term of their own, because _load() takes both from the row that
    // is compared here.
    return i_cdProf == other->i_cdProf && i_rcrdProf == other->i_rcrdProf && i_vlPass_a == other->i_vlPass_a &&
           sameItems(i_itmProfInk_a, other->i_itmProfInk_a) && sameItems(i_itmGrayInk_a, other->i_itmGrayInk_a) &&
           sameHolder(i_vlFeedCorrection, other->i_vlFeedCorrection) &&
           sameHolder(i_vlPreHeaterTemp, other->i_vlPreHeaterTemp) &&
           sameHolder(i_vlPrintHeaterTemp, other->i_vlPrintHeaterTemp) &&
           sameHolder(i_vlAfterHeaterTemp, other->i_vlAfterHeaterTemp);
}

// ------------------------------------------------------------------ cache form

const XmlClass& DeviceProfile::xmlClass() const
{
    return xmlTable();
}

const XmlTable<DeviceProfile>& DeviceProfile::xmlTable()
{
    using P = DeviceProfile;
    // Built on the first call and shared from then on; the language makes this initialisation
    // happen once even with several threads. The inner t is a separate local that becomes the
    // static one.
    static const XmlTable<P> t = [] {
        XmlTable<P> t(QStringLiteral("DeviceProfile"), false, {}, profilexml::fullName("DeviceProfile"));
        t.field(QStringLiteral("code"), &P::i_cdProf);
        // Members without a direct field form go through a pair of functions. The reading one
        // returns false when the value does not fit, so its result must be passed on.
        t.property(
            QStringLiteral("record"), [](const P& o) { return profilexml::rowToValue(o.i_rcrdProf); },
            [](P& o, const XmlValue& v) { return profilexml::rowFromValue(v, o.i_rcrdProf); });
        t.field(QStringLiteral("passes"), &P::i_vlPass_a);
        t.field(QStringLiteral("highSpeeds"), &P::i_idxHighSpeed_a);
        t.field(QStringLiteral("selectMaskPasses"), &P::i_idxSelectMaskPass_a);
        t.field(QStringLiteral("maskPattern"), &P::i_MaskPattern);
        t.field(QStringLiteral("density2Layer"), &P::i_Density2Layer);
        t.property(
            QStringLiteral("profileInks"), [](const P& o) { return profilexml::sharedToValue(o.i_itmProfInk_a); },
            [](P& o, const XmlValue& v) { return profilexml::sharedFromValue(v, o.i_itmProfInk_a); });
        t.property(
            QStringLiteral("adjustableInks"),
            [](const P& o) { return o.i_itmAdjInk_a ? profilexml::sharedToValue(*o.i_itmAdjInk_a) : XmlValue(); },
            [](P& o, const XmlValue& v) {
                // A null value is how absence was written above, so it restores absence; turning
                // it into an empty list would lose that difference.
                if (v.isNull()) {
                    o.i_itmAdjInk_a.reset();
                    return true;
                }
                // Decoded into a local first, so a value that fails halfway leaves the member as
                // it was.
                InkItems inks;
                if (!profilexml::sharedFromValue(v, inks))
                    return false;
                o.i_itmAdjInk_a = inks;
                return true;
            });
        t.property(
            QStringLiteral("grayBalanceInks"), [](const P& o) { return profilexml::nameItemsToValue(o.i_itmGrayInk_a); },
            [](P& o, const XmlValue& v) { return profilexml::nameItemsFromValue(v, o.i_itmGrayInk_a); });
        t.property(
            QStringLiteral("specialInksets"), [](const P& o) { return profilexml::sharedToValue(o.i_itmSpclInkset_a); },
            [](P& o, const XmlValue& v) { return profilexml::sharedFromValue(v, o.i_itmSpclInkset_a); });
        t.field(QStringLiteral("calibrations"), &P::i_itmCalibration_a);
        // An absent holder has to stay absent through the cache as well, because its presence
        // mirrors the flag in the stored row.
        t.field(QStringLiteral("feedCorrection"), &P::i_vlFeedCorrection);
        t.field(QStringLiteral("preHeaterTemp"), &P::i_vlPreHeaterTemp);
        t.field(QStringLiteral("printHeaterTemp"), &P::i_vlPrintHeaterTemp);
        t.field(QStringLiteral("afterHeaterTemp"), &P::i_vlAfterHeaterTemp);
        t.field(QStringLiteral("mediaFeedSpeed"), &P::i_vlMediaFeedSpeed);
        t.field(QStringLiteral("dotSize"), &P::i_vlDotSize_a);
        // The environment has no entry, so a profile read from the cache carries none; it is
        // needed only for the database calls in _load().
        return t;
    }();
    return t;
}

} // namespace rip
