/*
 * Builds the curves of a colour adjustment set on a one-byte scale and upgrades its older files.
 * Each constructor hands the version and header to the base and then starts one init step: new,
 * existing or legacy. The defaults go through the bound profile's inks and fill in the curve,
 * control and supplement keys that are missing, with gray curves fetched through
 * IfSettingsNatives. Without a bound profile the base defaults are all that is set.
 */
#include "rip/properties/PropColorAdjustV1_2.h"

#include "rip/properties/AdjustText.h"
#include "rip/properties/IfSettingsNatives.h"
#include "rip/db/DeviceProfile.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

const char* const PropColorAdjustV1_2::OLD_PROFILE_KEYS[24] = {
    "ColorsetCode", "ColorsetName", "InkTypeCode", "InkTypeName", "DeviceProfileName", "MediaCode",
    "MediaName", "ScanResolution", "FeedResolution", "DotTypeCode", "DotTypeName", "OutputName",
    "LayerCount", "HalfToneGroupCode", "MajorVersion", "MinorVersion", "IsGrayBalance", "IsFeedCorrection",
    "IsPreHeaterTemp", "IsPrintHeaterTemp", "ProfileNo", "CreateDate", "InstallDate", "UserComment"};

// The order of name and profile picks the constructor: name first makes a new set, profile first
// loads an existing one.
PropColorAdjustV1_2::PropColorAdjustV1_2(IfAdjustStore& store, const QString& name, ProfilePtr profile)
    : AbPropColorAdjust(store, name, std::move(profile), L(MY_VERSION), L(HEADER))
{
    // Called from this body and not from the base constructor, because virtual calls reach this
    // class's overrides only once the base part is built.
    _initNew();
}

PropColorAdjustV1_2::PropColorAdjustV1_2(IfAdjustStore& store, ProfilePtr profile, const QString& name)
    : AbPropColorAdjust(store, std::move(profile), name, L(MY_VERSION), L(HEADER))
{
    _initExisting();
}

PropColorAdjustV1_2::PropColorAdjustV1_2(IfAdjustStore& store, const QString& name)
    : AbPropColorAdjust(store, name, L(MY_VERSION), L(HEADER))
{
    _initLegacy();
}

std::unique_ptr<AbTextProperty> PropColorAdjustV1_2::clone() const
{
    // The copy constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AbTextProperty>(new PropColorAdjustV1_2(*this));
}

QString PropColorAdjustV1_2::getGrayCurvKey(qint32 ink) { return AdjustText::indexKey(GRAY_CURVE, ink); }
QString PropColorAdjustV1_2::getGrayCtrlKey(qint32 ink) { return AdjustText::indexKey(GRAY_CTRL, ink); }
QString PropColorAdjustV1_2::getGraySuppKey(qint32 ink) { return AdjustText::indexKey(GRAY_SUPP, ink); }

void PropColorAdjustV1_2::_initCoodinates()
{
    _setCoordinates(255, 255, 256, 256);
}

std::optional<AbPropCurve::Curve> PropColorAdjustV1_2::getDefaultGrayCurve(qint32 ink)
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (!i_propProf || !i_propProf->getCode() || !env)
        return std::nullopt;
    const std::shared_ptr<IfSettingsNatives> natives = IfSettingsNatives::get();
    Curve curve(IfSettingsNatives::CURVE_SIZE, 0);
    // A result other than 0 counts as failure, and the zero-filled buffer is then dropped instead
    // of being returned as a curve.
    if (!natives || natives->getGrayBalanceCurve256(*env, *i_propProf->getCode(), ink, curve) != 0)
        return std::nullopt;
    return curve;
}

void PropColorAdjustV1_2::_setDefaults()
{
    AbPropColorAdjust::_setDefaults();
    if (!i_propProf)
        return;
    for (const std::shared_ptr<InkItem>& ink : i_propProf->getProfileInks()) {
        if (!ink || !ink->getCode())
            continue;
        const qint32 code = *ink->getCode();
        // The default is passed as a callable, so this line itself computes no curve.
        _setInitialCurveIfMissing(getLimitCurvKey(code), getLimitCtrlKey(code), getLimitSuppKey(code),
                                  [this, code] { return getDefaultLimitCurve(code); });
    }
    if (!i_propProf->isSupportGrayBalance())
        return;
    for (const std::shared_ptr<cmn::NameItem>& ink : i_propProf->getGrayBalanceInks()) {
        if (!ink || !ink->getCode())
            continue;
        const qint32 code = *ink->getCode();
        _setInitialCurveIfMissing(getGrayCurvKey(code), getGrayCtrlKey(code), getGraySuppKey(code),
                                  [this, code] { return getDefaultGrayCurve(code); });
    }
}

void PropColorAdjustV1_2::_versionChange(const QString& storedVersion, const QString& currentVersion)
{
    // The name must be copied before the loop, because DeviceProfileName is itself one of the
    // removed keys.
    if (_isOlder(storedVersion, VERSION_1_02)) {
        set(L(PROFILE_NAME), getString(L(DEVICE_PROFILE_NAME)));
        for (const char* key : OLD_PROFILE_KEYS)
            remove(L(key));
    }
    AbPropColorAdjust::_versionChange(storedVersion, currentVersion);
}

} // namespace rip
