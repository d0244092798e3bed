// The headless job road over the real RIP engine, analysis and raster-preview libraries and
// the print library: a file is spooled into a job with the real builder's spool chain, then
// ripped and printed twice through the printer's file port.

#include "rip/job/StructureSupport.h"
#include "rip/properties/location/LocationTestSupport.h"

#include "platform/engine/EngineTestSupport.h"
#include "platform/include/KivEngine.h"
#include "platform/include/PrinterData.h"
#include "rip/condition/AbConditionControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/dir/VxDirControler.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/hot/AbHotControler.h"
#include "rip/hot/HotFolderObserver.h"
#include "rip/hot/HotMessageQueue.h"
#include "rip/properties/PropJobDir.h"
#include "rip/job/JobClasses.h"
#include "rip/job/KivJobBuilder.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/port/PortControlers.h"
#include "rip/job/JobMessages.h"
#include "rip/properties/PropAppValue.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortPsvr.h"
#include "support/SimulatedPrinter.h"
#include "rip/properties/XmlSpool.h"
#include "rip/dir/DirDocument.h"
#include "platform/include/RasterFile.h"
#include "cmn/math/DimDouble.h"
#include "rip/properties/XmlEdit.h"
#include "rip/logging/LogCapture.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDebug>
#include <QThread>

#include <cstdio>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMutex>

using namespace structuretest;

