#pragma once

class QPainter;

namespace rip {

class StrategicViewer;

// One layer of what a strategic viewer shows. paint is called with the viewer (its size,
// resolution and millimetre conversions) and a painter whose origin is the top-left corner of
// the viewer's drawing area. Painters keep their own state; a viewer does not own them.
class AbStrategicViewerPainter
{
public:
    virtual ~AbStrategicViewerPainter() = default;
    virtual void paint(StrategicViewer* viewer, QPainter& g) = 0;
    // True when the painter is sure to draw nothing into the viewer's drawing area now; the
    // viewer then passes over it without setting a painter up for it.
    virtual bool isOutside(StrategicViewer*) { return false; }
};

} // namespace rip
