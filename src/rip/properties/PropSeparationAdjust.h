#pragma once

#include "rip/properties/AbPropCurve.h"

namespace rip {

// The separation adjustment set of the two separation methods: input 0-255 in 256 entries,
// output 0-255, one ink-limit curve for ink 4 ("LimitCurve_0004").
class PropSeparationAdjust final : public AbPropCurve {
public:
    static constexpr const char* HEADER = "Separation adjust setting";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr qint32 INK = 4;

    PropSeparationAdjust(IfAdjustStore& store, const QString& name, ProfilePtr profile);
    PropSeparationAdjust(IfAdjustStore& store, ProfilePtr profile, const QString& name);
    PropSeparationAdjust(IfAdjustStore& store, const QString& name);

    // Binds the separation profile named by "ProfileName" (a file without it fails).
    bool _getProfileProperty(QString& message) override;

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _initCoodinates() override;
    void _setDefaults() override;

private:
    PropSeparationAdjust(const PropSeparationAdjust&) = default;
};

} // namespace rip
