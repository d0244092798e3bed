#pragma once

#include <QPoint>
#include <QString>

namespace rip {

class StrategicViewer;

// What the input adapters of the tile preview call, on the GUI thread. Points are in the
// pixels of the surface the event came from.
class IfTilePreviewObserver
{
public:
    virtual ~IfTilePreviewObserver() = default;
    virtual void processIndicatorHMouseDragged(const QPoint& p, StrategicViewer* viewer) = 0;
    virtual void processIndicatorHMousePressed(const QPoint& p, StrategicViewer* viewer) = 0;
    virtual void processIndicatorHMouseReleased() = 0;
    virtual void processIndicatorVMouseDragged(const QPoint& p, StrategicViewer* viewer) = 0;
    virtual void processIndicatorVMousePressed(const QPoint& p, StrategicViewer* viewer) = 0;
    virtual void processIndicatorVMouseReleased() = 0;
    virtual void processRequestFocus() = 0;
    virtual void processViewerMouseDragged(const QPoint& p, StrategicViewer* viewer) = 0;
    virtual void processViewerMousePressed(const QPoint& p, StrategicViewer* viewer) = 0;
    virtual void processViewerMouseReleased() = 0;
    virtual void reportFocusGet() = 0;
    virtual void reportFocusLost() = 0;
    // The key's text: "Up", "Down", "Left", "Right", or another key's name ("Q").
    virtual void reportKeyPressed(const QString& keyText) = 0;
};

} // namespace rip
