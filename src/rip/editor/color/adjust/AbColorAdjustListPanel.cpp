/*
 * Connects the general set list to an adjustment store whose sets are grouped by device profile.
 * The profile name is taken from the print parameters at each call, so the answers follow the
 * current job without a copy to keep in step. Selections and new sets go on to the mediator as
 * AbPropCurve, and the chosen name is written into the job's edit parameters, in a different field
 * for each of the two subclasses.
 */
#include "rip/editor/color/adjust/AbColorAdjustListPanel.h"

#include "cmn/lang/STRING.h"
#include "rip/adjust/AbColorAdjustControler.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/editor/color/adjust/AbColorAdjustPanel.h"
#include "rip/properties/AbPropCurve.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

AbColorAdjustListPanel::AbColorAdjustListPanel(AbColorAdjustPanel* mediator, const QString& name,
                                               AbColorAdjustControler* store, AbDeviceProfileControler* profiles)
    : AbAdjustSetListPanel(name, 12), i_mdtrAdj(mediator), i_ctlrAdj(store), i_ctlrProf(profiles)
{
}

std::shared_ptr<AbPropCurve> AbColorAdjustListPanel::getSelected() const
{
    // Gives null when no set is held or the held one is not an AbPropCurve.
    return std::dynamic_pointer_cast<AbPropCurve>(i_propHeld);
}

QString AbColorAdjustListPanel::_profileName() const
{
    // The name is also the group key: once it differs, the selection step no longer keeps a held
    // set, even one of the same name.
    return i_prmPrint ? i_prmPrint->getDeviceProfileName() : QString();
}

std::shared_ptr<DeviceProfile> AbColorAdjustListPanel::_profile() const
{
    return i_ctlrProf != nullptr ? i_ctlrProf->getProfileInfo(_profileName()) : nullptr;
}

bool AbColorAdjustListPanel::_isListUsable() const
{
    return i_ctlrProf != nullptr && i_ctlrProf->isProfileInstalled(_profileName());
}

QStringList AbColorAdjustListPanel::_setNames() const
{
    return i_ctlrAdj != nullptr ? i_ctlrAdj->getPropertyIterator(_profileName()) : QStringList();
}

bool AbColorAdjustListPanel::_isExistSet(const QString& name) const
{
    return i_ctlrAdj != nullptr && i_ctlrAdj->isExistProperty(_profileName(), name);
}

std::shared_ptr<AbTextProperty> AbColorAdjustListPanel::_newSet(const QString& name)
{
    // Creating and loading pass the whole profile, while listing and removing need just its name.
    // A null result ends the add step without changes.
    return i_ctlrAdj != nullptr ? i_ctlrAdj->newProperty(name, _profile()) : nullptr;
}

std::shared_ptr<AbTextProperty> AbColorAdjustListPanel::_loadSet(const QString& name)
{
    return i_ctlrAdj != nullptr ? i_ctlrAdj->getProperty(_profile(), name) : nullptr;
}

bool AbColorAdjustListPanel::_removeSet(const QString& name)
{
    return i_ctlrAdj != nullptr && i_ctlrAdj->removeProperty(_profileName(), name);
}

void AbColorAdjustListPanel::_disposeSet(const AbTextProperty* set)
{
    if (i_ctlrAdj != nullptr)
        i_ctlrAdj->disposeProperty(dynamic_cast<const AbPropCurve*>(set));
}

bool AbColorAdjustListPanel::_checkSetCount() const
{
    // Without a store this is false, so the add step stops at its first check.
    return i_ctlrAdj != nullptr && i_ctlrAdj->checkPropertyCount();
}

bool AbColorAdjustListPanel::_checkSetName(const QString& name, cmn::STRING& message) const
{
    return i_ctlrAdj != nullptr && i_ctlrAdj->checkPropertyName(name, message);
}

void AbColorAdjustListPanel::_reportSelection(const std::shared_ptr<AbTextProperty>& set)
{
    // A null set is passed on as null and tells the mediator that nothing is chosen.
    if (i_mdtrAdj != nullptr)
        i_mdtrAdj->reportPropertySelectionChanged(std::dynamic_pointer_cast<AbPropCurve>(set));
}

void AbColorAdjustListPanel::_reportNew(const std::shared_ptr<AbTextProperty>& set)
{
    if (i_mdtrAdj != nullptr)
        i_mdtrAdj->reportNewPropertyCreated(std::dynamic_pointer_cast<AbPropCurve>(set));
}

void AbColorAdjustListPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    // Both are stored before the list is touched: _setNames needs the profile from the print
    // parameters, and _selectList needs the name from the edit parameters.
    i_prmEdit = edit;
    i_prmPrint = print;
    _initList();
    _selectList();
}

void AbColorAdjustListPanel::forceDisp()
{
    // Only the selection follows the job here; the names are read again by forceSetTarget, a
    // profile change, or adding and removing.
    _selectList();
}

void AbColorAdjustListPanel::forceDeviceProfileChanged()
{
    // The dropped set belongs to the old profile: the store forgets its loaded copy too.
    _dropHeld();
    // The name is cleared before _selectList reads it, so the list ends on the first entry even if
    // the new profile has a set of the same name.
    _setAdjustName(QString(""));
    _reportSelection(nullptr);
    _initList();
    _selectList();
    _setEnabled();
}

// ------------------------------------------------------------------ the two families

QString ClColorAdjustListPanel::_getAdjustName() const
{
    // Without a job the name is empty, which selects the first entry.
    return i_prmEdit ? i_prmEdit->getColorAdjustFile() : QString();
}

void ClColorAdjustListPanel::_setAdjustName(const QString& name)
{
    if (i_prmEdit)
        i_prmEdit->setColorAdjustFile(name);
}

QString SpColorAdjustListPanel::_getAdjustName() const
{
    // The separation choice has its own field, so a job can name one set for each family and
    // choosing here leaves the colour adjustment as it is.
    return i_prmEdit ? i_prmEdit->getSeparationAdjustFile() : QString();
}

void SpColorAdjustListPanel::_setAdjustName(const QString& name)
{
    if (i_prmEdit)
        i_prmEdit->setSeparationAdjustFile(name);
}

} // namespace rip
