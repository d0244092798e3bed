#include "rip/db/DeviceProfile.h"

#include "cmn/util/MessageFormat.h"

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

QString DeviceProfile::getInksetName() const
{
    return cmn::MessageFormat::format(QStringLiteral("{0} {1}"), getString(QStringLiteral("InkTypeName")),
                                      getString(QStringLiteral("ColorsetName")));
}

QString DeviceProfile::getResolutionName() const
{
    const QString output = getString(QStringLiteral("OutputName"));
    if (!output.isEmpty()) return output;
    return cmn::MessageFormat::format(QStringLiteral("{0} x {1} {2}"), getInteger(QStringLiteral("ScanResolution")),
                                      getInteger(QStringLiteral("FeedResolution")),
                                      getString(QStringLiteral("DotTypeName")));
}

} // namespace rip
