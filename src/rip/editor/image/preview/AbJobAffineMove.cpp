/*
 * Works out where a job's picture, cut line, edge and register marks go in a viewer, for a whole
 * job, one copy, one page, one panel or one tile. Each public getter picks a size and an inset and
 * passes them to its class's _getPosition, which adds up millimetres and ends in _toDots. _frame
 * supplies the parts common to all classes: print area, origin and policy shift. The size is
 * always added, so the result is the corner farthest from the margin. Margin, centring offset and
 * the copy, page, panel or tile number are read from members and must be set beforehand.
 */
#include "rip/editor/image/preview/AbJobAffineMove.h"
#include "rip/editor/image/preview/PaintSizes.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/image/JobSizeCalc.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PositionTile.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/viewer/StrategicViewer.h"

#include <algorithm>

namespace rip {

namespace {

// Applied on both axes, and only when the job prints a cut line.
constexpr double CUTLINE_SHIFT_MM = 0.2;

double cutlineShift(const XmlEdit& edit)
{
    return edit.getPrintCutline().value_or(false) ? CUTLINE_SHIFT_MM : 0.0;
}

cmn::PtDouble offsetOf(const EditJobStructure& job)
{
    return PaintSizes::getOffset(&job);
}

// ceil(n / c) for positive counts.
int rowsOf(int n, int perRow)
{
    // A row length of zero or less would break the division, so it counts as one item per row. 7
    // items in rows of 3 give (7 + 2) / 3 = 3 rows.
    return perRow <= 0 ? n : (n + perRow - 1) / perRow;
}

} // namespace

AbJobAffineMove::AbJobAffineMove(std::shared_ptr<AbXmlArea> area, std::shared_ptr<EditJobStructure> job)
    : AbJobAffine(std::move(job))
    , i_prmArea(std::move(area))
{
}

// A pure translation: scaling and rotation are not part of it. The derived class decides the
// position through _getDrawImagePosition.
QTransform AbJobAffineMove::createAffine(StrategicViewer* viewer)
{
    const cmn::PtDouble p = _getDrawImagePosition(viewer);
    return QTransform::fromTranslate(p.getX(), p.getY());
}

// Gives the part of the size to subtract so that the offset refers to the corner (0), centre (1)
// or far end (2) of the job. A width of 80 gives 0, 40 or 80. PosAdjRule::markOffset adds the same
// shares when it goes the other way.
cmn::DimDouble AbJobAffineMove::_getPolicyMove(const cmn::DimDouble& size)
{
    const int scan = i_prmArea->getPlacePolicyScan().value_or(0);
    const int feed = i_prmArea->getPlacePolicyFeed().value_or(0);
    const AbXmlArea::PtRef origin = i_prmArea->getOrgPosition();
    // -1.0 marks a centred origin and is not a distance. Under the centre policy the scan shift is
    // then dropped, while policy 2 still takes the full width.
    const bool centredOrigin = origin && origin->getX() == -1.0;
    double w = 0.0;
    if (scan == 1 && !centredOrigin)
        w = size.getWidth() / 2.0;
    else if (scan == 2)
        w = size.getWidth();
    double h = 0.0;
    if (feed == 1)
        h = size.getHeight() / 2.0;
    else if (feed == 2)
        h = size.getHeight();
    return {w, h};
}

// Returns what quantising adds to the value, not the quantised value itself. The caller passes a
// height.
double AbJobAffineMove::duplexAllowance(double w)
{
    return JobSizeCalc::quantizeDuplexHeight(w) - w;
}

// Numbers count from 1, and so do the returned column and row. In rows of 3, item 6 is column 3 of
// row 2 and item 7 is column 1 of row 3.
QPoint AbJobAffineMove::cellOf(int n, int perRow)
{
    const int c = perRow < 1 ? 1 : perRow;
    int column = n % c;
    // The last item of a row has remainder 0 and belongs in column c, not in column 0.
    if (column == 0)
        column = c;
    return {column, rowsOf(n, c)};
}

std::optional<cmn::RectDouble> AbJobAffineMove::_printArea(bool duplex) const
{
    // Working the print area out reads the printer's setup: once per paint of a viewer.
    struct Kept
    {
        // 0 means not filled yet. Serial 0 is never looked up, so this first entry cannot match.
        quint64 serial = 0;
        // Compared by address only and never followed.
        const AbXmlArea* area = nullptr;
        bool duplex = false;
        std::optional<cmn::RectDouble> rect;
    };
    // One entry shared by all affine objects, since a paint creates positions for many parts of
    // the same area. Another area or duplex flag replaces it.
    static Kept c_kept;
    const quint64 serial = StrategicViewer::getPaintingSerial();
    // Serial 0 skips the cache both here and when storing, so such calls always work the area out
    // anew.
    if (serial != 0 && c_kept.serial == serial && c_kept.area == i_prmArea.get() && c_kept.duplex == duplex)
        return c_kept.rect;
    AbXmlArea::RectRef area;
    if (duplex)
        if (auto* roll = dynamic_cast<XmlAreaV*>(i_prmArea.get()))
            area = roll->queryDuplexPrintArea();
    // Covers an ordinary print, an area that is no XmlAreaV and a roll that returns no duplex
    // area.
    if (!area)
        area = i_prmArea->queryPrintArea();
    const std::optional<cmn::RectDouble> rect = area ? std::optional<cmn::RectDouble>(*area) : std::nullopt;
    // An empty result is stored as well, so a missing print area is not queried again during the
    // same paint.
    if (serial != 0)
        c_kept = {serial, i_prmArea.get(), duplex, rect};
    return rect;
}

// Collects the millimetre parts that do not depend on copy, page, panel or tile. Parts that are
// missing keep the defaults of Frame.
AbJobAffineMove::Frame AbJobAffineMove::_frame(const std::function<cmn::DimDouble()>& policySize, bool duplexArea,
                                               const XmlLayout* layout)
{
    Frame f;
    // Only JobAffineMove passes duplexArea as true. The other classes pass no layout and use the
    // ordinary print area.
    const bool duplex = duplexArea && layout != nullptr && layout->queryDuplexPrint() != 0;
    if (const std::optional<cmn::RectDouble> area = _printArea(duplex))
        f.area = *area;
    // The centre marker -1.0 must not shift the job by a millimetre, so it becomes 0. Centring
    // comes in through i_mmCenteringOffset or the tile's own calculation.
    if (const AbXmlArea::PtRef origin = i_prmArea->getOrgPosition())
        f.origin = cmn::PtDouble(origin->getX() == -1.0 ? 0.0 : origin->getX(), origin->getY());
    // The size comes as a function so that it is worked out only when a policy needs it. With both
    // axes on corner it is never called.
    if (i_prmArea->getPlacePolicyScan().value_or(0) != 0 || i_prmArea->getPlacePolicyFeed().value_or(0) != 0)
        f.policy = _getPolicyMove(policySize());
    return f;
}

// Every class ends here, so the shift of one dot is the same for pictures, cut lines, edges and
// marks, and they stay aligned with each other.
cmn::PtDouble AbJobAffineMove::_toDots(StrategicViewer* viewer, double x, double y)
{
    return {viewer->convDoubleXToDot(x) - 1.0, viewer->convDoubleYToDot(y) - 1.0};
}

// ----- one job

JobAffineMove::JobAffineMove(std::shared_ptr<AbXmlArea> area, std::shared_ptr<XmlLayout> layout,
                             std::shared_ptr<XmlPrint> print, std::shared_ptr<EditJobStructure> job)
    : AbJobAffineMove(std::move(area), std::move(job))
    , i_prmLayout(std::move(layout))
    , i_prmPrint(std::move(print))
{
}

// Gives the distance of cut line, edge and picture from the near corner of the job. Static,
// because JobAffineMoveDuplicate uses the same values for its copies.
JobAffineMove::Insets JobAffineMove::insetsOf(const EditJobStructure& job)
{
    const XmlEdit& edit = *job.getEditParam();
    const cmn::DimDouble i = PaintSizes::getDrawImageJobSize(&job);
    const cmn::DimDouble c = PaintSizes::getJobCutlineSize(&job);
    const cmn::DimDouble m = PaintSizes::getJobRegMarkSize(&job);
    const double d = cutlineShift(edit);
    const double er = edit.getEdgeRight().value_or(0.0);
    const double eb = edit.getEdgeBottom().value_or(0.0);
    Insets insets;
    // The cut line sits in the middle of the register mark frame when that is larger. Marks 120
    // wide around a cut line of 100 give 10, and a smaller frame gives 0 rather than a negative
    // inset. Each axis is decided on its own.
    insets.cutline = cmn::DimDouble(m.getWidth() > c.getWidth() ? (m.getWidth() - c.getWidth()) / 2.0 : 0.0,
                                    m.getHeight() > c.getHeight() ? (m.getHeight() - c.getHeight()) / 2.0 : 0.0);
    insets.edge = cmn::DimDouble(d, d);
    // The first case takes the picture size from the cut-line size, as the output does.
    insets.image = cmn::DimDouble(
        (c.getWidth() > m.getWidth() ? (c.getWidth() - i.getWidth()) / 2.0 : (m.getWidth() - c.getWidth()) / 2.0) + er,
        (c.getHeight() > m.getHeight() ? (c.getHeight() - i.getHeight()) / 2.0 : (m.getHeight() - c.getHeight()) / 2.0)
            + eb);
    return insets;
}

cmn::PtDouble JobAffineMove::_getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy)
{
    const EditJobStructure& job = *i_strctEditJob;
    const cmn::PtDouble o = offsetOf(job);
    // The policy shift and the duplex allowance may both need the output size. Keeping it here
    // limits the work to once per call, and to none when neither asks.
    std::optional<cmn::DimDouble> output;
    const auto outputSize = [&] {
        if (!output)
            output = PaintSizes::getJobOutputSize(*i_prmPrint, &job);
        return *output;
    };
    const Frame f = _frame(outputSize, true, i_prmLayout.get());
    // The allowance applies only to duplex mode 1, whereas _frame takes the duplex area for any
    // mode other than 0. A missing layout gives no allowance.
    const double allowance =
        i_prmLayout && i_prmLayout->queryDuplexPrint() == 1 ? duplexAllowance(outputSize().getHeight()) : 0.0;
    // With offset 10, size 50, area 5, origin 20 and margin 3 this is 88 mm. A centre policy on an
    // output width of 50 takes off 25 and gives 63.
    const double x = o.getX() + size.getWidth() + f.area.getX() + f.origin.getX() + i_dmRBMargin.getWidth()
                     - f.policy.getWidth() + i_mmCenteringOffset + dx;
    // The allowance is added on the feed axis only, and so is absent from x.
    const double y = o.getY() + size.getHeight() + f.area.getY() + f.origin.getY() + i_dmRBMargin.getHeight()
                     - f.policy.getHeight() + dy + allowance;
    return _toDots(viewer, x, y);
}

