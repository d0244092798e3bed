#pragma once

#include <QPoint>
#include <QString>

namespace rip {

// The input of the print-area viewer as its adapters forward it: pointer positions are pixels
// of the component the adapter is attached to; keys arrive by the text name of their key
// ("Up", "Left", ...).
class IfAreaImageObserver
{
public:
    virtual ~IfAreaImageObserver() = default;

    virtual void changeClipEnd() = 0;
    virtual void changeClipOffset(const QPoint& p) = 0;
    virtual void changeClipScale(const QPoint& p) = 0;
    virtual void changeClipSelected(const QPoint& p) = 0;
    virtual void changeFocusGet() = 0;
    virtual void changeFocusLost() = 0;
    virtual void changeIndHDragged(const QPoint& p) = 0;
    virtual void changeIndHEnd() = 0;
    virtual void changeIndHSelected(const QPoint& p) = 0;
    virtual void changeIndVDragged(const QPoint& p) = 0;
    virtual void changeIndVEnd() = 0;
    virtual void changeIndVSelected(const QPoint& p) = 0;
    virtual void changeKeyPressed(const QString& keyName) = 0;
    virtual void changeKeyReleased(const QString& keyName) = 0;
    virtual void changeScaleViewerPanelSelected(const QPoint& p) = 0;
};

} // namespace rip
