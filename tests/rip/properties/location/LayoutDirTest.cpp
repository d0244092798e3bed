// Layout folders on disk: the documents and the printer number read from the folders, the
// factories, and a composed layout saved, reloaded and queried as an engine does.

#include "LocationTestSupport.h"

#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/PropJobDir.h"

#include <QDir>

using namespace loctest;

// Writes job and layout folders to disk and checks what LayoutDir reads back from them. The
// saveJob and saveLayout helpers produce the XML documents and the job attributes, and
// forgetHandles then drops the documents held in memory so that the next query has to use the
// files. One test instead sets the documents directly on the layout, to show that a bad job name
// alone stops a location. The last test runs the whole path: save, reload, query the composition,
// reload again and query each job by pages.
class LayoutDirTest : public LocationTest {
protected:
    // The name is appended without a separator, so the root has to end with one.
    QString jobFolder(const QString& name) const { return i_env->getOrgDir_(0) + name; }
    QString layoutFolder() const { return i_env->getLayoutDir_(0) + QStringLiteral("20240131_235959_123"); }

    // Writes a job folder: its attributes (printer), edit and RIP result documents.
    void saveJob(const Job& j, int printerNo = PRINTER)
    {
        const QString folder = jobFolder(j.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        rip::PropJobDir attributes(folder);
        attributes.set(QStringLiteral("PrinterNo"), qint32(printerNo));
        ASSERT_TRUE(attributes.saveProperty());
        ASSERT_TRUE(newEdit(j)->saveProperty(folder + QStringLiteral("/EditParam.xml")));
        ASSERT_TRUE(newRip(j)->saveProperty(folder + QStringLiteral("/RipInfo.xml")));
    }

    // Writes the layout folder of the jobs.
    void saveLayout(const QList<Job>& jobs, const Area& area, qint32 groupKind,
                    const std::function<void(rip::XmlPrint&)>& print = {})
    {
        rip::XmlLayout doc;
        // Defaults go in first, so the jobs and the group kind set afterwards are what gets saved.
        doc.setDefaults();
        // The order of the list becomes the job index used by the location queries.
        for (const Job& j : jobs) doc.addJob(j.name, j.offset);
        doc.setGroupKind(groupKind);
        ASSERT_TRUE(doc.saveProperty(layoutFolder() + QStringLiteral("/LayoutParam.xml")));
        std::shared_ptr<rip::XmlPrint> p = newPrint();
        // The hook is optional, and an empty std::function tests as false. It runs before the save
        // so that its changes reach the file.
        if (print) print(*p);
        ASSERT_TRUE(p->saveProperty(layoutFolder() + QStringLiteral("/PrintParam.xml")));
        ASSERT_TRUE(newArea(area)->saveProperty(layoutFolder() + QStringLiteral("/AreaParam.xml")));
    }

    // Forgets every handle: the next location reads the folders afresh.
    void forgetHandles()
    {
        for (int m = 0; m < 4; ++m) dirs[m] = std::make_unique<TestDirs>(m);
    }
};

TEST_F(LayoutDirTest, PrinterNumberAndDocumentsComeFromTheFolders)
{
    const Job job{QStringLiteral("20240131_235959_123")};
    // The number 3 is handed to saveJob and not to saveLayout, so both printer numbers checked
    // below lead back to the job's attributes.
    saveJob(job, 3);
    saveLayout({job}, {}, 0);
    auto dir = std::make_shared<rip::LayoutDir>(layoutFolder(), 0);
    EXPECT_EQ(dir->getSubDir(), QStringLiteral("20240131_235959_123"));
    EXPECT_EQ(dir->getPrinterNo(), 3);
    ASSERT_TRUE(dir->getPrintParam());
    EXPECT_EQ(dir->getPrintParam()->getPrinterNo(), 3);
    EXPECT_EQ(dir->getLayoutParam()->queryJobCounts(), 1);
    EXPECT_TRUE(dir->getAreaParam());

    // This folder is never created: the printer number falls back to 0, and the document and both
    // locations are null.
    auto empty = std::make_shared<rip::LayoutDir>(i_dir.filePath(QStringLiteral("NoLayout")), 0);
    EXPECT_EQ(empty->getPrinterNo(), 0);
    EXPECT_FALSE(empty->getLayoutParam());
    EXPECT_FALSE(empty->createLocationJobs());
    EXPECT_FALSE(empty->createLocationPages());
}

TEST_F(LayoutDirTest, AJobNameThatLeavesTheJobRootIsRefused)
{
    auto doc = std::make_shared<rip::XmlLayout>();
    doc->setDefaults();
    doc->addJob(QStringLiteral("../../Elsewhere"));
    auto dir = std::make_shared<rip::LayoutDir>(layoutFolder(), 0);
    // All three documents are supplied in memory, which leaves the job name as the reason for the
    // refusal.
    dir->setLayoutParam(doc);
    dir->setPrintParam(newPrint());
    dir->setAreaParam(newArea({}));
    EXPECT_EQ(dir->getPrinterNo(), 0);
    EXPECT_FALSE(dir->createLocationPages());
    // The job lookup itself also returns null for a relative path, an absolute path and a null
    // name.
    EXPECT_FALSE(dirs[0]->getJobDir(QStringLiteral("../../Elsewhere")));
    EXPECT_FALSE(dirs[0]->getJobDir(QStringLiteral("/etc")));
    EXPECT_FALSE(dirs[0]->getJobDir(QString()));
}

TEST_F(LayoutDirTest, ComposedLayoutSavedReloadedAndQueriedPageByPage)
{
    // Three composited jobs at 720 dpi: J1 at the origin, J2 150 mm across, J3 100 mm along; the
    // area starts 10 mm in, corner placement, feed correction 1.01.
    QList<Job> jobs = {Job{QStringLiteral("J1"), {0.0, 0.0}, {4000, 2000}},
                       Job{QStringLiteral("J2"), {150.0, 0.0}, {3000, 2500}, {1, 2}},
                       Job{QStringLiteral("J3"), {0.0, 100.0}, {2000, 1000}}};
    // Only J3 gets a binary size, so the 99 below also shows that results are not mixed up between
    // jobs.
    jobs[2].rip = [](rip::XmlRip& r) { r.notifyBinaryFileSize(99); };
    for (const Job& j : jobs) saveJob(j);
    Area area;
    area.areaMm = {10.0, 0.0, 1000.0, -1.0};
    saveLayout(jobs, area, 2, [](rip::XmlPrint& p) {
        p.setDistanceCorrection(true);
        p.setDistanceRatio(1.01);
    });
    auto reread = [&] {
        forgetHandles();
        return std::make_shared<rip::LayoutDir>(layoutFolder(), 0);
    };

    auto dir = reread();
    std::shared_ptr<rip::LocationJobs> composed = dir->createLocationJobs();
    ASSERT_TRUE(composed);
    const qint32 dpi = 720;
    // Area x 283; J2 4251 across; J3 trunc(2834 x 1.01) = 2862 along.
    EXPECT_EQ(QRect(composed->queryBoundX(dpi, dpi), composed->queryBoundY(dpi, dpi), composed->queryBoundScan(dpi, dpi),
                    composed->queryBoundFeed(dpi, dpi)),
              QRect(283, 0, 4251 + 3000, 2862 + 1000));
    EXPECT_EQ(composed->queryClipX(dpi), 283);
    // The area's length of -1 comes back as it is, not converted to dots.
    EXPECT_EQ(composed->queryClipFeed(dpi), -1);
    struct {
        QPoint offset;
        QSize size;
        qint64 binary;
    } expected[] = {{{0, 0}, {4000, 2000}, 0}, {{4251, 0}, {3000, 2500}, 0}, {{0, 2862}, {2000, 1000}, 99}};
    ASSERT_EQ(composed->queryJobCounts(), 3);
    for (qint32 i = 0; i < composed->queryJobCounts(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QPoint(composed->queryJobOffsetScan(dpi, i), composed->queryJobOffsetFeed(dpi, i)), expected[i].offset);
        EXPECT_EQ(QSize(composed->queryJobEditedScanSize(i), composed->queryJobEditedFeedSize(i)), expected[i].size);
        EXPECT_EQ(composed->queryJobBinaryFileSize(i), expected[i].binary);
        // J2 has pages 1 and 2, yet the composition names the file of page 1 for it.
        EXPECT_EQ(composed->queryJobBinaryFilePath(i), jobFolder(jobs[i].name) + QStringLiteral("/Rip_001.bin"));
    }

    // Each job on its own, page by page, as the page engines see it.
    dir = reread();
    for (qint32 i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::shared_ptr<rip::LocationPages> pages = dir->createLocationPages(i);
        ASSERT_TRUE(pages);
        // Area start and job offset are truncated to dots separately and then added. For J2 that
        // is 283 + 4251 = 4534, whereas converting 160 mm in one step would give 4535.
        EXPECT_EQ(QPoint(pages->queryBoundX(dpi, dpi), pages->queryBoundY(dpi, dpi)),
                  QPoint(283 + expected[i].offset.x(), expected[i].offset.y()));
        const QList<qint32> pageList = pages->queryPages();
        EXPECT_EQ(pageList, jobs[i].pages);
        for (qint32 page : pageList)
            EXPECT_EQ(pages->queryPageBinaryFilePath(page),
                      jobFolder(jobs[i].name) + QStringLiteral("/Rip_00%1.bin").arg(page));
    }
    // The jobs have indexes 0 to 2, so 3 gives a null pointer.
    EXPECT_FALSE(dir->createLocationPages(3));
}
