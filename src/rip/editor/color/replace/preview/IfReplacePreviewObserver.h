#pragma once

#include <QPoint>

namespace rip {

class StrategicViewer;

// What the preview input adapters hand to a preview: points in viewer pixels and the viewer
// they happened on. Modifiers use the bits of the button that was pressed: 16 the left, 8 the
// middle, 4 the right button.
class IfReplacePreviewObserver
{
public:
    static constexpr int BUTTON1_MASK = 16;
    static constexpr int BUTTON2_MASK = 8;
    static constexpr int BUTTON3_MASK = 4;

    virtual ~IfReplacePreviewObserver() = default;
    virtual void changeMousePoint(const QPoint& point, StrategicViewer* viewer) = 0;
    virtual void changeSelected(const QPoint& point, int modifiers, StrategicViewer* viewer) = 0;
    virtual void mouseExited() = 0;
    virtual void mouseWheelMoved() = 0;
};

} // namespace rip
