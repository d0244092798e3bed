// The printer management window: its table filled from the registry, registering and removing
// on worker threads with the window disabled and unclosable meanwhile, the properties of a
// printer saved, the two modes, the start mode's exit, and the column layout as proportions.

#include "EnvTestSupport.h"

#include "cmn/widgets/GuidancePane.h"
#include "cmn/widgets/TextField.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/model/PrinterEnv.h"
#include "rip/stat/AppStat.h"
#include "tovra/env/model/AbPrinterSettingDialog.h"
#include "tovra/env/model/PrinterEnvDialog.h"
#include "tovra/env/model/PrinterPropertyDialog.h"
#include "tovra/env/model/PrinterRegisterDialog.h"
#include "tovra/main/command/CmdEnvPrinter.h"
#include "tovra/model/PrinterPanel.h"
#include "tovra/model/PrnManageWindow.h"
#include "tovra/model/table/PrinterTableColumnModel.h"
#include "tovra/model/table/PrinterTableModel.h"
#include "tovra/model/table/PrinterTabler.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "support/SimulatedPrinter.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QSemaphore>
#include <QTableView>

#include <atomic>

using envtest::L;
using rip::OutPortLiteral;
using tovra::PrinterPanel;
using tovra::PrnManageWindow;
using D = tovra::AbPrinterSettingDialog;

namespace {

// Hot folders that can hold the next addition or removal until the test lets it go on.
class GateHot final : public tovratest::FolderHot {
public:
    // Waits before the base class makes the folder, so while the worker is held the new folder is
    // neither on disk nor in dirs.
    bool addFolder(int printerNo, qint32 n, int method, const QString& condition, const QString& comment) override
    {
        pass();
        return FolderHot::addFolder(printerNo, n, method, condition, comment);
    }
    // Waits before anything is deleted; the folder of a held removal still exists.
    bool removeFolder(qint32 n) override
    {
        pass();
        return FolderHot::removeFolder(n);
    }
    // Reads and clears hold in one step, so each setting of it stops one call. With hold true, the
    // first caller gets true, adds a permit to entered and sleeps on go; a second caller gets
    // false and passes straight through.
    void pass()
    {
        if (hold.exchange(false)) {
            entered.release();
            go.acquire();
        }
    }
    // Atomic because the test sets it on its own thread while a worker reads it. It has to be set
    // again before each operation that is to be held.
    std::atomic<bool> hold{false};
    // Both semaphores start without permits: entered tells the test that a worker has arrived, go
    // lets that worker on.
    QSemaphore entered;
    QSemaphore go;
};

class ManageWindowTest : public envtest::EnvTest {
protected:
    void SetUp() override
    {
        EnvTest::SetUp();
        // Must follow the base SetUp, which installs the plain hot folders as the source and would
        // otherwise replace the gate.
        rip::ClassUtil::setHotControlerSource([this] { return &gate; });
        // Exit codes are collected here, so a test can check that the program would have ended,
        // and with which code.
        PrnManageWindow::setExitHook([this](int code) { exits << code; });
    }
    void TearDown() override
    {
        // A held worker is let go before anything is taken down.
        gate.hold = false;
        // hold is cleared first so that no later call stops; the permits then wake a worker still
        // asleep after a failed assertion. Permits left over do not matter, since each test has a
        // fixture and a gate of its own.
        gate.go.release(10);
        // The window goes while the exit hook is still set and before the base class disposes of
        // the model controller and the window state.
        window.reset();
        PrnManageWindow::setExitHook({});
        EnvTest::TearDown();
    }

