/*
 * Runs the button that switches a single job to tiling. The owner hands over a job with
 * forceSetTarget and then calls forceDisp, since storing the target does not refresh the button. A
 * press arrives in update, which marks the job as tiled and then tells the mediator.
 */
#include "rip/editor/image/TileExecPanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileExecMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/TilePanelKit.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/ComponentFactory.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace rip {

using K = TilePanelKit;

// The edit state is held by reference, so it must outlive the panel; its current values are read
// at each _setEnabled.
TileExecPanel::TileExecPanel(IfTileExecMediator* mediator, const ImageEditState& state)
    : AbMappablePanel(K::L(PNL_EXEC)), i_mdtrExec(mediator), i_staImageEdit(state)
{}

void TileExecPanel::_createComponents()
{
    i_btnExec = ButtonFactory::getInstance().create(K::L(BTN_EXEC), this);
    i_mprCmp.addComponent(i_btnExec);
}

void TileExecPanel::_layoutComponents()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(i_btnExec);
}

void TileExecPanel::forceSetTarget(const image_panels::Print& print, const image_panels::Job& one)
{
    i_prmPrint = print;
    i_strctEditJob = one;
}

void TileExecPanel::_setEnabled()
{
    K::guard([this] {
        bool enabled = i_strctEditJob && i_staImageEdit.i_iJobState == ImageEditState::JOB_SINGLE &&
                       i_staImageEdit.i_iEditMode == ImageEditState::EDIT_NORMAL;
        // The edit parameters are read only once the first test has shown that a job exists.
        if (enabled) {
            const XmlEdit& edit = *i_strctEditJob->getEditParam();
            enabled = edit.queryTriming() == 0 && edit.queryEdgeExtending() == 0 && edit.queryRegisterMarkShape() == 0;
        }
        i_btnExec->setEnabled(enabled);
    });
}

void TileExecPanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    K::guard([&] {
        if (source != i_btnExec) {
            AbMappablePanel::update(source, event);
            return;
        }
        if (!i_strctEditJob)
            return;
        // The flag is set before the report, so the mediator finds the job already tiled.
        i_strctEditJob->getEditParam()->setTiling(true);
        if (i_mdtrExec != nullptr)
            i_mdtrExec->reportPressExecTile();
    });
}

} // namespace rip
