/*
 * Turns the raw input events of a preview's viewer into calls on the layout preview observer. Each
 * adapter filters the events it is handed by type and ignores the rest. In a drag, the press sets
 * the selection, each move with a button held changes the offset or scale, and the release ends
 * the motion. The adapters keep no gesture state of their own apart from the drag mode.
 */
#include "rip/editor/image/preview/LayPrevAdapters.h"

#include "rip/editor/image/preview/IfLayoutPreviewObserver.h"
#include "rip/viewer/StrategicViewer.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace rip {

void LayPrevMouseAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    const QEvent* e = event.getEvent();
    // The observer is told which viewer was hit, so events from any other kind of source are
    // dropped.
    auto* viewer = dynamic_cast<StrategicViewer*>(event.getSource());
    if (e == nullptr || viewer == nullptr)
        return;
    // Every button reports a selection change: Ctrl with the left button sends both bits, a plain
    // right press sends 0. The selection is therefore updated before the popup opens at the
    // release.
    if (e->type() == QEvent::MouseButtonPress) {
        int mask = 0;
        if (event.getButton() == Qt::LeftButton)
            mask |= IfLayoutPreviewObserver::MASK_BUTTON1;
        if (event.getModifiers() & Qt::ControlModifier)
            mask |= IfLayoutPreviewObserver::MASK_CTRL;
        i_obsvLayoutPreview->changeSelected(event.getPoint(), mask, viewer);
    } else if (e->type() == QEvent::MouseButtonRelease) {
        // Qt reports the popup gesture at the press; the preview asks at the release.
        if (event.getButton() == Qt::RightButton)
            i_obsvLayoutPreview->showPopup(viewer, event.getPoint().x(), event.getPoint().y());
        else
            i_obsvLayoutPreview->changeEnd();
    }
}

void LayPrevMouseMotionListener::handleEvent(const cmn::ComponentEvent& event)
{
    const QEvent* e = event.getEvent();
    auto* viewer = dynamic_cast<StrategicViewer*>(event.getSource());
    // getButtons gives the buttons held during the move, so any held button counts as a drag, not
    // just the left one.
    if (e == nullptr || viewer == nullptr || e->type() != QEvent::MouseMove || event.getButtons() == Qt::NoButton)
        return;
    if (i_iDragMode == MODE_MOVE)
        i_obsvLayoutPreview->changeOffset(event.getPoint(), viewer);
    else if (i_iDragMode == MODE_SCALE)
        i_obsvLayoutPreview->changeScale(event.getPoint(), viewer);
}

void LayPrevMouseWheelListener::handleEvent(const cmn::ComponentEvent& event)
{
    if (event.getEvent() != nullptr && event.getEvent()->type() == QEvent::Wheel)
        i_obsvLayoutPreview->changeEnd();
}

QString LayPrevKeyAdapter::keyText(int key)
{
    static const struct
    {
        int key;
        const char* text;
    } TEXTS[] = {{Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}};
    for (const auto& t : TEXTS)
        if (t.key == key)
            return QString::fromLatin1(t.text);
    // The portable form is the default here, so the names do not change with the user's language.
    return QKeySequence(key).toString();
}

void LayPrevKeyAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    const QEvent* e = event.getEvent();
    // The type check comes first because the static_cast is valid only for a key event.
    if (e != nullptr && e->type() == QEvent::KeyPress)
        i_obsvLayoutPreview->reportKeyPressed(keyText(static_cast<const QKeyEvent*>(e)->key()));
}

void LayPrevFocusAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    if (event.getType() == cmn::ComponentEvent::FocusGained)
        i_obsvLayoutPreview->reportFocusGet();
    else if (event.getType() == cmn::ComponentEvent::FocusLost)
        i_obsvLayoutPreview->reportFocusLost();
}

} // namespace rip
