#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace rip {

class StrategicViewer;

// What the input adapters of a layout preview call. Points are viewer pixels; the modifier
// mask of a press has the left-button bit 16 and the Ctrl bit 2.
class IfLayoutPreviewObserver
{
public:
    static constexpr int MASK_CTRL = 2;
    static constexpr int MASK_BUTTON1 = 16;

    virtual ~IfLayoutPreviewObserver() = default;
    virtual void changeEnd() = 0;
    virtual void changeOffset(const QPoint& p, StrategicViewer* viewer) = 0;
    virtual void changeScale(const QPoint& p, StrategicViewer* viewer) = 0;
    virtual void changeSelected(const QPoint& p, int modifiers, StrategicViewer* viewer) = 0;
    virtual void reportFocusGet() = 0;
    virtual void reportFocusLost() = 0;
    // The key's text: "Up", "Down", "Left", "Right", or another key's name.
    virtual void reportKeyPressed(const QString& keyText) = 0;
    virtual void showPopup(QWidget* component, int x, int y) = 0;
};

} // namespace rip
