// The cut information: modes, the edit values of the job or of each job of a layout, the
// cut-line spot colours, the plotter settings and the geometry of the wrapped location.

#include "LocationTestSupport.h"

#include "rip/adjust/CutControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationJobs.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/PropCut.h"
#include "rip/properties/PropCutObject.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/PropSpotInput.h"

#include <QDir>

using namespace loctest;
using rip::CutInfo;
using rip::XmlEdit;

// Checks what CutInfo answers when it wraps a job folder or a whole layout, with or without a
// location. SetUp fills three sources: plotter settings on the printer, registered cut-line names
// in the PropCutObject singleton, and the cut set "Vinyl" in the printer's cut store. The cutJob
// helper adds the fourth, a job whose edit names that set and whose spot table holds the names
// under test. Each test then builds CutInfo from these and compares its answers with the values
// put in. Both singletons are disposed of in TearDown, so a test starts from its own installation.
class CutInfoTest : public LocationTest {
protected:
    void SetUp() override
    {
        LocationTest::SetUp();
        plotter = std::make_shared<rip::PropPlotter>(nullptr);
        // The settings below are deliberately non-zero, so the 0 and null answers expected with
        // cutting switched off cannot be mistaken for them.
        plotter->set(QString::fromLatin1(rip::PropPlotter::COMMAND), QStringLiteral("HPGL"));
        plotter->set(QString::fromLatin1(rip::PropPlotter::STEP_SIZE), 0.025);
        plotter->set(QString::fromLatin1(rip::PropPlotter::DEFAULT_SPEED), qint32(30));
        plotter->set(QString::fromLatin1(rip::PropPlotter::DEFAULT_PRESS), qint32(90));
        plotter->set(QString::fromLatin1(rip::PropPlotter::DEFAULT_OFFSET), 0.25);
        models.printer->setPropPlotter(plotter);
        setCutting(true);

        rip::PropCutObject::getInstance().setCutColorName({"CutContour", "Kiss", "Thru"});
        // The cut store of printer 1's model, in this test's installation.
        rip::CutControlers::disposeInstance();
        // A fatal assertion in SetUp makes GoogleTest skip the test body but still run TearDown,
        // so the singletons are disposed of even when the store cannot be opened.
        rip::CutControler* store = rip::CutControlers::getInstance().getControler(PRINTER);
        ASSERT_TRUE(store);
        std::shared_ptr<rip::PropCut> vinyl = store->getProperty(QStringLiteral("Vinyl"));
        ASSERT_TRUE(vinyl);
        // The first field is the spot name. The second decides whether the colour is cut in this
        // set: "Kiss" with 0 drops out of the job's list, while "CutContour" with 1 and "Thru"
        // with 2 stay in it. "Broken" has three fields instead of six.
        const char* entries[] = {"CutContour;1;CT1;-1;-1;-1.0", "Kiss;0;CT2;-1;-1;-1.0", "Thru;2;CT3;10;20;0.5",
                                 "Other;1;CT1;-1;-1;-1.0", "Broken;1;CT1"};
        // Serves as key number and as final count: the keys run from ColorNameCut_0000 to
        // ColorNameCut_0004, and i is 5 when the count is stored, malformed entry included.
        qint32 i = 0;
        for (const char* e : entries)
            vinyl->set(QStringLiteral("ColorNameCut_%1").arg(i++, 4, 10, QLatin1Char('0')), QString::fromLatin1(e));
        vinyl->set(QString::fromLatin1(rip::PropCut::COLOR_NAME_CUT_COUNT), i);
    }

    void TearDown() override
    {
        // The store was opened in this test's installation, so it is dropped before the base class
        // tears down.
        rip::CutControlers::disposeInstance();
        rip::PropCutObject::disposeInstance();
        LocationTest::TearDown();
    }

    void setCutting(bool on) { models.model->set(QString::fromLatin1(rip::AbPropModel::F_CUTTING), on); }

    // Job J1 of a one-job layout, cut with the set "Vinyl", its spot input table holding the names.
    std::shared_ptr<rip::JobDir> cutJob(const QStringList& spots)
    {
        Job job{QStringLiteral("J1")};
        job.edit = [](XmlEdit& e) {
            e.setCutFile(QStringLiteral("Vinyl"));
            e.setCutRepeatCounts(3);
        };
        // Kept in a member because the constructor test goes on to use the layout after this
        // helper has returned the job folder.
        i_layout = layout({job});
        std::shared_ptr<rip::JobDir> folder = dirs[0]->getJobDir(QStringLiteral("J1"));
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(QDir().mkpath(folder->getDir()));
        auto table = std::make_shared<rip::PropSpotInput>(folder->getDir());
        // Spot numbers start at 1, list indexes at 0: spots.at(0) becomes spot 1.
        for (qint32 i = 0; i < spots.size(); ++i) table->setSpot(i + 1, spots.at(i));
        folder->setSpotInfo(table);
        return folder;
    }

