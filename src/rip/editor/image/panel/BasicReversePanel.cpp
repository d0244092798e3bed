/*
 * Shows the reverse flag of one job as a check box and writes a click back into that job's edit
 * parameters. forceSetTarget only stores the job, so forceDisp has to follow before the box
 * matches it. A click arrives in update, which stores the new flag first and then tells the
 * mediator.
 */
#include "rip/editor/image/panel/BasicReversePanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfSpBasicMediator.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>

namespace rip {

BasicReversePanel::BasicReversePanel(IfSpBasicMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrBasic(mediator)
    , i_staImageEdit(state)
{
}

void BasicReversePanel::_createComponents()
{
    i_chkReverse = CheckBoxFactory::getInstance().create(panelName(CHK_REVERSE), this);
    i_mprCmp.addComponent(i_chkReverse);
}

void BasicReversePanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_chkReverse);
    row->addStretch(1);
}

void BasicReversePanel::forceSetTarget(const image_panels::Job& one)
{
    i_strctEditJob = one;
}

void BasicReversePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || source->objectName() != panelName(CHK_REVERSE) || !i_strctEditJob)
        return;
    XmlEdit& edit = *i_strctEditJob->getEditParam();
    const bool on = i_chkReverse->isChecked();
    // An absent flag counts as off, so unchecking the box for a job without one neither stores nor
    // reports anything.
    if (edit.getReverse().value_or(false) == on)
        return;
    edit.setReverse(on);
    if (i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeReverse();
}

void BasicReversePanel::forceDisp()
{
    // The listener is off while the box is set, so showing a job is not handled as a click on it.
    i_chkReverse->stopListener();
    i_chkReverse->setChecked(i_strctEditJob && i_strctEditJob->getEditParam()->getReverse().value_or(false));
    i_chkReverse->startListener();
    i_chkReverse->setEnabled(i_strctEditJob != nullptr);
}

} // namespace rip