cmn::PtDouble JobAffineMove::getPosition(StrategicViewer* viewer)
{
    return _getPosition(viewer, PaintSizes::getJobSize(i_strctEditJob.get()), 0.0, 0.0);
}

cmn::PtDouble JobAffineMove::getRegMarkPosition(StrategicViewer* viewer)
{
    return _getPosition(viewer, PaintSizes::getJobRegMarkSize(i_strctEditJob.get()), 0.0, 0.0);
}

// The inset goes in as dx and dy, on top of the cut line's own size. Size and inset must describe
// the same part, or its far corner ends up in the wrong place.
cmn::PtDouble JobAffineMove::getCutlinePosition(StrategicViewer* viewer)
{
    const cmn::DimDouble in = insetsOf(*i_strctEditJob).cutline;
    return _getPosition(viewer, PaintSizes::getJobCutlineSize(i_strctEditJob.get()), in.getWidth(), in.getHeight());
}

cmn::PtDouble JobAffineMove::getEdgePosition(StrategicViewer* viewer)
{
    const cmn::DimDouble in = insetsOf(*i_strctEditJob).edge;
    return _getPosition(viewer, PaintSizes::getJobEdgeSize(i_strctEditJob.get()), in.getWidth(), in.getHeight());
}

cmn::PtDouble JobAffineMove::_getDrawImagePosition(StrategicViewer* viewer)
{
    const cmn::DimDouble in = insetsOf(*i_strctEditJob).image;
    return _getPosition(viewer, PaintSizes::getDrawImageJobSize(i_strctEditJob.get()), in.getWidth(), in.getHeight());
}