namespace {

// The print conditions of a printer and method: those the test enters.
class RoadConditions final : public rip::AbConditionControler
{
public:
    RoadConditions(int printerNo, int method) : AbConditionControler(printerNo, method) {}
    void put(const QString& name, std::shared_ptr<rip::PropCondition> condition) { _putProperty(name, std::move(condition)); }
    bool addCondition(const QString&, bool, QWidget*) override { return false; }
    bool copyCondition(const QString&, const QString&, QWidget*) override { return false; }
    bool removeCondition(const QString&, QWidget*) override { return false; }
};

// Hot folders whose printer queues always install.
class RoadHotControler final : public rip::AbHotControler
{
public:
    bool _addPrinter(qint32) override { return true; }
    bool _removePrinter(qint32 hotNo) override
    {
        _stopFolder(hotNo);
        return true;
    }
};

class RoadTest : public StructureTest
{
protected:
    void SetUp() override
    {
        StructureTest::SetUp();
        i_conds = std::make_shared<RoadConditions>(ROLL, 0);
        rip::ClassUtil::setConditionControlerSource(0, [this](qint32) -> rip::AbConditionControler* { return i_conds.get(); });
        i_conds->put(QStringLiteral("Poster"), std::shared_ptr<rip::PropCondition>(&condition(), [](auto*) {}));
        // The condition prints with a device profile of 72 dpi.
        auto profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(PROFILE);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", DEVICE_ICC);
        rows.set("ScanResolution", 72);
        rows.set("FeedResolution", 72);
        profile->setRecord(rows.getRecord());
        i_profiles.setDeviceProfiles({{PROFILE, profile}});
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &i_profiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &i_profiles; }, {}, {});
        condition().getPrintParam()->setDeviceProfile(PROFILE, DEVICE_ICC);
        // New jobs are read at the profile's resolution.
        condition().getSpoolInfo()->setScanDpi(72.0);
        condition().getSpoolInfo()->setFeedDpi(72.0);
        // The engine and the profiles in the installation.
        const QString root = i_env->queryInstallDir();
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Kiv")));
        // A program started again on the installation of a killed one finds them in place.
        const QString engine = root + QStringLiteral("/Kiv/") + QLatin1String(platform::KIV_ENGINE_PROGRAM);
        ASSERT_TRUE(QFileInfo(engine).isSymLink()
                    || QFile::link(testsupport::binDir() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM), engine));
        ASSERT_TRUE(QFileInfo(root + QStringLiteral("/Profile")).isSymLink()
                    || QFile::link(testsupport::profileDataDir(), root + QStringLiteral("/Profile")));
        // The printer prints into files of a folder, named by the time.
        auto port = std::make_shared<rip::PropPortFile>();
        port->set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), outDir());
        port->set(QString::fromLatin1(rip::PropPortFile::AUTO_FILE_NAME), true);
        rollPrinter->setPropFile(port);
        rollPrinter->setPortCode(rip::OutPortLiteral::PORT_FILE);
        ASSERT_TRUE(QDir().mkpath(outDir()));
        rip::PortControlers::disposeInstance();
        rip::KivJobBuilder::disposeInstance();
        rip::JobClasses::registerClasses();
    }

    void TearDown() override
    {
        if (i_hot)
            i_hot->stopAllFolder();
        i_hot.reset();
        rip::HotMessageQueue::flush(5000);
        rip::ClassUtil::setHotControlerSource({});
        rip::HotFolderObserver::setFirstMoveDelay(0);
        rip::HotFolderObserver::setSettleInterval(-1);
        qunsetenv("TOVRA_DEVICE_DIR");
        rip::JobControler::getInstance().cancelAllJobs();
        waitUntil([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; });
        rip::KivJobBuilder::disposeInstance();
        rip::PortControlers::disposeInstance();
        rip::ClassUtil::setConditionControlerSource(0, {});
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        StructureTest::TearDown();
    }

    QString outDir() const { return i_dir.filePath(QStringLiteral("out")); }
    static bool idle()
    {
        return waitUntil([] { return rip::JobControler::getInstance().getExecutingJobCount() == 0; }, 60000);
    }

    static constexpr qint32 PROFILE = 12;
    inline static const QString DEVICE_ICC = QStringLiteral("RS1300_Banner_720x1440_v3.icc");

    // Spools a page of 72 x 36 points of cyan into a standby job; its key.
    QString spoolPoster()
    {
        const QByteArray input = enginetest::postScript(72, 36, {QStringLiteral("1 0 0 0 setcmykcolor 0 0 72 36 rectfill")});
        const QString file = hotFile(QStringLiteral("poster.ps"), input);
        EXPECT_TRUE(rip::JobControler::getInstance().startSpool(ROLL, file, 0, QStringLiteral("Poster"), false));
        EXPECT_TRUE(idle());
        const QStringList keys = rip::ClDirControler::getInstance()->getJobKeySet();
        return keys.size() == 1 ? keys.first() : QString();
    }

    // Spools a file of the hot folder; the key of the one job it added (empty when none or more).
    QString spoolFile(const QString& name, const QByteArray& bytes)
    {
        const QStringList before = rip::ClDirControler::getInstance()->getJobKeySet();
        const QString file = hotFile(name, bytes);
        EXPECT_TRUE(rip::JobControler::getInstance().startSpool(ROLL, file, 0, QStringLiteral("Poster"), false));
        EXPECT_TRUE(idle());
        QStringList added = rip::ClDirControler::getInstance()->getJobKeySet();
        for (const QString& k : before)
            added.removeOne(k);
        return added.size() == 1 ? added.first() : QString();
    }

    // A standby poster job for a 500 mm roll and its layout; the job's key goes into key.
    std::shared_ptr<rip::LayoutDir> posterLayout(QString* key)
    {
        setMedia(false, 500.0, 0.0, 0.0);
        *key = spoolPoster();
        rip::ClDirControler& store = *rip::ClDirControler::getInstance();
        const std::shared_ptr<rip::JobDir> job = key->isEmpty() ? nullptr : store.getJobDir(*key);
        return job ? store.getLayoutDir(job->getLayoutDir()) : nullptr;
    }

    // Hot folders of the roll printer, watched at once, with a short wait before the first file.
    rip::AbHotControler& hot()
    {
        if (!i_hot) {
            rip::HotFolderObserver::setFirstMoveDelay(FIRST_FILE_DELAY);
            rip::HotFolderObserver::setSettleInterval(FIRST_FILE_DELAY / 3);
            i_hot = std::make_unique<RoadHotControler>();
            rip::ClassUtil::setHotControlerSource([this] { return i_hot.get(); });
        }
        return *i_hot;
    }

    // Puts a complete file into a folder at once (written beside it, then renamed in).
    void drop(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        const QString tmp = i_dir.filePath(QStringLiteral("drop.tmp"));
        ASSERT_TRUE(testsupport::writeFile(tmp, bytes));
        ASSERT_TRUE(QFile::rename(tmp, folder + QLatin1Char('/') + name));
    }

    // The roll printer prints on this simulator, over the printer server port.
    void printOnSimulator(testsupport::SimulatedPrinter& sim)
    {
        qputenv("TOVRA_DEVICE_DIR", i_dir.filePath(QStringLiteral("devices")).toLocal8Bit());
        QString error;
        ASSERT_TRUE(sim.start({QStringLiteral("--port"), QStringLiteral("psvr"), QStringLiteral("--keep"), QStringLiteral("all")}, &error)) << error.toStdString();
        auto psvr = std::make_shared<rip::PropPortPsvr>();
        psvr->setHostName(QStringLiteral("127.0.0.1"));
        psvr->setPortNo(sim.tcpPort());
        psvr->set(QString::fromLatin1(rip::PropPortPsvr::CONNECT_TM_OUT), qint32(1000));
        rollPrinter->setPropPsvr(psvr);
        rollPrinter->setPortCode(rip::OutPortLiteral::PORT_PSVR);
        rip::PortControlers::disposeInstance();
    }

    static constexpr int FIRST_FILE_DELAY = 300;

    std::shared_ptr<RoadConditions> i_conds;
    loctest::TestProfiles i_profiles;
    std::unique_ptr<rip::AbHotControler> i_hot;
};