    // Makes the model controller the program-wide one before the window is built. The tests write
    // their printer files before calling this. The fixture keeps ownership of the window; the
    // returned pointer is only borrowed.
    PrnManageWindow* show(bool envMode)
    {
        models();
        window = std::make_unique<PrnManageWindow>(nullptr, envMode);
        window->build();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window.get();
    }
    QTableView* table() const { return window->getPrinterPanel()->getTable(); }
    tovra::PrinterTableModel* rows() const { return window->getTabler()->getTableModel(); }
    // Column 0 holds the printer number. The list is in row order, so comparing it checks the
    // order of the table as well.
    QList<int> numbers() const
    {
        QList<int> out;
        for (int r = 0; r < rows()->getRowCount(); ++r)
            out << rows()->getValueAt(r, 0).toInt();
        return out;
    }
    // Takes a printer number, not a row; the model translates it.
    void select(int printerNo) { table()->selectRow(rows()->getPrinterIndex(printerNo)); }
    bool changing() const { return rip::AppStat::getInstance().isHotFolderChanging(); }
    // Waits until the held worker has reached the hot folders.
    bool held()
    {
        // tryAcquire() does not block, so the event loop goes on between attempts. It also takes
        // the permit, so the next call waits for a new arrival and is not satisfied by the old
        // one.
        return waitFor([this] { return gate.entered.tryAcquire(); });
    }
    // Asks for both the program-wide flag to be down and the window to be enabled. The rows are
    // not part of it, so tests wait for those separately.
    bool finished()
    {
        return waitFor([this] { return !changing() && window->isEnabled(); });
    }

    // Declared before the window, so it would also outlive it by the order of destruction.
    GateHot gate;
    QList<int> exits;
    std::unique_ptr<PrnManageWindow> window;
};

} // namespace

TEST_F(ManageWindowTest, RegisteringAndRemovingRunOnWorkersWhileTheWindowIsDisabledAndStaysOpen)
{
    writePrinterFile(1, "One", "010201", OutPortLiteral::PORT_FILE);
    writePrinterFile(2, "Two", "010201", OutPortLiteral::PORT_FILE);
    show(false);
    EXPECT_EQ(numbers(), (QList<int>{1, 2}));
    EXPECT_EQ(rows()->getValueAt(0, 1).toString(), "One");
    EXPECT_EQ(rows()->getValueAt(0, 4).toString(), "File");

    // Register: the dialog on a new description, then the worker.
    whenModal(
        [this](QWidget* modal) {
            auto* dialog = dynamic_cast<tovra::PrinterRegisterDialog*>(modal);
            ASSERT_TRUE(dialog);
            // The list row is the position of the code in getPortCodes(), so the choice does not
            // depend on the text shown.
            list(dialog, D::LST_PORT)->setSelectedIndex(int(dialog->getPortCodes().indexOf(OutPortLiteral::PORT_FILE)));
            find<cmn::TextField>(dialog, D::TXT_NAME)->setText("Three");
            // Queued before the click, because the question is put while click() is still running.
            // Answer 0 goes ahead; answer 1 declines, as the next test shows.
            i_presenter->addAnswers({0});
            click(dialog, rip::AbOkDialog::BTN_OK);
        },
        window.get());
    // Set before the click: the dialog runs inside it, and the worker may reach the hot folders
    // before it returns.
    gate.hold = true;
    click(window.get(), PrinterPanel::BTN_ADD);
    ASSERT_TRUE(held());
    EXPECT_TRUE(changing());
    EXPECT_FALSE(window->isEnabled());
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar; after the work
    // the maximum is back at 100.
    EXPECT_EQ(window->getProgressBar()->maximum(), 0) << "busy display";
    // A close request meanwhile is ignored.
    window->close();
    // close() reaches the window even while it is disabled, but click() does nothing on a button
    // of a disabled window. The two lines therefore try different ways out.
    click(window.get(), PrnManageWindow::BTN_CLOS);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(exits.isEmpty());
    // One permit for the one held call.
    gate.go.release();
    ASSERT_TRUE(finished());
    EXPECT_TRUE(waitFor([this] { return numbers() == QList<int>{1, 2, 3}; }));
    EXPECT_EQ(models().getPrinter(3)->getPrinterName(), "Three");
    EXPECT_EQ(window->getProgressBar()->maximum(), 100);
    EXPECT_EQ(shownCount(PrinterPanel::MSG_FINISH), 1);

    // Remove the new printer (its hot folders hold the worker); the selection moves on while
    // the worker runs, which changes nothing.
    select(3);
    i_presenter->addAnswers({0});
    // The registration used up the earlier setting, so it is needed again for the removal.
    gate.hold = true;
    click(window.get(), PrinterPanel::BTN_DEL);
    ASSERT_TRUE(held());
    EXPECT_FALSE(window->isEnabled());
    // The worker must keep to the printer chosen when the button was clicked: below, 3 is gone and
    // 1 is still there.
    select(1);
    gate.go.release();
    ASSERT_TRUE(finished());
    EXPECT_TRUE(waitFor([this] { return numbers() == QList<int>{1, 2}; }));
    EXPECT_FALSE(models().getPrinter(3));
    EXPECT_TRUE(models().getPrinter(1));
    // The presenter keeps its messages, so the count runs on from the registration: 1 then, 2 now.
    EXPECT_EQ(shownCount(PrinterPanel::MSG_FINISH), 2);
    // The question named the printer twice, then asked.
    const QString question = i_presenter->questions().last().text;
    EXPECT_EQ(question.count("Three"), 2);
    EXPECT_TRUE(question.endsWith(rip::MsgLocalizer::getInstance().getString(L(PrinterPanel::MSG_CONFIRM_OK))));
}

