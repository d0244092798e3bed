/*
 * Supplies the CMYK variant of the input-profile controller purely as data: a table of database
 * calls and a cache name that the shared base class works from.
 */
#include "rip/db/CmykProfileControler.h"

#include "rip/db/InputProfile.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlTable.h"

namespace rip {

// Each member pointer is followed by its own name as text, so the two must change together.
const AbInputProfileControler::Kind CmykProfileControler::KIND{
    {&ProfileDbAccess::countInstalledCmykProfile, "countInstalledCmykProfile",
     &ProfileDbAccess::enumInstalledCmykProfile, "enumInstalledCmykProfile",
     &ProfileDbAccess::getDefaultCmykProfile, "getDefaultCmykProfile",
     &ProfileDbAccess::isInputProfileInstalled, "isInputProfileInstalled",
     DbRecord::INPUT_PROFILE_CODE, [] () -> const XmlClass& { return InputProfile::xmlTable(); }, MY_CACHE},
    &AbPropModel::getDefaultCmykProfileName};

CmykProfileControler::CmykProfileControler() : AbInputProfileControler(&KIND)
{
}

} // namespace rip
