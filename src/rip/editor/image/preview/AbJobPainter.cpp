/*
 * Paints print jobs on the viewer and finds which copy, page, panel or tile lies under a point. A
 * job painter sizes its scale, turn and mirror transforms, asks its move object for box corners in
 * draw-area dots, and passes the resulting rectangles to the job drawer. These transform objects
 * keep their state between calls: the part's number must be set before a position is read, and the
 * transform size before a transform is built. In the job painters, drawing and point search share
 * _getRect, so a click is tested against the same box that painting uses. Two further painters
 * draw just a picture with a black frame and take no part in searching.
 */
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/PaintSizes.h"

#include "cmn/math/NumUtil.h"
#include "cmn/math/SizeCalc.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/viewer/StrategicViewer.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace rip {

namespace {

// With smoothing on, an edge at a fractional dot would be blended into its neighbour pixels;
// without it each pixel is either drawn or left alone.
void plainHints(QPainter& g)
{
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::SmoothPixmapTransform, false);
    g.setRenderHint(QPainter::TextAntialiasing, false);
}

// The copies drawn: never more than a job can have (a file may ask for more; the editor's
// check and the RIP refuse such a count).
int countOf(const std::optional<qint32>& v)
{
    // A missing count reads as 1. The clamp also raises a count below MIN_JOB_COPY, so the loops
    // that run from 1 to this value have fixed bounds whatever the job holds.
    return std::clamp(v.value_or(1), LimitLiteral::MIN_JOB_COPY, LimitLiteral::MAX_JOB_COPY);
}

// A rectangle that contains the point, Java's way: the far edges are outside.
bool containsPoint(const QRectF& r, const QPointF& q)
{
    // Because the far edges are outside, a point on the border between two touching boxes belongs
    // to one of them only: a box at x 10 with width 5 takes 10 up to just under 15, and its
    // neighbour starts at 15. A box with a zero or negative side contains nothing.
    return r.width() > 0 && r.height() > 0 && q.x() >= r.x() && q.y() >= r.y() && q.x() < r.x() + r.width()
           && q.y() < r.y() + r.height();
}

// Turns a viewer point into the coordinates that rectOf rectangles use, by taking off the corner
// of the draw area. With the area at (20, 30), the point (120, 80) becomes (100, 50).
// _checkDrawArea goes the other way and adds the corner to the rectangle.
QPointF relativeOf(StrategicViewer* viewer, const QPoint& p)
{
    const QRect area = viewer->getDrawArea();
    return QPointF(p.x() - area.x(), p.y() - area.y());
}

} // namespace

// ----- picture painter

AbJobAffinePainter::AbJobAffinePainter(std::shared_ptr<EditJobStructure> job)
    : i_strctEditJob(std::move(job))
    , i_drawerJob(std::make_unique<JobDrawer>(i_strctEditJob))
    , i_afnScale(std::make_unique<JobAffineScale>(i_strctEditJob))
    , i_afnRotate(std::make_unique<JobAffineRotate>(i_strctEditJob))
    , i_afnMirror(std::make_unique<JobAffineMirror>(i_strctEditJob))
{
}

// The plain form, with no test for visibility and no XOR mode. AbJobPainter replaces it with a
// version that has both.
void AbJobAffinePainter::paint(StrategicViewer* viewer, QPainter& g)
{
    plainHints(g);
    _execute(viewer, g);
}

// The move is left out here. Job painters multiply it on at the right, so it applies last and
// shifts by whole viewer dots that are neither scaled nor turned. The three factors depend on the
// size last given by _setTransformSize, where the painter calls it.
QTransform AbJobAffinePainter::_createGeneralAffine(StrategicViewer* viewer)
{
    // Qt composes left to right: the mirror applies first, then the turn, then the scale.
    return i_afnMirror->createAffine(viewer) * i_afnRotate->createAffine(viewer) * i_afnScale->createAffine(viewer);
}

// ----- job painter

AbJobPainter::AbJobPainter(std::shared_ptr<AbXmlArea> area, std::shared_ptr<XmlLayout> layout,
                           std::shared_ptr<XmlPrint> print, std::shared_ptr<EditJobStructure> job)
    : AbJobAffinePainter(std::move(job))
    , i_prmArea(std::move(area))
    , i_prmLayout(std::move(layout))
    , i_prmPrint(std::move(print))
{
}

// Runs from the constructors of the derived classes, not from the base constructor, where the
// virtual call could not yet reach the derived _createAffineMove. The base members must be filled
// by then, since the new move object receives them. With no mm size given, the transforms start
// from the preview's own pixel size.
void AbJobPainter::_init()
{
    i_afnMove = _createAffineMove();
    _setTransformSize(std::nullopt);
}

// A painter that reports no reach is never outside, so it is always painted and relies on the box
// tests inside _execute.
bool AbJobPainter::isOutside(StrategicViewer* viewer)
{
    const std::optional<QRectF> reach = _getReach(viewer);
    return reach && !_checkDrawArea(viewer, *reach);
}

void AbJobPainter::paint(StrategicViewer* viewer, QPainter& g)
{
    if (isOutside(viewer))
        return;
    plainHints(g);
    // XOR is the mode in which _execute starts. Code in it that needs ordinary pixels has to
    // switch to paint mode and back again, as the tile painter does for its numbers.
    JobDrawer::setXorWhite(g);
    _execute(viewer, g);
}

QRectF AbJobPainter::reachOf(const QRectF& whole)
{
    // Labels and register marks stand a little outside even the smallest job.
    constexpr double BAND = 64.0;
    // Each side grows by the full extent plus the band, so a 100 x 50 box at (0, 0) gets 164 dots
    // left and right and 114 above and below, and reaches from (-164, -114) to (264, 164). The
    // absolute value and normalized() matter for a box with negative sides, which would otherwise
    // shrink or be shifted.
    const double w = std::abs(whole.width()) + BAND;
    const double h = std::abs(whole.height()) + BAND;
    return whole.normalized().adjusted(-w, -h, w, h);
}

