#pragma once

// The workstation's main window on a temporary, demo-like installation: the demo's roll printer
// (or another of its printers) on the printer simulator, the engine in the engine folder, the
// real controllers, conditions and commands; helpers that drive it as an operator does (drop
// files on the job list, select rows, fire menu items, rip and print). Every program a test
// starts (the printer simulator, the engine and its interpreter) is ended by its process id when
// the test ends, whether it passed or failed; the simulator also ends by itself should the test
// be killed.

#include "tovra/InstallationFixture.h"

#include "rip/ui/ChooserDriver.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/action/ActionMapper.h"
#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionListPanel.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/instance/ClassUtil.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/VxDirControler.h"
#include "rip/editor/EditorControler.h"
#include "rip/env/option/OptionDialog.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/job/JobClasses.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/exec/AbExecJobPanel.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/ui/AbOkDialog.h"
#include "support/SimulatedPrinter.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonObject>
#include <QListWidget>
#include <QPointer>
#include <QTabBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <functional>

namespace roadtest {

using rip::JobStatLiteral;
using tovratest::L;

// The names the printers of the installation have on their buses.
constexpr const char* USB_NAME = "SIM-RT1620C";
constexpr const char* DEVICE_ID = "SIM-FB1860";

// A page the interpreter never finishes when it renders the RIP's raster (the spool's previews
// it paints at once).
inline const QByteArray ENDLESS_AT_RIP = "currentpagedevice /OutputDevice get /pamcmyk32 eq { { } loop } if\n";

class WorkstationRoadTest : public tovratest::InstallationTest {
public:
    // The printer of the installation, on its simulator.
    struct Printer {
        QString name;
        QString model; // code and sub-code
        qint32 port;   // rip::OutPortLiteral::PORT_USB2 or PORT_1394
        QString address; // its name on the USB bus, its IEEE 1394 device id
        QStringList options; // of the simulator, besides its port and model
    };
    // The demo's roll printer with its cutter unless a test needs another.
    virtual Printer printer() const
    {
        return {L(tovra::DemoInstallation::PRINTER_NAME), modelCode() + modelSubCode(), rip::OutPortLiteral::PORT_USB2,
                L(USB_NAME), {QStringLiteral("--cutter"), QStringLiteral("--keep"), QStringLiteral("all")}};
    }
    // The demo's flatbed printer, which prints while it receives: its streams are not kept.
    static Printer flatbedPrinter()
    {
        return {L(tovra::DemoInstallation::FLAT_PRINTER_NAME),
                L(tovra::DemoInstallation::FLAT_MODEL_CODE) + L(tovra::DemoInstallation::FLAT_MODEL_SUB_CODE),
                rip::OutPortLiteral::PORT_1394, L(DEVICE_ID),
                {QStringLiteral("--model-name"), QStringLiteral("FB-1860"), QStringLiteral("--keep"), QStringLiteral("none")}};
    }
    // What a test does to the installation before the main window is built.
    virtual void beforeMainWindow() {}
    // The roll printer's model: the demo's unless a test needs another.
    virtual QString modelCode() const { return L(tovra::DemoInstallation::MODEL_CODE); }
    virtual QString modelSubCode() const { return L(tovra::DemoInstallation::MODEL_SUB_CODE); }

    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath(QStringLiteral("devices"))));
        enablePorts();
        rip::JobClasses::registerClasses();
        // As the program binds them at start, before any printer is registered: documents to
        // their printers (a new printer's conditions then name its stores' default sets),
        // composed class names (the editor windows) to the printers' models.
        tovra::TovraClasses::installBindings();
        // The printer, registered as the management window registers one.
        const Printer p = printer();
        addSimulatedPrinter(i_sim, p.model, p.address, p.options, p.port, p.name);
        if (HasFatalFailure())
            return;
        linkEngine();
        i_env->setJobRootDirectory(i_root + QStringLiteral("/Jobs"));
        // Tooltips on, as an operator may have them, so that the windows show them.
        i_env->setShowToolTip(true);
        rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
        rip::EditorControler::disposeInstance();
        rip::KivJobBuilder::disposeInstance();

        beforeMainWindow();
        i_window = new tovra::ZorvikMainWindow(QStringLiteral("Zorvik"));
        i_window->build();
        i_window->show();
    }

    void TearDown() override
    {
        // A command's worker acts on the window until it ends, and may begin after the command
        // returned: the window stands until every worker has ended.
        (void)QTest::qWaitFor([] { return rip::CommandWorker::running() == 0; }, 30000);
        rip::JobControler::getInstance().cancelAllJobs();
        (void)QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 30000);
        endEngines();
        // A structure leaves the table before its worker has finished with the job's documents:
        // the workers are joined, as the program's end joins them, before anything they use goes.
        rip::KivJobChanneler::disposeInstance();
        delete i_window;
        rip::KivJobBuilder::disposeInstance();
        rip::ClDirControler::disposeInstance();
        rip::VxDirControler::disposeInstance();
        rip::EditorControler::disposeInstance();
        disposeSingletons();
        i_sim.stop();
        qunsetenv("TOVRA_DEVICE_DIR");
        rip::Epilogue::setEndHook({});
        InstallationTest::TearDown();
    }

    // The printer's simulator started again, with these options after the printer's own.
    void startSimulator(const QStringList& more = {})
    {
        const Printer p = printer();
        startSimulatedPrinter(i_sim, p.model, p.port, p.address, p.options + more);
    }

    // An engine or interpreter the cancel of all jobs left running (the engine's own stop timed
    // out) ended by its process id, so that none outlives the test.
    static void endEngines()
    {
        const qint64 self = QCoreApplication::applicationPid();
        for (const QByteArray& program : {QByteArrayLiteral("kivrip"), QByteArrayLiteral("gs")})
            for (const qint64 pid : testsupport::processesBelow(self, program))
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        (void)testsupport::eventually([self] {
            return testsupport::processesBelow(self, "kivrip").isEmpty() && testsupport::processesBelow(self, "gs").isEmpty();
        }, 5000);
    }

    // ---- the job list

    rip::AbJobTableModel& colourList() const
    {
        return *i_window->getTabler()->getListModel(rip::MethodLiteral::IDX_COLOR);
    }

    // The status text of the job list's first row ("" without a row).
    QString firstStatus() const
    {
        const rip::AbJobTableModel::Row row = colourList().getJob(0);
        return row ? row->getString(L(rip::JobInfo::STAT)) : QString();
    }

    // A file of that content in the input folder.
    QString writeInput(const QString& name, const QByteArray& content)
    {
        const QString file = i_root + QStringLiteral("/Input/") + name;
        EXPECT_TRUE(testsupport::writeFile(file, content));
        return file;
    }

    // A page of 72 x 36 points of cyan.
    QString writePoster(const QString& name = QStringLiteral("poster.ps"), const QByteArray& before = {})
    {
        return writeInput(name, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n<< /PageSize [72 36] >> setpagedevice\n" + before
                                    + "1 0 0 0 setcmykcolor 0 0 72 36 rectfill\nshowpage\n");
    }

    // Drops the files on the job list's table as a file manager does; the input-file dialog
    // that opens is confirmed with the colour method.
    void dropOnJobList(const QStringList& files)
    {
        choosertest::whenShown([](rip::FileChooser* chooser) { choosertest::approve(chooser); });
        QTableView* table = i_window->getListTable();
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls.append(QUrl::fromLocalFile(file));
        mime.setUrls(urls);
        const QPointF at = table->viewport()->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &drop);
        ASSERT_TRUE(drop.isAccepted());
    }

    // The file dropped on the job list and spooled; the job's key, "" (and a failure) when it
    // did not stand by.
    QString spool(const QString& file, int ms = 30000)
    {
        dropOnJobList({file});
        if (HasFatalFailure() || !waitForStatus(rip::JobStatLiteral::IDX_JOB_STANDBY, ms)) {
            ADD_FAILURE() << "not spooled: " << firstStatus().toStdString() << " " << messages().toStdString();
            return QString();
        }
        return colourList().getJob(0)->getSubDir();
    }

    // The job list holds that many rows, all in the status, and nothing runs.
    bool isStatus(qint32 status, int count = 1) const
    {
        if (colourList().getRowCount() != count || rip::JobControler::getInstance().getExecutingJobCount() != 0)
            return false;
        const QString text = rip::JobStatLiteral::getStatusName(status);
        for (int row = 0; row < count; ++row)
            if (colourList().getJob(row)->getString(L(rip::JobInfo::STAT)) != text)
                return false;
        return true;
    }
    // Waits, with the window live, until it is so.
    bool waitForJobs(int count, qint32 status, int ms = 30000)
    {
        return QTest::qWaitFor([&] { return isStatus(status, count); }, ms);
    }
    bool waitForStatus(qint32 status, int ms = 30000) { return waitForJobs(1, status, ms); }

    // The row of the job of that input file, -1 when there is none.
    int rowOf(const QString& file) const
    {
        for (int r = 0; r < colourList().getRowCount(); ++r)
            if (colourList().getJob(r)->getString(L(rip::JobInfo::FILE)) == file)
                return r;
        return -1;
    }

    void selectFirstRow()
    {
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectRow(0);
        QCoreApplication::processEvents();
    }
    void selectAllRows()
    {
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectAll();
        QCoreApplication::processEvents();
    }
    // The printer's execution tab, with every row it shows selected (or the first alone), once it
    // shows just the job of the file (a quicker one queued before it has left: on a busy machine
    // that takes its time).
    void selectRunning(const QString& file, bool firstOnly = false)
    {
        i_window->getTabbedPane()->setCurrentIndex(1);
        QTableView* table = i_window->getPrinterPanel(1)->getTable();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            auto* model = dynamic_cast<rip::AbJobTableModel*>(table->model());
            return model && model->getRowCount() == 1 && model->getJob(0)->getString(L(rip::JobInfo::FILE)) == file;
        }, 120000)) << (table->model() ? table->model()->rowCount() : -1) << " rows";
        table->setFocus();
        if (firstOnly)
            table->selectRow(0);
        else
            table->selectAll();
        QCoreApplication::processEvents();
    }

    // Fires the menu item as a click does (its conditions are asked first).
    void trigger(const char* key)
    {
        cmn::ObservableAction* action = i_window->getActionMapper()->getAction(L(key));
        ASSERT_NE(action, nullptr) << key;
        action->trigger();
    }
    // The menu item on the job list's first job, after the pause in which a command following
    // too closely on the last is dropped.
    void onFirstJob(const char* key)
    {
        QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        selectFirstRow();
        trigger(key);
    }

    // Environment > Options; while the dialog runs, its page of that name is brought to the front
    // by a click on its tab, driven, and the dialog closed with OK.
    void onOptionPage(const char* name, const std::function<void(QWidget*)>& drive)
    {
        QTimer driver;
        driver.setInterval(20);
        bool driven = false;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || driven)
                return;
            driven = true;
            auto* pane = dialog->findChild<QTabWidget*>(L(rip::OptionDialog::TAB_PROP));
            QWidget* page = dialog->findChild<QWidget*>(L(name));
            if (pane != nullptr && page != nullptr) {
                QTest::mouseClick(pane->tabBar(), Qt::LeftButton, {}, pane->tabBar()->tabRect(pane->indexOf(page)).center());
                drive(page);
            } else {
                ADD_FAILURE() << "no option page " << name;
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(L(rip::AbOkDialog::BTN_OK)), Qt::LeftButton);
        });
        driver.start();
        trigger(rip::ActionLiteral::M_ENV_OPTION);
        EXPECT_TRUE(QTest::qWaitFor([&] { return driven && QApplication::activeModalWidget() == nullptr; }, 20000));
        driver.stop();
    }

    QString messages() const
    {
        QStringList texts;
        for (const auto& e : i_presenter->messages())
            texts << e.text;
        return texts.join(QStringLiteral(" | "));
    }

    // ---- the windows

    // Until the window takes input again (an update or a background step keeps it disabled)
    // and what it shows keeps its place and size: a step that has ended may still have rows
    // and sizes to give, later on a busy machine.
    static bool settle(QWidget* window)
    {
        const bool ready = QTest::qWaitFor([window] { return window->isEnabled(); }, 30000);
        const auto layout = [window] {
            QList<QRect> shown;
            for (const QWidget* w : window->findChildren<QWidget*>())
                if (w->isVisible())
                    shown.append(w->geometry());
            return shown;
        };
        QList<QRect> before = layout();
        const QDeadlineTimer deadline(5000);
        do {
            QTest::qWait(50);
            const QList<QRect> now = layout();
            if (now == before)
                break;
            before = now;
        } while (!deadline.hasExpired());
        return ready;
    }

    // Each page of every tab pane of the scope, brought to the front by a click on its tab, then
    // the pages of the panes on that page; the pane shows its first page again afterwards.
    // onPage is told the path of tab titles of each page shown.
    static void visitTabs(QWidget* window, QWidget* scope, const QString& path,
                          const std::function<void(const QString&)>& onPage)
    {
        QList<QTabWidget*> panes;
        for (QTabWidget* pane : scope->findChildren<QTabWidget*>()) {
            if (!pane->isVisible())
                continue;
            // Only the panes that no other pane of the scope holds.
            bool inner = false;
            for (QWidget* at = pane->parentWidget(); at != nullptr && at != scope; at = at->parentWidget())
                inner = inner || qobject_cast<QTabWidget*>(at) != nullptr;
            if (!inner)
                panes.append(pane);
        }
        for (const QPointer<QTabWidget> pane : panes) {
            for (int i = 0; pane != nullptr && i < pane->count(); ++i) {
                if (!pane->isTabEnabled(i) || !pane->isTabVisible(i))
                    continue;
                QTabBar* bar = pane->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                settle(window);
                if (pane == nullptr || pane->currentIndex() != i) {
                    ADD_FAILURE() << "the tab " << i << " of " << path.toStdString() << " did not come to the front";
                    continue;
                }
                const QString page = path + QLatin1Char('/') + pane->tabText(i);
                onPage(page);
                visitTabs(window, pane->widget(i), page, onPage);
            }
            if (pane != nullptr && pane->count() > 0)
                QTest::mouseClick(pane->tabBar(), Qt::LeftButton, {}, pane->tabBar()->tabRect(0).center());
            settle(window);
        }
    }

    // The editor's conditions button; the print-condition window it opens, with its first
    // condition selected by a click (null when none opened).
    static rip::AbConditionWindow* openConditions(rip::AbJobEditor* editor, rip::AbEditableConditionControler** storeOut = nullptr)
    {
        auto* button = editor->findChild<QAbstractButton*>(QStringLiteral("bt300w201"));
        if (button == nullptr)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        settle(editor);
        auto* store = dynamic_cast<rip::AbEditableConditionControler*>(
            rip::ClassUtil::getConditionControlerInstance(1, rip::MethodLiteral::IDX_COLOR));
        if (store == nullptr || !QTest::qWaitFor([store] { return store->isConditionWindowAlive(); }, 10000))
            return nullptr;
        auto* window = dynamic_cast<rip::AbConditionWindow*>(store->getConditionWindow());
        if (window == nullptr || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        settle(window);
        QListWidget* list = window->getListPanel()->getList();
        if (list->model()->rowCount() > 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        settle(window);
        if (storeOut != nullptr)
            *storeOut = store;
        return window;
    }

    // ---- the printer

    // Job > RIP and print on the first job, until its road has ended: whether it is printed and
    // the printer has received one more job (a print that fails says so at once, not after ms).
    bool ripAndPrint(int ms = 120000)
    {
        const int before = i_sim.state().value(QStringLiteral("jobs")).toInt();
        onFirstJob(rip::ActionLiteral::M_JOB_RIP_PRN);
        const rip::JobControler& control = rip::JobControler::getInstance();
        bool started = false;
        const bool ended = QTest::qWaitFor([&] {
            started = started || control.getExecutingJobCount() > 0;
            return started && control.getExecutingJobCount() == 0;
        }, ms);
        return ended && waitForStatus(rip::JobStatLiteral::IDX_JOB_PRINTED, 10000)
               && i_sim.waitForState([&](const QJsonObject& s) { return s.value(QStringLiteral("jobs")).toInt() == before + 1; },
                                     30000);
    }

    // A page whose RIP never ends spooled, and Job > RIP and print on it until the engine and
    // its interpreter run: their process ids (false, and a failure, when they did not come).
    bool ripEndlessly(qint64* engine, qint64* interpreter)
    {
        if (spool(writePoster(QStringLiteral("endless.ps"), ENDLESS_AT_RIP)).isEmpty())
            return false;
        onFirstJob(rip::ActionLiteral::M_JOB_RIP_PRN);
        const qint64 self = QCoreApplication::applicationPid();
        if (!QTest::qWaitFor([&] {
                *engine = testsupport::processesBelow(self, "kivrip").value(0);
                *interpreter = *engine != 0 ? testsupport::processesBelow(*engine, "gs").value(0) : 0;
                return *engine != 0 && *interpreter != 0;
            }, 60000)) {
            ADD_FAILURE() << "no engine at work: " << messages().toStdString();
            return false;
        }
        return true;
    }

    // A poster dropped on the job list beside the jobs there: spooled, then ripped and printed
    // from the Job menu.
    void printAnotherPoster()
    {
        const int rows = colourList().getRowCount();
        dropOnJobList({writePoster(QStringLiteral("another.ps"))});
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return colourList().getRowCount() == rows + 1 && rip::JobControler::getInstance().getExecutingJobCount() == 0;
        }, 60000)) << messages().toStdString();
        const QString file = QStringLiteral("another.ps");
        ASSERT_GE(rowOf(file), 0);
        QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectRow(rowOf(file));
        QCoreApplication::processEvents();
        trigger(rip::ActionLiteral::M_JOB_RIP_PRN);
        const QString printed = rip::JobStatLiteral::getStatusName(rip::JobStatLiteral::IDX_JOB_PRINTED);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const int row = rowOf(file);
            return rip::JobControler::getInstance().getExecutingJobCount() == 0 && row >= 0
                   && colourList().getJob(row)->getString(L(rip::JobInfo::STAT)) == printed;
        }, 120000)) << messages().toStdString();
    }

    testsupport::SimulatedPrinter i_sim{i_dir.filePath(QStringLiteral("printer"))};
    tovra::ZorvikMainWindow* i_window = nullptr;
};

// A one-page PDF of 144 x 72 points: the page filled with the spot colour Gold, a rectangle
// stroked in the spot colour CutContour (magenta as its alternate) over it.
inline QByteArray spotColourPdf()
{
    const QByteArray content = "/CS2 cs 1 scn 0 0 144 72 re f\n/CS1 CS 1 SCN 8 w 24 18 96 36 re S\n";
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 72] /Contents 4 0 R"
        " /Resources << /ColorSpace << /CS1 5 0 R /CS2 6 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
        "[/Separation /CutContour /DeviceCMYK 7 0 R]",
        "[/Separation /Gold /DeviceCMYK 8 0 R]",
        "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>",
        "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0.2 0.9 0.1] /N 1 >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace roadtest
