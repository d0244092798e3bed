/*
 * Builds the curves of a colour adjustment set whose output runs on a 16-bit scale. The
 * constructors pass version and header to the base and then start the new or the existing init
 * step. The defaults go through the profile's adjustable inks twice, first for the two limit
 * curves of an ink and then for its linearization curve, and fill in what is missing.
 * Linearization curves are fetched through IfSettingsNatives.
 */
#include "rip/properties/PropColorAdjustV3.h"

#include "rip/properties/AdjustText.h"
#include "rip/properties/IfSettingsNatives.h"
#include "rip/db/DeviceProfile.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropColorAdjustV3::PropColorAdjustV3(IfAdjustStore& store, const QString& name, ProfilePtr profile)
    : AbPropColorAdjust(store, name, std::move(profile), L(MY_VERSION), L(HEADER))
{
    // Runs here so that the virtual calls made during init find this class's coordinates and
    // defaults.
    _initNew();
}

PropColorAdjustV3::PropColorAdjustV3(IfAdjustStore& store, ProfilePtr profile, const QString& name)
    : AbPropColorAdjust(store, std::move(profile), name, L(MY_VERSION), L(HEADER))
{
    _initExisting();
}

std::unique_ptr<AbTextProperty> PropColorAdjustV3::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropColorAdjustV3(*this));
}

QString PropColorAdjustV3::getLinearCurvKey(qint32 ink) { return AdjustText::indexKey(LINEAR_CURVE, ink); }
QString PropColorAdjustV3::getLinearCtrlKey(qint32 ink) { return AdjustText::indexKey(LINEAR_CTRL, ink); }
QString PropColorAdjustV3::getLinearSuppKey(qint32 ink) { return AdjustText::indexKey(LINEAR_SUPP, ink); }

void PropColorAdjustV3::_initCoodinates()
{
    _setCoordinates(255, 65535, 256, 256);
}

std::optional<AbPropCurve::Curve> PropColorAdjustV3::getDefaultLinearCurve(qint32 ink)
{
    const XmlEnv* env = XmlEnv::getInstance();
    if (!i_propProf || !i_propProf->getCode() || !env)
        return std::nullopt;
    const std::shared_ptr<IfSettingsNatives> natives = IfSettingsNatives::get();
    Curve curve(IfSettingsNatives::CURVE_SIZE, 0);
    // A missing natives object or a result other than 0 gives no curve, so a caller can tell
    // failure from a curve of zeros.
    if (!natives || natives->getLinearizationCurve256(*env, *i_propProf->getCode(), ink, curve) != 0)
        return std::nullopt;
    return curve;
}

void PropColorAdjustV3::_setDefaults()
{
    AbPropColorAdjust::_setDefaults();
    // The ink list can be absent even with a profile bound, so it is tested before it is
    // dereferenced below.
    if (!i_propProf || !i_propProf->getAdjustableInks())
        return;
    const DeviceProfile::InkItems& inks = *i_propProf->getAdjustableInks();
    for (const std::shared_ptr<InkItem>& ink : inks) {
        if (!ink || !ink->getCode())
            continue;
        const qint32 code = *ink->getCode();
        // Each segment has its own three keys: ink 4 gets LimitCurve_01_0004 and
        // LimitCurve_02_0004.
        for (const int segment : {DIM_1_2, DIM_3_4}) {
            _setInitialCurveIfMissing(getLimitCurvKey(code, segment), getLimitCtrlKey(code, segment),
                                      getLimitSuppKey(code, segment),
                                      [this, code, segment] { return getDefaultLimitCurve(code, segment); });
        }
    }
    for (const std::shared_ptr<InkItem>& ink : inks) {
        if (!ink || !ink->getCode())
            continue;
        const qint32 code = *ink->getCode();
        _setInitialCurveIfMissing(getLinearCurvKey(code), getLinearCtrlKey(code), getLinearSuppKey(code),
                                  [this, code] { return getDefaultLinearCurve(code); });
    }
}

} // namespace rip