// ----- one copy

JobAffineMoveDuplicate::JobAffineMoveDuplicate(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                                               std::shared_ptr<EditJobStructure> job)
    : AbJobAffineMove(std::move(area), std::move(job))
    , i_prmPrint(std::move(print))
{
}

// Places one copy in a grid filled row by row. The policy shift comes from the job's output size
// and not from the single copy, so all copies move together.
cmn::PtDouble JobAffineMoveDuplicate::_getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx,
                                                   double dy)
{
    const EditJobStructure& job = *i_strctEditJob;
    const XmlEdit& edit = *job.getEditParam();
    const cmn::PtDouble o = offsetOf(job);
    const Frame f = _frame([&] { return PaintSizes::getJobOutputSize(*i_prmPrint, &job); }, false, nullptr);
    const cmn::DimDouble j = PaintSizes::getJobSize(&job);
    // i_iDuplicateNumber counts from 1. An unset scan count means one copy per row.
    const QPoint cell = cellOf(i_iDuplicateNumber, edit.getDuplicateScanCount().value_or(1));
    // The pitch is job width plus margin. With width 50, margin 5 and 3 copies per row, copy 5 is
    // in column 2 of row 2 and so moves 55 along the scan axis.
    const double x = o.getX() + size.getWidth() + f.area.getX() + f.origin.getX() + i_dmRBMargin.getWidth()
                     - f.policy.getWidth() + i_mmCenteringOffset + dx
                     + (cell.x() - 1) * (j.getWidth() + edit.getDuplicateMarginScan().value_or(0.0));
    const double y = o.getY() + size.getHeight() + f.area.getY() + f.origin.getY() + i_dmRBMargin.getHeight()
                     - f.policy.getHeight() + dy
                     + (cell.y() - 1) * (j.getHeight() + edit.getDuplicateMarginFeed().value_or(0.0));
    return _toDots(viewer, x, y);
}

