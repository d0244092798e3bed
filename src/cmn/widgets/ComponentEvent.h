#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QVariant>
#include <QtGlobal>

class QEvent;
class QObject;

namespace cmn {

// What a widget reports to its listeners and, through the component factories, to the one
// observer method of its window. It names the kind of event and the widget it belongs to, and
// carries the details of that kind: the item and its state change of an item event, whether a
// selection is still being adjusted (a mouse drag in progress), the node of a tree event, and
// for mouse, key, focus and resize events the toolkit's own event being delivered (valid only
// for the time of the call).
class ComponentEvent
{
public:
    enum Type {
        ActionPerformed,        // a button was pressed, Enter in a text field
        ItemStateChanged,       // an item became selected or deselected
        StateChanged,           // the value of a slider, spinner, tab pane or viewport changed
        ValueChanged,           // the selection of a list or table changed
        TreeExpanded,
        TreeCollapsed,
        TreeWillExpand,
        TreeWillCollapse,
        TreeSelection,
        MousePressed,
        MouseReleased,
        KeyReleased,
        FocusGained,
        FocusLost,
        PopupWillBecomeVisible, // a popup menu is about to be shown
        ComponentResized,
        WindowClosing,          // the close box of a window was pressed
        Other
    };

    // Item state changes.
    static constexpr int SELECTED = 1;
    static constexpr int DESELECTED = 2;

    ComponentEvent(Type type, QObject* source);

    // An item event of an item that became selected or deselected.
    static ComponentEvent item(QObject* source, bool selected, const QVariant& item = QVariant());
    // A list, table or tree selection event.
    static ComponentEvent selection(Type type, QObject* source, bool adjusting);
    // A tree expansion event for a node.
    static ComponentEvent tree(Type type, QObject* source, const QModelIndex& index);
    // The event of a toolkit input event (mouse, key, focus, resize, close); Other for kinds
    // that have no event of their own.
    static ComponentEvent fromInput(QObject* source, QEvent* event);

    Type getType() const { return i_type; }
    QObject* getSource() const { return i_objSource; }

    int getStateChange() const { return i_iStateChange; }
    QVariant getItem() const { return i_oItem; }
    bool getValueIsAdjusting() const { return i_bAdjusting; }
    QModelIndex getIndex() const { return i_idxNode; }

    QEvent* getEvent() const { return i_evtInput; }
    // Mouse details (0, none or empty for other events): the button that changed, the buttons
    // held, the number of clicks (2 for the second press of a double click), the position in
    // the source's coordinates and the modifier keys.
    Qt::MouseButton getButton() const;
    Qt::MouseButtons getButtons() const;
    int getClickCount() const;
    QPoint getPoint() const;
    Qt::KeyboardModifiers getModifiers() const;
    // The gesture that opens a popup menu on this platform: a press of the right button.
    bool isPopupTrigger() const;

private:
    Type i_type;
    QObject* i_objSource;
    int i_iStateChange = 0;
    QVariant i_oItem;
    bool i_bAdjusting = false;
    QModelIndex i_idxNode;
    QEvent* i_evtInput = nullptr;
};

} // namespace cmn