TEST_F(RoadTest, AFileIsSpooledIntoAStandbyJob)
{
    // 72 x 36 points of cyan.
    const QByteArray input = enginetest::postScript(72, 36, {QStringLiteral("1 0 0 0 setcmykcolor 0 0 72 36 rectfill")});
    const QString file = hotFile(QStringLiteral("poster.ps"), input);
    ASSERT_TRUE(rip::JobControler::getInstance().startSpool(ROLL, file, 0, QStringLiteral("Poster"), false));
    ASSERT_TRUE(idle());

    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const QStringList keys = store.getJobKeySet();
    ASSERT_EQ(keys.size(), 1);
    const std::shared_ptr<rip::JobDir> job = store.getJobDir(keys.first());
    EXPECT_EQ(store.getJobStatus(keys.first()), rip::JobStatLiteral::IDX_JOB_STANDBY) << i_msgs->keys().join(' ').toStdString();
    // The analysis named the format before it was checked: no warning.
    EXPECT_FALSE(i_msgs->keys().contains(QString::fromLatin1(rip::JobMessages::FORMAT))) << i_msgs->keys().join(' ').toStdString();
    const std::shared_ptr<rip::XmlSpool> spool = job->getSpoolInfo();
    ASSERT_TRUE(spool);
    EXPECT_EQ(spool->getPages(), std::optional<qint32>(1));
    const QSize preview = spool->getPreviewSize().value_or(QSize());
    EXPECT_GT(preview.width(), 0);
    const QString dir = job->getDir() + QLatin1Char('/');
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("SpoolInfo.xml")));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("RipInfo.xml")));
    EXPECT_EQ(QFileInfo(dir + QStringLiteral("page000.ppx")).size(), qint64(preview.width()) * preview.height() * 6);
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("Preview_001.jpeg")));
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("Thumbnail_001.jpeg")));
    EXPECT_TRUE(QDir(hotDir()).entryList(QDir::Files).isEmpty());
    // The pre-RIP showed the job running before the structure made it standby.
    const QList<int> history = i_list->getStatusHistory(keys.first());
    EXPECT_TRUE(history.contains(rip::JobStatLiteral::IDX_SPOOL_EXEC)) << QDebug::toString(history).toStdString();
    EXPECT_EQ(history.value(history.size() - 1), rip::JobStatLiteral::IDX_JOB_STANDBY);
    EXPECT_EQ(history.count(rip::JobStatLiteral::IDX_SPOOL_WAIT), 1) << QDebug::toString(history).toStdString();
    const QStringList events = i_list->getEvents().filter(keys.first());
    EXPECT_EQ(events.mid(0, 2), (QStringList{QStringLiteral("addSpoolJob ") + keys.first(),
                                             QStringLiteral("changeJobStatus %1 10").arg(keys.first())}))
        << events.join('\n').toStdString();
    EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 0);
}

} // namespace