TEST_F(ManageWindowTest, NoAnswerOrNoChangeRegistersAndRemovesNothing)
{
    writePrinterFile(1, "One", "010201", OutPortLiteral::PORT_FILE);
    show(false);
    whenModal([](QWidget* modal) { click(modal, rip::AbOkCancelDialog::BTN_CANCEL); }, window.get());
    click(window.get(), PrinterPanel::BTN_ADD);
    select(1);
    i_presenter->addAnswers({1});
    click(window.get(), PrinterPanel::BTN_DEL);
    // There is no signal for something that does not happen, so events run for a short while to
    // let a wrongly started worker show itself.
    QTest::qWait(50);
    EXPECT_FALSE(changing());
    EXPECT_EQ(numbers(), QList<int>{1});
    EXPECT_EQ(models().getPrinterCount(), 1);
}

TEST_F(ManageWindowTest, AtTheMaximumRegisteringOnlyAdvises)
{
    // Fills the numbers from 1 to the maximum, so no further printer may be added.
    for (int n = 1; n <= rip::AppStat::getInstance().getMaxPrinter(); ++n)
        writePrinterFile(n, "P" + QString::number(n), "010201", OutPortLiteral::PORT_FILE);
    show(false);
    click(window.get(), PrinterPanel::BTN_ADD);
    EXPECT_EQ(shownCount(PrinterPanel::MSG_MAX_OVER), 1);
    EXPECT_EQ(i_presenter->messages().last().kind, rip::MsgKind::Advice);
    // The window itself is the active modal widget, which shows that no dialog opened over it. For
    // the same reason the other tests pass it to whenModal as the one to leave out.
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());
}

TEST_F(ManageWindowTest, PropertiesAreSavedAndTheRowFollows)
{
    writePrinterFile(1, "Cutter", "013302", OutPortLiteral::PORT_USB2);
    show(false);
    select(1);
    whenModal(
        [this](QWidget* modal) {
            auto* dialog = dynamic_cast<tovra::PrinterPropertyDialog*>(modal);
            ASSERT_TRUE(dialog);
            list(dialog, D::LST_PORT)->setSelectedIndex(int(dialog->getPortCodes().indexOf(OutPortLiteral::PORT_FILE)));
            i_presenter->addAnswers({0});
            click(dialog, rip::AbOkDialog::BTN_OK);
        },
        window.get());
    click(window.get(), PrinterPanel::BTN_PORT);
    // Checked without waiting, since the dialog and the saving run inside the click. The three
    // checks cover the table row, the printer held by the model controller and, through a new
    // PropPrinter, the stored file.
    EXPECT_EQ(rows()->getValueAt(0, 4).toString(), "File");
    EXPECT_EQ(models().getPrinter(1)->getPortCode(), OutPortLiteral::PORT_FILE);
    EXPECT_EQ(rip::PropPrinter(1).getOutputPort(), OutPortLiteral::PORT_FILE);
}

