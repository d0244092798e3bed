#pragma once

#include "rip/properties/AbPropCurve.h"

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QRecursiveMutex>

#include <optional>

namespace rip {

class StrategicViewer;

// The preview of a curve while its point is dragged, drawn straight onto what the viewer shows
// in exclusive-or mode with light gray (a dashed line of width 2 and the filled mark), so that
// drawing the last preview again wipes it. The viewer's next repaint replaces it.
class CurveMotionPainter {
public:
    static constexpr int DOT_CTRL = 3;
    static constexpr QColor ALTERNATION{192, 192, 192};

    CurveMotionPainter(StrategicViewer* viewer, const QPoint& offset);

    // Wipes the ink's last preview and draws the new one, then remembers it.
    virtual void redrawCurve(const std::optional<AbPropCurve::Curve>& curve, const std::optional<QPoint>& active,
                             qint32 ink);
    virtual void redrawCurve(const std::optional<AbPropCurve::Curve>& previous,
                             const std::optional<AbPropCurve::Curve>& current, const std::optional<QPoint>& prevActive,
                             const std::optional<QPoint>& active, const QColor& color);
    virtual void clearPreCurve();
    virtual void setPreCurve(const std::optional<AbPropCurve::Curve>& curve, const std::optional<QPoint>& active,
                             qint32 ink);
    virtual void setOutputDotValue(int d) { i_valOutputDot = d < 1 ? 1 : d; }
    virtual ~CurveMotionPainter() = default;

    // The pen of an ink colour: white for black, else the colour darkened to 70 %.
    static QColor penColor(const QColor& color);

private:
    void _drawCurve(const std::optional<AbPropCurve::Curve>& curve, const std::optional<QPoint>& active,
                    const QColor& pen);

    mutable QRecursiveMutex i_lock;
    int i_valOutputDot = 1;
    QMap<qint32, AbPropCurve::Curve> i_preCrv_m;
    QMap<qint32, QPoint> i_preCtrl_m;
    StrategicViewer* i_oViewer;
    QPoint i_ptOffset;
};

} // namespace rip
