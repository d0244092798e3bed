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
#include <QCryptographicHash>
#include <QDebug>
#include <QThread>

#include <cstdio>
#include <functional>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMap>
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
        // A cancelled command leaves the table at once; its workers are joined, after the step
        // they run, before the ports and the builder it uses go.
        rip::KivJobChanneler::disposeInstance();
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
    // The printer data of the first job, printed again below as a printer-data file.
    QByteArray stream;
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
        if (spool->getFormat() == QStringLiteral("EPS")) {
            EXPECT_EQ(spool->getDscTitle(), QStringLiteral("Label 4x2"));
        }
        if (spool->getFormat() == QStringLiteral("PS")) {
            EXPECT_EQ(spool->getDscTitle(), QStringLiteral("Quarterly landscape"));
        }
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

namespace {

// The bytes the road writes for a few fixed jobs: the printer data each print sends and the
// files each job keeps, by their SHA-1, as this road wrote them with Ghostscript and lcms2 on
// the build machine. However the structures and requests of a run are put together, a job
// prints and is stored byte for byte as before.
class SameBytesRoadTest : public RoadTest
{
protected:
    // "name sha-1" of each file of a folder, by name; the documents (XML and property files and
    // their backups) without what differs from run to run: the times the steps took, the dates,
    // the keys made of the time and the test's folder.
    QStringList digests(const QString& folder) const
    {
        static const QRegularExpression took(QStringLiteral("(name=\"time\\w*\">\\s*<long>)\\d+"));
        static const QRegularExpression key(QStringLiteral("\\d{8}_\\d{6}_\\d{3}"));
        static const QRegularExpression date(QStringLiteral("<date>\\d+</date>"));
        QStringList lines;
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
            QByteArray bytes = testsupport::readFile(f.filePath());
            if (QDir::match({QStringLiteral("*.xml*"), QStringLiteral("*.properties*")}, f.fileName())) {
                QString text = QString::fromUtf8(bytes);
                text.replace(i_dir.path(), QStringLiteral("<test>"));
                text.replace(took, QStringLiteral("\\1<time>"));
                text.replace(key, QStringLiteral("<key>"));
                text.replace(date, QStringLiteral("<date/>"));
                bytes = text.toUtf8();
            }
            const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
            lines << f.fileName() + QLatin1Char(' ') + QString::fromLatin1(sha.toHex());
        }
        return lines;
    }

    // The printer data written since the last call, one line per file in the order written;
    // the folder is emptied. The bytes of the last file go into last.
    QStringList takePrinted(QByteArray* last = nullptr)
    {
        QStringList lines;
        for (const QFileInfo& f : QDir(outDir()).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
            const QByteArray bytes = testsupport::readFile(f.filePath());
            const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
            lines << QStringLiteral("printed ") + QString::fromLatin1(sha.toHex());
            if (last)
                *last = bytes;
            EXPECT_TRUE(QFile::remove(f.filePath()));
        }
        return lines;
    }

    // A page of w x h points: cyan, a magenta band, a grey ramp and a line of text.
    static QByteArray page(int w, int h)
    {
        return enginetest::postScript(
            w, h,
            {QStringLiteral("1 0 0 0 setcmykcolor 0 0 %1 %2 rectfill 0 1 0 0 setcmykcolor 0 0 %1 %3 rectfill\n"
                            "0 1 9 { dup 0.1 mul 0 0 0 4 -1 roll setcmykcolor %4 mul %3 %4 %3 rectfill } for\n"
                            "/Times-Roman 12 selectfont 0 0 0 1 setcmykcolor 4 4 moveto (Road) show")
                 .arg(w)
                 .arg(h)
                 .arg(h / 3)
                 .arg(w / 10)});
    }
};

