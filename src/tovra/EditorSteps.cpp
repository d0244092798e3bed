#include "tovra/EditorSteps.h"

#include "tovra/ConditionSteps.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/properties/XmlPrint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>

#include <cstdio>

namespace {

// The widget of a scoped component name under root; null when there is none.
QWidget* find(QWidget* root, const QString& path)
{
    // "." is the window itself (pixels of its picture).
    if (path == u".")
        return root;
    QWidget* at = root;
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // The outermost of that name (a spinner's field carries its name too), a shown one first.
        QWidget* next = nullptr;
        for (QWidget* w : at->findChildren<QWidget*>(name))
            if (next == nullptr || (w->isVisible() && !next->isVisible()))
                next = w;
        if (next == nullptr)
            return nullptr;
        at = next;
    }
    return at == root ? nullptr : at;
}

void toFront(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
}

void report(const QString& step, const char* why)
{
    std::fprintf(stderr, "tovra: editor step %s: %s\n", qPrintable(step), why);
}

// A key pressed and let go on the widget, as the keyboard sends it to the focused widget.
void sendKey(QWidget* widget, int key, const QString& text)
{
    widget->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// The text typed key by key into the field (a spinner's own field), over what it held, then Enter.
void typeInto(QWidget* widget, const QString& text)
{
    auto* field = qobject_cast<QLineEdit*>(widget);
    if (field == nullptr)
        field = widget->findChild<QLineEdit*>();
    if (field == nullptr)
        return;
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    for (const QChar c : text)
        sendKey(field, c.toUpper().unicode(), QString(c));
    sendKey(field, Qt::Key_Return, QStringLiteral("\r"));
}

// As the mouse does: the deepest widget under the point (in the named widget's pixels) takes the
// press and, while the left button is held, every move and the release.
void pointer(QWidget* widget, const QString& verb, const QString& where)
{
    static QPointer<QWidget> held;
    const QPoint at(where.section(QLatin1Char(','), 0, 0).toInt(), where.section(QLatin1Char(','), 1, 1).toInt());
    QWidget* target = held;
    if (verb == u"down" || target == nullptr) {
        target = widget->childAt(at);
        if (target == nullptr)
            target = widget;
    }
    const QPointF global = widget->mapToGlobal(QPointF(at));
    const QPointF local = target->mapFromGlobal(global);
    const QEvent::Type type = verb == u"down" ? QEvent::MouseButtonPress
                              : verb == u"move" ? QEvent::MouseMove
                                                : QEvent::MouseButtonRelease;
    QMouseEvent event(type, local, global, verb == u"move" ? Qt::NoButton : Qt::LeftButton,
                      verb == u"up" ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    held = verb == u"up" ? nullptr : target;
}

// What the widget shows: a field's or spinner's text, a list's or chooser's chosen entry, a
// button's state, whether a tab page is in front ("front INDEX" or "behind").
QString shown(QWidget* widget)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    if (auto* chooser = qobject_cast<QComboBox*>(widget))
        return chooser->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    cmn::StoppableList* list = dynamic_cast<cmn::StoppableList*>(widget);
    if (auto* pane = dynamic_cast<cmn::ListPane*>(widget))
        list = pane->getList();
    if (list != nullptr)
        return list->currentItem() ? list->currentItem()->text() : QString();
    // A page of tab panes: whether it is in front, and where.
    if (auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget()))
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            return tabs->currentWidget() == widget ? QStringLiteral("front %1").arg(tabs->indexOf(widget))
                                                   : QStringLiteral("behind");
    if (auto* field = widget->findChild<QLineEdit*>())
        return field->text();
    return QString();
}

} // namespace

