/*
 * Draws the printer's register mark and LED pointer over a preview in XOR colours. Both painters
 * work from a private copy of the printer status, taken when a forceGet method is called, and from
 * a state that decides whether and what to paint. Painting converts millimetre positions, shifted
 * by the margin, to dots. It then moves labels that would leave the viewer back to its edge.
 */
#include "rip/editor/image/preview/PainterLedPointer.h"

#include "rip/editor/EditorControler.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/literal/ColorLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/viewer/StrategicViewer.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace rip {

namespace {

// The clone makes paint independent of the live status: later changes show up only after the next
// forceGet call. Without a controler or a status the result is null, and painting from the status
// is skipped.
std::shared_ptr<AbPrnStat> statusCopy()
{
    AbPrnStatControler* controler = EditorControler::getInstance().getPrnStatControler();
    AbPrnStat* status = controler != nullptr ? controler->getStatus() : nullptr;
    return status != nullptr ? std::shared_ptr<AbPrnStat>(status->clone()) : nullptr;
}

void xorWith(QPainter& g, StrategicViewer* viewer, const QColor& color)
{
    // The order matters: the brush copies the pen colour that setXorBackground leaves behind, so
    // fills and strokes use the same XOR colour.
    JobDrawer::setXorBackground(g, viewer, color);
    g.setBrush(g.pen().color());
}

} // namespace

// ----- register mark

void PainterRegisterMark::forceGetRegisterMark()
{
    i_statPrn = statusCopy();
}

void PainterRegisterMark::forceSetRegisterMarkState(int state)
{
    i_iRegMarkState = state;
    // Dropping the copy means that a return to a visible state paints nothing until
    // forceGetRegisterMark is called again.
    if (state == REG_MARK_STATE_NONE || state == REG_MARK_STATE_ERR)
        i_statPrn.reset();
}

void PainterRegisterMark::paint(StrategicViewer* viewer, QPainter& g)
{
    if (i_iRegMarkState == REG_MARK_STATE_NONE || i_iRegMarkState == REG_MARK_STATE_ERR || !i_statPrn)
        return;
    const QPoint p1 = i_statPrn->getmmP1Point();
    const cmn::PtDouble at = viewer->convPointToDot(
        cmn::PtDouble(i_dmRBMargin.getWidth() + p1.x() / 10.0, i_dmRBMargin.getHeight() + p1.y() / 10.0));
    const double x = at.getX() - 1.0;
    const double y = at.getY() - 1.0;
    const int l = REG_MARK_LENGTH;
    g.setRenderHint(QPainter::Antialiasing, false);
    JobDrawer::setXorBackground(g, viewer, COLOR_REG_MARK);
    // The centre only on the horizontal arm, so that XOR does not cancel it.
    g.drawLine(QLineF(x - l, y, x + l, y));
    // The upright arm is split around the centre row. With y at 50 and an arm of 5 it would run
    // from 45 to 49 and from 51 to 55, leaving row 50 to the horizontal arm.
    g.drawLine(QLineF(x, y - l, x, y - 1));
    g.drawLine(QLineF(x, y + 1, x, y + l));
}

// ----- LED pointer

void PainterLedPointer::forceGetLed()
{
    i_statPrn = statusCopy();
}

void PainterLedPointer::forceSetLedState(int state)
{
    i_iLedState = state;
    // As with the register mark, the copy has to be fetched again after either of these states.
    // The image origin state does not need it.
    if (state == LED_STATE_NONE || state == LED_STATE_ERR)
        i_statPrn.reset();
}

// Has to run before paint reads the ascent and descent, which are measured for the font set here.
void PainterLedPointer::_setFontInfo(QPainter& g)
{
    QFont font(QString::fromLatin1(FONT_NAME), FONT_POINT);
    font.setStyleHint(QFont::Monospace);
    g.setFont(font);
    const QFontMetrics metrics(font);
    i_iAscent = metrics.ascent();
    i_iDescent = metrics.descent();
}

