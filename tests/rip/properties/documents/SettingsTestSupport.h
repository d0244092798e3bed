/*
 * Builds an installation tree and a Windows tree in a temporary folder and points the environment
 * singleton at them, so that settings code reads and writes there. SetUp() has to finish before
 * the path helpers are used, since they go through i_env.
 */
#pragma once

#include "rip/properties/XmlEnv.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A temporary installation (Bin, Env) with its environment document as the singleton, and a
// Windows folder with its Media folder.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        i_sRoot = i_dir.filePath("install");
        i_sWin = i_dir.filePath("windows");
        for (const char* sub : {"install/Bin/printers", "install/Env", "install/Log", "install/Tmp", "windows/system32/drivers",
                                "windows/system32/spool/drivers/w32x86/3", "windows/Media"})
            ASSERT_TRUE(QDir().mkpath(i_dir.filePath(sub)));
        // An instance left from earlier has to go first, and both folder sources have to stand
        // before the new document is made.
        rip::XmlEnv::disposeInstance();
        // The lambdas hold copies of the strings, not the fixture, so they do not depend on its
        // lifetime.
        const QString root = i_sRoot, win = i_sWin;
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        rip::XmlEnv::setWindowsDirSource([win] { return win; });
        i_env = std::make_unique<rip::XmlEnv>();
        ASSERT_EQ(rip::XmlEnv::getInstance(), i_env.get());
    }

    void TearDown() override
    {
        i_env.reset();
        rip::XmlEnv::setInstallDirSource({});
        rip::XmlEnv::setWindowsDirSource({});
    }

    QString envFile(const QString& name) const { return i_env->queryEnvDir_() + name; }
    QString binFile(const QString& name) const { return i_env->queryBinDir_() + name; }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so a test that cares has to check existence
        // separately.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool write(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
    }

    testsupport::FixtureFolder i_dir;
    QString i_sRoot;
    QString i_sWin;
    std::unique_ptr<rip::XmlEnv> i_env;
};