// Works out how many preview pixels cover the size mm, when the full preview p covers the size s.
// With p 400 x 200, s 100 x 50 and mm 50 x 25 at 0 degrees the result is 200 x 100. Without mm the
// preview size comes back unchanged.
QSize AbJobPainter::transformSizeDotOf(const QSize& p, cmn::DimDouble s, int rotate, const std::optional<int>& additional,
                                       const std::optional<cmn::DimDouble>& mm)
{
    // Two angles are in play: r is the combined turn that picks the branch below, while s
    // describes the job under its own rotation only. An extra quarter turn therefore swaps the
    // sides of s, so that they fit the same axes as mm.
    const int r = AbJobAffine::addRotation(rotate, additional);
    if (additional && (*additional == 90 || *additional == 270))
        s.exchange();
    if (!mm)
        return p;
    const auto nearest = [](double v) { return cmn::NumUtil::roundInt(v); };
    if ((r == 0 || r == 180) && s.getWidth() > 0 && s.getHeight() > 0)
        return QSize(nearest((p.width() * 25.4 / s.getWidth()) * mm->getWidth() / 25.4),
                     nearest((p.height() * 25.4 / s.getHeight()) * mm->getHeight() / 25.4));
    // The result stays in the axes of the unturned preview, so its width is matched with the
    // heights of s and mm. With p 400 x 200, s 50 x 100 and mm 25 x 50, the width is 400 / 100 *
    // 50 = 200 and the height 200 / 50 * 25 = 100.
    if ((r == 90 || r == 270) && s.getWidth() > 0 && s.getHeight() > 0)
        return QSize(nearest((p.width() * 25.4 / s.getHeight()) * mm->getHeight() / 25.4),
                     nearest((p.height() * 25.4 / s.getWidth()) * mm->getWidth() / 25.4));
    // A right angle gets this far only if a side of s is zero or negative. The branches above
    // would have to divide by it, so the size becomes 0 x 0 instead.
    if (r == 0 || r == 180 || r == 90 || r == 270)
        return QSize(0, 0);
    // An angle that is not one of the four right angles keeps the preview size, whatever mm says.
    return p;
}

// Gives one dot size to all three transforms so that they agree with each other; only the scale
// needs the mm size as well. The result depends on i_iAddRotate, so an extra turn has to be set
// before this call.
void AbJobPainter::_setTransformSize(const std::optional<cmn::DimDouble>& mm)
{
    const XmlEdit& edit = *i_strctEditJob->getEditParam();
    cmn::DimDouble s;
    if (const XmlEdit::DimRef scale = edit.getScale())
        s = *scale;
    const QSize dots = transformSizeDotOf(AbJobAffine::previewSize(*i_strctEditJob), s, edit.getRotate().value_or(0),
                                          i_iAddRotate, mm);
    i_afnScale->setTransformSize(mm, dots);
    i_afnRotate->setTransformSize(dots);
    i_afnMirror->setTransformSize(dots);
}

// The rectangle comes in relative to the draw area and is moved to viewer coordinates first.
// Merely touching is not enough: with the area starting at x 20, a box from -50 to 0 moves to -30
// to 20 and counts as not visible. A box without width or height is not visible either.
bool AbJobPainter::_checkDrawArea(StrategicViewer* viewer, const QRectF& rect)
{
    const QRect area = viewer->getDrawArea();
    const QRectF at(rect.x() + area.x(), rect.y() + area.y(), rect.width(), rect.height());
    return QRectF(area).intersects(at);
}

// Keeps the offset as given, but passes it to the move object only when the current model reports
// isVertical; with another model, or none, the move gets 0. The two values can therefore differ.
// Needs the move object that _init creates.
void AbJobPainter::setCenteringOffset(double mm)
{
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    const bool roll = model && model->isVertical();
    i_mmCenteringOffset = mm;
    i_afnMove->setCenteringOffset(roll ? mm : 0.0);
}

// Unlike the centring offset, the margin reaches the move object whatever the model is.
void AbJobPainter::setRBMargin(const cmn::DimDouble& mm)
{
    i_dmRBMargin = mm;
    i_afnMove->setRBMargin(mm);
}

// The two axes are converted separately because the viewer's horizontal and vertical resolution
// may differ. The viewer's dpi is dereferenced without a test, so it must be set.
QSizeF AbJobPainter::dotsOf(StrategicViewer* viewer, const cmn::DimDouble& mm)
{
    const cmn::DimDouble& dpi = *viewer->getDpi();
    return QSizeF(cmn::SizeCalc::realDot(mm.getWidth(), dpi.getWidth()),
                  cmn::SizeCalc::realDot(mm.getHeight(), dpi.getHeight()));
}

// Mixes units on purpose: the corner is already in draw-area dots, as the move objects return it,
// and only the size is still in mm.
QRectF AbJobPainter::rectOf(StrategicViewer* viewer, const cmn::PtDouble& at, const cmn::DimDouble& mm)
{
    return QRectF(QPointF(at.getX(), at.getY()), dotsOf(viewer, mm));
}

void AbJobPainter::_drawPicture(StrategicViewer* viewer, QPainter& g, const QTransform& transform, int page,
                                const std::optional<cmn::RectDouble>& part)
{
    // A part of no extent (a zero scale or size) is not drawn.
    if (!transform.isInvertible())
        return;
    // Replaces the painter's transform instead of adding to it. The reset afterwards matters
    // because the edge, cutline and label that follow are given as rectangles already in dots and
    // must not be scaled or turned again.
    g.setTransform(transform);
    if (part)
        i_drawerJob->drawPartial(viewer, g, page, part);
    else
        i_drawerJob->drawJob(viewer, g, page);
    g.resetTransform();
}

