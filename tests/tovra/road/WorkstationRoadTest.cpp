// The workstation's main window on a temporary installation with one printer on the printer
// simulator: a PostScript file dropped on the job list is spooled, ripped and printed through
// the Job menu, and every menu item is fired on such jobs, with the real controllers,
// conditions and commands.

#include "EditedJobRoad.h"

#include "rip/ui/ChooserDriver.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "platform/include/PrinterData.h"
#include "platform/include/RasterFile.h"
#include "rip/action/ActionMapper.h"
#include "rip/dir/ClDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/VxDirControler.h"
#include "rip/adjust/ClColorAdjustControler.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/db/DeviceProfile.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/print/AbConditionsPanel.h"
#include "rip/editor/print/adjust/DeviceAdjustPanel.h"
#include "rip/editor/print/calibration/CalibrationPanel.h"
#include "rip/editor/print/DeviceProfilePanel.h"
#include "rip/editor/print/adjust/DeviceAdjustGroup.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "rip/properties/XmlPrint.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/EditorTabs.h"
#include "rip/editor/cut/CutControlPanel.h"
#include "rip/editor/cut/CutLineGroup.h"
#include "rip/editor/cut/CutLinePanel.h"
#include "rip/editor/cut/CutLineTablePanel.h"
#include "rip/editor/cut/preview/CutLinePreviewPanel.h"
#include "rip/editor/cut/table/CutLineTableModel.h"
#include "rip/editor/cut/table/CutLineTabler.h"
#include "rip/properties/PropCutObject.h"
#include "rip/editor/cut/CutLineListPanel.h"
#include "rip/editor/cut/CutLineSetupPanel.h"
#include "rip/env/option/CutOptionPanel.h"
#include "rip/env/option/OptionDialog.h"
#include "rip/env/option/DispOptionPanel.h"
#include "rip/properties/XmlEdit.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/job/JobClasses.h"
#include "rip/job/JobControler.h"
#include "rip/job/JobMessages.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/job/KivJobChanneler.h"
#include "rip/literal/ActionLiteral.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/AbMainWindowActions.h"
#include "rip/main/command/CmdJobDelAll.h"
#include "rip/main/command/CmdJobDelRip.h"
#include "rip/main/command/CmdJobDup.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/enabler/EnblrRipped.h"
#include "rip/main/enabler/EnblrSupportCut.h"
#include "rip/main/exec/AbExecJobPanel.h"
#include "rip/main/table/AbJobTableModel.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/spool/AbSpoolFileSelector.h"
#include "rip/ui/AbOkCancelDialog.h"
#include "rip/ui/AbOkDialog.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "support/GroupPicture.h"
#include "support/SimulatedPrinter.h"
#include "support/UndefinedTexts.h"
#include "support/WidgetInput.h"
#include "tovra/DemoInstallation.h"
#include "tovra/main/MainWindowActions.h"
#include "tovra/main/ZorvikMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QDialog>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace {

using rip::JobStatLiteral;
using tovratest::L;

// The road's fixture under the name these tests have always had.
using WorkstationRoadTest = roadtest::EditedJobRoad;

TEST_F(WorkstationRoadTest, ADroppedPostScriptFileIsRippedThenPrintedFromTheJobMenu)
{
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << firstStatus().toStdString() << " " << messages().toStdString();
    EXPECT_EQ(colourList().getJob(0)->getString(L(rip::JobInfo::FILE)), QStringLiteral("poster.ps"));

    selectFirstRow();
    trigger(rip::ActionLiteral::M_JOB_RIP_PRN);
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_PRINTED)) << firstStatus().toStdString() << " " << messages().toStdString();

    // The printer received one whole stream whose rows are those of the RIP data.
    EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 1);
    const std::optional<roadtest::PrintedPage> page = printedPage();
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->pages, 1);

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
    EXPECT_TRUE(page->rows == expected) << page->rows.size() << " bytes received, " << expected.size() << " ripped";
}

// Stop All Jobs while a RIP runs: the engine and its interpreter are gone within a second or
// two, the job is cancelled, and the next job rips and prints.
TEST_F(WorkstationRoadTest, StopAllJobsEndsTheRunningEngineAndTheNextJobPrints)
{
    qint64 engine = 0, interpreter = 0;
    ASSERT_TRUE(ripEndlessly(&engine, &interpreter));
    const qint64 self = QCoreApplication::applicationPid();
    // The interpreter is at the page.
    QTest::qWait(500);
    QPushButton* stop = i_window->getEmergencyButton();
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(stop->isEnabled());
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !testsupport::processAlive(engine) && !testsupport::processAlive(interpreter);
    }, 3000)) << "engine " << testsupport::processAlive(engine) << ", interpreter " << testsupport::processAlive(interpreter);
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_CANCEL)) << firstStatus().toStdString() << " " << messages().toStdString();
    EXPECT_TRUE(testsupport::processesBelow(self, "kivrip").isEmpty());
    EXPECT_TRUE(testsupport::processesBelow(self, "gs").isEmpty());

    // The road is free: the next job rips and prints.
    printAnotherPoster();
    EXPECT_EQ(i_sim.state().value(QStringLiteral("jobs")).toInt(), 1);
}

// Job > Edit on the demo's roll colour printer opens its editor window with the job marked as
// being edited; a colour-adjust set the store lacks is replaced at opening, the update writes
// that into the stored edit document, removes the RIP data the change made stale and closes
// the window; opened again and cancelled unchanged, it closes at once.
TEST_F(WorkstationRoadTest, JobEditOpensTheEditorAndItsUpdateSavesTheRepairs)
{
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    selectFirstRow();
    trigger(rip::ActionLiteral::M_JOB_RIP);
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const QString key = colourList().getJob(0)->getSubDir();
    ASSERT_TRUE(store.isExistActualRipData(key));
    const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
    job->getEditParam()->setColorAdjustFile(QStringLiteral("No such set"));
    ASSERT_TRUE(job->saveEditParam());

    rip::EditorControler& controler = rip::EditorControler::getInstance();
    QPointer<rip::AbJobEditor> editor(openEditor());
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(QString::fromLatin1(typeid(*editor).name()).contains(QStringLiteral("ClEditor013302")));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstStatus() == JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_EDIT); }, 10000))
        << firstStatus().toStdString();
    const QString advice = rip::MsgLocalizer::getInstance().getString(L(rip::AbJobEditor::ADV_NO_ADJ_COLOR));
    EXPECT_TRUE(messages().contains(advice.left(advice.indexOf(QLatin1Char('{'))))) << messages().toStdString();
    const QString fallback = controler.getClColorAdjustControler()->getDefaultPropertyName();
    const bool stale = editor->getEditingAllEditParams().first()->shouldRemoveRippedFile(*job->getEditParam());

    ASSERT_TRUE(pressOk(editor)) << messages().toStdString();
    EXPECT_FALSE(controler.isJobEditorAlive());
    store.disposeJobDir(key);
    EXPECT_EQ(store.getJobDir(key)->getEditParam()->getColorAdjustFile(), fallback);
    EXPECT_EQ(store.isExistActualRipData(key), !stale);
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstStatus() == JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_STANDBY); }, 10000))
        << firstStatus().toStdString();

    // Again, cancelled without a change: closed at once, no question.
    const qsizetype asked = i_presenter->questions().size();
    editor = openEditor();
    ASSERT_FALSE(editor.isNull());
    auto* cancel = editor->findChild<QPushButton*>(QStringLiteral("bt302o001"));
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(i_presenter->questions().size(), asked);
    EXPECT_EQ(firstStatus(), JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_STANDBY));
}

// The layout tab of the editor window on the demo's roll colour printer: scale 50 % with the
// fixed ratio, rotation 90 degrees and three copies at a pitch are typed and clicked into its
// groups; the update stores them in the job's edit document, the RIP then renders the page at
// half its size and turned, and the editor opened again shows the same values.
class LayoutTabRoadTest : public WorkstationRoadTest
{
public:
    // The size in mm of the job's RIP data of page 1 (its scan and feed resolutions may differ).
    QSizeF rippedSize(const QString& key)
    {
        const std::shared_ptr<rip::JobDir> job = rip::ClDirControler::getInstance()->getJobDir(key);
        platform::engine::RasterReader ripped;
        QString error;
        if (!job || !job->getRipInfo()
            || !ripped.open(job->getDir() + QLatin1Char('/') + job->getRipInfo()->queryBinaryFileName(1), &error)
            || ripped.header().scanDpi <= 0 || ripped.header().feedDpi <= 0) {
            ADD_FAILURE() << "no RIP data: " << error.toStdString();
            return {};
        }
        const platform::engine::RasterHeader& h = ripped.header();
        return QSizeF(h.width * 25.4 / h.scanDpi, h.height * 25.4 / h.feedDpi);
    }

    void rip(const QString& key)
    {
        rip::ClDirControler::getInstance()->disposeJobDir(key);
        onFirstJob(rip::ActionLiteral::M_JOB_RIP);
        ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    }

    static void type(cmn::NumberSpinner* spinner, const QString& text) { testsupport::typeInto(spinner, text); }
    static void click(QAbstractButton* button) { testsupport::clickIndicator(button); }
};