    std::shared_ptr<rip::PropPlotter> plotter;
    std::shared_ptr<rip::LayoutDir> i_layout;
};

TEST_F(CutInfoTest, JobFolderOnACuttingModelListsItsCutLineSpotsOnceSorted)
{
    // Not a cut-line colour ("Other"), not cut in the set ("Kiss"), not in the set ("Blue"),
    // a malformed entry ("Broken") and a name given twice.
    CutInfo info(cutJob({"Thru", "Other", "CutContour", "Kiss", "Blue", "Thru", "Broken"}));
    // This list holds the registered names whatever the job uses. "Kiss" is therefore here,
    // although its 0 in the set keeps it out of the job's own list below.
    EXPECT_EQ(info.queryCutSpotName(), (QStringList{"CutContour", "Kiss", "Thru"}));
    EXPECT_EQ(info.queryCutSpotNameCount(), 3);
    EXPECT_EQ(info.queryJobCutSpotName(), (QStringList{"CutContour", "Thru"}));
    EXPECT_EQ(info.queryJobCutSpotNameCount(), 2);
    EXPECT_EQ(info.queryZGLCommand(), QStringLiteral("HPGL"));
    EXPECT_DOUBLE_EQ(info.queryStepSize(), 0.025);
    EXPECT_EQ(info.queryDefaultSpeed(), 30);
    EXPECT_EQ(info.queryDefaultPress(), 90);
    EXPECT_DOUBLE_EQ(info.queryDefaultOffset(), 0.25);
}

TEST_F(CutInfoTest, ConstructorsSetFolderLocationAndMode)
{
    std::shared_ptr<rip::JobDir> job = cutJob({"Thru"});
    std::shared_ptr<rip::LocationPages> pages = i_layout->createLocationPages();
    ASSERT_TRUE(pages);
    // One row per constructor form. A jobSpots of 0 also marks the rows built from a layout, and
    // located tells whether a location was passed, which decides if the geometry answers are
    // non-zero.
    struct {
        const char* name;
        std::shared_ptr<CutInfo> info;
        qint32 mode;
        qint32 jobSpots;
        bool located;
    } cases[] = {
        {"job, location, cut", std::make_shared<CutInfo>(job, pages, CutInfo::MODE_CUT), CutInfo::MODE_CUT, 1, true},
        {"job, location", std::make_shared<CutInfo>(job, pages), CutInfo::MODE_OFF, 1, true},
        {"job", std::make_shared<CutInfo>(job), CutInfo::MODE_OFF, 1, false},
        {"layout, location, RIP cut", std::make_shared<CutInfo>(i_layout, pages, CutInfo::MODE_RIP_CUT),
         CutInfo::MODE_RIP_CUT, 0, true},
        {"layout, location", std::make_shared<CutInfo>(i_layout, pages), CutInfo::MODE_OFF, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.info->queryCut(), c.mode);
        EXPECT_EQ(c.info->queryJobCutSpotNameCount(), c.jobSpots);
        // From a job folder the three registered names are listed, from a layout none, even though
        // the layout's single job is the same one.
        EXPECT_EQ(c.info->queryCutSpotNameCount(), c.jobSpots == 0 ? 0 : 3);
        // The job is 1000 dots wide and the area 10000 dots at DPI. Without a location both
        // answers are 0, not an error.
        EXPECT_EQ(c.info->queryBoundScan(DPI, DPI), c.located ? 1000 : 0);
        EXPECT_EQ(c.info->queryClipScan(DPI), c.located ? 10000 : 0);
        // The 3 set by cutJob is reached from the job folder as well as through job 0 of the
        // layout.
        EXPECT_EQ(c.info->queryCutRepeatCounts(0), 3);
        EXPECT_EQ(c.info->queryZGLCommand(), QStringLiteral("HPGL"));
    }
}