cmn::PtDouble JobAffineMoveDuplicate::getPosition(StrategicViewer* viewer)
{
    return _getPosition(viewer, PaintSizes::getJobSize(i_strctEditJob.get()), 0.0, 0.0);
}

cmn::PtDouble JobAffineMoveDuplicate::getRegMarkPosition(StrategicViewer* viewer)
{
    return _getPosition(viewer, PaintSizes::getJobRegMarkSize(i_strctEditJob.get()), 0.0, 0.0);
}

cmn::PtDouble JobAffineMoveDuplicate::getCutlinePosition(StrategicViewer* viewer)
{
    const cmn::DimDouble in = JobAffineMove::insetsOf(*i_strctEditJob).cutline;
    return _getPosition(viewer, PaintSizes::getJobCutlineSize(i_strctEditJob.get()), in.getWidth(), in.getHeight());
}

cmn::PtDouble JobAffineMoveDuplicate::getEdgePosition(StrategicViewer* viewer)
{
    const cmn::DimDouble in = JobAffineMove::insetsOf(*i_strctEditJob).edge;
    return _getPosition(viewer, PaintSizes::getJobEdgeSize(i_strctEditJob.get()), in.getWidth(), in.getHeight());
}

// Uses the insets of the whole job, since each copy repeats the same picture, cut line and marks.
cmn::PtDouble JobAffineMoveDuplicate::_getDrawImagePosition(StrategicViewer* viewer)
{
    const cmn::DimDouble in = JobAffineMove::insetsOf(*i_strctEditJob).image;
    return _getPosition(viewer, PaintSizes::getDrawImageJobSize(i_strctEditJob.get()), in.getWidth(), in.getHeight());
}

