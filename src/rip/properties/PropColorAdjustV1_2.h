#pragma once

#include "rip/properties/AbPropColorAdjust.h"

namespace rip {

// The colour adjustment set of device profiles of major version below 3: input 0-255 in 256
// entries, output 0-255; an ink-limit curve (single form) per profile ink and, when the profile
// supports gray balance, a gray-balance curve per gray-balance ink ("GrayCurve_0001", ...).
// Files before 1.02 carried a copy of the profile's attributes; the upgrade keeps only its
// name (as "ProfileName").
class PropColorAdjustV1_2 final : public AbPropColorAdjust {
public:
    static constexpr const char* HEADER = "Color adjust setting (~v2)";
    static constexpr const char* MY_VERSION = "2.00";
    static constexpr const char* VERSION_1_02 = "1.02";
    static constexpr const char* GRAY_CURVE = "GrayCurve";
    static constexpr const char* GRAY_CTRL = "GrayCtrl";
    static constexpr const char* GRAY_SUPP = "GraySupp";
    static constexpr const char* DEVICE_PROFILE_NAME = "DeviceProfileName";

    // The profile attributes a file before 1.02 carried.
    static const char* const OLD_PROFILE_KEYS[24];

    // New set: defaults, complete, nothing read or written.
    PropColorAdjustV1_2(IfAdjustStore& store, const QString& name, ProfilePtr profile);
    // Existing set: "<store>/<profile>/<name>.properties" loaded.
    PropColorAdjustV1_2(IfAdjustStore& store, ProfilePtr profile, const QString& name);
    // Legacy set: "<store>/<name>.properties" moved into its profile's folder.
    PropColorAdjustV1_2(IfAdjustStore& store, const QString& name);

    static QString getGrayCurvKey(qint32 ink);
    static QString getGrayCtrlKey(qint32 ink);
    static QString getGraySuppKey(qint32 ink);

    // The profile database's gray-balance curve of the ink for the bound profile.
    std::optional<Curve> getDefaultGrayCurve(qint32 ink);

    std::unique_ptr<AbTextProperty> clone() const override;

protected:
    void _initCoodinates() override;
    void _setDefaults() override;
    // Below 1.02: "ProfileName" from "DeviceProfileName" and the old attributes removed; then
    // the base step.
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;

private:
    PropColorAdjustV1_2(const PropColorAdjustV1_2&) = default;
};

} // namespace rip
