// The editable job stores: creation from a print condition, layouts and their invariants,
// duplication, import, RIP data and completeness.

#include "StoreTestSupport.h"

#include "rip/condition/AbConditionControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlPrint.h"

#include <QFile>

#include <future>

using namespace storetest;
using rip::ClDirControler;
using rip::JobStatLiteral;

namespace {

class EditableStoreTest : public StoreTest {
protected:
    ClDirControler& cl() { return *ClDirControler::getInstance(); }

    std::shared_ptr<rip::XmlLayout> layoutDoc(const QString& layoutKey)
    {
        cl().disposeLayoutDir(layoutKey);
        return cl().getLayoutDir(layoutKey)->getLayoutParam();
    }

    // Each job in exactly one layout that lists it; every layout folder holds at least one job
    // and only jobs that record it.
    void expectGroupsConsistent()
    {
        QSet<QString> used;
        for (const QString& key : cl().getJobKeySet()) {
            const QString layout = cl().getJobDir(key)->getLayoutDir();
            SCOPED_TRACE(key.toStdString());
            ASSERT_TRUE(QFileInfo(layoutPath(0, layout)).isDir());
            const auto doc = layoutDoc(layout);
            ASSERT_TRUE(doc);
            EXPECT_GE(doc->getJobIndex(key), 0);
            used.insert(layout);
        }
        const QStringList folders = QDir(i_env->getLayoutDir(0)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(QSet<QString>(folders.begin(), folders.end()), used);
        for (const QString& layout : used) {
            const auto doc = layoutDoc(layout);
            for (int i = 0; i < doc->queryJobCounts(); ++i)
                EXPECT_EQ(cl().getJobDir(doc->getJobDir(i))->getLayoutDir(), layout);
        }
    }

    // Adds a job to a layout document the way the composite and group commands do.
    void listIn(const QString& layoutKey, const QString& key)
    {
        const auto layout = cl().getLayoutDir(layoutKey);
        layout->getLayoutParam()->addJob(key);
        ASSERT_TRUE(layout->saveLayoutParam());
    }

    // RIP output of a page or a tile with its recorded sizes.
    void rip(const QString& key, const QStringList& files, qint64 binary, qint64 cmyk)
    {
        const auto job = cl().getJobDir(key);
        auto info = job->isExistRipInfo() ? job->getRipInfo() : job->createRipInfo();
        info->setBinaryFileSize(binary);
        info->setCmykFileSize(cmyk);
        info->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1}));
        ASSERT_TRUE(job->saveRipInfo());
        for (const QString& f : files)
            ASSERT_TRUE(write(job->getDir() + QLatin1Char('/') + f, "data"));
    }
};

} // namespace