TEST_F(LayoutTabRoadTest, ScaleRotationAndCopiesAreStoredRippedAndShownAgain)
{
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    const QString key = colourList().getJob(0)->getSubDir();
    rip(key);
    const QSizeF unscaled = rippedSize(key);
    ASSERT_FALSE(unscaled.isEmpty());

    // Lengths in mm, as the pitch below is typed.
    i_env->setLengthUnit(0);
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QPointer<rip::AbJobEditor> open(editor);
    auto* scaling = in<QAbstractButton>(editor, "pl___u110", "cb___v008");
    ASSERT_NE(scaling, nullptr);
    if (!scaling->isChecked())
        click(scaling);
    auto* fixed = in<QAbstractButton>(editor, "pl___u110", "cb___e011");
    ASSERT_NE(fixed, nullptr);
    if (!fixed->isChecked())
        click(fixed);
    type(in<cmn::NumberSpinner>(editor, "pl___u110", "sn_____sr"), QStringLiteral("50"));
    auto* rotation = in<QComboBox>(editor, "pl___e020", "mx______r");
    ASSERT_NE(rotation, nullptr);
    rotation->setFocus();
    QTest::keyClick(rotation, Qt::Key_Down);
    type(in<cmn::NumberSpinner>(editor, "pl___e050", "sn____cnt"), QStringLiteral("3"));
    click(in<QAbstractButton>(editor, "pl___e050", "rb___e053"));
    type(in<cmn::NumberSpinner>(editor, "pl___e050", "sn_____ps"), QStringLiteral("20"));
    EXPECT_EQ(testsupport::undefinedTexts(editor), QStringList());

    const std::shared_ptr<rip::XmlEdit> stored = updateAndRead(editor, key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored->getScaleRatio(), cmn::DimDouble(50, 50));
    EXPECT_TRUE(stored->getScaleFixedRatio().value_or(false));
    EXPECT_EQ(stored->getRotate(), 90);
    EXPECT_EQ(stored->getDuplicateCount(), 3);
    EXPECT_TRUE(stored->getDuplicateNest().value_or(false));
    EXPECT_EQ(stored->getDuplicateIntervalWay(), 1);
    EXPECT_EQ(stored->getDuplicatePitchScan(), 20.0);

    rip(key);
    // Half the size, turned: within a dot at the raster's resolutions.
    const QSizeF turned = rippedSize(key);
    EXPECT_NEAR(turned.width(), unscaled.height() / 2.0, 0.1);
    EXPECT_NEAR(turned.height(), unscaled.width() / 2.0, 0.1);

    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    open = editor;
    EXPECT_EQ(in<cmn::NumberSpinner>(editor, "pl___u110", "sn_____sr")->getTextField()->text(), QStringLiteral("50.00"));
    EXPECT_EQ(in<cmn::NumberSpinner>(editor, "pl___u110", "sn_____fr")->getTextField()->text(), QStringLiteral("50.00"));
    EXPECT_TRUE(in<QAbstractButton>(editor, "pl___u110", "cb___e011")->isChecked());
    EXPECT_EQ(in<QComboBox>(editor, "pl___e020", "mx______r")->currentIndex(), 1);
    EXPECT_EQ(in<cmn::NumberSpinner>(editor, "pl___e050", "sn____cnt")->getTextField()->text(), QStringLiteral("3"));
    EXPECT_TRUE(in<QAbstractButton>(editor, "pl___e050", "rb___e053")->isChecked());
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bt302o001")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
}

// Run by the test below under a display server of its own: the layout tab's groups with a
// spooled job selected, each saved as a picture beside the path it is given.
TEST_F(LayoutTabRoadTest, DISABLED_GroupPictures)
{
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->resize(1280, 900);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    QTest::qWait(300);
    const QString shot = qEnvironmentVariable("TOVRA_TEST_SCREENSHOT");
    const QString folder = QFileInfo(shot).absolutePath() + QLatin1Char('/');
    const auto grab = [&](const QStringList& names, const QString& file) {
        QList<QPixmap> parts;
        int width = 0;
        int height = 0;
        for (const QString& name : names) {
            QWidget* w = editor->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            parts.append(w->grab());
            width = std::max(width, parts.last().width());
            height += parts.last().height();
        }
        QPixmap all(width, height);
        all.fill(editor->palette().color(QPalette::Window));
        QPainter g(&all);
        int y = 0;
        for (const QPixmap& p : parts) {
            g.drawPixmap(0, y, p);
            y += p.height();
        }
        g.end();
        ASSERT_TRUE(all.save(folder + file));
    };
    grab({QStringLiteral("pl____bas")}, QStringLiteral("layout-basic.png"));
    grab({QStringLiteral("pl____img")}, QStringLiteral("layout-trimming.png"));
    grab({QStringLiteral("pl____plc"), QStringLiteral("pl_____is"), QStringLiteral("pl_____mi")},
         QStringLiteral("layout-placement-info.png"));
    ASSERT_TRUE(editor->grab().save(shot));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bt302o001")), Qt::LeftButton);
}

TEST(LayoutTabPictureTest, GroupsAreSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("LayoutTabRoadTest.DISABLED_GroupPictures"),
                                                      QStringLiteral("layout-editor.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    for (const char* name : {"layout-basic.png", "layout-trimming.png", "layout-placement-info.png"}) {
        const QImage picture(QFileInfo(shot).absolutePath() + QLatin1Char('/') + L(name));
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_GT(picture.width(), 100) << name;
    }
}

// The demo's roll printer: register marks outside at 10 mm and a large label with the file name
// are clicked into the layout tab; the update stores them, with the label's four lines, and the
// size information grows by the marks across and by the marks and the lines along.
TEST_F(LayoutTabRoadTest, RegisterMarksAndLabelAreStoredAndSized)
{
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    const QString key = colourList().getJob(0)->getSubDir();
    i_env->setLengthUnit(0);
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    click(in<QAbstractButton>(editor, "pl___e140", "rb____out"));
    auto* size = in<rip::AbLengthSpinnerExPanel>(editor, "pl___e140", "sn___e142");
    ASSERT_NE(size, nullptr);
    type(size->getSpinner(), QStringLiteral("10"));
    click(in<QAbstractButton>(editor, "pl___e711", "cb___e700"));
    auto* sizes = in<QComboBox>(editor, "pl___e711", "mx________s");
    ASSERT_NE(sizes, nullptr);
    sizes->setFocus();
    while (sizes->currentIndex() != 0) {
        const int was = sizes->currentIndex();
        QTest::keyClick(sizes, Qt::Key_Up);
        ASSERT_NE(sizes->currentIndex(), was);
    }
    click(in<QAbstractButton>(editor, "pl___e711", "cb___e702"));
    EXPECT_EQ(testsupport::undefinedTexts(editor), QStringList());

    const std::shared_ptr<rip::XmlEdit> stored = updateAndRead(editor, key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getRegisterMarkShape(), 1);
    EXPECT_EQ(stored->getRegisterMarkSize(), 10.0);
    EXPECT_TRUE(stored->getLabelPrint().value_or(false));
    EXPECT_EQ(stored->getLabelSize(), 3.0);
    EXPECT_EQ(stored->getPrintLabelStringLine(), 4);

    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    const auto shown = [&](const char* field) {
        auto* f = in<QLineEdit>(editor, "pl_____is", field);
        return f ? f->text().toDouble() : -1.0;
    };
    const double trimmedScan = stored->calcTrimedScanMm();
    const double trimmedFeed = stored->calcTrimedFeedMm();
    EXPECT_NEAR(shown("xf_______3"), trimmedScan + 20.0, 0.006);
    EXPECT_NEAR(shown("xf_______4"), trimmedFeed + 32.0, 0.006);
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bt302o001")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Run by the test below under a display server of its own: the paneling and label groups of the
// demo's layout tab with a spooled job selected.
TEST_F(LayoutTabRoadTest, DISABLED_FeaturePictures)
{
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->resize(1280, 900);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    click(in<QAbstractButton>(editor, "pl___e711", "cb___e700"));
    click(in<QAbstractButton>(editor, "pl___e711", "cb___e702"));
    QTest::qWait(300);
    const QString shot = qEnvironmentVariable("TOVRA_TEST_SCREENSHOT");
    QString missing;
    const QPixmap picture = testsupport::groupPicture(editor, {L("pl___e300"), L("pl____lbl")}, &missing);
    ASSERT_FALSE(picture.isNull()) << missing.toStdString();
    ASSERT_TRUE(picture.save(QFileInfo(shot).absolutePath() + QLatin1String("/layout-paneling-label.png")));
    ASSERT_TRUE(editor->grab().save(shot));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("bt302o001")), Qt::LeftButton);
}

TEST(LayoutFeaturePictureTest, IsTakenUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("LayoutTabRoadTest.DISABLED_FeaturePictures"),
                                                      QStringLiteral("layout-features-editor.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    const QImage picture(QFileInfo(shot).absolutePath() + QLatin1String("/layout-paneling-label.png"));
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 100);
}

// What a fired menu item did: whether its conditions let it through, the windows it opened
// (closed again at once), what it said and how many prints the printer received.
struct Outcome {
    bool enabled = false;
    QStringList opened;
    QStringList said;
    int printed = 0;
    int selected = 0;
    // What the windows it opened showed of the undefined-key text.
    QStringList undefined;
};

// Every menu item of the main window fired, in turn, on the job list holding one dropped job.
class MenuActionTest : public WorkstationRoadTest {
public:
    void SetUp() override
    {
        WorkstationRoadTest::SetUp();
        if (HasFatalFailure())
            return;
        rip::Epilogue::setEndHook([this](bool normal) { ends << normal; });
        dropOnJobList({writePoster()});
        ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    }

    // The first row of the printer's execution tab (null without one).
    QList<rip::AbJobTableModel::Row> runningRows() const
    {
        QList<rip::AbJobTableModel::Row> rows;
        if (auto* model = dynamic_cast<rip::AbJobTableModel*>(i_window->getPrinterPanel(1)->getTable()->model()))
            for (int r = 0; r < model->rowCount(); ++r)
                if (const rip::AbJobTableModel::Row row = model->getJob(r))
                    rows.append(row);
        return rows;
    }

    int received() const { return i_sim.state().value(QStringLiteral("jobs")).toInt(); }

