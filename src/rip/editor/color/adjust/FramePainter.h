#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>

namespace rip {

// The blue frame of a curve viewer that has the keyboard focus.
class FramePainter : public AbStrategicViewerPainter {
public:
    static constexpr QColor FRAME_COLOR{0, 0, 255};

    explicit FramePainter(int size) : i_sizeCanvas(size) {}

    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual void frameOFF() { i_bDraw = false; }
    virtual void frameON() { i_bDraw = true; }
    virtual void setCanvasSize(int size) { i_sizeCanvas = size; }
    bool isDrawn() const { return i_bDraw; }

private:
    int i_sizeCanvas;
    bool i_bDraw = false;
};

} // namespace rip