TEST_F(EditableStoreTest, CreationPlacesTheInputByTheNameTable)
{
    struct Case {
        const char* name;
        bool hot;
        bool copy;
        const char* stored;
        bool throughDriver;
    };
    const Case cases[] = {
        {"report.ps.12", true, false, "report.ps", true}, {"report.ps", true, false, "report.ps", false},
        {"ends-in-dot.", true, false, "ends-in-dot.", false}, {"12345", true, false, "12345", false},
        {"2024.pdf", true, true, "2024.pdf", false},       {"report.ps.13", false, true, "report.ps.13", false},
        {"report.ps.14", false, false, "report.ps.14", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = c.hot ? hotFile(c.name) : outsideFile(c.name);
        const QString key = create(cl(), input, c.copy);
        ASSERT_FALSE(key.isNull());
        const auto job = cl().getJobDir(key);
        const rip::PropJobDir& prop = job->getPropDir();
        EXPECT_EQ(job->getFileName(), c.stored);
        EXPECT_EQ(prop.getBoolean("ThroughPrinterDriver"), c.throughDriver);
        EXPECT_EQ(prop.getBoolean("ThroughHot"), c.hot);
        EXPECT_EQ(QFileInfo::exists(input), !c.hot);
        EXPECT_EQ(job->isDirectReadedJob(), !c.hot && !c.copy);
        EXPECT_TRUE(job->isExistInputFile());
        // Its own layout under the same key, with its documents.
        EXPECT_EQ(job->getLayoutDir(), key);
        EXPECT_EQ(layoutDoc(key)->getJobDir(0), key);
        for (const char* f : {"PrintParam.xml", "AreaParam.xml", "LayoutParam.xml"})
            EXPECT_TRUE(QFileInfo::exists(layoutPath(0, key) + "/" + f)) << f;
        for (const char* f : {"EditParam.xml", "SpoolInfo.xml", "JobDir.properties", "wrk"})
            EXPECT_TRUE(QFileInfo::exists(jobPath(0, key) + "/" + f)) << f;
        EXPECT_EQ(job->getSpoolInfo()->getSpoolFileSize(), 5);
        EXPECT_EQ(job->getSpoolInfo()->getDate(), cmn::TimeCalc::getFolderDate(key));
        EXPECT_EQ(cl().getJobStatus(key), JobStatLiteral::IDX_JOB_STANDBY);
    }
    EXPECT_EQ(cl().getJobCount(), int(std::size(cases)));
    EXPECT_EQ(cl().getLayoutCount(), int(std::size(cases)));
}

TEST_F(EditableStoreTest, JobsDoNotShareTheConditionsDocuments)
{
    const QString a = create(cl(), outsideFile("a.ps"));
    const QString b = create(cl(), outsideFile("b.ps"));
    cl().getJobDir(a)->getEditParam()->setRotate(90);
    EXPECT_NE(cl().getJobDir(b)->getEditParam()->getRotate(), 90);
    EXPECT_NE(condition().getEditParam()->getRotate(), 90);
    EXPECT_NE(cl().getJobDir(a)->getSpoolInfo(), condition().getSpoolInfo());
}

TEST_F(EditableStoreTest, AKeyIsRefusedWhileALayoutFolderOfThatNameExists)
{
    const QDateTime t = QDateTime::fromString("2024-03-04 05:06:07.089", "yyyy-MM-dd HH:mm:ss.zzz");
    stopClock(t);
    ASSERT_TRUE(QDir().mkpath(layoutPath(0, "20240304_050607_089")));
    EXPECT_EQ(create(cl(), outsideFile("a.ps")), "20240304_050607_090");
    // Jobs of other methods may share a key: their folders lie apart.
    cmn::STRING key;
    ASSERT_TRUE(rip::VxDirControler::getInstance()->createJob(ROLL, outsideFile("a.vxl"), key, false));
    EXPECT_EQ(key.getString(), "20240304_050607_089");
}

TEST_F(EditableStoreTest, AFailedCreationRemovesBothFoldersAndKeepsTheInput)
{
    // The layout root cannot hold folders: nothing is made, the input is untouched.
    QDir(i_env->getLayoutDir(0)).removeRecursively();
    ASSERT_TRUE(write(i_env->getLayoutDir(0), "in the way"));
    const QString outside = outsideFile("keep.ps");
    EXPECT_TRUE(create(cl(), outside).isNull());
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QDir(i_env->getOrgDir(0)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    QFile::remove(i_env->getLayoutDir(0));

    // A hot-folder input is moved in, then its edit document cannot be written: no job and no
    // layout remain, and the operator's file is kept in the error folder.
    const QString hot = hotFile("only-copy.ps", "%!PS only");
    presenter->action = [&](const QString&) {
        for (const QString& key : QDir(i_env->getOrgDir(0)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir().mkpath(jobPath(0, key) + "/EditParam.xml");
    };
    EXPECT_TRUE(create(cl(), hot).isNull());
    presenter->action = nullptr;
    EXPECT_TRUE(QDir(i_env->getOrgDir(0)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(QDir(i_env->getLayoutDir(0)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    const QStringList kept = tree(i_env->getErrDir(0)).filter("only-copy.ps");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(read(i_env->getErrDir_(0) + kept.first()), "%!PS only");
    EXPECT_EQ(cl().getJobCount(), 0);
    EXPECT_EQ(cl().getLayoutCount(), 0);
}

TEST_F(EditableStoreTest, EveryJobStaysInExactlyOneLayout)
{
    const QString a = create(cl(), outsideFile("a.ps"));
    const QString b = create(cl(), outsideFile("b.ps"));
    const QString c = create(cl(), outsideFile("c.ps"));
    const QString d = create(cl(), outsideFile("d.ps"));

    // Composite b into a's layout: b's old layout goes.
    listIn(a, b);
    ASSERT_TRUE(cl().compositeJob(b, a));
    EXPECT_FALSE(QFileInfo::exists(layoutPath(0, b)));
    expectGroupsConsistent();
    // Into the layout it already belongs to: nothing changes.
    EXPECT_TRUE(cl().compositeJob(b, a));
    EXPECT_TRUE(cl().changeJobsParent(b, a));
    expectGroupsConsistent();

    // Move c into a's layout: c's layout, now empty, goes.
    listIn(a, c);
    ASSERT_TRUE(cl().changeJobsParent(c, a));
    EXPECT_FALSE(QFileInfo::exists(layoutPath(0, c)));
    expectGroupsConsistent();

    // Composite a into d's layout while b and c still record a's layout: it stays.
    listIn(d, a);
    ASSERT_TRUE(cl().compositeJob(a, d));
    EXPECT_TRUE(QFileInfo::exists(layoutPath(0, a)));
    EXPECT_EQ(layoutDoc(a)->getJobIndex(a), -1);
    expectGroupsConsistent();

    // Take c out of its group: a new layout of its own with the group's print settings.
    ASSERT_TRUE(cl().independenceJob(c, true));
    const QString own = cl().getJobDir(c)->getLayoutDir();
    EXPECT_NE(own, a);
    EXPECT_EQ(read(layoutPath(0, own) + "/PrintParam.xml"), read(layoutPath(0, a) + "/PrintParam.xml"));
    EXPECT_EQ(layoutDoc(a)->getJobIndex(c), -1);
    expectGroupsConsistent();

    // Removing one of two keeps the layout with the other; removing the last removes it.
    ASSERT_TRUE(cl().removeJob(b));
    EXPECT_FALSE(QFileInfo::exists(layoutPath(0, a)));
    expectGroupsConsistent();
    ASSERT_TRUE(cl().removeJob(a));
    EXPECT_TRUE(QFileInfo::exists(layoutPath(0, d)));
    ASSERT_TRUE(cl().removeJob(d));
    EXPECT_FALSE(QFileInfo::exists(layoutPath(0, d)));
    ASSERT_TRUE(cl().removeJob(c));
    EXPECT_TRUE(QDir(i_env->getLayoutDir(0)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(cl().getLayoutCount(), 0);
    EXPECT_EQ(cl().getJobCount(), 0);
}

TEST_F(EditableStoreTest, MovingAJobResetsItsPrintedTime)
{
    const QString a = create(cl(), outsideFile("a.ps"));
    const QString b = create(cl(), outsideFile("b.ps"));
    rip(b, {}, 0, 0);
    cl().getJobDir(b)->getRipInfo()->setTimeCmdPrn(qint64(99));
    ASSERT_TRUE(cl().getJobDir(b)->saveRipInfo());
    listIn(a, b);
    ASSERT_TRUE(cl().compositeJob(b, a));
    cl().getJobDir(b)->disposeRipInfo();
    EXPECT_EQ(cl().getJobDir(b)->getRipInfo()->getTimeCmdPrn(), 0);
}

TEST_F(EditableStoreTest, RemovalTakesTheKeyOutWhenTheLayoutCannotBeWritten)
{
    const QString a = create(cl(), outsideFile("a.ps"));
    const QString b = create(cl(), outsideFile("b.ps"));
    listIn(a, b);
    ASSERT_TRUE(cl().changeJobsParent(b, a));
    // The layout document that must be rewritten is in the way of its own save.
    cl().getLayoutDir(a)->getLayoutParam();
    const QString file = layoutPath(0, a) + "/LayoutParam.xml";
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file + "/blocked"));
    EXPECT_FALSE(cl().removeJob(b));
    EXPECT_FALSE(cl().getJobKeySet().contains(b));
    EXPECT_TRUE(presenter->wasShown("EJ1_JOB022_DEL_ALL_ERR", rip::MsgKind::Warning));
    EXPECT_TRUE(cl().getJobKeySet().contains(a));
}

TEST_F(EditableStoreTest, DuplicationLeavesOutRipDataUnlessAsked)
{
    const QString key = create(cl(), outsideFile("a.ps"));
    addPreviews(*cl().getJobDir(key), 1);
    rip(key, {"Rip_001.bin", "Rip_001.cmyk"}, 10, 20);
    for (const bool withRip : {false, true}) {
        SCOPED_TRACE(withRip);
        cmn::STRING copy;
        ASSERT_TRUE(cl().duplicateJob(key, copy, withRip));
        const QString k = copy.getString();
        const QStringList files = tree(jobPath(0, k));
        EXPECT_TRUE(files.contains("Preview_001.jpeg"));
        EXPECT_TRUE(files.contains("EditParam.xml"));
        EXPECT_EQ(files.contains("Rip_001.bin"), withRip);
        EXPECT_EQ(files.contains("Rip_001.cmyk"), withRip);
        const auto job = cl().getJobDir(k);
        EXPECT_EQ(job->getLayoutDir(), k);
        EXPECT_EQ(layoutDoc(k)->queryJobCounts(), 1);
        EXPECT_EQ(layoutDoc(k)->getJobDir(0), k);
        EXPECT_EQ(job->getSpoolInfo()->getDate(), cmn::TimeCalc::getFolderDate(k));
        EXPECT_EQ(cl().isExistRipData(k, 1), withRip);
    }
    expectGroupsConsistent();
}

TEST_F(EditableStoreTest, ImportCopiesALayoutAndItsJobsUnderNewKeys)
{
    const QString a = create(cl(), outsideFile("a.ps"));
    const QString b = create(cl(), outsideFile("b.ps"));
    listIn(a, b);
    ASSERT_TRUE(cl().changeJobsParent(b, a));
    cl().disposeDirs();
    // What a restore extracts: the layout folder and the job folders.
    const QString extract = path("extract");
    ASSERT_TRUE(rip::FileOperation::copyDirs(layoutPath(0, a), extract + "/layout", rip::SimpleExceptionHandler::getInstance()));
    for (const QString& k : {a, b})
        ASSERT_TRUE(rip::FileOperation::copyDirs(jobPath(0, k), extract + "/" + k, rip::SimpleExceptionHandler::getInstance()));

    const auto keys = cl().importJob(ROLL, extract + "/layout", {extract + "/" + a, extract + "/" + b});
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->size(), 2);
    const QString layout = keys->first();
    const auto doc = layoutDoc(layout);
    EXPECT_EQ(doc->getJobDir(0), keys->at(0));
    EXPECT_EQ(doc->getJobDir(1), keys->at(1));
    for (const QString& k : *keys) {
        EXPECT_EQ(cl().getJobDir(k)->getLayoutDir(), layout);
        EXPECT_TRUE(QFileInfo(jobPath(0, k) + "/wrk").isDir());
    }
    expectGroupsConsistent();

    // A job the layout does not list: the import fails and leaves nothing behind.
    const int jobs = cl().getJobCount();
    const QString stranger = extract + "/20000101_000000_000";
    ASSERT_TRUE(rip::FileOperation::copyDirs(jobPath(0, a), stranger, rip::SimpleExceptionHandler::getInstance()));
    EXPECT_FALSE(cl().importJob(ROLL, extract + "/layout", {extract + "/" + a, stranger}));
    EXPECT_EQ(cl().getJobCount(), jobs);
    expectGroupsConsistent();
}

TEST_F(EditableStoreTest, RemovingRipData)
{
    const QString key = create(cl(), outsideFile("a.ps"));
    // Nothing to remove: true, no message.
    EXPECT_TRUE(cl().removeRipData(key));
    EXPECT_FALSE(presenter->wasShown("IJ1_JOB013_DEL_RIP_CMYK_FINISH", rip::MsgKind::QuietInfo));

    rip(key, {"Rip_001.bin", "Rip_001.cmyk", "TileInfo_01_01.xml"}, 10, 20);
    cl().setJobStatus(key, JobStatLiteral::IDX_JOB_EDIT);
    EXPECT_TRUE(cl().removeRipData(key));
    EXPECT_FALSE(tree(jobPath(0, key)).contains("Rip_001.bin"));
    EXPECT_FALSE(tree(jobPath(0, key)).contains("Rip_001.cmyk"));
    EXPECT_FALSE(tree(jobPath(0, key)).contains("TileInfo_01_01.xml"));
    EXPECT_EQ(cl().getJobDir(key)->getRipInfo()->getBinaryFileSize(), 0);
    EXPECT_EQ(cl().getJobStatus(key), JobStatLiteral::IDX_JOB_EDIT);
    EXPECT_TRUE(presenter->wasShown("IJ1_JOB013_DEL_RIP_CMYK_FINISH", rip::MsgKind::QuietInfo));
    EXPECT_TRUE(presenter->wasShown("IJ1_JOB015_DEL_RIP_BIN_FINISH", rip::MsgKind::QuietInfo));
}

TEST_F(EditableStoreTest, RipDataOfPagesDependsOnTheEngineCore)
{
    const QString key = create(cl(), outsideFile("a.ps"));
    addPreviews(*cl().getJobDir(key), 1);
    rip(key, {"Rip_001.bin"}, 10, 0);
    rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
    EXPECT_TRUE(cl().isExistRipData(key, 1));
    EXPECT_EQ(cl().isExistRipData(key), JobStatLiteral::IDX_RIPPED_EXIST);
    EXPECT_TRUE(cl().isExistActualRipData(key));
    rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Other"));
    EXPECT_FALSE(cl().isExistRipData(key, 1));
    rip(key, {"Rip_001.cmyk"}, 10, 20);
    EXPECT_TRUE(cl().isExistRipData(key, 1));
    // A file without a recorded size does not count.
    rip(key, {}, 0, 20);
    EXPECT_EQ(cl().isExistRipData(key), JobStatLiteral::IDX_RIPPED_NONE);

    // Application separation: binary data only; a job without pages has none.
    rip::ApDirControler& ap = *rip::ApDirControler::getInstance();
    const QString sep = create(ap, outsideFile("b.ps"));
    EXPECT_EQ(ap.isExistRipData(sep), JobStatLiteral::IDX_RIPPED_NONE);
}

TEST_F(EditableStoreTest, TileRipState)
{
    rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
    const QString key = create(cl(), outsideFile("a.ps"));
    const auto job = cl().getJobDir(key);
    const auto edit = job->getEditParam();
    edit->setTiling(true);
    edit->setTileScanDivision(2);
    edit->setTileFeedDivision(3);
    ASSERT_TRUE(job->saveEditParam());
    rip(key, {}, 0, 0);
    const auto ripTile = [&](int x, int y) {
        auto tile = job->getTileInfo(x, y);
        tile->setBinaryFileSize(100);
        ASSERT_TRUE(job->saveTileInfo(x, y));
        ASSERT_TRUE(write(job->getDir() + QStringLiteral("/Tile_%1_%2.bin").arg(x, 2, 10, QLatin1Char('0')).arg(y, 2, 10, QLatin1Char('0')), "t"));
    };
    EXPECT_EQ(cl().isExistRipData(key), JobStatLiteral::IDX_RIPPED_NONE);
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 3; ++y)
            if (!(x == 2 && y == 3))
                ripTile(x, y);
    EXPECT_EQ(cl().isExistRipData(key), JobStatLiteral::IDX_RIPPED_PARTIAL);
    EXPECT_TRUE(cl().isExistRipData(key, 1, 3));
    EXPECT_FALSE(cl().isExistRipData(key, 2, 3));
    ripTile(2, 3);
    EXPECT_EQ(cl().isExistRipData(key), JobStatLiteral::IDX_RIPPED_EXIST);
    // Another engine core needs every tile's CMYK data as well.
    rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Other"));
    EXPECT_EQ(cl().isExistRipData(key), JobStatLiteral::IDX_RIPPED_NONE);
    rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));

    // Printed: a tile chosen for printing whose document records a print.
    edit->setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(rip::XmlEdit::TileList{QPoint(2, 1)}));
    ASSERT_TRUE(job->saveEditParam());
    EXPECT_FALSE(cl()._isPrinted(key));
    job->getTileInfo(2, 1)->setTimeRIPnPrn(qint64(5));
    ASSERT_TRUE(job->saveTileInfo(2, 1));
    EXPECT_TRUE(cl()._isPrinted(key));
    cl().setJobStatus(key, JobStatLiteral::IDX_JOB_STANDBY);
    EXPECT_EQ(cl().getJobStatus(key), JobStatLiteral::IDX_JOB_PRINTED);
}

TEST_F(EditableStoreTest, CompletenessPerMethod)
{
    const QString key = create(cl(), outsideFile("a.ps"));
    addPreviews(*cl().getJobDir(key), 2);
    EXPECT_TRUE(cl().isCompleteDir(key));

    // A missing work folder is made again.
    ASSERT_TRUE(QDir(jobPath(0, key) + "/wrk").removeRecursively());
    ASSERT_TRUE(QDir(layoutPath(0, key) + "/wrk").removeRecursively());
    EXPECT_TRUE(cl().isCompleteDir(key));
    EXPECT_TRUE(QFileInfo(jobPath(0, key) + "/wrk").isDir());
    EXPECT_TRUE(QFileInfo(layoutPath(0, key) + "/wrk").isDir());

    // Spooled by the other engine core.
    rip::AppStat::getInstance().setCoreDesc(QStringLiteral("Kiv"));
    EXPECT_FALSE(cl().isCompleteDir(key));
    rip::AppStat::getInstance().setCoreDesc(QString());

    // A missing thumbnail, or a missing print document of the layout.
    QFile::remove(jobPath(0, key) + "/Thumbnail_002.jpeg");
    EXPECT_FALSE(cl().isCompleteDir(key));
    addPreviews(*cl().getJobDir(key), 2);
    QFile::remove(layoutPath(0, key) + "/PrintParam.xml");
    QFile::remove(layoutPath(0, key) + "/PrintParam.xml.bak");
    EXPECT_FALSE(cl().isCompleteDir(key));

    // RIP separation: the thumbnail and the four plate previews of page 1.
    rip::RpDirControler& rp = *rip::RpDirControler::getInstance();
    const QString sep = create(rp, outsideFile("b.ps"));
    const auto job = rp.getJobDir(sep);
    job->getSpoolInfo()->setPages(1);
    ASSERT_TRUE(job->saveSpoolInfo());
    ASSERT_TRUE(write(job->getDir() + "/Thumbnail_001.jpeg", "j"));
    EXPECT_FALSE(rp.isCompleteDir(sep));
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(write(job->getDir() + "/" + job->getSpoolInfo()->querySeparationJpegFileName(n), "j"));
        ASSERT_TRUE(write(job->getDir() + "/" + job->getSpoolInfo()->querySeparationThumbnailFileName(n), "j"));
    }
    EXPECT_TRUE(rp.isCompleteDir(sep));
}

TEST_F(EditableStoreTest, APrinterChangeTakesTheNewPrintersDefaultCondition)
{
    // The default condition of the job's method and printer.
    struct Defaults final : rip::AbConditionControler {
        Defaults(std::shared_ptr<rip::PropCondition> c) : AbConditionControler(ROLL, 0), cond(std::move(c)) {}
        bool addCondition(const QString&, bool, QWidget*) override { return false; }
        bool copyCondition(const QString&, const QString&, QWidget*) override { return false; }
        bool removeCondition(const QString&, QWidget*) override { return false; }
        std::shared_ptr<rip::PropCondition> getDefaultCondition() override { return cond; }
        std::shared_ptr<rip::PropCondition> cond;
    };
    auto standard = std::make_shared<rip::PropCondition>(ROLL, path("cond/Standard"), false);
    ASSERT_TRUE(standard->createSpoolInfo() && standard->createEditParam() && standard->createPrintParam()
                && standard->createAreaParam());
    standard->getPrintParam()->setPass(8);
    ASSERT_TRUE(standard->saveEditParam() && standard->savePrintParam() && standard->saveAreaParam());
    Defaults defaults(standard);
    rip::ClassUtil::setConditionControlerSource(0, [&](qint32) -> rip::AbConditionControler* { return &defaults; });

    const QString key = create(cl(), outsideFile("a.ps"));
    rip(key, {"Rip_001.bin"}, 10, 0);
    cl().getJobDir(key)->getRipInfo()->setTimeCmdPrn(qint64(7));
    ASSERT_TRUE(cl().getJobDir(key)->saveRipInfo());
    EXPECT_TRUE(cl().resetJobCondition(key));
    rip::ClassUtil::setConditionControlerSource(0, {});

    EXPECT_FALSE(tree(jobPath(0, key)).contains("Rip_001.bin"));
    EXPECT_EQ(cl().getJobStatus(key), JobStatLiteral::IDX_JOB_STANDBY);
    EXPECT_EQ(read(layoutPath(0, key) + "/PrintParam.xml"), read(path("cond/Standard/PrintParam.xml")));
    EXPECT_EQ(cl().getLayoutDir(key)->getPrintParam()->getPass(), 8);
}

// Every name the intake takes is stored as one the stored attributes accept, so that the job
// loads again after a restart with its file whole; a name of the job folder's own entries is
// never used for the input.
TEST_F(EditableStoreTest, NamesTheIntakeMakesLoadAgainAfterARestart)
{
    struct Case {
        const char* name;
        bool hot;
        bool copy;
        const char* stored;
    };
    const Case cases[] = {
        // Dots stay: without a separator a name only leaves its folder as "." or "..".
        {"sale...final.ps", true, false, "sale...final.ps"},
        // A print queue's title "../../escape" as its back end cleans it, with the job number.
        {"_.._escape.7", true, false, "_.._escape"},
        {"a\\b.ps", true, false, "a_b.ps"},
        {"JobDir.properties", true, false, "Input_JobDir.properties"},
        {"Preview_001.jpeg", false, true, "Input_Preview_001.jpeg"},
        // Read where it lies, as its name can be stored.
        {"two..dots.ps", false, false, "two..dots.ps"},
        {"plain.ps", false, false, "plain.ps"},
    };
    QMap<QString, const Case*> made;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = QByteArray("%!PS\n% ") + c.name + "\n";
        const QString input = c.hot ? hotFile(c.name, bytes) : outsideFile(c.name, bytes);
        const QString key = create(cl(), input, c.copy);
        ASSERT_FALSE(key.isNull());
        addPreviews(*cl().getJobDir(key), 1);
        made.insert(key, &c);
    }
    disposeStores();
    const qsizetype shownBefore = presenter->shown().size();
    ASSERT_TRUE(cl().listupDirs());
    EXPECT_EQ(cl().getJobCount(), int(std::size(cases)));
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        const Case& c = *it.value();
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(cl().isCompleteDir(it.key()));
        const auto job = cl().getJobDir(it.key());
        EXPECT_EQ(job->getFileName(), c.stored);
        EXPECT_EQ(job->isDirectReadedJob(), QLatin1String(c.name) == QLatin1String(c.stored) && !c.hot && !c.copy);
        EXPECT_EQ(read(job->getInputFilePath()), QByteArray("%!PS\n% ") + c.name + "\n");
    }
    // Nothing was refused on the way.
    for (const auto& m : presenter->shown().mid(shownBefore))
        ADD_FAILURE() << m.text.toStdString();
}

