// The job folder and layout folder handles.

#include "StoreTestSupport.h"

#include "rip/literal/SpoolLiteral.h"
#include "rip/logging/PrintLogger.h"
#include "rip/properties/XmlPrint.h"

#include <QFile>

#include <future>

using namespace storetest;
using rip::JobDir;
using rip::LayoutDir;

namespace {

// The fixture works on one fixed key and makes its folder before each test, so a JobDir can be
// built on an existing path without asking a store for it.
class JobDirTest : public StoreTest {
protected:
    QString key = QStringLiteral("20240131_235959_123");
    QString folder() const { return jobPath(0, key); }

    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test meets a missing
        // job folder.
        StoreTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(folder()));
    }
};

} // namespace

// INPUT_DIR stays empty for a file lying directly in the job folder and holds the file's own
// folder otherwise. A non-empty value is also what goes with isDirectReadedJob.
TEST_F(JobDirTest, InputPathsInsideAndOutsideTheFolder)
{
    JobDir job(folder(), 0);
    EXPECT_EQ(job.getSubDir(), key);
    EXPECT_EQ(job.getWrkDir(), folder() + "/wrk");

    struct Case {
        QString path;
        QString dir;
    };
    // The second row leaves the folder and comes back through "..", so it matches only if the path
    // is resolved before it is compared. The "2" row would wrongly match under a plain text prefix
    // test.
    const Case cases[] = {
        {folder() + "/a.ps", ""},
        {folder() + "/../" + key + "/b.ps", ""},
        // A folder whose name begins with the job folder's, a sub-folder, and the folder's
        // name in another letter case are not the job folder.
        {folder() + "2/c.ps", folder() + "2"},
        {folder() + "/wrk/d.ps", folder() + "/wrk"},
        {folder().toLower() + "/e.ps", folder().toLower()},
        {path("outside/f.ps"), path("outside")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // One handle takes all the rows in turn, so each call has to replace the folder recorded
        // for the row before.
        job.setInputFilePath(c.path);
        EXPECT_EQ(job.getPropDir().getString(rip::PropJobDir::INPUT_DIR), c.dir);
        EXPECT_EQ(job.isDirectReadedJob(), !c.dir.isEmpty());
        // The path is put together from folder and file name. For the second row that gives
        // folder() + "/b.ps", with the ".." gone.
        EXPECT_EQ(job.getInputFilePath(), (c.dir.isEmpty() ? folder() : c.dir) + "/" + QFileInfo(c.path).fileName());
    }
}

// An attribute file of version 1.00 holds the input as one full path. Loading it must yield the
// folder and the file name apart and drop the INPUT_PATH entry.
TEST_F(JobDirTest, TheOldInputPathIsSplitOnFolderBoundaries)
{
    const QString root = i_env->getJobRootDirectory();
    struct Case {
        QString inputPath;
        QString dir;
    };
    // The middle row begins with the text of the job root but lies beside it, so its whole folder
    // has to be kept.
    const Case cases[] = {
        {folder() + "/poster.ps", ""},
        {root + "2/share/poster.ps", root + "2/share"},
        {path("outside/poster.ps"), path("outside")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputPath.toStdString());
        ASSERT_TRUE(write(folder() + "/JobDir.properties", "_VERSION=1.00\nInputPath=" + c.inputPath.toLatin1() + "\nPrinterNo=1\n"));
        // With no backup beside it, the result can come only from the text just written.
        QFile::remove(folder() + "/JobDir.properties.bak");
        JobDir job(folder(), 0);
        EXPECT_EQ(job.getPropDir().getString(rip::PropJobDir::INPUT_DIR), c.dir);
        EXPECT_EQ(job.getFileName(), "poster.ps");
        EXPECT_FALSE(job.getPropDir().containsKey(rip::PropJobDir::INPUT_PATH));
    }
}

// The spool title is shown only for format PS and when it is not empty; otherwise the input file's
// name is. Without a spool document, method 0 shows nothing while method 3 still shows the file
// name.
TEST_F(JobDirTest, TheNameShownForTheJob)
{
    struct Case {
        int method;
        const char* format;
        const char* title;
        bool spool;
        const char* shown;
    };
    const Case cases[] = {
        {0, "PS", "Poster A1", true, "Poster A1"}, {0, "PS", "", true, "in.ps"},
        {0, "PDF", "Poster A1", true, "in.ps"},    {0, "EPS", "Poster A1", true, "in.ps"},
        {0, "PS", "Poster A1", false, ""},          {3, "PS", "Poster A1", false, "in.ps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + "/" + c.title);
        // The folder is emptied for each row, because a SpoolInfo.xml saved by an earlier row
        // would be found by the two rows that expect none.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        JobDir job(folder(), c.method);
        job.setInputFilePath(folder() + "/in.ps");
        if (c.spool) {
            auto spool = job.createSpoolInfo();
            spool->setFormat(c.format);
            spool->setTitle(c.title);
            ASSERT_TRUE(job.saveSpoolInfo());
        }
        EXPECT_EQ(job.getInputFileName(), c.shown);
    }
}

TEST_F(JobDirTest, DocumentsAndTheirBackups)
{
    JobDir job(folder(), 0);
    ASSERT_TRUE(job.createRipInfo() && job.saveRipInfo() && job.createSpoolInfo() && job.saveSpoolInfo());
    // A second save leaves a backup copy; then only the backups remain.
    ASSERT_TRUE(job.saveRipInfo() && job.saveSpoolInfo());
    ASSERT_TRUE(QFile::remove(folder() + "/RipInfo.xml"));
    ASSERT_TRUE(QFile::remove(folder() + "/SpoolInfo.xml"));
    // The two checks differ: the one for RipInfo ignores the backup, while the one for SpoolInfo
    // accepts it and puts the main file back, as the file test below shows.
    EXPECT_FALSE(job.isExistRipInfo());
    EXPECT_TRUE(job.isExistSpoolInfo());
    EXPECT_TRUE(QFileInfo::exists(folder() + "/SpoolInfo.xml"));

    // A document is read once and then served from the cache until it is dropped.
    job.disposeSpoolInfo();
    const auto first = job.getSpoolInfo();
    EXPECT_EQ(job.getSpoolInfo(), first);
    job.disposeSpoolInfo();
    // The old document is still held by first, so the new one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(job.getSpoolInfo(), first);

    // After disposeAll the store makes a new handle; one kept by a caller still reads what is
    // stored, but no longer writes it.
    job.setLayoutDir(QStringLiteral("Layout_7"));
    job.setPrinterNo(3);
    ASSERT_TRUE(job.savePropDir());
    job.disposeAll();
    EXPECT_TRUE(job.isDisposed());
    EXPECT_EQ(job.getLayoutDir(), "Layout_7");
    EXPECT_EQ(job.getPrinterNo(), 3);
    job.setLayoutDir(QStringLiteral("Layout_8"));
    EXPECT_FALSE(job.savePropDir());
    // A new handle reads the attribute file itself, which still has the value saved before the
    // disposal.
    EXPECT_EQ(JobDir(folder(), 0).getLayoutDir(), "Layout_7");
}

TEST_F(JobDirTest, TileDocuments)
{
    JobDir job(folder(), 0);
    // A tile that was never ripped gets a new document, written only on request.
    const auto tile = job.getTileInfo(1, 2);
    ASSERT_TRUE(tile);
    EXPECT_EQ(*tile->getTileNumber(), QPoint(1, 2));
    EXPECT_FALSE(QFileInfo::exists(folder() + "/TileInfo_01_02.xml"));
    // A document held in memory counts as existing even though no file has been written. Its file
    // name pads both numbers to two digits: tile (1, 2) becomes 01_02.
    EXPECT_TRUE(job.isExistTileInfo(1, 2));
    ASSERT_TRUE(job.saveTileInfo(1, 2));
    EXPECT_TRUE(QFileInfo::exists(folder() + "/TileInfo_01_02.xml"));
    job.disposeAllTileInfo();
    EXPECT_EQ(*job.getTileInfo(1, 2)->getTileNumber(), QPoint(1, 2));

    ASSERT_TRUE(write(folder() + "/Tile_01_02.bin", "t"));
    ASSERT_TRUE(write(folder() + "/Tile_Cut_01_02.bin", "t"));
    EXPECT_TRUE(job.removeTileInfoFiles());
    EXPECT_EQ(tree(folder()), (QStringList{"Tile_01_02.bin", "Tile_Cut_01_02.bin"}));
    // The document is written again so that removeTileFiles has all three kinds to clear:
    // TileInfo, Tile and Tile_Cut. The narrower removeTileInfoFiles above left the two .bin files
    // alone.
    ASSERT_TRUE(job.saveTileInfo(1, 2));
    EXPECT_TRUE(job.removeTileFiles());
    EXPECT_TRUE(tree(folder()).isEmpty());
}

TEST_F(JobDirTest, BindingToAPrinter)
{
    JobDir job(folder(), 0);
    job.setPrinterNo(jobdocs::FLAT);
    EXPECT_EQ(job.getPrinterNo(), jobdocs::FLAT);
    EXPECT_EQ(job.getPropDir().getString(rip::PropJobDir::MODEL_CODE), "0302");
    EXPECT_TRUE(job.isRegisteredPrinterDir());
    EXPECT_TRUE(job.isRegisteredModelDir());

    // An unknown printer: the number is taken, the model codes stay.
    job.setPrinterNo(9);
    EXPECT_EQ(job.getPrinterNo(), 9);
    EXPECT_EQ(job.getPropDir().getString(rip::PropJobDir::MODEL_CODE), "0302");
    EXPECT_FALSE(job.isRegisteredPrinterDir());
    // The model check goes by the codes kept from the earlier binding, so it can hold while the
    // printer check fails.
    EXPECT_TRUE(job.isRegisteredModelDir());
}

TEST_F(JobDirTest, LayoutFolder)
{
    const QString dir = layoutPath(0, key);
    ASSERT_TRUE(QDir().mkpath(dir));
    auto layout = std::make_shared<LayoutDir>(dir, 0);
    EXPECT_EQ(layout->getSubDir(), key);
    // Without a layout document the printer number is 0.
    EXPECT_EQ(layout->getPrinterNo(), 0);

    JobDir job(folder(), 0);
    job.setPrinterNo(ROLL);
    ASSERT_TRUE(job.savePropDir());
    // The layout is given only the job's key, never a printer. ROLL therefore comes from the job,
    // whose attributes are saved beforehand.
    layout->createLayoutParam()->addJob(key);
    ASSERT_TRUE(layout->saveLayoutParam());
    EXPECT_EQ(layout->getPrinterNo(), ROLL);

    ASSERT_TRUE(layout->createPrintParam());
    ASSERT_TRUE(layout->savePrintParam());
    // The second save leaves the backup from which isExistPrintParam restores the main file once
    // that is removed.
    ASSERT_TRUE(layout->savePrintParam());
    QFile::remove(dir + "/PrintParam.xml");
    EXPECT_TRUE(layout->isExistPrintParam());
    EXPECT_TRUE(QFileInfo::exists(dir + "/PrintParam.xml"));

    // A change made on disk is seen after the held document is released.
    auto other = std::make_shared<LayoutDir>(dir, 0);
    other->getPrintParam()->setPass(12);
    ASSERT_TRUE(other->savePrintParam());
    EXPECT_NE(layout->getPrintParam()->getPass(), 12);
    layout->disposePrintParam();
    EXPECT_EQ(layout->getPrintParam()->getPass(), 12);

    // Print requests on two threads get one logger.
    auto a = std::async(std::launch::async, [&] { return layout->getPrintLogger(); });
    auto b = std::async(std::launch::async, [&] { return layout->getPrintLogger(); });
    // Both get() calls wait for their threads, which use layout by reference, before the handle is
    // disposed.
    EXPECT_EQ(a.get(), b.get());
    layout->disposeAll();
}
