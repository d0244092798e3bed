#pragma once

#include "rip/properties/AbPropCurve.h"
#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>
#include <QPoint>

#include <optional>

class QPainter;

namespace rip {

// A tone curve as one polyline in the curve viewer: entry i of value v at
// (ox + i, oy + n - v / d), n the number of entries and d the output step (integer division),
// so value 0 lies on the bottom row and 255 * d 255 rows above it. Solid curves carry square
// marks on their control points (the active one filled); dotted ones have none.
class AbCurveViewerPainter : public AbStrategicViewerPainter {
public:
    static constexpr int DOT_CTRL = 3;

    AbCurveViewerPainter(const QColor& line, bool dotted, const QPoint& offset);

    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual void _drawDotLine(QPainter& g);
    virtual void _drawLine(QPainter& g);
    virtual std::optional<QPoint> _getActiveControl() const = 0;
    virtual std::optional<AbPropCurve::Curve> _getCurve() const = 0;
    virtual std::optional<AbPropCurve::Controls> getControls() const = 0;
    virtual void setOutputDotValue(int d) { i_valOutputDot = d < 1 ? 1 : d; }

    // The pixel of an entry.
    static QPoint toPixel(const QPoint& offset, int entries, int d, int i, qint32 v);
    // The polyline of a curve.
    static void drawCurve(QPainter& g, const QPoint& offset, int d, const AbPropCurve::Curve& curve);
    // The marks: outline covers px-3..px+3, the filled one px-3..px+2.
    static void drawMark(QPainter& g, const QPoint& pixel, bool filled);

protected:
    int i_valOutputDot = 1;
    QColor i_colLine;
    QPoint i_ptOffset;
    bool i_bDotLine;
};

} // namespace rip