void PainterLedPointer::paint(StrategicViewer* viewer, QPainter& g)
{
    if (i_iLedState == LED_STATE_NONE || i_iLedState == LED_STATE_ERR)
        return;
    cmn::RectDouble mm;
    // The image origin comes from the painter's own fields and has no extent, so this state paints
    // even without a printer status.
    if (i_iLedState == LED_STATE_IMG_ORG_PT) {
        mm = cmn::RectDouble(i_dImgOrgPtScan + i_dmRBMargin.getWidth(), i_dmRBMargin.getHeight() + i_dImgOrgPtFeed, 0, 0);
    } else {
        if (!i_statPrn)
            return;
        const QPoint p1 = i_statPrn->getmmP1Point();
        const QPoint p2 = i_statPrn->getmmP2Point();
        mm = cmn::RectDouble(p1.x() + i_dmRBMargin.getWidth(), p1.y() + i_dmRBMargin.getHeight(), p2.x() - p1.x(),
                             p2.y() - p1.y());
    }
    const cmn::RectDouble r = viewer->convRectToDot(mm);
    const QString label1 = LiteralLocalizer::getInstance().getString(QString::fromLatin1(STR_P1));
    const QString label2 = LiteralLocalizer::getInstance().getString(QString::fromLatin1(STR_P2));
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, false);
    _setFontInfo(g);
    const QFontMetrics metrics(g.font());
    const QSize d = viewer->size();
    const QRect a = viewer->getDrawArea();
    const int asc = i_iAscent;
    const int desc = i_iDescent;
    // Cuts toward zero: 48.9 becomes 48 and -0.5 becomes 0.
    const auto dot = [](double v) { return int(v); };

    if (i_iLedState != LED_STATE_AREA) {
        const double x = r.getX() - 1.0;
        const double y = r.getY() - 1.0;
        // Adding the draw area's origin turns x and y into viewer coordinates; a point more than
        // one dot outside is not drawn at all.
        if (x + a.x() < -1 || x + a.x() > d.width() || y + a.y() < -1 || y + a.y() > d.height())
            return;
        const int sw = metrics.horizontalAdvance(label1);
        const int half = sw / 2;
        int lx;
        // Centres the label on the point unless it would cross an edge. With a viewer 200 wide, an
        // origin of 0 and a label of 20, a point at 100 starts the label at 91, one at 195 at 180,
        // and one at 5 at 0.
        if (x + half + 1 + a.x() >= d.width())
            lx = d.width() - sw - a.x();
        else if (x - half - 1 + a.x() < 0)
            lx = -a.x();
        else
            lx = dot(x - half + 1);
        // This is the text's baseline. When there is no room above the point, it sits one ascent
        // below the top edge, so that the letters just fit.
        const int ly = y - (asc + desc) - 2 + a.y() < 0 ? asc - a.y() : dot(y - 2);
        xorWith(g, viewer, ColorLiteral::COLOR_LAYOUT);
        g.drawText(lx, ly, label1);
        xorWith(g, viewer, COLOR_POINT);
        // Without a pen only the fill is drawn; under XOR an outline overlapping the fill would
        // cancel it.
        g.setPen(Qt::NoPen);
        g.drawEllipse(QRectF(x - 2, y - 2, 5, 5));
        return;
    }

    xorWith(g, viewer, ColorLiteral::COLOR_LAYOUT);
    // xorWith has just set a fill, which would invert the whole area; only its outline is wanted.
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(r.getX() - 1, r.getY() - 1, r.getWidth(), r.getHeight()));
    const double x2 = r.getX() - 1 + r.getWidth();
    const double y2 = r.getY() - 1 + r.getHeight();
    // The two corners are tested separately, so an area that runs off the right or bottom still
    // gets its other corner marked.
    if (x2 + a.x() <= d.width() && y2 + a.y() <= d.height()) {
        const int sw = metrics.horizontalAdvance(label1);
        const int lx = x2 + sw + 1 + a.x() < d.width() ? dot(x2 + 1) : d.width() - sw - a.x();
        // With a height of 100, an origin of 0, ascent 10 and descent 3, a corner at 50 puts the
        // baseline at 61; one at 95 would need 109, so the baseline moves up to 99.
        const int ly = y2 + asc + desc + 1 + a.y() < d.height() ? dot(y2 + asc + 1) : d.height() - 1 - a.y();
        xorWith(g, viewer, ColorLiteral::COLOR_LAYOUT);
        g.drawText(lx, ly, label1);
        xorWith(g, viewer, COLOR_POINT);
        g.setPen(Qt::NoPen);
        g.drawEllipse(QRectF(x2 - 2, y2 - 2, 5, 5));
    }
    // Rounding to six decimals removes floating-point noise before the edge test: -1.0000000001
    // becomes -1 and still counts as visible.
    const double x1 = std::round((r.getX() - 1) * 1e6) / 1e6;
    const double y1 = std::round((r.getY() - 1) * 1e6) / 1e6;
    if (x1 + a.x() < -1 || y1 + a.y() < -1)
        return;
    const int sw2 = metrics.horizontalAdvance(label2);
    // The label goes to the left of the corner. With a width of 20 and an origin of 0, a corner at
    // 15 would start it at -6, so it starts at 0 instead.
    const int lx = x1 - sw2 - 1 + a.x() < 0 ? -a.x() : dot(x1 - sw2 - 1);
    const int ly = y1 - (asc + desc) - 1 + a.y() < 0 ? asc - a.y() : dot(y1 - 1);
    // The pen may have been switched off for the other corner's dot, so the colours are set afresh
    // before the text.
    xorWith(g, viewer, ColorLiteral::COLOR_LAYOUT);
    g.drawText(lx, ly, label2);
    xorWith(g, viewer, COLOR_POINT);
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(x1 - 2, y1 - 2, 5, 5));
}

} // namespace rip
