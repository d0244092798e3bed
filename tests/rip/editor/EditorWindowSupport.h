/*
 * Opens editor windows through the controller and notes, in one log shared by all tabs, the calls
 * the editor makes on them. WindowTest registers a factory for each tab class name, and the
 * RecordingTab it makes signs its log entries with the last part of that name. A test opens a
 * window with openWindow, acts on it and compares the log, the guidance text or the questions
 * asked. answerNext has to be called before the action that raises the question, since a modal box
 * holds up its caller. TearDown removes the window before the tab classes and the property
 * window's instance.
 */
#pragma once

// The job editor window in the tests: recording tabs registered under the tab class names, the
// real editor classes, the real message presenter, and helpers to open the window as the
// controller does and to answer its questions.

#include "EditorTestSupport.h"

#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/EditorClasses.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/IfColorEditTab.h"
#include "rip/editor/IfConditionsTab.h"
#include "rip/editor/IfCutControlTab.h"
#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/IfImageEditTab.h"
#include "rip/editor/IfJobEditorColleague.h"
#include "rip/editor/IfPrintAreaTab.h"
#include "rip/editor/IfPropertyManagedColleague.h"
#include "rip/editor/IfTileEditTab.h"
#include "rip/editor/image/ImageEditPrnStatListener.h"
#include "rip/printer/PrnStatEvent.h"
#include "rip/editor/stat/IfMediaStatusChanged.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/notification/GuiMsgPresenter.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropEditorWindow.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/stat/AppStat.h"
#include "rip/ui/AbTabablePanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace editortest {

// What the recording tabs were asked, in order, as "<tab>.<operation>".
inline QStringList& tabLog()
{
    // A static in an inline function is one object for the whole program. It outlives the single
    // test, so SetUp has to clear it.
    static QStringList log;
    return log;
}

// A tab of any kind: it answers every force operation of the editor and writes each call into
// the log under the short name of the class it was registered as.
class RecordingTab final : public rip::AbTabablePanel,
                           public rip::IfJobEditorColleague,
                           public rip::IfDeviceProfileRelatedColleague,
                           public rip::IfPropertyManagedColleague,
                           public rip::IfImageEditTab,
                           public rip::IfTileEditTab,
                           public rip::IfColorEditTab,
                           public rip::IfConditionsTab,
                           public rip::IfCutControlTab,
                           public rip::IfPrintAreaTab,
                           public rip::IfMediaStatusChanged
{
public:
    RecordingTab(QString kind, rip::AbJobEditor* editor, const QString& name, QTabWidget* pane, qint32 mode)
        : rip::AbTabablePanel(name, pane), kind(std::move(kind)), editor(editor), mode(mode)
    {
        // Called here and not left to the base constructor, because only now do virtual calls
        // reach this class's overrides, which are empty: the tab needs no child widgets.
        build();
    }

    void forceDisp() override { note(QStringLiteral("forceDisp")); }
    void forceDeviceProfileChanged() override { note(QStringLiteral("forceDeviceProfileChanged")); }
    void forcePropertyUpdate() override { note(QStringLiteral("forcePropertyUpdate")); }
    void forcePropertyDispose() override { note(QStringLiteral("forcePropertyDispose")); }
    void forceSetTarget(const std::shared_ptr<rip::AbXmlArea>&, const std::shared_ptr<rip::XmlLayout>&,
                        const std::shared_ptr<rip::XmlPrint>&, const rip::EditJobLister::Jobs& j) override
    {
        jobs = j;
        note(QStringLiteral("forceSetTarget"));
    }
    void forceArrangementAddJob(const QStringList& added) override
    {
        // Only the number of jobs is logged: adding two gives "forceArrangementAddJob(2)".
        note(QStringLiteral("forceArrangementAddJob(%1)").arg(added.size()));
    }
    void forceRearrangeJobs() override { note(QStringLiteral("forceRearrangeJobs")); }
    // Answers with what the test chose in selected, not with the jobs set as the target.
    rip::EditJobLister::Jobs forceGetEditingJobs() const override { return selected; }
    void forceSetPrnStatListener(rip::ImageEditPrnStatListener* listener) override
    {
        // Clearing first makes this tab the listener's only related object; in the other order it
        // would remove itself again. The log entry also tells whether the window was already
        // visible at that moment.
        listener->clearPrnStatRelatedObjects();
        listener->addPrnStatRelatedObject(this);
        note(QStringLiteral("forceSetPrnStatListener(%1)").arg(window()->isVisible() ? "shown" : "hidden"));
        if (onListener)
            onListener();
    }
    void forceSetTarget(const std::shared_ptr<rip::AbXmlArea>&, const std::shared_ptr<rip::XmlLayout>&,
                        const std::shared_ptr<rip::XmlPrint>&, const rip::EditJobLister::Job& job) override
    {
        // A single job is kept as a list of one, so forceGetEditingJob can answer from the same
        // field after either kind of target.
        jobs = {job};
        note(QStringLiteral("forceSetTarget"));
    }
    void forceSetTarget(const rip::EditJobLister::Jobs& j, const std::shared_ptr<rip::XmlPrint>&) override
    {
        jobs = j;
        note(QStringLiteral("forceSetTarget"));
    }
    rip::EditJobLister::Job forceGetEditingJob() const override { return jobs.isEmpty() ? nullptr : jobs.first(); }
    // This overload and the next carry no jobs and leave the field as it was. All five overloads
    // log the same words, so the log does not tell which one was called.
    void forceSetTarget(const std::shared_ptr<rip::XmlPrint>&) override { note(QStringLiteral("forceSetTarget")); }
    void forceSetTarget(const std::shared_ptr<rip::XmlAreaF>&) override { note(QStringLiteral("forceSetTarget")); }
    void mediaStatusChanged() override
    {
        // Holds the answer for the latest call only. Widgets may be touched on the application's
        // thread alone, so a test can check where the event arrived.
        mediaOnGuiThread = QThread::currentThread() == qApp->thread();
        note(QStringLiteral("mediaStatusChanged"));
    }
    void loadProperty() override { note(QStringLiteral("loadProperty")); }
    void updateProperty() override { note(QStringLiteral("updateProperty")); }

    void note(const QString& what) { tabLog().append(kind + QLatin1Char('.') + what); }

    QString kind;
    rip::AbJobEditor* editor;
    qint32 mode;
    rip::EditJobLister::Jobs jobs;
    rip::EditJobLister::Jobs selected;
    std::function<void()> onListener;
    bool mediaOnGuiThread = false;

protected:
    void _createComponents() override {}
    void _layoutComponents() override {}
};

