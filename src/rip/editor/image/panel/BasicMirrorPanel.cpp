#include "rip/editor/image/panel/BasicMirrorPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfBasicMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/panel/BasicRotateRule.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>

namespace rip {

BasicMirrorPanel::BasicMirrorPanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrBasic(mediator)
    , i_staImageEdit(state)
{
}

void BasicMirrorPanel::_createComponents()
{
    i_chkMirror = CheckBoxFactory::getInstance().create(panelName(CHK_MIRROR), this);
    i_mprCmp.addComponent(i_chkMirror);
}

void BasicMirrorPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_chkMirror);
    row->addStretch(1);
}

void BasicMirrorPanel::forceSetTarget(const image_panels::Jobs& selected)
{
    i_strctEditJob_l = selected;
}

void BasicMirrorPanel::forceSetMirror(bool mirror)
{
    if (BasicRotateRule::mirror(i_strctEditJob_l, mirror) && i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeMirror();
}

void BasicMirrorPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source != nullptr && source->objectName() == panelName(CHK_MIRROR))
        forceSetMirror(i_chkMirror->isChecked());
}

void BasicMirrorPanel::forceDisp()
{
    const bool jobs = !i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first();
    i_chkMirror->stopListener();
    i_chkMirror->setChecked(jobs && i_strctEditJob_l.first()->getEditParam()->getMirror().value_or(false));
    i_chkMirror->startListener();
    i_chkMirror->setEnabled(jobs && i_staImageEdit.i_iEditMode != ImageEditState::EDIT_DUPLEX_PRINT_VERSO);
}

} // namespace rip
