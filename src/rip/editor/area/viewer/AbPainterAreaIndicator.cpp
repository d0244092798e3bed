/*
 * Draws one indicator strip for either axis: filled markers at both edges of the print area, an
 * outlined one at the origin, and two distances as text. paint adds up positions in millimetres
 * from the base that _near gives and converts them to pixels only for drawing. Left-top display
 * leaves the markers where they are and changes only which distances are written and where. The
 * preset and the number of decimals must be set beforehand; without a preset nothing is drawn.
 */
#include "rip/editor/area/viewer/AbPainterAreaIndicator.h"

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/SizeCalc.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/properties/AbPropArea.h"
#include "rip/viewer/StrategicViewer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace rip {

AbPainterAreaIndicator::AbPainterAreaIndicator(std::shared_ptr<AbInfArea> infArea, bool horizontal, bool leftTop,
                                               bool inch)
    : i_infArea(std::move(infArea)), i_bHorizontal(horizontal), i_bLeftTop(leftTop), i_bInch(inch)
{
}

QString AbPainterAreaIndicator::_format(double mm) const
{
    return i_bInch ? cmn::SizeCalc::convMmToInchStr(mm, i_dcmlKeyMov) : cmn::SizeCalc::roundMmStr(mm, i_dcmlKeyMov);
}

double AbPainterAreaIndicator::_pos(const char* key) const
{
    return i_propArea ? i_propArea->getDouble(QString::fromLatin1(key)) : 0.0;
}

// The preset's offsets count from this point, so it has to be added before a position is converted
// to pixels.
double AbPainterAreaIndicator::_near() const
{
    if (!i_infArea)
        return 0.0;
    return i_bHorizontal ? i_infArea->getTableRightRest()
                         : i_infArea->getTableBottomRest() + i_infArea->getTableBottomRestTotal();
}

// From the right or bottom this is the offset itself; from the left or top it is what the largest
// area leaves beyond the print area. With a maximum of 1000, offset 100 and size 600 that is 1000
// - 700 = 300.
QString AbPainterAreaIndicator::_getDivStr() const
{
    const double offset = _pos(i_bHorizontal ? AbPropArea::AREA_X : AbPropArea::AREA_Y);
    if (!i_bLeftTop)
        return _format(offset);
    const double size = _pos(i_bHorizontal ? AbPropArea::AREA_SCAN : AbPropArea::AREA_FEED);
    const cmn::DimDouble max = i_infArea ? i_infArea->getMaxArea() : cmn::DimDouble();
    return _format((i_bHorizontal ? max.getWidth() : max.getHeight()) - (offset + size));
}

// From the left or top the origin is counted from the far edge: size 600 and origin 50 give 550.
QString AbPainterAreaIndicator::_getOrgStr() const
{
    const double org = _pos(i_bHorizontal ? AbPropArea::ORG_X : AbPropArea::ORG_Y);
    if (!i_bLeftTop)
        return _format(org);
    return _format(_pos(i_bHorizontal ? AbPropArea::AREA_SCAN : AbPropArea::AREA_FEED) - org);
}

// Must run before _text, which uses the font and baseline stored here.
void AbPainterAreaIndicator::_setFontInfo(StrategicViewer* viewer, QPainter& g)
{
    i_fntInd = QFont(QString::fromLatin1(FONT_IND_NAME), FONT_IND_POINT);
    const QFontMetrics metrics(i_fntInd, viewer);
    i_dotIndBaseline = metrics.leading() + metrics.ascent();
    g.setFont(i_fntInd);
}

double AbPainterAreaIndicator::_toDot(StrategicViewer* viewer, double mm) const
{
    return i_bHorizontal ? viewer->convDoubleXToDot(mm) : viewer->convDoubleYToDot(mm);
}

void AbPainterAreaIndicator::_marker(QPainter& g, int at, bool filled) const
{
    QPolygon triangle;
    // The tip, at pixel 13 across the strip, marks the position; it points down on the horizontal
    // strip and right on the vertical one.
    if (i_bHorizontal)
        triangle << QPoint(at, 13) << QPoint(at - MARKER_HALF, 2) << QPoint(at + MARKER_HALF, 2);
    else
        triangle << QPoint(13, at) << QPoint(2, at - MARKER_HALF) << QPoint(2, at + MARKER_HALF);
    if (filled) {
        g.setPen(QColor(255, 0, 0));
        g.setBrush(QColor(255, 0, 0));
    } else {
        g.setPen(COLOR_IND);
        g.setBrush(Qt::NoBrush);
    }
    g.drawPolygon(triangle);
}

