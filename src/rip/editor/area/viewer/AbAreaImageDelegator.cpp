/*
 * Turns mouse, key and focus events on the area picture into new values of the target AbPropArea
 * and reports them to the host. A press picks a corner, the whole clip or an origin marker and
 * remembers the anchor point and the values at that moment. Drag calls compute from those
 * remembered values, not from the previous result, so corrections do not add up; the end call
 * stops the drag. Area and origin values grow to the left and upwards while dots grow to the right
 * and downwards, hence the minus signs. Without a target from setTarget, the editing calls change
 * nothing.
 */
#include "rip/editor/area/viewer/AbAreaImageDelegator.h"

#include "cmn/math/DimDouble.h"
#include "rip/editor/area/AbCoordinatesConverter.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/editor/area/viewer/IfAreaImageHost.h"
#include "rip/properties/AbPropArea.h"

#include <QtMath>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

// Corners are tested before the inside, so a press near a corner resizes even when it also lies in
// the clip or up to DOTS_VALID dots outside it. On a very small clip several corners can match;
// the first in the list, left top, wins.
AbAreaImageDelegator::Pick AbAreaImageDelegator::pickClip(const QRectF& clip, const QPoint& p)
{
    const double left = clip.x();
    const double top = clip.y();
    const double right = clip.x() + clip.width();
    const double bottom = clip.y() + clip.height();
    const QPointF corners[] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    // Must stay in step with corners: the same index gives the point and its corner code.
    const int order[] = {IDX_SIZE_LT, IDX_SIZE_LB, IDX_SIZE_RB, IDX_SIZE_RT};
    for (int i = 0; i < 4; ++i) {
        const QPointF& c = corners[i];
        if (qAbs(c.x() - p.x()) <= DOTS_VALID && qAbs(c.y() - p.y()) <= DOTS_VALID)
            return {IDX_CHANGE_SIZE, order[i]};
    }
    if (p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom)
        return {IDX_CHANGE_POS, -1};
    return {};
}

// Signed distance in millimetres: from dot 100 to dot 172 at 72 dpi is 72 * 25.4 / 72 = 25.4. A
// resolution of zero or less gives 0, which avoids the division and leaves the value undragged.
double AbAreaImageDelegator::deltaMm(int fromDot, int toDot, double dpi)
{
    return dpi > 0.0 ? (toDot - fromDot) * 25.4 / dpi : 0.0;
}

AbAreaImageDelegator::AbAreaImageDelegator(IfAreaImageHost* host, std::shared_ptr<AbCoordinatesConverter> converter,
                                           std::shared_ptr<AbInfArea> infArea)
    : i_pnlAreaImagePanel(host), i_infArea(std::move(infArea)), i_cvtCoordinates(std::move(converter))
{
    // The adapters are made once and kept, so the host is asked to remove the very objects it was
    // given. They point back to this delegator, which has to be alive while they are attached.
    i_lsnrScaleViewerFocus = std::make_shared<ScaleViewerPanelFocusAdapter>(this);
    i_lsnrScaleViewerKey = std::make_shared<ScaleViewerPanelKeyAdapter>(this);
    i_lsnrScaleViewerMouse = std::make_shared<ScaleViewerPanelMouseAdapter>(this);
    i_lsnrClipMouse = std::make_shared<AreaImageMouseAdapter>(this);
    i_lsnrClipMouseMotion = std::make_shared<AreaImageMouseMotionListener>(this);
    i_lsnrIndVMouse = std::make_shared<AreaImageIndVMouseAdapter>(this);
    i_lsnrIndVMouseMotion = std::make_shared<AreaImageIndVMouseMotionListener>(this);
    i_lsnrIndHMouse = std::make_shared<AreaImageIndHMouseAdapter>(this);
    i_lsnrIndHMouseMotion = std::make_shared<AreaImageIndHMouseMotionListener>(this);
}

AbAreaImageDelegator::~AbAreaImageDelegator() = default;

bool AbAreaImageDelegator::_isRemovable() const
{
    return i_propArea && i_propArea->getBoolean(L(AbPropArea::REMOVABLE));
}

