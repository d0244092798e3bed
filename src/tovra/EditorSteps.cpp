#include "tovra/EditorSteps.h"

#include "tovra/ConditionSteps.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/properties/XmlPrint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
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

} // namespace

void EditorSteps::run(rip::AbJobEditor* window, const QString& steps, const QString& folder)
{
    for (const QString& step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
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
        QWidget* widget = find(window, name);
        if (widget == nullptr) {
            report(step, "no such widget");
            continue;
        }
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
        } else if (verb == u"value") {
            if (auto* spinner = dynamic_cast<cmn::NumberSpinner*>(widget))
                spinner->setValue(value.toDouble());
            else if (auto* slider = qobject_cast<QSlider*>(widget))
                slider->setValue(value.toInt());
        } else {
            report(step, "unknown step");
        }
        QApplication::processEvents();
    }
}