    // Closes a dialog as the operator would: Cancel, else OK, else its close box.
    static void dismiss(QWidget* window)
    {
        for (const char* name : {rip::AbOkCancelDialog::BTN_CANCEL, rip::AbOkDialog::BTN_OK}) {
            if (auto* button = window->findChild<QPushButton*>(L(name)); button != nullptr && button->isVisible()) {
                button->click();
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    // Fires the menu item as a click does and waits for what it started and for the pause
    // after a command.
    Outcome fire(const char* key, bool waitForIdle = true)
    {
        Outcome out;
        cmn::ObservableAction* action = i_window->getActionMapper()->getAction(L(key));
        if (action == nullptr) {
            ADD_FAILURE() << "no action " << key;
            return out;
        }
        out.enabled = action->isEnabled();
        const qsizetype said = i_presenter->entries().size();
        const int before = received();
        QSet<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                windows.insert(w);
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                out.opened << QString::fromLatin1(typeid(*modal).name());
                out.undefined << testsupport::undefinedTexts(modal);
                dismiss(modal);
            }
        });
        closer.start();
        action->trigger();
        // A command that ran is followed by a pause in which the next one is dropped.
        if (out.enabled)
            QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
        if (waitForIdle)
            (void)QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 30000);
        // A command's worker gives the window back when it is done; it may begin after the
        // command returned, with the window still enabled.
        (void)QTest::qWaitFor([this] { return rip::CommandWorker::running() == 0 && i_window->isEnabled(); }, 30000);
        closer.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !windows.contains(w)) {
                out.opened << QString::fromLatin1(typeid(*w).name());
                out.undefined << testsupport::undefinedTexts(w);
                dismiss(w);
            }
        QCoreApplication::processEvents();
        const auto shown = i_presenter->entries();
        for (qsizetype i = said; i < shown.size(); ++i)
            out.said << shown.at(i).text;
        out.printed = received() - before;
        out.selected = int(i_window->getListTable()->selectionModel()->selectedRows().size());
        return out;
    }

    // The text of a message or advice up to its first placeholder was said.
    static bool says(const Outcome& o, const char* key)
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(L(key));
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        return std::any_of(o.said.begin(), o.said.end(), [&](const QString& s) { return s.startsWith(head); });
    }
    static bool opened(const Outcome& o, const char* className)
    {
        return std::any_of(o.opened.begin(), o.opened.end(), [&](const QString& s) { return s.contains(L(className)); });
    }

    QList<bool> ends;
};

// One row per menu item: what it is fired on and what shows it reached its command, or the
// advice its conditions gave instead. Rows run in order on the same job: the RIP before the
// print, File > Exit last.
// What a row is fired on: nothing, every job of the job list, every row of the printer's
// execution tab (once it shows one), or its first row alone (the next job's row may come at
// any moment: a waiting step starts as soon as the one before gives its permit back).
enum Select { NOTHING, JOBS, RUNNING, FIRST_RUNNING };

struct MenuRow {
    const char* name;
    const char* key;
    Select select;
    std::function<void(const Outcome&, MenuActionTest&)> check;
    bool waitForIdle = true; // for the work it started to end
};

// The checks the rows share.
namespace check {

using Check = std::function<void(const Outcome&, MenuActionTest&)>;
using rip::JobStatLiteral;

QString said(const Outcome& o)
{
    return o.said.join(QStringLiteral(" | "));
}

Check refusedWith(const char* advice)
{
    return [advice](const Outcome& o, MenuActionTest&) {
        EXPECT_FALSE(o.enabled);
        EXPECT_TRUE(MenuActionTest::says(o, advice)) << said(o).toStdString();
        EXPECT_EQ(o.printed, 0);
    };
}

void refusedSilently(const Outcome& o, MenuActionTest&)
{
    EXPECT_FALSE(o.enabled);
    EXPECT_TRUE(o.said.isEmpty()) << said(o).toStdString();
    EXPECT_TRUE(o.opened.isEmpty());
}

Check printedOnce(const char* start, const char* finish)
{
    return [=](const Outcome& o, MenuActionTest& t) {
        EXPECT_TRUE(o.enabled);
        EXPECT_EQ(o.printed, 1);
        EXPECT_TRUE(MenuActionTest::says(o, start) && MenuActionTest::says(o, finish)) << said(o).toStdString();
        EXPECT_EQ(t.firstStatus(), JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_PRINTED));
    };
}

Check opens(const char* dialog)
{
    return [dialog](const Outcome& o, MenuActionTest&) {
        EXPECT_TRUE(o.enabled);
        EXPECT_TRUE(MenuActionTest::opened(o, dialog)) << o.opened.join(QStringLiteral(", ")).toStdString();
    };
}

// The item opened the dialog, which was closed again, and the job list kept its rows.
Check opensAndKeeps(const char* dialog, int rows)
{
    return [=](const Outcome& o, MenuActionTest& t) {
        opens(dialog)(o, t);
        EXPECT_EQ(t.colourList().getRowCount(), rows);
    };
}

// The item said the message (or asked the question) and the job list ends with that many rows.
Check saysAndLeaves(const char* key, int rows)
{
    return [=](const Outcome& o, MenuActionTest& t) {
        EXPECT_TRUE(o.enabled);
        EXPECT_TRUE(MenuActionTest::says(o, key)) << said(o).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return t.colourList().getRowCount() == rows; }, 10000))
            << t.colourList().getRowCount() << " rows";
    };
}

} // namespace check

using A = rip::ActionLiteral;
namespace M = rip::JobMessages;

// The menu items in groups, each fired in order on a fresh window holding one dropped job.
struct MenuTable {
    const char* name;
    QList<MenuRow> rows;
    int jobs = 1;          // standby jobs in the list before the first row
    bool slowRip = false;  // the second job takes long to rip (not to spool)
    int answer = 1;        // to every question: 0 Yes, 1 No
};

const QList<MenuTable>& menuTables()
{
    static const QList<MenuTable> tables{
        // Edit and the run commands, in the order an operator takes them: the print is refused before
        // the RIP and runs after it.
        {"EditAndRun",
         {
             {"Edit > Select all", A::M_EDIT_SEL_ALL, NOTHING,
              [](const Outcome& o, MenuActionTest&) {
                  EXPECT_TRUE(o.enabled);
                  EXPECT_EQ(o.selected, 1);
              }},
             {"Edit > Unselect all", A::M_EDIT_UNSEL_ALL, JOBS,
              [](const Outcome& o, MenuActionTest&) {
                  EXPECT_TRUE(o.enabled);
                  EXPECT_EQ(o.selected, 0);
              }},
             {"Job > Print before any RIP", A::M_JOB_PRN, JOBS, check::refusedWith(rip::EnblrRipped::MSG_ADVICE)},
             {"Job > RIP", A::M_JOB_RIP, JOBS,
              [](const Outcome& o, MenuActionTest& t) {
                  EXPECT_TRUE(o.enabled);
                  EXPECT_TRUE(MenuActionTest::says(o, M::RIP_START) && MenuActionTest::says(o, M::RIP_FINISH))
                      << check::said(o).toStdString();
                  EXPECT_EQ(o.printed, 0);
                  EXPECT_EQ(t.firstStatus(), JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_STANDBY));
                  EXPECT_TRUE(rip::ClDirControler::getInstance()->isExistActualRipData(t.colourList().getJob(0)->getSubDir()));
              }},
             {"Job > Print", A::M_JOB_PRN, JOBS, check::printedOnce(M::CMD_START, M::CMD_FINISH)},
             {"Job > Simultaneous RIP and print", A::M_JOB_RIPnPRN, JOBS, check::printedOnce(M::RIPnPRN_START, M::RIPnPRN_FINISH)},
             {"Job > RIP and print", A::M_JOB_RIP_PRN, JOBS, check::printedOnce(M::CMD_START, M::CMD_FINISH)},
         }},
        // What the job list refuses for this job: it has no cut lines, and stop and power-off act on
        // the execution tabs.
        {"RefusedOnTheJobList",
         {
             {"Job > Cut > RIP, print and cut", A::M_JOB_RIP_PRN_CUT, JOBS, check::refusedWith(rip::EnblrSupportCut::MSG_ADVICE)},
             {"Job > Cut > Simultaneous RIP, print and cut", A::M_JOB_RIPnPRN_CUT, JOBS,
              check::refusedWith(rip::EnblrSupportCut::MSG_ADVICE)},
             {"Job > Cut > Print and cut", A::M_JOB_PRN_CUT, JOBS, check::refusedWith(rip::EnblrSupportCut::MSG_ADVICE)},
             {"Job > Cut > Cut", A::M_JOB_CUT, JOBS, check::refusedWith(rip::EnblrSupportCut::MSG_ADVICE)},
             {"Job > Stop on the job list", A::M_JOB_STOP, JOBS, check::refusedSilently},
             {"Job > Power off on the job list", A::M_JOB_POWER_OFF, JOBS, check::refusedSilently},
         }},
        // The environment dialogs, then File > Exit.
        {"EnvironmentAndExit",
         {
             {"Environment > Printer", A::M_ENV_PRINTER, NOTHING, check::opens("PrnManageWindow")},
             {"Environment > Options", A::M_ENV_OPTION, NOTHING, check::opens("OptionDialog")},
             {"Environment > Version", A::M_ENV_VERSION, NOTHING, check::opens("VersionDialog")},
             {"File > Exit", A::M_FILE_EXIT, NOTHING,
              [](const Outcome&, MenuActionTest& t) { EXPECT_EQ(t.ends, QList<bool>{true}); }},
         }},
        // The file and maintenance items, each dialog closed with Cancel and each question
        // answered Yes; the deleting ones last.
        {"FileAndMaintenance",
         {
             {"File > Open", A::M_FILE_OPEN, NOTHING, check::opensAndKeeps("FileChooser", 1)},
             {"File > Restore", A::M_FILE_RESTORE, NOTHING, check::opensAndKeeps("FileChooser", 1)},
             {"Job > Properties", A::M_JOB_PROP, JOBS, check::opensAndKeeps("JobPropertyDialog", 1)},
             // The editor is bound to the job's printer and method and opens its window, which
             // closes again.
             {"Job > Edit", A::M_JOB_EDIT, JOBS,
              [](const Outcome& o, MenuActionTest&) {
                  EXPECT_TRUE(o.enabled);
                  EXPECT_EQ(rip::EditorControler::getInstance().getPrinterNo(), 1);
                  EXPECT_EQ(rip::EditorControler::getInstance().getMethod(), rip::MethodLiteral::IDX_COLOR);
                  EXPECT_TRUE(MenuActionTest::opened(o, "ClEditor013302")) << o.opened.join(QStringLiteral(", ")).toStdString();
              }},
             {"Job > Composite of one job", A::M_JOB_COMPOSITE, JOBS, check::refusedSilently},
             // A job alone in its layout is left as it is.
             {"Job > Ungroup", A::M_JOB_UNGRP, JOBS,
              [](const Outcome& o, MenuActionTest& t) {
                  EXPECT_TRUE(o.enabled);
                  EXPECT_TRUE(o.said.isEmpty()) << check::said(o).toStdString();
                  EXPECT_EQ(t.colourList().getRowCount(), 1);
              }},
             {"Job > Duplicate", A::M_JOB_DUP, JOBS, check::saysAndLeaves(rip::CmdJobDup::MSG_DUP_FINISH, 2)},
             {"Job > Back up", A::M_JOB_BACKUP, JOBS, check::opensAndKeeps("FileChooser", 2)},
             // Neither job was ripped: nothing to remove.
             {"Job > Delete RIP data", A::M_JOB_DEL_RIP, JOBS, check::saysAndLeaves(rip::CmdJobDelRip::MSG_QUESTION, 2)},
             {"Job > Delete", A::M_JOB_DEL_ALL, JOBS, check::saysAndLeaves(rip::CmdJobDelAll::MSG_QUESTION, 0)},
         },
         1,
         false,
         0},
        // This model does not compose: two jobs are refused as one is.
        {"CompositeOfTwoJobs", {{"Job > Composite", A::M_JOB_COMPOSITE, JOBS, check::refusedSilently}}, 2},
        // A RIP left running: power-off is marked on its job, and stop cancels it.
        {"StopAndPowerOffWhileRunning",
         {
             {"Job > RIP, left running", A::M_JOB_RIP, JOBS,
              [](const Outcome& o, MenuActionTest&) { EXPECT_TRUE(o.enabled); }, false},
             {"Job > Power off on the execution tab", A::M_JOB_POWER_OFF, FIRST_RUNNING,
              [](const Outcome& o, MenuActionTest& t) {
                  EXPECT_TRUE(o.enabled);
                  // The job of the row fired on; the rows may have moved since.
                  bool marked = false;
                  for (const rip::AbJobTableModel::Row& row : t.runningRows())
                      marked = marked || rip::ClDirControler::getInstance()->isJobPowerOffSpecifing(row->getSubDir());
                  EXPECT_TRUE(marked);
              },
              false},
             {"Job > Stop on the execution tab", A::M_JOB_STOP, RUNNING,
              [](const Outcome& o, MenuActionTest&) {
                  EXPECT_TRUE(o.enabled);
                  EXPECT_TRUE(MenuActionTest::says(o, M::CANCELED)) << check::said(o).toStdString();
                  EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 0);
                  EXPECT_EQ(o.printed, 0);
              }},
         },
         2,
         true},
    };
    return tables;
}