TEST_F(ManageWindowTest, EnvironmentModeOffersOnlyThePropertiesOfCuttingPrinters)
{
    writePrinterFile(1, "Plain", "010201", OutPortLiteral::PORT_FILE);
    writePrinterFile(2, "Cutter", "013302", OutPortLiteral::PORT_FILE);
    show(true);
    auto enabled = [this](const char* name) { return find(window.get(), name)->isEnabled(); };
    EXPECT_FALSE(enabled(PrinterPanel::BTN_ADD));
    EXPECT_FALSE(enabled(PrinterPanel::BTN_DEL));
    // No row is selected yet.
    EXPECT_FALSE(enabled(PrinterPanel::BTN_PORT));
    select(2);
    EXPECT_TRUE(enabled(PrinterPanel::BTN_PORT));
    // Going from printer 2 back to 1 checks that the button is switched off again, not only that
    // it starts off.
    select(1);
    EXPECT_FALSE(enabled(PrinterPanel::BTN_PORT));
    EXPECT_FALSE(enabled(PrinterPanel::BTN_ADD));

    // A double click on any row still opens the environment dialog.
    bool opened = false;
    whenModal(
        [&opened](QWidget* modal) {
            opened = dynamic_cast<tovra::PrinterEnvDialog*>(modal) != nullptr;
            click(modal, rip::AbOkCancelDialog::BTN_CANCEL);
        },
        window.get());
    QWidget* viewport = table()->viewport();
    // Row 0 is printer 1, for which the properties button is disabled, so the double click is
    // shown not to depend on that button. visualRect() is in viewport coordinates, like the click.
    const QPoint row = table()->visualRect(rows()->index(0, 1)).center();
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, row);
    EXPECT_TRUE(opened);

    // Closing in environment mode does not end the program.
    click(window.get(), PrnManageWindow::BTN_CLOS);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(exits.isEmpty());
}

TEST_F(ManageWindowTest, ClosingInTheStartModeEndsTheProgramWithZeroAndStoresTheSettings)
{
    show(false);
    window->move(20, 10);
    window->close();
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_FALSE(window->isVisible());
    // Drops the state in memory, so the values checked next have to come from what closing the
    // window stored.
    rip::PropPrnManageWindow::disposeInstance();
    // Compared with the window's real position and not with 20, because a window manager may place
    // it elsewhere.
    EXPECT_EQ(rip::PropPrnManageWindow::getInstance().getInteger(L(rip::AbPropWindow::X)), window->x());
    EXPECT_TRUE(rip::PropPrnManageWindow::getInstance().containsKey(L(rip::PropPrnManageWindow::SPLIT_V)));
    EXPECT_TRUE(rip::PropPrnManageWindow::getInstance().containsKey("TableW00"));
}

TEST_F(ManageWindowTest, TheEnvironmentMenuCommandOpensTheWindowByItsClassName)
{
    writePrinterFile(1, "One", "010201", OutPortLiteral::PORT_FILE);
    models();
    tovra::CmdEnvPrinter().exec(nullptr);
    PrnManageWindow* opened = nullptr;
    // The command makes its own window, which the fixture does not hold, so it is looked up among
    // the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<PrnManageWindow*>(w); m && m->isVisible())
            opened = m;
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isEnvMode());
    EXPECT_EQ(opened->getTabler()->getTableModel()->getRowCount(), 1);
    // Its pane receives the controller's messages.
    EXPECT_EQ(models().getGuidancePane(), opened->getGuidance());
    click(opened, PrnManageWindow::BTN_CLOS);
    // Waits until the window is destroyed, not merely hidden; opened must not be used from here
    // on.
    EXPECT_TRUE(waitFor([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<PrnManageWindow*>(w))
                return false;
        return true;
    }));
}

TEST_F(ManageWindowTest, StoredColumnWidthsAreProportionsOfTheCurrentWidth)
{
    rip::PropPrnManageWindow& state = rip::PropPrnManageWindow::getInstance();
    // The widths add up to 600, as do the five sections of 120 set below. The share of column 2 is
    // 200 / 600, which gives 200 of the 600 available, so here the sizes come out equal to the
    // stored numbers.
    const int stored[] = {100, 100, 200, 100, 100};
    for (int n = 0; n < 5; ++n)
        state.set(cmn::MessageFormat::format(L(tovra::PrinterTableColumnModel::PROP_WIDTH), n), qint32(stored[n]));
    // Column 4 (the port) first.
    state.set(QStringLiteral("TableC00"), qint32(1));
    // The key carries the model column and the value its place on screen: TableC00 = 1 puts column
    // 0 second, and TableC04 = 0 puts column 4 first.
    state.set(QStringLiteral("TableC01"), qint32(2));
    state.set(QStringLiteral("TableC02"), qint32(3));
    state.set(QStringLiteral("TableC03"), qint32(4));
    state.set(QStringLiteral("TableC04"), qint32(0));

    QTableView view;
    tovra::PrinterTableModel model;
    view.setModel(&model);
    for (int n = 0; n < 5; ++n)
        view.horizontalHeader()->resizeSection(n, 120);
    tovra::PrinterTableColumnModel columns(model, *view.horizontalHeader());
    columns.initTableColumns();
    EXPECT_EQ(columns.getPreferredWidths(), (QList<int>{100, 100, 200, 100, 100}));
    QList<int> sizes;
    for (int n = 0; n < 5; ++n)
        sizes << view.horizontalHeader()->sectionSize(n);
    EXPECT_EQ(sizes, (QList<int>{100, 100, 200, 100, 100}));
    EXPECT_EQ(view.horizontalHeader()->visualIndex(4), 0);
    EXPECT_EQ(view.horizontalHeader()->visualIndex(0), 1);

    // A width changed afterwards is stored (in memory) for every column.
    view.horizontalHeader()->resizeSection(1, 150);
    // Sections are numbered by model column, so resizing section 1 changes TableW01 although that
    // column is now shown third; TableW02 keeps its 200.
    EXPECT_EQ(state.getInteger(QStringLiteral("TableW01")), 150);
    EXPECT_EQ(state.getInteger(QStringLiteral("TableW02")), 200);
}

