/*
 * Builds widget events through static factories that start from the constructor and fill in only
 * what their kind needs; the other fields keep their defaults. The mouse and key getters store no
 * answers of their own: they go back to the toolkit event behind the pointer and decide by its
 * type what it can tell. That event is not owned here, so they may be called only while it is
 * being delivered.
 */
#include "cmn/widgets/ComponentEvent.h"

#include <QEvent>
#include <QInputEvent>
#include <QMouseEvent>

namespace cmn {

namespace {
// The cast is unchecked, so the type list is what makes it valid: a type may be added only if Qt
// delivers it as a QMouseEvent. Null leads the callers to their empty answers.
const QMouseEvent* asMouse(QEvent* e)
{
    if (e == nullptr)
        return nullptr;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent*>(e);
    default:
        return nullptr;
    }
}
} // namespace

ComponentEvent::ComponentEvent(Type type, QObject* source)
    : i_type(type)
    , i_objSource(source)
{
}

ComponentEvent ComponentEvent::item(QObject* source, bool selected, const QVariant& item)
{
    ComponentEvent e(ItemStateChanged, source);
    e.i_iStateChange = selected ? SELECTED : DESELECTED;
    e.i_oItem = item;
    return e;
}

ComponentEvent ComponentEvent::selection(Type type, QObject* source, bool adjusting)
{
    ComponentEvent e(type, source);
    e.i_bAdjusting = adjusting;
    return e;
}

ComponentEvent ComponentEvent::tree(Type type, QObject* source, const QModelIndex& index)
{
    ComponentEvent e(type, source);
    e.i_idxNode = index;
    return e;
}

ComponentEvent ComponentEvent::fromInput(QObject* source, QEvent* event)
{
    Type type = Other;
    if (event != nullptr) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt delivers the second press of a double click as MouseButtonDblClick in place of a
        // press, so both count as presses here and getClickCount() tells them apart.
        case QEvent::MouseButtonDblClick:
            type = MousePressed;
            break;
        case QEvent::MouseButtonRelease:
            type = MouseReleased;
            break;
        case QEvent::KeyRelease:
            type = KeyReleased;
            break;
        case QEvent::FocusIn:
            type = FocusGained;
            break;
        case QEvent::FocusOut:
            type = FocusLost;
            break;
        case QEvent::Resize:
            type = ComponentResized;
            break;
        case QEvent::Close:
            type = WindowClosing;
            break;
        default:
            break;
        }
    }
    ComponentEvent e(type, source);
    // Kept for Other as well, so getEvent() still reaches kinds that have no type here.
    e.i_evtInput = event;
    return e;
}

Qt::MouseButton ComponentEvent::getButton() const
{
    const QMouseEvent* m = asMouse(i_evtInput);
    return m != nullptr ? m->button() : Qt::NoButton;
}

Qt::MouseButtons ComponentEvent::getButtons() const
{
    const QMouseEvent* m = asMouse(i_evtInput);
    return m != nullptr ? m->buttons() : Qt::MouseButtons();
}

int ComponentEvent::getClickCount() const
{
    if (i_evtInput == nullptr)
        return 0;
    switch (i_evtInput->type()) {
    // A double click arrives as press, release, double click, release and so counts 1, 1, 2, 1.
    case QEvent::MouseButtonDblClick:
        return 2;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return 1;
    default:
        return 0;
    }
}

QPoint ComponentEvent::getPoint() const
{
    const QMouseEvent* m = asMouse(i_evtInput);
    return m != nullptr ? m->position().toPoint() : QPoint();
}

Qt::KeyboardModifiers ComponentEvent::getModifiers() const
{
    // Focus, resize and close events are no QInputEvent and have no modifiers to ask for.
    if (i_evtInput != nullptr && dynamic_cast<QInputEvent*>(i_evtInput) != nullptr)
        return static_cast<QInputEvent*>(i_evtInput)->modifiers();
    return Qt::NoModifier;
}

bool ComponentEvent::isPopupTrigger() const
{
    if (i_evtInput == nullptr)
        return false;
    const QEvent::Type t = i_evtInput->type();
    // The release of the right button gives false, so a popup opens once per click.
    return (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) && getButton() == Qt::RightButton;
}

} // namespace cmn
