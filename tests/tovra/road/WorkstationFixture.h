#pragma once

// The workstation's main window on a temporary installation with the demo's printer on the
// printer simulator, with the real controllers, conditions and commands; helpers that drive it
// as an operator does (drop files on the job list, select rows, fire menu items).

#include "tovra/InstallationFixture.h"

#include "rip/ui/ChooserDriver.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/action/ActionMapper.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/VxDirControler.h"
#include "rip/editor/EditorControler.h"
#include "rip/env/option/OptionDialog.h"
#include "rip/epilogue/Epilogue.h"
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
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace roadtest {

using rip::JobStatLiteral;
using tovratest::L;

constexpr const char* USB_NAME = "SIM-RT1620C";

class WorkstationRoadTest : public tovratest::InstallationTest {
public:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath(QStringLiteral("devices"))));
        enablePorts();
        // The demo's printer, registered as the management window registers one.
        addSimulatedPrinter(i_sim, modelCode() + modelSubCode(), L(USB_NAME),
                            {QStringLiteral("--cutter"), QStringLiteral("--keep"), QStringLiteral("all")});
        if (HasFatalFailure())
            return;
        linkEngine();
        i_env->setJobRootDirectory(i_root + QStringLiteral("/Jobs"));
        // Tooltips on, as an operator may have them, so that the windows show them.
        i_env->setShowToolTip(true);
        rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
        rip::EditorControler::disposeInstance();
        rip::KivJobBuilder::disposeInstance();
        rip::JobClasses::registerClasses();
        // As the program binds them at start: documents to their printers, composed class
        // names (the editor windows) to the printers' models.
        tovra::TovraClasses::installBindings();

        i_window = new tovra::ZorvikMainWindow(QStringLiteral("Zorvik"));
        i_window->build();
        i_window->show();
    }

    void TearDown() override
    {
        rip::JobControler::getInstance().cancelAllJobs();
        (void)QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 30000);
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

    // The printer's model: the demo's unless a test needs another.
    virtual QString modelCode() const { return L(tovra::DemoInstallation::MODEL_CODE); }
    virtual QString modelSubCode() const { return L(tovra::DemoInstallation::MODEL_SUB_CODE); }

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

    // Waits, with the window live, until the job list holds that many rows, all in the status.
    bool waitForJobs(int count, qint32 status, int ms = 30000)
    {
        const QString text = JobStatLiteral::getStatusName(status);
        return QTest::qWaitFor([&] {
            if (colourList().getRowCount() != count || rip::JobControler::getInstance().getExecutingJobCount() != 0)
                return false;
            for (int row = 0; row < count; ++row)
                if (colourList().getJob(row)->getString(L(rip::JobInfo::STAT)) != text)
                    return false;
            return true;
        }, ms);
    }
    bool waitForStatus(qint32 status) { return waitForJobs(1, status); }

    void selectFirstRow()
    {
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectRow(0);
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
    void selectAllRows()
    {
        QTableView* table = i_window->getListTable();
        table->setFocus();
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

    // A page of 72 x 36 points of cyan.
    QString writePoster(const QString& name = QStringLiteral("poster.ps"), const QByteArray& before = {})
    {
        const QString file = i_root + QStringLiteral("/Input/") + name;
        EXPECT_TRUE(testsupport::writeFile(file, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n"
                                                 "<< /PageSize [72 36] >> setpagedevice\n"
                                                 + before + "1 0 0 0 setcmykcolor 0 0 72 36 rectfill\nshowpage\n"));
        return file;
    }

    // The row of the job of that input file, -1 when there is none.
    int rowOf(const QString& file) const
    {
        for (int r = 0; r < colourList().getRowCount(); ++r)
            if (colourList().getJob(r)->getString(L(rip::JobInfo::FILE)) == file)
                return r;
        return -1;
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
        const QString printed = JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_PRINTED);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const int row = rowOf(file);
            return rip::JobControler::getInstance().getExecutingJobCount() == 0 && row >= 0
                   && colourList().getJob(row)->getString(L(rip::JobInfo::STAT)) == printed;
        }, 120000)) << messages().toStdString();
    }

    QString messages() const
    {
        QStringList texts;
        for (const auto& e : i_presenter->messages())
            texts << e.text;
        return texts.join(QStringLiteral(" | "));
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
