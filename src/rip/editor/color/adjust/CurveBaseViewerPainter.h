#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>
#include <QPoint>

namespace rip {

// The raised light-gray ground of the curve viewer with its 4 x 4 grid.
class CurveBaseViewerPainter : public AbStrategicViewerPainter {
public:
    static constexpr QColor BASE_COLOR{192, 192, 192};
    static constexpr QColor LINE_COLOR{64, 64, 64};

    CurveBaseViewerPainter(int size, const QPoint& offset) : i_sizeCanvas(size), i_ptOffset(offset) {}

    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual void setCanvasSize(int size) { i_sizeCanvas = size; }
    int getCanvasSize() const { return i_sizeCanvas; }

private:
    int i_sizeCanvas;
    QPoint i_ptOffset;
};

} // namespace rip