// ----- one page

JobAffineMovePages::JobAffineMovePages(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                                       std::shared_ptr<EditJobStructure> job)
    : AbJobAffineMove(std::move(area), std::move(job))
    , i_prmPrint(std::move(print))
{
}

// Total feed gap before a page, so it grows with the page number and is 0 for page 1. A page
// margin of 10 puts 20 before page 3.
double JobAffineMovePages::pageGap(const XmlPrint& print, const XmlEdit& edit, int page)
{
    if (page <= 1)
        return 0.0;
    const double n = page - 1;
    if (!print.getSendFfEveryPage().value_or(false))
        return n * edit.getPageMarginFeed().value_or(0.0);
    // When a form feed is sent after every page, the printer's margins replace the page margin of
    // the job. Before and after margins of 5 each give 20 before page 3.
    double gap = n * (print.getBeforeMargin().value_or(0.0) + print.getAfterMargin().value_or(0.0));
    const std::shared_ptr<AbPropModel> model = EditorControler::getInstance().getModelProperty();
    // The after feed counts only for models that have the option. Without a model property this
    // part and the model's own margin are both left out.
    if (model && model->getBoolean(QString::fromLatin1(AbPropModel::O_AFTER_FEED)))
        gap += n * print.getAfterFeed().value_or(0.0);
    if (model)
        gap += n * model->getDouble(QString::fromLatin1(AbPropModel::FF_MARGIN));
    return gap;
}

cmn::PtDouble JobAffineMovePages::_getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy)
{
    const EditJobStructure& job = *i_strctEditJob;
    const XmlEdit& edit = *job.getEditParam();
    const cmn::PtDouble o = offsetOf(job);
    const Frame f = _frame([&] { return PaintSizes::getJobOutputSize(*i_prmPrint, &job); }, false, nullptr);
    const cmn::DimDouble j = PaintSizes::getJobSize(&job);
    const int p = i_iPageNumber;
    QPoint cell;
    double scanMargin = 0.0;
    double feedMargin = 0.0;
    // Nested pages form a grid of their own, and the copy number plays no part. Otherwise pages
    // follow each other along the feed, each with its full block of copies.
    if (edit.getPageNest().value_or(false)) {
        cell = cellOf(p, edit.getPageScanCount().value_or(1));
        scanMargin = (cell.x() - 1) * edit.getPageMarginScan().value_or(0.0);
        feedMargin = (cell.y() - 1) * edit.getPageMarginFeed().value_or(0.0);
    } else {
        const int c = std::max(1, edit.getDuplicateScanCount().value_or(1));
        const int copies = edit.getDuplicateCount().value_or(1);
        const QPoint copy = cellOf(i_iDuplicateNumber, c);
        // Skips the rows of all earlier pages. 5 copies in rows of 2 take 3 rows per page, so copy
        // 3 on page 2 is in row 3 * 1 + 2 = 5.
        const int row = rowsOf(copies, c) * (p - 1) + copy.y();
        cell = QPoint(copy.x(), row);
        if (copies > 1) {
            scanMargin = (copy.x() - 1) * edit.getDuplicateMarginScan().value_or(0.0);
            // A page break has no copy margin, so one is taken off for each earlier page. Row 5 on
            // page 2 has (5 - 1) - (2 - 1) = 3 margins: two within page 1 and one within page 2.
            feedMargin = ((row - 1) - (p - 1)) * edit.getDuplicateMarginFeed().value_or(0.0);
        }
        // Stands in for the copy margin left out at each page break, and applies even to a single
        // copy.
        feedMargin += pageGap(*i_prmPrint, edit, p);
    }
    const double x = (cell.x() - 1) * j.getWidth() + size.getWidth() + o.getX() + f.area.getX() + f.origin.getX()
                     + scanMargin + i_dmRBMargin.getWidth() - f.policy.getWidth() + i_mmCenteringOffset + dx;
    const double y = (cell.y() - 1) * j.getHeight() + size.getHeight() + o.getY() + f.area.getY() + f.origin.getY()
                     + feedMargin + i_dmRBMargin.getHeight() - f.policy.getHeight() + dy;
    return _toDots(viewer, x, y);
}

