/*
 * Binds the shared device-profile controller to the database calls, code column, record class and
 * cache name of full-colour profiles.
 */
#include "rip/db/ClProfileControler.h"

#include "rip/db/DeviceProfile.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/properties/XmlTable.h"

namespace rip {

// The entries are matched by position with the members of Questions. The record class is given as
// a function, so its table is not built during static initialisation.
const AbDeviceProfileControler::Kind ClProfileControler::KIND{
    {&ProfileDbAccess::countInstalledFullColorProfile, "countInstalledFullColorProfile",
     &ProfileDbAccess::enumInstalledFullColorProfileID, "enumInstalledFullColorProfileID",
     &ProfileDbAccess::getDefaultFullColorProfile, "getDefaultFullColorProfile",
     &ProfileDbAccess::isDeviceProfileInstalled, "isDeviceProfileInstalled",
     DbRecord::DEVICE_PROFILE_CODE, [] () -> const XmlClass& { return DeviceProfile::xmlTable(); }, MY_CACHE},
    true};

ClProfileControler::ClProfileControler(std::shared_ptr<PrinterEnv> printer)
    : AbDeviceProfileControler(std::move(printer), &KIND)
{
}

} // namespace rip
