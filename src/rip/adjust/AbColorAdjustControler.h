#pragma once

#include "rip/adjust/AbAdjustControler.h"
#include "rip/adjust/AdjustGroups.h"

namespace rip {

class AbPropCurve;
class DeviceProfile;

// Base of the colour and separation adjustment stores: their curve sets lie in one sub-folder
// per device profile, "<store>/<profile name>/<name>.properties". Sub-folders of profiles that
// are no longer installed are not listed (their files stay on disk).
//
// Sets that older versions kept in the store folder itself are moved into their profile's
// folder when the store lists its folder; the move asks the operator before it replaces a
// different file there, and a file the operator keeps is renamed aside to
// "<name>.properties.legacy".
//
// The single-name operations of the base (getPropertyPath, isExistProperty, removeProperty and
// _addProperty by name only) have no meaning here: calling them is a bug that ends the program.
class AbColorAdjustControler : public AbAdjustControler {
public:
    using CurvePtr = std::shared_ptr<AbPropCurve>;
    using ProfilePtr = std::shared_ptr<DeviceProfile>;

    // --- the base operations
    QString getDefaultPropertyName() const override { return QString(""); }

    // --- by profile (virtual, in this order)
    virtual void _addProperty(const QString& profileName, const QString& name, CurvePtr set);
    virtual QString _getPropertyPath(const QString& profileName, const QString& name) const;
    // Fills the group table from the sub-folders named after installed device profiles.
    virtual bool _listupSubDirs();
    // The kind's set of an existing file (loaded now; a failed load leaves its defaults).
    virtual CurvePtr _loadProperty(const QString& name, const ProfilePtr& profile) = 0;
    // The kind's new set (defaults, not saved).
    virtual CurvePtr _newProperty(const QString& name, const ProfilePtr& profile) = 0;
    // Forgets the object in the first group that holds this very object.
    virtual void disposeProperty(const AbPropCurve* set);
    // None when the store has no group of the profile's name (or no profile is given, or the
    // name cannot name a set file); the loaded set when there is one; otherwise the set loaded
    // now and registered.
    virtual CurvePtr getProperty(const ProfilePtr& profile, const QString& name);
    // The names of the profile's group in table order; empty for an unknown group.
    virtual QStringList getPropertyIterator(const QString& profileName) const;
    virtual QString getPropertyPath(const QString& profileName, const QString& name) const;
    // As the base test on the set's path in the profile's group folder.
    virtual bool isExistProperty(const QString& profileName, const QString& name) const;
    // A new set of the kind; registered under the profile's group (made when missing) only when
    // the set is complete, else handed back unregistered. None without a profile.
    virtual CurvePtr newProperty(const QString& name, const ProfilePtr& profile);
    // Takes the set out of its group and deletes its files; the folder of a group that has
    // become empty is removed later.
    virtual bool removeProperty(const QString& profileName, const QString& name);

    using AbAdjustControler::disposeProperty;
    using AbAdjustControler::getPropertyIterator;

protected:
    using AbAdjustControler::AbAdjustControler;

    bool _listupProperties() override;
    AdjustGroups* _getGroups() const override { return &i_oProp_mm; }
    // Builds the kind's legacy set of a file in the store folder, which moves the file into its
    // profile's folder; the object is not kept.
    virtual void _moveLegacyProperty(const QString& name) = 0;

    mutable AdjustGroups i_oProp_mm;
};

} // namespace rip
