// A print condition's hot folder as the condition store binds it, through the program's
// hot-folder controller: folder, share, queue, watch, and nothing left after unbinding.

#include "SpoolRecorder.h"

#include "rip/condition/ConditionControlers.h"
#include "rip/condition/ConditionClasses.h"
#include "rip/db/ProfileDbClasses.h"
#include "rip/db/ProfileDbFixture.h"
#include "rip/dll/KivPsDriver.h"
#include "rip/dll/NativeFileIo.h"
#include "rip/dll/RegistryAccess.h"
#include "rip/dll/ScmAccess.h"
#include "rip/hot/HotFolderObserver.h"
#include "rip/hot/HotMessageQueue.h"
#include "rip/hot/KivHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/PropHotFolder.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/PropSvcPrintSpooler.h"
#include "rip/service/ServiceControler.h"
#include "rip/versionup/VersionUpProcessor.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace rip;

// Runs the condition store, the hot-folder controller and the watcher together, while registry,
// shares, spooler and services are kept in JSON files in the test's own folder. Much of what it
// configures is process-wide, so whatever is set up here has to be taken back in the teardown.
class ConditionBindingTest : public dbtest::ProfileDbFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first: the paths and the environment used below depend on it.
        ProfileDbFixture::SetUp();
        JobDocumentClasses::registerClasses();
        ProfileDbClasses::registerClasses();
        ConditionClasses::registerClasses();
        // Drops stores left over from an earlier test, so that they are created anew with this
        // test's data.
        ApConditionControlers::disposeInstance();
        VersionUpProcessor::disposeInstance();
        printer(1, QStringLiteral("010201"));
        for (const QString& d : {i_env->queryHotRootDir(), i_env->queryPpdDir(), i_env->getJobRootDirectory_()})
            ASSERT_TRUE(QDir().mkpath(d));
        // The copy needs the folder made just above, as QFile::copy creates no parent folders.
        ASSERT_TRUE(QFile::copy(testsupport::sourceDir() + "/resources/PPD/ZVQN3EN.PPD", i_env->queryPpdDir_() + "ZVQN3EN.PPD"));
        if (!RegistryAccess::getInstance())
            RegistryAccess::newInstance();
        // The registry object may outlive a test, so its file is set each time, not just on
        // creation.
        RegistryAccess::setStoreFile(path("registry.json"));
        NativeFileIo::setShareFile(path("shares.json"));
        ASSERT_TRUE(testsupport::writeFile(path("spooler.json"),
                                           QJsonDocument(QJsonObject{{"mode", "simulated"}, {"driverDir", path("drivers")}}).toJson()));
        KivPsDriver::setSpoolerFile(path("spooler.json"));
        ASSERT_TRUE(testsupport::writeFile(path("services.json"), R"({"Spooler": {"displayName": "Print Spooler", "running": true}})"));
        ScmAccess::setServiceFile(path("services.json"));
        ServiceControler::getInstance().add(PropSvcPrintSpooler::getInstance());
        // Short waits let the watcher pick up a dropped file soon; the teardown sets 0 and -1
        // again.
        HotFolderObserver::setFirstMoveDelay(200);
        HotFolderObserver::setSettleInterval(100);
        i_rec = std::make_shared<SpoolRecorder>(path("jobs"));
        // The callback holds its own share of the recorder, so the recorder stays alive as long as
        // the step is installed.
        HotFolderObserver::setSpoolStep([rec = i_rec](qint32 printerNo, const QString& p, qint32 method, const QString& condition,
                                                     bool forceCopy) { return rec->spool(printerNo, p, method, condition, forceCopy); });
        i_hot = std::make_unique<KivHotControler>();
        // The callback reads the pointer at each call and captures the fixture itself, so it must
        // be removed before the fixture goes away.
        ClassUtil::setHotControlerSource([this] { return i_hot.get(); });
    }

    void TearDown() override
    {
        // Watching stops first, while the controller and the recorder still exist.
        i_hot->stopAllFolder();
        ApConditionControlers::disposeInstance();
        VersionUpProcessor::disposeInstance();
        ClassUtil::setHotControlerSource({});
        i_hot.reset();
        // Waits for queued messages before the spool step is taken away, so that late ones still
        // meet the recorder.
        HotMessageQueue::flush(5000);
        HotFolderObserver::setSpoolStep({});
        HotFolderObserver::setFirstMoveDelay(0);
        HotFolderObserver::setSettleInterval(-1);
        ServiceControler::disposeInstance();
        PropSvcPrintSpooler::disposeInstance();
        ProfileDbFixture::TearDown();
    }

    QString path(const QString& name) const { return i_dir.filePath(name); }
    QJsonObject json(const QString& name) const { return QJsonDocument::fromJson(testsupport::readFile(path(name))).object(); }
    // Looks the store up on every call and keeps no reference that disposing the instance would
    // leave dangling.
    ApConditionControler& store() { return *ApConditionControlers::getInstance().getControler(1); }

    std::shared_ptr<SpoolRecorder> i_rec;
    std::unique_ptr<KivHotControler> i_hot;
};

TEST_F(ConditionBindingTest, ABoundConditionTakesFilesThroughItsFolderAndUnbindingLeavesNothing)
{
    ASSERT_TRUE(store().addCondition("Poster", true, nullptr));
    // Binding takes the first free port number, here 1, which also becomes the number of the hot
    // folder.
    ASSERT_TRUE(store().forcePort("Poster", true, nullptr));
    const qint32 n = store().getProperty("Poster")->getInteger(QString::fromLatin1(PropCondition::I_PORT_NO));
    ASSERT_EQ(n, 1);
    const QString dir = i_env->queryHotRootDir_() + "Poster";
    EXPECT_TRUE(QFileInfo(dir).isDir());
    // The share is recorded under its name in lower case, hence the key poster for the share
    // Poster.
    EXPECT_EQ(json("shares.json").value("poster").toObject().value("path").toString(), dir);
    EXPECT_EQ(json("spooler.json").value("printers").toObject().keys(), QStringList{"Poster"});
    // The names the binding gave the queue are in the folder's settings file.
    const PropHotFolder stored(n);
    EXPECT_EQ(stored.getString("PrinterName"), "Poster");
    EXPECT_EQ(stored.getString("HotShare"), "Poster");
    EXPECT_EQ(stored.getString("Condition"), "Poster");

    // The file is written outside and then renamed into the folder, so the watcher meets it
    // complete and not half written.
    ASSERT_TRUE(testsupport::writeFile(path("in.ps"), "%!PS\nshowpage\n"));
    ASSERT_TRUE(QFile::rename(path("in.ps"), dir + "/banner.ps"));
    ASSERT_TRUE(i_rec->waitFor(1, 10000));
    const SpoolRecorder::Call c = i_rec->calls().first();
    EXPECT_EQ(c.condition, "Poster");
    EXPECT_EQ(c.method, 1);
    EXPECT_EQ(c.printerNo, 1);

    // Unbinding must undo each layer checked above: folder, settings file, queue, share, port
    // number and watcher.
    ASSERT_TRUE(store().forcePort("Poster", false, nullptr));
    EXPECT_FALSE(QFileInfo::exists(dir));
    EXPECT_FALSE(QFileInfo::exists(stored.getPath()));
    EXPECT_TRUE(json("spooler.json").value("printers").toObject().isEmpty());
    EXPECT_TRUE(json("shares.json").isEmpty());
    EXPECT_FALSE(i_hot->isExistPort(n));
    EXPECT_EQ(i_hot->getObserver(n), nullptr);
}
