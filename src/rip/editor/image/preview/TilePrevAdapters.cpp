/*
 * Translates raw component events into calls on the tile preview's observer. Each handleEvent
 * looks at the Qt event type, or for focus at the component event's own type, and makes at most
 * one observer call; whatever does not match is dropped silently. The adapters for the viewer and
 * the two indicators also need the StrategicViewer the event came from, because the observer
 * converts between dots and job coordinates with it.
 */
#include "rip/editor/image/preview/TilePrevAdapters.h"

#include "rip/editor/image/preview/IfTilePreviewObserver.h"
#include "rip/editor/image/preview/LayPrevAdapters.h"
#include "rip/viewer/StrategicViewer.h"

#include <QKeyEvent>

namespace rip {

namespace {

// An event without a Qt event yields QEvent::None, which matches none of the type tests below, so
// callers need no null check of their own.
QEvent::Type typeOf(const cmn::ComponentEvent& event)
{
    return event.getEvent() != nullptr ? event.getEvent()->type() : QEvent::None;
}

// Null when the source is not a StrategicViewer; callers then drop the event, even a release,
// which would not pass the viewer on.
StrategicViewer* viewerOf(const cmn::ComponentEvent& event)
{
    return dynamic_cast<StrategicViewer*>(event.getSource());
}

// A drag: a move with a button held.
bool isDrag(const cmn::ComponentEvent& event)
{
    return typeOf(event) == QEvent::MouseMove && event.getButtons() != Qt::NoButton;
}

} // namespace

void TilePrevKeyAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    // The type test comes first because it is what makes the static_cast to QKeyEvent valid.
    if (typeOf(event) == QEvent::KeyPress)
        i_obsvTilePreview->reportKeyPressed(
            LayPrevKeyAdapter::keyText(static_cast<const QKeyEvent*>(event.getEvent())->key()));
}

void TilePrevMouseAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    if (typeOf(event) == QEvent::MouseButtonPress)
        i_obsvTilePreview->processRequestFocus();
}

void TilePrevFocusAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    // Decided by the component event's type, so it works without an attached Qt event.
    if (event.getType() == cmn::ComponentEvent::FocusGained)
        i_obsvTilePreview->reportFocusGet();
    else if (event.getType() == cmn::ComponentEvent::FocusLost)
        i_obsvTilePreview->reportFocusLost();
}

void TilePrevViewerMouseAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    StrategicViewer* viewer = viewerOf(event);
    if (viewer == nullptr)
        return;
    if (typeOf(event) == QEvent::MouseButtonPress)
        i_obsvTilePreview->processViewerMousePressed(event.getPoint(), viewer);
    else if (typeOf(event) == QEvent::MouseButtonRelease)
        i_obsvTilePreview->processViewerMouseReleased();
}

void TilePrevViewerMouseMotionAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    // Moves without a button end here, so the observer hears only of drags.
    if (StrategicViewer* viewer = viewerOf(event); viewer != nullptr && isDrag(event))
        i_obsvTilePreview->processViewerMouseDragged(event.getPoint(), viewer);
}

void TilePrevIndicatorHMouseAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    StrategicViewer* viewer = viewerOf(event);
    if (viewer == nullptr)
        return;
    if (typeOf(event) == QEvent::MouseButtonPress)
        i_obsvTilePreview->processIndicatorHMousePressed(event.getPoint(), viewer);
    else if (typeOf(event) == QEvent::MouseButtonRelease)
        i_obsvTilePreview->processIndicatorHMouseReleased();
}

void TilePrevIndicatorVMouseAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    StrategicViewer* viewer = viewerOf(event);
    if (viewer == nullptr)
        return;
    if (typeOf(event) == QEvent::MouseButtonPress)
        i_obsvTilePreview->processIndicatorVMousePressed(event.getPoint(), viewer);
    else if (typeOf(event) == QEvent::MouseButtonRelease)
        i_obsvTilePreview->processIndicatorVMouseReleased();
}

void TilePrevIndicatorHMouseMotionAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    if (StrategicViewer* viewer = viewerOf(event); viewer != nullptr && isDrag(event))
        i_obsvTilePreview->processIndicatorHMouseDragged(event.getPoint(), viewer);
}

void TilePrevIndicatorVMouseMotionAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    if (StrategicViewer* viewer = viewerOf(event); viewer != nullptr && isDrag(event))
        i_obsvTilePreview->processIndicatorVMouseDragged(event.getPoint(), viewer);
}

} // namespace rip
