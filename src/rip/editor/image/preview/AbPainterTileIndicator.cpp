/*
 * Draws triangular markers at the tile boundaries along one axis and, when values are shown, each
 * tile's size as text. The base paint walks the tiles, summing their sizes from the work offset,
 * and takes counts, sizes, dot positions, marker shapes and labels from the scan and feed
 * subclasses. Their unit subclasses only turn millimetres into text. The font is set up before the
 * walk because the labels depend on the baseline measured there.
 */
#include "rip/editor/image/preview/AbPainterTileIndicator.h"

#include "cmn/math/SizeCalc.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/editor/image/preview/TileDivision.h"
#include "rip/viewer/StrategicViewer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace rip {

void AbPainterTileIndicator::_setFontInfo(StrategicViewer*, QPainter& g)
{
    i_fntInd = QFont(QString::fromLatin1(FONT_IND_NAME), FONT_IND_POINT);
    i_fntInd.setStyleHint(QFont::Monospace);
    g.setFont(i_fntInd);
    const QFontMetrics metrics = g.fontMetrics();
    i_dotIndBaseline = metrics.leading() + metrics.ascent();
}

void AbPainterTileIndicator::_fillMarker(QPainter& g, const QPolygon& marker, const QColor& color, bool xorMode,
                                         StrategicViewer* viewer)
{
    if (xorMode) {
        JobDrawer::setXorBackground(g, viewer, color);
        // The brush takes over the colour that the XOR setup left in the pen, so this must come
        // before the pen is switched off.
        g.setBrush(g.pen().color());
    } else {
        g.setBrush(color);
    }
    g.setPen(Qt::NoPen);
    g.drawPolygon(marker);
}

void AbPainterTileIndicator::paint(StrategicViewer* viewer, QPainter& g)
{
    const TileDivision d = TileDivision::of(*i_strctEditJob->getEditParam());
    // A work area without extent on either axis has nothing to divide, so not even the edge
    // markers are drawn.
    if (d.work.getWidth() == 0.0 || d.work.getHeight() == 0.0)
        return;
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, false);
    _setFontInfo(viewer, g);
    // Without values the markers are XORed from the draw start on; with values everything is
    // painted plainly from the first tile, whatever the draw start.
    const bool xorMode = !i_bDivValDrawing;
    const int start = xorMode ? std::max(0, i_iDrawStart) : 0;
    if (!xorMode)
        JobDrawer::setPaintMode(g);
    for (const double edge : {_workOffset(d), _workOffset(d) + _workExtent(d)})
        _fillMarker(g, _marker(_dotOf(viewer, edge)), COLOR_IND_WORK, xorMode, viewer);
    double pos = _workOffset(d);
    // Skipped tiles still count towards the position: with offset 10, sizes 100, 200, 300 and
    // start 1, the first boundary handled lies at 10 + 100 + 200 = 310.
    for (int i = 0; i < start; ++i)
        pos += _size(d, i);
    const int count = _count(d);
    for (int i = start; i < count; ++i) {
        pos += _size(d, i);
        const int at = _dotOf(viewer, pos);
        // The last tile's far edge gets no division marker but the tile still gets its label: 3
        // tiles give 2 markers and 3 labels.
        if (i < count - 1) {
            // In work mode the moving line's marker is an outline only. Pen and brush are both set
            // here because _fillMarker leaves the pen off and a brush on.
            if (i_iOperateMode == MODE_OPERATE_WORK && i == i_iMovingLine) {
                if (xorMode)
                    JobDrawer::setXorBackground(g, viewer, COLOR_IND_DIV);
                else
                    g.setPen(COLOR_IND_DIV);
                g.setBrush(Qt::NoBrush);
                g.drawPolygon(_marker(at));
            } else {
                _fillMarker(g, _marker(at), COLOR_IND_DIV, xorMode, viewer);
            }
        }
        if (i_bDivValDrawing)
            _drawLabel(viewer, g, pos, _size(d, i), i, i == i_iMovingLine);
    }
}

// ----- along scan

int AbPainterTileIndicatorH::_count(const TileDivision& d) const
{
    return d.scanCount;
}

double AbPainterTileIndicatorH::_size(const TileDivision& d, int i) const
{
    return d.width(i);
}

double AbPainterTileIndicatorH::_workOffset(const TileDivision& d) const
{
    return d.work.getX();
}

