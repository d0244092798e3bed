/*
 * Keeps special-colour adjustment sets in groups, one for each special inkset code, instead of in
 * the single table of the base. Calls that take a print document pull out its inkset and pass it
 * on, the inkset becomes a code, and the code becomes the group name by which both the loaded sets
 * and the paths are found. Listing the folders makes the groups known, and getProperty gives sets
 * of known groups only.
 */
#include "rip/adjust/SpecialColorAdjustControler.h"

#include "rip/properties/AdjustText.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/properties/PropSpecialColorAdjust.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"

#include <QMutexLocker>

namespace rip {

std::shared_ptr<SpecialColorAdjustControler> SpecialColorAdjustControler::newInstance(const ModelItem& model,
                                                                   std::optional<int> printerNo)
{
    return _newInstance<SpecialColorAdjustControler>(model, printerNo);
}

void SpecialColorAdjustControler::_initConcrete()
{
    i_sDirProp = i_envApp->querySpecialColorAdjustDir();
}

QString SpecialColorAdjustControler::getGroup(qint32 inksetCode)
{
    // Short codes are padded with zeros and long ones kept whole: 12 gives 0012 and 12345 gives
    // 12345. With another pattern, existing folders would no longer be found by their codes.
    return AdjustText::format(GROUP_PATTERN, inksetCode);
}

qint32 SpecialColorAdjustControler::getInksetCode(const SpecialInksetItem* inkset)
{
    // An inkset that has no code also counts as 0, so it shares group 0000 with the case of no
    // inkset at all.
    return inkset ? inkset->getCode().value_or(0) : 0;
}

// ------------------------------------------------------------------ base operations

void SpecialColorAdjustControler::disposeProperty(const PropSpecialColorAdjust* set)
{
    if (set)
        i_oProp_mm.dispose(set, set->getName());
}

bool SpecialColorAdjustControler::_listupProperties()
{
    const bool result = _listupGroups(i_oProp_mm, [](const QString&) { return true; });
    // The base table is emptied whether or not the listing succeeded; the caller still gets the
    // result of the listing.
    QMutexLocker lock(&i_lock);
    i_propAdj_m.clear();
    return result;
}

// ------------------------------------------------------------------ by inkset

SpecialColorAdjustControler::SetPtr SpecialColorAdjustControler::getProperty(const SpecialInksetItem* inkset,
                                                                              const QString& name)
{
    const QString group = getGroup(getInksetCode(inkset));
    // An unknown group gives null before anything is loaded or registered. newProperty makes no
    // such test.
    if (!_isUsableName(name) || !i_oProp_mm.hasGroup(group))
        return nullptr;
    if (auto loaded = std::dynamic_pointer_cast<PropSpecialColorAdjust>(i_oProp_mm.getLoaded(group, name)))
        return loaded;
    // Without the fourth argument that newProperty passes, the constructor loads the set.
    // Registering it lets the next call return the same object instead of loading again.
    auto set = std::make_shared<PropSpecialColorAdjust>(*this, name, inkset);
    i_oProp_mm.add(group, name, set);
    return set;
}

SpecialColorAdjustControler::SetPtr SpecialColorAdjustControler::getProperty(const XmlPrint& print, const QString& name)
{
    return getProperty(print.getSpecialInksetItem().get(), name);
}

QStringList SpecialColorAdjustControler::getPropertyIterator(const SpecialInksetItem* inkset) const
{
    // No inkset gives no names here, although the other operations treat it as code 0 and use
    // group 0000.
    if (!inkset)
        return QStringList();
    return i_oProp_mm.getNames(getGroup(getInksetCode(inkset)));
}

QStringList SpecialColorAdjustControler::getPropertyIterator(const XmlPrint& print) const
{
    return getPropertyIterator(print.getSpecialInksetItem().get());
}

QString SpecialColorAdjustControler::getPropertyPath(qint32 inksetCode, const QString& name) const
{
    return _getGroupPropertyPath(getGroup(inksetCode), name);
}

QString SpecialColorAdjustControler::getPropertyPath(const SpecialInksetItem* inkset, const QString& name) const
{
    return getPropertyPath(getInksetCode(inkset), name);
}

bool SpecialColorAdjustControler::isExistProperty(const SpecialInksetItem* inkset, const QString& name) const
{
    // Judged by the path and not by the loaded sets, so a set that newProperty registered but
    // nobody saved does not count by itself.
    return _isExistPath(getPropertyPath(inkset, name));
}

bool SpecialColorAdjustControler::isExistProperty(const XmlPrint& print, const QString& name) const
{
    return isExistProperty(print.getSpecialInksetItem().get(), name);
}

SpecialColorAdjustControler::SetPtr SpecialColorAdjustControler::newProperty(const SpecialInksetItem* inkset,
                                                                              const QString& name)
{
    if (!_isUsableName(name))
        return nullptr;
    auto set = std::make_shared<PropSpecialColorAdjust>(*this, name, inkset, true);
    i_oProp_mm.add(getGroup(getInksetCode(inkset)), name, set);
    return set;
}

SpecialColorAdjustControler::SetPtr SpecialColorAdjustControler::newProperty(const XmlPrint& print, const QString& name)
{
    return newProperty(print.getSpecialInksetItem().get(), name);
}

bool SpecialColorAdjustControler::removeProperty(const SpecialInksetItem* inkset, const QString& name)
{
    // Without an inkset the set is removed from group 0000.
    return _removeGroupedProperty(i_oProp_mm, getGroup(getInksetCode(inkset)), name);
}

bool SpecialColorAdjustControler::removeProperty(const XmlPrint& print, const QString& name)
{
    return removeProperty(print.getSpecialInksetItem().get(), name);
}

} // namespace rip