cmn::PtDouble JobAffineMovePages::getPosition(StrategicViewer* viewer)
{
    return _getPosition(viewer, PaintSizes::getJobSize(i_strctEditJob.get()), 0.0, 0.0);
}

cmn::PtDouble JobAffineMovePages::getCutlinePosition(StrategicViewer* viewer)
{
    return _getPosition(viewer, PaintSizes::getJobCutlineSize(i_strctEditJob.get()), 0.0, 0.0);
}

cmn::PtDouble JobAffineMovePages::getEdgePosition(StrategicViewer* viewer)
{
    const double d = cutlineShift(*i_strctEditJob->getEditParam());
    return _getPosition(viewer, PaintSizes::getJobEdgeSize(i_strctEditJob.get()), d, d);
}

// Takes the edges and the cut line shift directly instead of insetsOf, so register marks do not
// enter. A right edge of 3 with a printed cut line gives 3.2.
cmn::PtDouble JobAffineMovePages::_getDrawImagePosition(StrategicViewer* viewer)
{
    const XmlEdit& edit = *i_strctEditJob->getEditParam();
    const double d = cutlineShift(edit);
    return _getPosition(viewer, PaintSizes::getDrawImageJobSize(i_strctEditJob.get()),
                        edit.getEdgeRight().value_or(0.0) + d, edit.getEdgeBottom().value_or(0.0) + d);
}

// ----- one panel

JobAffineMovePanel::JobAffineMovePanel(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                                       std::shared_ptr<EditJobStructure> job)
    : AbJobAffineMove(std::move(area), std::move(job))
    , i_prmPrint(std::move(print))
{
}

// Places one panel of a repeated pattern. Panel numbers count from 1 on both axes, and types B and
// C shift every second column or row.
cmn::PtDouble JobAffineMovePanel::_getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy)
{
    const EditJobStructure& job = *i_strctEditJob;
    const XmlEdit& edit = *job.getEditParam();
    const cmn::PtDouble o = offsetOf(job);
    const Frame f = _frame([&] { return PaintSizes::getJobOutputSize(*i_prmPrint, &job); }, false, nullptr);
    const cmn::DimDouble j = PaintSizes::getJobSize(&job);
    const int s = i_iScanPanel;
    const int fr = i_iFeedPanel;
    const int type = edit.getPanelType().value_or(XmlEdit::IDX_PANEL_OFF);
    double scan = (s - 1) * j.getWidth() + size.getWidth();
    // In even rows of type C the first panel covers only the panel offset, and whole panels follow
    // it. With width 100 and offset 50, panel 3 starts at 1 * 100 + 50 = 150 instead of 200. Panel
    // 1 still starts at 0.
    if (type == XmlEdit::IDX_PANEL_C && fr % 2 == 0 && s > 1)
        scan = (s - 2) * j.getWidth() + PaintSizes::getPanelScanOffset(&job) + size.getWidth();
    else if (type == XmlEdit::IDX_PANEL_SEAL)
        scan += (s - 1) * edit.getSealMarginScan().value_or(0.0);
    double feed = (fr - 1) * j.getHeight() + size.getHeight();
    // The same shift as type C with the axes swapped: even columns move along the feed.
    if (type == XmlEdit::IDX_PANEL_B && s % 2 == 0 && fr > 1)
        feed = (fr - 2) * j.getHeight() + PaintSizes::getPanelFeedOffset(&job) + size.getHeight();
    else if (type == XmlEdit::IDX_PANEL_SEAL)
        feed += (fr - 1) * edit.getSealMarginFeed().value_or(0.0);
    const double x = o.getX() + scan + f.area.getX() + f.origin.getX() + i_dmRBMargin.getWidth() - f.policy.getWidth()
                     + i_mmCenteringOffset + dx;
    const double y = o.getY() + feed + f.area.getY() + f.origin.getY() + i_dmRBMargin.getHeight()
                     - f.policy.getHeight() + dy;
    return _toDots(viewer, x, y);
}