void AbPainterAreaIndicator::_text(StrategicViewer* viewer, QPainter& g, const QString& text, double fromMm,
                                   double toMm) const
{
    const QFontMetrics metrics(i_fntInd, viewer);
    const int width = metrics.horizontalAdvance(text);
    // The text is centred between both positions, so their order does not matter: between pixels
    // 100 and 300 a text 40 wide starts at 180.
    const double centre = (_toDot(viewer, fromMm) + _toDot(viewer, toMm)) / 2.0;
    g.setPen(COLOR_INTVL);
    if (i_bHorizontal) {
        g.drawText(QPointF(centre - width / 2.0, i_dotIndBaseline), text);
    } else {
        // Turned by -90 degrees the text runs upwards, so it starts half its width below the
        // centre.
        g.translate(i_dotIndBaseline, centre + width / 2.0);
        g.rotate(-90);
        g.drawText(QPointF(0, 0), text);
        g.resetTransform();
    }
}

void AbPainterAreaIndicator::paint(StrategicViewer* viewer, QPainter& g)
{
    if (!i_propArea || !i_infArea)
        return;
    const double scan = _pos(AbPropArea::AREA_SCAN);
    const double feed = _pos(AbPropArea::AREA_FEED);
    if (scan == 0.0 || feed == 0.0)
        return;
    g.save();
    _setFontInfo(viewer, g);
    g.setRenderHint(QPainter::Antialiasing, false);
    const double base = _near();
    const double offset = _pos(i_bHorizontal ? AbPropArea::AREA_X : AbPropArea::AREA_Y);
    const double size = i_bHorizontal ? scan : feed;
    const double org = _pos(i_bHorizontal ? AbPropArea::ORG_X : AbPropArea::ORG_Y);
    const cmn::DimDouble max = i_infArea->getMaxArea();
    // With base 20, offset 100, size 600 and origin 50, the near edge lies at 120, the far edge at
    // 720 and the origin at 170.
    const double nearEdge = base + offset;
    const double farEdge = nearEdge + size;
    const double origin = nearEdge + org;
    const auto at = [&](double mm) { return static_cast<int>(_toDot(viewer, mm) - 1); };
    _marker(g, at(nearEdge), true);
    _marker(g, at(farEdge), true);
    _marker(g, at(origin), false);
    // Each text stands over the stretch it measures. With a maximum of 1000 in the same case, the
    // first spans 720 to 1020, the 300 of _getDivStr, and the second 170 to 720, the 550 of
    // _getOrgStr.
    if (i_bLeftTop) {
        _text(viewer, g, _getDivStr(), farEdge, base + (i_bHorizontal ? max.getWidth() : max.getHeight()));
        _text(viewer, g, _getOrgStr(), origin, farEdge);
    } else {
        _text(viewer, g, _getDivStr(), base, nearEdge);
        _text(viewer, g, _getOrgStr(), nearEdge, origin);
    }
    g.restore();
}

// Both operands of each choice are spelled as pointers to the base class, because pointers to two
// different painters have no common type. Only the branch taken moves t.
std::unique_ptr<AbPainterAreaIndicator> makeAreaIndicator(std::shared_ptr<AbInfArea> t, bool horizontal, bool leftTop,
                                                          bool inch)
{
    if (horizontal) {
        if (leftTop)
            return inch ? std::unique_ptr<AbPainterAreaIndicator>(new PainterAreaIndicatorHLTinch(std::move(t)))
                        : std::unique_ptr<AbPainterAreaIndicator>(new PainterAreaIndicatorHLTmm(std::move(t)));
        return inch ? std::unique_ptr<AbPainterAreaIndicator>(new PainterAreaIndicatorHRBinch(std::move(t)))
                    : std::unique_ptr<AbPainterAreaIndicator>(new PainterAreaIndicatorHRBmm(std::move(t)));
    }
    if (leftTop)
        return inch ? std::unique_ptr<AbPainterAreaIndicator>(new PainterAreaIndicatorVLTinch(std::move(t)))
                    : std::unique_ptr<AbPainterAreaIndicator>(new PainterAreaIndicatorVLTmm(std::move(t)));
    return inch ? std::unique_ptr<AbPainterAreaIndicator>(new PainterAreaIndicatorVRBinch(std::move(t)))
                : std::unique_ptr<AbPainterAreaIndicator>(new PainterAreaIndicatorVRBmm(std::move(t)));
}

} // namespace rip
