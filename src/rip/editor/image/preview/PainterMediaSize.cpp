/*
 * Draws the flat shapes behind and around the jobs from rectangles kept in mm, converting them to
 * dots anew at each paint, so a changed viewer scale needs no new setter call. The painters with
 * optional rectangles return before touching the QPainter when one is absent, then call begin()
 * for plain paint mode. PainterTrimming instead works its rectangle out from the job at paint time
 * and draws in XOR.
 */
#include "rip/editor/image/preview/PainterMediaSize.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlSpool.h"
#include "rip/viewer/StrategicViewer.h"

#include <QPainter>

#include <algorithm>

namespace rip {

namespace {

QRectF shifted(StrategicViewer* viewer, const cmn::RectDouble& mm)
{
    const cmn::RectDouble r = viewer->convRectToDot(mm);
    return QRectF(r.getX() - 1.0, r.getY() - 1.0, r.getWidth(), r.getHeight());
}

// A roll from just above the visible top down to its bottom edge.
QRectF rollOf(StrategicViewer* viewer, const cmn::RectDouble& mm)
{
    // The converted height is not used. With a converted x of 40, y of 300 and width of 200 the
    // roll starts at (39, -1), is 200 wide and 300 high, and so ends at 299, while its top outline
    // lies one dot above the visible area.
    const cmn::RectDouble r = viewer->convRectToDot(mm);
    return QRectF(r.getX() - 1.0, -1.0, r.getWidth(), r.getY());
}

// Sets the mode and hint explicitly, so a painter does not depend on what was drawn before it;
// without antialiasing the one-dot outlines stay sharp.
void begin(QPainter& g)
{
    g.setRenderHint(QPainter::Antialiasing, false);
    JobDrawer::setPaintMode(g);
}

void fillAndOutline(QPainter& g, const QRectF& r, const QColor& fill, const QColor& line)
{
    // The fill comes first, since it would otherwise cover the left and top outline. NoBrush keeps
    // drawRect from filling again with whatever brush the QPainter still holds.
    g.fillRect(r, fill);
    g.setPen(line);
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
}

} // namespace

void PainterMediaSize::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_rctPrintAreaMm)
        return;
    begin(g);
    fillAndOutline(g, i_bRoll ? rollOf(viewer, *i_rctPrintAreaMm) : shifted(viewer, *i_rctPrintAreaMm),
                   ColorLiteral::COLOR_AREA_INSIDE, Qt::black);
}

void PainterTwinRoll::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_rctLeftPrintAreaMm || !i_rctRightPrintAreaMm)
        return;
    begin(g);
    const QRectF left = rollOf(viewer, *i_rctLeftPrintAreaMm);
    const QRectF right = rollOf(viewer, *i_rctRightPrintAreaMm);
    // Both fills precede both outlines, so where the rolls touch or overlap one roll's fill cannot
    // hide the other's outline.
    g.fillRect(left, ColorLiteral::COLOR_AREA_INSIDE);
    g.fillRect(right, ColorLiteral::COLOR_AREA_INSIDE);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(left);
    g.drawRect(right);
}

void PainterTableArea::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_rctTableAreaMm)
        return;
    begin(g);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(shifted(viewer, *i_rctTableAreaMm));
}

void PainterPrintArea::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_rctPrintAreaMm)
        return;
    begin(g);
    fillAndOutline(g, shifted(viewer, *i_rctPrintAreaMm), ColorLiteral::COLOR_AREA_INSIDE, ColorLiteral::COLOR_CLIP_LINE);
}

void PainterOrigin::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_rctPrintAreaMm)
        return;
    begin(g);
    // The origin is an offset from the print area's x and y, added in mm before the conversion to
    // dots.
    const double x = viewer->convDoubleXToDot(i_rctPrintAreaMm->getX() + i_ptOrgMm.getX());
    const double y = viewer->convDoubleYToDot(i_rctPrintAreaMm->getY() + i_ptOrgMm.getY());
    g.setPen(ColorLiteral::COLOR_ORG_LINE);
    g.drawLine(QLineF(x - 1.0, 0.0, x - 1.0, viewer->height()));
    g.drawLine(QLineF(0.0, y - 1.0, viewer->width(), y - 1.0));
}

void PainterDuplexPrintLine::paint(StrategicViewer* viewer, QPainter& g)
{
    if (i_iPrintSide == 0 || !i_rctDrawAreaMm)
        return;
    begin(g);
    // The width is fixed, so a draw area narrower than 50 mm does not shorten the band.
    const cmn::RectDouble band(i_rctDrawAreaMm->getX(), i_rctDrawAreaMm->getY(), BAND_WIDTH_MM,
                               i_rctDrawAreaMm->getHeight());
    const cmn::RectDouble r = viewer->convRectToDot(band);
    g.fillRect(QRectF(r.getX(), r.getY(), r.getWidth(), r.getHeight()), COLOR_BAND);
}

void PainterReferenceLine::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_bDraw || !i_rctLineSizeMm)
        return;
    begin(g);
    const cmn::RectDouble r = viewer->convRectToDot(*i_rctLineSizeMm);
    // Only the converted x, y and height count: an x of 120 gives a bar from 117 to 120.
    g.fillRect(QRectF(r.getX() - 3.0, r.getY() - 1.0, 3.0, r.getHeight()), Qt::black);
}

void PainterTrimming::paint(StrategicViewer* viewer, QPainter& g)
{
    const XmlEdit& edit = *i_strctEditJob->getEditParam();
    const cmn::DimDouble p = i_strctEditJob->getSpoolInfo()->queryPaperSizeMm();
    // On 1000 x 600 mm paper with trims of 20 left, 30 right, 10 top and 40 bottom this gives x
    // 30, y 40, width 950 and height 550.
    const cmn::RectDouble mm(edit.getOrgTrimRight(), edit.getOrgTrimBottom(),
                             p.getWidth() - edit.getOrgTrimLeft() - edit.getOrgTrimRight(),
                             p.getHeight() - edit.getOrgTrimTop() - edit.getOrgTrimBottom());
    const QRectF r = shifted(viewer, mm);
    g.setRenderHint(QPainter::Antialiasing, false);
    JobDrawer::setXorBackground(g, viewer, Qt::black);
    g.setBrush(Qt::NoBrush);
    // Clamping moves the frame but keeps its size: an x of -1 becomes 0, which keeps the left line
    // visible.
    g.drawRect(QRectF(std::max(0.0, r.x()), std::max(0.0, r.y()), r.width(), r.height()));
}

} // namespace rip
