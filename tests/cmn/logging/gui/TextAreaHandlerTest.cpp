#include "cmn/logging/Formatter.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/TextAreaHandler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <stdexcept>
#include <thread>

using cmn::Level;
using cmn::LogRecord;
using cmn::TextAreaHandler;

namespace {

class HeadFormatter : public cmn::Formatter
{
public:
    QString format(const LogRecord& r) override
    {
        if (r.getMessage() == QStringLiteral("explode"))
            throw std::runtime_error("bad record");
        return QStringLiteral("[%1] %2\n").arg(r.getLevel().getName(), r.getMessage());
    }
    QString getHead(const cmn::Handler*) override { return QStringLiteral("== log ==\n"); }
};

class CountingErrors : public cmn::ErrorManager
{
public:
    void error(const QString&, std::exception_ptr, Code code) override { codes.append(code); }
    QList<Code> codes;
};

} // namespace

TEST(TextAreaHandlerTest, AppendsHeadOnceThenEachRecordAtOrAboveItsLevel)
{
    QPlainTextEdit area;
    TextAreaHandler handler(&area);
    handler.setFormatter(std::make_shared<HeadFormatter>());
    handler.setLevel(Level::INFO);
    handler.publish(LogRecord(Level::FINE, QStringLiteral("dropped")));
    handler.publish(LogRecord(Level::INFO, QStringLiteral("first")));
    handler.publish(LogRecord(Level::SEVERE, QStringLiteral("second")));
    EXPECT_EQ(area.toPlainText(), QStringLiteral("== log ==\n[INFO] first\n[SEVERE] second\n"));
}

TEST(TextAreaHandlerTest, FormattingFailureIsReportedAndNeverEscapes)
{
    QPlainTextEdit area;
    TextAreaHandler handler(&area);
    handler.setFormatter(std::make_shared<HeadFormatter>());
    auto errors = std::make_shared<CountingErrors>();
    handler.setErrorManager(errors);
    EXPECT_NO_THROW(handler.publish(LogRecord(Level::WARNING, QStringLiteral("explode"))));
    EXPECT_EQ(errors->codes, QList<cmn::ErrorManager::Code>({cmn::ErrorManager::FORMAT_FAILURE}));
    EXPECT_TRUE(area.toPlainText().isEmpty());
}

TEST(TextAreaHandlerTest, RecordsFromWorkerThreadsReachTheWidgetOnItsThread)
{
    auto* area = new QPlainTextEdit;
    TextAreaHandler handler(area);
    handler.setFormatter(std::make_shared<HeadFormatter>());
    std::thread worker([&] { handler.publish(LogRecord(Level::INFO, QStringLiteral("from worker"))); });
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(area->toPlainText(), QStringLiteral("== log ==\n[INFO] from worker\n"));
    delete area;
    // Without its widget the handler does nothing.
    EXPECT_NO_THROW(handler.publish(LogRecord(Level::INFO, QStringLiteral("gone"))));
}