namespace {

TEST_F(RoadTest, ASpooledJobIsRippedAndPrintedTwice)
{
    QString key;
    const std::shared_ptr<rip::LayoutDir> layout = posterLayout(&key);
    ASSERT_TRUE(layout);
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
    i_list->clear();
    i_msgs->clear();
    ASSERT_TRUE(rip::JobControler::getInstance().startColorPagesRIP_Print(layout, 2));
    ASSERT_TRUE(idle());
    EXPECT_EQ(store.getJobStatus(key), rip::JobStatLiteral::IDX_JOB_PRINTED)
        << i_msgs->keys().join(' ').toStdString() << "\n"
        << testlog::appLog()->lines().filter(QStringLiteral("Native")).join(QLatin1Char('\n')).toStdString();
    // The statuses follow the chain: waiting for the RIP, reading, rendering, waiting for the
    // printer, printing each copy; the print time is written before the end, so it ends printed.
    const QList<int> history = i_list->getStatusHistory(key);
    QList<int> seen;
    for (const int status : history)
        if (seen.isEmpty() || seen.last() != status)
            seen << status;
    EXPECT_EQ(seen, (QList<int>{22, 30, 31, 24, 33, 26})) << QDebug::toString(history).toStdString();
    // Queued, the job enters the execution list with its status; its rows are shown once, after.
    const QStringList events = i_list->getEvents().filter(key);
    EXPECT_EQ(events.mid(0, 2), (QStringList{QStringLiteral("addRipJob ") + key, QStringLiteral("changeJobStatus %1 22").arg(key)}))
        << events.join('\n').toStdString();
    EXPECT_EQ(history.count(rip::JobStatLiteral::IDX_JOB_WAIT_RIP), 1) << QDebug::toString(history).toStdString();
    EXPECT_GE(history.count(rip::JobStatLiteral::IDX_EXEC_LAYOUT), 2) << QDebug::toString(history).toStdString();
    // The RIP output holds the rendered page.
    const QString ripped = job->getDir() + QLatin1Char('/') + job->getRipInfo()->queryBinaryFileName(1);
    EXPECT_GT(QFileInfo(ripped).size(), 0) << ripped.toStdString();
    // The copies of one command share the job port's settings, so they print into one file.
    const QStringList printed = QDir(outDir()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_FALSE(testsupport::readFile(outDir() + QLatin1Char('/') + printed[0]).isEmpty());
    EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 0);
}

// A spooled job knows its page's true size: the stored resolutions are those of the previews
// the spool wrote, so the size in mm, the edit document's scale and the printed width follow
// the page and not the preview's rounding; the title of the comments is kept.
TEST_F(RoadTest, SpooledJobsKnowTheirTruePageSize)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        double widthMm;
        double heightMm;
    };
    const QByteArray eps = QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 288 144\n%%Title: (Label 4x2)\n%%EndComments\n")
                           + "0 0 0 1 setcmykcolor 0 0 288 144 rectfill\n%%EOF\n";
    const QList<Case> cases{
        {"a3.pdf", enginetest::pdfFile(841.89, 1190.55, "0 0 1 rg 0 0 100 100 re f"), 297.0, 420.0},
        {"a4-landscape.ps",
         enginetest::postScript(841.89, 595.28, {QStringLiteral("0 1 0 0 setcmykcolor 0 0 100 100 rectfill")},
                                QStringLiteral("%%Title: (Quarterly landscape)\n")),
         297.0, 210.0},
        {"label.eps", eps, 101.6, 50.8},
    };
    setMedia(false, 500.0, 0.0, 0.0);
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = spoolFile(QString::fromLatin1(c.name), c.bytes);
        ASSERT_FALSE(key.isEmpty());
        const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
        ASSERT_EQ(store.getJobStatus(key), rip::JobStatLiteral::IDX_JOB_STANDBY) << i_msgs->keys().join(' ').toStdString();
        // As stored: read back from the job folder.
        const std::shared_ptr<rip::XmlSpool> stored =
            rip::dirdocument::load<rip::XmlSpool>(job->getDir() + QStringLiteral("/SpoolInfo.xml"), 0);
        ASSERT_TRUE(stored);
        const rip::XmlSpool& spool = *stored;
        const cmn::DimDouble mm = spool.queryPaperSizeMm();
        EXPECT_NEAR(mm.getWidth(), c.widthMm, 0.5);
        EXPECT_NEAR(mm.getHeight(), c.heightMm, 0.5);
        // The stored sizes agree with the previews: the page in dots at the stored resolutions.
        const QSize preview = spool.getPreviewSize().value_or(QSize());
        EXPECT_EQ(spool.getPaperSize().value_or(QSize()), preview);
        const QImage picture(job->getDir() + QLatin1Char('/') + spool.queryJpegFileName(1));
        EXPECT_EQ(picture.size(), preview);
        const std::shared_ptr<rip::XmlEdit> edit = job->getEditParam();
        ASSERT_TRUE(edit && edit->getScale());
        EXPECT_NEAR(edit->getScale()->getWidth(), c.widthMm, 0.1);
        EXPECT_NEAR(edit->getScale()->getHeight(), c.heightMm, 0.1);
    }
    // The titles of the comments are kept.
    for (const QString& key : store.getJobKeySet()) {
        const std::shared_ptr<rip::XmlSpool> spool = store.getJobDir(key)->getSpoolInfo();
        if (spool->getFormat() == QStringLiteral("EPS"))
            EXPECT_EQ(spool->getDscTitle(), QStringLiteral("Label 4x2"));
        if (spool->getFormat() == QStringLiteral("PS"))
            EXPECT_EQ(spool->getDscTitle(), QStringLiteral("Quarterly landscape"));
    }
}