// The label occupies a band directly above the picture, as high as label size times number of
// lines: 5 mm and 2 lines make 10 mm, converted with the vertical dpi. The outer rectangle moves
// up by that band and grows by the same amount, so both rectangles keep the same bottom edge. A
// missing size or line count gives a band of 0.
void AbJobPainter::_drawLabel(StrategicViewer* viewer, QPainter& g, const QRectF& image)
{
    const XmlEdit& edit = *i_strctEditJob->getEditParam();
    if (!edit.getLabelPrint().value_or(false))
        return;
    const double mm = edit.getLabelSize().value_or(0.0) * edit.getPrintLabelStringLine().value_or(0);
    const double l = cmn::SizeCalc::realDot(mm, viewer->getDpi()->getHeight());
    i_drawerJob->drawExtend(viewer, g, QRectF(image.x(), image.y() - l, image.width(), image.height() + l), image);
}

// ----- one job

JobPainter::JobPainter(std::shared_ptr<AbXmlArea> area, std::shared_ptr<XmlLayout> layout,
                       std::shared_ptr<XmlPrint> print, std::shared_ptr<EditJobStructure> job)
    : AbJobPainter(std::move(area), std::move(layout), std::move(print), std::move(job))
{
    _init();
}

std::unique_ptr<AbJobAffineMove> JobPainter::_createAffineMove()
{
    return std::make_unique<JobAffineMove>(i_prmArea, i_prmLayout, i_prmPrint, i_strctEditJob);
}

QTransform JobPainter::_createAffine(StrategicViewer* viewer)
{
    return _createGeneralAffine(viewer) * i_afnMove->createAffine(viewer);
}

// Besides returning the box this sets the transform size, so it must run before _createAffine. The
// two sizes differ in meaning: the transforms get the size of the drawn picture, while the
// returned box has the size of the whole job.
QRectF JobPainter::_getRect(StrategicViewer* viewer)
{
    _setTransformSize(PaintSizes::getDrawImageJobSize(i_strctEditJob.get()));
    return rectOf(viewer, i_afnMove->getPosition(viewer), PaintSizes::getJobSize(i_strctEditJob.get()));
}

void JobPainter::_execute(StrategicViewer* viewer, QPainter& g)
{
    const EditJobStructure* job = i_strctEditJob.get();
    const XmlEdit& edit = *job->getEditParam();
    const QRectF rect = _getRect(viewer);
    if (!_checkDrawArea(viewer, rect))
        return;
    // With trimming on, only the picture rectangle of the job is drawn; an empty optional makes
    // _drawPicture draw the full page.
    _drawPicture(viewer, g, _createAffine(viewer), 1,
                 edit.queryTriming() == 1 ? std::optional(PaintSizes::getDrawImageJobRect(job)) : std::nullopt);
    // The picture's box serves as the inner rectangle for the edge, the register marks and the
    // label, each of which is drawn around it.
    const QRectF image = rectOf(viewer, _move().getDrawImagePosition(viewer), PaintSizes::getDrawImageJobSize(job));
    if (edit.queryEdgeExtending() == 1)
        i_drawerJob->drawEdge(viewer, g, rectOf(viewer, _move().getEdgePosition(viewer), PaintSizes::getJobEdgeSize(job)),
                              image);
    if (edit.getPrintCutline().value_or(false))
        i_drawerJob->drawCutline(viewer, g,
                                 rectOf(viewer, _move().getCutlinePosition(viewer), PaintSizes::getJobCutlineSize(job)));
    if (edit.queryRegisterMarkShape() != 0)
        i_drawerJob->drawExtend(
            viewer, g, rectOf(viewer, _move().getRegMarkPosition(viewer), PaintSizes::getJobRegMarkSize(job)), image);
    _drawLabel(viewer, g, image);
}

// A miss still returns a result object, with its hit flag false, so the caller has to look at the
// flag and not at the pointer.
std::shared_ptr<IfSearchResult> JobPainter::searchPoint(StrategicViewer* viewer, const QPoint& p)
{
    return std::make_shared<SearchResultJob>(i_strctEditJob->getSubDir(),
                                             containsPoint(_getRect(viewer), relativeOf(viewer, p)));
}

// ----- pages

JobPainterPages::JobPainterPages(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                                 std::shared_ptr<EditJobStructure> job)
    : AbJobPainter(std::move(area), nullptr, std::move(print), std::move(job))
{
    _init();
}

std::unique_ptr<AbJobAffineMove> JobPainterPages::_createAffineMove()
{
    return std::make_unique<JobAffineMovePages>(i_prmPrint, i_prmArea, i_strctEditJob);
}

int JobPainterPages::_copies() const
{
    return countOf(i_strctEditJob->getEditParam()->getDuplicateCount());
}

// The page and copy numbers stay set on the move object after the return. _execute relies on this
// when it asks for the picture, edge and cutline positions without naming the page again.
QTransform JobPainterPages::_createAffine(StrategicViewer* viewer, int page, int copy)
{
    _move().setPageNumber(page);
    _move().setDuplicateNumber(copy);
    return _createGeneralAffine(viewer) * i_afnMove->createAffine(viewer);
}

// The numbers go in before getPosition, which would otherwise answer for whichever page and copy
// were asked for last. Here page is the place in the list of printed pages, not the page's number
// in the job.
QRectF JobPainterPages::_getRect(StrategicViewer* viewer, int page, int copy)
{
    _move().setPageNumber(page);
    _move().setDuplicateNumber(copy);
    _setTransformSize(PaintSizes::getDrawImageJobSize(i_strctEditJob.get()));
    return rectOf(viewer, i_afnMove->getPosition(viewer), PaintSizes::getJobSize(i_strctEditJob.get()));
}

