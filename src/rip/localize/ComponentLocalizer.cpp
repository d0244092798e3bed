/*
 * Splits component names into a tooltip key and a label key, fetches both texts from the common or
 * product bundles, and sets them on the widgets. Both public entry points feed _doLocalize, which
 * pairs names with widgets and handles tooltip and label separately. The label then goes through
 * applyLabel, which picks the setter by widget type. The product localisers are optional, and
 * names that select an unregistered one are passed over.
 */
#include "rip/localize/ComponentLocalizer.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/ProductLocalizer.h"
#include "rip/localize/ProductTipLocalizer.h"
#include "rip/localize/ToolTipLocalizer.h"
#include "rip/properties/XmlEnv.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMutex>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace rip {

namespace {

QMutex c_lock;
std::unique_ptr<ComponentLocalizer> c_snglThis;

bool isAsciiLetter(QChar c)
{
    // QChar::isLetter() also accepts letters outside ASCII, so the bound narrows it to A-Z and
    // a-z.
    return c.unicode() < 128 && c.isLetter();
}

// The tab pane that shows the widget as one of its pages, if any.
QTabWidget* parentTab(QWidget* w)
{
    // QTabWidget holds its pages in an internal QStackedWidget, so a page's parent is that stack
    // and its grandparent the tab widget.
    QWidget* stack = w->parentWidget();
    if (qobject_cast<QStackedWidget*>(stack) == nullptr)
        return nullptr;
    return qobject_cast<QTabWidget*>(stack->parentWidget());
}

// The first matching type wins, and the tab title is tried last. A QLabel used directly as a tab
// page therefore gets the text itself, and its tab keeps its title. A widget matching no branch is
// left unchanged.
void applyLabel(QWidget* w, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A button bound to an action takes its text from the action.
        auto* tool = qobject_cast<QToolButton*>(button);
        if (tool == nullptr || tool->defaultAction() == nullptr)
            button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
        frame->setWindowTitle(text);
    } else if (auto* top = qobject_cast<QMainWindow*>(w)) {
        top->setWindowTitle(text);
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->setWindowTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
        menu->setTitle(text);
    } else if (QTabWidget* tabs = parentTab(w)) {
        const int index = tabs->indexOf(w);
        if (index >= 0)
            tabs->setTabText(index, text);
    }
}

} // namespace

ComponentLocalizer& ComponentLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new ComponentLocalizer());
    return *c_snglThis;
}

void ComponentLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

QString ComponentLocalizer::tooltipKey(const QString& name)
{
    // "ab1cdopen" gives "ab1cd" here and "open" from labelKey().
    return name.size() >= 5 ? name.left(5) : QString();
}

QString ComponentLocalizer::labelKey(const QString& name)
{
    return name.size() >= 9 ? name.mid(5, 4) : QString();
}

bool ComponentLocalizer::hasTooltip(const QString& name)
{
    return name.size() > 2 && name.at(2).unicode() < 128 && name.at(2).isDigit();
}

void ComponentLocalizer::localizeFromComponent(QWidget* component)
{
    if (component == nullptr || component->objectName().isEmpty())
        return;
    _doLocalize({component->objectName()}, {component});
}

void ComponentLocalizer::localizeFromMap(const QMap<QString, QWidget*>& map)
{
    // The two lists aren't matched by position: _doLocalize finds each widget by its object name,
    // and null widgets are tolerated there.
    _doLocalize(map.keys(), map.values());
}

void ComponentLocalizer::_doLocalize(const QList<QString>& names, const QList<QWidget*>& widgets)
{
    const AbStrLocalizer* toolTip = &ToolTipLocalizer::getInstance();
    const AbStrLocalizer* productTip = ProductTipLocalizer::getInstance();
    const AbStrLocalizer* literal = &LiteralLocalizer::getInstance();
    const AbStrLocalizer* product = ProductLocalizer::getInstance();
    const XmlEnv* env = XmlEnv::getInstance();
    // Tooltips count as switched off when there is no environment or the setting has no value.
    const bool showToolTip = env != nullptr && env->getShowToolTip().value_or(false);

    for (const QString& name : names) {
        QWidget* widget = nullptr;
        // The object name decides, not the map key it was stored under. A name that no widget
        // carries is skipped, and of several widgets sharing a name the first in the list is used.
        for (QWidget* w : widgets) {
            if (w != nullptr && w->objectName() == name) {
                widget = w;
                break;
            }
        }
        if (widget == nullptr)
            continue;

        // The null QChar stands in for an empty name because at(0) needs at least one character;
        // it is no letter, so no tooltip bundle is chosen.
        const QChar tipFirst = name.isEmpty() ? QChar() : name.at(0);
        const AbStrLocalizer* tipLoc = nullptr;
        if (isAsciiLetter(tipFirst))
            tipLoc = tipFirst.isLower() ? toolTip : productTip;
        if (tipLoc != nullptr && hasTooltip(name)) {
            // Looked up (and a missing key logged) also while tooltips are switched off.
            const QString text = tipLoc->getString(name.left(5));
            if (showToolTip && !text.isEmpty())
                widget->setToolTip(text);
        }

        // Checked only after the tooltip step, so a five-character name such as "ab1cd" can still
        // get a tooltip but no label.
        if (name.size() < 9)
            continue;
        const QString lblKey = labelKey(name);
        const QChar lblFirst = lblKey.at(0);
        if (!isAsciiLetter(lblFirst))
            continue;
        const AbStrLocalizer* lblLoc = lblFirst.isLower() ? literal : product;
        if (lblLoc == nullptr)
            continue;
        // For a key the bundle lacks, the undefined-key text from getString() becomes the visible
        // label.
        applyLabel(widget, lblLoc->getString(lblKey));
    }
}

} // namespace rip