// A photo spooled as a job is its pixels at the resolution its file states, to a hundredth of a
// millimetre: 200 x 100 pixels at 50 dpi are 101.60 x 50.80 mm in the spool document and in the
// edit document's scale, as a TIFF and as a JPEG.
TEST_F(RoadTest, SpooledPhotosAreTheirPixelsAtTheirStatedResolution)
{
    QImage photo(200, 100, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.setDotsPerMeterX(1969);  // 50 dpi, as programs save it
    photo.setDotsPerMeterY(1969);
    setMedia(false, 500.0, 0.0, 0.0);
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    for (const char* format : {"TIFF", "JPEG"}) {
        SCOPED_TRACE(format);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(photo.save(&buffer, format));
        const QString key = spoolFile(QStringLiteral("photo.") + QString::fromLatin1(format).toLower(), bytes);
        ASSERT_FALSE(key.isEmpty());
        ASSERT_EQ(store.getJobStatus(key), rip::JobStatLiteral::IDX_JOB_STANDBY) << i_msgs->keys().join(' ').toStdString();
        const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
        const std::shared_ptr<rip::XmlSpool> spool =
            rip::dirdocument::load<rip::XmlSpool>(job->getDir() + QStringLiteral("/SpoolInfo.xml"), 0);
        ASSERT_TRUE(spool);
        EXPECT_NEAR(spool->queryPaperSizeMm().getWidth(), 101.60, 0.005);
        EXPECT_NEAR(spool->queryPaperSizeMm().getHeight(), 50.80, 0.005);
        const std::shared_ptr<rip::XmlEdit> edit = job->getEditParam();
        ASSERT_TRUE(edit && edit->getScale());
        EXPECT_NEAR(edit->getScale()->getWidth(), 101.60, 0.005);
        EXPECT_NEAR(edit->getScale()->getHeight(), 50.80, 0.005);
    }
}

// The A3 page is printed as wide as the page at the printer's resolution, to one dot.
TEST_F(RoadTest, AnA3PageIsRippedAsWideAsThePage)
{
    setMedia(false, 500.0, 0.0, 0.0);
    const QString key = spoolFile(QStringLiteral("a3.pdf"), enginetest::pdfFile(841.89, 1190.55, "0 0 1 rg 0 0 100 100 re f"));
    ASSERT_FALSE(key.isEmpty());
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
    const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(job->getLayoutDir());
    ASSERT_TRUE(layout);
    ASSERT_TRUE(rip::JobControler::getInstance().startColorPagesRIP_Print(layout, 1));
    ASSERT_TRUE(idle());
    const QString ripped = job->getDir() + QLatin1Char('/') + job->getRipInfo()->queryBinaryFileName(1);
    const platform::engine::RasterHeader header = enginetest::rasterHeader(ripped);
    ASSERT_GT(header.scanDpi, 0) << ripped.toStdString();
    EXPECT_NEAR(header.width, 297.0 / 25.4 * header.scanDpi, 1.0);
    EXPECT_NEAR(header.height, 420.0 / 25.4 * header.feedDpi, 1.0);
}

// A file the pre-RIP cannot read fails the spool: the job is kept as failed, or with
// "DeleteOnSpoolError" it is gone.
TEST_F(RoadTest, AFailedSpoolIsKeptOrDeletedAsAsked)
{
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        rip::PropAppValue::getInstance().set(QString::fromLatin1(rip::PropAppValue::DEL_ON_SPOOL_ERR), remove);
        i_msgs->clear();
        const QString file = hotFile(QStringLiteral("broken%1.ps").arg(remove),
                                     QByteArray("%!PS-Adobe-3.0\n%%BoundingBox: 0 0 72 36\n") + QByteArray(64, '\x01')
                                         + "\nshowpage oops\n");
        const QStringList before = rip::ClDirControler::getInstance()->getJobKeySet();
        ASSERT_TRUE(rip::JobControler::getInstance().startSpool(ROLL, file, 0, QStringLiteral("Poster"), false));
        ASSERT_TRUE(idle());
        // The end is reported after the job's last message and its removal.
        EXPECT_EQ(i_msgs->keys().filter(QStringLiteral("JOB0")),
                  (QStringList{QString::fromLatin1(rip::JobMessages::SPL_START), QString::fromLatin1(rip::JobMessages::SPL_ERR)}));
        QStringList added = rip::ClDirControler::getInstance()->getJobKeySet();
        for (const QString& k : before)
            added.removeOne(k);
        EXPECT_EQ(added.size(), remove ? 0 : 1);
        if (!remove && added.size() == 1) {
            EXPECT_EQ(rip::ClDirControler::getInstance()->getJobStatus(added.first()), rip::JobStatLiteral::IDX_FAILED);
        }
    }
    EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 0);
}

