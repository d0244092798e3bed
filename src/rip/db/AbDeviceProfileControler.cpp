#include "rip/db/AbDeviceProfileControler.h"

#include "rip/db/DeviceProfile.h"
#include "rip/db/HalftoneGroup.h"

#include <QMutexLocker>

namespace rip {

QString AbDeviceProfileControler::getProfileName(const std::optional<qint32>& code) const
{
    const QString name = _getLoadedName(code);
    return name.isNull() ? QString(QLatin1String("")) : name;
}

std::shared_ptr<DeviceProfile> AbDeviceProfileControler::getProfileInfo(const std::optional<qint32>& code) const
{
    if (!code) return nullptr;
    QMutexLocker lock(&i_lockProf);
    return i_propProf_m.value(*code);
}

std::shared_ptr<DeviceProfile> AbDeviceProfileControler::getProfileInfo(const QString& name) const
{
    return getProfileInfo(getProfileCode(name));
}

bool AbDeviceProfileControler::isCalibrationExist(const QString& name,
                                                  const std::optional<qint32>& calibrationCode) const
{
    const std::shared_ptr<DeviceProfile> profile = getProfileInfo(name);
    return profile && profile->getCalibration(calibrationCode).has_value();
}

void AbDeviceProfileControler::setDeviceProfiles(const QMap<qint32, std::shared_ptr<DeviceProfile>>& profiles)
{
    QMap<qint32, QString> names;
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it)
        if (it.value()) names.insert(it.key(), it.value()->getName());
    {
        QMutexLocker lock(&i_lockProf);
        i_propProf_m = profiles;
    }
    setProfiles(names);
}

std::shared_ptr<HalftoneGroup> AbDeviceProfileControler::getHalftoneGroup(const std::optional<qint32>& groupCode) const
{
    if (!groupCode) return nullptr;
    QMutexLocker lock(&i_lockProf);
    return i_infHalf_m.value(*groupCode);
}

void AbDeviceProfileControler::setHalftoneGroups(const QMap<qint32, std::shared_ptr<HalftoneGroup>>& groups)
{
    QMutexLocker lock(&i_lockProf);
    i_infHalf_m = groups;
}

} // namespace rip