TEST_F(CutInfoTest, WithoutTheCuttingFeatureThereAreNoPlotterSettingsNorSpotNames)
{
    // Only the feature flag changes. The plotter, the names and the cut set from SetUp stay in
    // place, so the empty answers below come from the flag alone.
    setCutting(false);
    CutInfo info(cutJob({"Thru"}));
    EXPECT_EQ(info.queryJobCutSpotNameCount(), 0);
    EXPECT_EQ(info.queryCutSpotNameCount(), 0);
    EXPECT_TRUE(info.queryZGLCommand().isNull());
    EXPECT_EQ(info.queryDefaultSpeed(), 0);
    EXPECT_DOUBLE_EQ(info.queryStepSize(), 0.0);
}

TEST_F(CutInfoTest, EditValuesComeFromTheJobOrFromEachJobOfTheLayout)
{
    Job a{QStringLiteral("J1")};
    a.edit = [](XmlEdit& e) {
        e.setCutRepeatCounts(3);
        e.setCutOuterFrameCutTool(QStringLiteral("CT2"));
        e.setRegisterMarkSize(5.0);
    };
    Job b{QStringLiteral("J2"), {100.0, 0.0}};
    b.edit = [](XmlEdit& e) {
        e.setCutRepeatCounts(4);
        e.setCutFile(QStringLiteral("Vinyl"));
    };
    auto dir = layout({a, b}, {}, [](rip::XmlPrint& p) {
        p.setDistanceCorrection(true);
        p.setDistanceRatio(1.5);
    });
    CutInfo byLayout(dir, dir->createLocationJobs());
    EXPECT_EQ(byLayout.queryCutRepeatCounts(0), 3);
    EXPECT_EQ(byLayout.queryCutRepeatCounts(1), 4);
    // The layout has jobs 0 and 1, so index 2 is past the end and answers 0.
    EXPECT_EQ(byLayout.queryCutRepeatCounts(2), 0);
    EXPECT_EQ(byLayout.queryCutOuterFrameCutTool(0), QStringLiteral("CT2"));
    // J1 sets no cut file, which gives a null string. J2's path is compared with its own edit
    // document's answer.
    EXPECT_TRUE(byLayout.queryCutFilePath(0).isNull());
    EXPECT_EQ(byLayout.queryCutFilePath(1), editOf(QStringLiteral("J2"))->queryCutFilePath());
    // DPI gives ten dots per millimetre, so a 5 mm mark is 50 dots. With the 1.5 ratio enabled
    // above, a corrected mark would be 75.
    EXPECT_EQ(byLayout.queryRegisterMarkSizeFeed(DPI, 0), 50);   // never corrected

    CutInfo byJob(dirs[0]->getJobDir(QStringLiteral("J2")));
    // Built from one job folder, CutInfo ignores the index: even 7 answers with J2's value.
    for (qint32 i : {0, 1, 7}) EXPECT_EQ(byJob.queryCutRepeatCounts(i), 4);
}

TEST_F(CutInfoTest, GeometryIsThatOfTheWrappedLocationKind)
{
    Job a{QStringLiteral("J1")};
    Job b{QStringLiteral("J2"), {100.0, 50.0}};
    auto dir = layout({a, b});
    std::shared_ptr<rip::LocationJobs> jobs = dir->createLocationJobs();
    ASSERT_TRUE(jobs);
    CutInfo onJobs(dir, jobs);
    // J2 starts at 1000 dots and is 1000 wide, hence 2000. This query has to come before the
    // offsets below, because a jobs location answers 0 for them until a bound has been computed.
    EXPECT_EQ(onJobs.queryBoundScan(DPI, DPI), 2000);
    EXPECT_EQ(QPoint(onJobs.queryJobOffsetScan(DPI, 1), onJobs.queryJobOffsetFeed(DPI, 1)), QPoint(1000, 500));
    EXPECT_EQ(onJobs.queryTileBoundScan(DPI, DPI, 1, 1), 0);

    // Index 1 picks J2 alone. Its 100 mm offset shows up as the bound's x of 1000, while the job
    // and tile queries, which belong to other location kinds, answer 0.
    CutInfo onPages(dir, dir->createLocationPages(1));
    EXPECT_EQ(onPages.queryBoundX(DPI, DPI), 1000);
    EXPECT_EQ(onPages.queryJobOffsetScan(DPI, 1), 0);
    EXPECT_EQ(onPages.queryTileOffsetScan(DPI, 1, 1), 0);

    CutInfo alone(dirs[0]->getJobDir(QStringLiteral("J1")));
    EXPECT_EQ(alone.queryBoundX(DPI, DPI), 0);
    EXPECT_EQ(alone.queryClipFeed(DPI), 0);
    EXPECT_EQ(alone.queryJobOffsetFeed(DPI, 1), 0);
    EXPECT_EQ(alone.queryTileBoundX(DPI, DPI, 1, 1), 0);
}