void AbAreaImageDelegator::setTarget(std::shared_ptr<AbPropArea> area)
{
    // The converter gets the same target, so both work on one area object.
    i_propArea = std::move(area);
    if (i_cvtCoordinates)
        i_cvtCoordinates->setTarget(i_propArea);
    // Ends a clip drag that was under way on the former target.
    i_idxRangeChanging = IDX_CHANGE_NONE;
    IfAreaImageHost* h = i_pnlAreaImagePanel;
    // Everything is detached first, whatever the new target is, so calling setTarget again does
    // not attach listeners twice and a non-removable area ends up with none.
    for (const AreaImageAdapterPtr& l : {i_lsnrScaleViewerFocus, i_lsnrScaleViewerKey, i_lsnrScaleViewerMouse})
        h->removeScaleViewerPanelListener(l);
    h->clearListener(IDX_VIEWER);
    h->clearListener(IDX_IND_V);
    h->clearListener(IDX_IND_H);
    if (!_isRemovable())
        return;
    for (const AreaImageAdapterPtr& l : {i_lsnrScaleViewerFocus, i_lsnrScaleViewerKey, i_lsnrScaleViewerMouse})
        h->setScaleViewerPanelListener(l);
    // Just the press listeners go on here; the motion listeners follow when a press hits
    // something.
    h->setListener(IDX_VIEWER, i_lsnrClipMouse);
    h->setListener(IDX_IND_V, i_lsnrIndVMouse);
    h->setListener(IDX_IND_H, i_lsnrIndHMouse);
}

void AbAreaImageDelegator::_buildListener(bool on, int target)
{
    const AreaImageAdapterPtr motion = target == IDX_VIEWER  ? AreaImageAdapterPtr(i_lsnrClipMouseMotion)
                                       : target == IDX_IND_V ? i_lsnrIndVMouseMotion
                                                             : i_lsnrIndHMouseMotion;
    // Removing before adding keeps a second press from attaching the same motion listener twice.
    i_pnlAreaImagePanel->removeListener(target, motion);
    if (on && i_propArea)
        i_pnlAreaImagePanel->setListener(target, motion);
}

double AbAreaImageDelegator::_get(const char* key) const
{
    return i_propArea ? i_propArea->getDouble(L(key)) : 0.0;
}

void AbAreaImageDelegator::_set(const char* key, double value)
{
    if (i_propArea)
        i_propArea->set(L(key), value);
}

cmn::RectDouble AbAreaImageDelegator::_getClipSize() const
{
    // The clip is stored relative to the usable area, so the unused margins at the right and
    // bottom of the table are added to place it in the picture. Without i_infArea the margins
    // count as 0.
    const double right = i_infArea ? i_infArea->getTableRightRest() : 0.0;
    const double bottom = i_infArea ? i_infArea->getTableBottomRestTotal() + i_infArea->getTableBottomRest() : 0.0;
    return cmn::RectDouble(_get(AbPropArea::AREA_X) + right, _get(AbPropArea::AREA_Y) + bottom,
                           _get(AbPropArea::AREA_SCAN), _get(AbPropArea::AREA_FEED));
}

AbAreaImageDelegator::Delta AbAreaImageDelegator::_delta(const QPoint& p) const
{
    // Measured from the anchor of the press, not from the previous point, and with the viewer's
    // resolution for each axis.
    const cmn::DimDouble dpi = i_pnlAreaImagePanel->getDpiOf(IDX_VIEWER);
    return {deltaMm(i_ptAnchor.x(), p.x(), dpi.getWidth()), deltaMm(i_ptAnchor.y(), p.y(), dpi.getHeight())};
}

// ----- the print area