// Extends the first box to the full output size while keeping its bottom right corner, as further
// parts lie to the left and above. A first box at (300, 400) of 100 x 50 with an output of 250 x
// 120 has its corner at (400, 450), which gives (150, 330) as the new top left.
static QRectF wholeOf(StrategicViewer* viewer, const QRectF& first, const cmn::DimDouble& outputMm)
{
    const QSizeF o = AbJobPainter::dotsOf(viewer, outputMm);
    return QRectF(first.x() + first.width() - o.width(), first.y() + first.height() - o.height(), o.width(), o.height());
}

// Leaves the move object at page 1, copy 1, so a position read afterwards belongs to that part.
QRectF JobPainterPages::getJobRect(StrategicViewer* viewer, bool whole)
{
    const QRectF first = _getRect(viewer, 1, 1);
    return whole ? wholeOf(viewer, first, PaintSizes::getJobOutputSize(*i_prmPrint, i_strctEditJob.get())) : first;
}

void JobPainterPages::_execute(StrategicViewer* viewer, QPainter& g)
{
    const EditJobStructure* job = i_strctEditJob.get();
    const XmlEdit& edit = *job->getEditParam();
    const QList<qint32> pages = job->getPrintPages(*i_prmPrint);
    const int copies = _copies();
    for (int p = 1; p <= pages.size(); ++p) {
        for (int d = 1; d <= copies; ++d) {
            const QRectF rect = _getRect(viewer, p, d);
            // Goes on with the next copy instead of ending the loop, since a later copy or page
            // may lie inside the draw area even if this one does not.
            if (!_checkDrawArea(viewer, rect))
                continue;
            // Only the first copy of a page carries the picture and its surroundings; the others
            // are drawn as a simple box, which spares drawing the same picture again.
            if (d != 1) {
                i_drawerJob->drawSimplicity(viewer, g, rect);
                continue;
            }
            // Place and content use different numbers: p is the position in the print list,
            // pages.at(p - 1) the page to show. If pages 3 and 5 are printed, p = 2 puts page 5 in
            // the second place.
            _drawPicture(viewer, g, _createAffine(viewer, p, 1), pages.at(p - 1),
                         edit.queryTriming() == 1 ? std::optional(PaintSizes::getDrawImageJobRect(job)) : std::nullopt);
            const QRectF image = rectOf(viewer, _move().getDrawImagePosition(viewer), PaintSizes::getDrawImageJobSize(job));
            if (edit.queryEdgeExtending() == 1)
                i_drawerJob->drawEdge(viewer, g,
                                      rectOf(viewer, _move().getEdgePosition(viewer), PaintSizes::getJobEdgeSize(job)),
                                      image);
            if (edit.getPrintCutline().value_or(false))
                i_drawerJob->drawCutline(
                    viewer, g, rectOf(viewer, _move().getCutlinePosition(viewer), PaintSizes::getJobCutlineSize(job)));
            _drawLabel(viewer, g, image);
        }
    }
}

// Tests the boxes in the order in which they are painted and stops at the first hit. The last
// argument is true for a hit on anything but copy 1 of the first printed page.
std::shared_ptr<IfSearchResult> JobPainterPages::searchPoint(StrategicViewer* viewer, const QPoint& p)
{
    const QPointF q = relativeOf(viewer, p);
    const int pages = int(i_strctEditJob->getPrintPages(*i_prmPrint).size());
    const int copies = _copies();
    for (int page = 1; page <= pages; ++page)
        for (int d = 1; d <= copies; ++d)
            if (containsPoint(_getRect(viewer, page, d), q))
                return std::make_shared<SearchResultPages>(i_strctEditJob->getSubDir(), true, page != 1 || d != 1);
    return std::make_shared<SearchResultPages>(i_strctEditJob->getSubDir(), false, false);
}

// ----- copies

JobPainterDuplicate::JobPainterDuplicate(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                                         std::shared_ptr<EditJobStructure> job)
    : AbJobPainter(std::move(area), nullptr, std::move(print), std::move(job))
{
    _init();
}

std::unique_ptr<AbJobAffineMove> JobPainterDuplicate::_createAffineMove()
{
    return std::make_unique<JobAffineMoveDuplicate>(i_prmPrint, i_prmArea, i_strctEditJob);
}

int JobPainterDuplicate::_copies() const
{
    return countOf(i_strctEditJob->getEditParam()->getDuplicateCount());
}

QTransform JobPainterDuplicate::_createAffine(StrategicViewer* viewer, int copy)
{
    _move().setDuplicateNumber(copy);
    return _createGeneralAffine(viewer) * i_afnMove->createAffine(viewer);
}

// Selects the copy first, then sizes the transforms, then reads the position. All copies have the
// same size, so only the position depends on the copy number.
QRectF JobPainterDuplicate::_getRect(StrategicViewer* viewer, int copy)
{
    _move().setDuplicateNumber(copy);
    _setTransformSize(PaintSizes::getDrawImageJobSize(i_strctEditJob.get()));
    return rectOf(viewer, i_afnMove->getPosition(viewer), PaintSizes::getJobSize(i_strctEditJob.get()));
}

// The whole rectangle is built from copy 1, the bottom right one, and the output size; it does not
// visit the other copies. Copy 1 stays selected on the move object.
QRectF JobPainterDuplicate::getJobRect(StrategicViewer* viewer, bool whole)
{
    const QRectF first = _getRect(viewer, 1);
    return whole ? wholeOf(viewer, first, PaintSizes::getJobOutputSize(*i_prmPrint, i_strctEditJob.get())) : first;
}