TEST_F(SameBytesRoadTest, EachKindOfJobPrintsAndIsStoredByteForByteAsBefore)
{
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    rip::JobControler& road = rip::JobControler::getInstance();
    setMedia(false, 500.0, 0.0, 0.0);
    struct Case {
        const char* name;
        const char* file;
        int w;
        int h;
        std::function<bool(const std::shared_ptr<rip::JobDir>&, const std::shared_ptr<rip::LayoutDir>&)> run;
        QStringList expected;
    };
    const auto tile = [](const std::shared_ptr<rip::JobDir>& job, const std::shared_ptr<rip::LayoutDir>& layout) {
        constexpr double MM = 25.4 / 72.0;
        rip::XmlEdit& e = *job->getEditParam();
        e.setTiling(true);
        e.setTileScanDivision(2);
        e.setTileFeedDivision(2);
        auto columns = loctest::shared(rip::XmlEdit::DoubleArray(rip::XmlEdit::MAX_TILE_DIV));
        (*columns)[0] = 160 * MM;
        (*columns)[1] = 128 * MM;
        auto rows = loctest::shared(rip::XmlEdit::DoubleArray(rip::XmlEdit::MAX_TILE_DIV));
        (*rows)[0] = 96 * MM;
        (*rows)[1] = 120 * MM;
        e.setTileScanPositions(columns);
        e.setTileFeedPositions(rows);
        e.setTileWorkSize(loctest::shared(cmn::RectDouble(0.0, 0.0, 288 * MM, 216 * MM)));
        e.setTileRotates(loctest::shared(rip::XmlEdit::TileRotateTable{{0, 0}, {0, 0}}));
        e.setTileOverlap(5.0);
        e.setTileOverlapLeft(true);
        e.setTileOverlapRight(true);
        auto list = std::make_shared<rip::XmlEdit::TileList>();
        rip::PositionJob& position = layout->getLayoutParam()->getPosition(0);
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 2; ++c) {
                position.addTile(QPoint(c, r), cmn::PtDouble(120.0 * (c - 1), 90.0 * (r - 1)));
                list->append(QPoint(c, r));
            }
        }
        e.setTilePrintTile(list);
        return job->saveEditParam() && layout->saveLayoutParam()
            && rip::JobControler::getInstance().startTileRIP_Print(layout, 1);
    };
    const Case cases[] = {
        {"colour", "colour.ps", 144, 72, [&](auto&, auto& layout) { return road.startColorPagesRIP_Print(layout, 1); },
         {"status 26",
          "printed 27d3cb3dfa973c1089fd07a1e68173fab9ba2ef1",
          "EditParam.xml 3d964dc3d0ad288c39a5299c7556c0c0d6f30b0f",
          "EditParam.xml.bak 3d964dc3d0ad288c39a5299c7556c0c0d6f30b0f",
          "JobDir.properties efcad14184990f08a02c1bb6d7d528c67c5499ab",
          "JobDir.properties.bak efcad14184990f08a02c1bb6d7d528c67c5499ab",
          "Preview_001.jpeg d164b515403be2f834891dbd7e473f43b92c9dd5",
          "RipInfo.xml a295d767c520a09492d77e91dba4f69093256ae4",
          "RipInfo.xml.bak a295d767c520a09492d77e91dba4f69093256ae4",
          "Rip_001.bin a8f56aab2d83507f60aba6a998440a87f4d206e1",
          "SpoolInfo.xml f3328d3c8740c8a9f65df98154052e33d63ccdaf",
          "SpoolInfo.xml.bak f3328d3c8740c8a9f65df98154052e33d63ccdaf",
          "SpotInput.properties 9c0b37b363d34fde7fbe37d6ee8dda236e47f3ec",
          "SpotInput.properties.bak 9c0b37b363d34fde7fbe37d6ee8dda236e47f3ec",
          "Thumbnail_001.jpeg 451b4e9877377ad3bf8189008788dcdf2ae8f140",
          "colour.ps 9e21a5b2daff3fcc527192e5068d57337abda9a9",
          "page000.ppx 7cf0047297edac9bdd3b8df33667332cd1e38879"}},
        {"copies", "copies.ps", 72, 144, [&](auto&, auto& layout) { return road.startColorPagesRIP_Print(layout, 3); },
         {"status 26",
          "printed abe5c27e9d367b32f28651f5516ebd61732b4568",
          "EditParam.xml 9bebb2f548a78da36949adb868aea7f895eb8a10",
          "EditParam.xml.bak 9bebb2f548a78da36949adb868aea7f895eb8a10",
          "JobDir.properties 11048e5ba8238da6931d65c30237818250340ca7",
          "JobDir.properties.bak 11048e5ba8238da6931d65c30237818250340ca7",
          "Preview_001.jpeg f3bfd633972f32497de0945c9b22762e09cd76a1",
          "RipInfo.xml bb0555327819003e2efcd9a81c51c1758f5f661a",
          "RipInfo.xml.bak bb0555327819003e2efcd9a81c51c1758f5f661a",
          "Rip_001.bin 9a798786992e16c2d3337e4c94d1b271e990b2b8",
          "SpoolInfo.xml 65119551156e43d4e54e00e1a86c5d6e02cd08d7",
          "SpoolInfo.xml.bak 65119551156e43d4e54e00e1a86c5d6e02cd08d7",
          "SpotInput.properties 9c0b37b363d34fde7fbe37d6ee8dda236e47f3ec",
          "SpotInput.properties.bak 9c0b37b363d34fde7fbe37d6ee8dda236e47f3ec",
          "Thumbnail_001.jpeg 50b10643b5ba0a738bcbad5d10ffec395a9e3f71",
          "copies.ps bacbd35c603d150f974aa4da432f0835aab0667e",
          "page000.ppx dff839e6105a5ad4b1e9f44823bd2e2996a5c692"}},
        {"ripped and printed at once", "once.ps", 100, 50,
         [&](auto& job, auto& layout) { return road.startColorRIPnPrint(job, layout, 2); },
         {"status 26",
          "printed 0d33b79568be99d66934210e02e264ba2f75b2a5",
          "EditParam.xml 8950dbb7d4163cdc2cb1f86ef13db76ba52c5e10",
          "EditParam.xml.bak 8950dbb7d4163cdc2cb1f86ef13db76ba52c5e10",
          "JobDir.properties 55e0e5536cd7c83a10d2263422aba65248f9abfd",
          "JobDir.properties.bak 55e0e5536cd7c83a10d2263422aba65248f9abfd",
          "Preview_001.jpeg 3714fb684e3ce10a92fdab9604dae6f8aeb9e438",
          "RipInfo.xml 03e679cce0500f7b5b8ae8b19c318f83c7526e22",
          "RipInfo.xml.bak 03e679cce0500f7b5b8ae8b19c318f83c7526e22",
          "SpoolInfo.xml 2e5b9d7fb4f86f6504f40de02f7502fcb76d2c77",
          "SpoolInfo.xml.bak 2e5b9d7fb4f86f6504f40de02f7502fcb76d2c77",
          "SpotInput.properties 9c0b37b363d34fde7fbe37d6ee8dda236e47f3ec",
          "SpotInput.properties.bak 9c0b37b363d34fde7fbe37d6ee8dda236e47f3ec",
          "Thumbnail_001.jpeg 5d8d6e74824797e0156c0db8fea1919884640593",
          "once.ps fc88ce471d094d7d895996239feafbcf92c196e0",
          "page000.ppx 51b5347b4e4341531f7351c09a0dc3baf3242d18"}},
        {"tiled", "tiled.ps", 288, 216, tile,
         {"status 26",
          "printed 3c429e4622ec5569f89db4c449871a414ee2c7d2",
          "EditParam.xml 1eb38e4da79b78a99ce0afadc2683c857e8f5b40",
          "EditParam.xml.bak 1eb38e4da79b78a99ce0afadc2683c857e8f5b40",
          "JobDir.properties 964c9ae42de7f9e8050d25419e2292489bbbe484",
          "JobDir.properties.bak 964c9ae42de7f9e8050d25419e2292489bbbe484",
          "Preview_001.jpeg 707d4e58ce246ab8c768e1ea83371a163cfd3b4c",
          "RipInfo.xml 8c23afc99bc9dd8bc3d6f6eff417926c663b4420",
          "RipInfo.xml.bak 8c23afc99bc9dd8bc3d6f6eff417926c663b4420",
          "SpoolInfo.xml 9b057ca3d3876e1b828a6218687efcec3d92706b",
          "SpoolInfo.xml.bak 9b057ca3d3876e1b828a6218687efcec3d92706b",
          "SpotInput.properties 9c0b37b363d34fde7fbe37d6ee8dda236e47f3ec",
          "SpotInput.properties.bak 9c0b37b363d34fde7fbe37d6ee8dda236e47f3ec",
          "Thumbnail_001.jpeg e022efc5888531d899fd5eb8ee29ad461ca9b760",
          "TileInfo_01_01.xml 44ba00caaeda01fe238adffecbe361ecd444f43a",
          "TileInfo_01_01.xml.bak 44ba00caaeda01fe238adffecbe361ecd444f43a",
          "TileInfo_01_02.xml e8577e8db62d8b09b631818c795e06819cca6e1b",
          "TileInfo_01_02.xml.bak e8577e8db62d8b09b631818c795e06819cca6e1b",
          "TileInfo_02_01.xml c283db091053e15832efd0b30e8283b52dde8f73",
          "TileInfo_02_01.xml.bak c283db091053e15832efd0b30e8283b52dde8f73",
          "TileInfo_02_02.xml 6bb93ca0b7119479ce9489a18a0c69f6779198ec",
          "TileInfo_02_02.xml.bak 6bb93ca0b7119479ce9489a18a0c69f6779198ec",
          "Tile_01_01.bin 072b85a374a6a56b7a34c763dc5f4736541f78ff",
          "Tile_01_02.bin cdd84123c37302c1951676afb4f69527b8fd7c56",
          "Tile_02_01.bin a7736ce48baf961c26b6f139265652070a59756f",
          "Tile_02_02.bin b255bb0d1b2d6454515fbecc5721604ad33895ad",
          "page000.ppx 289bf6c32a2b0fa2fcab5dee185523ceac83e3ca",
          "tiled.ps 992491739f5887e4948ca951cfeb120baf6ba018"}},
    };
    // The printer data of the first job, printed again below as a printer-data file.
    QByteArray stream;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = spoolFile(QString::fromLatin1(c.file), page(c.w, c.h));
        ASSERT_FALSE(key.isEmpty()) << i_msgs->keys().join(' ').toStdString();
        const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
        const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(job->getLayoutDir());
        ASSERT_TRUE(layout);
        ASSERT_TRUE(c.run(job, layout));
        ASSERT_TRUE(idle());
        const QStringList written = QStringList{QStringLiteral("status %1").arg(store.getJobStatus(key))}
            + takePrinted(stream.isEmpty() ? &stream : nullptr) + digests(job->getDir());
        EXPECT_EQ(written, c.expected) << i_msgs->keys().join(' ').toStdString() << "\n\""
                                       << written.join(QStringLiteral("\",\n\"")).toStdString() << '"';
    }

    // A printer-data file from the data hot folder: sent as it is, stored as it came.
    const std::optional<qint32> hotNo = hot().getNewVxlPort();
    ASSERT_TRUE(hotNo.has_value());
    ASSERT_TRUE(hot().addFolder(ROLL, *hotNo, 3, QStringLiteral("RollData"), QStringLiteral("RollData")));
    ASSERT_FALSE(stream.isEmpty());
    drop(hotRoot() + QStringLiteral("/RollData"), QStringLiteral("banner.vxl"), stream);
    rip::VxDirControler& vxl = *rip::VxDirControler::getInstance();
    ASSERT_TRUE(waitUntil([&] { return vxl.getJobKeySet().size() == 1; }, 30000)) << i_msgs->keys().join(' ').toStdString();
    const std::shared_ptr<rip::JobDir> job = vxl.getJobDir(vxl.getJobKeySet().first());
    ASSERT_TRUE(job);
    ASSERT_TRUE(road.startVxlPrint(job, 2));
    ASSERT_TRUE(idle());
    const QStringList written = QStringList{QStringLiteral("status %1").arg(vxl.getJobStatus(job->getSubDir()))}
        + takePrinted() + digests(job->getDir());
    const QStringList expected{"status 26",
                               "printed 27d3cb3dfa973c1089fd07a1e68173fab9ba2ef1",
                               "JobDir.properties 5c18a07a31b9faaec906b6a2c45965fdaf80e249",
                               "JobDir.properties.bak 5c18a07a31b9faaec906b6a2c45965fdaf80e249",
                               "VxlInfo.xml 7974da56de865d3cf766625746324ec9ca5029ed",
                               "VxlInfo.xml.bak 7974da56de865d3cf766625746324ec9ca5029ed",
                               "banner.vxl 27d3cb3dfa973c1089fd07a1e68173fab9ba2ef1"};
    EXPECT_EQ(written, expected) << i_msgs->keys().join(' ').toStdString() << "\n\""
                                 << written.join(QStringLiteral("\",\n\"")).toStdString() << '"';
}


