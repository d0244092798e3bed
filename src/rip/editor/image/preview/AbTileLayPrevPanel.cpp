/*
 * Lets one printed tile of the first job be picked, dragged or moved by key in a layout preview. A
 * press selects the tile and installs the motion and wheel listeners, each motion turns the
 * pointer step into millimetres and writes the clamped offset into the tile's placement, and the
 * release removes the listeners and reports the end of the drag. Keys take the same path through
 * _moveTile, but report the change and the end at once. The selected tile number, the last mouse
 * point and the drag flag tie these calls together.
 */
#include "rip/editor/image/preview/AbTileLayPrevPanel.h"

#include "cmn/math/SizeCalc.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfTileLayoutMediator.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/image/preview/LayPrevAdapters.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/PositionTile.h"
#include "rip/viewer/StrategicViewer.h"

#include <QMenu>

#include <algorithm>

namespace rip {

// The mediator is kept only in work mode, so the reporting methods need just a null test. The base
// always gets null in its place.
template <class Base>
AbTileLayPrevPanel<Base>::AbTileLayPrevPanel(const QString& name, int mode, IfTileLayoutMediator* mediator)
    : Base(name, mode, nullptr)
    , i_mdtrTileLayout(mode == AbLayoutPreviewPanel::MODE_WORK ? mediator : nullptr)
{
}

template <class Base>
void AbTileLayPrevPanel<Base>::_initialize()
{
    // The base runs first, because the lines below take away listeners again after its setup.
    Base::_initialize();
    i_ptTileNm.reset();
    if (this->i_iMode != AbLayoutPreviewPanel::MODE_WORK)
        return;
    // Only the focus follows from the start: the free location brings the keys and presses.
    this->i_pnlPreview->forceRemoveViewerSpnPanelListener(this->i_lsnrKey);
    this->i_pnlPreview->forceClearViewerListener();
}

template <class Base>
void AbTileLayPrevPanel<Base>::forceSetFreeLocation(bool free)
{
    if (this->i_iMode != AbLayoutPreviewPanel::MODE_WORK)
        return;
    // Removed before it is added, so that switching on twice does not register the listener twice.
    this->i_pnlPreview->forceRemoveViewerSpnPanelListener(this->i_lsnrKey);
    if (free)
        this->i_pnlPreview->forceSetViewerSpnPanelListener(this->i_lsnrKey);
    this->i_pnlPreview->forceClearViewerListener();
    // The wheel listener is not put back here: changeSelected adds it when a tile is pressed.
    this->i_pnlPreview->forceRemoveViewerListener(this->i_lsnrMouseWheel);
    if (free)
        this->i_pnlPreview->forceSetViewerListener(this->i_lsnrMouse);
}

template <class Base>
void AbTileLayPrevPanel<Base>::_selectTile(const std::optional<QPoint>& tile)
{
    // Stored even when there is no job yet, so that _createJobPainter can apply it to painters
    // made later.
    i_ptTileNm = tile;
    this->i_mprJobPainter.clearSelection();
    if (!tile || this->i_strctEditJob_l.isEmpty())
        return;
    const QString key = this->i_strctEditJob_l.first()->getSubDir();
    if (auto* selection = dynamic_cast<TileSelectionPainter*>(this->i_mprJobPainter.getSelectionPainter(key))) {
        // The argument matters: the overload without one toggles, and would switch off an outline
        // that is already on.
        selection->setEnabled(true);
        selection->setSelectionTileNumber(tile);
    }
    if (auto* motion = dynamic_cast<TileMotionPainter*>(this->i_mprJobPainter.getMotionPainter(key)))
        motion->setSelectionTileNumber(tile);
}

template <class Base>
void AbTileLayPrevPanel<Base>::forceSetSelectedTile(const std::optional<QPoint>& tile)
{
    _selectTile(tile);
}

template <class Base>
void AbTileLayPrevPanel<Base>::_createJobPainter()
{
    // The viewer is given raw pointers to the painters, so it is emptied before the job painters
    // are cleared.
    this->i_pnlPreview->forceClearViewerPainter();
    this->i_mprJobPainter.clear();
    if (this->i_strctEditJob_l.isEmpty())
        return;
    const std::shared_ptr<EditJobStructure>& job = this->i_strctEditJob_l.first();
    auto painter = std::make_unique<JobPainterTile>(this->i_prmArea, job);
    // Both helpers keep a raw pointer to the job painter. It stays valid when ownership moves into
    // addPainter, since the object itself does not move.
    auto selection = std::make_unique<TileSelectionPainter>(painter.get());
    auto motion = std::make_unique<TileMotionPainter>(painter.get());
    this->i_mprJobPainter.addPainter(job->getSubDir(), std::move(painter), std::move(selection), std::move(motion));
    // The selected tile stays selected, and outlined, across a new target.
    _selectTile(i_ptTileNm);
}

template <class Base>
void AbTileLayPrevPanel<Base>::_clearJobSelect()
{
    i_ptTileNm.reset();
    this->i_mprJobPainter.clearSelection();
}

template <class Base>
void AbTileLayPrevPanel<Base>::_reportChangeSelected()
{
    // No selection is sent as (0, 0), the default QPoint.
    if (i_mdtrTileLayout != nullptr)
        i_mdtrTileLayout->reportChangePrevSelected(i_ptTileNm.value_or(QPoint()));
}

template <class Base>
void AbTileLayPrevPanel<Base>::_reportShowAdvice(const QString& text)
{
    if (i_mdtrTileLayout != nullptr)
        i_mdtrTileLayout->reportShowAdvice(text);
}

template <class Base>
void AbTileLayPrevPanel<Base>::changeSelected(const QPoint& p, int modifiers, StrategicViewer* viewer)
{
    if (this->i_iMode != AbLayoutPreviewPanel::MODE_WORK)
        return;
    // Any button brings the focus to the preview, but only button 1 changes the selection.
    this->i_pnlPreview->forceRequestFocus();
    if (!(modifiers & IfLayoutPreviewObserver::MASK_BUTTON1))
        return;
    const std::shared_ptr<IfSearchResult> hit = this->i_mprJobPainter.searchPoint(viewer, p, i_ptTileNm);
    // Forgets what an earlier press left behind. The mouse point is set again only when this press
    // hits a tile, which is what allows a drag to start.
    this->i_bDrag = false;
    this->i_ptMouse.reset();
    bool changed = false;
    const auto* tile = dynamic_cast<const SearchResultTile*>(hit.get());
    if (tile != nullptr && tile->getTileNumber()) {
        // Also the tile selected before: the tab hears it again.
        _selectTile(tile->getTileNumber());
        this->i_ptMouse = p;
        changed = true;
    } else if (i_ptTileNm) {
        _clearJobSelect();
        changed = true;
    }
    if (i_ptTileNm && this->i_ptMouse) {
        // Each listener is removed before it is added, so repeated presses on tiles without a
        // release between them do not stack registrations.
        this->i_pnlPreview->forceRemoveViewerListener(this->i_lsnrMouseMotion);
        this->i_pnlPreview->forceSetViewerListener(this->i_lsnrMouseMotion);
        this->i_pnlPreview->forceRemoveViewerListener(this->i_lsnrMouseWheel);
        this->i_pnlPreview->forceSetViewerListener(this->i_lsnrMouseWheel);
        this->_setDragMode(LayPrevMouseMotionListener::MODE_MOVE);
    }
    if (changed)
        _reportChangeSelected();
}

template <class Base>
void AbTileLayPrevPanel<Base>::checkMoveLimit(cmn::PtDouble& offset, double scanMin, double scanMax, double feedMin,
                                              double feedMax)
{
    // std::clamp needs its lower bound not to exceed the upper one. With an inverted range such as
    // 10 to 4 the upper bound is raised to 10, and the offset becomes 10.
    offset.setX(std::clamp(offset.getX(), scanMin, std::max(scanMin, scanMax)));
    offset.setY(std::clamp(offset.getY(), feedMin, std::max(feedMin, feedMax)));
}

template <class Base>
void AbTileLayPrevPanel<Base>::_checkMoveLimit(cmn::PtDouble& offset)
{
    checkMoveLimit(offset, this->i_dMoveScanMin, this->i_dMoveScanMax, this->i_dMoveFeedMin, this->i_dMoveFeedMax);
}

// Needs a job in the list and a selected tile; both callers check this first. The limit applies to
// the resulting offset and not to the step: at 98 with a maximum of 100, a step of 5 gives 100.
// True means that the placement was written, even if the limit left it unchanged.
template <class Base>
bool AbTileLayPrevPanel<Base>::_moveTile(double scan, double feed)
{
    PositionJob& position = this->i_strctEditJob_l.first()->getPositionJob();
    const int index = position.getTileIndex(*i_ptTileNm);
    if (index < 0)
        return false;
    PositionTile& tile = position.getPosition(index);
    // The offset is a copy: the move is written back.
    cmn::PtDouble offset = tile.getOffset().value_or(cmn::PtDouble());
    offset.setX(offset.getX() + scan);
    offset.setY(offset.getY() + feed);
    _checkMoveLimit(offset);
    tile.setOffset(offset);
    return true;
}

template <class Base>
void AbTileLayPrevPanel<Base>::changeOffset(const QPoint& p, StrategicViewer* viewer)
{
    if (this->i_strctEditJob_l.size() != 1 || !i_ptTileNm || !this->i_ptMouse || viewer == nullptr)
        return;
    // From here on changeEnd treats the press as a drag and reports its end, even if the tile
    // turns out to have no placement.
    this->i_bDrag = true;
    // Previous point minus current point, so offsets grow towards the left and the top. Moving the
    // pointer from x 100 to 130 gives -30, the same sign as the Right key.
    const QPoint step = *this->i_ptMouse - p;
    // Moved on at once, so that each event adds only the distance since the one before.
    this->i_ptMouse = p;
    const cmn::DimDouble& dpi = *viewer->getDpi();
    const double dw = cmn::SizeCalc::mm(double(step.x()), dpi.getWidth());
    const double dh = cmn::SizeCalc::mm(double(step.y()), dpi.getHeight());
    if (!_moveTile(_isScanFixed() ? 0.0 : dw, dh))
        return;
    if (AbMotionPainter* motion = this->i_mprJobPainter.getMotionPainter(this->i_strctEditJob_l.first()->getSubDir())) {
        // The frame is drawn on this viewer; without one, _drawFrame returns at once.
        motion->setViewer(viewer);
        motion->drawMoveFrame();
    }
    if (i_mdtrTileLayout != nullptr)
        i_mdtrTileLayout->reportChangePrevMove();
}

template <class Base>
void AbTileLayPrevPanel<Base>::changeEnd()
{
    if (this->i_iMode != AbLayoutPreviewPanel::MODE_WORK)
        return;
    this->i_ptMouse.reset();
    this->i_pnlPreview->forceRemoveViewerListener(this->i_lsnrMouseMotion);
    this->i_pnlPreview->forceRemoveViewerListener(this->i_lsnrMouseWheel);
    // A press and release without motion changed no offset, so there is no end to report.
    if (!this->i_bDrag)
        return;
    // One end per drag: a wheel turn and the release that follows it end it once.
    this->i_bDrag = false;
    // The remembered frame belongs to the finished drag and must not be taken for the start of the
    // next one.
    if (!this->i_strctEditJob_l.isEmpty())
        if (AbMotionPainter* motion = this->i_mprJobPainter.getMotionPainter(this->i_strctEditJob_l.first()->getSubDir()))
            motion->clearDrawRect();
    if (i_mdtrTileLayout != nullptr)
        i_mdtrTileLayout->reportEndPrevMotion();
}

template <class Base>
void AbTileLayPrevPanel<Base>::reportKeyPressed(const QString& keyText)
{
    if (this->i_iMode != AbLayoutPreviewPanel::MODE_WORK || this->i_strctEditJob_l.size() != 1 || !i_ptTileNm)
        return;
    // One key step, applied with the signs of a drag: Up and Left are positive, Down and Right
    // negative. Other keys leave without a report.
    const double s = this->_getKeyMovValue();
    double scan = 0.0;
    double feed = 0.0;
    if (keyText == QLatin1String("Up"))
        feed = s;
    else if (keyText == QLatin1String("Down"))
        feed = -s;
    else if (keyText == QLatin1String("Right") || keyText == QLatin1String("Left")) {
        // With the scan offset held, Left and Right do nothing and the tab hears nothing.
        if (_isScanFixed())
            return;
        scan = keyText == QLatin1String("Left") ? s : -s;
    } else
        return;
    if (!_moveTile(scan, feed))
        return;
    // A key press is a complete move, so the end follows the change directly.
    if (i_mdtrTileLayout != nullptr) {
        i_mdtrTileLayout->reportChangePrevMove();
        i_mdtrTileLayout->reportEndPrevMotion();
    }
}

template <class Base>
void AbTileLayPrevPanel<Base>::showPopup(QWidget* component, int x, int y)
{
    // The menu belongs to a selected tile. The position arrives relative to the component, while a
    // popup needs screen coordinates.
    if (this->i_oPmn && i_ptTileNm && component != nullptr)
        this->i_oPmn->popup(component->mapToGlobal(QPoint(x, y)));
}

// The member definitions live in this source file and the header declares these instances extern,
// so a further base class needs its own line here.
template class AbTileLayPrevPanel<AbVrLayoutPreviewPanel>;
template class AbTileLayPrevPanel<AbFlLayoutPreviewPanel>;

AbVrTileLayPrevPanel::AbVrTileLayPrevPanel(const QString& name)
    : AbTileLayPrevPanel(name, MODE_REFER, nullptr)
{
}

AbVrTileLayPrevPanel::AbVrTileLayPrevPanel(IfTileLayoutMediator* mediator, const QString& name)
    : AbTileLayPrevPanel(name, MODE_WORK, mediator)
{
}

AbFlTileLayPrevPanel::AbFlTileLayPrevPanel(const QString& name)
    : AbTileLayPrevPanel(name, MODE_REFER, nullptr)
{
}

AbFlTileLayPrevPanel::AbFlTileLayPrevPanel(IfTileLayoutMediator* mediator, const QString& name)
    : AbTileLayPrevPanel(name, MODE_WORK, mediator)
{
}

} // namespace rip
