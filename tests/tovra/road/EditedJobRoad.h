#pragma once

// The road of a job through the real workstation, as the road tests take it: a demo-like
// installation (the demo's roll printer, or another of its printers, on a printer simulator; the
// engine in the engine folder) under the main window; files dropped on the job list and spooled;
// Job > Edit opening the real editor; the editor's OK; Job > RIP and print; the page the printer
// received read back, and the job as the editor's layout preview drew it. Every program a test
// starts (the printer simulator, the engine and its interpreter) is ended by its process id when
// the test ends, whether it passed or failed; the simulator also ends by itself should the test
// be killed.

#include "tovra/InstallationFixture.h"

#include "rip/ui/ChooserDriver.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "platform/include/PrinterData.h"
#include "rip/action/ActionMapper.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/VxDirControler.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/AbTileEditPanel.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/TileOverPanel.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/AbLayoutPreviewPanel.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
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
#include "rip/properties/PropPort1394.h"
#include "rip/properties/XmlEdit.h"
#include "rip/ui/AbOkDialog.h"
#include "rip/viewer/StrategicViewer.h"
#include "support/SimulatedPrinter.h"
#include "support/WidgetInput.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <functional>
#include <optional>

namespace roadtest {

using tovratest::L;

// A page the interpreter never finishes when it renders the RIP's raster (the spool's previews
// it paints at once).
inline const QByteArray ENDLESS_AT_RIP = "currentpagedevice /OutputDevice get /pamcmyk32 eq { { } loop } if\n";

// A page as the printer received it: its size in dots and its plates' samples.
struct PrintedPage {
    int width = 0;
    int height = 0;
    int scanDpi = 0;
    int feedDpi = 0;
    // The pages of the stream; the rest is of the first.
    int pages = 0;
    QList<platform::Plate> plates;
    // Row after row, each the plates one after the other.
    QByteArray rows;
    // The picture the printer simulator made of the page ("" when it made none).
    QString picture;

