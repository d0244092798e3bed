/*
 * Tells the preview observer that the wheel turned, without position or direction.
 */
#include "rip/editor/color/replace/preview/ReplaceViewerMouseWheelListener.h"

#include "rip/editor/color/replace/preview/IfReplacePreviewObserver.h"

#include <QEvent>

namespace rip {

ReplaceViewerMouseWheelListener::ReplaceViewerMouseWheelListener(IfReplacePreviewObserver* observer, QObject* parent)
    : QObject(parent), i_obsvPreview(observer)
{
}

bool ReplaceViewerMouseWheelListener::eventFilter(QObject*, QEvent* event)
{
    // The watched object is not tested, so one filter can serve both the viewer and the scroll
    // pane's viewport.
    if (i_obsvPreview != nullptr && event->type() == QEvent::Wheel)
        i_obsvPreview->mouseWheelMoved();
    return false;
}

} // namespace rip