// The printer on the simulator over the printer server port: a RIP-then-print of two copies
// sends it two streams, each the one the file port writes for a copy.
TEST_F(RoadTest, TheSimulatedPrinterReceivesOneStreamPerCopy)
{
    QString key;
    const std::shared_ptr<rip::LayoutDir> layout = posterLayout(&key);
    ASSERT_TRUE(layout);
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    // First through the file port: the copies write one file, holding the stream of a copy.
    ASSERT_TRUE(rip::JobControler::getInstance().startColorPagesRIP_Print(layout, 2));
    ASSERT_TRUE(idle());
    const QStringList files = QDir(outDir()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QByteArray stream = testsupport::readFile(outDir() + QLatin1Char('/') + files.first());
    ASSERT_FALSE(stream.isEmpty());

    testsupport::SimulatedPrinter sim(i_dir.filePath(QStringLiteral("printer")));
    ASSERT_NO_FATAL_FAILURE(printOnSimulator(sim));

    ASSERT_TRUE(rip::JobControler::getInstance().startColorPagesRIP_Print(layout, 2));
    ASSERT_TRUE(idle());
    EXPECT_EQ(store.getJobStatus(key), rip::JobStatLiteral::IDX_JOB_PRINTED) << i_msgs->keys().join(' ').toStdString();
    const QJsonObject state = sim.state();
    EXPECT_EQ(state.value("jobs").toInt(), 2);
    EXPECT_EQ(state.value("receivedBytes").toDouble(), 2.0 * double(stream.size()));
    EXPECT_EQ(testsupport::readFile(state.value("lastJob").toString()), stream);
    EXPECT_EQ(rip::JobControler::getInstance().getExecutingJobCount(), 0);
}

// The printer drops off the wire after the first bytes of the print: the print fails with the
// driver's reason, the job keeps its RIP data and is not printed; once the printer is back, a
// print of the same layout goes through.
TEST_F(RoadTest, APrinterLostMidPrintFailsThePrintAndKeepsTheJobForARetry)
{
    QString key;
    const std::shared_ptr<rip::LayoutDir> layout = posterLayout(&key);
    ASSERT_TRUE(layout);
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    testsupport::SimulatedPrinter sim(i_dir.filePath(QStringLiteral("printer")));
    ASSERT_NO_FATAL_FAILURE(printOnSimulator(sim));
    QStringList warnings;
    QMutex lockWarnings;
    rip::AbRipNativeParent::setMainWindowSink([&](rip::AbRipNativeParent::ShowKind kind, const QString& text) {
        QMutexLocker guard(&lockWarnings);
        if (kind == rip::AbRipNativeParent::ShowKind::Warning)
            warnings << text;
        return true;
    });
    ASSERT_EQ(sim.control("FAULT unplug 100 on"), "OK");
    i_list->clear();
    i_msgs->clear();

    ASSERT_TRUE(rip::JobControler::getInstance().startColorPagesRIP_Print(layout, 2));
    ASSERT_TRUE(idle());
    EXPECT_EQ(store.getJobStatus(key), rip::JobStatLiteral::IDX_FAILED) << i_msgs->keys().join(' ').toStdString();
    const QList<int> history = i_list->getStatusHistory(key);
    EXPECT_FALSE(history.contains(rip::JobStatLiteral::IDX_JOB_PRINTED)) << QDebug::toString(history).toStdString();
    const QStringList shown = i_msgs->keys();
    EXPECT_TRUE(shown.contains(QString::fromLatin1(rip::JobMessages::CMD_ERR))) << shown.join(' ').toStdString();
    EXPECT_FALSE(shown.contains(QString::fromLatin1(rip::JobMessages::CMD_FINISH))) << shown.join(' ').toStdString();
    {
        QMutexLocker guard(&lockWarnings);
        EXPECT_EQ(warnings.size(), 1) << warnings.join('|').toStdString();
        EXPECT_TRUE(warnings.value(0).contains(QStringLiteral("0x02048101"))) << warnings.join('|').toStdString();
    }
    rip::AbRipNativeParent::setMainWindowSink({});
    EXPECT_TRUE(sim.state().value("disconnected").toBool());
    EXPECT_EQ(sim.state().value("jobs").toInt(), 0);
    // Still there, with its RIP data, for another try.
    ASSERT_TRUE(store.getJobKeySet().contains(key));
    const std::shared_ptr<rip::JobDir> kept = store.getJobDir(key);
    ASSERT_TRUE(kept && kept->getRipInfo());
    const QString ripped = kept->getDir() + QLatin1Char('/') + kept->getRipInfo()->queryBinaryFileName(1);
    EXPECT_GT(QFileInfo(ripped).size(), 0) << ripped.toStdString();
    EXPECT_EQ(kept->getRipInfo()->getTimeCmdPrn().value_or(0), 0); // never printed

    ASSERT_EQ(sim.control("FAULT disconnect off"), "OK");
    ASSERT_TRUE(rip::JobControler::getInstance().startColorPagesPrintOnly(store.getLayoutDir(kept->getLayoutDir()), 1));
    ASSERT_TRUE(idle());
    EXPECT_EQ(store.getJobStatus(key), rip::JobStatLiteral::IDX_JOB_PRINTED) << i_msgs->keys().join(' ').toStdString();
    EXPECT_EQ(sim.state().value("jobs").toInt(), 1);
}

// A cancel while the page renders: the job is cancelled (status 3) and its partial RIP data
// is gone.
TEST_F(RoadTest, ACancelDuringTheRipRemovesItsData)
{
    setMedia(false, 500.0, 0.0, 0.0);
    // The page keeps the interpreter busy for a while before it paints.
    const QByteArray input = enginetest::postScript(
        72, 36, {QStringLiteral("0 1 3000000 { pop } for 1 0 0 0 setcmykcolor 0 0 72 36 rectfill")});
    ASSERT_TRUE(rip::JobControler::getInstance().startSpool(ROLL, hotFile(QStringLiteral("slow.ps"), input), 0,
                                                            QStringLiteral("Poster"), false));
    ASSERT_TRUE(idle());
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const QStringList keys = store.getJobKeySet();
    ASSERT_EQ(keys.size(), 1);
    const QString key = keys.first();
    const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
    const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(job->getLayoutDir());
    ASSERT_TRUE(layout);
    ASSERT_TRUE(rip::JobControler::getInstance().startColorRipOnly(job, layout));
    ASSERT_TRUE(waitUntil([&] { return store.getJobStatus(key) >= rip::JobStatLiteral::IDX_EXEC_READ; }));
    rip::JobControler::getInstance().cancelAllJobs();
    ASSERT_TRUE(idle());
    // The engine's step ends after the cancel; its end completes it, removing the RIP data.
    const QString data = job->getDir() + QLatin1Char('/') + job->getRipInfo()->queryBinaryFileName(1);
    EXPECT_TRUE(waitUntil([&] {
        return i_msgs->keys().contains(QString::fromLatin1(rip::JobMessages::CANCELED)) && !QFileInfo::exists(data)
            && store.getJobStatus(key) == rip::JobStatLiteral::IDX_CANCEL;
    }, 30000)) << store.getJobStatus(key) << " " << i_msgs->keys().join(' ').toStdString();
    EXPECT_FALSE(i_msgs->keys().contains(QString::fromLatin1(rip::JobMessages::RIP_FINISH)));
}

} // namespace