// The tables cover every item the window binds to a command.
TEST(MenuRows, EveryBoundItemHasARow)
{
    QStringList bound;
    for (const auto* table : {&rip::AbMainWindowActions::getBaseBindings(), &tovra::MainWindowActions::getEnvironmentBindings()})
        for (const auto& binding : *table)
            if (binding.command != nullptr)
                bound << L(binding.key);
    for (const MenuTable& table : menuTables())
        for (const MenuRow& row : table.rows)
            bound.removeAll(L(row.key));
    EXPECT_TRUE(bound.isEmpty()) << "items without a row: " << bound.join(QLatin1Char(' ')).toStdString();
}

class MenuTableTest : public MenuActionTest, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override
    {
        MenuActionTest::SetUp();
        if (HasFatalFailure())
            return;
        const MenuTable& table = menuTables().at(GetParam());
        i_presenter->setDefaultAnswer(table.answer);
        const int jobs = table.jobs;
        // A slow page keeps the interpreter busy at the printer's resolution only: the
        // preview at screen resolution is quick.
        const QByteArray slow = table.slowRip ? "currentpagedevice /HWResolution get 0 get 100 gt "
                                                "{ 0 1 200000000 { pop } for } if\n"
                                              : "";
        QStringList more;
        for (int n = 2; n <= jobs; ++n)
            more << writePoster(QStringLiteral("poster%1.ps").arg(n), slow);
        if (more.isEmpty())
            return;
        dropOnJobList(more);
        ASSERT_TRUE(waitForJobs(jobs, JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    }
};

TEST_P(MenuTableTest, EachMenuItemReachesItsCommandOrItsAdvice)
{
    for (const MenuRow& row : menuTables().at(GetParam()).rows) {
        SCOPED_TRACE(row.name);
        if (row.select == RUNNING || row.select == FIRST_RUNNING) {
            // The slow job, the last one in the list.
            ASSERT_NO_FATAL_FAILURE(selectRunning(QStringLiteral("poster%1.ps").arg(menuTables().at(GetParam()).jobs),
                                                  row.select == FIRST_RUNNING));
        } else {
            i_window->getTabbedPane()->setCurrentIndex(0);
            if (row.select == JOBS)
                selectAllRows();
            else
                i_window->getListTable()->clearSelection();
        }
        const Outcome out = fire(row.key, row.waitForIdle);
        row.check(out, *this);
        // Neither the windows it opened nor the main window with its jobs show a key's fallback
        // (the main window read once the command's work is done, so as not to hold up a job
        // that is left running for the next row).
        EXPECT_TRUE(out.undefined.isEmpty()) << out.undefined.join(QLatin1Char('\n')).toStdString();
        if (row.waitForIdle) {
            const QStringList main = testsupport::undefinedTexts(i_window);
            EXPECT_TRUE(main.isEmpty()) << main.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The print-settings tab as an operator meets it in the demo's editor window: narrowed by a
// media, another profile chosen, always the newest calibration, a device-adjustment set "Warm"
// whose pre-heater takes its own 40 degrees, saved and sent to the printer, which keeps its
// other heaters; the editor's update writes all of it into the layout's print parameters.
TEST_F(WorkstationRoadTest, PrintSettingsChosenInTheEditorReachTheLayoutAndThePrinter)
{
    // The demo's model has three heaters.
    i_sim.stop();
    ASSERT_NO_FATAL_FAILURE(startSimulator({QStringLiteral("--heaters"), QStringLiteral("3")}));
    const QString key = spool(writePoster());
    ASSERT_FALSE(key.isEmpty());
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const QString layout = store.getJobDir(key)->getLayoutDir();
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    auto* tab = dynamic_cast<rip::AbConditionsPanel*>(editor->findChild<QWidget*>(L(rip::EditorTabs::PNL_CONDITIONS)));
    ASSERT_NE(tab, nullptr);
    front(tab);
    EXPECT_TRUE(testsupport::undefinedTexts(tab).isEmpty()) << testsupport::undefinedTexts(tab).join(L("\n")).toStdString();

    // Narrowing: every version, then the other media.
    QTableView* table = tab->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    ASSERT_NE(model, nullptr);
    const QString before = store.getLayoutDir(layout)->getPrintParam()->getDeviceProfileName();
    ASSERT_NO_FATAL_FAILURE(chooseProfileColumn(table, rip::AbProfileTableModel::IDX_VERSION,
                                                [&](QComboBox* c) { return c->findText(model->getAllName()); }));
    const QString media = model->getLimitValue(rip::AbProfileTableModel::IDX_MEDIA);
    ASSERT_NO_FATAL_FAILURE(chooseProfileColumn(table, rip::AbProfileTableModel::IDX_MEDIA, [&](QComboBox* c) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) != media && c->itemText(i) != model->getAllName())
                return i;
        return -1;
    }));
    ASSERT_EQ(model->rowCount(), 2);
    const std::shared_ptr<rip::ProfileInfo> chosen = model->getProfile(1);
    ASSERT_NE(chosen->getName(), before);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(model->index(1, rip::AbProfileTableModel::IDX_OTHERS)).center());
    QCoreApplication::processEvents();

    // Always the newest calibration.
    rip::CalibrationPanel* calibration = tab->getCalibrationPanel();
    front(calibration);
    QTest::mouseClick(calibration->findChild<QAbstractButton*>(QStringLiteral("rb___v044")), Qt::LeftButton);

    // The set "Warm" with the pre-heater's own 40 degrees, saved and sent.
    rip::DeviceAdjustPanel* adjust = tab->getDeviceAdjustPanel();
    ASSERT_NE(adjust, nullptr);
    front(adjust);
    auto* name = adjust->findChild<QLineEdit*>(QStringLiteral("xf606____"));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("Warm"));
    QTest::mouseClick(adjust->findChild<QPushButton*>(QStringLiteral("bt602o006")), Qt::LeftButton);
    QWidget* pre = adjust->findChild<QWidget*>(QStringLiteral("pl___p403"));
    ASSERT_NE(pre, nullptr);
    front(pre);
    QTest::mouseClick(pre->findChild<QAbstractButton*>(QStringLiteral("rb604v018")), Qt::LeftButton);
    QTest::mouseClick(pre->findChild<QAbstractButton*>(QStringLiteral("cb603s041")), Qt::LeftButton);
    auto* spinner = pre->findChild<QAbstractSpinBox*>(QStringLiteral("xf605____"));
    ASSERT_NE(spinner, nullptr);
    QLineEdit* field = spinner->findChild<QLineEdit*>();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("40"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(adjust->findChild<QPushButton*>(QStringLiteral("bt600o021")), Qt::LeftButton);
    const QJsonArray heatersBefore = i_sim.state().value(QStringLiteral("heaters")).toArray();
    ASSERT_EQ(heatersBefore.size(), 3);
    auto* send = adjust->findChild<QPushButton*>(QStringLiteral("bt603o038"));
    ASSERT_NE(send, nullptr);
    ASSERT_TRUE(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    EXPECT_TRUE(i_sim.waitForState([](const QJsonObject& s) {
        return s.value(QStringLiteral("heaters")).toArray().at(0).toObject().value(QStringLiteral("target")).toInt() == 40;
    }, 20000)) << messages().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tab->isEnabled(); }, 20000));
    const QJsonArray heatersAfter = i_sim.state().value(QStringLiteral("heaters")).toArray();
    EXPECT_EQ(heatersAfter.at(1), heatersBefore.at(1));
    EXPECT_EQ(heatersAfter.at(2), heatersBefore.at(2));

    // The update.
    ASSERT_TRUE(pressOk(editor)) << messages().toStdString();
    store.disposeLayoutDir(layout);
    const std::shared_ptr<rip::XmlPrint> print = store.getLayoutDir(layout)->getPrintParam();
    ASSERT_TRUE(print);
    EXPECT_EQ(print->getDeviceProfileName(), chosen->getName());
    EXPECT_EQ(print->getDeviceProfileCode(), chosen->getProfileProperty()->getCode());
    EXPECT_EQ(print->getCalibrationMode(), 2);
    // Newest was the job's mode already: the row shown for it is no choice, and the RIP takes the
    // newest calibration of the chosen profile when it runs.
    ASSERT_TRUE(chosen->getProfileProperty()->getNewestCalibration().has_value());
    EXPECT_EQ(print->getCalibrationCode(), -1);
    EXPECT_EQ(print->getDeviceAdjustSet(), QStringLiteral("Warm"));
    rip::DeviceAdjustControler* sets = rip::DeviceAdjustControlers::getInstance().getControler(1);
    ASSERT_NE(sets, nullptr);
    const rip::PropDeviceAdjust warm(*sets, QStringLiteral("Warm"), 0, true);
    EXPECT_EQ(warm.getHeaterMethod(1), 2);
    EXPECT_EQ(warm.getHeaterValue(1), 40);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuTableTest, ::testing::Range(0, int(menuTables().size())),
                         [](const auto& info) { return std::string(menuTables().at(info.param).name); });


