// The layout tab's scale, rotate, mirror, reverse, move, copy and trimming groups as the
// operator meets them: shown offscreen, typed into and clicked with real key and mouse events,
// reporting to a recording tab.

#include "PanelTestSupport.h"

#include "support/UndefinedTexts.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/image/ImageEditPanelFactory.h"
#include "rip/editor/image/panel/BasicCopyPanel.h"
#include "rip/editor/image/panel/BasicMirrorPanel.h"
#include "rip/editor/image/panel/BasicMovePanel.h"
#include "rip/editor/image/panel/BasicReversePanel.h"
#include "rip/editor/image/panel/BasicRotatePanel.h"
#include "rip/editor/image/panel/BasicScalePanel.h"
#include "rip/editor/image/panel/ImageEditPanelClasses.h"
#include "rip/editor/image/panel/ImgTrimmingPanel.h"
#include "rip/editor/image/preview/AbJobPainter.h"
#include "rip/editor/image/preview/PainterMediaSize.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/viewer/ViewerPanel.h"

#include <QMouseEvent>

namespace {

using paneltest::Job;
using paneltest::L;
using rip::XmlEdit;
using Jobs = QList<std::shared_ptr<rip::EditJobStructure>>;

class PanelWindowTest : public paneltest::PanelTest
{
public:
    void SetUp() override
    {
        PanelTest::SetUp();
        rip::ImageEditPanelClasses::registerClasses();
    }

    // The panel the tab would make of that class, shown.
    template <class Panel>
    Panel* make(const char* className)
    {
        QWidget* made = rip::ImageEditPanelFactory::create(L(className), &tab, state);
        auto* panel = dynamic_cast<Panel*>(made);
        EXPECT_NE(panel, nullptr) << className;
        if (panel == nullptr) {
            delete made;
            return nullptr;
        }
        return show(panel);
    }