void JobPainterDuplicate::_execute(StrategicViewer* viewer, QPainter& g)
{
    const EditJobStructure* job = i_strctEditJob.get();
    const XmlEdit& edit = *job->getEditParam();
    const int copies = _copies();
    for (int d = 1; d <= copies; ++d) {
        const QRectF rect = _getRect(viewer, d);
        if (!_checkDrawArea(viewer, rect))
            continue;
        // Copies after the first get a simple box. What follows the test therefore runs once at
        // most, with copy 1 selected for the edge, cutline and register mark positions.
        if (d != 1) {
            i_drawerJob->drawSimplicity(viewer, g, rect);
            continue;
        }
        _drawPicture(viewer, g, _createAffine(viewer, 1), 1,
                     edit.queryTriming() == 1 ? std::optional(PaintSizes::getDrawImageJobRect(job)) : std::nullopt);
        const QRectF image = rectOf(viewer, _move().getDrawImagePosition(viewer), PaintSizes::getDrawImageJobSize(job));
        if (edit.queryEdgeExtending() == 1)
            i_drawerJob->drawEdge(viewer, g,
                                  rectOf(viewer, _move().getEdgePosition(viewer), PaintSizes::getJobEdgeSize(job)), image);
        if (edit.getPrintCutline().value_or(false))
            i_drawerJob->drawCutline(
                viewer, g, rectOf(viewer, _move().getCutlinePosition(viewer), PaintSizes::getJobCutlineSize(job)));
        if (edit.queryRegisterMarkShape() != 0)
            i_drawerJob->drawExtend(
                viewer, g, rectOf(viewer, _move().getRegMarkPosition(viewer), PaintSizes::getJobRegMarkSize(job)), image);
        _drawLabel(viewer, g, image);
    }
}

// The first copy whose box contains the point decides, and the last argument tells whether it was
// a copy other than the first, the one that shows the picture.
std::shared_ptr<IfSearchResult> JobPainterDuplicate::searchPoint(StrategicViewer* viewer, const QPoint& p)
{
    const QPointF q = relativeOf(viewer, p);
    const int copies = _copies();
    for (int d = 1; d <= copies; ++d)
        if (containsPoint(_getRect(viewer, d), q))
            return std::make_shared<SearchResultDuplicate>(i_strctEditJob->getSubDir(), true, d != 1);
    return std::make_shared<SearchResultDuplicate>(i_strctEditJob->getSubDir(), false, false);
}

// ----- panels

JobPainterPanel::JobPainterPanel(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                                 std::shared_ptr<EditJobStructure> job)
    : AbJobPainter(std::move(area), nullptr, std::move(print), std::move(job))
{
    _init();
}

std::unique_ptr<AbJobAffineMove> JobPainterPanel::_createAffineMove()
{
    return std::make_unique<JobAffineMovePanel>(i_prmPrint, i_prmArea, i_strctEditJob);
}

// Lists the panels to draw as (scan, feed) from 1, row by row along the feed. For the seal type
// cells are numbered (f - 1) * scanCount + s and only those up to the seal count stay: 3 per row
// and 4 seals give (1,1), (2,1), (3,1), (1,2). With no seals the list is empty.
QList<QPoint> JobPainterPanel::panelsOf(const Grid& grid)
{
    QList<QPoint> panels;
    const bool seal = grid.type == XmlEdit::IDX_PANEL_SEAL;
    const auto within = [&](int s, int f) { return !seal || (f - 1) * grid.scanCount + s <= grid.seals; };
    for (int f = 1; f <= grid.feedCount; ++f) {
        for (int s = 1; s <= grid.scanCount && within(s, f); ++s) {
            // In type B the odd columns lose their panel in the last row once the rows before it
            // already fill the area. With 4 rows, a job height of 100 and an area height of 300, 3
            // * 100 reaches 300, so (1,4) and (3,4) drop out while (2,4) stays.
            if (grid.type == XmlEdit::IDX_PANEL_B && f == grid.feedCount && s % 2 == 1
                && (f - 1) * grid.job.getHeight() >= grid.area.getHeight())
                continue;
            // The same rule with the axes exchanged for type C: odd rows lose their last column.
            // With 3 columns, a job width of 50 and an area width of 100, 2 * 50 reaches 100, so
            // (3,1) is left out and (3,2) stays.
            if (grid.type == XmlEdit::IDX_PANEL_C && s == grid.scanCount && f % 2 == 1
                && (s - 1) * grid.job.getWidth() >= grid.area.getWidth())
                continue;
            panels.append(QPoint(s, f));
        }
        // Cell scanCount + 1 of this row has the same number as the first cell of the next row, so
        // the loop ends as soon as the next row would have no seal. For other types the test
        // always passes.
        if (!within(grid.scanCount + 1, f))
            break;
    }
    return panels;
}

QList<QPoint> JobPainterPanel::_panels()
{
    const EditJobStructure* job = i_strctEditJob.get();
    const XmlEdit& edit = *job->getEditParam();
    Grid grid;
    grid.type = edit.getPanelType().value_or(XmlEdit::IDX_PANEL_OFF);
    grid.scanCount = PaintSizes::getScanPanelNm(job);
    grid.feedCount = PaintSizes::getFeedPanelNm(job);
    grid.seals = edit.getSealCounts().value_or(0);
    grid.job = PaintSizes::getJobSize(job);
    grid.area = cmn::DimDouble(edit.getPanelScanSize().value_or(0.0), edit.getPanelFeedSize().value_or(0.0));
    // The move object needs the grid's counts before it is asked for a panel's position. _execute
    // and searchPoint get this done by fetching the list before they read any box.
    _move().setPanelNm(grid.scanCount, grid.feedCount);
    return panelsOf(grid);
}