// Tiles printed one by one, each from its own RIP data: after their RIP, from data ripped before
// and as the later copies of a tile ripped and printed at once. On grids of every shape each print
// sends the tile it names, which tells column from row only where the grid is not square.
class TilePrintRoadTest : public SameBytesRoadTest
{
protected:
    // Tiles the job into columns and rows of these sizes (points) and lists the tiles to print.
    static bool tile(rip::JobDir& job, rip::LayoutDir& layout, const QList<int>& widths, const QList<int>& heights,
                     const QList<QPoint>& printed)
    {
        constexpr double MM = 25.4 / 72.0;
        rip::XmlEdit& e = *job.getEditParam();
        e.setTiling(true);
        e.setTileScanDivision(qint32(widths.size()));
        e.setTileFeedDivision(qint32(heights.size()));
        auto columns = loctest::shared(rip::XmlEdit::DoubleArray(rip::XmlEdit::MAX_TILE_DIV));
        auto rows = loctest::shared(rip::XmlEdit::DoubleArray(rip::XmlEdit::MAX_TILE_DIV));
        int w = 0;
        int h = 0;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            (*columns)[i] = widths.at(i) * MM;
            w += widths.at(i);
        }
        for (qsizetype i = 0; i < heights.size(); ++i) {
            (*rows)[i] = heights.at(i) * MM;
            h += heights.at(i);
        }
        e.setTileScanPositions(columns);
        e.setTileFeedPositions(rows);
        e.setTileWorkSize(loctest::shared(cmn::RectDouble(0.0, 0.0, w * MM, h * MM)));
        e.setTileRotates(loctest::shared(
            rip::XmlEdit::TileRotateTable(widths.size(), rip::XmlEdit::IntArray(heights.size(), 0))));
        rip::PositionJob& position = layout.getLayoutParam()->getPosition(0);
        for (int r = 1; r <= heights.size(); ++r)
            for (int c = 1; c <= widths.size(); ++c)
                position.addTile(QPoint(c, r), cmn::PtDouble(120.0 * (c - 1), 90.0 * (r - 1)));
        e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(printed));
        return job.saveEditParam() && layout.saveLayoutParam();
    }

    // The size and rows of every page of a raster or a printed stream, as "w x h:sha-1".
    static QString pageOf(int width, int height, const QByteArray& rows)
    {
        return QStringLiteral("%1x%2:%3")
            .arg(width)
            .arg(height)
            .arg(QString::fromLatin1(QCryptographicHash::hash(rows, QCryptographicHash::Sha1).toHex()));
    }

    // Each tile's RIP data in the job folder, as pageOf gives them, by "column,row".
    static QMap<QString, QString> rippedTiles(rip::JobDir& job, int columns, int rows)
    {
        QMap<QString, QString> tiles;
        for (int c = 1; c <= columns; ++c) {
            for (int r = 1; r <= rows; ++r) {
                const QString path = job.getDir() + QLatin1Char('/') + job.getTileInfo(c, r)->queryTileBinaryFileName();
                platform::engine::RasterReader reader;
                QString error;
                if (!reader.open(path, &error))
                    continue;
                const platform::engine::RasterHeader& hdr = reader.header();
                QByteArray rows(qsizetype(hdr.rowBytes() * hdr.height), '\0');
                if (reader.readRows(0, hdr.height, reinterpret_cast<quint8*>(rows.data())))
                    tiles.insert(QStringLiteral("%1,%2").arg(c).arg(r), pageOf(hdr.width, hdr.height, rows));
            }
        }
        return tiles;
    }

    // The tile each stream the printer kept sends ("?" and the page when it is none of them), in
    // order of the names.
    static QStringList printedTiles(const QString& storeDir, const QMap<QString, QString>& tiles)
    {
        QStringList printed;
        for (const QFileInfo& f : QDir(storeDir).entryInfoList({QStringLiteral("job-*.vxl")}, QDir::Files, QDir::Name)) {
            QStringList pages;
            QByteArray rows;
            platform::VxlReader::Handler h;
            h.band = [&](const platform::VxlPage& p, int, int count, const quint8* data) {
                rows.append(reinterpret_cast<const char*>(data), qsizetype(p.rowBytes() * count));
            };
            h.endPage = [&](const platform::VxlPage& p) {
                pages.append(pageOf(p.width, p.height, rows));
                rows.clear();
            };
            platform::VxlReader reader(h);
            const QByteArray stream = testsupport::readFile(f.filePath());
            reader.feed(stream.constData(), stream.size());
            if (!reader.isComplete() || pages.size() != 1) {
                printed.append(QStringLiteral("? %1: %2 pages, %3").arg(f.fileName()).arg(pages.size()).arg(reader.error()));
                continue;
            }
            const QString tile = tiles.key(pages.first());
            printed.append(tile.isEmpty() ? QStringLiteral("? ") + pages.first() : tile);
        }
        return printed;
    }
};

