/*
 * Builds a curve set with one limit curve, for INK, in one of three ways: new, existing with a
 * known profile, or existing with the profile still to be found. The default curve depends on the
 * bound profile, which _getProfileProperty() looks up by name when none was passed in.
 */
#include "rip/properties/PropSeparationAdjust.h"

#include "rip/properties/IfAdjustStore.h"
#include "rip/localize/MsgLocalizer.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PropSeparationAdjust::PropSeparationAdjust(IfAdjustStore& store, const QString& name, ProfilePtr profile)
    : AbPropCurve(store, name, std::move(profile), L(MY_VERSION), L(HEADER))
{
    _initNew();
}

// Only the argument order separates this form from the one for a new set: profile before name
// means existing.
PropSeparationAdjust::PropSeparationAdjust(IfAdjustStore& store, ProfilePtr profile, const QString& name)
    : AbPropCurve(store, std::move(profile), name, L(MY_VERSION), L(HEADER))
{
    _initExisting();
}

PropSeparationAdjust::PropSeparationAdjust(IfAdjustStore& store, const QString& name)
    : AbPropCurve(store, name, L(MY_VERSION), L(HEADER))
{
    _initLegacy();
}

std::unique_ptr<AbTextProperty> PropSeparationAdjust::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropSeparationAdjust(*this));
}

void PropSeparationAdjust::_initCoodinates()
{
    _setCoordinates(255, 255, 256, 256);
}

void PropSeparationAdjust::_setDefaults()
{
    AbPropCurve::_setDefaults();
    // Without a profile the limit curve is left alone.
    if (!i_propProf)
        return;
    _setInitialCurveIfMissing(getLimitCurvKey(INK), getLimitCtrlKey(INK), getLimitSuppKey(INK),
                              [this] { return getDefaultLimitCurve(INK); });
}

bool PropSeparationAdjust::_getProfileProperty(QString& message)
{
    // A profile given to the constructor wins over the name in the file.
    if (i_propProf)
        return true;
    const QString name = getString(L(PROFILE_NAME));
    if (!name.isNull() && i_ctlrAdj->isExistDeviceProfile(name))
        i_propProf = i_ctlrAdj->getSeparationProfileInfo(name);
    if (i_propProf)
        return true;
    // Appended, so earlier messages in the text survive.
    message += MsgLocalizer::getInstance().getFormatString(L(MSG_NO_PROFILE), name);
    return false;
}

} // namespace rip
