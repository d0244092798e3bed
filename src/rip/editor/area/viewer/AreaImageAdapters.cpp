/*
 * Translates the Qt events wrapped in cmn::ComponentEvent into calls on the area observer. Each
 * handler classifies the wrapped event by its Qt type and drops what it does not handle, so an
 * adapter may receive more kinds of event than it uses. Apart from the drag mode the adapters keep
 * no state: pairing a press with its drags and its release is the observer's work. The observer
 * pointer is used unchecked, so it must be non-null and outlive the adapters.
 */
#include "rip/editor/area/viewer/AreaImageAdapters.h"

#include "rip/editor/area/viewer/IfAreaImageObserver.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace rip {

namespace {

// Without a Qt event the type is None, which matches no handler, so such an event is ignored.
QEvent::Type typeOf(const cmn::ComponentEvent& event)
{
    return event.getEvent() != nullptr ? event.getEvent()->type() : QEvent::None;
}

bool isPress(const cmn::ComponentEvent& e)
{
    // Qt sends a double click in place of the second press; without it that press would be lost
    // while its release still arrived.
    const QEvent::Type t = typeOf(e);
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
}

bool isRelease(const cmn::ComponentEvent& e)
{
    return typeOf(e) == QEvent::MouseButtonRelease;
}

// A move with a button held.
bool isDrag(const cmn::ComponentEvent& e)
{
    return typeOf(e) == QEvent::MouseMove && e.getButtons() != Qt::NoButton;
}

} // namespace

QString AbAreaImageAdapter::keyName(const QKeyEvent& event)
{
    // key() carries no modifiers, so Shift+Up still gives "Up", and PortableText keeps the names
    // independent of the user's language.
    return QKeySequence(event.key()).toString(QKeySequence::PortableText);
}

void AreaImageMouseAdapter::handleEvent(const cmn::ComponentEvent& e)
{
    if (isPress(e))
        i_obsArea->changeClipSelected(e.getPoint());
    else if (isRelease(e))
        i_obsArea->changeClipEnd();
}

void AreaImageMouseMotionListener::handleEvent(const cmn::ComponentEvent& e)
{
    if (!isDrag(e))
        return;
    // The mode is read at each move, so a change during a drag acts from the next move on.
    if (i_iMode == MODE_SCALE)
        i_obsArea->changeClipScale(e.getPoint());
    else
        i_obsArea->changeClipOffset(e.getPoint());
}

void AreaImageIndHMouseAdapter::handleEvent(const cmn::ComponentEvent& e)
{
    if (isPress(e))
        i_obsArea->changeIndHSelected(e.getPoint());
    else if (isRelease(e))
        i_obsArea->changeIndHEnd();
}

void AreaImageIndHMouseMotionListener::handleEvent(const cmn::ComponentEvent& e)
{
    if (isDrag(e))
        i_obsArea->changeIndHDragged(e.getPoint());
}

void AreaImageIndVMouseAdapter::handleEvent(const cmn::ComponentEvent& e)
{
    if (isPress(e))
        i_obsArea->changeIndVSelected(e.getPoint());
    else if (isRelease(e))
        i_obsArea->changeIndVEnd();
}

void AreaImageIndVMouseMotionListener::handleEvent(const cmn::ComponentEvent& e)
{
    if (isDrag(e))
        i_obsArea->changeIndVDragged(e.getPoint());
}

void ScaleViewerPanelMouseAdapter::handleEvent(const cmn::ComponentEvent& e)
{
    if (isPress(e))
        i_obsArea->changeScaleViewerPanelSelected(e.getPoint());
}

void ScaleViewerPanelKeyAdapter::handleEvent(const cmn::ComponentEvent& e)
{
    const QEvent::Type t = typeOf(e);
    // Only these two types pass, which makes the cast to QKeyEvent below valid. Auto-repeat is not
    // filtered: a held key gives repeated calls.
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
        return;
    const QString name = keyName(*static_cast<QKeyEvent*>(e.getEvent()));
    if (t == QEvent::KeyPress)
        i_obsArea->changeKeyPressed(name);
    else
        i_obsArea->changeKeyReleased(name);
}

void ScaleViewerPanelFocusAdapter::handleEvent(const cmn::ComponentEvent& e)
{
    const QEvent::Type t = typeOf(e);
    if (t == QEvent::FocusIn)
        i_obsArea->changeFocusGet();
    else if (t == QEvent::FocusOut)
        i_obsArea->changeFocusLost();
}

} // namespace rip
