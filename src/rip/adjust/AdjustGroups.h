#pragma once

#include "rip/adjust/AbAdjustControler.h"

#include <QRecursiveMutex>
#include <QStringList>

#include <map>

namespace rip {

// The group table of a grouped adjustment store: group folder name (a device profile name, a
// special inkset code, or both) to an inner table of set names and their loaded sets. Groups
// and names are matched and ordered ignoring case, as in the store's own table. Every single
// operation is synchronised.
class AdjustGroups final {
public:
    using PropertyPtr = AbAdjustControler::PropertyPtr;
    using PropertyTable = AbAdjustControler::PropertyTable;

    // What take() took out: the set (null when it was not loaded or not listed) and whether
    // its group became empty and was dropped.
    struct Taken {
        PropertyPtr property;
        bool groupEmptied = false;
    };

    void clear();
    // Enters a group with its names (replacing a group of that name).
    void putGroup(const QString& group, PropertyTable names);
    bool hasGroup(const QString& group) const;
    // The names of a group in table order; empty for an unknown group.
    QStringList getNames(const QString& group) const;
    // The loaded set of a name in a group; null when not loaded, unlisted or the group unknown.
    PropertyPtr getLoaded(const QString& group, const QString& name) const;
    // Registers a set in a group, creating the group when missing; a listed name that differs
    // only in case is replaced by the new spelling.
    void add(const QString& group, const QString& name, PropertyPtr property);
    // Forgets the loaded set of the name in every group that lists it.
    void dispose(const QString& name);
    // Forgets the set under name in the first group that holds this very object.
    void dispose(const AbTextProperty* property, const QString& name);
    // Takes the name out of its group; drops the group when it has become empty.
    Taken take(const QString& group, const QString& name);
    // The number of sets of all groups together.
    int count() const;

private:
    mutable QRecursiveMutex i_lock;
    std::map<QString, PropertyTable, cmn::IgnoreCaseComparator> i_oProp_mm;
};

} // namespace rip
