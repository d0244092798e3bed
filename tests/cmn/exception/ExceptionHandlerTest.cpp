#include "cmn/exception/AbMethodControlException.h"
#include "cmn/exception/ExceptionText.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/exception/StderrExceptionHandler.h"
#include "rip/epilogue/Epilogue.h"
#include "rip/exception/IgnoreExceptionHandler.h"
#include "rip/exception/LocalizeExceptionHandler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/JobControler.h"
#include "rip/localize/MissingResourceException.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/LogCapture.h"
#include "rip/notification/MsgIssue.h"
#include "rip/notification/ScriptedMsgPresenter.h"
#include "rip/stat/AppStat.h"
#include "rip/stat/MemStatControler.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <new>
#include <stdexcept>

using cmn::ExceptionUtil;

namespace {

// A command without steps: it stays in the job controller's table until it is cancelled.
class IdleStructure final : public rip::AbJobStructure
{
public:
    IdleStructure() : AbJobStructure(1, QDateTime()) {}
    bool cancelMethods() override { return _cancelMethods(); }

protected:
    void _removed() override { _reportEnd(); }
};

} // namespace

namespace throwsite {

// The code that raises: its class, method and line are the throw point.
struct Raiser
{
    static int s_nLine;
    static void normal() { s_nLine = __LINE__; ExceptionUtil::normalReturn(); }
    static void abnormal() { s_nLine = __LINE__; ExceptionUtil::abnormalReturn(QStringLiteral("secret reason")); }
    static void bug() { s_nLine = __LINE__; ExceptionUtil::bugAbort(); }
    static void skip() { s_nLine = __LINE__; ExceptionUtil::skip(QStringLiteral("skipped")); }
};
int Raiser::s_nLine = 0;

} // namespace throwsite

namespace {

std::exception_ptr caught(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

std::exception_ptr nestedOutOfMemory()
{
    return caught([] {
        try {
            throw std::bad_alloc();
        } catch (...) {
            std::throw_with_nested(std::runtime_error("while loading the layout"));
        }
    });
}

class ExceptionHandlerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir c_dir;
        testlog::installFoundation(c_dir.path());
    }

    void SetUp() override
    {
        testlog::appLog()->clear();
        i_presenter = std::make_shared<rip::ScriptedMsgPresenter>();
        i_oldPresenter = rip::MsgIssue::setPresenter(i_presenter);
        i_oldHook = rip::Epilogue::setEndHook([this](bool normal) { i_ends.append(normal); });
        rip::AppStat::getInstance().setOutOfMemory(false);
        rip::FoundationEnv::setEnvLoaded(true);
    }

    void TearDown() override
    {
        rip::MsgIssue::setPresenter(i_oldPresenter);
        rip::Epilogue::setEndHook(i_oldHook);
        rip::JobControler::getInstance().cancelAllJobs();
        rip::FoundationEnv::setEnvLoaded(true);
        rip::AppStat::getInstance().setOutOfMemory(false);
    }

    QString point() const
    {
        return QStringLiteral("at throwsite::Raiser.%1:%2").arg(i_sMethod).arg(throwsite::Raiser::s_nLine);
    }

    std::shared_ptr<rip::ScriptedMsgPresenter> i_presenter;
    std::shared_ptr<rip::IfMsgPresenter> i_oldPresenter;
    rip::Epilogue::EndHook i_oldHook;
    QList<bool> i_ends;
    QString i_sMethod;
};

struct OutcomeCase
{
    const char* name;
    std::function<std::exception_ptr()> raise;
    const char* method;      // throw-site method, for the throw point
    bool answer;
    const char* logLine;     // expected single log line ("{P}" = throw point), or nullptr for none
    bool reclaims;
    int aborts;
};

} // namespace

