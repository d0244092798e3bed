#pragma once

// The surroundings of the chooser, accessory and hard-copy tests: the toolkit's test
// environment with an Env folder for the application values, the engine core chosen per test,
// a folder of sample files, and hot folders and printers kept in memory.

#include "rip/ui/ChooserDriver.h"
#include "rip/ui/UiTestSupport.h"

#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/stat/AppStat.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QMap>

namespace spooltest {

// Hot folders by number, each a folder of the test.
class MemoryHot final : public rip::AbHotControler
{
public:
    std::shared_ptr<rip::PropHotFolder> getProperty(qint32 hotNo) override { return folders.value(hotNo); }
    bool _addPrinter(qint32) override { return false; }
    bool _removePrinter(qint32) override { return false; }

    void add(qint32 hotNo, const QString& dir, qint32 printerNo = 1)
    {
        auto folder = std::make_shared<rip::PropHotFolder>(hotNo);
        folder->set(QString::fromLatin1(rip::PropHotFolder::HOT_DIR), dir);
        folder->set(QString::fromLatin1(rip::PropHotFolder::PRINTER_NO), printerNo);
        folders.insert(hotNo, folder);
    }

    QMap<qint32, std::shared_ptr<rip::PropHotFolder>> folders;
};

// Registered printers without a printer folder.
class MemoryModels final : public rip::AbModelControler
{
public:
    void add(int printerNo, std::shared_ptr<rip::PrinterEnv> printer) { i_envPrn_m.insert(printerNo, std::move(printer)); }
    void setCurrentPrinter(int printerNo) override { i_nmCurrent = printerNo; }
    int getCurrentPrinterNo() const override { return i_nmCurrent; }

private:
    int i_nmCurrent = -1;
};

class ChooserTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(i_env->queryEnvDir()));
        rip::PropAppValue::disposeInstance();
        setKivCore(true);
        rip::ClassUtil::setHotControlerSource([this] { return &hot; });
        i_oldModels = rip::Controlers::getModelControler();
        rip::Controlers::setModelControler(&models);
    }

    void TearDown() override
    {
        rip::Controlers::setModelControler(i_oldModels);
        rip::ClassUtil::setHotControlerSource({});
        rip::AppStat::getInstance().setCoreDesc(QString());
        rip::PropAppValue::disposeInstance();
        UiTest::TearDown();
    }

    static void setKivCore(bool kiv)
    {
        rip::AppStat::getInstance().setCoreDesc(kiv ? QStringLiteral("Kiv") : QStringLiteral("Cpsi"));
    }

    // A folder of the test holding the files (names ending in "/" are folders).
    QString folderWith(const QString& name, const QStringList& files)
    {
        const QString dir = i_install.filePath(name);
        EXPECT_TRUE(QDir().mkpath(dir));
        for (const QString& file : files) {
            if (file.endsWith(QLatin1Char('/')))
                EXPECT_TRUE(QDir(dir).mkpath(file));
            else
                EXPECT_TRUE(testsupport::writeFile(QDir(dir).filePath(file), "data"));
        }
        return dir;
    }

    // The application values as a new start of the program reads them.
    static rip::PropAppValue& restartedValues()
    {
        rip::PropAppValue::disposeInstance();
        return rip::PropAppValue::getInstance();
    }

    MemoryHot hot;
    MemoryModels models;

private:
    rip::AbModelControler* i_oldModels = nullptr;
};

} // namespace spooltest