using roadtest::spotColourPdf;

// The window's picture; kept as that file of the folder TOVRA_TEST_SCREEN_DIR names, when it
// names one (docs/screens/ is made so, under xvfb-run with QT_QPA_PLATFORM=xcb).
void keepPicture(QWidget* window, const QString& name)
{
    const QPixmap picture = window->grab();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("TOVRA_TEST_SCREEN_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name)));
    }
}

// The cut tab on real spot colours, with the cut-object list the demo installation ships: the
// PDF is spooled through the engine; in the editor opened on it the cut-line table lists
// exactly CutContour with the page's KCMY, magenta.
TEST_F(WorkstationRoadTest, CutTabListsTheSpotColoursOfASpooledPdf)
{
    ASSERT_TRUE(tovra::DemoInstallation::shipCutObjects());
    const QString pdf = i_root + QStringLiteral("/Input/contour.pdf");
    ASSERT_TRUE(testsupport::writeFile(pdf, spotColourPdf()));
    dropOnJobList({pdf});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << firstStatus().toStdString() << " " << messages().toStdString();

    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    auto* tab = editor->findChild<rip::CutControlPanel*>(L(rip::EditorTabs::PNL_CUT));
    ASSERT_NE(tab, nullptr) << "the demo's model cuts";
    front(tab);
    rip::CutLineGroup* group = tab->getCutLinePanel()->getGroup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !group->isBusy() && editor->isEnabled(); }, 30000));
    rip::CutLineTableModel* rows = group->getTabler()->getModel(rip::CutLineTablePanel::DSP_IMAGE_USED);
    ASSERT_EQ(rows->size(), 1) << messages().toStdString();
    EXPECT_EQ(rows->getCutLine(0)->getString(L(rip::CutLineInfo::CUT_NAME)), L("CutContour"));
    EXPECT_EQ(rows->getCutLine(0)->getKcmy(), 0x0000FF00) << "K 0, C 0, M 255, Y 0";
    EXPECT_TRUE(group->getValues().size() == 2) << "Gold is read too, and is no cut line";

    // CutContour selected: its colour shows and the preview blinks; the window's picture.
    QTableView* table = group->getTablePanel()->getTable();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    EXPECT_EQ(group->getSelectedSpot(), rows->getCutLine(0)->getSpot());
    EXPECT_TRUE(group->getPreview()->isFlickering());
    EXPECT_TRUE(testsupport::undefinedTexts(editor).isEmpty()) << testsupport::undefinedTexts(editor).join(", ").toStdString();
    keepPicture(editor, QStringLiteral("cut-tab-lines.png"));
    auto* pages = tab->findChild<QTabWidget*>(L(rip::CutControlPanel::TAB_FUNC));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    EXPECT_TRUE(testsupport::undefinedTexts(editor).isEmpty()) << testsupport::undefinedTexts(editor).join(", ").toStdString();
    keepPicture(editor, QStringLiteral("cut-tab-setup.png"));

    auto* cancel = editor->findChild<QPushButton*>(QStringLiteral("bt302o001"));
    ASSERT_NE(cancel, nullptr);
    QPointer<rip::AbJobEditor> open(editor);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return open.isNull();
    }, 30000)) << messages().toStdString();
}

// As an operator would, on the demo installation with the simulator's cutter: CutContour named
// a cut colour on the option dialog's cut page, the PDF dropped on the job list, Job > Edit, the
// cut tab: the set "Contour" added, tool mode, CutContour cut with CUT2, Set, the editor's
// update; the set file and the job's edit document hold it; Job > Cut > RIP, print and cut sends
// the printer a cut stream that traces the rectangle.
TEST_F(WorkstationRoadTest, CutLinesSetInTheCutTabAreCutAfterPrinting)
{
    onOptionPage(rip::OptionDialog::PNL_CUT, [](QWidget* page) {
        auto* name = page->findChild<QLineEdit*>(L(rip::CutOptionPanel::TXT_NAME));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, L("CutContour"));
        QTest::mouseClick(page->findChild<QPushButton*>(L(rip::CutOptionPanel::BTN_ADD)), Qt::LeftButton);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(rip::PropCutObject::getInstance().getCutColorName().count(L("CutContour")), 1u);
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);

    const QString pdf = i_root + QStringLiteral("/Input/contour.pdf");
    ASSERT_TRUE(testsupport::writeFile(pdf, spotColourPdf()));
    dropOnJobList({pdf});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << firstStatus().toStdString() << " " << messages().toStdString();
    rip::EditorControler& controler = rip::EditorControler::getInstance();
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    auto* tab = editor->findChild<rip::CutControlPanel*>(L(rip::EditorTabs::PNL_CUT));
    ASSERT_NE(tab, nullptr);
    rip::CutLineGroup* group = tab->getCutLinePanel()->getGroup();
    const auto settle = [&] { return QTest::qWaitFor([&] { return !group->isBusy() && editor->isEnabled(); }, 30000); };
    front(tab);
    ASSERT_TRUE(settle());
    const auto widget = [](rip::AbMappablePanel* panel, const char* name) {
        return panel->getComponentMapper().getComponent(L(name));
    };
    const auto choose = [](QWidget* w, int index) {
        auto* combo = qobject_cast<QComboBox*>(w);
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 5000));
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
    };

    rip::CutLineListPanel* list = tab->getCutLinePanel()->getListPanel();
    auto* sets = qobject_cast<QComboBox*>(widget(list, rip::CutLineListPanel::CMB_ADJ));
    sets->lineEdit()->clear();
    QTest::keyClicks(sets->lineEdit(), L("Contour"));
    QTest::mouseClick(widget(list, rip::CutLineListPanel::BTN_ADD), Qt::LeftButton);
    ASSERT_TRUE(settle());
    ASSERT_NE(group->getProperty(), nullptr) << messages().toStdString() << " | " << sets->currentText().toStdString() << " | "
                                             << (controler.getCutControler() != nullptr) << widget(list, rip::CutLineListPanel::BTN_ADD)->isEnabled();
    QTest::mouseClick(widget(group, rip::CutLineGroup::RDO_MODE_TOOL), Qt::LeftButton, {}, QPoint(8, 8));
    QTableView* table = group->getTablePanel()->getTable();
    ASSERT_EQ(table->model()->rowCount(), 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    rip::CutLineSetupPanel* setup = group->getSetupPanel();
    choose(widget(setup, rip::CutLineSetupPanel::CMB_CUT), 1);
    choose(widget(setup, rip::CutLineSetupPanel::CMB_TOOL), 2);
    QTest::mouseClick(widget(setup, rip::CutLineSetupPanel::BTN_SETUP), Qt::LeftButton);
    const QString setFile = controler.getCutControler()->getPropertyPath(L("Contour"));

    ASSERT_TRUE(pressOk(editor)) << messages().toStdString();

    const QString stored = QString::fromLatin1(testsupport::readFile(setFile));
    EXPECT_TRUE(stored.contains(QStringLiteral("CutMode=2"))) << stored.toStdString();
    EXPECT_TRUE(stored.contains(QStringLiteral("ColorNameCut_0000=CutContour;1;CT2;-1;-1;-1.0"))) << stored.toStdString();
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const QString key = colourList().getJob(0)->getSubDir();
    store.disposeJobDir(key);
    const QString editFile = store.getJobDir(key)->getDir() + QStringLiteral("/EditParam.xml");
    EXPECT_TRUE(QString::fromUtf8(testsupport::readFile(editFile)).contains(QStringLiteral("Contour")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstStatus() == JobStatLiteral::getStatusName(JobStatLiteral::IDX_JOB_STANDBY); }, 10000));

    onFirstJob(rip::ActionLiteral::M_JOB_RIP_PRN_CUT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return i_sim.state().value(QStringLiteral("cuts")).toInt() == 1; }, 120000))
        << firstStatus().toStdString() << " " << messages().toStdString();
    const QJsonObject state = i_sim.state();
    EXPECT_EQ(state.value(QStringLiteral("jobs")).toInt(), 1);
    QString title;
    QString error;
    QList<platform::CutMove> moves;
    ASSERT_TRUE(platform::parseCutStream(testsupport::readFile(state.value(QStringLiteral("lastJob")).toString()), &title,
                                         &moves, &error))
        << error.toStdString();
    ASSERT_GT(moves.size(), 0);
    EXPECT_FALSE(moves.first().down) << "the knife is lifted to the start";
    int down = 0;
    for (const platform::CutMove& move : moves)
        down += move.down ? 1 : 0;
    EXPECT_GE(down, 4) << "the rectangle's four sides";
}

} // namespace

