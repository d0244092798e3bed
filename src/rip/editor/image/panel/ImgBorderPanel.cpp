/*
 * Shows one check box for the cut line flag and writes it to the selected jobs. forceSetTarget
 * stores the selection and forceDisp brings the box in line with it; a click comes back through
 * update, which changes the jobs and tells the mediator. The box's listener is stopped while
 * forceDisp sets it, so that showing a value is not taken for a click.
 */
#include "rip/editor/image/panel/ImgBorderPanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfClImgMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/panel/PanelText.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>

namespace rip {

ImgBorderPanel::ImgBorderPanel(IfClImgMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMappablePanel(name)
    , i_mdtrImg(mediator)
    , i_staImageEdit(state)
{
}

void ImgBorderPanel::_createComponents()
{
    i_chkCutline = CheckBoxFactory::getInstance().create(panelName(CHK_CUTLINE), this);
    i_mprCmp.addComponent(i_chkCutline);
}

void ImgBorderPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(i_chkCutline);
    row->addStretch(1);
}

// Only stores the selection; the box keeps its old state until forceDisp runs.
void ImgBorderPanel::forceSetTarget(const image_panels::Jobs& selected)
{
    i_strctEditJob_l = selected;
}

void ImgBorderPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    if (source == nullptr || source->objectName() != panelName(CHK_CUTLINE))
        return;
    const bool on = i_chkCutline->isChecked();
    bool changed = false;
    for (const image_panels::Job& job : i_strctEditJob_l) {
        if (!job)
            continue;
        XmlEdit& edit = *job->getEditParam();
        // An unset flag counts as off, so unticking leaves such a job untouched. With flags on,
        // unset, on and the box unticked, jobs 1 and 3 are written and one report follows after
        // the loop.
        if (edit.getPrintCutline().value_or(false) == on)
            continue;
        edit.setPrintCutline(on);
        changed = true;
    }
    if (changed && i_mdtrImg != nullptr)
        i_mdtrImg->reportChangeCutLine();
}

void ImgBorderPanel::forceDisp()
{
    // The list is tested before first(), which must not be called on an empty QList; a null lead
    // job counts as no selection.
    const bool jobs = !i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first();
    i_chkCutline->stopListener();
    i_chkCutline->setChecked(jobs && i_strctEditJob_l.first()->getEditParam()->getPrintCutline().value_or(false));
    i_chkCutline->startListener();
    i_chkCutline->setEnabled(jobs && i_staImageEdit.i_iEditMode != ImageEditState::EDIT_PANEL);
}

} // namespace rip