TEST_F(TilePrintRoadTest, EachTilePrintSendsTheTileItNames)
{
    rip::ClDirControler& store = *rip::ClDirControler::getInstance();
    rip::JobControler& road = rip::JobControler::getInstance();
    setMedia(false, 500.0, 0.0, 0.0);
    testsupport::SimulatedPrinter sim(i_dir.filePath(QStringLiteral("printer")));
    ASSERT_NO_FATAL_FAILURE(printOnSimulator(sim));
    enum class Run { RipThenPrint, PrintOnly, RipAndPrintOnce };
    struct Case
    {
        const char* name;
        QList<int> widths;  // of the columns, points
        QList<int> heights; // of the rows
        QList<QPoint> listed;
        Run run;
        int copies;
        QStringList printed; // "column,row" of each tile sent, sorted
    };
    const Case cases[] = {
        {"2 x 1, ripped then printed", {100, 60}, {80}, {{1, 1}, {2, 1}}, Run::RipThenPrint, 1, {"1,1", "2,1"}},
        {"3 x 2, printed from the data ripped before", {90, 60, 40}, {50, 70}, {{3, 1}, {1, 2}, {3, 2}}, Run::PrintOnly, 1,
         {"1,2", "3,1", "3,2"}},
        {"3 x 2, ripped and printed once, the second copy from the data", {90, 60, 40}, {50, 70}, {{1, 2}, {3, 1}},
         Run::RipAndPrintOnce, 2, {"1,2", "1,2", "3,1", "3,1"}},
    };
    i_env->setRipPrintCreateCmyk(true);
    i_env->setRipPrintCreateBinary(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int w = 0;
        int h = 0;
        for (const int v : c.widths)
            w += v;
        for (const int v : c.heights)
            h += v;
        const QString key = spoolFile(QStringLiteral("tiles.ps"), page(w, h));
        ASSERT_FALSE(key.isEmpty()) << i_msgs->keys().join(' ').toStdString();
        const std::shared_ptr<rip::JobDir> job = store.getJobDir(key);
        const std::shared_ptr<rip::LayoutDir> layout = store.getLayoutDir(job->getLayoutDir());
        ASSERT_TRUE(layout);
        ASSERT_TRUE(tile(*job, *layout, c.widths, c.heights, c.listed));
        for (const QFileInfo& f : QDir(sim.storeDir()).entryInfoList({QStringLiteral("job-*")}, QDir::Files))
            ASSERT_TRUE(QFile::remove(f.filePath()));
        bool started = false;
        if (c.run == Run::RipThenPrint) {
            started = road.startTileRIP_Print(layout, c.copies);
        } else if (c.run == Run::PrintOnly) {
            ASSERT_TRUE(road.startTileRipOnly(job, layout));
            ASSERT_TRUE(idle());
            ASSERT_EQ(QDir(sim.storeDir()).entryList({QStringLiteral("job-*.vxl")}, QDir::Files), QStringList());
            started = road.startTilePrintOnly(layout, c.copies);
        } else {
            started = road.startTileRIPnPrint(job, layout, c.copies);
        }
        ASSERT_TRUE(started) << i_msgs->keys().join(' ').toStdString();
        ASSERT_TRUE(idle());
        EXPECT_EQ(store.getJobStatus(key), rip::JobStatLiteral::IDX_JOB_PRINTED) << i_msgs->keys().join(' ').toStdString();
        // The RIP of one tile may make the other tiles of its render too: every tile is there to
        // be mistaken for another.
        const QMap<QString, QString> tiles = rippedTiles(*job, int(c.widths.size()), int(c.heights.size()));
        QStringList printed = printedTiles(sim.storeDir(), tiles);
        printed.sort();
        EXPECT_EQ(printed, c.printed) << i_msgs->keys().join(' ').toStdString();
    }
}

} // namespace