#include "rip/dir/LayoutDir.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/AbImageEditListPanel.h"
#include "rip/editor/image/AbImageEditPanel.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include <QLabel>
#include "rip/localize/LiteralLocalizer.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"
#include "rip/info/JobPropertyDialog.h"
#include "rip/editor/print/mode/AbPrintModePanel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlLayout.h"

#include <QListView>

#include "support/TestSupport.h"

namespace {

// The layout tab on the demo installation: three spooled jobs edited together become one layout;
// in the editor opened on it the third job is dragged onto the first and the second taken out of
// the group, and the update stores a layout of two in the new order with that job on its own.
// Three spooled jobs, all selected in the job list, opened with Job > Edit.
void editThreeSpooledJobs(WorkstationRoadTest& test)
{
    test.dropOnJobList({test.writePoster(QStringLiteral("one.ps")), test.writePoster(QStringLiteral("two.ps")),
                        test.writePoster(QStringLiteral("three.ps"))});
    ASSERT_TRUE(test.waitForJobs(3, JobStatLiteral::IDX_JOB_STANDBY)) << test.messages().toStdString();
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    test.selectAllRows();
    test.trigger(rip::ActionLiteral::M_JOB_EDIT);
    rip::EditorControler& controler = rip::EditorControler::getInstance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controler.isJobEditorAlive(); }, 10000)) << test.messages().toStdString();
}

TEST_F(WorkstationRoadTest, TheLayoutTabRegroupsAndReordersJobs)
{
    editThreeSpooledJobs(*this);
    ASSERT_FALSE(HasFatalFailure());
    rip::EditorControler& controler = rip::EditorControler::getInstance();
    QPointer<rip::AbJobEditor> editor(controler.getJobEditor());
    auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getJobs().size(), 3);
    ASSERT_TRUE(pressOk(editor)) << messages().toStdString();
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    QStringList keys;
    for (int row = 0; row < colourList().getRowCount(); ++row)
        keys.append(colourList().getJob(row)->getSubDir());
    ASSERT_FALSE(keys.isEmpty());
    const QString layout = store.getJobDir(keys.first())->getLayoutDir();
    for (const QString& key : keys) {
        store.disposeJobDir(key);
        EXPECT_EQ(store.getJobDir(key)->getLayoutDir(), layout) << key.toStdString();
    }
    const std::shared_ptr<rip::LayoutDir> grouped = store.getLayoutDir(layout);
    ASSERT_TRUE(grouped && grouped->getLayoutParam());
    ASSERT_EQ(grouped->getLayoutParam()->getPositions().size(), 3);

    editor = openEditor();
    ASSERT_FALSE(editor.isNull());
    tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
    ASSERT_NE(tab, nullptr);
    QStringList before;
    for (const auto& job : tab->getJobs())
        before.append(job->getSubDir());
    ASSERT_EQ(before.size(), 3);
    auto* view = tab->getListPanel()->findChild<QListView*>();
    ASSERT_NE(view, nullptr);
    auto cell = [view](int i) { return view->visualRect(view->model()->index(i, 0)).center(); };
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell(2));
    QTest::mouseMove(view->viewport(), cell(1));
    QTest::mouseMove(view->viewport(), cell(0));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, cell(0));
    QCoreApplication::processEvents();
    QStringList order;
    for (const auto& job : tab->getJobs())
        order.append(job->getSubDir());
    EXPECT_EQ(order, (QStringList{before[2], before[0], before[1]}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell(1));
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_TRUE(messages().contains(rip::MsgLocalizer::getInstance().getString(L(rip::AbJobEditor::MSG_CLEAR_GROUP))))
        << messages().toStdString();
    ASSERT_TRUE(pressOk(editor)) << messages().toStdString();

    // The stored layout holds the two in the new order; the second job has a layout of its own.
    for (const QString& key : before)
        store.disposeJobDir(key);
    const QString own = store.getJobDir(before[0])->getLayoutDir();
    EXPECT_NE(own, layout);
    const std::shared_ptr<rip::LayoutDir> kept = store.getLayoutDir(store.getJobDir(before[2])->getLayoutDir());
    ASSERT_TRUE(kept);
    // Read afresh from its folder.
    rip::LayoutDir fresh(kept->getDir(), rip::MethodLiteral::IDX_COLOR);
    ASSERT_TRUE(fresh.getLayoutParam());
    QList<rip::PositionJob> positions = fresh.getLayoutParam()->getPositions();
    std::stable_sort(positions.begin(), positions.end(),
                     [](const rip::PositionJob& l, const rip::PositionJob& r) { return l.queryZOrder() < r.queryZOrder(); });
    QStringList stored2;
    for (const rip::PositionJob& p : positions)
        stored2.append(p.getSubDir());
    EXPECT_EQ(stored2, (QStringList{before[2], before[1]}));
    // The job list still shows the three jobs.
    QStringList rows;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        rows.clear();
        for (int row = 0; row < colourList().getRowCount(); ++row)
            rows.append(colourList().getJob(row)->getSubDir());
        return rows.size() == 3;
    }, 10000));
    for (const QString& key : before)
        EXPECT_TRUE(rows.contains(key)) << key.toStdString();
}

