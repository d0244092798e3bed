/*
 * Collects the visible-text properties of a widget tree that contain the localiser's marker for a
 * missing key. It lists the top widget and its descendants, hidden ones included, then asks each
 * for the texts its class offers; one widget can match several of the class checks. All texts pass
 * through one checking lambda that appends to the shared result, and duplicates go at the end.
 */
#pragma once

// What a window shows that fell back to the localiser's text for a key without text
// ("w(~.~)w  Undefined [key]"): captions, titles, tooltips, tab texts, menu items, combo
// items, and the headers and cells of tables, lists and trees. Header-only, for window tests.

#include "rip/localize/AbStrLocalizer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace testsupport {

// Each undefined text of the widget and everything in it, as "component: text".
inline QStringList undefinedTexts(const QWidget* top)
{
    // "w(~.~)w  Undefined [key]" up to the key.
    QString marker = rip::AbStrLocalizer::getUndefinedString(QString());
    // With an empty key the text ends in "[]"; dropping the last character leaves "[" as the end,
    // so the marker matches whatever key follows.
    marker.chop(1);
    QStringList found;
    // An entry reads like "saveButton tooltip: ..."; a component without an object name gives one
    // that starts with a space.
    const auto check = [&](const QObject* component, const QString& what, const QString& text) {
        if (text.contains(marker))
            found.append(component->objectName() + QLatin1Char(' ') + what + QLatin1String(": ") + text);
    };
    // A lambda cannot name itself, so it receives itself as an argument to descend into submenus.
    const auto checkActions = [&](const QList<QAction*>& actions, const auto& self) -> void {
        for (const QAction* a : actions) {
            check(a, QStringLiteral("item"), a->text());
            // An action without a tooltip of its own returns one made from its text, so one
            // missing text can show up as both item and tooltip.
            check(a, QStringLiteral("tooltip"), a->toolTip());
            if (a->menu() != nullptr)
                self(a->menu()->actions(), self);
        }
    };
    // findChildren() leaves out the widget it is called on, so the top one is put in first.
    QList<const QWidget*> widgets{top};
    for (const QWidget* w : top->findChildren<QWidget*>())
        widgets.append(w);
    for (const QWidget* w : std::as_const(widgets)) {
        check(w, QStringLiteral("title"), w->isWindow() ? w->windowTitle() : QString());
        check(w, QStringLiteral("tooltip"), w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            check(w, QStringLiteral("text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            check(w, QStringLiteral("text"), button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            check(w, QStringLiteral("title"), group->title());
        // A tab widget needs no case of its own, as its tab bar is among its descendants.
        if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(w, QStringLiteral("tab"), tabs->tabText(i));
                check(w, QStringLiteral("tab tooltip"), tabs->tabToolTip(i));
            }
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                check(w, QStringLiteral("item"), combo->itemText(i));
        }
        if (const auto* bar = qobject_cast<const QMenuBar*>(w))
            checkActions(bar->actions(), checkActions);
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            checkActions(menu->actions(), checkActions);
        // A view may have no model yet. Header views are item views too and share their table's
        // model, so the same cell can also be reported under the header's name.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int c = 0; c < m->columnCount(); ++c) {
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                    check(w, QStringLiteral("header"), m->headerData(c, Qt::Horizontal, role).toString());
            }
            for (int r = 0; r < m->rowCount(); ++r) {
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QModelIndex at = m->index(r, c);
                    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        check(w, QStringLiteral("cell %1,%2").arg(r).arg(c), m->data(at, role).toString());
                }
            }
        }
    }
    // A menu is reached both from its menu bar and as a widget itself, which reports the same item
    // twice.
    found.removeDuplicates();
    return found;
}

} // namespace testsupport
