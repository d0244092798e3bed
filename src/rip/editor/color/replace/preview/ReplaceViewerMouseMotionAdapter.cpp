/*
 * Forwards mouse moves over a StrategicViewer to the preview observer, as points in viewer pixels.
 */
#include "rip/editor/color/replace/preview/ReplaceViewerMouseMotionAdapter.h"

#include "rip/editor/color/replace/preview/IfReplacePreviewObserver.h"
#include "rip/viewer/StrategicViewer.h"

#include <QMouseEvent>

namespace rip {

ReplaceViewerMouseMotionAdapter::ReplaceViewerMouseMotionAdapter(IfReplacePreviewObserver* observer, QObject* parent)
    : QObject(parent), i_obsvPreview(observer)
{
}

bool ReplaceViewerMouseMotionAdapter::eventFilter(QObject* watched, QEvent* event)
{
    auto* viewer = dynamic_cast<StrategicViewer*>(watched);
    // The type test has to come before the static_cast, which is valid just for mouse events; a
    // watched object of another class is ignored.
    if (i_obsvPreview != nullptr && viewer != nullptr && event->type() == QEvent::MouseMove)
        i_obsvPreview->changeMousePoint(static_cast<QMouseEvent*>(event)->position().toPoint(), viewer);
    return false;
}

} // namespace rip
