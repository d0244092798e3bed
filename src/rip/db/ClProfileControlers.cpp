/*
 * Answers profile lookups across several controllers and keeps one pool of special inksets
 * gathered from them. _registered() fills the pool from a controller's loaded profiles, so the
 * controller must be built before it is passed in.
 */
#include "rip/db/ClProfileControlers.h"

#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"

namespace rip {

std::shared_ptr<DeviceProfile> ClProfileControlers::getProfileInfo(const std::optional<qint32>& code) const
{
    return _first<DeviceProfile>([&](ClProfileControler& c) {
        // The installed check comes first, so a controller that lacks the code contributes null.
        return c.isProfileInstalled(code) ? c.getProfileInfo(code) : nullptr;
    });
}

std::shared_ptr<DeviceProfile> ClProfileControlers::getProfileInfo(const QString& name) const
{
    return _first<DeviceProfile>([&](ClProfileControler& c) {
        return c.isProfileInstalled(name) ? c.getProfileInfo(name) : nullptr;
    });
}

std::shared_ptr<SpecialInksetItem> ClProfileControlers::getSpecialInksetItem(const QString& inkCodes) const
{
    if (inkCodes.isEmpty())
        return nullptr;
    QMutexLocker lock(&i_lockSp);
    // The pool is keyed by item code, so a search by ink codes has to walk through it.
    for (const std::shared_ptr<SpecialInksetItem>& item : i_SpInkset_m)
        if (item->getInkcodesString() == inkCodes)
            return item;
    return nullptr;
}

void ClProfileControlers::_registered(ClProfileControler& controler)
{
    QMutexLocker lock(&i_lockSp);
    for (const std::shared_ptr<DeviceProfile>& profile : controler.getProfileIterator())
        for (const std::shared_ptr<SpecialInksetItem>& item : profile->getSpecialInksets())
            if (item && item->getCode() && !i_SpInkset_m.contains(*item->getCode()))
                i_SpInkset_m.insert(*item->getCode(), item);
}

} // namespace rip
