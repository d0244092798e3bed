/*
 * Extends the image edit panel with duplex printing and seal copies for paneling, each present
 * only if its feature is on. The overrides run the base step first and then add their own
 * sub-panels. The report methods react to a changed setting: they adjust dependent job data where
 * needed, then redisplay the affected sub-panels and finish with the preview. Paneling reports
 * other than the type change apply in panel edit mode only.
 */
#include "rip/editor/image/VrClImageEditPanel.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/ImageEditGuard.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"

namespace rip {

namespace {

using LL = LimitLiteral;

constexpr qint32 DUPLEX_OFF = 0;
constexpr qint32 DUPLEX_VERSO = 2;
constexpr qint32 PANEL_SEAL = 4;

} // namespace

VrClImageEditPanel::VrClImageEditPanel(AbJobEditor* editor, const QString& name, qint32 editMode)
    : ClImageEditPanel(editor, name, editMode)
{
    // Called from this constructor's body because virtual calls made during construction reach the
    // overrides of the class being constructed. From the base constructor they would reach the
    // base versions and miss the additions below.
    init();
}

VrClImageEditPanel::VrClImageEditPanel(AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 editMode)
    : ClImageEditPanel(editor, name, pane, editMode)
{
    init();
}

void VrClImageEditPanel::_createComponents()
{
    // The base comes first, as the place and panel groups extended below aren't created here.
    ClImageEditPanel::_createComponents();
    if (_feature(KEY_DUPLEX)) {
        i_pnlPlaceDuplexPrint =
            _createPanel<IfPlaceDuplexPrintPanel>(ImageEditPanelFactory::PLACE_DUPLEX_PRINT, PNL_DUPLEX_PRINT);
        _addTitled(i_grpPlace, i_pnlPlaceDuplexPrint.widget(), "l000");
    }
    if (_feature(KEY_PANELING)) {
        i_pnlPanelSealCopy = _createPanel<IfPanelSealCopyPanel>(ImageEditPanelFactory::PANEL_SEAL_COPY, PNL_SEAL_COPY);
        _addTitled(i_grpPanel, i_pnlPanelSealCopy.widget(), "e314");
    }
}

void VrClImageEditPanel::_setSettingValueLimit()
{
    ClImageEditPanel::_setSettingValueLimit();
    // Without the seal copy panel there are no further limits to set.
    if (!_on(i_pnlPanelSealCopy, KEY_PANELING))
        return;
    i_pnlPanelSealCopy->forceSetCopyLimit(LL::MIN_PANELING_SEAL_COUNTS, LL::MAX_PANELING_SEAL_COUNTS_SCAN,
                                          LL::MAX_PANELING_SEAL_COUNTS_FEED);
    i_pnlPanelSealCopy->forceSetScanMarginLimit(LL::MIN_PANELING_SEAL_MARGIN_SCAN, LL::MAX_PANELING_SEAL_MARGIN_SCAN);
    i_pnlPanelSealCopy->forceSetFeedMarginLimit(LL::MIN_PANELING_SEAL_MARGIN_FEED, LL::MAX_PANELING_SEAL_MARGIN_FEED);
    i_pnlPanelSealCopy->forceSetRollerMarginLimit(LL::MIN_PANELING_SEAL_ROLLER, LL::MAX_PANELING_SEAL_ROLLER);
}

void VrClImageEditPanel::_setTarget()
{
    ClImageEditPanel::_setTarget();
    if (_hasDuplex())
        i_pnlPlaceDuplexPrint->forceSetTarget(i_prmLayout);
    if (_on(i_pnlPanelSealCopy, KEY_PANELING))
        i_pnlPanelSealCopy->forceSetTarget(_getImgEdtSelJob());
    if (_feature(KEY_PANELING))
        _setPanelVisible();
}

void VrClImageEditPanel::_setPanelVisible()
{
    const Job one = _getImgEdtSelJob();
    // The seal type swaps the offset and size panels for the seal copy panel. With no selected
    // job, or no stored type, the ordinary pair is shown.
    const bool seal = one && one->getEditParam()->getPanelType().value_or(0) == PANEL_SEAL;
    _setShown(i_pnlPanelOffset.widget(), !seal);
    _setShown(i_pnlPanelSize.widget(), !seal);
    _setShown(i_pnlPanelSealCopy.widget(), seal);
}

void VrClImageEditPanel::reportChangePanelType()
{
    imageEditGuarded([this] {
        // State and targets are renewed before any redisplay, so that the sub-panels don't draw
        // from the previous selection.
        _setState();
        _setTarget();
        if (_feature(KEY_PANELING))
            _setPanelVisible();
        i_pnlSizeInfo.disp();
        i_pnlBasicMove.disp();
        i_pnlBasicCopy.disp();
        if (_on(i_pnlImgBorder, KEY_BORDER))
            i_pnlImgBorder.disp();
        if (_on(i_pnlImgRegisterMark, KEY_CUTTING))
            i_pnlImgRegisterMark.disp();
        if (_hasWhite())
            i_pnlCompositeWhite.disp();
        i_pnlPlaceAlign.disp();
        if (_hasDuplex())
            i_pnlPlaceDuplexPrint.disp();
        i_pnlPanelOffset.disp();
        i_pnlPanelSize.disp();
        i_pnlPanelSealCopy.disp();
        i_pnlLabelPrint.disp();
        _tileEnabled();
        _dispPreview();
    });
}

void VrClImageEditPanel::reportChangePanelSealCopyCounts()
{
    if (i_staImageEdit.i_iEditMode != ImageEditState::EDIT_PANEL)
        return;
    // Counts and margins both change the resulting size, so the size display is renewed along with
    // the preview.
    i_pnlSizeInfo.disp();
    _dispPreview();
}

void VrClImageEditPanel::reportChangePanelSealCopyMargin()
{
    reportChangePanelSealCopyCounts();
}

void VrClImageEditPanel::reportChangePanelSealCopyReferenceLine()
{
    if (i_staImageEdit.i_iEditMode == ImageEditState::EDIT_PANEL)
        _dispPreview();
}

void VrClImageEditPanel::reportChangePanelSealCopyRollerMargin()
{
    if (i_staImageEdit.i_iEditMode != ImageEditState::EDIT_PANEL)
        return;
    // For the roller margin, the position display is renewed instead of the size.
    i_pnlBasicMove.disp();
    _dispPreview();
}

void VrClImageEditPanel::reportChangeDuplexPrint(bool wasVerso)
{
    imageEditGuarded([this, wasVerso] {
        const qint32 d = i_prmLayout ? i_prmLayout->getDuplexPrint().value_or(DUPLEX_OFF) : DUPLEX_OFF;
        if (d != DUPLEX_OFF)
            if (auto roll = std::dynamic_pointer_cast<XmlAreaV>(i_prmArea))
                roll->setScanCentering(true);
        // Only crossing into or out of verso changes the jobs. Going from verso to verso, or
        // between two other settings, leaves rotation and mirroring untouched.
        const bool entering = d == DUPLEX_VERSO && !wasVerso;
        const bool leaving = wasVerso && d != DUPLEX_VERSO;
        if (entering || leaving) {
            for (const Job& job : i_strctEditJob_l) {
                if (!job)
                    continue;
                XmlEdit& edit = *job->getEditParam();
                if (entering) {
                    PositionJob& position = job->getPositionJob();
                    const cmn::PtDouble offset = position.getOffset().value_or(cmn::PtDouble());
                    // On entering verso the y offset is dropped and x is kept: (12, 30) becomes
                    // (12, 0). A job without an offset gets (0, 0).
                    position.setOffset(cmn::PtDouble(offset.getX(), 0.0));
                }
                const qint32 old = edit.getRotate().value_or(0);
                // Rotations 0 and 180 are exchanged, while others such as 90 stay as they are. An
                // unset rotation counts as 0 and becomes 180.
                if (old == 0 || old == 180) {
                    edit.setRotate(old == 0 ? 180 : 0);
                    if (i_pnlBasicRotate)
                        i_pnlBasicRotate->processRotate(job, old);
                }
                // Mirroring is toggled in both directions, so entering and then leaving verso
                // restores it, provided it wasn't changed in between.
                edit.setMirror(!edit.getMirror().value_or(false));
            }
        }
        // The displays are renewed after the loop, once every job has its final rotation,
        // mirroring and offset.
        _setState();
        i_pnlSizeInfo.disp();
        i_pnlBasicMove.disp();
        i_pnlBasicRotate.disp();
        i_pnlBasicMirror.disp();
        i_pnlBasicCopy.disp();
        i_pnlPlaceWhole.disp();
        if (_feature(KEY_PANELING)) {
            i_pnlPanelType.disp();
            i_pnlPanelOffset.disp();
            i_pnlPanelSize.disp();
            i_pnlPanelSealCopy.disp();
        }
        _tileEnabled();
        _dispPreview();
    });
}

} // namespace rip
