/*
 * Supplies the special-colour answers to the hooks of the general set list in
 * AbAdjustSetListPanel. Names, loading, creation and removal go to the store i_ctlrAdj, with the
 * print parameters telling it which sets are meant, while the job's chosen name is read from and
 * written to the edit parameters. Choices and new sets are reported to the group. The documents
 * must therefore be given by forceSetTarget() before the list can show anything.
 */
#include "rip/editor/color/special/SpecialColorAdjustListPanel.h"

#include "cmn/lang/STRING.h"
#include "rip/adjust/SpecialColorAdjustControler.h"
#include "rip/editor/color/special/SpecialColorAdjustGroup.h"
#include "rip/properties/PropSpecialColorAdjust.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

SpecialColorAdjustListPanel::SpecialColorAdjustListPanel(SpecialColorAdjustGroup* group, const QString& name,
                                                         SpecialColorAdjustControler* store,
                                                         AbDeviceProfileControler* profiles)
    : AbAdjustSetListPanel(name, 6), i_mdtrGrp(group), i_ctlrAdj(store), i_ctlrProf(profiles)
{
}

// Narrows the set held by the base class; null when none is held or it is of another type.
std::shared_ptr<PropSpecialColorAdjust> SpecialColorAdjustListPanel::getSelected() const
{
    return std::dynamic_pointer_cast<PropSpecialColorAdjust>(i_propHeld);
}

QString SpecialColorAdjustListPanel::_getAdjustName() const
{
    return i_prmEdit ? i_prmEdit->getSpecialColorAdjustFile() : QString("");
}

// Changes the job's edit parameters directly; without them the name is dropped.
void SpecialColorAdjustListPanel::_setAdjustName(const QString& name)
{
    if (i_prmEdit)
        i_prmEdit->setSpecialColorAdjustFile(name);
}

QString SpecialColorAdjustListPanel::_groupKey() const
{
    // The key is the ink set's number as decimal text, so 3 gives "3". Missing print parameters
    // and a missing ink set both give "0".
    return QString::number(i_prmPrint ? i_prmPrint->getSpecialColorset().value_or(0) : 0);
}

QStringList SpecialColorAdjustListPanel::_setNames() const
{
    // The && binds before the ?:, so either a missing store or missing print parameters yields an
    // empty list. The hooks below that use the print parameters guard themselves the same way.
    return i_ctlrAdj != nullptr && i_prmPrint ? i_ctlrAdj->getPropertyIterator(*i_prmPrint) : QStringList();
}

bool SpecialColorAdjustListPanel::_isExistSet(const QString& name) const
{
    return i_ctlrAdj != nullptr && i_prmPrint && i_ctlrAdj->isExistProperty(*i_prmPrint, name);
}

std::shared_ptr<AbTextProperty> SpecialColorAdjustListPanel::_newSet(const QString& name)
{
    // A null result also stands for having no store or no print parameters, so callers must test
    // it.
    return i_ctlrAdj != nullptr && i_prmPrint ? i_ctlrAdj->newProperty(*i_prmPrint, name) : nullptr;
}

std::shared_ptr<AbTextProperty> SpecialColorAdjustListPanel::_loadSet(const QString& name)
{
    return i_ctlrAdj != nullptr && i_prmPrint ? i_ctlrAdj->getProperty(*i_prmPrint, name) : nullptr;
}

bool SpecialColorAdjustListPanel::_removeSet(const QString& name)
{
    // False covers both a removal the store did not do and having nothing to ask.
    return i_ctlrAdj != nullptr && i_prmPrint && i_ctlrAdj->removeProperty(*i_prmPrint, name);
}

// Needs the store but not the print parameters, so a set can still be released when no layout is
// given.
void SpecialColorAdjustListPanel::_disposeSet(const AbTextProperty* set)
{
    if (i_ctlrAdj != nullptr)
        i_ctlrAdj->disposeProperty(dynamic_cast<const PropSpecialColorAdjust*>(set));
}

bool SpecialColorAdjustListPanel::_checkSetCount() const
{
    return i_ctlrAdj != nullptr && i_ctlrAdj->checkPropertyCount();
}

bool SpecialColorAdjustListPanel::_checkSetName(const QString& name, cmn::STRING& message) const
{
    // Without a store the call is skipped and the message stays as the caller passed it.
    return i_ctlrAdj != nullptr && i_ctlrAdj->checkPropertyName(name, message);
}

void SpecialColorAdjustListPanel::_reportSelection(const std::shared_ptr<AbTextProperty>& set)
{
    // Casting a null pointer gives null, so choosing no set reaches the group as null. The group
    // then calls back into forceDisp() of this panel before returning.
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportPropertySelectionChanged(std::dynamic_pointer_cast<PropSpecialColorAdjust>(set));
}

void SpecialColorAdjustListPanel::_reportNew(const std::shared_ptr<AbTextProperty>& set)
{
    // Leads to the curve panel, which is asked to copy its shown values into this set.
    if (i_mdtrGrp != nullptr)
        i_mdtrGrp->reportNewPropertyCreated(std::dynamic_pointer_cast<PropSpecialColorAdjust>(set));
}

void SpecialColorAdjustListPanel::forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print)
{
    i_prmEdit = edit;
    i_prmPrint = print;
    // Must follow both assignments, because the hooks read these documents. The job's set is not
    // selected here; that waits for forceDisp().
    _initList();
}

void SpecialColorAdjustListPanel::forceDisp()
{
    _selectList();
}

// The documents stay the same, but group key and set names depend on the ink set in the print
// parameters and are read again. The list is rebuilt first, so that the selection and then the
// enabled state work on the new entries.
void SpecialColorAdjustListPanel::forceSpecialColorsetChanged()
{
    _initList();
    _selectList();
    _setEnabled();
}

} // namespace rip
