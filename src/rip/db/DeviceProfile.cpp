#include "rip/db/DeviceProfile.h"

namespace rip {

QString DeviceProfile::getName() const
{
    return getString(QStringLiteral("DeviceProfileName"));
}

std::optional<CalibrationItem> DeviceProfile::getCalibration(const std::optional<qint32>& code) const
{
    for (const CalibrationItem& c : i_itmCalibration_a)
        if (c.getCode() == code) return c;
    return std::nullopt;
}

std::shared_ptr<SpecialInksetItem> DeviceProfile::getSpecialInksetItem(const std::optional<qint32>& code) const
{
    for (const auto& set : i_itmSpclInkset_a)
        if (set && set->getCode() == code) return set;
    return nullptr;
}

} // namespace rip
