// Messages of background work with the window program's own presenter: the job stores and the
// job pipeline write lines into the guidance pane of the message target and never open a box that
// waits for a click (a hot-folder intake, a deletion of many jobs); questions stay boxes.

#include "rip/dir/StoreTestSupport.h"

#include "cmn/widgets/GuidancePane.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/NativeProcess.h"
#include "rip/instance/MainWindow.h"
#include "rip/job/JobMessages.h"
#include "rip/job/JobSinks.h"
#include "rip/notification/GuiMsgPresenter.h"
#include "rip/properties/AbXmlProperty.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

namespace {

using storetest::ROLL;

class GuidanceMessageTest : public storetest::StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        i_pane = std::make_unique<cmn::GuidancePane>(100, 40);
        i_pane->show();
        rip::MainWindow::initMessageTarget(i_pane.get());
        i_oldReal = rip::MsgIssue::setPresenter(std::make_shared<rip::GuiMsgPresenter>());
    }
    void TearDown() override
    {
        rip::MsgIssue::setPresenter(i_oldReal);
        rip::MainWindow::releaseMessageTarget(i_pane.get());
        i_pane.reset();
        StoreTest::TearDown();
    }

    rip::ClDirControler& cl() { return *rip::ClDirControler::getInstance(); }

    // Runs the work on a thread of its own, as the pipeline and the command workers do, while
    // the GUI thread goes on; every box that opens meanwhile is counted and closed (a question
    // answered Yes, or No, with a click).
    int boxesWhile(const std::function<void()>& work, QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        int boxes = 0;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    ++boxes;
                    if (QAbstractButton* button = box->button(answer))
                        QTest::mouseClick(button, Qt::LeftButton);
                    else
                        box->done(QMessageBox::Ok);
                }
        });
        closer.start();
        std::atomic<bool> done{false};
        std::thread worker([&] {
            work();
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 60000));
        worker.join();
        QCoreApplication::processEvents();
        return boxes;
    }

    // The pane's lines that start with a time stamp and hold the message's text up to its
    // first placeholder.
    int lines(const char* key) const
    {
        const QString text = rip::MsgLocalizer::getInstance().getString(QString::fromLatin1(key));
        const QString head = text.left(text.indexOf(QLatin1Char('{')));
        const QRegularExpression stamped(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
        int n = 0;
        for (const QString& line : i_pane->getTextPane()->toPlainText().split(QLatin1Char('\n')))
            n += stamped.match(line).hasMatch() && line.contains(head) ? 1 : 0;
        return n;
    }

    std::unique_ptr<cmn::GuidancePane> i_pane;
    std::shared_ptr<rip::IfMsgPresenter> i_oldReal;
};

// A file taken from the hot folder is moved into its job with a line, not a box.
// The native bindings show their warnings on the message target too; when a pane goes away,
// those that showed on it move to the main window's pane (there is none here), and one that
// shows elsewhere stays there.
TEST_F(GuidanceMessageTest, TheNativeBindingsFollowTheMessageTarget)
{
    rip::NativeProcess& process = rip::NativeProcess::getInstance();
    rip::NativeFileIo& files = rip::NativeFileIo::getInstance();
    EXPECT_EQ(process.getMessageComponent(), i_pane.get());
    EXPECT_EQ(files.getMessageComponent(), i_pane.get());
    QWidget elsewhere;
    files.setMessageComponent(&elsewhere);
    rip::MainWindow::releaseMessageTarget(i_pane.get());
    EXPECT_EQ(process.getMessageComponent(), nullptr);
    EXPECT_EQ(files.getMessageComponent(), &elsewhere);
    rip::MainWindow::initMessageTarget(i_pane.get());
    EXPECT_EQ(process.getMessageComponent(), i_pane.get());
    EXPECT_EQ(files.getMessageComponent(), i_pane.get());
}

TEST_F(GuidanceMessageTest, AHotFolderIntakeTellsTheMoveInTheGuidanceLine)
{
    const QString file = hotFile(QStringLiteral("poster.ps"));
    QString key;
    EXPECT_EQ(boxesWhile([&] { key = create(cl(), file); }), 0);
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(lines("IJ1_JOB003_SPL_MOVE"), 1);
}

// Deleting many jobs: one line per job, no box per job.
TEST_F(GuidanceMessageTest, DeletingManyJobsWritesOneLinePerJobAndOpensNoBox)
{
    constexpr int kJobs = 25;
    QStringList keys;
    for (int i = 0; i < kJobs; ++i)
        keys << create(cl(), outsideFile(QStringLiteral("job%1.ps").arg(i)), true);
    ASSERT_EQ(keys.filter(QRegularExpression(QStringLiteral("."))).size(), kJobs);
    EXPECT_EQ(boxesWhile([&] {
                  for (const QString& key : keys)
                      cl().removeJob(key);
              }),
              0);
    EXPECT_EQ(lines("IJ1_JOB021_DEL_ALL_FINISH"), kJobs);
    EXPECT_TRUE(cl().getJobKeySet().isEmpty());
}

// The job pipeline's progress information and warnings go the same way.
TEST_F(GuidanceMessageTest, ThePipelinesMessagesAreLines)
{
    EXPECT_EQ(boxesWhile([] {
                  rip::JobSinks::showQuietInfo(QString::fromLatin1(rip::JobMessages::SPL_START), {QStringLiteral("a.ps")});
                  rip::JobSinks::showWarning(QString::fromLatin1(rip::JobMessages::SPL_ERR), {QStringLiteral("a.ps")});
              }),
              0);
    EXPECT_EQ(lines(rip::JobMessages::SPL_START), 1);
    EXPECT_EQ(lines(rip::JobMessages::SPL_ERR), 1);
}

// A job document that cannot be saved while the pipeline works on it (its folder is gone, the
// disk is full): the retry is a question, and once it is declined the failure is a warning line.
TEST_F(GuidanceMessageTest, ADocumentThatCannotBeSavedIsAWarningLine)
{
    const QString key = create(cl(), outsideFile(QStringLiteral("poster.ps")), true);
    const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
    ASSERT_TRUE(job);
    // A plain file where the folder was: nothing can be written below it.
    ASSERT_TRUE(QDir(job->getDir()).removeRecursively());
    ASSERT_TRUE(write(job->getDir(), "not a folder"));
    bool saved = true;
    EXPECT_EQ(boxesWhile([&] { saved = job->saveSpoolInfo(); }, QMessageBox::No), 1);
    EXPECT_FALSE(saved);
    EXPECT_EQ(lines(rip::AbXmlProperty::MSG_SAVE), 1);
}

// A question is a box on the same target, and a pane that goes away is no longer written to.
TEST_F(GuidanceMessageTest, QuestionsStayBoxesAndAGonePaneIsNoTarget)
{
    int answer = -2;
    EXPECT_EQ(boxesWhile([&] { answer = rip::MsgIssue::warningYesNo(rip::MainWindow::getMessageTarget(), QStringLiteral("Retry?")); }), 1);
    EXPECT_EQ(answer, 0);
    rip::MainWindow::releaseMessageTarget(i_pane.get());
    EXPECT_EQ(rip::MainWindow::getMessageTarget(), nullptr);
}

} // namespace
