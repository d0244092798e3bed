/*
 * Carries out one scripted step at a time on the print-condition window, acting on its widgets
 * through Qt. Control enters at run, which first serves the verbs that concern the whole window,
 * the condition list or a dropped file, and then those that name a widget. Waiting is done by
 * pumping the event loop on the calling thread, so the window goes on reacting meanwhile. Problems
 * are told on the error stream and not to the caller, which therefore goes on with its next step.
 */
#include "tovra/ConditionSteps.h"

#include "cmn/widgets/StoppableList.h"
#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionListPanel.h"
#include "rip/condition/PropHotPanel.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/EditorControler.h"
#include "rip/job/JobControler.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/stat/AppStat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

// Limits one waitFor call, not a whole run of steps.
constexpr int WAIT_MSEC = 60000;

void report(const QString& verb, const QString& arg, const char* why)
{
    std::fprintf(stderr, "tovra: condition step %s=%s: %s\n", qPrintable(verb), qPrintable(arg), why);
}

// Events keep running until the test holds or the time is up.
bool waitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(WAIT_MSEC);
    // The test comes before the deadline, so a condition that already holds succeeds without any
    // event being handled.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // While the loop waits, this thread's timers and queued signals run only through this
        // call; the sleep after it keeps the loop from spinning.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

// The widget of a scoped name: each part the first (shown first) of that name below the last.
QWidget* scoped(QWidget* root, const QString& path)
{
    // An empty path gives the root itself. For "a/b" the search takes one a below the root, then b
    // at any depth below it; another a is not tried if that one holds no b.
    QWidget* at = root;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QList<QWidget*> found = at->findChildren<QWidget*>(part);
        auto shown = std::find_if(found.begin(), found.end(), [](QWidget* w) { return w->isVisible(); });
        // With no shown match the first hidden one is taken, so a widget on a tab behind is still
        // found; value(0) gives null for an empty list.
        at = shown != found.end() ? *shown : found.value(0);
        if (at == nullptr)
            return nullptr;
    }
    return at;
}

// Every tab pane holding the widget shows it.
void bringForward(QWidget* widget)
{
    // QTabWidget keeps its pages in a QStackedWidget of its own, so a page is recognised by its
    // parent and grandparent. The climb goes on past a match because tab panes can be nested.
    for (QWidget* w = widget; w != nullptr && w->parentWidget() != nullptr; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* pane = qobject_cast<QTabWidget*>(stack->parentWidget()))
                pane->setCurrentWidget(w);
}

rip::AbConditionWindow* conditionWindow()
{
    rip::AbEditableConditionControler* store = rip::EditorControler::getInstance().getConditionControler();
    return store ? dynamic_cast<rip::AbConditionWindow*>(store->getConditionWindow()) : nullptr;
}

// Waits for the standby job that the copied file becomes; its key, or none.
QString dropped(const QString& file, const QString& hotDir)
{
    rip::ClDirControler* store = rip::ClDirControler::getInstance();
    // Taken before the copy, since the new job is recognised by its key being absent here.
    const QStringList before = store->getJobKeySet();
    // QFile::copy does not overwrite, so a file of the same name still in the hot folder ends this
    // with no key.
    if (!QFile::copy(file, QDir(hotDir).filePath(QFileInfo(file).fileName())))
        return QString();
    QString key;
    // Spooled: standby with nothing running and the RIP document its spooling ends with, seen on
    // several looks in a row (between the move into the job folder and the start of its spooling
    // the job stands by for a moment, its documents still being written).
    int looks = 0;
    const bool stood = waitFor([&] {
        QString found;
        if (rip::JobControler::getInstance().getExecutingJobCount() == 0)
            for (const QString& k : store->getJobKeySet())
                if (!before.contains(k) && store->getJobStatus(k) == rip::JobStatLiteral::IDX_JOB_STANDBY) {
                    const std::shared_ptr<rip::JobDir> job = store->getJobDir(k);
                    if (job && job->isExistRipInfo())
                        found = k;
                }
        // The first look at a key only stores it and leaves the count at 0, the second makes it 1,
        // so success takes the same key on eleven looks in a row. An empty look or a different key
        // starts the count again.
        looks = !found.isEmpty() && found == key ? looks + 1 : 0;
        key = found;
        return looks >= 10;
    });
    // After a timeout key may still hold a job that was not seen long enough, so the result of the
    // wait decides.
    return stood ? key : QString();
}

} // namespace

// The order of the branches matters: shot, select and drop take arg whole and return before it is
// split, so a colon in a path or condition name does no harm.
void ConditionSteps::run(rip::AbJobEditor*, const QString& verb, const QString& arg, const QString& folder)
{
    // The window opens with a click on the editor's conditions button, shown at once.
    rip::AbConditionWindow* window = conditionWindow();
    if (window == nullptr) {
        report(verb, arg, "no condition window");
        return;
    }
    QApplication::processEvents();
    if (verb == u"idle") {
        if (!waitFor([window] { return !window->isChangeRunning() && !rip::AppStat::getInstance().isHotFolderChanging(); }))
            report(verb, arg, "the change did not end");
        return;
    }
    if (verb == u"shot") {
        window->grab().save(QDir(folder).absoluteFilePath(arg));
        return;
    }
    if (verb == u"select") {
        cmn::StoppableList* list = window->getListPanel()->getList();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == arg) {
                // Scrolling comes first, because visualItemRect gives viewport coordinates that
                // change with the scroll position.
                list->scrollToItem(list->item(i));
                const QPoint at = list->visualItemRect(list->item(i)).center();
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent event(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    // Item views take mouse events on their viewport, not on the list widget
                    // itself.
                    QApplication::sendEvent(list->viewport(), &event);
                }
                QApplication::processEvents();
                return;
            }
        report(verb, arg, "no such condition");
        return;
    }
    if (verb == u"drop") {
        auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(rip::PropHotPanel::TXT_DIR));
        const QString key = field && !field->text().isEmpty() ? dropped(arg, field->text()) : QString();
        if (key.isEmpty())
            report(verb, arg, "no job came of the file");
        else
            std::fprintf(stderr, "tovra: condition job %s\n", qPrintable(key));
        return;
    }
    const QString name = arg.section(QLatin1Char(':'), 0, 0);
    // Only the first colon separates: "field:a:b" gives the name "field" and the value "a:b".
    const QString value = arg.section(QLatin1Char(':'), 1);
    QWidget* widget = scoped(window, name);
    if (widget == nullptr) {
        report(verb, arg, "no such widget");
        return;
    }
    bringForward(widget);
    QApplication::processEvents();
    // Empty on purpose: bringForward has already done the work, and without this branch the verb
    // would be reported as unknown.
    if (verb == u"tab") {
    } else if (verb == u"click") {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // click() does nothing on a disabled button, so that case is caught here to be reported.
        if (button == nullptr || !button->isEnabled())
            report(verb, arg, "no enabled button");
        else
            button->click();
    } else if (verb == u"text") {
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            field->setText(value);
    } else if (verb == u"say") {
        auto* field = qobject_cast<QLineEdit*>(widget);
        std::fprintf(stderr, "tovra: condition shows %s: %s\n", qPrintable(name), qPrintable(field ? field->text() : QString()));
    } else {
        report(verb, arg, "unknown step");
    }
    QApplication::processEvents();
}