void AbAreaImageDelegator::changeClipSelected(const QPoint& p)
{
    i_pnlAreaImagePanel->requestPanelFocus();
    // Cleared before the checks, so a press that hits nothing also makes later drag calls return
    // early.
    i_idxRangeChanging = IDX_CHANGE_NONE;
    if (!i_propArea)
        return;
    // The hit test uses the clip with the table margins, as it is drawn; i_mmLastClip below keeps
    // the plain values, because the drag writes them back without margins.
    const Pick pick = pickClip(i_pnlAreaImagePanel->convRectToDot(_getClipSize()), p);
    if (pick.range == IDX_CHANGE_NONE)
        return;
    i_idxRangeChanging = pick.range;
    if (pick.range == IDX_CHANGE_SIZE) {
        i_idxSizeChanging = pick.corner;
        i_lsnrClipMouseMotion->setDragMode(AreaImageMouseMotionListener::MODE_SCALE);
    } else {
        i_lsnrClipMouseMotion->setDragMode(AreaImageMouseMotionListener::MODE_MOVE);
    }
    // All three points start equal, so the first drag event begins from a zero distance.
    i_ptAnchor = i_ptLast = i_ptStretched = p;
    i_mmLastClip = cmn::RectDouble(_get(AbPropArea::AREA_X), _get(AbPropArea::AREA_Y), _get(AbPropArea::AREA_SCAN),
                                   _get(AbPropArea::AREA_FEED));
    _buildViewerListener(true);
    if (i_cvtCoordinates)
        i_cvtCoordinates->setOrgBeforeValue();
}

void AbAreaImageDelegator::changeClipEnd()
{
    // A release after a press that hit nothing has no listener to detach.
    if (i_idxRangeChanging == IDX_CHANGE_POS || i_idxRangeChanging == IDX_CHANGE_SIZE) {
        i_idxRangeChanging = IDX_CHANGE_NONE;
        _buildViewerListener(false);
    }
}

void AbAreaImageDelegator::changeClipOffset(const QPoint& p)
{
    if (!i_propArea || i_idxRangeChanging != IDX_CHANGE_POS)
        return;
    i_ptLast = i_ptStretched;
    i_ptStretched = p;
    const cmn::RectDouble& l = i_mmLastClip;
    // The previous point is replayed before the new one, with correction and redisplay after both.
    // With AREA_X 50 at the press and a drag of 72 dots to the right at 72 dpi, AREA_X becomes 50
    // - 25.4 = 24.6.
    for (const QPoint& at : {i_ptLast, i_ptStretched}) {
        const Delta d = _delta(at);
        _set(AbPropArea::AREA_X, l.getX() - d.scan);
        _set(AbPropArea::AREA_Y, l.getY() - d.feed);
        i_pnlAreaImagePanel->reportCrctClipValue(5);
        i_pnlAreaImagePanel->reportDisp();
    }
    // Sent once per drag event, after both steps, unlike the correction and display reports.
    i_pnlAreaImagePanel->reportChangePropValue();
}

void AbAreaImageDelegator::changeClipScale(const QPoint& p)
{
    if (!i_propArea || i_idxRangeChanging != IDX_CHANGE_SIZE)
        return;
    i_ptLast = i_ptStretched;
    i_ptStretched = p;
    // The clip is first set for the previous point and then for the new one. setClipBeforeValue
    // has to stay between the two steps, while the area still holds the earlier clip, and
    // CnvOrgAreaImageToValue after the second, when it holds the new one.
    _applyCorner(i_idxSizeChanging, _delta(i_ptLast));
    i_pnlAreaImagePanel->reportCrctOrgScan();
    i_pnlAreaImagePanel->reportCrctOrgFeed();
    i_pnlAreaImagePanel->reportDisp();
    if (i_cvtCoordinates)
        i_cvtCoordinates->setClipBeforeValue();
    _applyCorner(i_idxSizeChanging, _delta(i_ptStretched));
    if (i_cvtCoordinates)
        i_cvtCoordinates->CnvOrgAreaImageToValue();
    i_pnlAreaImagePanel->reportCrctOrgScan();
    i_pnlAreaImagePanel->reportCrctOrgFeed();
    i_pnlAreaImagePanel->reportDisp();
    i_pnlAreaImagePanel->reportChangePropValue();
}

// Drags the left edge: AREA_X stays and the width takes the change k times. From a width of 100, a
// move of 10 mm to the right gives 90 with k = 1 and 80 with k = 2. The correction with code 0
// follows the new width.
void AbAreaImageDelegator::_farScan(const Delta& d, double k)
{
    _set(AbPropArea::AREA_SCAN, i_mmLastClip.getWidth() - k * d.scan);
    i_pnlAreaImagePanel->reportCrctClipValue(0);
}

