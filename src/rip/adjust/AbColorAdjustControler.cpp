/*
 * Applies the base store's file steps to curve sets grouped by device profile, with the profile
 * name serving as both group key and sub-folder name. Listing first moves sets lying directly in
 * the store folder and then fills i_oProp_mm, which the fetch, add, dispose and remove methods
 * share. The kinds supply only the loading, creating and moving of their own sets.
 */
#include "rip/adjust/AbColorAdjustControler.h"

#include "rip/db/DeviceProfile.h"
#include "rip/db/ProfileUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/AbPropCurve.h"

namespace rip {

void AbColorAdjustControler::disposeProperty(const AbPropCurve* set)
{
    if (set)
        i_oProp_mm.dispose(set, set->getName());
}

void AbColorAdjustControler::_addProperty(const QString& profileName, const QString& name, CurvePtr set)
{
    i_oProp_mm.add(profileName, name, std::move(set));
}

QString AbColorAdjustControler::_getPropertyPath(const QString& profileName, const QString& name) const
{
    return _getGroupPropertyPath(profileName, name);
}

QString AbColorAdjustControler::getPropertyPath(const QString& profileName, const QString& name) const
{
    return _getPropertyPath(profileName, name);
}

bool AbColorAdjustControler::isExistProperty(const QString& profileName, const QString& name) const
{
    return _isExistPath(_getPropertyPath(profileName, name));
}

QStringList AbColorAdjustControler::getPropertyIterator(const QString& profileName) const
{
    return i_oProp_mm.getNames(profileName);
}

bool AbColorAdjustControler::_listupSubDirs()
{
    return _listupGroups(i_oProp_mm, [](const QString& folder) { return ProfileUtil::isExistDeviceProfile(folder); });
}

bool AbColorAdjustControler::_listupProperties()
{
    return _listupLegacyAndGroups([this](const QString& name) { _moveLegacyProperty(name); },
                                  [this] { return _listupSubDirs(); });
}

AbColorAdjustControler::CurvePtr AbColorAdjustControler::getProperty(const ProfilePtr& profile, const QString& name)
{
    // The profile name becomes a folder name in the set's path, so it has to be a plain file name
    // just as the set name has to be usable.
    if (!profile || !FileOperation::isPlainName(profile->getName()) || !_isUsableName(name))
        return nullptr;
    const QString group = profile->getName();
    // A profile without a listed group yields nothing here, whereas newProperty makes no such test
    // and can start a group.
    if (!i_oProp_mm.hasGroup(group))
        return nullptr;
    if (auto loaded = std::dynamic_pointer_cast<AbPropCurve>(i_oProp_mm.getLoaded(group, name)))
        return loaded;
    CurvePtr set = _loadProperty(name, profile);
    if (set)
        _addProperty(group, name, set);
    return set;
}

AbColorAdjustControler::CurvePtr AbColorAdjustControler::newProperty(const QString& name, const ProfilePtr& profile)
{
    if (!profile || !FileOperation::isPlainName(profile->getName()) || !_isUsableName(name))
        return nullptr;
    CurvePtr set = _newProperty(name, profile);
    // An incomplete set still goes back to the caller, but stays out of the group, so it is
    // neither listed nor counted.
    if (set && set->isComplete())
        _addProperty(profile->getName(), name, set);
    return set;
}

bool AbColorAdjustControler::removeProperty(const QString& profileName, const QString& name)
{
    return _removeGroupedProperty(i_oProp_mm, profileName, name);
}

} // namespace rip