// Run under xvfb by the test below: the layout tab on the demo installation with three jobs in
// the list and two selected.
TEST_F(WorkstationRoadTest, DISABLED_LayoutTabPicture)
{
    editThreeSpooledJobs(*this);
    ASSERT_FALSE(HasFatalFailure());
    rip::AbJobEditor* editor = rip::EditorControler::getInstance().getJobEditor();
    auto* tab = dynamic_cast<rip::AbImageEditPanel*>(editor->getImageEditPanel());
    ASSERT_NE(tab, nullptr);
    editor->resize(1100, 760);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    auto* view = tab->getListPanel()->findChild<QListView*>();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(view->model()->index(1, 0)).center());
    EXPECT_EQ(tab->forceGetEditingJobs().size(), 2);
    QTest::qWait(300);
    ASSERT_TRUE(editor->grab().save(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT")));
}

TEST(LayoutTabDemoPictureTest, IsTakenUnderXvfbForAPersonToLookAt)
{
    QString error;
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("WorkstationRoadTest.DISABLED_LayoutTabPicture"),
                                                      QStringLiteral("layout-tab.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    const QImage picture(shot);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1100, 760));
}

// A poster in tile mode on the demo's roll printer: the layout tab's tiling button, tiles of
// 60 x 40 mm typed and divided, an overlap of 10 mm left and right, update; Job > RIP then
// writes one raster per tile of the print list, each its tile and the overlaps inside the image.
class TilingRoadTest : public LayoutTabRoadTest
{
public:
    // The size in mm of a raster file.
    static QSizeF rasterSize(const QString& file)
    {
        platform::engine::RasterReader raster;
        QString error;
        if (!raster.open(file, &error) || raster.header().scanDpi <= 0 || raster.header().feedDpi <= 0) {
            ADD_FAILURE() << file.toStdString() << ": " << error.toStdString();
            return {};
        }
        const platform::engine::RasterHeader& h = raster.header();
        return QSizeF(h.width * 25.4 / h.scanDpi, h.height * 25.4 / h.feedDpi);
    }
};

TEST_F(TilingRoadTest, TheRipWritesOneFilePerTileOfThePrintList)
{
    // 101.6 x 76.2 mm of cyan.
    const QString file = i_root + QStringLiteral("/Input/big.ps");
    ASSERT_TRUE(testsupport::writeFile(file, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 288 216\n"
                                             "<< /PageSize [288 216] >> setpagedevice\n"
                                             "1 0 0 0 setcmykcolor 0 0 288 216 rectfill\nshowpage\n"));
    dropOnJobList({file});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    const QString key = colourList().getJob(0)->getSubDir();
    i_env->setLengthUnit(0);

    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NO_FATAL_FAILURE(tile(editor, QStringLiteral("60"), QStringLiteral("40"), QStringLiteral("10"),
                                 {rip::TileOverPanel::CHK_LEFT, rip::TileOverPanel::CHK_RIGHT}));
    EXPECT_EQ(testsupport::undefinedTexts(editor), QStringList());
    const std::shared_ptr<rip::XmlEdit> stored = updateAndRead(editor, key);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->getTiling().value_or(false));
    EXPECT_EQ(stored->getTileScanDivision().value_or(0), 2);
    EXPECT_EQ(stored->getTileFeedDivision().value_or(0), 2);
    ASSERT_TRUE(stored->getTilePrintTile());
    const QList<QPoint> listed = *stored->getTilePrintTile();
    EXPECT_EQ(listed.size(), 4);

    rip(key);
    const std::shared_ptr<rip::JobDir> job = rip::ClDirControler::getInstance()->getJobDir(key);
    const auto name = [](const QPoint& tile) {
        return QStringLiteral("Tile_%1_%2.bin").arg(tile.x(), 2, 10, QLatin1Char('0')).arg(tile.y(), 2, 10, QLatin1Char('0'));
    };
    QStringList expected;
    for (const QPoint& tile : listed)
        expected.append(name(tile));
    expected.sort();
    EXPECT_EQ(QDir(job->getDir()).entryList({QStringLiteral("Tile_*.bin")}, QDir::Files, QDir::Name), expected)
        << messages().toStdString();
    // Column 1 is the right-most: 60 mm wide and 10 mm of overlap on its left; column 2 the rest
    // of 41.6 mm and 10 mm on its right. Row 1 is 40 mm high, row 2 the rest of 36.2 mm. Each
    // tile's document records its raster.
    for (const QPoint& tile : listed) {
        SCOPED_TRACE(name(tile).toStdString());
        const QSizeF size = rasterSize(job->getDir() + QLatin1Char('/') + name(tile));
        EXPECT_NEAR(size.width(), tile.x() == 1 ? 70.0 : 51.6, 0.1);
        EXPECT_NEAR(size.height(), tile.y() == 1 ? 40.0 : 36.2, 0.1);
        EXPECT_EQ(job->getTileInfo(tile.x(), tile.y())->queryBinaryFileSize(),
                  QFileInfo(job->getDir() + QLatin1Char('/') + name(tile)).size());
    }
}

// The print-mode tab on a printer of model 0205 01 (four head units): the job's own head units,
// all four at first; clearing unit 2 is refused and its box comes back, clearing units 1 and 4
// leaves units 2 and 3; own dot sizes and a before margin of 25.4 mm, update. The layout's print
// parameters hold head units 6 and the sizes; with inches chosen on the option dialog, Job >
// Properties shows "2,3" and the margin as 1.0 beside the inch unit.
class HeadunitRoadTest : public LayoutTabRoadTest
{
public:
    QString modelCode() const override { return QStringLiteral("0205"); }
    QString modelSubCode() const override { return QStringLiteral("01"); }
};

TEST_F(HeadunitRoadTest, TheJobsOwnHeadUnitsAndDotSizesReachThePrintParametersAndThePropertiesInInches)
{
    using Mode = rip::AbPrintModePanel;
    dropOnJobList({writePoster()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    const QString key = colourList().getJob(0)->getSubDir();
    i_env->setLengthUnit(0);

    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    auto* settings = dynamic_cast<rip::AbConditionsPanel*>(editor->findChild<QWidget*>(QStringLiteral("pl___t202")));
    ASSERT_NE(settings, nullptr);
    editor->getTabbedPane()->setCurrentWidget(settings);
    auto* mode = dynamic_cast<Mode*>(settings->findChild<QWidget*>(L(rip::AbConditionsPanel::PNL_MODE)));
    ASSERT_NE(mode, nullptr);
    settings->getLowerPane()->setCurrentWidget(mode);
    QCoreApplication::processEvents();

    const auto unit = [mode](int i) {
        return mode->findChild<QAbstractButton*>(L(Mode::CHK_HEADUNIT) + QString::number(i));
    };
    click(in<QAbstractButton>(mode, Mode::PNL_MODE, Mode::RDO_HEADUNIT_JOB));
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(unit(i), nullptr) << i;
        EXPECT_TRUE(unit(i)->isChecked()) << i;
    }
    // Unit 2 alone cannot go: units 1, 3 and 4 would not lie side by side.
    click(unit(1));
    EXPECT_TRUE(unit(1)->isChecked());
    click(unit(0));
    click(unit(3));
    EXPECT_EQ(QList<bool>({unit(0)->isChecked(), unit(1)->isChecked(), unit(2)->isChecked(), unit(3)->isChecked()}),
              QList<bool>({false, true, true, false}));
    click(in<QAbstractButton>(mode, Mode::PNL_MODE, Mode::RDO_DOT_JOB));
    type(in<cmn::NumberSpinner>(mode, Mode::PNL_MODE, Mode::SPI_DOT_L), QStringLiteral("9"));
    type(in<cmn::NumberSpinner>(mode, Mode::PNL_MODE, Mode::SPI_DOT_M), QStringLiteral("6"));
    type(in<cmn::NumberSpinner>(mode, Mode::PNL_MODE, Mode::SPI_DOT_S), QStringLiteral("3"));
    auto* before = mode->findChild<rip::AbLengthSpinnerExPanel*>(L(Mode::SPI_BEFORE));
    ASSERT_NE(before, nullptr);
    type(before->findChild<cmn::NumberSpinner*>(), QStringLiteral("25.4"));
    EXPECT_EQ(testsupport::undefinedTexts(editor), QStringList());
    const std::shared_ptr<rip::XmlEdit> stored = updateAndRead(editor, key);
    ASSERT_TRUE(stored);

    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(store.getJobDir(key)->getLayoutDir());
    ASSERT_TRUE(layout);
    // Read afresh from the folder.
    rip::LayoutDir fresh(layout->getDir(), rip::MethodLiteral::IDX_COLOR);
    ASSERT_TRUE(fresh.getPrintParam());
    const rip::XmlPrint& print = *fresh.getPrintParam();
    EXPECT_EQ(print.getUseHeadunit().value_or(0), 6);
    // The job's own sizes (mode 2), small first.
    EXPECT_EQ(print.queryDotSizeMode(), 2);
    ASSERT_TRUE(print.getDotSize());
    EXPECT_EQ(*print.getDotSize(), (QList<int>{3, 6, 9}));
    EXPECT_DOUBLE_EQ(print.getBeforeMargin().value_or(0.0), 25.4);

    // Inches chosen on the option dialog's display page, then Job > Properties.
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    onOptionPage(rip::OptionDialog::PNL_DISP, [](QWidget* page) {
        auto* unit = page->findChild<QComboBox*>(L(rip::DispOptionPanel::CMB_LENGTH));
        ASSERT_NE(unit, nullptr);
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_Down);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(i_env->getLengthUnit().value_or(0), 1);
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    selectFirstRow();
    QString units, margin, marginUnit;
    bool seen = false;
    QTimer look;
    look.setInterval(50);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<rip::JobPropertyDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || seen)
            return;
        seen = true;
        const auto text = [dialog](const char* name) {
            QWidget* w = dialog->findChild<QWidget*>(L(name));
            if (auto* field = qobject_cast<QLineEdit*>(w))
                return field->text();
            if (auto* label = qobject_cast<QLabel*>(w))
                return label->text();
            if (w != nullptr)
                if (auto* field = w->findChild<QLineEdit*>())
                    return field->text();
            return QStringLiteral("(none)");
        };
        units = text("xf____uhd");
        margin = text("xf____bfr");
        marginUnit = text("lb____bfr");
        EXPECT_EQ(testsupport::undefinedTexts(dialog), QStringList());
        const QString screens = qEnvironmentVariable("TOVRA_SCREENS_DIR");
        if (!screens.isEmpty()) {
            // The print-mode rows in front.
            if (auto* tabs = dialog->findChild<QTabWidget*>(L(rip::JobPropertyDialog::TAB_PROP)))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->findChild<QWidget*>(QStringLiteral("xf____uhd")))
                        tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            dialog->grab().save(screens + QStringLiteral("/job-property-print-mode-inch.png"));
        }
        dialog->reject();
    });
    look.start();
    trigger(rip::ActionLiteral::M_JOB_PROP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 10000)) << messages().toStdString();
    look.stop();
    EXPECT_EQ(units, QStringLiteral("2,3"));
    EXPECT_EQ(margin, QStringLiteral("1.0"));
    EXPECT_EQ(marginUnit, rip::LiteralLocalizer::getInstance().getString(QStringLiteral("u014")));
}

} // namespace

// ------------------------------------------------------------------ colour replacement

#include "cmn/util/SortedProperties.h"
#include "rip/adjust/ColorReplaceControler.h"
#include "rip/editor/color/replace/ReplaceGroup.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerSpnPanel.h"
#include "support/UndefinedTexts.h"
#include "support/WidgetInput.h"

#include <QDirIterator>

namespace {

// The colour-replacement sub-tab in the editor window of the demo's colour printer: a page with
// a magenta-yellow background and a cyan rectangle. The operator makes the set "Demo", picks
// the background on the page preview, gives it C 100 and M, Y, K 0, stores it and saves the set;
// the editor's update names the set in the job, and the RIP then prints the background cyan
// while the rectangle prints exactly as it did before the set. With TOVRA_SCREENS_DIR set (under
// xvfb) the pictures of the three editors are kept there.
class ColorReplaceRoadTest : public LayoutTabRoadTest
{
public:
    static constexpr qint32 BACKGROUND = 0x0000FFFF;

    QString writeTwoColourPage()
    {
        const QString file = i_root + QStringLiteral("/Input/two-colours.ps");
        EXPECT_TRUE(testsupport::writeFile(file, "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 144 72\n"
                                                 "<< /PageSize [144 72] >> setpagedevice\n"
                                                 "0 1 1 0 setcmykcolor 0 0 144 72 rectfill\n"
                                                 "1 0 0 0 setcmykcolor 36 18 72 36 rectfill\nshowpage\n"));
        return file;
    }

    // The mean of each plate of the job's RIP data over a part of page 1 (fractions of its size),
    // by ink code.
    QMap<int, double> plateMeans(const QString& key, const QRectF& part)
    {
        QMap<int, double> means;
        const std::shared_ptr<rip::JobDir> job = rip::ClDirControler::getInstance()->getJobDir(key);
        platform::engine::RasterReader ripped;
        QString error;
        if (!job || !ripped.open(job->getDir() + QLatin1Char('/') + job->getRipInfo()->queryBinaryFileName(1), &error)) {
            ADD_FAILURE() << "no RIP data: " << error.toStdString();
            return means;
        }
        const platform::engine::RasterHeader& h = ripped.header();
        QByteArray rows(h.rowBytes() * h.height, '\0');
        if (!ripped.readRows(0, h.height, reinterpret_cast<quint8*>(rows.data()))) {
            ADD_FAILURE() << "unreadable RIP data";
            return means;
        }
        const int x0 = int(part.left() * h.width), x1 = int(part.right() * h.width);
        const int y0 = int(part.top() * h.height), y1 = int(part.bottom() * h.height);
        for (int p = 0; p < h.plates.size(); ++p) {
            double sum = 0;
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x, ++n)
                    sum += quint8(rows.at(y * h.rowBytes() + qint64(p) * h.width + x));
            means.insert(h.plates.at(p).ink, n > 0 ? sum / n : 0.0);
        }
        return means;
    }

