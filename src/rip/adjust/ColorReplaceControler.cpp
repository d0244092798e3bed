/*
 * Files each colour-replacement set under a group made from the profile name and the inkset code.
 * The calls by profile and inkset turn the two into a group key with getGroup and use it both for
 * the group table and for the path, so table and folders agree on the name. Listing has to come
 * before getProperty, which refuses a group the table does not hold; newProperty creates the group
 * when it is missing.
 */
#include "rip/adjust/ColorReplaceControler.h"

#include "rip/properties/AdjustText.h"
#include "rip/adjust/SpecialColorAdjustControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/db/ProfileUtil.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/io/FileOperation.h"
#include "rip/properties/PropColorReplace.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
// Takes the code from the special colour store, so that both stores number an inkset alike.
qint32 codeOf(const SpecialInksetItem* inkset)
{
    return SpecialColorAdjustControler::getInksetCode(inkset);
}
} // namespace

std::shared_ptr<ColorReplaceControler> ColorReplaceControler::newInstance(const ModelItem& model,
                                                                   std::optional<int> printerNo)
{
    return _newInstance<ColorReplaceControler>(model, printerNo);
}

void ColorReplaceControler::_initConcrete()
{
    i_sDirProp = i_envApp->queryColorReplaceDir();
}

// The pattern pads the code to at least four digits: profile "Gloss" with code 12 gives
// "Gloss_0012".
QString ColorReplaceControler::getGroup(const QString& profileName, qint32 inksetCode)
{
    return AdjustText::format(GROUP_PATTERN, profileName, inksetCode);
}

// ------------------------------------------------------------------ base operations

void ColorReplaceControler::disposeProperty(const PropColorReplace* set)
{
    // Null is ignored here because the table would take it for an entry that is not loaded. The
    // name stays listed, so the next getProperty builds the set anew.
    if (set)
        i_oProp_mm.dispose(set, set->getName());
}

bool ColorReplaceControler::_listupSubDirs()
{
    return _listupGroups(i_oProp_mm, [](const QString& folder) {
        // Cuts at the last separator because a profile name may contain one itself: "Gloss_A_0012"
        // is checked as profile "Gloss_A". A folder without a separator is checked as the empty
        // name.
        const qsizetype cut = folder.lastIndexOf(QChar(GROUP_SEPARATOR));
        return ProfileUtil::isExistDeviceProfile(cut < 0 ? QString("") : folder.left(cut));
    });
}

bool ColorReplaceControler::_listupProperties()
{
    // Gives the base both steps: building a set from its bare name, which is how a set lying in
    // the store folder gets moved, and filling the group table from the sub-folders.
    return _listupLegacyAndGroups([this](const QString& name) { PropColorReplace legacy(*this, name); },
                                  [this] { return _listupSubDirs(); });
}

// ------------------------------------------------------------------ by profile and inkset

void ColorReplaceControler::_addProperty(const QString& profileName, const SpecialInksetItem* inkset,
                                         const QString& name, SetPtr set)
{
    i_oProp_mm.add(getGroup(profileName, codeOf(inkset)), name, std::move(set));
}

QString ColorReplaceControler::_getPropertyPath(const QString& profileName, const SpecialInksetItem* inkset,
                                                const QString& name) const
{
    return getPropertyPath(profileName, codeOf(inkset), name);
}

QString ColorReplaceControler::getPropertyPath(const QString& profileName, qint32 inksetCode, const QString& name) const
{
    return _getGroupPropertyPath(getGroup(profileName, inksetCode), name);
}

QString ColorReplaceControler::getPropertyPath(const QString& profileName, const SpecialInksetItem* inkset,
                                               const QString& name) const
{
    return _getPropertyPath(profileName, inkset, name);
}

// Goes by the path and not by the table, so a set from newProperty that was never saved can be
// listed by getPropertyIterator and still not exist here.
bool ColorReplaceControler::isExistProperty(const QString& profileName, const SpecialInksetItem* inkset,
                                            const QString& name) const
{
    return _isExistPath(_getPropertyPath(profileName, inkset, name));
}

QStringList ColorReplaceControler::getPropertyIterator(const QString& profileName, const SpecialInksetItem* inkset) const
{
    return i_oProp_mm.getNames(getGroup(profileName, codeOf(inkset)));
}

ColorReplaceControler::SetPtr ColorReplaceControler::getProperty(const QString& profileName,
                                                                  const SpecialInksetItem* inkset, const QString& name)
{
    const QString group = getGroup(profileName, codeOf(inkset));
    // The profile name becomes part of a folder name and so must be a plain name. The group test
    // keeps _addProperty below from creating a group for a profile that was not listed.
    if (!FileOperation::isPlainName(profileName) || !_isUsableName(name) || !i_oProp_mm.hasGroup(group))
        return nullptr;
    // Null covers both a listed name that is not loaded and an unlisted one; either way the set is
    // built below.
    if (auto loaded = std::dynamic_pointer_cast<PropColorReplace>(i_oProp_mm.getLoaded(group, name)))
        return loaded;
    // The name need not be listed: in a known group an unlisted name is built as well and is
    // listed from then on.
    auto set = std::make_shared<PropColorReplace>(*this, profileName, inkset, name);
    _addProperty(profileName, inkset, name, set);
    return set;
}

ColorReplaceControler::SetPtr ColorReplaceControler::newProperty(const QString& name,
                                                                  const std::shared_ptr<DeviceProfile>& profile,
                                                                  const SpecialInksetItem* inkset)
{
    // The null test comes first because the next one dereferences the profile. Unlike in
    // getProperty, the group may be unknown.
    if (!profile || !FileOperation::isPlainName(profile->getName()) || !_isUsableName(name))
        return nullptr;
    // Name before profile selects the constructor of a new set; getProperty passes the profile
    // name first to load one.
    auto set = std::make_shared<PropColorReplace>(*this, name, profile, inkset);
    // Takes the place of a loaded set of this name; callers holding the old one keep a separate
    // object that the table no longer knows.
    _addProperty(profile->getName(), inkset, name, set);
    return set;
}

bool ColorReplaceControler::removeProperty(const QString& profileName, const SpecialInksetItem* inkset,
                                           const QString& name)
{
    return _removeGroupedProperty(i_oProp_mm, getGroup(profileName, codeOf(inkset)), name);
}

} // namespace rip
