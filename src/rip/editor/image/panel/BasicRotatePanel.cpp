/*
 * Connects the rotation choice to the selected jobs: the chosen angle goes to BasicRotateRule, and
 * the mediator hears of it only if some job really turned. The display follows the first job of
 * the selection and needs forceDisp after forceSetTarget, which only stores the list.
 */
#include "rip/editor/image/panel/BasicRotatePanel.h"

#include "cmn/widgets/StoppableComboBox.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfBasicMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/panel/BasicRotateRule.h"
#include "rip/properties/XmlEdit.h"

namespace rip {

BasicRotatePanel::BasicRotatePanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name)
    : AbRotatePanel(name)
    , i_mdtrBasic(mediator)
    , i_staImageEdit(state)
{
}

void BasicRotatePanel::forceSetTarget(const image_panels::Jobs& selected)
{
    i_strctEditJob_l = selected;
}

void BasicRotatePanel::_updateRotate(int angle)
{
    if (BasicRotateRule::rotate(i_strctEditJob_l, angle) && i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeRotate();
}

void BasicRotatePanel::processRotate(const image_panels::Job& job, int oldDegrees)
{
    if (job)
        BasicRotateRule::processRotate(*job, oldDegrees);
}

void BasicRotatePanel::forceDisp()
{
    const bool jobs = !i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first();
    // A missing rotation is shown as -1, not as 0 degrees, although BasicRotateRule counts it as 0
    // when it turns the job.
    _showRotate(jobs ? i_strctEditJob_l.first()->getEditParam()->getRotate().value_or(-1) : -1);
    i_cmbRotate->setEnabled(jobs && i_staImageEdit.i_iEditMode != ImageEditState::EDIT_DUPLEX_PRINT_VERSO);
}

} // namespace rip