cmn::PtDouble JobAffineMovePanel::getPosition(StrategicViewer* viewer)
{
    return _getPosition(viewer, PaintSizes::getPanelSize(i_strctEditJob.get(), i_iScanPanel, i_iFeedPanel), 0.0, 0.0);
}

cmn::PtDouble JobAffineMovePanel::getEdgePosition(StrategicViewer* viewer)
{
    return _getPosition(viewer, PaintSizes::getPanelEdgeSize(i_strctEditJob.get(), i_iScanPanel, i_iFeedPanel), 0.0, 0.0);
}

cmn::PtDouble JobAffineMovePanel::_getDrawImagePosition(StrategicViewer* viewer)
{
    const EditJobStructure& job = *i_strctEditJob;
    const XmlEdit& edit = *job.getEditParam();
    const int s = i_iScanPanel;
    const int fr = i_iFeedPanel;
    const int type = edit.getPanelType().value_or(XmlEdit::IDX_PANEL_OFF);
    const cmn::DimDouble panel = PaintSizes::getPanelSize(&job, s, fr);
    const cmn::DimDouble j = PaintSizes::getJobSize(&job);
    const double er = edit.getEdgeRight().value_or(0.0);
    const double eb = edit.getEdgeBottom().value_or(0.0);
    // An edge wider than the panel is cut to the panel, so the picture never starts beyond it.
    double x = std::min(er, panel.getWidth());
    double y = std::min(eb, panel.getHeight());
    if (type == XmlEdit::IDX_PANEL_C && fr % 2 == 0 && s == 1) {
        // q is the part missing from the first panel of a shifted row, on the near side. The
        // missing part uses up the edge first. With width 100, offset 98 and right edge 5, q is 2
        // and an edge of 3 remains; at offset 50 none remains.
        const double q = j.getWidth() - PaintSizes::getPanelScanOffset(&job);
        x = q < er ? std::min(panel.getWidth(), er - q) : 0.0;
    }
    // Same reasoning for the first panel of an even column in type B, with the bottom edge.
    if (type == XmlEdit::IDX_PANEL_B && s % 2 == 0 && fr == 1) {
        const double q = j.getHeight() - PaintSizes::getPanelFeedOffset(&job);
        y = q < eb ? std::min(panel.getHeight(), eb - q) : 0.0;
    }
    return _getPosition(viewer, PaintSizes::getDrawImagePanelSize(&job, s, fr), x, y);
}

// ----- one tile

JobAffineMoveTile::JobAffineMoveTile(std::shared_ptr<AbXmlArea> area, std::shared_ptr<EditJobStructure> job)
    : AbJobAffineMove(std::move(area), std::move(job))
{
}

double JobAffineMoveTile::_cutlineShift() const
{
    return cutlineShift(*i_strctEditJob->getEditParam());
}

