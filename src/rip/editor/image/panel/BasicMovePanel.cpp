#include "rip/editor/image/panel/BasicMovePanel.h"

#include "cmn/math/PtDouble.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfBasicMediator.h"
#include "rip/editor/image/ImageEditState.h"
#include "rip/editor/image/panel/BasicRotateRule.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"

namespace rip {

BasicMovePanel::BasicMovePanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name)
    : AbMovePanel(name)
    , i_mdtrBasic(mediator)
    , i_staImageEdit(state)
{
}

void BasicMovePanel::_createComponents()
{
    AbMovePanel::_createComponents();
    i_dMoveScanMin = i_spnScan->getMinimum();
    i_dMoveScanMax = i_spnScan->getMaximum();
    i_dMoveFeedMin = i_spnFeed->getMinimum();
    i_dMoveFeedMax = i_spnFeed->getMaximum();
}

void BasicMovePanel::forceSetTarget(const image_panels::Jobs& selected)
{
    i_strctEditJob_l = selected;
}

void BasicMovePanel::forceSetMoveFeedLimit(double min, double max)
{
    AbMovePanel::forceSetMoveFeedLimit(min, max);
    i_dMoveFeedMin = min;
    i_dMoveFeedMax = max;
}

void BasicMovePanel::forceSetMoveScanLimit(double min, double max)
{
    AbMovePanel::forceSetMoveScanLimit(min, max);
    i_dMoveScanMin = min;
    i_dMoveScanMax = max;
}

void BasicMovePanel::_updateMoveFeed()
{
    _updateMove(false);
}

void BasicMovePanel::_updateMoveScan()
{
    _updateMove(true);
}

void BasicMovePanel::_updateMove(bool scan)
{
    if (i_strctEditJob_l.isEmpty() || !i_strctEditJob_l.first())
        return;
    AbLengthSpinnerExPanel* spinner = scan ? i_spnScan : i_spnFeed;
    const BasicRotateRule::Move move =
        BasicRotateRule::move(i_strctEditJob_l, scan, spinner->getLength(), scan ? i_dMoveScanMin : i_dMoveFeedMin,
                              scan ? i_dMoveScanMax : i_dMoveFeedMax);
    if (move.cut) {
        spinner->stopListener();
        spinner->setLength(move.lead + move.delta);
        spinner->startListener();
    }
    if (move.delta != 0.0 && i_mdtrBasic != nullptr)
        i_mdtrBasic->reportChangeMove();
}

void BasicMovePanel::forceDisp()
{
    _stopListener();
    if (!i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first()) {
        const cmn::PtDouble at = i_strctEditJob_l.first()->getPositionJob().getOffset().value_or(cmn::PtDouble());
        i_spnScan->setLength(at.getX());
        i_spnFeed->setLength(at.getY());
    } else {
        i_spnScan->setValue(QVariant());
        i_spnFeed->setValue(QVariant());
    }
    _startListener();
    _setEnabled();
}

void BasicMovePanel::_setEnabled()
{
    const bool jobs = !i_strctEditJob_l.isEmpty() && i_strctEditJob_l.first();
    const bool seal = jobs && i_strctEditJob_l.first()->getEditParam()->getPanelType().value_or(0) == XmlEdit::IDX_PANEL_SEAL;
    i_spnScan->setEnabled(jobs && !i_staImageEdit.i_bScanCentering && !seal);
    i_spnFeed->setEnabled(jobs && i_staImageEdit.i_iEditMode != ImageEditState::EDIT_DUPLEX_PRINT_VERSO);
}

} // namespace rip