QTransform JobPainterPanel::_createAffine(StrategicViewer* viewer, int scan, int feed)
{
    _move().setPanelNumber(scan, feed);
    return _createGeneralAffine(viewer) * i_afnMove->createAffine(viewer);
}

// Panels may differ in size, so the picture size and the box size are both asked for by panel, and
// the transforms are sized anew on each call.
QRectF JobPainterPanel::_getRect(StrategicViewer* viewer, int scan, int feed)
{
    _move().setPanelNumber(scan, feed);
    _setTransformSize(PaintSizes::getDrawImagePanelSize(i_strctEditJob.get(), scan, feed));
    return rectOf(viewer, i_afnMove->getPosition(viewer), PaintSizes::getPanelSize(i_strctEditJob.get(), scan, feed));
}

QRectF JobPainterPanel::getJobRect(StrategicViewer* viewer, bool whole)
{
    const QRectF first = _getRect(viewer, 1, 1);
    return whole ? wholeOf(viewer, first, PaintSizes::getJobOutputSize(*i_prmPrint, i_strctEditJob.get())) : first;
}

void JobPainterPanel::_execute(StrategicViewer* viewer, QPainter& g)
{
    const EditJobStructure* job = i_strctEditJob.get();
    const XmlEdit& edit = *job->getEditParam();
    for (const QPoint& panel : _panels()) {
        const QRectF rect = _getRect(viewer, panel.x(), panel.y());
        if (!_checkDrawArea(viewer, rect))
            continue;
        // Only panel (1,1) shows its part of the picture; the others are simple boxes.
        if (panel != QPoint(1, 1)) {
            i_drawerJob->drawSimplicity(viewer, g, rect);
            continue;
        }
        // A panel is always drawn as a part of the picture, whether or not the job is trimmed.
        _drawPicture(viewer, g, _createAffine(viewer, 1, 1), 1, PaintSizes::getDrawImagePanelRect(job, 1, 1));
        if (edit.queryEdgeExtending() == 1)
            i_drawerJob->drawEdge(
                viewer, g, rectOf(viewer, _move().getEdgePosition(viewer), PaintSizes::getPanelEdgeSize(job, 1, 1)),
                rectOf(viewer, _move().getDrawImagePosition(viewer), PaintSizes::getDrawImagePanelSize(job, 1, 1)));
    }
}

// The panel list is built once before the loop, so cells that are left out of the grid cannot be
// hit.
std::shared_ptr<IfSearchResult> JobPainterPanel::searchPoint(StrategicViewer* viewer, const QPoint& p)
{
    const QPointF q = relativeOf(viewer, p);
    for (const QPoint& panel : _panels())
        if (containsPoint(_getRect(viewer, panel.x(), panel.y()), q))
            return std::make_shared<SearchResultPanel>(i_strctEditJob->getSubDir(), true, panel != QPoint(1, 1));
    return std::make_shared<SearchResultPanel>(i_strctEditJob->getSubDir(), false, false);
}

// ----- tiles

JobPainterTile::JobPainterTile(std::shared_ptr<AbXmlArea> area, std::shared_ptr<EditJobStructure> job)
    : AbJobPainter(std::move(area), nullptr, nullptr, std::move(job))
{
    // A tiled job has neither layout nor print parameters here: both pointers are null in the base
    // class, so code in this class must not dereference them.
    _init();
}

std::unique_ptr<AbJobAffineMove> JobPainterTile::_createAffineMove()
{
    return std::make_unique<JobAffineMoveTile>(i_prmArea, i_strctEditJob);
}

// A job without a tile list counts as having no printed tiles, so painting and searching simply
// find nothing to do.
QList<QPoint> JobPainterTile::_printed() const
{
    const XmlEdit::TileListRef tiles = i_strctEditJob->getEditParam()->getTilePrintTile();
    return tiles ? *tiles : QList<QPoint>();
}

// Tiles are numbered from 1 but the rotation is looked up from 0, so tile (1,1) asks for entry
// (0,0).
int JobPainterTile::_rotation(const QPoint& tile) const
{
    return i_strctEditJob->getEditParam()->queryTileRotate(tile.x() - 1, tile.y() - 1);
}

// With a tile, gives its extra turn to the scale and rotate transforms, where it stays until the
// next call. Without one, clears that turn and returns a transform of zeros, which cannot be
// inverted and which _drawPicture would refuse to draw.
QTransform JobPainterTile::_createAffine(StrategicViewer* viewer, const std::optional<QPoint>& tile)
{
    if (!tile) {
        i_afnScale->setAdditionalRotate(std::nullopt);
        i_afnRotate->setAdditionalRotate(std::nullopt);
        return QTransform(0, 0, 0, 0, 0, 0);
    }
    const int rotation = _rotation(*tile);
    i_afnScale->setAdditionalRotate(rotation);
    i_afnRotate->setAdditionalRotate(rotation);
    _move().setSelectionTileNumber(tile);
    return _createGeneralAffine(viewer) * i_afnMove->createAffine(viewer);
}

// The tile's turn is set only around _setTransformSize, because the dot size depends on it, and is
// cleared again straight away. The transform objects get their own extra turn later, in
// _createAffine. The tile stays selected on the move object for the position reads that follow.
QRectF JobPainterTile::_getRect(StrategicViewer* viewer, const QPoint& tile)
{
    _setAdditionalRotate(_rotation(tile));
    _setTransformSize(JobSizeCalc::getDrawImageTileSize(i_strctEditJob.get(), &tile));
    _setAdditionalRotate(std::nullopt);
    _move().setSelectionTileNumber(tile);
    return rectOf(viewer, i_afnMove->getPosition(viewer), JobSizeCalc::getTileSize(i_strctEditJob.get(), &tile));
}