void EditorSteps::run(rip::AbJobEditor* window, const QString& steps, const QString& folder)
{
    // The update closes the editor once it has saved: the window goes with the events a later
    // step lets through, and takes no more steps.
    const QPointer<rip::AbJobEditor> open(window);
    for (const QString& step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!open)
            return;
        const QString verb = step.section(QLatin1Char('='), 0, 0).trimmed();
        const QString arg = step.section(QLatin1Char('='), 1);
        const QString name = arg.section(QLatin1Char(':'), 0, 0);
        const QString value = arg.section(QLatin1Char(':'), 1);
        // Steps in the print-condition window opened from the editor.
        if (verb.startsWith(u"cnd.")) {
            ConditionSteps::run(window, verb.mid(4), arg, folder);
            continue;
        }
        if (verb == u"shot") {
            QApplication::processEvents();
            window->grab().save(QDir(folder).absoluteFilePath(arg));
            continue;
        }
        if (verb == u"size") {
            window->resize(arg.section(QLatin1Char(','), 0, 0).toInt(), arg.section(QLatin1Char(','), 1, 1).toInt());
            QApplication::processEvents();
            continue;
        }
        if (verb == u"profile") {
            if (const std::shared_ptr<rip::XmlPrint> print = window->getEditingPrintParam()) {
                print->setDeviceProfileName(arg);
                window->reportProfileChanged();
            }
            QApplication::processEvents();
            continue;
        }
        // The print-settings tab's special ink set choice, and the window's update button.
        if (verb == u"inkset") {
            if (const std::shared_ptr<rip::XmlPrint> print = window->getEditingPrintParam()) {
                print->setSpecialColorset(arg.toInt());
                window->reportSpecialColorsetChanged();
            }
            QApplication::processEvents();
            continue;
        }
        if (verb == u"update") {
            window->reportUpdateParam();
            QElapsedTimer waited;
            waited.start();
            while (open && !open->isUpdated() && waited.elapsed() < 60000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            if (!open)
                return;
            open->waitUpdateParam();
            QApplication::processEvents();
            if (!open)
                return;
            if (!open->isUpdated())
                report(step, "not saved");
            continue;
        }
        QWidget* widget = find(window, name);
        if (widget == nullptr) {
            report(step, "no such widget");
            continue;
        }
        // Saying what a widget shows leaves the tabs as they stand.
        if (verb != u"say")
            toFront(widget);
        QApplication::processEvents();
        if (verb == u"tab") {
        } else if (verb == u"text") {
            if (auto* field = qobject_cast<QLineEdit*>(widget))
                field->setText(value);
        } else if (verb == u"click") {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                button->click();
        } else if (verb == u"row") {
            cmn::StoppableList* list = dynamic_cast<cmn::StoppableList*>(widget);
            if (auto* pane = dynamic_cast<cmn::ListPane*>(widget))
                list = pane->getList();
            if (list != nullptr && value.toInt() < list->count()) {
                list->clearSelection();
                list->item(value.toInt())->setSelected(true);
            }
        } else if (verb == u"press" || verb == u"drag" || verb == u"release") {
            // Pointer events on the widget at x,y, the left button held.
            const QPoint at(value.section(QLatin1Char(','), 0, 0).toInt(), value.section(QLatin1Char(','), 1, 1).toInt());
            const QEvent::Type type = verb == u"press"  ? QEvent::MouseButtonPress
                                      : verb == u"drag" ? QEvent::MouseMove
                                                        : QEvent::MouseButtonRelease;
            const Qt::MouseButtons held = verb == u"release" ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                              verb == u"drag" ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        } else if (verb == u"choose") {
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                combo->setCurrentIndex(value.toInt());
        } else if (verb == u"value") {
            if (auto* spinner = dynamic_cast<cmn::NumberSpinner*>(widget))
                spinner->setValue(value.toDouble());
            else if (auto* slider = qobject_cast<QSlider*>(widget))
                slider->setValue(value.toInt());
        } else if (verb == u"type") {
            typeInto(widget, value);
        } else if (verb == u"key") {
            sendKey(widget, QKeySequence::fromString(value)[0].key(), QString());
        } else if (verb == u"down" || verb == u"move" || verb == u"up") {
            pointer(widget, verb, value);
        } else if (verb == u"say") {
            std::fprintf(stderr, "tovra: editor shows %s: %s\n", qPrintable(name), qPrintable(shown(widget)));
        } else {
            report(step, "unknown step");
        }
        QApplication::processEvents();
    }
}
