/*
 * Searches the models' controllers for a separation profile by name, checking that it is installed
 * before fetching its record.
 */
#include "rip/db/SpProfileControlers.h"

#include "rip/db/DeviceProfile.h"

namespace rip {

std::shared_ptr<DeviceProfile> SpProfileControlers::getProfileInfo(const QString& name) const
{
    return _first<DeviceProfile>([&](SpProfileControler& c) {
        return c.isProfileInstalled(name) ? c.getProfileInfo(name) : nullptr;
    });
}

} // namespace rip