QRectF JobPainterTile::getJobRect(StrategicViewer* viewer, const std::optional<QPoint>& tile)
{
    if (tile)
        return _getRect(viewer, *tile);
    // The true union of every printed tile (tiles may lie anywhere once placed freely).
    QRectF all;
    // A rectangle that is still null is replaced by the first tile's box, and later boxes are
    // joined to it. With no printed tile the answer is an empty rectangle at the origin.
    for (const QPoint& t : _printed())
        all = all.isNull() ? _getRect(viewer, t) : all.united(_getRect(viewer, t));
    return all.isNull() ? QRectF(0, 0, 0, 0) : all;
}

// Marks where the tile proper ends inside its picture. Each line takes its fixed coordinate from
// the tile's original box and its length from the picture. With a picture of 220 x 120 at (100,
// 100) and an original box of 200 x 100 at (110, 110), the top line runs from (100, 110) to (320,
// 110) and the bottom one lies at y 210. The tile must already be selected on the move object.
void JobPainterTile::_drawOverlapLine(StrategicViewer* viewer, QPainter& g, const QPoint& tile)
{
    const EditJobStructure* job = i_strctEditJob.get();
    const XmlEdit& edit = *job->getEditParam();
    if (edit.getTileOverlap().value_or(0.0) == 0.0)
        return;
    const cmn::PtDouble o = _move().getOriginalTilePosition(viewer);
    const cmn::PtDouble i = _move().getDrawImagePosition(viewer);
    const QSizeF t = dotsOf(viewer, JobSizeCalc::getDrawImageTileSize(job, &tile));
    const cmn::RectDouble r = edit.getRotatedTileRect(tile);
    const QSizeF wh = dotsOf(viewer, cmn::DimDouble(r.getWidth(), r.getHeight()));
    if (edit.getTileRotatedOverlapTop(tile))
        i_drawerJob->drawOverlapLine(viewer, g, QLineF(i.getX(), o.getY(), i.getX() + t.width(), o.getY()));
    if (edit.getTileRotatedOverlapLeft(tile))
        i_drawerJob->drawOverlapLine(viewer, g, QLineF(o.getX(), i.getY(), o.getX(), i.getY() + t.height()));
    if (edit.getTileRotatedOverlapBottom(tile))
        i_drawerJob->drawOverlapLine(
            viewer, g, QLineF(i.getX(), o.getY() + wh.height(), i.getX() + t.width(), o.getY() + wh.height()));
    if (edit.getTileRotatedOverlapRight(tile))
        i_drawerJob->drawOverlapLine(
            viewer, g, QLineF(o.getX() + wh.width(), i.getY(), o.getX() + wh.width(), i.getY() + t.height()));
}

void JobPainterTile::_drawPrintTileNo(QPainter& g, int number, const QRectF& rect, int rotation)
{
    const QString text = QString::number(number);
    const QFontMetrics metrics(i_fntInd);
    const int textWidth = metrics.horizontalAdvance(text);
    const int boxW = textWidth + 2;
    const int boxH = i_dotIndBaseline + 3;
    const bool upright = rotation == 0 || rotation == 180;
    // For a quarter turn the text runs along the rectangle's height, so the two extents change
    // places before the size test.
    const double availW = upright ? rect.width() : rect.height();
    const double availH = upright ? rect.height() : rect.width();
    // The limits are one dot larger than the box, because the outline of a rectangle w dots wide
    // covers w + 1 pixels. A tile too small for its number gets none.
    if (availW < textWidth + 3 || availH < i_dotIndBaseline + 4)
        return;
    const int halfW = (upright ? boxW : boxH) / 2;
    const int halfH = (upright ? boxH : boxW) / 2;
    double x = int(rect.x() + rect.width() / 2 - halfW) - 1;
    double y = int(rect.y() + rect.height() / 2 - halfH) - 1;
    if (rotation == 90)
        x += boxH;
    else if (rotation == 180) {
        x += boxW;
        y += boxH;
    } else if (rotation == 270)
        y += boxW;
    g.translate(x, y);
    g.rotate(-rotation);
    g.fillRect(QRect(0, 0, boxW, boxH), Qt::white);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(0, 0, boxW, boxH));
    g.setFont(i_fntInd);
    g.drawText(1, i_dotIndBaseline + 1, text);
    g.resetTransform();
}