cmn::PtDouble JobAffineMoveTile::_getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy)
{
    if (!i_ptTileNm)
        return {};
    const EditJobStructure& job = *i_strctEditJob;
    const XmlEdit& edit = *job.getEditParam();
    // Each tile has its own offset, so the job's offset is not used here. An unset one counts as
    // 0,0.
    const cmn::PtDouble o = job.getPositionJob().getPosition(*i_ptTileNm).getOffset().value_or(cmn::PtDouble());
    const cmn::DimDouble t = JobSizeCalc::getTileSize(&job, &*i_ptTileNm);
    // The policy refers to the tile itself and not to the whole job, so each tile is aligned on
    // its own.
    const Frame f = _frame([&] { return t; }, false, nullptr);
    double c = i_mmCenteringOffset;
    auto* roll = dynamic_cast<XmlAreaV*>(i_prmArea.get());
    // Tiles that are not placed freely are centred one by one on a centring roll, replacing the
    // general centring offset. A tile of 200 on an area of 600 gets 300 - 100 = 200.
    if (!edit.getTileFreeLocation().value_or(false) && roll != nullptr && roll->isScanCentering())
        c = f.area.getWidth() / 2.0 - t.getWidth() / 2.0;
    const double x = o.getX() + size.getWidth() + f.area.getX() + f.origin.getX() + i_dmRBMargin.getWidth()
                     - f.policy.getWidth() + c + dx;
    const double y = o.getY() + size.getHeight() + f.area.getY() + f.origin.getY() + i_dmRBMargin.getHeight()
                     - f.policy.getHeight() + dy;
    return _toDots(viewer, x, y);
}

cmn::PtDouble JobAffineMoveTile::getPosition(StrategicViewer* viewer)
{
    // Needed in addition to the check in _getPosition, because the size argument reads the tile
    // number before that call starts. The other tile getters check for the same reason.
    if (!i_ptTileNm)
        return {};
    return _getPosition(viewer, JobSizeCalc::getTileSize(i_strctEditJob.get(), &*i_ptTileNm), 0.0, 0.0);
}

cmn::PtDouble JobAffineMoveTile::getExtendPosition(StrategicViewer* viewer)
{
    if (!i_ptTileNm)
        return {};
    return _getPosition(viewer, JobSizeCalc::getTileExtendSize(i_strctEditJob.get(), &*i_ptTileNm), 0.0, 0.0);
}

cmn::PtDouble JobAffineMoveTile::getCutlinePosition(StrategicViewer* viewer)
{
    if (!i_ptTileNm)
        return {};
    const EditJobStructure* job = i_strctEditJob.get();
    const QPoint* tile = &*i_ptTileNm;
    // The cut line lies inside the extended tile, so the extension on the right and bottom becomes
    // the inset.
    return _getPosition(viewer, JobSizeCalc::getTileCutlineSize(job, tile), JobSizeCalc::getTileExtendRight(job, tile),
                        JobSizeCalc::getTileExtendBottom(job, tile));
}

cmn::PtDouble JobAffineMoveTile::_getDrawImagePosition(StrategicViewer* viewer)
{
    if (!i_ptTileNm)
        return {};
    const EditJobStructure* job = i_strctEditJob.get();
    const QPoint* tile = &*i_ptTileNm;
    const double d = _cutlineShift();
    // The picture lies further in than the cut line by the cut line shift, if one is printed.
    return _getPosition(viewer, JobSizeCalc::getDrawImageTileSize(job, tile),
                        JobSizeCalc::getTileExtendRight(job, tile) + d, JobSizeCalc::getTileExtendBottom(job, tile) + d);
}

cmn::PtDouble JobAffineMoveTile::getOriginalTilePosition(StrategicViewer* viewer)
{
    if (!i_ptTileNm)
        return {};
    const EditJobStructure* job = i_strctEditJob.get();
    const QPoint* tile = &*i_ptTileNm;
    // Takes the rectangle after rotation, so width and height match the axes of the view.
    const cmn::RectDouble r = job->getEditParam()->getRotatedTileRect(*tile);
    const double d = _cutlineShift();
    // The original tile lies inside both the extension and the overlap on each axis. Extension 5,
    // overlap 2 and a printed cut line give an inset of 7.2.
    return _getPosition(viewer, cmn::DimDouble(r.getWidth(), r.getHeight()),
                        JobSizeCalc::getTileExtendRight(job, tile) + JobSizeCalc::getTileOverRight(job, tile) + d,
                        JobSizeCalc::getTileExtendBottom(job, tile) + JobSizeCalc::getTileOverBottom(job, tile) + d);
}

} // namespace rip
