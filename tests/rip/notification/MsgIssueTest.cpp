#include "rip/logging/LogCapture.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/notification/HeadlessMsgPresenter.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QTemporaryDir>

#include <thread>

namespace {

class MsgIssueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir c_logs;
        testlog::installFoundation(c_logs.path());
    }
    void SetUp() override
    {
        rip::LiteralLocalizer::getInstance();
        testlog::appLog()->clear();
        i_p = std::make_shared<rip::ScriptedMsgPresenter>();
        i_old = rip::MsgIssue::setPresenter(i_p);
    }
    void TearDown() override { rip::MsgIssue::setPresenter(i_old); }

    std::shared_ptr<rip::ScriptedMsgPresenter> i_p;
    std::shared_ptr<rip::IfMsgPresenter> i_old;
};

} // namespace

TEST_F(MsgIssueTest, QuestionsFromAWorkerThreadAreAnsweredByTheScript)
{
    i_p->addAnswers({0, -1});
    QMutex heldByNobody;
    int first = 99;
    int second = 99;
    std::thread worker([&] {
        first = rip::MsgIssue::warningYesNo(rip::MsgIssue::concat(QStringLiteral("File busy."),
                                                                  QStringLiteral("Retry?")));
        second = rip::MsgIssue::infoYesNo(QStringLiteral("Overwrite?"));
    });
    worker.join();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, -1);

    const auto q = i_p->questions();
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(q.at(0).kind, rip::MsgKind::Warning);
    EXPECT_EQ(q.at(0).text, QStringLiteral("File busy.\nRetry?"));
    EXPECT_EQ(q.at(0).title, rip::LiteralLocalizer::getInstance().getString(QStringLiteral("w802")));
    EXPECT_EQ(q.at(1).title, rip::LiteralLocalizer::getInstance().getString(QStringLiteral("w803")));
    EXPECT_NE(q.at(0).thread, std::this_thread::get_id());

    // Answers are logged on one line (other lines, such as those of the sound settings, aside).
    QStringList answers;
    for (const QString& line : testlog::appLog()->lines())
        if (line.contains(QLatin1String(" --> [")))
            answers.append(line);
    EXPECT_EQ(answers,
              (QStringList{QStringLiteral("[WARNING] File busy. Retry? --> [YES]\n"),
                           QStringLiteral("[INFO] Overwrite? --> [CLOSE]\n")}));
}

TEST_F(MsgIssueTest, UnscriptedQuestionsGetNoAndTheHeadlessDefaultSaysNo)
{
    EXPECT_EQ(rip::MsgIssue::warningYesNo(QStringLiteral("again?")), 1);
    EXPECT_TRUE(testlog::appLog()->lines().contains(QStringLiteral("[WARNING] again? --> [NO]\n")));
    rip::HeadlessMsgPresenter headless;
    EXPECT_EQ(headless.showConfirm(nullptr, QStringLiteral("q"), rip::MsgKind::Info, QString()), 1);
    rip::MsgIssue::setPresenter(nullptr);
    EXPECT_NE(dynamic_cast<rip::HeadlessMsgPresenter*>(rip::MsgIssue::getPresenter().get()), nullptr);
}

TEST_F(MsgIssueTest, MessagesAreLoggedAtTheirKindsLevelAndShown)
{
    auto own = std::make_shared<testlog::RecordingHandler>();
    auto logger = cmn::Logger::getLogger(QStringLiteral("test.msg.own"));
    logger->setLevel(cmn::Level::ALL);
    logger->addHandler(own);

    rip::MsgIssue::error(QStringLiteral("E1\nsecond line"));
    rip::MsgIssue::info(QStringLiteral("I1"));
    rip::MsgIssue::quietInfo(QStringLiteral("Q1"));
    rip::MsgIssue::warning(QStringLiteral("W1"), logger);
    rip::MsgIssue::advice(QStringLiteral("A1"));

    const auto m = i_p->messages();
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m.at(0).kind, rip::MsgKind::Error);
    EXPECT_EQ(m.at(0).text, QStringLiteral("E1\nsecond line")) << "the box keeps its line breaks";
    EXPECT_EQ(m.at(2).kind, rip::MsgKind::QuietInfo);
    EXPECT_EQ(m.at(4).title, rip::LiteralLocalizer::getInstance().getString(QStringLiteral("w804")));
    QStringList shown;
    for (const QString& line : testlog::appLog()->lines())
        if (!line.startsWith(QLatin1String("[FINE]")))
            shown.append(line);
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("[SEVERE] E1 second line\n"), QStringLiteral("[INFO] I1\n"),
                           QStringLiteral("[INFO] Q1\n"), QStringLiteral("[INFO] A1\n")}));
    EXPECT_EQ(own->lines(), QStringList{QStringLiteral("[WARNING] W1\n")});
    logger->removeHandler(own);
}

TEST_F(MsgIssueTest, WithoutEnvironmentMessagesAreShownButNotLogged)
{
    rip::FoundationEnv::setEnvLoaded(false);
    rip::MsgIssue::error(QStringLiteral("early failure"));
    rip::FoundationEnv::setEnvLoaded(true);
    EXPECT_EQ(i_p->messages().size(), 1);
    EXPECT_TRUE(testlog::appLog()->records().isEmpty());
}

TEST(MsgIssueTextTest, ConcatAndConnect)
{
    EXPECT_EQ(rip::MsgIssue::concat(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a\nb"));
    EXPECT_EQ(rip::MsgIssue::concat(QStringLiteral("a"), QStringLiteral("'b'"), QStringLiteral("{c}")),
              QStringLiteral("a\n'b'\n{c}"));
    EXPECT_EQ(rip::MsgIssue::concat(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")),
              QStringLiteral("1\n2\n3\n4"));
    EXPECT_EQ(rip::MsgIssue::connect(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a b"));
    EXPECT_EQ(rip::MsgIssue::connect(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), QStringLiteral("a b c"));
    EXPECT_EQ(rip::MsgIssue::colorOf(rip::MsgKind::Warning), QColor(225, 0, 0));
}