// A second cutter found on the USB 2.0 bus is registered through the window and its dialog;
// the main window built next has a tab named after it, after the first printer's.
TEST_F(ManageWindowTest, ASecondSimulatedPrinterRegisteredThroughTheDialogsGetsItsTabInTheMainWindow)
{
    writePrinterFile(1, "One", "013302", OutPortLiteral::PORT_FILE);
    testsupport::SimulatedPrinter second(i_dir.filePath("printer-2"));
    QString error;
    // Started before the dialog opens, so that the dialog can find the name VZ-SECOND on the bus.
    ASSERT_TRUE(second.start({"--port", "usb2", "--usb-name", "VZ-SECOND", "--model", "0133", "--sub", "02", "--cutter"}, &error))
        << error.toStdString();
    show(false);
    whenModal(
        [this](QWidget* modal) {
            auto* dialog = dynamic_cast<tovra::PrinterRegisterDialog*>(modal);
            ASSERT_TRUE(dialog);
            const QList<rip::ModelItem> supported = models().getSupportedModels();
            // The model list has the order of getSupportedModels(), so the index found there is
            // also the list row.
            for (int i = 0; i < supported.size(); ++i)
                if (supported.at(i).getCode() + supported.at(i).getSubCode() == "013302")
                    list(dialog, D::LST_MODEL)->setSelectedIndex(i);
            // The test does not choose the port itself: USB 2.0 has to be selected already once
            // the model is. value() gives 0 for an index out of range, so a missing selection does
            // not crash here.
            ASSERT_EQ(dialog->getPortCodes().value(list(dialog, D::LST_PORT)->getSelectedIndex()), OutPortLiteral::PORT_USB2);
            list(dialog, D::LST_CNCT)->setSelectedIndex(int(entries(dialog, D::LST_CNCT).indexOf("VZ-SECOND")));
            find<cmn::TextField>(dialog, D::TXT_NAME)->setText("Second");
            i_presenter->addAnswers({0});
            click(dialog, rip::AbOkDialog::BTN_OK);
        },
        window.get());
    click(window.get(), PrinterPanel::BTN_ADD);
    ASSERT_TRUE(waitFor([this] { return numbers() == QList<int>{1, 2}; }));
    ASSERT_TRUE(finished());
    EXPECT_EQ(models().getPrinter(2)->getPortCode(), OutPortLiteral::PORT_USB2);
    // The management window is destroyed before the main window is built over the same model
    // controller.
    window.reset();

    tovra::ZorvikMainWindow main(QStringLiteral("Zorvik"));
    main.build();
    EXPECT_EQ(main.getPrinterPanelNumbers(), (QList<int>{1, 2}));
    cmn::StoppableTabbedPane* tabs = main.getTabbedPane();
    // Three tabs for two printers: the printers' tabs stand at 1 and 2, after one other tab.
    ASSERT_EQ(tabs->count(), 3);
    // simplified() trims the text and joins runs of white space, so padding in the tab title does
    // not matter.
    EXPECT_EQ(tabs->tabText(2).simplified(), QStringLiteral("Second ( 0 )"));
}
