#pragma once

// For tests of the native bindings: a temporary installation whose environment document is the
// program's (with the source tree's message bundles), and a logger that keeps its lines.
// Header only; the test links rip_core.

#include "cmn/logging/Handler.h"
#include "cmn/logging/Level.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEnv.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace testsupport {

class RecordingHandler final : public cmn::Handler
{
public:
    void publish(const cmn::LogRecord& r) override
    {
        QMutexLocker lock(&i_lock);
        i_lines << r.getMessage();
    }
    void flush() override {}
    void close() override {}
    QStringList lines() const
    {
        QMutexLocker lock(&i_lock);
        return i_lines;
    }
    bool contains(const QString& part) const
    {
        for (const QString& l : lines()) {
            if (l.contains(part))
                return true;
        }
        return false;
    }

private:
    mutable QMutex i_lock;
    QStringList i_lines;
};

// A logger of its own name with a recording handler, at every level.
struct RecordingLog
{
    std::shared_ptr<cmn::Logger> logger;
    std::shared_ptr<RecordingHandler> handler;

    static RecordingLog make(const QString& what)
    {
        static std::atomic<int> n{0};
        RecordingLog log;
        log.logger = cmn::Logger::getLogger(QStringLiteral("test.%1.%2").arg(what).arg(n++));
        log.logger->setLevel(cmn::Level::ALL);
        log.handler = std::make_shared<RecordingHandler>();
        log.logger->addHandler(log.handler);
        return log;
    }
};

// The installation folder is a fresh temporary folder; its environment document is the
// singleton for the test.
class InstallationFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        rip::FoundationEnv::setEnvLoaded(false);
        rip::FoundationEnv::setLocalizeDir(sourceDir() + QStringLiteral("/resources/localize/"));
        rip::LiteralLocalizer::disposeInstance();
        rip::MsgLocalizer::disposeInstance();
        rip::XmlClassRegistry::registerPropertiesClasses();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource([root = i_dir.path()] { return root; });
        i_env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        ASSERT_TRUE(i_env);
    }

    void TearDown() override
    {
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
        rip::LiteralLocalizer::disposeInstance();
        rip::MsgLocalizer::disposeInstance();
        rip::FoundationEnv::resetOverrides();
    }

    QString root() const { return i_dir.path(); }
    QString path(const QString& relative) const { return i_dir.filePath(relative); }

    QTemporaryDir i_dir;
    std::shared_ptr<rip::XmlEnv> i_env;
};

} // namespace testsupport
