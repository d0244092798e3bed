#include "rip/logging/AbLogger.h"

#include "cmn/logging/ConsoleHandler.h"
#include "cmn/logging/DateFormatter.h"
#include "cmn/logging/FileHandler.h"
#include "cmn/logging/Handler.h"
#include "cmn/logging/LevelFormatter.h"
#include "cmn/logging/Logger.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/logging/FoundationEnv.h"

#include <stdexcept>

namespace rip {

namespace {
// The level names in the order they are compared.
const char* const LEVEL_NAMES[] = {"ALL", "CONFIG", "FINE", "FINER", "FINEST", "INFO", "SEVERE", "WARNING"};
} // namespace

void AbLogger::_initLogger(const std::shared_ptr<cmn::Logger>& logger, const LogSettings& settings,
                           const QString& path)
{
    if (!logger)
        return;
    try {
        // 1. Detach (and release) what is attached from the logger up to the root.
        for (auto l = logger; l; l = l->getParent()) {
            for (const auto& h : l->getHandlers()) {
                l->removeHandler(h);
                h->close();
            }
        }
        // 2. Console.
        if (settings.consoleOutput.value_or(false)) {
            auto console = std::make_shared<cmn::ConsoleHandler>();
            console->setFormatter(std::make_shared<cmn::LevelFormatter>());
            logger->addHandler(console);
        }
        // 3. Rotating files.
        if (settings.fileOutput.value_or(false)) {
            if (!settings.fileSize || !settings.fileCount)
                throw std::invalid_argument("log settings lack FileSize or FileCount");
            auto file = std::make_shared<cmn::FileHandler>(path, *settings.fileSize,
                                                           *settings.fileCount, true);
            file->setFormatter(std::make_shared<cmn::DateFormatter>());
            logger->addHandler(file);
        }
        // 4. Level.
        if (settings.level.isNull())
            throw std::invalid_argument("log settings lack Level");
        std::optional<cmn::Level> level = cmn::Level::OFF;
        for (const char* name : LEVEL_NAMES) {
            if (settings.level == QLatin1String(name)) {
                level = cmn::Level::parse(settings.level);
                break;
            }
        }
        logger->setLevel(level);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

std::shared_ptr<cmn::Logger> AbLogger::_getProgramLogger(const char* name, const char* propClass, ProgramLog& log)
{
    std::shared_ptr<cmn::Logger> logger;
    {
        QMutexLocker guard(&log.lock);
        if (log.logger)
            return log.logger;
        try {
            log.logger = cmn::Logger::getLogger(QString::fromLatin1(name));
            log.logger->setLevel(cmn::Level::OFF);
        } catch (...) {
            return log.logger;
        }
        logger = log.logger;
    }
    // Configured outside the lock: a failure reported while configuring may log to this very
    // logger (it gets the logger as far as it is configured) or to another program-wide one.
    try {
        const QString prop = QString::fromLatin1(propClass);
        const LogSettings settings = FoundationEnv::getLogSettings(prop);
        _initLogger(logger, settings, FoundationEnv::queryAppLogDir_() + settings.fileName);
    } catch (...) {
    }
    return logger;
}

} // namespace rip