// Every tab class the families ask for.
inline QStringList tabClasses()
{
    using T = rip::EditorTabs;
    // SetUp registers exactly these names and TearDown removes them again, so a further tab class
    // has to be added only here.
    return {L(T::VR_CL_IMAGE), L(T::FL_CL_IMAGE),    L(T::VR_AP_IMAGE),    L(T::VR_RP_IMAGE), L(T::FL_AP_IMAGE),
            L(T::FL_RP_IMAGE), L(T::VR_TILE),        L(T::FL_TILE),        L(T::CL_PAGES_COLOR), L(T::CL_JOBS_COLOR),
            L(T::AP_COLOR),    L(T::RP_COLOR),       L(T::CL_CONDITIONS),  L(T::AP_CONDITIONS), L(T::RP_CONDITIONS),
            L(T::CUT_CONTROL), QStringLiteral("zorvik.rip.editor.area.PrintArea030201")};
}

// The short name of a tab class ("VrClImageEditPanel").
inline QString kindOf(const QString& className)
{
    // Index -1 is the last section: "zorvik.rip.editor.area.PrintArea030201" gives
    // "PrintArea030201".
    return className.section(QLatin1Char('.'), -1);
}

class WindowTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        rip::EditorClasses::registerClasses();
        rip::PropEditorWindow::disposeInstance();
        tabLog().clear();
        for (const QString& c : tabClasses())
            registerRecordingTab(c);
        // Questions come up as real message boxes with this presenter, which is why the tests need
        // answerNext.
        oldPresenter = rip::MsgIssue::setPresenter(std::make_shared<rip::GuiMsgPresenter>());
        rip::AppStat::getInstance().setOutOfMemory(false);
        rip::AppStat::getInstance().setHotFolderChanging(false);
    }
    void TearDown() override
    {
        // The hooks may refer to locals of a test body that has already ended, and deleting the
        // window below can still remove listeners. They have to go first.
        for (const auto& s : stats)
            s->onListener = {};
        if (rip::AbJobEditor* open = controler().getJobEditor()) {
            // The update thread uses the editor, so it has to end before the delete.
            open->waitUpdateParam();
            delete open;
        }
        // Windows closed with deleteLater are still waiting here. Processing events does not
        // reliably run such deletions outside a running event loop, so they are sent by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString& c : tabClasses())
            rip::ClassUtil::unregisterClass(c);
        rip::MsgIssue::setPresenter(oldPresenter);
        rip::AppStat::getInstance().setOutOfMemory(false);
        rip::AppStat::getInstance().setHotFolderChanging(false);
        rip::PropEditorWindow::disposeInstance();
        EditorTest::TearDown();
    }

    static void registerRecordingTab(const QString& className)
    {
        const QString kind = kindOf(className);
        rip::EditorTabs::registerTab(className, [kind](rip::AbJobEditor* e, QString name, QTabWidget* pane, qint32 mode) -> QWidget* {
            return new RecordingTab(kind, e, name, pane, mode);
        });
    }

    // A layout of those jobs (the first one's layout, the others moved into it).
    QString group(const QStringList& jobs)
    {
        const QString layout = cl().getJobDir(jobs.first())->getLayoutDir();
        const std::shared_ptr<rip::LayoutDir> dir = cl().getLayoutDir(layout);
        // Starts at 1 because the first job already lies in this layout; with a single job only
        // the save remains.
        for (int i = 1; i < jobs.size(); ++i) {
            EXPECT_TRUE(cl().changeJobsParent(jobs[i], layout));
            dir->getLayoutParam()->addJob(jobs[i]);
        }
        EXPECT_TRUE(dir->saveLayoutParam());
        return layout;
    }

    // Opens the editor window as the job list's edit command does.
    rip::AbJobEditor* openWindow(int printerNo, qint32 method, const QString& layout, const QStringList& more = {})
    {
        // Method and printer are set first, since the controller opens the editor for the values
        // it holds at that time.
        controler().setMethod(method);
        controler().setPrinterNo(printerNo);
        if (more.isEmpty())
            controler().createJobEditor(layout);
        else
            controler().createJobEditor(layout, more);
        QCoreApplication::processEvents();
        return controler().getJobEditor();
    }

    static RecordingTab* tab(rip::AbJobEditor* e, int index)
    {
        // Gives null for a page that is not a RecordingTab as well as for an index without a page.
        return dynamic_cast<RecordingTab*>(e->getTabbedPane()->widget(index));
    }
    static QStringList tabKinds(rip::AbJobEditor* e)
    {
        QStringList kinds;
        for (int i = 0; i < e->getTabbedPane()->count(); ++i)
            if (RecordingTab* t = tab(e, i))
                kinds.append(t->kind);
        return kinds;
    }
    static QString guidance(rip::AbJobEditor* e)
    {
        // Lets queued updates of the text arrive before it is read. An editor without a guidance
        // pane gives the same empty string as an empty pane.
        QCoreApplication::processEvents();
        return e->getGuidance() ? e->getGuidance()->getTextPane()->toPlainText() : QString();
    }
    static QString text(const char* key) { return rip::MsgLocalizer::getInstance().getString(L(key)); }
    // The text of a message key up to its first placeholder.
    static QString head(const char* key)
    {
        const QString t = text(key);
        return t.left(t.indexOf(QLatin1Char('{')));
    }

    // Clicks the button of the next question box as soon as it is up; the question's text is
    // kept.
    void answerNext(QMessageBox::StandardButton button)
    {
        // A modal box runs its own event loop, in which this timer still fires and can press the
        // button while the caller waits. The clock is shared with the lambda, because this method
        // returns long before the box comes up.
        auto* timer = new QTimer(qApp);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, button, clock] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isVisible()) {
                // Stopped before the click, because the click may bring up a further question,
                // which this timer must not answer. Each call of answerNext therefore serves one
                // box.
                timer->stop();
                timer->deleteLater();
                asked.append(box->text());
                if (QAbstractButton* b = box->button(button))
                    QTest::mouseClick(b, Qt::LeftButton);
            } else if (clock->elapsed() > 20000) {
                // Gives up after 20 seconds. The failure is recorded, but the test runs on.
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE() << "no question came up";
            }
        });
        timer->start(10);
    }

    // Whether the window was disposed (deleted) once the posted deletions ran.
    static bool disposed(const QPointer<rip::AbJobEditor>& e)
    {
        // Events come first because one of them may be what asks for the deletion; the posted
        // deletions are run next. The QPointer turns null by itself when the window is destroyed.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return e.isNull();
    }

    std::shared_ptr<rip::IfMsgPresenter> oldPresenter;
    QStringList asked;
};

} // namespace editortest