    int plateOf(qint32 ink) const
    {
        for (int p = 0; p < plates.size(); ++p)
            if (plates.at(p).ink == ink)
                return p;
        return -1;
    }
    int sample(int plate, int x, int y) const
    {
        const qsizetype at = (qsizetype(y) * plates.size() + plate) * width + x;
        return at >= 0 && at < rows.size() ? static_cast<unsigned char>(rows.at(at)) : -1;
    }
    // The samples of the plate of that ink, row after row ("" without such a plate).
    QByteArray plate(qint32 ink) const
    {
        const int p = plateOf(ink);
        QByteArray out;
        for (int y = 0; p >= 0 && y < height; ++y)
            out.append(rows.mid((qsizetype(y) * plates.size() + p) * width, width));
        return out;
    }
    QSizeF sizeMm() const { return QSizeF(width * 25.4 / qMax(1, scanDpi), height * 25.4 / qMax(1, feedDpi)); }
};

class EditedJobRoad : public tovratest::InstallationTest {
public:
    static constexpr const char* USB_NAME = "SIM-RT1620C";
    static constexpr const char* DEVICE_ID = "SIM-FB1860";
    // The editor's OK and Cancel.
    static constexpr const char* BTN_UPDATE = "bt301o000";
    static constexpr const char* BTN_CANCEL = "bt302o001";
    // The black ink of the process plates.
    static constexpr qint32 INK_BLACK = 4;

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
    // The roll printer's model: the demo's unless a test needs another.
    virtual QString modelCode() const { return L(tovra::DemoInstallation::MODEL_CODE); }
    virtual QString modelSubCode() const { return L(tovra::DemoInstallation::MODEL_SUB_CODE); }

    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath(QStringLiteral("devices"))));
        enablePorts();
        ASSERT_NO_FATAL_FAILURE(startSimulator());
        // The printer, registered as the management window registers one.
        const Printer p = printer();
        std::shared_ptr<rip::PrinterEnv> registered = newPrinter(p.name, p.model, p.port);
        registered->getPortProperty(p.port)->set(
            L(p.port == rip::OutPortLiteral::PORT_1394 ? rip::PropPort1394::DEVICE_PORT_NO : rip::AbPropOutPort::PRINTER_NAME),
            p.address);
        ASSERT_EQ(models().addPrinter(registered), 1);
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

    // The printer's simulator started with these options after the printer's own.
    void startSimulator(const QStringList& more = {})
    {
        const Printer p = printer();
        const bool fireWire = p.port == rip::OutPortLiteral::PORT_1394;
        QString error;
        ASSERT_TRUE(i_sim.start(QStringList{QStringLiteral("--port"), fireWire ? QStringLiteral("1394") : QStringLiteral("usb2"),
                                            fireWire ? QStringLiteral("--device-id") : QStringLiteral("--usb-name"), p.address,
                                            QStringLiteral("--model"), p.model.left(4), QStringLiteral("--sub"), p.model.mid(4)}
                                    + p.options + more,
                                &error))
            << error.toStdString();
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

    // ---- the editor

    // Job > Edit on the first job: the editor with its layout tab in front and the job
    // selected in its list; null (and a failure) when it did not open.
    rip::AbJobEditor* openEditor()
    {
        onFirstJob(rip::ActionLiteral::M_JOB_EDIT);
        rip::EditorControler& controler = rip::EditorControler::getInstance();
        if (!QTest::qWaitFor([&] { return controler.isJobEditorAlive(); }, 20000)) {
            ADD_FAILURE() << "no editor: " << messages().toStdString();
            return nullptr;
        }
        rip::AbJobEditor* editor = controler.getJobEditor();
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        if (tab == nullptr) {
            ADD_FAILURE() << "no layout tab";
            return nullptr;
        }
        editor->getTabbedPane()->setCurrentWidget(tab);
        const QString key = colourList().getJob(0)->getSubDir();
        if (!tab->getJobMapper()->getSelected(key)) {
            QListView* list = tab->getListPanel()->findChild<QListView*>();
            if (list != nullptr)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualRect(list->model()->index(0, 0)).center());
        }
        QCoreApplication::processEvents();
        return editor;
    }

    // A widget of the editor by its group's and its own name (null, and a failure, when there is
    // none).
    template <class W>
    static W* in(QWidget* top, const char* group, const char* name)
    {
        QWidget* panel = top->findChild<QWidget*>(L(group));
        W* found = panel ? panel->findChild<W*>(L(name)) : nullptr;
        EXPECT_NE(found, nullptr) << group << " " << name;
        return found;
    }

    // The page brought to the front by clicks on the tabs of the tabbed panes it lies in,
    // outermost first, each once the window takes input (it does not while its work runs).
    static void front(QWidget* page)
    {
        QList<std::pair<QTabWidget*, QWidget*>> tabs;
        for (QWidget* w = page; w != nullptr; w = w->parentWidget())
            if (auto* pane = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (pane->indexOf(w) >= 0)
                    tabs.prepend({pane, w});
        for (const auto& [pane, w] : tabs) {
            EXPECT_TRUE(QTest::qWaitFor([pane] { return pane->window()->isEnabled(); }, 30000)) << "the window stays busy";
            QTest::mouseClick(pane->tabBar(), Qt::LeftButton, {}, pane->tabBar()->tabRect(pane->indexOf(w)).center());
            EXPECT_EQ(pane->currentWidget(), w) << w->objectName().toStdString();
        }
        QCoreApplication::processEvents();
    }

    // Typed key by key into the text field of a spinner or length entry, then Enter.
    static void typeInto(QWidget* entry, const QString& text)
    {
        auto* field = entry ? entry->findChild<QLineEdit*>() : nullptr;
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The check box ticked (clicked unless it is already).
    static void tick(QAbstractButton* box)
    {
        ASSERT_NE(box, nullptr);
        if (!box->isChecked())
            testsupport::clickIndicator(box);
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    }

    // The layout tab's tiling button, then on the tiling tab tiles of that size (mm) typed and
    // divided, and the overlap given to the sides named (TileOverPanel::CHK_...).
    static void tile(rip::AbJobEditor* editor, const QString& scanMm, const QString& feedMm, const QString& overlapMm,
                     const QList<const char*>& sides)
    {
        auto* tiling = in<QPushButton>(editor, rip::EditorTabs::PNL_TILE, "bt___t203");
        ASSERT_NE(tiling, nullptr);
        ASSERT_TRUE(tiling->isEnabled());
        QTest::mouseClick(tiling, Qt::LeftButton);
        QCoreApplication::processEvents();
        QWidget* tab = editor->getTileEditPanel();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(editor->getTabbedPane()->currentWidget(), tab);
        typeInto(in<QWidget>(tab, rip::AbTileEditPanel::PNL_DIVIDE, "sn______s"), scanMm);
        typeInto(in<QWidget>(tab, rip::AbTileEditPanel::PNL_DIVIDE, "sn______f"), feedMm);
        QTest::mouseClick(in<QPushButton>(tab, rip::AbTileEditPanel::PNL_DIVIDE, "bt___o027"), Qt::LeftButton);
        typeInto(in<QWidget>(tab, rip::AbTileEditPanel::PNL_OVER, rip::TileOverPanel::SPI_OVERLAP), overlapMm);
        for (const char* side : sides)
            tick(in<QAbstractButton>(tab, rip::AbTileEditPanel::PNL_OVER, side));
    }

    // A value of a column of the print-settings tab's profile table chosen as the operator
    // chooses it: a click on the column's cell opens its choice, the item is taken and Enter
    // pressed. which gives the item (-1: none fits, a failure that lists the items).
    static void chooseProfileColumn(QTableView* table, int column, const std::function<int(QComboBox*)>& which)
    {
        auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
        ASSERT_NE(model, nullptr);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(0, column)).center());
        QCoreApplication::processEvents();
        auto* combo = table->findChild<QComboBox*>(model->getKeys().at(column));
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->isVisible());
        const int index = which(combo);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        ASSERT_GE(index, 0) << items.join(QStringLiteral(" | ")).toStdString();
        combo->setCurrentIndex(index);
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The editor's OK, until its window is gone.
    static bool pressOk(rip::AbJobEditor* editor)
    {
        QPointer<rip::AbJobEditor> open(editor);
        auto* ok = editor->findChild<QPushButton*>(L(BTN_UPDATE));
        if (ok == nullptr)
            return false;
        QTest::mouseClick(ok, Qt::LeftButton);
        return QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return open.isNull();
        }, 30000);
    }

    // OK, and the job's edit document read again from its folder (null, and a failure, when the
    // window stayed).
    std::shared_ptr<rip::XmlEdit> updateAndRead(rip::AbJobEditor* editor, const QString& key)
    {
        if (!pressOk(editor)) {
            ADD_FAILURE() << "the editor stayed: " << messages().toStdString();
            return nullptr;
        }
        rip::ClDirControler& store = *rip::ClDirControler::getInstance();
        store.disposeJobDir(key);
        return store.getJobDir(key)->getEditParam();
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

    // The first page of the job the printer received last (none, and a failure, when the stream
    // was not kept or cannot be read).
    std::optional<PrintedPage> printedPage() const
    {
        const QJsonObject state = i_sim.state();
        const QByteArray received = testsupport::readFile(state.value(QStringLiteral("lastJob")).toString());
        PrintedPage out;
        platform::VxlReader reader({{},
                                    [&](const platform::VxlPage& page) {
                                        if (++out.pages != 1)
                                            return;
                                        out.width = page.width;
                                        out.height = page.height;
                                        out.plates = page.plates;
                                    },
                                    [&](const platform::VxlPage& page, int, int count, const quint8* rows) {
                                        if (out.pages == 1)
                                            out.rows.append(reinterpret_cast<const char*>(rows), page.rowBytes() * count);
                                    },
                                    {}});
        if (!reader.feed(received.constData(), received.size()) || !reader.isComplete() || out.width <= 0) {
            ADD_FAILURE() << "no page received: " << reader.error().toStdString();
            return std::nullopt;
        }
        out.scanDpi = reader.header().scanDpi;
        out.feedDpi = reader.header().feedDpi;
        const QJsonArray pictures = state.value(QStringLiteral("lastPictures")).toArray();
        if (!pictures.isEmpty())
            out.picture = pictures.first().toString();
        return out;
    }

    // ---- the layout preview

    // The layout preview of the editor: its viewer, and the box the job's painter drew the job
    // in, in the viewer's drawing.
    static rip::AbLayoutPreviewPanel* layoutPreview(rip::AbJobEditor* editor)
    {
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        return tab ? tab->getPreview() : nullptr;
    }
    static rip::StrategicViewer* preview(rip::AbJobEditor* editor)
    {
        rip::AbLayoutPreviewPanel* p = layoutPreview(editor);
        return p ? p->getPreviewPanel()->getViewer() : nullptr;
    }
    static QRectF shownBox(rip::AbJobEditor* editor, const QString& key)
    {
        auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
        rip::StrategicViewer* viewer = preview(editor);
        if (tab == nullptr || viewer == nullptr)
            return {};
        auto* painter = dynamic_cast<rip::JobPainter*>(tab->getPreview()->getJobPainterMapper().getJobPainter(key));
        return painter ? painter->getJobRect(viewer) : QRectF();
    }
    // A preview zoomed in by clicks on its zoom button, as the operator would look at a job
    // closely.
    static void zoomIn(rip::AbLayoutPreviewPanel* preview, int clicks)
    {
        auto* zoom = preview->getPreviewPanel()->findChild<QAbstractButton*>(L(rip::AbPreviewPanel::BTN_ZOOM_IN));
        for (int i = 0; zoom != nullptr && i < clicks && zoom->isEnabled(); ++i) {
            QTest::mouseClick(zoom, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        preview->getPreviewPanel()->getViewer()->repaint();
        QCoreApplication::processEvents();
    }
    // The preview scrolled so that the box (of the viewer's drawing) shows whole, and drawn.
    static void scrollTo(rip::AbLayoutPreviewPanel* preview, const std::function<QRectF()>& box)
    {
        rip::StrategicViewer* viewer = preview->getPreviewPanel()->getViewer();
        QWidget* up = viewer->parentWidget();
        while (up != nullptr && qobject_cast<QScrollArea*>(up) == nullptr)
            up = up->parentWidget();
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            const QRectF b = box().translated(viewer->getDrawArea().topLeft());
            area->ensureVisible(int(b.center().x()), int(b.center().y()), int(b.width() / 2) + 20, int(b.height() / 2) + 20);
        }
        viewer->repaint();
        QCoreApplication::processEvents();
    }

    // What the preview drew of the job: its box cut out of the viewer's last drawing, after a
    // fresh paint.
    static QImage shownJob(rip::AbJobEditor* editor, const QString& key)
    {
        rip::StrategicViewer* viewer = preview(editor);
        if (viewer == nullptr)
            return {};
        viewer->repaint();
        QCoreApplication::processEvents();
        const QRect box = shownBox(editor, key).toAlignedRect();
        return viewer->getOffscreenImage().copy(box.adjusted(1, 1, -1, -1));
    }

    testsupport::SimulatedPrinter i_sim{i_dir.filePath(QStringLiteral("printer"))};
    tovra::ZorvikMainWindow* i_window = nullptr;
};

} // namespace roadtest