// At start-up, a job folder the program's end left unfinished is spooled again when its input
// and documents are whole, gives its input back to the hot folder when the documents are
// missing, goes when the input never reached it, and is kept in the error folder only when
// nothing else is safe.
TEST_F(EditableStoreTest, AJobCutShortIsResumedAtStartUp)
{
    using Resume = rip::AbDirControler::Resume;
    enum class Cut { SpoolRunning, BeforeTheMove, DocumentsMissing, InputGrew, NotFromAHotFolder };
    struct Case {
        Cut cut;
        const char* name;
        Resume result;
    };
    const Case cases[] = {
        {Cut::SpoolRunning, "spooling.ps", Resume::Respool},
        {Cut::BeforeTheMove, "waiting.ps", Resume::Dropped},
        {Cut::DocumentsMissing, "half.ps", Resume::Returned},
        {Cut::InputGrew, "grown.ps", Resume::Returned},
        {Cut::NotFromAHotFolder, "opened.ps", Resume::Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = QByteArray("%!PS\n% ") + c.name + "\n";
        const bool hot = c.cut != Cut::NotFromAHotFolder;
        const QString input = hot ? hotFile(c.name, bytes) : outsideFile(c.name, bytes);
        const QString key = create(cl(), input, true);
        ASSERT_FALSE(key.isNull());
        const QString folder = jobPath(0, key);
        const QString stored = folder + QLatin1Char('/') + c.name;
        switch (c.cut) {
        case Cut::SpoolRunning:
            break;
        case Cut::BeforeTheMove:
            ASSERT_TRUE(QFile::rename(stored, input));
            break;
        case Cut::DocumentsMissing:
        case Cut::NotFromAHotFolder:
            ASSERT_TRUE(QFile::remove(folder + "/EditParam.xml"));
            QFile::remove(folder + "/EditParam.xml.bak");
            break;
        case Cut::InputGrew: {
            QFile f(stored);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("% more\n");
            break;
        }
        }
        disposeStores();
        ASSERT_TRUE(cl().listupDirs());
        ASSERT_FALSE(cl().isCompleteDir(key));
        QString where;
        EXPECT_EQ(cl().resumeUnfinishedJob(key, true, where), c.result);
        const bool stays = c.result == Resume::Respool;
        EXPECT_EQ(QFileInfo::exists(folder), stays);
        EXPECT_EQ(QFileInfo::exists(layoutPath(0, key)), stays || c.result == Resume::Kept);
        EXPECT_EQ(cl().getJobKeySet().contains(key), stays);
        switch (c.result) {
        case Resume::Respool:
            EXPECT_EQ(read(stored), bytes);
            break;
        case Resume::Dropped:
            EXPECT_EQ(read(input), bytes);
            break;
        case Resume::Returned:
            EXPECT_EQ(where, hotDir());
            EXPECT_TRUE(read(input).startsWith(bytes));
            break;
        default:
            EXPECT_EQ(where, i_env->getErrDir_(0) + key);
            EXPECT_EQ(read(where + QLatin1Char('/') + c.name), bytes);
            break;
        }
        // Nothing of the job is left in the error folder unless it was kept there.
        EXPECT_EQ(QFileInfo::exists(i_env->getErrDir_(0) + key), c.result == Resume::Kept);
    }
}