// The same for the top edge: AREA_Y stays, a move downwards shortens the length, and code 1 asks
// for the correction.
void AbAreaImageDelegator::_farFeed(const Delta& d, double k)
{
    _set(AbPropArea::AREA_FEED, i_mmLastClip.getHeight() - k * d.feed);
    i_pnlAreaImagePanel->reportCrctClipValue(1);
}

// Drags the right edge, which is where AREA_X is measured, so position and width change together.
void AbAreaImageDelegator::_nearScan(const Delta& d, double k, bool wholeWhenPast)
{
    const cmn::RectDouble& l = i_mmLastClip;
    const double x = l.getX() - d.scan;
    _set(AbPropArea::AREA_X, x);
    if (x < 0) {
        i_pnlAreaImagePanel->reportCrctClipValue(3);
        const double whole = i_infArea ? i_infArea->getMaxArea().getWidth() : 0.0;
        // The edge was pulled past zero. Adding the old position to the old width keeps the left
        // edge in place: X 30 and width 100, dragged 40 mm to the right, give X -10 and width 130.
        // With wholeWhenPast the full width of the maximum area is taken instead.
        _set(AbPropArea::AREA_SCAN, wholeWhenPast ? whole : l.getWidth() + l.getX());
    } else {
        const double w = l.getWidth() + k * d.scan;
        _set(AbPropArea::AREA_SCAN, w);
        if (w < i_dMinAreaScan) {
            // Takes back the part of the move that went beyond the minimum width. With X 30, width
            // 100, k = 1, a minimum of 50 and a drag of 70 mm to the left, x is 100 and w is 30,
            // so X becomes 80; 80 + 50 is again the old left edge at 130.
            const double moved = x - (i_dMinAreaScan - w) / k;
            _set(AbPropArea::AREA_X, moved);
            if (moved < 0)
                i_pnlAreaImagePanel->reportCrctClipValue(3);
        }
    }
    i_pnlAreaImagePanel->reportCrctClipValue(0);
}

// Mirrors _nearScan for the bottom edge, with correction code 4 for a negative position and code 1
// for the length.
void AbAreaImageDelegator::_nearFeed(const Delta& d, double k, bool wholeWhenPast)
{
    const cmn::RectDouble& l = i_mmLastClip;
    const double y = l.getY() - d.feed;
    _set(AbPropArea::AREA_Y, y);
    if (y < 0) {
        i_pnlAreaImagePanel->reportCrctClipValue(4);
        const double whole = i_infArea ? i_infArea->getMaxArea().getHeight() : 0.0;
        _set(AbPropArea::AREA_FEED, wholeWhenPast ? whole : l.getHeight() + l.getY());
    } else {
        const double h = l.getHeight() + k * d.feed;
        _set(AbPropArea::AREA_FEED, h);
        if (h < i_dMinAreaFeed) {
            const double moved = y - (i_dMinAreaFeed - h) / k;
            _set(AbPropArea::AREA_Y, moved);
            if (moved < 0)
                i_pnlAreaImagePanel->reportCrctClipValue(4);
        }
    }
    i_pnlAreaImagePanel->reportCrctClipValue(1);
}

// LT and LB move the left edge, LT and RT the top one. The scan axis is always handled before the
// feed axis, and an unknown corner changes nothing.
void AbAreaImageDelegator::_applyCorner(int corner, const Delta& d)
{
    switch (corner) {
    case IDX_SIZE_LT:
        _farScan(d);
        _farFeed(d);
        break;
    case IDX_SIZE_LB:
        _farScan(d);
        _nearFeed(d);
        break;
    case IDX_SIZE_RB:
        _nearScan(d);
        _nearFeed(d);
        break;
    case IDX_SIZE_RT:
        _nearScan(d);
        _farFeed(d);
        break;
    default:
        break;
    }
}