    template <class W>
    W* child(QWidget* panel, const char* name)
    {
        W* found = panel->findChild<W*>(L(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static cmn::DimDouble ratio(const std::shared_ptr<rip::EditJobStructure>& job) { return *job->getEditParam()->getScaleRatio(); }
    static cmn::DimDouble scale(const std::shared_ptr<rip::EditJobStructure>& job) { return *job->getEditParam()->getScale(); }
    static void expectNear(const cmn::DimDouble& actual, double width, double height)
    {
        EXPECT_NEAR(actual.getWidth(), width, 1e-9);
        EXPECT_NEAR(actual.getHeight(), height, 1e-9);
    }
};

// ----- scale -----

// Typed percentages and sizes: equal after rounding does nothing; the fixed ratio takes both
// directions from a typed size over the trimmed size at 100 %; a job turned by 90 degrees scales
// its paper size turned.
TEST_F(PanelWindowTest, ScaleTypedIntoTheSpinners)
{
    struct Case
    {
        const char* name;
        std::function<void(XmlEdit&)> more;
        const char* spinner;
        const char* text;
        cmn::DimDouble ratio;
        cmn::DimDouble scale;
        QStringList reports;
    };
    const QList<Case> cases{
        {"100.004 % over 100.00 %", {}, rip::BasicScalePanel::SPI_SCAN_RATIO, "100.004", {100, 100}, {100, 80}, {}},
        {"feed size 35 mm of 70 mm with the fixed ratio",
         [](XmlEdit& e) {
             e.setScaleFixedRatio(true);
             e.setTrimTop(5.0);
             e.setTrimBottom(5.0);
         },
         rip::BasicScalePanel::SPI_FEED, "35", {50, 50}, {50, 40}, {"scale"}},
        {"90 degrees: 50 % of the paper's 80 mm across",
         [](XmlEdit& e) {
             e.setRotate(90);
             e.setScale(std::make_shared<cmn::DimDouble>(80.0, 100.0));
         },
         rip::BasicScalePanel::SPI_SCAN_RATIO, "50", {50, 100}, {40, 100}, {"scale"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* panel = make<rip::BasicScalePanel>(rip::ImageEditPanelFactory::BASIC_SCALE);
        ASSERT_NE(panel, nullptr);
        const auto lead = job({100, 80, c.more});
        panel->forceSetTarget({lead});
        panel->forceDisp();
        tab.take();
        // A length spinner panel shares its name with its spinner.
        auto* spinner = child<rip::NumberSpinnerEx>(panel, c.spinner);
        ASSERT_NE(spinner, nullptr);
        type(spinner, L(c.text));
        EXPECT_EQ(tab.take(), c.reports);
        expectNear(ratio(lead), c.ratio.getWidth(), c.ratio.getHeight());
        expectNear(scale(lead), c.scale.getWidth(), c.scale.getHeight());
        delete panel;
    }
}

// Three jobs: the second, already at the lead job's percentages, stays as it is; the third
// takes them cut to its own limits; one report.
TEST_F(PanelWindowTest, ScaleOfThreeJobsFollowsTheLead)
{
    auto* panel = make<rip::BasicScalePanel>(rip::ImageEditPanelFactory::BASIC_SCALE);
    ASSERT_NE(panel, nullptr);
    const Jobs all = jobs({{100, 80},
                           {200, 100, [](XmlEdit& e) {
                                e.setScaleRatio(std::make_shared<cmn::DimDouble>(150.0, 100.0));
                                e.setScale(std::make_shared<cmn::DimDouble>(300.0, 100.0));
                            }},
                           {50, 40}});
    panel->forceSetTarget(all);
    panel->forceSetScanRatioLimit({0.01, 0.01, 0.01}, {10000, 10000, 120});
    panel->forceSetScanLimit({0.353, 0.353, 0.353}, {50000, 50000, 55});
    panel->forceDisp();
    type(panel->findChild<rip::NumberSpinnerEx*>(L(rip::BasicScalePanel::SPI_SCAN_RATIO)), L("150"));
    EXPECT_EQ(tab.take(), QStringList{L("scale")});
    expectNear(ratio(all[0]), 150, 100);
    expectNear(scale(all[1]), 300, 100);
    expectNear(ratio(all[2]), 120, 100);
    expectNear(scale(all[2]), 55, 40);
    EXPECT_EQ(shown(child<rip::AbLengthSpinnerExPanel>(panel, rip::BasicScalePanel::SPI_SCAN)), L("150.00"));
}

// The fixed ratio on at 120 / 80 % gives 120 / 120 %, or the percent of exactly the feed
// maximum; scaling off at 50 % resets to 100 % and the full paper size with the same trims at
// 100 %, reporting the scale and the switch; at 100 / 100 % only the flag changes.
TEST_F(PanelWindowTest, ScaleSwitches)
{
    const auto at120x80 = [](XmlEdit& e) {
        e.setScaleRatio(std::make_shared<cmn::DimDouble>(120.0, 80.0));
        e.setScale(std::make_shared<cmn::DimDouble>(120.0, 64.0));
    };
    for (const auto& [feedMax, percent] : QList<QPair<double, double>>{{1000, 120}, {88, 110}}) {
        SCOPED_TRACE(feedMax);
        auto* panel = make<rip::BasicScalePanel>(rip::ImageEditPanelFactory::BASIC_SCALE);
        ASSERT_NE(panel, nullptr);
        const auto one = job({100, 80, at120x80});
        panel->forceSetTarget({one});
        panel->forceSetFeedLimit({0.353}, {feedMax});
        panel->forceDisp();
        tab.take();
        click(child<cmn::StoppableCheckBox>(panel, rip::BasicScalePanel::CHK_FIX_RATIO));
        EXPECT_EQ(tab.take(), (QStringList{L("fixedRatio"), L("scale")}));
        expectNear(ratio(one), percent, percent);
        delete panel;
    }

    auto* panel = make<rip::BasicScalePanel>(rip::ImageEditPanelFactory::BASIC_SCALE);
    ASSERT_NE(panel, nullptr);
    const auto half = job({100, 80, [](XmlEdit& e) {
                               e.setScaleRatio(std::make_shared<cmn::DimDouble>(50.0, 50.0));
                               e.setScale(std::make_shared<cmn::DimDouble>(50.0, 40.0));
                               e.setTrimLeft(2.0);
                           }});
    panel->forceSetTarget({half});
    panel->forceDisp();
    auto* valid = child<cmn::StoppableCheckBox>(panel, rip::BasicScalePanel::CHK_VALID);
    click(valid);
    EXPECT_EQ(tab.take(), (QStringList{L("scale"), L("scaleValid")}));
    expectNear(ratio(half), 100, 100);
    expectNear(scale(half), 100, 80);
    EXPECT_NEAR(half->getEditParam()->getOrgTrimLeft(), 4.0, 1e-9);
    EXPECT_EQ(shown(panel->findChild<rip::NumberSpinnerEx*>(L(rip::BasicScalePanel::SPI_SCAN_RATIO))), L("100.00"));
    EXPECT_FALSE(panel->findChild<rip::NumberSpinnerEx*>(L(rip::BasicScalePanel::SPI_SCAN_RATIO))->isEnabled());

    const auto plain = job({100, 80});
    panel->forceSetTarget({plain});
    panel->forceDisp();
    click(valid);
    EXPECT_EQ(tab.take(), QStringList());
    EXPECT_FALSE(plain->getEditParam()->getScaling().value_or(true));
    click(valid);
    EXPECT_EQ(tab.take(), QStringList()) << "switching scaling on reports nothing";
    EXPECT_TRUE(panel->findChild<rip::NumberSpinnerEx*>(L(rip::BasicScalePanel::SPI_SCAN_RATIO))->isEnabled());
}

// Without a job every widget is disabled, the boxes cleared and the spinners empty; with the
// lead job's scaling off only the scaling box can be used. The tab's correction after a
// trimming change pulls the percent into the new limits and reports nothing.
TEST_F(PanelWindowTest, ScaleEnablingAndCorrection)
{
    auto* panel = make<rip::BasicScalePanel>(rip::ImageEditPanelFactory::BASIC_SCALE);
    ASSERT_NE(panel, nullptr);
    panel->forceDisp();
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (!qobject_cast<QLabel*>(w) && w->parent() == panel) {
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        }
    EXPECT_FALSE(child<cmn::StoppableCheckBox>(panel, rip::BasicScalePanel::CHK_VALID)->isChecked());
    EXPECT_TRUE(shown(panel->findChild<rip::NumberSpinnerEx*>(L(rip::BasicScalePanel::SPI_FEED_RATIO))).isEmpty());
    EXPECT_TRUE(shown(child<rip::AbLengthSpinnerExPanel>(panel, rip::BasicScalePanel::SPI_FEED)).isEmpty());

    const auto off = job({100, 80, [](XmlEdit& e) { e.setScaling(false); }});
    panel->forceSetTarget({off});
    panel->forceDisp();
    EXPECT_TRUE(child<cmn::StoppableCheckBox>(panel, rip::BasicScalePanel::CHK_VALID)->isEnabled());
    EXPECT_FALSE(child<cmn::StoppableCheckBox>(panel, rip::BasicScalePanel::CHK_FIX_RATIO)->isEnabled());
    EXPECT_FALSE(child<rip::AbLengthSpinnerExPanel>(panel, rip::BasicScalePanel::SPI_SCAN)->isEnabled());

    const auto big = job({100, 80, [](XmlEdit& e) {
                              e.setScaleRatio(std::make_shared<cmn::DimDouble>(300.0, 100.0));
                              e.setScale(std::make_shared<cmn::DimDouble>(300.0, 80.0));
                          }});
    panel->forceSetTarget({big});
    panel->forceSetScanRatioLimit({0.5}, {200});
    panel->forceCrctScale();
    EXPECT_EQ(tab.take(), QStringList());
    expectNear(ratio(big), 200, 100);
    expectNear(scale(big), 200, 80);
}

// ----- rotate, mirror, reverse, move -----

// Choosing 90 degrees for an upright job swaps its percentages and sizes and moves its right
// trim to the top; the same angle again changes nothing; 90 to 270 from the tab's menu
// exchanges both trim pairs without a swap; mirroring at 90 degrees exchanges top and bottom.
TEST_F(PanelWindowTest, RotateAndMirror)
{
    auto* rotate = make<rip::BasicRotatePanel>(rip::ImageEditPanelFactory::BASIC_ROTATE);
    auto* mirror = make<rip::BasicMirrorPanel>(rip::ImageEditPanelFactory::BASIC_MIRROR);
    ASSERT_TRUE(rotate && mirror);
    const auto one = job({100, 80, [](XmlEdit& e) {
                              e.setScaleRatio(std::make_shared<cmn::DimDouble>(120.0, 60.0));
                              e.setScale(std::make_shared<cmn::DimDouble>(120.0, 48.0));
                              e.setTrimRight(4.0);
                              e.setTrimBottom(3.0);
                          }});
    rotate->forceSetTarget({one});
    mirror->forceSetTarget({one});
    rotate->forceDisp();
    mirror->forceDisp();
    cmn::StoppableComboBox* box = rotate->getRotateComboBox();
    EXPECT_EQ(box->currentIndex(), 0);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(tab.take(), QStringList{L("rotate")});
    const XmlEdit& e = *one->getEditParam();
    EXPECT_EQ(e.getRotate(), 90);
    expectNear(ratio(one), 60, 120);
    expectNear(scale(one), 48, 120);
    EXPECT_EQ(e.getTrimTop(), 4.0);
    EXPECT_EQ(e.getTrimRight(), 3.0);

    rotate->forceSetRotate(90);
    EXPECT_EQ(tab.take(), QStringList()) << "the angle it has";
    rotate->forceSetRotate(270);
    EXPECT_EQ(tab.take(), QStringList{L("rotate")});
    expectNear(ratio(one), 60, 120);
    EXPECT_EQ(e.getTrimBottom(), 4.0);
    EXPECT_EQ(e.getTrimLeft(), 3.0);

    rotate->forceSetRotate(90);
    tab.take();
    click(mirror->getMirrorCheckBox());
    EXPECT_EQ(tab.take(), QStringList{L("mirror")});
    EXPECT_TRUE(e.getMirror().value_or(false));
    EXPECT_EQ(e.getTrimTop(), 0.0);
    EXPECT_EQ(e.getTrimBottom(), 4.0);
    EXPECT_EQ(e.getTrimRight(), 3.0);
}

// Two jobs at feed offsets 0 and 99 990 mm with the maximum 100 000 mm: typing 50 moves both by
// 10 mm only, and the spinner shows 10.
TEST_F(PanelWindowTest, MoveIsCutAtTheLimitAndShown)
{
    auto* move = make<rip::BasicMovePanel>(rip::ImageEditPanelFactory::BASIC_MOVE);
    ASSERT_NE(move, nullptr);
    const Jobs all = jobs({{100, 80, {}, 5, 0}, {100, 80, {}, 5, 99990}});
    move->forceSetMoveScanLimit(-5000, 5000);
    move->forceSetMoveFeedLimit(-50000, 100000);
    move->forceSetTarget(all);
    move->forceDisp();
    type(move->getFeedSpinner(), L("50"));
    EXPECT_EQ(tab.take(), QStringList{L("move")});
    EXPECT_EQ(all[0]->getPositionJob().getOffset()->getY(), 10.0);
    EXPECT_EQ(all[1]->getPositionJob().getOffset()->getY(), 100000.0);
    EXPECT_EQ(shown(move->getFeedSpinner()), L("10.00"));
    type(move->getFeedSpinner(), L("10"));
    EXPECT_EQ(tab.take(), QStringList()) << "the offset it has";
}

// What the rotate, mirror, reverse and move widgets allow by the tab's state and the lead job.
TEST_F(PanelWindowTest, BasicEnabling)
{
    auto* rotate = make<rip::BasicRotatePanel>(rip::ImageEditPanelFactory::BASIC_ROTATE);
    auto* mirror = make<rip::BasicMirrorPanel>(rip::ImageEditPanelFactory::BASIC_MIRROR);
    auto* move = make<rip::BasicMovePanel>(rip::ImageEditPanelFactory::BASIC_MOVE);
    auto* reverse = make<rip::BasicReversePanel>(rip::ImageEditPanelFactory::BASIC_REVERSE);
    ASSERT_TRUE(rotate && mirror && move && reverse);
    struct Case
    {
        const char* name;
        bool job;
        int mode;
        bool centring;
        int panelType;
        bool rotateMirrorFeed;
        bool scan;
    };
    const QList<Case> cases{
        {"no job", false, 10, false, 0, false, false},
        {"normal", true, 10, false, 0, true, true},
        {"back side of a duplex print", true, rip::ImageEditState::EDIT_DUPLEX_PRINT_VERSO, false, 0, false, true},
        {"front side", true, rip::ImageEditState::EDIT_DUPLEX_PRINT_RECTO, false, 0, true, true},
        {"a seal sheet", true, 10, false, XmlEdit::IDX_PANEL_SEAL, true, false},
        {"centred across the media", true, 10, true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.i_iEditMode = c.mode;
        state.i_bScanCentering = c.centring;
        const Jobs selected = c.job ? jobs({{100, 80, [&](XmlEdit& e) { e.setPanelType(c.panelType); }}}) : Jobs();
        rotate->forceSetTarget(selected);
        mirror->forceSetTarget(selected);
        move->forceSetTarget(selected);
        reverse->forceSetTarget(selected.value(0));
        for (rip::IfImageEditColleague* p : std::initializer_list<rip::IfImageEditColleague*>{rotate, mirror, move, reverse})
            p->forceDisp();
        EXPECT_EQ(rotate->getRotateComboBox()->isEnabled(), c.rotateMirrorFeed);
        EXPECT_EQ(mirror->getMirrorCheckBox()->isEnabled(), c.rotateMirrorFeed);
        EXPECT_EQ(move->getFeedSpinner()->isEnabled(), c.rotateMirrorFeed);
        EXPECT_EQ(move->getScanSpinner()->isEnabled(), c.scan);
        EXPECT_EQ(reverse->getReverseCheckBox()->isEnabled(), c.job);
        if (!c.job) {
            EXPECT_EQ(rotate->getRotateComboBox()->currentIndex(), -1);
            EXPECT_TRUE(shown(move->getFeedSpinner()).isEmpty());
        }
    }
    const auto one = job({});
    reverse->forceSetTarget(one);
    reverse->forceDisp();
    click(reverse->getReverseCheckBox());
    EXPECT_EQ(tab.take(), QStringList{L("reverse")});
    EXPECT_TRUE(one->getEditParam()->getReverse().value_or(false));
}

// ----- copies -----

// A count of 1 leaves only the count; 2 opens the interval choice and sets the nest flag, 1
// closes it again; in the pitch way a pitch below the scaled-up job is raised to its width
// (space 0); a typed pitch of width + 12.5 mm gives a space of 12.5 mm; a space typed in the
// space way leaves the pitch.
TEST_F(PanelWindowTest, CopiesCountPitchAndSpace)
{
    auto* copy = make<rip::BasicCopyPanel>(rip::ImageEditPanelFactory::BASIC_COPY);
    ASSERT_NE(copy, nullptr);
    state.i_iJobState = rip::ImageEditState::JOB_SINGLE;
    const auto one = job({100, 80});
    XmlEdit& e = *one->getEditParam();
    copy->forceSetTarget(one);
    copy->forceSetCopyCountLimit(1, 9999);
    copy->forceSetPitchScanLimit(100, 1100);
    copy->forceSetPitchFeedLimit(80, 1080);
    copy->forceDisp();
    auto* count = copy->findChild<rip::NumberSpinnerEx*>(L(rip::BasicCopyPanel::SPI_COUNT));
    auto* pitchRadio = child<cmn::StoppableRadioButton>(copy, rip::BasicCopyPanel::RDO_PITCH);
    auto* scanPitch = child<rip::AbLengthSpinnerExPanel>(copy, rip::BasicCopyPanel::SPI_SCAN_PITCH);
    auto* scanSpace = child<rip::AbLengthSpinnerExPanel>(copy, rip::BasicCopyPanel::SPI_SCAN_SPACE);
    EXPECT_TRUE(count->isEnabled());
    EXPECT_FALSE(pitchRadio->isEnabled());
    EXPECT_FALSE(scanPitch->isEnabled());

    type(count, L("2"));
    EXPECT_EQ(tab.take(), QStringList{L("copyCount")});
    EXPECT_TRUE(e.getDuplicateNest().value_or(false));
    EXPECT_TRUE(pitchRadio->isEnabled());
    type(count, L("1"));
    EXPECT_EQ(tab.take(), QStringList{L("copyCount")});
    EXPECT_FALSE(e.getDuplicateNest().value_or(true));
    EXPECT_FALSE(pitchRadio->isEnabled());

    type(count, L("3"));
    e.setDuplicatePitchScan(120.0);
    e.setDuplicatePitchFeed(100.0);
    click(pitchRadio);
    EXPECT_EQ(tab.take(), (QStringList{L("copyCount"), L("copyIntervalWay")}));
    EXPECT_EQ(e.getDuplicateIntervalWay(), 1);
    EXPECT_TRUE(scanPitch->isEnabled());
    EXPECT_FALSE(scanSpace->isEnabled());
    EXPECT_DOUBLE_EQ(e.getDuplicateMarginScan().value(), 20);

    // Scaled up to 150 mm: the tab's new limits and its pitch check.
    e.setScale(std::make_shared<cmn::DimDouble>(150.0, 80.0));
    copy->forceSetPitchScanLimit(150, 1150);
    copy->forceCheckPitch();
    EXPECT_DOUBLE_EQ(e.getDuplicatePitchScan().value(), 150);
    EXPECT_DOUBLE_EQ(e.getDuplicateMarginScan().value(), 0);
    EXPECT_EQ(shown(scanPitch), L("150.00"));
    EXPECT_EQ(shown(scanSpace), L("0.00"));
    EXPECT_EQ(tab.take(), QStringList());

    type(scanPitch, L("162.5"));
    EXPECT_EQ(tab.take(), QStringList{L("copyPitch")});
    EXPECT_DOUBLE_EQ(e.getDuplicateMarginScan().value(), 12.5);
    EXPECT_EQ(shown(scanSpace), L("12.50"));

    click(child<cmn::StoppableRadioButton>(copy, rip::BasicCopyPanel::RDO_SPACE));
    EXPECT_EQ(tab.take(), QStringList{L("copyIntervalWay")});
    type(scanSpace, L("30"));
    EXPECT_EQ(tab.take(), QStringList{L("copyMargin")});
    EXPECT_DOUBLE_EQ(e.getDuplicatePitchScan().value(), 162.5);
}

// Without a job, with no single job, or outside the normal, copies and white-composition modes
// every copy widget is disabled.
TEST_F(PanelWindowTest, CopiesDisabled)
{
    auto* copy = make<rip::BasicCopyPanel>(rip::ImageEditPanelFactory::BASIC_COPY);
    ASSERT_NE(copy, nullptr);
    struct Case
    {
        const char* name;
        bool job;
        int jobState;
        int mode;
        bool enabled;
    };
    using S = rip::ImageEditState;
    const QList<Case> cases{
        {"no job", false, S::JOB_SINGLE, S::EDIT_NORMAL, false},
        {"job state none", true, S::JOB_NONE, S::EDIT_NORMAL, false},
        {"several jobs", true, S::JOB_MULTIPLE, S::EDIT_DUPLICATE, false},
        {"paneling", true, S::JOB_SINGLE, S::EDIT_PANEL, false},
        {"pages nested", true, S::JOB_PAGES, S::EDIT_PAGE_NEST, false},
        {"duplex front", true, S::JOB_SINGLE, S::EDIT_DUPLEX_PRINT_RECTO, false},
        {"duplex back", true, S::JOB_SINGLE, S::EDIT_DUPLEX_PRINT_VERSO, false},
        {"one job, copies", true, S::JOB_SINGLE, S::EDIT_DUPLICATE, true},
        {"pages, white composition", true, S::JOB_PAGES, S::EDIT_COMPOSITE_WHITE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.i_iJobState = c.jobState;
        state.i_iEditMode = c.mode;
        const auto one = c.job ? job({100, 80, [](XmlEdit& e) {
                                          e.setDuplicateCount(2);
                                          e.setDuplicateIntervalWay(0);
                                      }})
                               : nullptr;
        copy->forceSetTarget(one);
        copy->forceDisp();
        EXPECT_EQ(copy->findChild<rip::NumberSpinnerEx*>(L(rip::BasicCopyPanel::SPI_COUNT))->isEnabled(), c.enabled);
        EXPECT_EQ(child<cmn::StoppableRadioButton>(copy, rip::BasicCopyPanel::RDO_SPACE)->isEnabled(), c.enabled);
        EXPECT_EQ(child<rip::AbLengthSpinnerExPanel>(copy, rip::BasicCopyPanel::SPI_FEED_SPACE)->isEnabled(), c.enabled);
        EXPECT_FALSE(child<rip::AbLengthSpinnerExPanel>(copy, rip::BasicCopyPanel::SPI_FEED_PITCH)->isEnabled());
        EXPECT_EQ(child<cmn::StoppableRadioButton>(copy, rip::BasicCopyPanel::RDO_DUMMY)->isChecked(), !c.job);
    }
}

// ----- trimming -----

class TrimmingTest : public PanelWindowTest
{
public:
    rip::ImgTrimmingPanel* panel(const std::shared_ptr<rip::EditJobStructure>& one)
    {
        auto* made = make<rip::ImgTrimmingPanel>(rip::ImageEditPanelFactory::IMG_TRIMMING);
        if (made != nullptr) {
            made->forceSetTarget(print, one);
            made->forceDisp();
            QCoreApplication::processEvents();
        }
        return made;
    }
    // A point of the view in pixels from mm of the unturned image (from its left and top).
    static QPoint at(rip::StrategicViewer* v, double x, double y)
    {
        const cmn::DimDouble dpi = *v->getDpi();
        return QPoint(qRound(x * dpi.getWidth() / 25.4), qRound(y * dpi.getHeight() / 25.4));
    }
    // One pixel of the view in mm.
    static double pixel(rip::StrategicViewer* v) { return 25.4 / v->getDpi()->getWidth(); }
    static void drag(rip::StrategicViewer* v, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, from);
        const QPoint middle = (from + to) / 2;
        for (const QPoint& p : {middle, to}) {
            QMouseEvent moved(QEvent::MouseMove, QPointF(p), v->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(v, &moved);
        }
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, to);
    }
};

// A drag from (10, 10) to (60, 40) mm over a 100 x 80 mm image sets left 10, right 40, top 10
// and bottom 40 at 100 %, dragged either way, reporting once; a click without a drag removes
// every trim and reports; the view draws the image and then the trimming frame.
TEST_F(TrimmingTest, DragAndClickOnTheView)
{
    const auto one = job({100, 80});
    rip::ImgTrimmingPanel* trimming = panel(one);
    ASSERT_NE(trimming, nullptr);
    rip::StrategicViewer* v = trimming->getViewer();
    ASSERT_TRUE(v->isVisible());
    ASSERT_EQ(v->getPainters().size(), 2);
    EXPECT_NE(dynamic_cast<rip::TrimmingJobPainter*>(v->getPainters().at(0)), nullptr);
    EXPECT_NE(dynamic_cast<rip::PainterTrimming*>(v->getPainters().at(1)), nullptr);
    const XmlEdit& e = *one->getEditParam();
    const double px = pixel(v);
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "up and to the left" : "down and to the right");
        const QPoint a = at(v, 10, 10);
        const QPoint b = at(v, 60, 40);
        drag(v, backwards ? b : a, backwards ? a : b);
        EXPECT_EQ(tab.take(), QStringList{L("triming")});
        EXPECT_NEAR(e.getOrgTrimLeft(), 10, px);
        EXPECT_NEAR(e.getOrgTrimRight(), 40, px);
        EXPECT_NEAR(e.getOrgTrimTop(), 10, px);
        EXPECT_NEAR(e.getOrgTrimBottom(), 40, px);
        EXPECT_NEAR(trimming->findChild<rip::AbLengthSpinnerExPanel*>(L(rip::ImgTrimmingPanel::SPI_RIGHT))->getLength(),
                    40, px);
    }
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, at(v, 30, 30));
    EXPECT_EQ(tab.take(), QStringList{L("triming")});
    for (XmlEdit::Side side : {XmlEdit::TOP, XmlEdit::LEFT, XmlEdit::BOTTOM, XmlEdit::RIGHT})
        EXPECT_EQ(e.getTrim(side), 0.0);
    EXPECT_EQ(shown(trimming->findChild<rip::AbLengthSpinnerExPanel*>(L(rip::ImgTrimmingPanel::SPI_LEFT))), L("0.00"));
}

// A typed top trim at 100 % of a job turned by 90 degrees lands on the output left; a left trim
// that would leave 0.2 mm is reduced so that 0.353 mm remain; the same value again does nothing.
TEST_F(TrimmingTest, TypedTrims)
{
    const auto turned = job({100, 80, [](XmlEdit& e) {
                                 e.setRotate(90);
                                 e.setScale(std::make_shared<cmn::DimDouble>(80.0, 100.0));
                             }});
    rip::ImgTrimmingPanel* trimming = panel(turned);
    ASSERT_NE(trimming, nullptr);
    auto* top = trimming->findChild<rip::AbLengthSpinnerExPanel*>(L(rip::ImgTrimmingPanel::SPI_TOP));
    type(top, L("7"));
    EXPECT_EQ(tab.take(), QStringList{L("triming")});
    EXPECT_EQ(turned->getEditParam()->getTrimLeft(), 7.0);
    EXPECT_EQ(turned->getEditParam()->getTrimTop(), 0.0);
    type(top, L("7"));
    EXPECT_EQ(tab.take(), QStringList());

    const auto plain = job({100, 80});
    trimming->forceSetTarget(print, plain);
    trimming->forceDisp();
    auto* left = trimming->findChild<rip::AbLengthSpinnerExPanel*>(L(rip::ImgTrimmingPanel::SPI_LEFT));
    type(left, L("99.8"));
    EXPECT_EQ(tab.take(), QStringList{L("triming")});
    EXPECT_NEAR(100 - plain->getEditParam()->getOrgTrimLeft(), 0.353, 1e-9);
    EXPECT_EQ(shown(left), L("99.65"));
}

// Without a job the view is hidden, the spinners are empty and disabled, the view has no
// painters and the mouse does nothing.
TEST_F(TrimmingTest, WithoutAJob)
{
    rip::ImgTrimmingPanel* trimming = panel(nullptr);
    ASSERT_NE(trimming, nullptr);
    EXPECT_FALSE(trimming->getViewerPanel()->isVisible());
    EXPECT_TRUE(trimming->getViewer()->getPainters().isEmpty());
    for (const char* name : {rip::ImgTrimmingPanel::SPI_TOP, rip::ImgTrimmingPanel::SPI_BOTTOM,
                             rip::ImgTrimmingPanel::SPI_LEFT, rip::ImgTrimmingPanel::SPI_RIGHT}) {
        auto* spinner = trimming->findChild<rip::AbLengthSpinnerExPanel*>(L(name));
        EXPECT_FALSE(spinner->isEnabled()) << name;
        EXPECT_TRUE(shown(spinner).isEmpty()) << name;
    }
    trimming->processMousePressed(QPoint(5, 5), trimming->getViewer());
    trimming->processMouseDragged(QPoint(40, 30), trimming->getViewer());
    trimming->processMouseReleased();
    EXPECT_EQ(tab.take(), QStringList());
}

// Every group shows the texts of its keys.
TEST_F(PanelWindowTest, NoCaptionFallsBackToTheUndefinedText)
{
    state.i_iJobState = rip::ImageEditState::JOB_SINGLE;
    const auto one = job({});
    for (const char* className :
         {rip::ImageEditPanelFactory::BASIC_SCALE, rip::ImageEditPanelFactory::BASIC_ROTATE,
          rip::ImageEditPanelFactory::BASIC_MIRROR, rip::ImageEditPanelFactory::BASIC_MOVE,
          rip::ImageEditPanelFactory::BASIC_COPY, rip::ImageEditPanelFactory::BASIC_REVERSE,
          rip::ImageEditPanelFactory::IMG_TRIMMING}) {
        auto* panel = make<QWidget>(className);
        ASSERT_NE(panel, nullptr);
        dynamic_cast<rip::IfImageEditColleague*>(panel)->forceDisp();
        EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList()) << className;
    }
}

} // namespace