namespace {

// A PostScript file and a TIFF copied into the colour hot folder become standby jobs that
// remember they came through it; the folder is left empty.
TEST_F(RoadTest, FilesInTheHotFolderBecomeJobs)
{
    const std::optional<qint32> hotNo = hot().getNewPort();
    ASSERT_TRUE(hotNo.has_value());
    ASSERT_TRUE(hot().addFolder(ROLL, *hotNo, 0, QStringLiteral("Poster"), QStringLiteral("Poster")));
    QImage tiff(40, 20, QImage::Format_RGB32);
    tiff.fill(QColor(200, 30, 10));
    tiff.setDotsPerMeterX(int(72 / 0.0254 + 0.5));
    tiff.setDotsPerMeterY(int(72 / 0.0254 + 0.5));
    ASSERT_TRUE(tiff.save(i_dir.filePath(QStringLiteral("red.tif")), "TIFF"));
    drop(hotDir(), QStringLiteral("poster.ps"),
         enginetest::postScript(72, 36, {QStringLiteral("1 0 0 0 setcmykcolor 0 0 72 36 rectfill")}));
    drop(hotDir(), QStringLiteral("red.tif"), testsupport::readFile(i_dir.filePath(QStringLiteral("red.tif"))));

    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    ASSERT_TRUE(waitUntil([&] { return store.getJobKeySet().size() == 2; }, 30000)) << i_msgs->keys().join(' ').toStdString();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(waitUntil([&] { return QDir(hotDir()).entryList(QDir::Files).isEmpty(); }))
        << QDir(hotDir()).entryList(QDir::Files).join(' ').toStdString();
    QStringList names;
    for (const QString& key : store.getJobKeySet()) {
        SCOPED_TRACE(key.toStdString());
        const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
        ASSERT_TRUE(job);
        names << job->getFileName();
        EXPECT_EQ(store.getJobStatus(key), rip::JobStatLiteral::IDX_JOB_STANDBY) << i_msgs->keys().join(' ').toStdString();
        EXPECT_TRUE(rip::PropJobDir(job->getDir()).getBoolean(QString::fromLatin1(rip::PropJobDir::THROUGH_HOT)));
        const std::shared_ptr<rip::XmlSpool> spool = job->getSpoolInfo();
        ASSERT_TRUE(spool);
        EXPECT_EQ(spool->getPages(), std::optional<qint32>(1));
        const QSize preview = spool->getPreviewSize().value_or(QSize());
        const QString dir = job->getDir() + QLatin1Char('/');
        EXPECT_GT(preview.width(), 0);
        EXPECT_EQ(QFileInfo(dir + QStringLiteral("page000.ppx")).size(), qint64(preview.width()) * preview.height() * 6);
        EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("Preview_001.jpeg")));
        EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("Thumbnail_001.jpeg")));
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("poster.ps"), QStringLiteral("red.tif")}));
}

// A printer-data file dropped into the printer's data hot folder becomes a job whose print sends
// the file as it is.
TEST_F(RoadTest, APrinterDataFileFromTheHotFolderIsPrintedAsItIs)
{
    const std::optional<qint32> hotNo = hot().getNewVxlPort();
    ASSERT_TRUE(hotNo.has_value());
    ASSERT_TRUE(hot().addFolder(ROLL, *hotNo, 3, QStringLiteral("RollData"), QStringLiteral("RollData")));
    // The stream's preamble, then bytes the print passes on unread.
    QByteArray data = QByteArray(platform::VXL_MAGIC) + QByteArray("\x01\0\0\0", 4);
    for (int i = 0; i < 4096; ++i)
        data.append(char(i * 7));
    drop(hotRoot() + QStringLiteral("/RollData"), QStringLiteral("banner.vxl"), data);

    rip::VxDirControler& store = *rip::VxDirControler::getInstance();
    ASSERT_TRUE(waitUntil([&] { return store.getJobKeySet().size() == 1; }, 30000)) << i_msgs->keys().join(' ').toStdString();
    const std::shared_ptr<rip::JobDir> job = store.getJobDir(store.getJobKeySet().first());
    ASSERT_TRUE(job);
    EXPECT_TRUE(QDir(hotRoot() + QStringLiteral("/RollData")).entryList(QDir::Files).isEmpty());
    ASSERT_TRUE(rip::JobControler::getInstance().startVxlPrint(job, 1));
    ASSERT_TRUE(idle());
    const QStringList printed = QDir(outDir()).entryList(QDir::Files);
    ASSERT_EQ(printed.size(), 1) << i_msgs->keys().join(' ').toStdString() << "\n"
                                 << testlog::appLog()->lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testsupport::readFile(outDir() + QLatin1Char('/') + printed.first()), data);
}

} // namespace