void JobPainterTile::_execute(StrategicViewer* viewer, QPainter& g)
{
    const EditJobStructure* job = i_strctEditJob.get();
    const XmlEdit& edit = *job->getEditParam();
    // The font and its baseline are set before the loop because _drawPrintTileNo reads both when
    // it measures and places a number.
    i_fntInd = QFont(QString::fromLatin1(FONT_NAME_SEL), FONT_PT_SEL);
    i_fntInd.setStyleHint(QFont::Monospace);
    const QFontMetrics metrics(i_fntInd);
    i_dotIndBaseline = metrics.leading() + metrics.ascent();
    const QList<QPoint> tiles = _printed();
    for (int n = 0; n < tiles.size(); ++n) {
        const QPoint t = tiles.at(n);
        const QRectF rect = _getRect(viewer, t);
        if (!_checkDrawArea(viewer, rect))
            continue;
        const int rotation = _rotation(t);
        // Follows _getRect, which has just set the transform size for this tile; the transform is
        // finished before later calls change that state.
        const QTransform transform = _createAffine(viewer, t);
        // The drawer needs the tile's turn only for the picture. It is cleared right after, so
        // that it does not carry over to the lines and boxes drawn next.
        i_drawerJob->setAdditionalRotate(rotation);
        _drawPicture(viewer, g, transform, 1, JobSizeCalc::getDrawImageTileRect(job, &t));
        i_drawerJob->setAdditionalRotate(std::nullopt);
        if (edit.getTilePrintOverlapLine().value_or(false))
            _drawOverlapLine(viewer, g, t);
        const bool cut = edit.getPrintCutline().value_or(false);
        // Worked out even when no cutline is printed, but then not used: the cutline box counts
        // below only if cut is set.
        const QRectF cutRect = rectOf(viewer, _move().getCutlinePosition(viewer), JobSizeCalc::getTileCutlineSize(job, &t));
        if (cut)
            i_drawerJob->drawCutline(viewer, g, cutRect);
        // One extended side is enough for the outer box to be drawn, and a printed label is enough
        // by itself.
        if (JobSizeCalc::getTileExtendTop(job, &t) > 0 || JobSizeCalc::getTileExtendLeft(job, &t) > 0
            || JobSizeCalc::getTileExtendBottom(job, &t) > 0 || JobSizeCalc::getTileExtendRight(job, &t) > 0
            || edit.getLabelPrint().value_or(false)) {
            // The inner border is the cutline when one is printed and the picture's own box
            // otherwise.
            const QRectF inner =
                cut ? cutRect
                    : rectOf(viewer, _move().getDrawImagePosition(viewer), JobSizeCalc::getDrawImageTileSize(job, &t));
            i_drawerJob->drawExtend(viewer, g,
                                    rectOf(viewer, _move().getExtendPosition(viewer), JobSizeCalc::getTileExtendSize(job, &t)),
                                    inner);
        }
        // The number is a white box with black text and must cover what lies under it, which XOR
        // would not do. XOR comes back afterwards for the next tile.
        JobDrawer::setPaintMode(g);
        // The number is the place in the print list, counted over skipped tiles too, so a tile
        // keeps its number when others are scrolled out of view.
        _drawPrintTileNo(g, n + 1, _getRect(viewer, t), rotation);
        JobDrawer::setXorWhite(g);
    }
    // Clears the extra turn that the last drawn tile left on the scale and rotate transforms.
    _createAffine(viewer, std::nullopt);
}

// Where tiles overlap, the one that comes first in the print list is found.
std::shared_ptr<IfSearchResult> JobPainterTile::searchPoint(StrategicViewer* viewer, const QPoint& p)
{
    const QPointF q = relativeOf(viewer, p);
    for (const QPoint& t : _printed())
        if (containsPoint(_getRect(viewer, t), q))
            return std::make_shared<SearchResultTile>(i_strctEditJob->getSubDir(), true, t);
    return std::make_shared<SearchResultTile>(i_strctEditJob->getSubDir(), false, std::nullopt);
}

// Only the selected tile can be hit, so it is found even where an earlier tile covers the same
// point. A tile that is not in the print list gives a miss.
std::shared_ptr<IfSearchResult> JobPainterTile::searchPoint(StrategicViewer* viewer, const QPoint& p,
                                                            const QPoint& selected)
{
    const QPointF q = relativeOf(viewer, p);
    for (const QPoint& t : _printed())
        if (t == selected && containsPoint(_getRect(viewer, t), q))
            return std::make_shared<SearchResultTile>(i_strctEditJob->getSubDir(), true, t);
    return std::make_shared<SearchResultTile>(i_strctEditJob->getSubDir(), false, std::nullopt);
}

// ----- whole picture of a tiled job

TileJobPainter::TileJobPainter(std::shared_ptr<EditJobStructure> job)
    : AbJobAffinePainter(std::move(job))
{
}

// Uses the general transform without a move, because the picture is not placed on the print area
// here. The reset and the paint mode come before the frame, which is drawn in plain viewer pixels.
void TileJobPainter::_execute(StrategicViewer* viewer, QPainter& g)
{
    g.setTransform(_createGeneralAffine(viewer));
    i_drawerJob->drawJob(viewer, g);
    g.resetTransform();
    JobDrawer::setPaintMode(g);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(0, 0, viewer->width(), viewer->height()));
}

// ----- trimming controls

TrimmingJobPainter::TrimmingJobPainter(std::shared_ptr<XmlPrint> print, std::shared_ptr<EditJobStructure> job)
    : i_prmPrint(std::move(print))
    , i_strctEditJob(std::move(job))
{
}

// Shows the page to be trimmed, stretched over the whole viewer: page 1 for a job of one page,
// otherwise the first page to be printed.
void TrimmingJobPainter::paint(StrategicViewer* viewer, QPainter& g)
{
    const EditJobStructure::Images images = i_strctEditJob->getJobImages();
    int page = 1;
    if (i_strctEditJob->getPages() != 1) {
        const QList<qint32> pages = i_strctEditJob->getPrintPages(*i_prmPrint);
        // With no page to print, 0 is a page that cannot exist, and the test below then leaves
        // without drawing anything.
        page = pages.isEmpty() ? 0 : pages.first();
    }
    const QSize p = AbJobAffine::previewSize(*i_strctEditJob);
    // Guards the two uses that follow: the page has to be a valid index into the images, and both
    // preview sides must be above 0 because the scale divides by them.
    if (!images || page < 1 || page > images->size() || p.isEmpty())
        return;
    plainHints(g);
    JobDrawer::setPaintMode(g);
    // The axes scale separately, so the proportions may change: a 400 x 400 preview in a 200 x 100
    // viewer gets the factors 0.5 and 0.25.
    g.scale(double(viewer->width()) / p.width(), double(viewer->height()) / p.height());
    g.drawImage(QPointF(0, 0), images->at(page - 1));
    g.resetTransform();
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    // One dot less on each side, since the outline extends one pixel past the given size and would
    // otherwise fall outside the viewer at the right and bottom.
    g.drawRect(QRect(0, 0, viewer->width() - 1, viewer->height() - 1));
}

} // namespace rip
