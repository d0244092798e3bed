/*
 * Runs the whole replacement area on a small spooled page and checks how page colours, picks and
 * pointer moves reach the editors. SetUp writes one row of pixels and a spot name through the page
 * writer, opens the area on that job and waits until the page has been read. The tests then report
 * points to the group, where x selects one of the eight pixels, and look at the picked colour, the
 * setup state and the swatch of the multi-colour info panel.
 */
#include "support/BindingTestSupport.h"

#include "cmn/color/ColorUtil.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/bmf/BmfIo.h"
#include "rip/dir/JobDir.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/color/replace/MultiColorInfoPanel.h"
#include "rip/editor/color/replace/MultiColorReplacePanel.h"
#include "rip/editor/color/replace/ReplaceGroup.h"
#include "rip/editor/color/replace/ReplacePanel.h"
#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

namespace {

// The working area on a spooled page of eight pixels as the inspection writes them: the spot
// colour 1 "Gold", vector cyan, vector RGB red, vector cyan again, vector gray, a raster
// gradation K, a raster colour that misses the gradation rule and raster RGB.
class ReplaceGroupTest : public testsupport::InstallationFixture
{
protected:
    static constexpr qint32 CYAN = 0x00FF0000;
    // The bytes are K, C, M, Y from the high one down: 0xC8 is M 200 and 0xFF is Y 255, as in
    // pixel 0.
    static constexpr qint32 GOLD = 0x0000C8FF;

    void SetUp() override
    {
        InstallationFixture::SetUp();
        QDir().mkpath(path(QStringLiteral("job/wrk")));
        job = std::make_shared<rip::JobDir>(path(QStringLiteral("job")), 0);
        auto spool = std::make_shared<rip::XmlSpool>();
        spool->setPages(1);
        job->setSpoolInfo(spool);
        rip::BmfIo writer(*job);
        ASSERT_TRUE(writer.createSpotInfo());
        writer.notifySpotData(1, QStringLiteral("Gold"));
        ASSERT_TRUE(writer.saveSpotInfo());
        // Six bytes a pixel: the kind, the spot number, then K, C, M and Y. Pixels 5 and 6 differ
        // in C alone, 3 against 4, and that one step is what makes pixel 6 miss the gradation
        // rule.
        const quint8 pixels[8][6] = {{0x40, 1, 0, 0, 200, 255}, {0x40, 0, 0, 255, 0, 0}, {0x20, 0, 0, 255, 0, 0},
                                     {0x40, 0, 0, 255, 0, 0},   {0x10, 0, 128, 0, 0, 0}, {0xC0, 0, 255, 3, 3, 3},
                                     {0xC0, 0, 255, 4, 3, 3},   {0xA0, 0, 0, 0, 255, 0}};
        const QByteArray row(reinterpret_cast<const char*>(pixels), sizeof pixels);
        ASSERT_TRUE(writer.openOutputChannel(1, 8, 1));
        ASSERT_TRUE(writer.notifyPreviewData(1, 0, 0, 8, row));
        ASSERT_TRUE(writer.closeOutputChannel(1));
        layout.addJob(job->getSubDir());
        edited = std::make_shared<rip::EditJobStructure>(print, layout, job, false);

        pane = std::make_unique<QTabWidget>();
        sub = new rip::ReplacePanel(nullptr, QStringLiteral("pl___r000"), pane.get());
        sub->build();
        pane->resize(1200, 800);
        pane->show();
        group = sub->getGroup();
        // Set before the edited job is handed over, so that the group gets this fixture's job
        // directory for whatever job it asks about.
        group->setJobDirSource([this](const rip::EditJobLister::Job&) { return job; });
        group->forceSetEditJob(edited);
        group->forceDisp();
        // The page is read by a worker, so its colours are not there right after forceDisp().
        // Without this wait the tests could look at a group that has no page yet.
        ASSERT_TRUE(QTest::qWaitFor([this] { return group->hasPageReader() && !group->getPageWorker()->isBusy(); }, 10000));
    }
    void TearDown() override
    {
        // The widgets work on the job in the installation, so they go before the base fixture
        // takes it down.
        pane.reset();
        InstallationFixture::TearDown();
    }
    QColor swatch() const { return group->getMultiPanel()->getInfoPanel()->getSwatch(); }
    static QPoint at(int x) { return QPoint(x, 0); }

    std::shared_ptr<rip::JobDir> job;
    rip::XmlPrint print;
    rip::XmlLayout layout;
    std::shared_ptr<rip::EditJobStructure> edited;
    std::unique_ptr<QTabWidget> pane;
    rip::ReplacePanel* sub = nullptr;
    rip::ReplaceGroup* group = nullptr;
};

TEST_F(ReplaceGroupTest, ThePagesColoursReachTheEditors)
{
    EXPECT_EQ(group->getPageSpotNames(), (QMap<int, QString>{{1, QStringLiteral("Gold")}}));
    // 0x80000000 is the gray pixel, K 128. Cyan is on two pixels but is listed once; the spot and
    // the RGB pixels add no value, and the gradation has its own list.
    EXPECT_EQ(group->getPageValues(), (std::set<qint32>{qint32(0x80000000u), CYAN}));
    EXPECT_EQ(group->getPageGradations(), (std::set<qint32>{cmn::ColorUtil::GRADATION_K}));
}

TEST_F(ReplaceGroupTest, APickSetsUpItsSourceAndHoverWaitsUntilItIsCancelled)
{
    group->reportPixelPoint(at(1));
    EXPECT_EQ(swatch(), QColor(0, 255, 255)) << "cyan under the pointer";
    // A vector pick gives the spot and its KCMY.
    group->reportReplacePixelPoint(at(0));
    EXPECT_TRUE(group->isSetting());
    EXPECT_EQ(group->getPickedSpot(), std::optional<qint32>(1));
    EXPECT_EQ(group->getPickedKcmy(), std::optional<qint32>(GOLD));
    const QColor gold = swatch();
    group->reportPixelPoint(at(1));
    EXPECT_EQ(swatch(), gold) << "hover is ignored while a pick is set up";
    group->reportCancelSetup(at(1));
    EXPECT_FALSE(group->isSetting());
    EXPECT_EQ(swatch(), QColor(0, 255, 255)) << "the cancel shows the pixel under the pointer";

    // A raster pick without spot gives its gradation code and brings the gradation tab up.
    group->reportReplacePixelPoint(at(5));
    EXPECT_EQ(group->getPickedKcmy(), std::optional<qint32>(cmn::ColorUtil::GRADATION_K));
    EXPECT_EQ(group->getEditorTabs()->currentWidget(), static_cast<QWidget*>(group->getGradationPanel()));
    // Pixels that cannot be replaced end the setup.
    for (const int x : {2, 6, 7}) {
        group->reportReplacePixelPoint(at(x));
        EXPECT_FALSE(group->isSetting()) << x;
    }
}

TEST_F(ReplaceGroupTest, HoverReportsOnlyChanges)
{
    group->reportPixelPoint(at(1));
    // Wipes the swatch behind the group's back. It stays white as long as the group takes the next
    // point for the one it already reported.
    group->getMultiPanel()->getInfoPanel()->forceClearDisplay();
    group->reportPixelPoint(at(1));
    EXPECT_EQ(swatch(), QColor(Qt::white)) << "the same pixel again is no change";
    // No point means that the pointer has left the page. The group then forgets the last pixel, so
    // pixel 1 counts as a change again.
    group->reportPixelPoint(std::nullopt);
    group->reportPixelPoint(at(1));
    EXPECT_EQ(swatch(), QColor(0, 255, 255));
}

} // namespace
