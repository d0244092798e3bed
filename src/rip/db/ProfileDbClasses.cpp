/*
 * Connects the profile database code to the rest of the program: it registers the XML classes, the
 * start and cleanup functions of the database access, and the functions through which ClassUtil
 * reaches the controllers. registerClasses does all of this, while registerXmlClasses can be
 * called alone when only the XML classes are needed.
 */
#include "rip/db/ProfileDbClasses.h"

#include "rip/db/CalibrationItem.h"
#include "rip/db/ClProfileControlers.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/InkItem.h"
#include "rip/db/InputProfile.h"
#include "rip/db/ProfileCache.h"
#include "rip/db/ProfileXml.h"
#include "rip/db/SpProfileControlers.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dll/NativeBindings.h"
#include "rip/dll/ProfileDbAccess.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/XmlClassRegistry.h"

#include <mutex>

namespace rip {

void ProfileDbClasses::registerXmlClasses()
{
    static std::once_flag once;
    // Repeated calls add the classes once, and a concurrent caller waits until the list is
    // complete.
    std::call_once(once, [] {
        XmlClassRegistry::add(XmlRecordTable<cmn::INTEGER>::get());
        XmlClassRegistry::add(profilexml::nameItemClass());
        XmlClassRegistry::add(InkItem::xmlTable());
        XmlClassRegistry::add(SpecialInksetItem::xmlTable());
        XmlClassRegistry::add(CalibrationItem::xmlTable());
        XmlClassRegistry::add(DeviceProfile::xmlTable());
        XmlClassRegistry::add(InputProfile::xmlTable());
        XmlClassRegistry::add(ProfileCache::xmlTable());
    });
}

void ProfileDbClasses::registerClasses()
{
    registerXmlClasses();
    NativeBindings::registerBinding(QStringLiteral("ProfileDbAccess"), &ProfileDbAccess::initialize,
                                    &ProfileDbAccess::cleaning);
    // Nothing is built here; a controller is made when a lookup first asks for its model. The
    // explicit return types convert the two controller classes to their common base. getControler
    // gives null for an unknown printer, so the last two functions answer false for a null
    // controller.
    ClassUtil::setDeviceProfileControlerSources(
        [](qint32 printerNo) -> AbDeviceProfileControler* { return ClProfileControlers::getInstance().getControler(printerNo); },
        [](qint32 printerNo) -> AbDeviceProfileControler* { return SpProfileControlers::getInstance().getControler(printerNo); },
        [](AbDeviceProfileControler* c, std::optional<qint32> code) { return c && c->isProfileInstalled(code); },
        [](AbDeviceProfileControler* c, const QString& name) { return c && c->isProfileInstalled(name); });
}

} // namespace rip
