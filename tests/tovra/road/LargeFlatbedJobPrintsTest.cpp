// A job larger than the flatbed printer's buffer on the road as the operator takes it: a
// two-page A3 poster dropped on the job list of the demo's flatbed printer, set to its fine
// 1200 x 1200 dpi profile in the job editor window, ripped by the engine and printed on the
// printer simulator. The stream is over 2 GiB, more than the printer's buffer holds: the printer
// prints while it receives, so the whole poster prints.

#include "tovra/InstallationFixture.h"

#include "rip/ui/ChooserDriver.h"

#include "platform/include/RasterFile.h"
#include "rip/action/ActionMapper.h"
#include "cmn/action/ObservableAction.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/DeviceProfilePanel.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/editor/print/table/ProfileInfo.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/job/JobClasses.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/PropPort1394.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "support/SimulatedPrinter.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QComboBox>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QUrl>

namespace {

using rip::JobStatLiteral;
using tovratest::L;

constexpr const char* DEVICE_ID = "SIM-FB1860";

// The demo's flatbed printer on its simulator, and the main window on it.
class LargeFlatbedJobPrintsTest : public tovratest::InstallationTest {
public:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath(QStringLiteral("devices"))));
        enablePorts();
        QString error;
        ASSERT_TRUE(i_sim.start({QStringLiteral("--port"), QStringLiteral("1394"), QStringLiteral("--device-id"), L(DEVICE_ID),
                                 QStringLiteral("--model"), L(tovra::DemoInstallation::FLAT_MODEL_CODE), QStringLiteral("--sub"),
                                 L(tovra::DemoInstallation::FLAT_MODEL_SUB_CODE), QStringLiteral("--model-name"),
                                 QStringLiteral("FB-1860"), QStringLiteral("--keep"), QStringLiteral("none")},
                                &error))
            << error.toStdString();
        const QString model = L(tovra::DemoInstallation::FLAT_MODEL_CODE) + L(tovra::DemoInstallation::FLAT_MODEL_SUB_CODE);
        std::shared_ptr<rip::PrinterEnv> printer =
            newPrinter(L(tovra::DemoInstallation::FLAT_PRINTER_NAME), model, rip::OutPortLiteral::PORT_1394);
        printer->getProp1394()->set(L(rip::PropPort1394::DEVICE_PORT_NO), L(DEVICE_ID));
        ASSERT_EQ(models().addPrinter(printer), 1);
        linkEngine();
        i_env->setJobRootDirectory(i_root + QStringLiteral("/Jobs"));
        rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
        rip::EditorControler::disposeInstance();
        rip::KivJobBuilder::disposeInstance();
        rip::JobClasses::registerClasses();
        tovra::TovraClasses::installBindings();
        i_window = new tovra::ZorvikMainWindow(QStringLiteral("Zorvik"));
        i_window->build();
        i_window->show();
    }

    void TearDown() override
    {
        rip::JobControler::getInstance().cancelAllJobs();
        (void)QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 30000);
        rip::KivJobChanneler::disposeInstance();
        delete i_window;
        rip::KivJobBuilder::disposeInstance();
        rip::ClDirControler::disposeInstance();
        rip::EditorControler::disposeInstance();
        disposeSingletons();
        i_sim.stop();
        qunsetenv("TOVRA_DEVICE_DIR");
        rip::Epilogue::setEndHook({});
        InstallationTest::TearDown();
    }

    rip::AbJobTableModel& jobs() const { return *i_window->getTabler()->getListModel(rip::MethodLiteral::IDX_COLOR); }

    // Waits, with the window live, until the only job is in that status.
    bool waitForStatus(qint32 status, int ms)
    {
        const QString text = JobStatLiteral::getStatusName(status);
        return QTest::qWaitFor([&] {
            return jobs().getRowCount() == 1 && rip::JobControler::getInstance().getExecutingJobCount() == 0
                   && jobs().getJob(0)->getString(L(rip::JobInfo::STAT)) == text;
        }, ms);
    }

    QString messages() const
    {
        QStringList texts;
        for (const auto& e : i_presenter->messages())
            texts << e.text;
        return texts.join(QStringLiteral(" | "));
    }

    void trigger(const char* key)
    {
        cmn::ObservableAction* action = i_window->getActionMapper()->getAction(L(key));
        ASSERT_NE(action, nullptr) << key;
        action->trigger();
    }

    // Dropped on the job list as a file manager drops it; the input dialog that opens is
    // confirmed with the colour method.
    void dropOnJobList(const QString& file)
    {
        choosertest::whenShown([](rip::FileChooser* chooser) { choosertest::approve(chooser); });
        QTableView* table = i_window->getListTable();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        const QPointF at = table->viewport()->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &drop);
        ASSERT_TRUE(drop.isAccepted());
    }

    void selectTheJob()
    {
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectRow(0);
        QCoreApplication::processEvents();
    }

    testsupport::SimulatedPrinter i_sim{i_dir.filePath(QStringLiteral("printer"))};
    tovra::ZorvikMainWindow* i_window = nullptr;
};

// Two A3 pages (842 x 1191 points), each with its own blocks of colour.
QByteArray twoPageA3Poster()
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 842 1191\n%%Pages: 2\n";
    ps += "<< /PageSize [842 1191] >> setpagedevice\n";
    ps += "1 0 0 0 setcmykcolor 0 0 842 600 rectfill 0 1 0 0 setcmykcolor 100 700 400 400 rectfill showpage\n";
    ps += "0 0 1 0 setcmykcolor 0 0 421 1191 rectfill 0 0 0 1 setcmykcolor 500 100 200 900 rectfill showpage\n";
    return ps;
}