void FixOrgAreaImageDelegator::_applyCorner(int corner, const Delta& d)
{
    const bool scanCentred = i_propArea && i_propArea->getInteger(L(AbPropArea::FIX_ORG_SCAN)) == AbPropArea::IDX_FIX_CENTER;
    const bool feedCentred = i_propArea && i_propArea->getInteger(L(AbPropArea::FIX_ORG_FEED)) == AbPropArea::IDX_FIX_CENTER;
    const double kScan = scanCentred ? 2.0 : 1.0;
    const double kFeed = scanCentred ? 1.0 : 2.0;
    // Far means the edge away from where the position is measured, left or top; the others go
    // through the near helpers, which also move AREA_X or AREA_Y.
    const bool farScan = corner == IDX_SIZE_LT || corner == IDX_SIZE_LB;
    const bool farFeed = corner == IDX_SIZE_LT || corner == IDX_SIZE_RT;
    if (corner < IDX_SIZE_LT || corner > IDX_SIZE_RT)
        return;
    if (farScan)
        _farScan(d, kScan);
    else
        _nearScan(d, kScan, scanCentred);
    if (farFeed)
        _farFeed(d, kFeed);
    else
        _nearFeed(d, kFeed, feedCentred);
}

// Width changes by twice the move and AREA_X is not written here. From a width of 200, 5 mm to the
// right gives 190 at a left corner and 210 at a right one.
void DetectAreaImageDelegator::_applyCorner(int corner, const Delta& d)
{
    const double w = i_mmLastClip.getWidth();
    switch (corner) {
    case IDX_SIZE_LT:
    case IDX_SIZE_LB:
        _set(AbPropArea::AREA_SCAN, w - 2 * d.scan);
        break;
    case IDX_SIZE_RB:
    case IDX_SIZE_RT:
        _set(AbPropArea::AREA_SCAN, w + 2 * d.scan);
        break;
    default:
        return;
    }
    i_pnlAreaImagePanel->reportCrctClipValue(0);
    // The length follows the top corners alone; dragging a bottom corner changes just the width.
    if (corner == IDX_SIZE_LT || corner == IDX_SIZE_RT) {
        _set(AbPropArea::AREA_FEED, i_mmLastClip.getHeight() - d.feed);
        i_pnlAreaImagePanel->reportCrctClipValue(1);
    }
}

// ----- the origin on the strips

void AbAreaImageDelegator::_selectOrg(bool horizontal, const QPoint& p)
{
    i_pnlAreaImagePanel->requestPanelFocus();
    if (!i_propArea)
        return;
    const int target = horizontal ? IDX_IND_H : IDX_IND_V;
    const char* key = horizontal ? AbPropArea::ORG_X : AbPropArea::ORG_Y;
    double at;
    if (horizontal) {
        // The origin is stored relative to the clip, so clip position, origin and table margin add
        // up to the marker's place: 50 + 20 + 5 puts it at 75 mm. The vertical strip below does
        // the same with the bottom margins.
        const double right = i_infArea ? i_infArea->getTableRightRest() : 0.0;
        at = i_pnlAreaImagePanel
                 ->convPointToDot(target, cmn::PtDouble(_get(AbPropArea::AREA_X) + _get(key) + right, 0))
                 .x();
    } else {
        const double bottom = i_infArea ? i_infArea->getTableBottomRestTotal() + i_infArea->getTableBottomRest() : 0.0;
        at = i_pnlAreaImagePanel
                 ->convPointToDot(target, cmn::PtDouble(0, _get(AbPropArea::AREA_Y) + _get(key) + bottom))
                 .y();
    }
    const int pressed = horizontal ? p.x() : p.y();
    // A press further than DOTS_ORG_VALID from the marker starts no drag, so the motion listener
    // stays off.
    if (qAbs(at - pressed) > DOTS_ORG_VALID)
        return;
    // Just the coordinate along the strip is set; _dragOrg reads no other, and a press that picks
    // the clip sets the points anew.
    for (QPoint* point : {&i_ptAnchor, &i_ptLast, &i_ptStretched})
        horizontal ? point->setX(pressed) : point->setY(pressed);
    i_lastOrg = _get(key);
    _buildListener(true, target);
}

