#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>
#include <QList>
#include <QPoint>

#include <optional>

namespace rip {

class IfMultiCurveData;

// The two limit curves of one ink: the primary solid, the tertiary dashed and scaled by the
// primary percentage (it is stored relative to the primary).
class ColorMultiCurvePainter : public AbStrategicViewerPainter {
public:
    ColorMultiCurvePainter(const IfMultiCurveData* panel, qint32 ink, const QColor& line, const QPoint& offset);

    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual void _drawLine_1_2(QPainter& g);
    virtual void _drawLine_3_4(QPainter& g);
    virtual void setOutputDotValue(int d) { i_valOutputDot = d < 1 ? 1 : d; }

private:
    std::optional<QList<qint32>> _getCurve(int dim) const;

    const IfMultiCurveData* i_mdtPanel;
    qint32 i_cdInk;
    int i_valOutputDot = 1;
    QColor i_colLine;
    QPoint i_ptOffset;
};

} // namespace rip
