/*
 * Supplies the database calls, record class and cache name pattern with which the shared
 * device-profile controller handles the separation profiles of one printer.
 */
#include "rip/db/SpProfileControler.h"

#include "rip/db/DeviceProfile.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/properties/XmlTable.h"

namespace rip {

// Each call stands beside its own name as text and must match it. The closing false belongs to the
// device-profile Kind itself, outside the inner group of calls.
const AbDeviceProfileControler::Kind SpProfileControler::KIND{
    {&ProfileDbAccess::countInstalledSeparationProfile, "countInstalledSeparationProfile",
     &ProfileDbAccess::enumInstalledSeparationProfileID, "enumInstalledSeparationProfileID",
     &ProfileDbAccess::getDefaultSeparationProfile, "getDefaultSeparationProfile",
     &ProfileDbAccess::isDeviceProfileInstalled, "isDeviceProfileInstalled",
     DbRecord::DEVICE_PROFILE_CODE, [] () -> const XmlClass& { return DeviceProfile::xmlTable(); }, MY_CACHE},
    false};

SpProfileControler::SpProfileControler(std::shared_ptr<PrinterEnv> printer)
    : AbDeviceProfileControler(std::move(printer), &KIND)
{
}

} // namespace rip
