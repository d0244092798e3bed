#include "cmn/exception/AbMethodControlException.h"
#include "cmn/exception/AbnormalReturnException.h"
#include "cmn/exception/BugAbortException.h"
#include "cmn/exception/ExceptionText.h"
#include "cmn/exception/ExceptionUtil.h"
#include "cmn/exception/NormalReturnException.h"
#include "cmn/exception/ProcessSkipException.h"

#include <gtest/gtest.h>

using cmn::ExceptionUtil;

namespace outer::inner {

class JobSite
{
public:
    int raiseInMember(int) const
    {
        m_nLine = __LINE__ + 1;
        ExceptionUtil::bugAbort(QStringLiteral("inconsistent"));
    }
    void raiseInLambda()
    {
        auto f = [this] {
            m_nLine = __LINE__ + 1;
            ExceptionUtil::skip();
        };
        f();
    }
    mutable int m_nLine = 0;
};

} // namespace outer::inner

TEST(ThrowPointTest, NamesTheCallerOfExceptionUtil)
{
    outer::inner::JobSite site;
    try {
        site.raiseInMember(3);
        FAIL();
    } catch (const cmn::BugAbortException& e) {
        EXPECT_EQ(e.getThrowClass(), QStringLiteral("outer::inner::JobSite"));
        EXPECT_EQ(e.getThrowMethod(), QStringLiteral("raiseInMember"));
        EXPECT_EQ(e.getThrowLine(), site.m_nLine);
        EXPECT_EQ(e.getMessage(), QStringLiteral("inconsistent"));
        EXPECT_TRUE(e.getThrowFile().endsWith(QLatin1String("ThrowPointTest.cpp")));
    }
    try {
        site.raiseInLambda();
        FAIL();
    } catch (const cmn::ProcessSkipException& e) {
        EXPECT_EQ(e.getThrowClass(), QStringLiteral("outer::inner::JobSite"));
        EXPECT_EQ(e.getThrowMethod(), QStringLiteral("raiseInLambda"));
        EXPECT_EQ(e.getThrowLine(), site.m_nLine);
        EXPECT_EQ(e.getMessage(), QString(""));
    }
}

TEST(ThrowPointTest, EveryOperationThrowsItsKind)
{
    EXPECT_THROW(ExceptionUtil::normalReturn(), cmn::NormalReturnException);
    EXPECT_THROW(ExceptionUtil::normalReturn("m"), cmn::NormalReturnException);
    EXPECT_THROW(ExceptionUtil::abnormalReturn(), cmn::AbnormalReturnException);
    EXPECT_THROW(ExceptionUtil::abnormalReturn("m"), cmn::AbnormalReturnException);
    EXPECT_THROW(ExceptionUtil::bugAbort(), cmn::BugAbortException);
    EXPECT_THROW(ExceptionUtil::bugAbort("m"), cmn::BugAbortException);
    EXPECT_THROW(ExceptionUtil::skip(), cmn::ProcessSkipException);
    EXPECT_THROW(ExceptionUtil::skip("m"), cmn::ProcessSkipException);
}

TEST(ThrowPointTest, SplitsCompilerSignatures)
{
    struct Case { const char* sig; const char* cls; const char* method; };
    const Case cases[] = {
        {"void rip::JobDir::load(const QString&)", "rip::JobDir", "load"},
        {"bool rip::XmlEnv::save() const", "rip::XmlEnv", "save"},
        {"const QString& cmn::A::name() const", "cmn::A", "name"},
        {"rip::JobDir::JobDir(int)", "rip::JobDir", "JobDir"},
        {"void rip::Box<T>::put(T) [with T = int]", "rip::Box<T>", "put"},
        {"void std::map<int, int>* rip::F::g()", "rip::F", "g"},
        {"int {anonymous}::helper()", "{anonymous}", "helper"},
        {"bool rip::A::operator()(int)", "rip::A", "operator()"},
        {"void rip::A::run()::<lambda()>", "rip::A", "run"},
        {"int main(int, char**)", "Tool", "main"},
    };
    for (const auto& c : cases) {
        QString cls, method;
        cmn::AbMethodControlException::splitFunctionName(c.sig, "/src/Tool.cpp", cls, method);
        EXPECT_EQ(cls.toStdString(), c.cls) << c.sig;
        EXPECT_EQ(method.toStdString(), c.method) << c.sig;
    }
}

TEST(ThrowPointTest, StackTraceListsTheCauseChain)
{
    std::exception_ptr e;
    try {
        try {
            throw std::bad_alloc();
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        e = std::current_exception();
    }
    EXPECT_TRUE(cmn::ExceptionText::isOutOfMemory(e));
    EXPECT_FALSE(cmn::ExceptionText::isOutOfMemory(std::make_exception_ptr(std::runtime_error("x"))));
    const QString trace = cmn::ExceptionText::getStackTrace(e);
    EXPECT_EQ(trace.toStdString(), "std::runtime_error: outer\nCaused by: std::bad_alloc: std::bad_alloc\n");
}
