// The workstation's main window on a temporary installation with one printer on the printer
// simulator: a PostScript file dropped on the job list is spooled, ripped and printed through
// the menu, with the real controllers, conditions and commands.

#include "tovra/InstallationFixture.h"

#include "rip/ui/ChooserDriver.h"

#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionMapper.h"
#include "rip/dir/ClDirControler.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/job/JobClasses.h"
#include "rip/job/JobControler.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/spool/AbSpoolFileSelector.h"
#include "platform/include/PrinterData.h"
#include "platform/include/RasterFile.h"
#include "rip/dir/JobDir.h"
#include "rip/properties/XmlRip.h"
#include "support/SimulatedPrinter.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QUrl>

namespace {

using rip::JobStatLiteral;
using tovratest::L;

constexpr const char* USB_NAME = "SIM-RT1620C";

class WorkstationRoadTest : public tovratest::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        rip::Epilogue::setEndHook([](bool) {});
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(i_dir.filePath(QStringLiteral("devices"))));
        enablePorts();
        QString error;
        ASSERT_TRUE(i_sim.start({QStringLiteral("--port"), QStringLiteral("usb2"), QStringLiteral("--usb-name"),
                                 L(USB_NAME), QStringLiteral("--model"), L(tovra::DemoInstallation::MODEL_CODE),
                                 QStringLiteral("--sub"), L(tovra::DemoInstallation::MODEL_SUB_CODE),
                                 QStringLiteral("--cutter")},
                                &error))
            << error.toStdString();
        // The demo's printer, registered as the management window registers one.
        const QString model = L(tovra::DemoInstallation::MODEL_CODE) + L(tovra::DemoInstallation::MODEL_SUB_CODE);
        std::shared_ptr<rip::PrinterEnv> printer =
            newPrinter(L(tovra::DemoInstallation::PRINTER_NAME), model, rip::OutPortLiteral::PORT_USB2);
        printer->getPortProperty(rip::OutPortLiteral::PORT_USB2)->set(L(rip::AbPropOutPort::PRINTER_NAME), L(USB_NAME));
        ASSERT_EQ(models().addPrinter(printer), 1);
        linkEngine();
        i_env->setJobRootDirectory(i_root + QStringLiteral("/Jobs"));
        rip::KivJobBuilder::disposeInstance();
        rip::JobClasses::registerClasses();

        i_window = new tovra::ZorvikMainWindow(QStringLiteral("Zorvik"));
        i_window->build();
        i_window->show();
    }

    void TearDown() override
    {
        rip::JobControler::getInstance().cancelAllJobs();
        (void)QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 30000);
        delete i_window;
        rip::KivJobBuilder::disposeInstance();
        disposeSingletons();
        i_sim.stop();
        qunsetenv("TOVRA_DEVICE_DIR");
        rip::Epilogue::setEndHook({});
        InstallationTest::TearDown();
    }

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

    // Waits, with the window live, until the first row of the job list stands in the status.
    bool waitForStatus(qint32 status, int ms = 30000)
    {
        const QString text = JobStatLiteral::getStatusName(status);
        return QTest::qWaitFor([&] {
            return colourList().getRowCount() == 1 && firstStatus() == text
                   && rip::JobControler::getInstance().getExecutingJobCount() == 0;
        }, ms);
    }

    void selectFirstRow()
    {
        QTableView* table = i_window->getListTable();
        table->setFocus();
        table->selectRow(0);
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
    QString writePoster()
    {
        const QString file = i_root + QStringLiteral("/Input/poster.ps");
        EXPECT_TRUE(testsupport::writeFile(file, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n"
                                                 "<< /PageSize [72 36] >> setpagedevice\n"
                                                 "1 0 0 0 setcmykcolor 0 0 72 36 rectfill\nshowpage\n"));
        return file;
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

TEST_F(WorkstationRoadTest, ADroppedPostScriptFileIsRippedThenPrintedFromTheJobMenu)
{
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << firstStatus().toStdString() << " " << messages().toStdString();
    EXPECT_EQ(colourList().getJob(0)->getString(L(rip::JobInfo::FILE)), QStringLiteral("poster.ps"));

    selectFirstRow();
    trigger(rip::ActionLiteral::M_JOB_RIP_PRN);
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_PRINTED)) << firstStatus().toStdString() << " " << messages().toStdString();

    // The printer received one whole stream whose rows are those of the RIP data.
    const QJsonObject state = i_sim.state();
    EXPECT_EQ(state.value(QStringLiteral("jobs")).toInt(), 1);
    const QByteArray received = testsupport::readFile(state.value(QStringLiteral("lastJob")).toString());
    QByteArray rows;
    platform::VxlReader reader({{}, {}, [&](const platform::VxlPage& page, int, int count, const quint8* data) {
                                    rows.append(reinterpret_cast<const char*>(data), page.rowBytes() * count);
                                }, {}});
    ASSERT_TRUE(reader.feed(received.constData(), received.size())) << reader.error().toStdString();
    ASSERT_TRUE(reader.isComplete());
    EXPECT_EQ(reader.pages(), 1);

    const QString key = rip::ClDirControler::getInstance()->getJobKeySet().value(0);
    const std::shared_ptr<rip::JobDir> job = rip::ClDirControler::getInstance()->getJobDir(key);
    ASSERT_TRUE(job);
    platform::engine::RasterReader ripped;
    QString error;
    ASSERT_TRUE(ripped.open(job->getDir() + QLatin1Char('/') + job->getRipInfo()->queryBinaryFileName(1), &error))
        << error.toStdString();
    const platform::engine::RasterHeader& info = ripped.header();
    QByteArray expected(info.rowBytes() * info.height, '\0');
    ASSERT_TRUE(ripped.readRows(0, info.height, reinterpret_cast<quint8*>(expected.data())));
    EXPECT_GT(expected.size(), 0);
    EXPECT_TRUE(rows == expected) << rows.size() << " bytes received, " << expected.size() << " ripped";
}

} // namespace