TEST_F(ExceptionHandlerTest, OutcomeByExceptionKind)
{
    const OutcomeCase cases[] = {
        {"normal return", [] { return caught(throwsite::Raiser::normal); }, "normal", true, nullptr, false, 0},
        {"process skip", [] { return caught(throwsite::Raiser::skip); }, "skip", true, nullptr, false, 0},
        {"abnormal return", [] { return caught(throwsite::Raiser::abnormal); }, "abnormal", false,
         "[FINE] ABNORMAL RETURN ({P})\n", true, 0},
        {"bug abort", [] { return caught(throwsite::Raiser::bug); }, "bug", false, "[SEVERE] BUG ({P})\n", true, 1},
        {"plain exception", [] { return std::make_exception_ptr(std::runtime_error("disk full")); }, "", false,
         "[WARNING] EXCEPTION WAS HANDLED\nstd::runtime_error: disk full\n", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testlog::appLog()->clear();
        i_ends.clear();
        i_sMethod = QString::fromLatin1(c.method);
        const qint64 gcBefore = rip::MemStatControler::getInstance().getGcCount();

        const auto e = c.raise();
        EXPECT_EQ(rip::SimpleExceptionHandler::getInstance().handleException(e), c.answer);

        const QStringList lines = testlog::appLog()->lines();
        if (c.logLine == nullptr) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(QString()).toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_EQ(lines.at(0).toStdString(),
                      QString::fromLatin1(c.logLine).replace(QLatin1String("{P}"), point()).toStdString());
        }
        EXPECT_EQ(rip::MemStatControler::getInstance().getGcCount() > gcBefore, c.reclaims);
        EXPECT_EQ(i_ends.size(), c.aborts);
        for (bool normal : i_ends)
            EXPECT_FALSE(normal);
        EXPECT_TRUE(i_presenter->entries().isEmpty());
    }
}

TEST_F(ExceptionHandlerTest, MessageOfAFlowControlExceptionIsNeverLogged)
{
    i_sMethod = QStringLiteral("abnormal");
    rip::SimpleExceptionHandler::getInstance().handleException(caught(throwsite::Raiser::abnormal));
    const QString all = testlog::appLog()->lines().join(QString());
    EXPECT_FALSE(all.contains(QLatin1String("secret reason")));
    EXPECT_TRUE(all.contains(point()));
}

TEST_F(ExceptionHandlerTest, WithoutEnvironmentNothingIsLoggedButABugStillAborts)
{
    rip::FoundationEnv::setEnvLoaded(false);
    EXPECT_FALSE(rip::SimpleExceptionHandler::getInstance().handleException(caught(throwsite::Raiser::bug)));
    EXPECT_FALSE(rip::SimpleExceptionHandler::getInstance().handleException(
        std::make_exception_ptr(std::logic_error("x"))));
    EXPECT_TRUE(testlog::appLog()->records().isEmpty());
    EXPECT_EQ(i_ends.size(), 1);
}

TEST_F(ExceptionHandlerTest, OutOfMemoryWithoutRunningJobsTellsAndAbortsAtOnce)
{
    for (auto e : {std::make_exception_ptr(std::bad_alloc()), nestedOutOfMemory()}) {
        i_presenter->clear();
        i_ends.clear();
        rip::AppStat::getInstance().setOutOfMemory(false);

        EXPECT_FALSE(rip::SimpleExceptionHandler::getInstance().handleException(e));

        EXPECT_TRUE(rip::AppStat::getInstance().isOutOfMemory());
        const auto msgs = i_presenter->messages();
        ASSERT_EQ(msgs.size(), 1);
        EXPECT_EQ(msgs.at(0).kind, rip::MsgKind::Error);
        auto& loc = rip::MsgLocalizer::getInstance();
        EXPECT_EQ(msgs.at(0).text,
                  rip::MsgIssue::concat(loc.getString(QStringLiteral("EJ0_APP016_OUT_MEM")),
                                        loc.getFormatString(QStringLiteral("AJ1_APP020_EXIT_AT_ONCE"),
                                                            QStringLiteral("TestProduct"))));
        EXPECT_TRUE(msgs.at(0).text.contains(QLatin1String("TestProduct")));
        EXPECT_EQ(i_ends, QList<bool>{false});
    }
}