TEST_F(LargeFlatbedJobPrintsTest, ATwoPageA3PosterAt1200DpiPrintsWhole)
{
    const QString poster = i_root + QStringLiteral("/Input/poster-a3.ps");
    ASSERT_TRUE(testsupport::writeFile(poster, twoPageA3Poster()));
    dropOnJobList(poster);
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY, 120000)) << messages().toStdString();
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);

    // Job > Edit: the print settings tab, the profile table narrowed to 1200 x 1200 dpi, its
    // profile chosen, and the update.
    selectTheJob();
    trigger(rip::ActionLiteral::M_JOB_EDIT);
    rip::EditorControler& controler = rip::EditorControler::getInstance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controler.isJobEditorAlive(); }, 20000)) << messages().toStdString();
    QPointer<rip::AbJobEditor> editor(controler.getJobEditor());
    auto* tab = dynamic_cast<rip::AbConditionsPanel*>(editor->findChild<QWidget*>(L(rip::EditorTabs::PNL_CONDITIONS)));
    ASSERT_NE(tab, nullptr);
    auto* pane = qobject_cast<QTabWidget*>(tab->parentWidget()->parentWidget());
    ASSERT_NE(pane, nullptr);
    QTest::mouseClick(pane->tabBar(), Qt::LeftButton, {}, pane->tabBar()->tabRect(pane->indexOf(tab)).center());
    ASSERT_EQ(pane->currentWidget(), tab);
    QTableView* table = tab->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    ASSERT_NE(model, nullptr);
    const auto pick = [&](int column, const std::function<bool(const QString&)>& wanted) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(0, column)).center());
        QCoreApplication::processEvents();
        auto* combo = table->findChild<QComboBox*>(model->getKeys().at(column));
        ASSERT_NE(combo, nullptr);
        int index = -1;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
            if (index < 0 && wanted(combo->itemText(i)))
                index = i;
        }
        ASSERT_GE(index, 0) << items.join(QStringLiteral(" | ")).toStdString();
        combo->setCurrentIndex(index);
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    ASSERT_NO_FATAL_FAILURE(pick(rip::AbProfileTableModel::IDX_VERSION, [&](const QString& t) { return t == model->getAllName(); }));
    ASSERT_NO_FATAL_FAILURE(pick(rip::AbProfileTableModel::IDX_MEDIA, [&](const QString& t) { return t == model->getAllName(); }));
    // "1,200 x 1,200 ND" in the table's number format.
    const auto at1200 = [](QString t) { return t.remove(QLocale().groupSeparator()).startsWith(QLatin1String("1200 x 1200")); };
    ASSERT_NO_FATAL_FAILURE(pick(rip::AbProfileTableModel::IDX_RESOLUTION, at1200));
    ASSERT_GE(model->rowCount(), 2);
    const std::shared_ptr<rip::ProfileInfo> fine = model->getProfile(1);
    ASSERT_TRUE(at1200(fine->get(L(rip::ProfileInfo::RESOLUTION)))) << fine->getName().toStdString();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(model->index(1, rip::AbProfileTableModel::IDX_OTHERS)).center());
    QCoreApplication::processEvents();
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bt301o000")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }, 30000)) << messages().toStdString();
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const QString key = jobs().getJob(0)->getSubDir();
    const QString layout = store.getJobDir(key)->getLayoutDir();
    store.disposeLayoutDir(layout);
    ASSERT_EQ(store.getLayoutDir(layout)->getPrintParam()->getDeviceProfileName(), fine->getName());

    // Job > RIP and print.
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    selectTheJob();
    trigger(rip::ActionLiteral::M_JOB_RIP_PRN);
    rip::JobControler& control = rip::JobControler::getInstance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.getExecutingJobCount() > 0; }, 30000)) << messages().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.getExecutingJobCount() == 0; }, 540000)) << messages().toStdString();
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_PRINTED, 5000))
        << jobs().getJob(0)->getString(L(rip::JobInfo::STAT)).toStdString() << " " << messages().toStdString();

    // The engine's two pages at 1200 dpi, A3 in dots.
    const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
    qint64 rows = 0;
    for (int page = 1; page <= 2; ++page) {
        platform::engine::RasterReader raster;
        QString error;
        ASSERT_TRUE(raster.open(job->getDir() + QLatin1Char('/') + job->getRipInfo()->queryBinaryFileName(page), &error))
            << error.toStdString();
        EXPECT_EQ(raster.header().scanDpi, 1200);
        EXPECT_EQ(raster.header().feedDpi, 1200);
        EXPECT_NEAR(raster.header().width, 842 * 1200 / 72, 2);
        EXPECT_NEAR(raster.header().height, 1191 * 1200 / 72, 2);
        rows += raster.header().rowBytes() * raster.header().height;
    }
    // Printed whole: one stream of both pages, more than the printer's buffer of 2 GiB.
    const QJsonObject state = i_sim.state();
    EXPECT_EQ(state.value(QStringLiteral("jobs")).toInt(), 1);
    EXPECT_GT(state.value(QStringLiteral("lastBytes")).toDouble(), double(rows));
    EXPECT_GT(state.value(QStringLiteral("lastBytes")).toDouble(), double(qint64(2) << 30));
    EXPECT_EQ(state.value(QStringLiteral("lastPictures")).toArray().size(), 2);
}

} // namespace
