/*
 * Turns the enter, leave and press events of a StrategicViewer into calls on the preview observer,
 * with points in viewer pixels.
 */
#include "rip/editor/color/replace/preview/ReplaceViewerMouseAdapter.h"

#include "rip/editor/color/replace/preview/IfReplacePreviewObserver.h"
#include "rip/viewer/StrategicViewer.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace rip {

ReplaceViewerMouseAdapter::ReplaceViewerMouseAdapter(IfReplacePreviewObserver* observer, QObject* parent)
    : QObject(parent), i_obsvPreview(observer)
{
}

bool ReplaceViewerMouseAdapter::eventFilter(QObject* watched, QEvent* event)
{
    auto* viewer = dynamic_cast<StrategicViewer*>(watched);
    // Events of a watched object that is no StrategicViewer pass through unreported.
    if (i_obsvPreview == nullptr || viewer == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        // Entering already counts as a mouse point, so a pixel can be reported before the first
        // move.
        i_obsvPreview->changeMousePoint(static_cast<QEnterEvent*>(event)->position().toPoint(), viewer);
        break;
    case QEvent::Leave:
        i_obsvPreview->mouseExited();
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Stays 0 for further buttons, such as back or forward; those presses are reported too.
        int modifiers = 0;
        if (mouse->button() == Qt::LeftButton)
            modifiers = IfReplacePreviewObserver::BUTTON1_MASK;
        else if (mouse->button() == Qt::MiddleButton)
            modifiers = IfReplacePreviewObserver::BUTTON2_MASK;
        else if (mouse->button() == Qt::RightButton)
            modifiers = IfReplacePreviewObserver::BUTTON3_MASK;
        i_obsvPreview->changeSelected(mouse->position().toPoint(), modifiers, viewer);
        break;
    }
    default:
        break;
    }
    // False lets the viewer handle the event itself afterwards.
    return false;
}

} // namespace rip
