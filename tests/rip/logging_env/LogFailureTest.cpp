#include "cmn/logging/Logger.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/stat/MemStatControler.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

// A program whose log folder is missing: setting up the application log fails, the failure is
// reported to the handler, which asks for a memory collection, whose log fails to be set up in
// turn. All of that must end, on the thread that met the first failure.
TEST(LogFailureTest, FailingLogSetUpInsideTheHandlerDoesNotDeadlock)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::alarm(20);
            QTemporaryDir dir;
            rip::FoundationEnv::setEnvLoaded(true);
            rip::FoundationEnv::setAppLogDir(dir.filePath(QStringLiteral("missing/Log")));
            rip::FoundationEnv::setLogSettingsOverride([](const QString&) -> std::optional<rip::LogSettings> {
                rip::LogSettings s;
                s.consoleOutput = false;
                s.fileOutput = true;
                s.fileSize = 1000;
                s.fileCount = 2;
                s.level = QStringLiteral("ALL");
                s.fileName = QStringLiteral("x.log");
                return s;
            });
            const bool answer = rip::SimpleExceptionHandler::getInstance().handleException(
                std::make_exception_ptr(std::runtime_error("first failure")));
            rip::MemStatControler::getInstance().forceGc();
            std::exit(!answer && rip::AppLogger::getLogger() && rip::GcLogger::getLogger() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}