namespace {

// A file that never ends its work holds the road only for its step's limit, which the setting
// of the engine folder keeps short here: its spool fails with the engine's time-out message,
// the job goes to the error folder and the good file dropped after it becomes a job at once.
TEST_F(RoadTest, ARunawayFileFailsWithinItsLimitAndTheNextFileIsTakenAtOnce)
{
    ASSERT_TRUE(testsupport::writeFile(i_env->queryInstallDir() + QStringLiteral("/Kiv/") + QLatin1String(platform::KIV_ENGINE_CONFIG),
                                       "Step.Analyze.CpuSeconds=2\nStep.Render.MinCpuSeconds=2\nStep.WallFactor=2\n"));
    rip::PropAppValue::getInstance().set(QString::fromLatin1(rip::PropAppValue::DEL_ON_SPOOL_ERR), true);
    const std::optional<qint32> hotNo = hot().getNewPort();
    ASSERT_TRUE(hotNo.has_value());
    ASSERT_TRUE(hot().addFolder(ROLL, *hotNo, 0, QStringLiteral("Poster"), QStringLiteral("Poster")));
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    const auto jobOf = [&](const char* name) {
        for (const QString& key : store.getJobKeySet()) {
            const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
            if (job && job->getFileName() == QLatin1String(name))
                return key;
        }
        return QString();
    };
    drop(hotDir(), QStringLiteral("runaway.ps"), "%!PS\n%%Pages: 1\n%%Page: 1 1\n{ } loop\n");
    ASSERT_TRUE(waitUntil([&] { return !jobOf("runaway.ps").isEmpty(); }, 30000)) << i_msgs->keys().join(' ').toStdString();
    // The good file comes while the runaway one is spooled.
    QElapsedTimer sinceDrop;
    sinceDrop.start();
    drop(hotDir(), QStringLiteral("good.ps"), enginetest::postScript(72, 36, {QStringLiteral("1 0 0 0 setcmykcolor 0 0 72 36 rectfill")}));
    const auto standby = [&] {
        const QString key = jobOf("good.ps");
        return !key.isEmpty() && store.getJobStatus(key) == rip::JobStatLiteral::IDX_JOB_STANDBY;
    };
    ASSERT_TRUE(waitUntil(standby, 60000)) << i_msgs->keys().join(' ').toStdString();
    // Two seconds of processor time (four of wall time at most) and the good file's own spool,
    // not the five minutes of a pre-RIP by default.
    EXPECT_LT(sinceDrop.elapsed(), 30000);
    ASSERT_TRUE(idle());
    // The runaway job is gone from the store into the error folder, its input kept there.
    QStringList names;
    for (const QString& key : store.getJobKeySet())
        names << store.getJobDir(key)->getFileName();
    EXPECT_EQ(names, QStringList{QStringLiteral("good.ps")});
    QStringList kept;
    QDirIterator it(i_env->getErrDir(0), {QStringLiteral("runaway.ps")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        kept << it.next();
    EXPECT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
    // The engine's own message says why.
    const QStringList log = testlog::appLog()->lines();
    EXPECT_FALSE(log.filter(QStringLiteral("processor time")).isEmpty() && log.filter(QStringLiteral("did not finish within")).isEmpty())
        << log.join(QLatin1Char('\n')).toStdString();
}

// The road that the intake kill test (rip_intake_kill_tests) starts, kills and starts again; it
// does not run on its own. Its installation lies in TOVRA_TEST_ROOT. It takes up what the last
// run left unfinished, watches the colour hot folder, writes "ready <hot folder>|<job root>|<error
// folder>" and runs until a file "finish" appears in that root; then it ends once every file
// of the hot folder is spooled.
TEST_F(RoadTest, DISABLED_ChildRoadOfTheIntakeKillTest)
{
    const QString root = qEnvironmentVariable("TOVRA_TEST_ROOT");
    ASSERT_FALSE(root.isEmpty());
    rip::JobControler::getInstance().resumeUnfinishedJobs(0);
    rip::AbHotControler& h = hot();
    constexpr qint32 HOT_NO = 1;
    if (h.getProperty(HOT_NO))
        ASSERT_TRUE(h.startAllFolder());
    else
        ASSERT_TRUE(h.addFolder(ROLL, HOT_NO, 0, QStringLiteral("Poster"), QStringLiteral("Poster")));
    const QString line = QStringLiteral("ready %1|%2|%3\n").arg(hotDir(), i_env->getOrgDir(0), i_env->getErrDir(0));
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    while (!QFileInfo::exists(root + QStringLiteral("/finish")))
        QThread::msleep(50);
    EXPECT_TRUE(waitUntil(
        [&] {
            return QDir(hotDir()).entryList(QDir::Files).isEmpty()
                && rip::JobControler::getInstance().getExecutingJobCount() == 0;
        },
        600000));
}

} // namespace