void AbAreaImageDelegator::_dragOrg(bool horizontal, const QPoint& p)
{
    if (!i_propArea)
        return;
    const auto along = [horizontal](const QPoint& q) { return horizontal ? q.x() : q.y(); };
    if (horizontal) {
        i_ptLast.setX(i_ptStretched.x());
        i_ptStretched.setX(p.x());
    } else {
        i_ptLast.setY(i_ptStretched.y());
        i_ptStretched.setY(p.y());
    }
    const cmn::DimDouble dpi = i_pnlAreaImagePanel->getDpiOf(horizontal ? IDX_IND_H : IDX_IND_V);
    // As with the clip, the previous point is replayed before the new one, each from the origin at
    // the press. An origin of 20 dragged 72 dots to the left at 72 dpi becomes 20 + 25.4 = 45.4,
    // then the correction for that axis runs before the display.
    for (int to : {along(i_ptLast), along(i_ptStretched)}) {
        const double d = deltaMm(along(i_ptAnchor), to, horizontal ? dpi.getWidth() : dpi.getHeight());
        _set(horizontal ? AbPropArea::ORG_X : AbPropArea::ORG_Y, i_lastOrg - d);
        if (horizontal)
            i_pnlAreaImagePanel->reportCrctOrgScan();
        else
            i_pnlAreaImagePanel->reportCrctOrgFeed();
        i_pnlAreaImagePanel->reportDisp();
    }
    i_pnlAreaImagePanel->reportChangePropValue();
}

void AbAreaImageDelegator::changeIndHSelected(const QPoint& p)
{
    _selectOrg(true, p);
}

void AbAreaImageDelegator::changeIndHDragged(const QPoint& p)
{
    _dragOrg(true, p);
}

void AbAreaImageDelegator::changeIndHEnd()
{
    _buildIndHListener(false);
}

void AbAreaImageDelegator::changeIndVSelected(const QPoint& p)
{
    _selectOrg(false, p);
}

void AbAreaImageDelegator::changeIndVDragged(const QPoint& p)
{
    _dragOrg(false, p);
}

void AbAreaImageDelegator::changeIndVEnd()
{
    _buildIndVListener(false);
}

// ----- keys and focus

void AbAreaImageDelegator::changeKeyPressed(const QString& keyName)
{
    if (!i_propArea)
        return;
    // The host supplies the step. Keys build on the current origin instead of a remembered one, so
    // repeated presses add up.
    const double step = i_pnlAreaImagePanel->getKeyMovValue();
    bool scan;
    // Up and Left add because the origin grows that way, the same direction as dragging the
    // marker.
    if (keyName == QLatin1String("Up")) {
        _set(AbPropArea::ORG_Y, _get(AbPropArea::ORG_Y) + step);
        scan = false;
    } else if (keyName == QLatin1String("Down")) {
        _set(AbPropArea::ORG_Y, _get(AbPropArea::ORG_Y) - step);
        scan = false;
    } else if (keyName == QLatin1String("Left")) {
        _set(AbPropArea::ORG_X, _get(AbPropArea::ORG_X) + step);
        scan = true;
    } else if (keyName == QLatin1String("Right")) {
        _set(AbPropArea::ORG_X, _get(AbPropArea::ORG_X) - step);
        scan = true;
    } else {
        // Other keys leave before any correction or report is sent.
        return;
    }
    i_idxRangeChanging = IDX_CHANGE_POS;
    if (scan)
        i_pnlAreaImagePanel->reportCrctOrgScan();
    else
        i_pnlAreaImagePanel->reportCrctOrgFeed();
    i_pnlAreaImagePanel->reportDisp();
    i_pnlAreaImagePanel->reportChangePropValue();
}

void AbAreaImageDelegator::changeFocusGet()
{
    i_pnlAreaImagePanel->setPanelFocusImage(true);
}

void AbAreaImageDelegator::changeFocusLost()
{
    i_pnlAreaImagePanel->setPanelFocusImage(false);
}

void AbAreaImageDelegator::changeScaleViewerPanelSelected(const QPoint&)
{
    i_pnlAreaImagePanel->requestPanelFocus();
}

} // namespace rip