    static QWidget* find(QWidget* top, const char* scope, const char* name) { return in<QWidget>(top, scope, name); }
    bool idle(rip::ReplaceGroup* group)
    {
        return QTest::qWaitFor([group] {
            // The collection tab's build keeps the window disabled too.
            return group->hasPageReader() && !group->getPageWorker()->isBusy() && !group->getEngineWorker()->isBusy()
                   && !group->getListWorker()->isBusy() && group->window()->isEnabled();
        }, 30000);
    }
    // The editor's replacement tab in front with its group idle; null (and a failure) otherwise.
    rip::ReplaceGroup* replaceTab(rip::AbJobEditor* editor)
    {
        front(find(editor, "pl___t201", "pl___r000"));
        auto* group = dynamic_cast<rip::ReplaceGroup*>(find(editor, "pl___r000", "pl______g"));
        if (group == nullptr || !idle(group)) {
            ADD_FAILURE() << "no idle replacement tab: " << messages().toStdString();
            return nullptr;
        }
        return group;
    }
    // A new set of that name typed and made, as the operator does.
    void newSet(rip::AbJobEditor* editor, rip::ReplaceGroup* group, const QString& name)
    {
        auto* sets = dynamic_cast<QComboBox*>(find(editor, "pl___r000", "mx503____"));
        ASSERT_NE(sets, nullptr);
        sets->setFocus();
        sets->lineEdit()->selectAll();
        QTest::keyClicks(sets->lineEdit(), name);
        QTest::mouseClick(find(editor, "pl___r000", "bt508o006"), Qt::LeftButton);
        ASSERT_TRUE(group->getProperty()) << messages().toStdString();
        ASSERT_TRUE(idle(group));
    }
    // The file of the set of that name in the installation's adjustment store.
    QString setFile(const QString& name) const
    {
        QDirIterator it(i_root + QStringLiteral("/Adjust"), {name + QStringLiteral(".properties")}, QDir::Files,
                        QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
    void keep(QWidget* window, const char* name)
    {
        const QString dir = qEnvironmentVariable("TOVRA_SCREENS_DIR");
        if (dir.isEmpty())
            return;
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QDir(dir).absoluteFilePath(L(name)))) << name;
    }
};

TEST_F(ColorReplaceRoadTest, APickedBackgroundReplacedByCyanIsRippedCyan)
{
    dropOnJobList({writeTwoColourPage()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    const QString key = colourList().getJob(0)->getSubDir();
    rip(key);
    const QRectF corner(0.02, 0.05, 0.15, 0.15);
    const QRectF middle(0.4, 0.4, 0.2, 0.2);
    const QMap<int, double> before = plateMeans(key, corner);
    const QMap<int, double> rectangle = plateMeans(key, middle);
    ASSERT_GT(before.value(2), 200.0);
    ASSERT_LT(before.value(1), 30.0);

    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->resize(1280, 900);
    rip::ReplaceGroup* group = replaceTab(editor);
    ASSERT_NE(group, nullptr);

    newSet(editor, group, QStringLiteral("Demo"));
    ASSERT_FALSE(HasFatalFailure());

    front(find(editor, "pl___r000", "pl___r400"));
    auto* page = dynamic_cast<rip::ViewerSpnPanel*>(find(editor, "pl___r400", "pl_______"));
    ASSERT_NE(page, nullptr);
    rip::StrategicViewer* viewer = page->getViewer();
    ASSERT_NE(viewer, nullptr);
    // Far enough from the last click that the press is not taken for a double click.
    ASSERT_TRUE(idle(group));
    QTest::mouseMove(viewer, QPoint(4, 4));
    QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4), QApplication::doubleClickInterval() + 50);
    ASSERT_EQ(group->getPickedKcmy(), std::optional<qint32>(BACKGROUND)) << messages().toStdString();
    QWidget* multi = find(editor, "pl___r000", "pl___r100");
    EXPECT_TRUE(multi->isVisible());
    const char* spinners[] = {"sn_____ov0", "sn_____ov1", "sn_____ov2", "sn_____ov3"};
    const char* percents[] = {"100", "0", "0", "0"};
    for (int i = 0; i < 4; ++i)
        testsupport::typeInto(dynamic_cast<cmn::NumberSpinner*>(find(editor, "pl___r100", spinners[i])), L(percents[i]));
    QTest::mouseClick(find(editor, "pl___r100", "bt___o044"), Qt::LeftButton);
    EXPECT_EQ(testsupport::undefinedTexts(editor), QStringList());
    keep(editor, "colour-replace-multi.png");
    front(find(editor, "pl___r000", "pl___r300"));
    keep(editor, "colour-replace-gradation.png");
    front(find(editor, "pl___r000", "pl___r200"));
    keep(editor, "colour-replace-mono.png");
    EXPECT_EQ(testsupport::undefinedTexts(editor), QStringList());
    QTest::mouseClick(find(editor, "pl___r000", "bt509o021"), Qt::LeftButton);

    const QString file = setFile(QStringLiteral("Demo"));
    ASSERT_FALSE(file.isEmpty());
    cmn::SortedProperties set;
    set.loadFile(file);
    EXPECT_EQ(set.entries().value(QStringLiteral("ColorValueToInkCount")), QStringLiteral("1"));
    const QStringList entry = set.entries().value(QStringLiteral("ColorValueToInk_0000")).split(QLatin1Char(';'));
    ASSERT_GE(entry.size(), 2);
    EXPECT_EQ(entry.at(0), QStringLiteral("0,0,255,255"));
    EXPECT_TRUE(entry.at(1).startsWith(QStringLiteral("255,0,0,0"))) << entry.at(1).toStdString();

    const std::shared_ptr<rip::XmlEdit> stored = updateAndRead(editor, key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getColorReplaceFile(), QStringLiteral("Demo"));

    rip(key);
    const QMap<int, double> after = plateMeans(key, corner);
    EXPECT_GT(after.value(1), 200.0);
    EXPECT_LT(after.value(2), 30.0);
    EXPECT_LT(after.value(3), 30.0);
    // The rectangle is not replaced: every plate of it prints as the RIP without the set did.
    const QMap<int, double> rectangleAfter = plateMeans(key, middle);
    ASSERT_GT(rectangle.value(1), 200.0);
    ASSERT_EQ(rectangleAfter.keys(), rectangle.keys());
    for (const int ink : rectangle.keys())
        EXPECT_EQ(rectangleAfter.value(ink), rectangle.value(ink)) << "plate of ink " << ink;
}

// A set whose row count lies (2147483647 over two rows): the editor opens on it at once and
// says which file it cannot read, the RIP refuses the job with the engine's message within
// moments, and the next job rips and prints.
TEST_F(ColorReplaceRoadTest, ASetWhoseCountLiesIsRefusedAndHoldsNothingUp)
{
    dropOnJobList({writeTwoColourPage()});
    ASSERT_TRUE(waitForStatus(JobStatLiteral::IDX_JOB_STANDBY)) << messages().toStdString();
    const QString key = colourList().getJob(0)->getSubDir();
    rip::AbJobEditor* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    rip::ReplaceGroup* group = replaceTab(editor);
    ASSERT_NE(group, nullptr);
    newSet(editor, group, QStringLiteral("Lies"));
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(find(editor, "pl___r000", "bt509o021"), Qt::LeftButton);
    ASSERT_NE(updateAndRead(editor, key), nullptr);
    const QString file = setFile(QStringLiteral("Lies"));
    ASSERT_FALSE(file.isEmpty());
    cmn::SortedProperties set;
    set.loadFile(file);
    set.setProperty(QStringLiteral("ColorValueToInkCount"), QStringLiteral("2147483647"));
    set.setProperty(QStringLiteral("ColorValueToInk_0000"), QStringLiteral("0,0,255,255;255,0,0,0;"));
    set.setProperty(QStringLiteral("ColorValueToInk_0001"), QStringLiteral("0,255,0,0;0,0,0,255;"));
    set.storeFile(file, QStringLiteral("Color replace setting"));
    // Read from its file again, as the next start of the program reads it.
    rip::ColorReplaceControlers::getInstance().getControler(1)->disposeProperty(QStringLiteral("Lies"));

    // The editor: open, idle again at once, and the file named.
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QElapsedTimer opened;
    opened.start();
    group = replaceTab(editor);
    ASSERT_NE(group, nullptr);
    EXPECT_LT(opened.elapsed(), 20000);
    const QString unreadable = rip::MsgLocalizer::getInstance().getFormatString(QStringLiteral("EJ1_FLE000_READ"), file);
    EXPECT_TRUE(messages().contains(unreadable)) << messages().toStdString();
    ASSERT_NE(updateAndRead(editor, key), nullptr);

    // The RIP: refused with the engine's message, the road free again.
    QTest::qWait(rip::AbMainWindowActions::COMMAND_PAUSE_MSEC + 50);
    rip::ClDirControler::getInstance()->disposeJobDir(key);
    selectFirstRow();
    QElapsedTimer ripping;
    ripping.start();
    trigger(rip::ActionLiteral::M_JOB_RIP);
    // The job may start a moment after the command: wait for its refusal, then for the road.
    EXPECT_TRUE(QTest::qWaitFor([this] { return messages().contains(QStringLiteral("2147483647")); }, 60000))
        << messages().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 60000));
    EXPECT_LT(ripping.elapsed(), 60000);
    printAnotherPoster();
}

} // namespace
