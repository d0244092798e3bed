#pragma once

#include <QString>

class QAbstractItemView;
class QEvent;
class QLayout;
class QObject;
class QWidget;

namespace cmn {

// Helpers of composite widgets (a pane around a list, a spinner with its text field, a panel
// of a field and its unit label), so that what a window gives the outer widget reaches the
// widget the operator sees.
class GuiUtil final
{
public:
    GuiUtil() = delete;

    // Gives every widget inside the component, depth first, the tooltip text (a null text
    // clears it); the component itself is not changed.
    static void setToolTipText(QWidget* component, const QString& text);

    // For the event handler of a composite widget: on a change of its own tooltip, moves the
    // tooltip onto every widget inside it (setToolTipText) and clears its own. Returns true
    // when the event was such a change.
    static bool passToolTipOn(QWidget* composite, QEvent* event);

    // Keeps inner named as outer (followed by the suffix) from now on, so that the component
    // name a window gives the outer widget is the name of the inner one.
    static void shareName(QObject* outer, QObject* inner, const QString& suffix = QString());

    // Whether the layout, or a layout inside it, places the widget.
    static bool isLaidOut(const QLayout* layout, const QWidget* widget);

    // The height of a row of text in the view as its delegate draws an entry (without the
    // view's spacing).
    static int textRowHeight(const QAbstractItemView* view);
};

} // namespace cmn
