/*
 * Supplies the database calls, record class and cache name with which the shared input-profile
 * controller handles RGB profiles.
 */
#include "rip/db/RgbProfileControler.h"

#include "rip/db/InputProfile.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlTable.h"

namespace rip {

// Each call is paired with its name as text, so the two must be changed together. The record class
// is given as a function, which puts off building its table until it is asked for.
const AbInputProfileControler::Kind RgbProfileControler::KIND{
    {&ProfileDbAccess::countInstalledRgbProfile, "countInstalledRgbProfile",
     &ProfileDbAccess::enumInstalledRgbProfile, "enumInstalledRgbProfile",
     &ProfileDbAccess::getDefaultRgbProfile, "getDefaultRgbProfile",
     &ProfileDbAccess::isInputProfileInstalled, "isInputProfileInstalled",
     DbRecord::INPUT_PROFILE_CODE, [] () -> const XmlClass& { return InputProfile::xmlTable(); }, MY_CACHE},
    &AbPropModel::getDefaultRgbProfileName};

RgbProfileControler::RgbProfileControler() : AbInputProfileControler(&KIND)
{
}

} // namespace rip
