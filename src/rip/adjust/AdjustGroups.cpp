/*
 * Keeps a two-level table, group to set names to loaded sets, in which a null set marks a name
 * that is listed but not loaded. Each operation holds the lock for its whole length, but a
 * sequence of calls, such as a lookup followed by an add, is not atomic. Forgetting a set leaves
 * its name listed, while taking it removes the name and, with the last name, the group.
 */
#include "rip/adjust/AdjustGroups.h"

#include <QMutexLocker>

namespace rip {

void AdjustGroups::clear()
{
    QMutexLocker lock(&i_lock);
    i_oProp_mm.clear();
}

void AdjustGroups::putGroup(const QString& group, PropertyTable names)
{
    QMutexLocker lock(&i_lock);
    // emplace leaves an existing key untouched, so the old group has to go first; the group name's
    // new spelling is taken over as well.
    i_oProp_mm.erase(group);
    i_oProp_mm.emplace(group, std::move(names));
}

bool AdjustGroups::hasGroup(const QString& group) const
{
    QMutexLocker lock(&i_lock);
    return i_oProp_mm.find(group) != i_oProp_mm.end();
}

QStringList AdjustGroups::getNames(const QString& group) const
{
    QMutexLocker lock(&i_lock);
    const auto it = i_oProp_mm.find(group);
    return it == i_oProp_mm.end() ? QStringList() : AbAdjustControler::_namesOf(it->second);
}

AdjustGroups::PropertyPtr AdjustGroups::getLoaded(const QString& group, const QString& name) const
{
    QMutexLocker lock(&i_lock);
    const auto it = i_oProp_mm.find(group);
    if (it == i_oProp_mm.end())
        return nullptr;
    const auto entry = it->second.find(name);
    return entry == it->second.end() ? nullptr : entry->second;
}

void AdjustGroups::add(const QString& group, const QString& name, PropertyPtr property)
{
    QMutexLocker lock(&i_lock);
    PropertyTable& names = i_oProp_mm[group];
    const auto it = names.find(name);
    // insert_or_assign keeps the stored key: with "Matte" listed, adding "matte" would leave the
    // old spelling in the list unless that entry is erased first.
    if (it != names.end() && it->first != name)
        names.erase(it);
    names.insert_or_assign(name, std::move(property));
}

void AdjustGroups::dispose(const QString& name)
{
    QMutexLocker lock(&i_lock);
    for (auto& group : i_oProp_mm) {
        const auto it = group.second.find(name);
        if (it != group.second.end())
            it->second.reset();
    }
}

// The object only selects the group; the entry cleared is the one under name. Property must not be
// null, because null equals the first entry that is not loaded.
void AdjustGroups::dispose(const AbTextProperty* property, const QString& name)
{
    QMutexLocker lock(&i_lock);
    for (auto& group : i_oProp_mm) {
        for (const auto& entry : group.second) {
            if (entry.second.get() != property)
                continue;
            const auto it = group.second.find(name);
            if (it != group.second.end())
                it->second.reset();
            return;
        }
    }
}

AdjustGroups::Taken AdjustGroups::take(const QString& group, const QString& name)
{
    QMutexLocker lock(&i_lock);
    Taken taken;
    const auto it = i_oProp_mm.find(group);
    if (it == i_oProp_mm.end())
        return taken;
    const auto entry = it->second.find(name);
    if (entry != it->second.end()) {
        taken.property = entry->second;
        it->second.erase(entry);
    }
    // Also reached when the name was not listed, so a group that was entered without names is
    // dropped and reported as emptied too.
    if (it->second.empty()) {
        i_oProp_mm.erase(it);
        taken.groupEmptied = true;
    }
    return taken;
}

// Counts the listed names, whether or not their sets are loaded.
int AdjustGroups::count() const
{
    QMutexLocker lock(&i_lock);
    int n = 0;
    for (const auto& group : i_oProp_mm)
        n += int(group.second.size());
    return n;
}

} // namespace rip