double AbPainterTileIndicatorH::_workExtent(const TileDivision& d) const
{
    return d.work.getWidth();
}

int AbPainterTileIndicatorH::_dotOf(StrategicViewer* viewer, double mm) const
{
    return int(viewer->convDoubleXToDot(mm) - 1);
}

QPolygon AbPainterTileIndicatorH::_marker(int x) const
{
    // The tip points down at the boundary's x, 11 dots below a base 14 dots wide.
    return QPolygon({QPoint(x, 13), QPoint(x - 7, 2), QPoint(x + 7, 2)});
}

void AbPainterTileIndicatorH::_drawLabel(StrategicViewer* viewer, QPainter& g, double far, double size, int, bool current)
{
    const QString text = _getDivStr(size);
    const int t = g.fontMetrics().horizontalAdvance(text);
    const cmn::RectDouble rD = viewer->convRectToDot(cmn::RectDouble(far - size, 0.0, size, 0.0));
    // Centres the text in the column: 100 dots wide with a 40 dot text starts it 30 dots from the
    // left edge.
    const int x = int((rD.getWidth() - t) / 2 + rD.getX());
    g.setPen(COLOR_IND_FONT);
    g.setBrush(Qt::NoBrush);
    g.drawText(x, i_dotIndBaseline, text);
    if (current)
        g.drawRect(QRect(x - 2, 0, t + 3, i_dotIndBaseline + 3));
}

// ----- along feed

int AbPainterTileIndicatorV::_count(const TileDivision& d) const
{
    return d.feedCount;
}

double AbPainterTileIndicatorV::_size(const TileDivision& d, int i) const
{
    return d.height(i);
}

double AbPainterTileIndicatorV::_workOffset(const TileDivision& d) const
{
    return d.work.getY();
}

double AbPainterTileIndicatorV::_workExtent(const TileDivision& d) const
{
    return d.work.getHeight();
}

int AbPainterTileIndicatorV::_dotOf(StrategicViewer* viewer, double mm) const
{
    return int(viewer->convDoubleYToDot(mm) - 1);
}

QPolygon AbPainterTileIndicatorV::_marker(int y) const
{
    return QPolygon({QPoint(13, y), QPoint(2, y - 7), QPoint(2, y + 7)});
}

void AbPainterTileIndicatorV::_drawLabel(StrategicViewer* viewer, QPainter& g, double far, double size, int, bool current)
{
    const QString text = _getDivStr(size);
    const int t = g.fontMetrics().horizontalAdvance(text);
    // The row's height in dots, measured as a column's width would be.
    const cmn::RectDouble rD = viewer->convRectToDot(cmn::RectDouble(far - size, 0.0, size, 0.0));
    // The row is taken to run down the screen from its far edge: with that edge at dot 200, a
    // height of 100 and a text of 40, yc is 230 and the text covers 230 to 270.
    const int yc = int((rD.getWidth() - t) / 2 + _dotOf(viewer, far));
    // Turns the drawing a quarter counterclockwise about (0, yc), so the text reads upwards;
    // starting it at -t makes it end at yc.
    g.translate(0, yc);
    g.rotate(-90.0);
    g.translate(0, -yc);
    g.setPen(COLOR_IND_FONT);
    g.setBrush(Qt::NoBrush);
    g.drawText(-t, yc + i_dotIndBaseline, text);
    if (current)
        g.drawRect(QRect(-1 - t, yc, t + 3, i_dotIndBaseline + 3));
    // Without this the next marker and label would be drawn rotated as well.
    g.resetTransform();
}

// ----- labels

QString PainterTileIndicatorHMm::_getDivStr(double mm) const
{
    return cmn::SizeCalc::roundMmStr(mm, i_iDispDecimal);
}

QString PainterTileIndicatorHInch::_getDivStr(double mm) const
{
    // Only the label is in inches; the positions and sizes that paint works with stay in
    // millimetres.
    return cmn::SizeCalc::convMmToInchStr(mm, i_iDispDecimal);
}

QString PainterTileIndicatorVMm::_getDivStr(double mm) const
{
    return cmn::SizeCalc::roundMmStr(mm, i_iDispDecimal);
}

QString PainterTileIndicatorVInch::_getDivStr(double mm) const
{
    return cmn::SizeCalc::convMmToInchStr(mm, i_iDispDecimal);
}

} // namespace rip