TEST_F(ExceptionHandlerTest, OutOfMemoryWithRunningJobsTellsAndGoesOn)
{
    rip::JobControler::getInstance()._enterStructure(std::make_shared<IdleStructure>());
    rip::JobControler::getInstance()._enterStructure(std::make_shared<IdleStructure>());

    EXPECT_FALSE(rip::SimpleExceptionHandler::getInstance().handleException(nestedOutOfMemory()));

    EXPECT_TRUE(rip::AppStat::getInstance().isOutOfMemory());
    const auto msgs = i_presenter->messages();
    ASSERT_EQ(msgs.size(), 1);
    auto& loc = rip::MsgLocalizer::getInstance();
    EXPECT_EQ(msgs.at(0).text,
              rip::MsgIssue::concat(loc.getString(QStringLiteral("EJ0_APP016_OUT_MEM")),
                                    loc.getFormatString(QStringLiteral("AJ1_APP021_EXIT_AFTER_JOB_EXEC"),
                                                        QStringLiteral("TestProduct"))));
    EXPECT_TRUE(i_ends.isEmpty());
    // The failure itself is logged as any other.
    ASSERT_FALSE(testlog::appLog()->lines().isEmpty());
    EXPECT_TRUE(testlog::appLog()->lines().at(0).startsWith(
        QLatin1String("[WARNING] EXCEPTION WAS HANDLED\nstd::runtime_error: while loading the layout\n"
                      "Caused by: std::bad_alloc: std::bad_alloc\n")));
}

TEST_F(ExceptionHandlerTest, OtherHandlersAnswerByTheirOwnRule)
{
    const auto plain = std::make_exception_ptr(std::runtime_error("sound device busy"));

    EXPECT_TRUE(rip::IgnoreExceptionHandler::getInstance().handleException(plain));
    EXPECT_TRUE(rip::IgnoreExceptionHandler::getInstance().handleException(caught(throwsite::Raiser::abnormal)));
    EXPECT_EQ(testlog::appLog()->lines(),
              (QStringList{QStringLiteral("[INFO] EXCEPTION WAS IGNORED (sound device busy)\n"),
                           QStringLiteral("[INFO] EXCEPTION WAS IGNORED ()\n")}))
        << "the message of a flow-control exception is not logged";
    EXPECT_TRUE(i_ends.isEmpty()) << "the ignoring handler never aborts";

    testlog::appLog()->clear();
    const auto missing = std::make_exception_ptr(rip::MissingResourceException("Message", "EJ9_XXX999_NONE"));
    EXPECT_FALSE(rip::LocalizeExceptionHandler::getInstance().handleException(missing));
    EXPECT_EQ(testlog::appLog()->lines(), QStringList{QStringLiteral("[WARNING] NO RESOURCE [EJ9_XXX999_NONE]\n")});

    testlog::appLog()->clear();
    EXPECT_FALSE(rip::LocalizeExceptionHandler::getInstance().handleException(caught(throwsite::Raiser::normal)));
    EXPECT_FALSE(rip::LocalizeExceptionHandler::getInstance().handleException(plain));
    EXPECT_EQ(testlog::appLog()->lines().value(0),
              QStringLiteral("[WARNING] EXCEPTION WAS HANDLED\nstd::runtime_error: sound device busy\n"));

    EXPECT_FALSE(cmn::StderrExceptionHandler::getInstance().handleException(plain));
}

TEST_F(ExceptionHandlerTest, CatchSiteReturnsTheHandlersVerdict)
{
    auto site = [](const std::function<void()>& body) {
        try {
            body();
            return true;
        } catch (...) {
            return rip::SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    };
    EXPECT_TRUE(site(throwsite::Raiser::normal));
    EXPECT_TRUE(site(throwsite::Raiser::skip));
    EXPECT_FALSE(site(throwsite::Raiser::abnormal));
    EXPECT_FALSE(site([] { throw std::out_of_range("index"); }));
}
