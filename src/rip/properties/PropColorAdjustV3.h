#pragma once

#include "rip/properties/AbPropColorAdjust.h"

namespace rip {

// The colour adjustment set of device profiles of major version 3 and later: input 0-255 in 256
// entries, output 0-65535; per adjustable ink an ink-limit curve in segment form for segments 1
// and 2 ("LimitCurve_01_0004", "LimitCurve_02_0004") and a linearization curve
// ("LinearCurve_0004").
class PropColorAdjustV3 final : public AbPropColorAdjust {
public:
    static constexpr const char* HEADER = "Color adjust setting (v3~)";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* LINEAR_CURVE = "LinearCurve";
    static constexpr const char* LINEAR_CTRL = "LinearCtrl";
    static constexpr const char* LINEAR_SUPP = "LinearSupp";
    // Device profiles from this major version on get this class.
    static constexpr qint32 PROFILE_MAJOR_VERSION = 3;

    PropColorAdjustV3(IfAdjustStore& store, const QString& name, ProfilePtr profile);
    PropColorAdjustV3(IfAdjustStore& store, ProfilePtr profile, const QString& name);

    static QString getLinearCurvKey(qint32 ink);
    static QString getLinearCtrlKey(qint32 ink);
    static QString getLinearSuppKey(qint32 ink);

    // The profile database's linearization curve of the ink for the bound profile.
    std::optional<Curve> getDefaultLinearCurve(qint32 ink);

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _initCoodinates() override;
    void _setDefaults() override;

private:
    PropColorAdjustV3(const PropColorAdjustV3&) = default;
};

} // namespace rip
