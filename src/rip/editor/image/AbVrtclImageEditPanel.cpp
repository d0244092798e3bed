/*
 * Adds the whole-placement and media information panels to the common image edit panel and keeps
 * the per-row counts in step with the media and the centering. Creation, target setting and
 * listener registration run the base step first and then extend it to these two panels, while
 * layout fills the right part before the base step.
 */
#include "rip/editor/image/AbVrtclImageEditPanel.h"

#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/properties/XmlAreaV.h"

namespace rip {

void AbVrtclImageEditPanel::_createComponents()
{
    // The base step comes first because i_grpPlace, which receives the titled panel below, is not
    // created here.
    AbImageEditPanel::_createComponents();
    i_pnlPlaceWhole = _createPanel<IfPlaceWholePanel>(ImageEditPanelFactory::PLACE_WHOLE, PNL_PLACE_WHOLE);
    _addTitled(i_grpPlace, i_pnlPlaceWhole.widget(), TTL_PLACE_WHOLE);
    i_pnlMediaInfo = _createPanel<IfImageEditColleague>(ImageEditPanelFactory::MEDIA_INFO, PNL_MEDIA_INFO);
}

void AbVrtclImageEditPanel::_layoutComponents()
{
    _fillRightPart(i_pnlMediaInfo.widget());
    AbImageEditPanel::_layoutComponents();
}

void AbVrtclImageEditPanel::_setTarget()
{
    AbImageEditPanel::_setTarget();
    if (i_pnlLayPrev != nullptr)
        i_pnlLayPrev->forceSetTarget(i_prmArea, i_prmLayout, i_prmPrint, i_strctEditJob_l, i_mprImageEditJob);
    if (i_pnlPlaceWhole)
        i_pnlPlaceWhole->forceSetTarget(i_prmArea);
}

bool AbVrtclImageEditPanel::_isScanCentering() const
{
    // The cast gives null for an empty pointer as well as for an area of another type, so both
    // answer false.
    const auto roll = std::dynamic_pointer_cast<XmlAreaV>(i_prmArea);
    return roll && roll->isScanCentering();
}

void AbVrtclImageEditPanel::forceSetPrnStatListener(ImageEditPrnStatListener* listener)
{
    // The base also receives a null listener; only the registrations below are skipped for it.
    AbImageEditPanel::forceSetPrnStatListener(listener);
    if (listener == nullptr)
        return;
    listener->addPrnStatRelatedObject(this);
    if (i_pnlMediaInfo)
        listener->addPrnStatRelatedObject(i_pnlMediaInfo.widget());
}

void AbVrtclImageEditPanel::mediaStatusChanged()
{
    // A throw goes to the handler and not to the caller; if the first count throws, the second is
    // not updated.
    try {
        _setPageScanCount();
        _setCopyScanCount();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbVrtclImageEditPanel::reportChangeCenter()
{
    try {
        // The state is renewed before the counts and the redisplay, since ClImageEditPanel's
        // _setState reads the centering through _isScanCentering.
        _setState();
        _setPageScanCount();
        _setCopyScanCount();
        i_pnlSizeInfo.disp();
        i_pnlBasicMove.disp();
        _dispPreview();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void AbVrtclImageEditPanel::reportChangeDuplexPrint(bool) {}

} // namespace rip
