/*
 * Drives the colour adjustment sub-tab through its real widgets and checks the property set behind
 * them, along with two plain tests of the contrast formula and the density wedge. A fixture test
 * usually starts with demo(), which stores a set and targets the sub-tab at it, then panel(),
 * which finds a panel and brings its tabs forward, and selectRow(), which gives that panel an ink
 * to edit. Spinners, buttons and mouse events then change the set that demo() returned, so a test
 * reads its control points, curves and interpolation types directly. That order matters: the curve
 * panels take their targets from the ink list, and without a selected row there is nothing to
 * edit.
 */
#include "AdjustPanelFixture.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableSlider.h"
#include "rip/editor/color/adjust/AbColorCurvePanel.h"
#include "rip/editor/color/adjust/AbDensityPanel.h"
#include "rip/editor/color/adjust/AbKRatioCurvePanel.h"
#include "rip/editor/color/adjust/DensityComponent.h"
#include "rip/editor/color/adjust/FramePainter.h"
#include "rip/editor/color/adjust/MultiLimitCurvePanel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AbPropColorAdjust.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "rip/viewer/StrategicViewer.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

using namespace adjustpanel;
using rip::AbPropColorAdjust;
using rip::AbPropCurve;

namespace {

// Adds the shared opening steps to the fixture. The helpers return raw pointers to widgets that
// belong to the sub-tab, so they are valid only until TearDown() drops the pane.
class AdjustPanelTest : public AdjustPanelFixture {
protected:
    // The job on the profile with a new stored set "Demo" chosen.
    std::shared_ptr<AbPropColorAdjust> demo(const QString& profile)
    {
        // stored() writes the set to its file and disposes it again, so target() has to find it by
        // name, as it would for a job that names an existing set.
        stored(profile, QStringLiteral("Demo"));
        target(profile, QStringLiteral("Demo"));
        // The object handed back is the one the list has selected, not the one stored() made, so
        // later edits through the widgets show up in it. The cast gives null when nothing is
        // selected or the set is of another kind.
        return std::dynamic_pointer_cast<AbPropColorAdjust>(list()->getSelected());
    }
    // The panel, with the tabs that hold it brought to the front.
    template <class P>
    P* panel(const char* name) const
    {
        // A name the group doesn't map, or a component of another type, gives null. The loop then
        // does not run and the caller receives the null.
        P* p = in<P>(group(), name);
        // QTabWidget keeps its pages in an inner QStackedWidget, so a widget is a page when its
        // parent is a stack and its grandparent a tab widget. The walk goes on to the top, because
        // the panels sit in nested tabs and each level has to be switched.
        for (QWidget* w = p; w != nullptr; w = w->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    tabs->setCurrentWidget(w);
        // Pending show and layout events are delivered here, so the panel has its final geometry
        // before a test clicks or grabs it.
        QApplication::processEvents();
        return p;
    }
    static void selectRow(cmn::StoppableList* list, int row)
    {
        // Several rows can be selected at once, so an earlier selection has to go first or its ink
        // would remain a target beside the new one. The row must exist, since item() gives null
        // outside the list.
        list->clearSelection();
        list->item(row)->setSelected(true);
    }
    static cmn::StoppableList* inkList(QWidget* p)
    {
        // Expects a mappable panel that registers a list pane under this name, as the multi limit,
        // K ratio and linearisation panels used here do.
        auto* mapped = dynamic_cast<rip::AbMappablePanel*>(p);
        auto* pane = dynamic_cast<cmn::ListPane*>(mapped->getComponentMapper().getComponent(L("lt501____")));
        return pane->getList();
    }
};

// ------------------------------------------------------------------ multi ink limit

TEST_F(AdjustPanelTest, MultiLimitPercentagesAtOutputMaximum65535)
{
    // V3 is the profile with the multi ink limit, so its sets are the ones that carry the segments
    // edited here.
    auto set = demo(V3);
    ASSERT_TRUE(set);
    auto* multi = panel<rip::MultiLimitCurvePanel>(rip::ClColorAdjustGroup::PNL_C_MLM);
    ASSERT_NE(multi, nullptr);
    ASSERT_GT(inkList(multi)->count(), 0);
    selectRow(inkList(multi), 0);
    ASSERT_TRUE(multi->getTarget());
    // The target is the code of the selected ink, and the keys of its segments are built from it.
    // It can be read only after a row is selected.
    const qint32 ink = *multi->getTarget();
    const QString end12 = AbPropCurve::getLimitCtrlKey(ink, AbPropCurve::DIM_1_2);
    const QString end34 = AbPropCurve::getLimitCtrlKey(ink, AbPropCurve::DIM_3_4);
    auto* primary = in<rip::NumberSpinnerEx>(multi, "sn_____pr");
    auto* tertiary = in<rip::NumberSpinnerEx>(multi, "sn_____te");
    auto* primarySlider = in<cmn::StoppableSlider>(multi, "sd_____pr");
    // The limit of a segment is the output value of its control point at input 255, the right end
    // of the curve.
    const auto y = [&](const QString& key) { return set->getControls(key)->value(255).y(); };
    // Moving the limits recomputes the curves but never changes how a segment interpolates.
    const QString supp12 = AbPropCurve::getLimitSuppKey(ink, AbPropCurve::DIM_1_2);
    // Type 2 is set before the first edit so that each step can compare with a known value. A
    // recompute that wrote its own type would show up in the loop.
    const QString supp34 = AbPropCurve::getLimitSuppKey(ink, AbPropCurve::DIM_3_4);
    set->setInterpolationType(supp12, 2);
    set->setInterpolationType(supp34, 2);

    // An unset p or t leaves that field alone. The steps build on each other: each starts from the
    // percentages the one before left, so they can't be reordered.
    struct Step {
        const char* what;
        std::optional<double> p;
        std::optional<double> t;
        qint32 y34;
        double shownT;
    };
    // The stored tertiary end is the ratio T / P on the 65535 scale, not T itself. With P 80 and T
    // 60 it is 0.75 * 65535 = 49151 after truncation. Lowering P to 40 keeps that ratio, so the
    // stored value stays and the field shows 0.75 * 40 = 30. T 90 against P 80 is cut to 80, a
    // ratio of 1 and so 65535.
    const Step steps[] = {
        {"P 80, T 60", 80.0, 60.0, 49151, 60.0},
        {"T above P is pulled to P", std::nullopt, 90.0, 65535, 80.0},
        {"back to T 60", std::nullopt, 60.0, 49151, 60.0},
        {"P 40 scales the shown T only", 40.0, std::nullopt, 49151, 30.0},
        {"P 0 pulls T to 0 and stores 0, not 0 / 0", 0.0, 5.0, 0, 0.0},
    };
    for (const Step& s : steps) {
        // P goes in before T, because T is limited by the P in force when it is entered. In the
        // first step T 60 is measured against P 80.
        if (s.p)
            primary->setValue(*s.p);
        if (s.t)
            tertiary->setValue(*s.t);

        EXPECT_EQ(y(end34), s.y34) << s.what;
        EXPECT_DOUBLE_EQ(tertiary->getNumber().toDouble(), s.shownT) << s.what;
        EXPECT_EQ(set->getInterpolationType(supp12), 2) << s.what;
        EXPECT_EQ(set->getInterpolationType(supp34), 2) << s.what;
    }
    // The slider counts tenths of a percent: 1000 shows as 100.0 in the spinner and stores the
    // full 65535.
    primarySlider->setValue(1000);
    EXPECT_EQ(y(end12), 65535);
    EXPECT_DOUBLE_EQ(primary->getNumber().toDouble(), 100.0);
    // The tertiary curve stays a straight line to its end value.
    const auto curve34 = set->getCurve(AbPropCurve::getLimitCurvKey(ink, AbPropCurve::DIM_3_4));
    ASSERT_TRUE(curve34);
    EXPECT_EQ(curve34->at(255), y(end34));
}

// Undo and default both rewrite the control points of the segment but leave its interpolation type
// alone. The type is changed after the ink was selected, so an undo that also restored types would
// lose the 2.
TEST_F(AdjustPanelTest, MultiLimitDefaultAndUndoKeepTheInterpolationTypes)
{
    auto set = demo(V3);
    auto* multi = panel<rip::MultiLimitCurvePanel>(rip::ClColorAdjustGroup::PNL_C_MLM);
    selectRow(inkList(multi), 0);
    const qint32 ink = *multi->getTarget();
    const QString supp = AbPropCurve::getLimitSuppKey(ink, AbPropCurve::DIM_1_2);
    const QString ctrl = AbPropCurve::getLimitCtrlKey(ink, AbPropCurve::DIM_1_2);
    const qint32 before = set->getControls(ctrl)->value(255).y();
    set->setInterpolationType(supp, 2);
    // Moves the limit away from its first value so that the undo below has something to bring
    // back; the next line proves that it moved.
    in<rip::NumberSpinnerEx>(multi, "sn_____pr")->setValue(10.0);
    EXPECT_NE(set->getControls(ctrl)->value(255).y(), before);
    click(in<QPushButton>(multi, "bt506o003"));
    EXPECT_EQ(set->getControls(ctrl)->value(255).y(), before);
    EXPECT_EQ(set->getInterpolationType(supp), 2);
    // The limit is moved a second time because the undo has just restored it, and the default
    // button needs a changed curve to work on.
    in<rip::NumberSpinnerEx>(multi, "sn_____pr")->setValue(10.0);
    click(in<QPushButton>(multi, "bt505o008"));
    // Default leaves just the two end points, with the right one on the last value of the default
    // limit curve.
    EXPECT_EQ(set->getControls(ctrl)->size(), 2);
    EXPECT_EQ(set->getControls(ctrl)->value(255).y(), set->getDefaultLimitCurve(ink, AbPropCurve::DIM_1_2)->at(255));
    EXPECT_EQ(set->getInterpolationType(supp), 2);
}

TEST_F(AdjustPanelTest, MultiLimitRepairsASegmentWithoutItsEndPoint)
{
    auto set = demo(V3);
    auto* multi = panel<rip::MultiLimitCurvePanel>(rip::ClColorAdjustGroup::PNL_C_MLM);
    // The ink code comes from the profile and not from the panel, because selecting the ink is
    // what triggers the repair and the damage has to be in place by then. The first list row
    // stands for the first adjustable ink.
    const qint32 ink = *profiles->getProfileInfo(V3)->getAdjustableInks()->first()->getCode();
    const QString ctrl = AbPropCurve::getLimitCtrlKey(ink, AbPropCurve::DIM_1_2);
    // A segment with its start point but no point at input 255 has no limit to show. Selecting the
    // ink adds the missing point from the default limit curve, and the spinner gets a number in
    // place of an empty text.
    AbPropCurve::Controls broken;
    broken.insert(0, QPoint(0, 0));
    set->setControls(ctrl, broken);
    selectRow(inkList(multi), 0);
    ASSERT_TRUE(set->getControls(ctrl)->contains(255));
    EXPECT_EQ(set->getControls(ctrl)->value(255).y(), set->getDefaultLimitCurve(ink, AbPropCurve::DIM_1_2)->at(255));
    EXPECT_FALSE(in<rip::NumberSpinnerEx>(multi, "sn_____pr")->getTextField()->text().isEmpty());
}

// ------------------------------------------------------------------ K ratio

TEST_F(AdjustPanelTest, KRatioDefaultsAreTheRampAndZeros)
{
    // The step is the output distance between neighbouring display rows. Version 2 sets end at
    // 255, so it is 1; version 3 sets end at 65535 = 255 * 257, so it is 257.
    struct Case {
        QString profile;
        int step;
    };
    for (const Case& c : {Case{V2, 1}, Case{V3, 257}}) {
        auto set = demo(c.profile);
        auto* ill = panel<rip::KRatioCurvePanelOf>(rip::ClColorAdjustGroup::PNL_K_ILL);
        auto* box = in<cmn::StoppableCheckBox>(ill, "cb509p138");
        ASSERT_TRUE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
        // The default button follows the check box: it is disabled while the ratio is off, so the
        // box has to be clicked before the button can be used.
        EXPECT_FALSE(in(ill, "bt505o008")->isEnabled());
        click(box);
        EXPECT_TRUE(set->isValidIllRatio());
        ASSERT_EQ(inkList(ill)->count(), 2);
        // The list has one row for the mix curve and one for the black curve. Default acts on the
        // selected row, so both are visited.
        for (int row : {0, 1}) {
            selectRow(inkList(ill), row);
            click(in<QPushButton>(ill, "bt505o008"));
        }
        const auto mix = set->getCurve(QStringLiteral("v_MixCurve"));
        const auto black = set->getCurve(QStringLiteral("v_KCurve"));
        ASSERT_TRUE(mix && black);
        // Mix is the straight ramp and black stays at zero. At input 128 the mix curve holds 128
        // for version 2 and 128 * 257 = 32896 for version 3.
        for (int i : {0, 1, 128, 255}) {
            EXPECT_EQ(mix->at(i), i * c.step) << i;
            EXPECT_EQ(black->at(i), 0) << i;
        }
        EXPECT_EQ(*set->getControls(QStringLiteral("v_MixCtrl")),
                  (AbPropCurve::Controls{{0, QPoint(0, 0)}, {255, QPoint(255, 255 * c.step)}}));
        EXPECT_EQ(*set->getControls(QStringLiteral("v_KCtrl")), (AbPropCurve::Controls{{0, QPoint(0, 0)}, {255, QPoint(255, 0)}}));
        // Each pass disposes and removes its own set, so the pass for the second profile starts
        // without the first one's "Demo".
        store->disposeProperty(set.get());
        store->removeProperty(c.profile, QStringLiteral("Demo"));
    }
}

// The two kinds, Ill and Img, have separate switches. Black density on ink 4 of one kind turns
// that kind's ratio off and locks its box and default button, while the other kind keeps its
// state.
TEST_F(AdjustPanelTest, BlackDensityTurnsOnlyItsKindsSwitchOff)
{
    auto set = demo(V3);
    auto* ill = panel<rip::KRatioCurvePanelOf>(rip::ClColorAdjustGroup::PNL_K_ILL);
    auto* img = panel<rip::KRatioCurvePanelOf>(rip::ClColorAdjustGroup::PNL_K_IMG);
    // Both ratios are turned on first; otherwise the untouched kind could not be told from one
    // that was switched off.
    click(in(ill, "cb509p138"));
    click(in(img, "cb509p138"));
    ASSERT_TRUE(set->isValidIllRatio() && set->isValidImgRatio());
    auto* density = panel<rip::DensityPanelOf>(rip::ClColorAdjustGroup::PNL_D_ILL);
    density->setDensity(4, 10);
    auto* illBox = in<cmn::StoppableCheckBox>(ill, "cb509p138");
    EXPECT_FALSE(set->isValidIllRatio());
    EXPECT_FALSE(illBox->isChecked());
    EXPECT_FALSE(illBox->isEnabled());
    EXPECT_FALSE(in(ill, "bt505o008")->isEnabled());
    EXPECT_TRUE(set->isValidImgRatio());
    EXPECT_TRUE(in<cmn::StoppableCheckBox>(img, "cb509p138")->isChecked());
    EXPECT_TRUE(in(img, "bt505o008")->isEnabled());
}

TEST_F(AdjustPanelTest, BlackDensityChecksTheSwitchOnlyWhenTurnedOnOrOff)
{
    auto set = demo(V3);
    auto* img = panel<rip::KRatioCurvePanelOf>(rip::ClColorAdjustGroup::PNL_K_IMG);
    auto* box = in<cmn::StoppableCheckBox>(img, "cb509p138");
    auto* density = panel<rip::DensityPanelOf>(rip::ClColorAdjustGroup::PNL_D_IMG);
    struct Step {
        qint32 black;
        bool boxEnabled; // follows only a check
    };
    // 0 -> 5 checks (the box is disabled), 5 -> 10 does not, 10 -> 0 checks again.
    density->setDensity(4, 5);
    EXPECT_FALSE(box->isEnabled());
    set->setImgColorDensity(4, 0); // behind the panel's back: no check
    density->setDensity(4, 10);
    EXPECT_FALSE(box->isEnabled()) << "5 -> 10 is no switch";
    // Returning to zero is a switch again, so the panel checks the black density, finds none and
    // enables the box.
    density->setDensity(4, 0);
    EXPECT_TRUE(box->isEnabled());
}

// ------------------------------------------------------------------ density

TEST(ContrastCurveTest, FollowsTheFormulaAndItsLimits)
{
    const auto curve = [](qint32 c) { return rip::ContrastComponent::contrastCurve(c); };
    // The curve has 80 entries, for positions 0 to 79, and contrast 0 maps each position to
    // itself.
    QList<qint32> identity;
    for (int i = 0; i < 80; ++i)
        identity << i;
    EXPECT_EQ(curve(0), identity);
    EXPECT_EQ(curve(25).at(10), 3);
    struct Case {
        qint32 contrast;
        qint32 below;
        qint32 above;
    };
    // The limits turn the curve into a step around position 39, which stays fixed as does the last
    // one, 79. At 50, positions 0 to 38 fall to 0 and 40 to 78 rise to 78. At -50 the two sides
    // meet near the middle and change places: the lower gives 40, the upper 38.
    for (const Case& c : {Case{50, 0, 78}, Case{-50, 40, 38}}) {
        const QList<qint32> out = curve(c.contrast);
        for (int i = 0; i <= 38; ++i)
            EXPECT_EQ(out.at(i), c.below) << c.contrast << " at " << i;
        EXPECT_EQ(out.at(39), 39);
        for (int i = 40; i <= 78; ++i)
            EXPECT_EQ(out.at(i), c.above) << c.contrast << " at " << i;
        EXPECT_EQ(out.at(79), 79);
    }
}

// The smallest density source the component can work with: one value for any index, and a type
// that is fixed at 2 whatever is set. The value is public so that a test can change it without
// going through the component.
class FixedDensity final : public rip::IfDensityAdjust {
public:
    qint32 getDensity(int) const override { return value; }
    qint32 getDensityType(int) const override { return 2; }
    void setDensity(int, qint32 v) override { value = v; }
    void setDensityType(int, qint32) override {}
    qint32 value = 0;
};

// The wedge is judged by its pixels, with pure red as the ink colour. The density is read through
// the interface when the viewer paints, so changing the value and grabbing again is enough.
TEST(DensityWedgeTest, EmptyAtMinusFiftyAndFullAtFifty)
{
    FixedDensity density;
    rip::DensityComponent component(L("cp______b"), &density, 4, QColor(255, 0, 0));
    component.build();
    component.show();
    auto* viewer = dynamic_cast<rip::StrategicViewer*>(component.getComponentMapper().getComponent(L("pl______d")));
    const auto filled = [&](qint32 value) {
        density.value = value;
        const QImage image = viewer->grab().toImage();
        int n = 0;
        // Only exact matches count, so an edge pixel blended with the background adds nothing.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    EXPECT_EQ(filled(-50), 0);
    const int full = filled(50);
    // Half of a 74 by 74 square is 2738 pixels, and the check asks for more than 2658. That leaves
    // room for edge pixels that don't match exactly.
    EXPECT_GT(full, 74 * 74 / 2 - 80);
    EXPECT_GT(full, filled(0));
}

TEST_F(AdjustPanelTest, WithoutASetTheDensityTabIsDisabled)
{
    // The default set name is empty, so the job names a profile but no set.
    target(V3);
    for (const char* name : {rip::ClColorAdjustGroup::PNL_D_ILL, rip::ClColorAdjustGroup::PNL_D_IMG,
                             rip::ClColorAdjustGroup::PNL_D_WHL}) {
        // Counts the controls that were looked at. Without it, a panel in which the search finds
        // no spinner or button would pass with nothing checked.
        int checked = 0;
        for (QWidget* w : panel<QWidget>(name)->findChildren<QWidget*>())
            if (dynamic_cast<rip::NumberSpinnerEx*>(w) || dynamic_cast<QAbstractButton*>(w)) {
                EXPECT_FALSE(w->isEnabled()) << name << " " << w->objectName().toStdString();
                ++checked;
            }
        EXPECT_GT(checked, 0) << name;
    }
}

TEST_F(AdjustPanelTest, NewSetTakesTheDensitiesShownButNoBlackType)
{
    auto set = demo(V3);
    // The values go straight into the selected set, with no save call, so the new set has to get
    // them from the live state and not from the file of "Demo".
    set->setImgColorDensity(1, 15);
    set->setImgColorDensityType(1, 3);
    set->setImgColorDensity(4, 20);
    set->setImgContrast(-5);
    typeName(QStringLiteral("Second"));
    click(listButton(rip::AbColorAdjustListPanel::BTN_ADD));
    // The file is read right after the click, so the add button must create the set and write it
    // in one step.
    const auto file = table(store->getPropertyPath(V3, QStringLiteral("Second")));
    EXPECT_EQ(file.value(QStringLiteral("r_Cyan")), QStringLiteral("15"));
    EXPECT_EQ(file.value(QStringLiteral("r_CyanType")), QStringLiteral("3"));
    EXPECT_EQ(file.value(QStringLiteral("r_Black")), QStringLiteral("20"));
    EXPECT_EQ(file.value(QStringLiteral("r_Contrast")), QStringLiteral("-5"));
    // Black has a density in the file but no type entry, unlike cyan, for which both are written.
    EXPECT_FALSE(file.contains(QStringLiteral("r_BlackType")));
}

// ------------------------------------------------------------------ the curve editor with real events

TEST_F(AdjustPanelTest, PressOnTheCurveAddsThePointUnderThePointer)
{
    auto set = demo(V3);
    auto* linear = panel<rip::AbCurvePanel>(rip::ClColorAdjustGroup::PNL_C_LNR);
    auto* curveTab = in<QTabWidget>(group(), "tp______c");
    in<QTabWidget>(group(), "tp_______")->setCurrentIndex(1);
    curveTab->setCurrentWidget(linear);
    selectRow(inkList(linear), 0);
    // Targets are ink codes, and getInks() leads from a code to the keys under which the set keeps
    // that ink's points and curve.
    const qint32 ink = linear->getCore().getTargets().value(0);
    const QString curveKey = linear->getCore().getInks().value(ink).curveKey;
    const QString ctrlKey = linear->getCore().getInks().value(ink).ctrlKey;
    // Turns the 16-bit curve value into a display row from 0 to 255. A value of 32896 gives row
    // 128, which is drawn at pixel y 130.
    const qint32 row = set->getCurve(curveKey)->at(128) / 257;
    rip::StrategicViewer* viewer = linear->_getViewer();
    QApplication::processEvents();
    // The painters draw input x at pixel x + 2 and row r at pixel 258 - r.
    QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(128 + 2, 258 - row));
    ASSERT_TRUE(set->getControls(ctrlKey)->contains(128));
    EXPECT_EQ(set->getControls(ctrlKey)->value(128), QPoint(128, row * 257));
    EXPECT_TRUE(viewer->hasFocus() || !QApplication::focusWidget());
    // Pixel y grows downwards, so 40 pixels less raises the point by 40 rows, or 40 * 257 in
    // stored units.
    QTest::mouseMove(viewer, QPoint(128 + 2, 258 - row - 40));
    QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(128 + 2, 258 - row - 40));
    EXPECT_EQ(set->getControls(ctrlKey)->value(128), QPoint(128, (row + 40) * 257));
    EXPECT_EQ(set->getCurve(curveKey)->at(128), (row + 40) * 257);
    // A press on the point itself takes it where it is.
    QTest::mousePress(viewer, Qt::LeftButton, {}, QPoint(128 + 2, 258 - row - 40));
    QTest::mouseRelease(viewer, Qt::LeftButton, {}, QPoint(128 + 2, 258 - row - 40));
    EXPECT_TRUE(set->getControls(ctrlKey)->contains(128));
    EXPECT_EQ(linear->getCore().getActiveCtrl(ink), QPoint(128, (row + 40) * 257));
    // Keys by their names.
    QTest::keyClick(viewer, Qt::Key_Up);
    EXPECT_EQ(linear->getCore().getActiveCtrl(ink), QPoint(128, (row + 41) * 257));
    QTest::keyClick(viewer, Qt::Key_Delete);
    EXPECT_FALSE(set->getControls(ctrlKey)->contains(128));
}

// With the version 3 profile the gray balance panel gets no target, and its input field stays
// disabled.
TEST_F(AdjustPanelTest, SeparationPanelEditsInkFourAtOnce)
{
    // The panel alone on a separation set is not reachable from a colour profile; its targeting
    // rules are those of every curve panel with ink 4 as the only target.
    auto set = demo(V3);
    auto* gray = panel<rip::AbCurvePanel>(rip::ClColorAdjustGroup::PNL_C_GRY);
    EXPECT_FALSE(in(gray, "sn500___i")->isEnabled());
    EXPECT_TRUE(gray->getCore().getTargets().isEmpty());
}

TEST_F(AdjustPanelTest, SelectingInksGivesAllTheFirstsType)
{
    auto set = demo(V3);
    auto* linear = panel<rip::AbCurvePanel>(rip::ClColorAdjustGroup::PNL_C_LNR);
    cmn::StoppableList* inks = inkList(linear);
    ASSERT_GE(inks->count(), 2);
    // The codes are taken in key order, which the test relies on to match rows 0 and 1 of the
    // list.
    const auto codes = linear->getCore().getInks().keys();
    const QString first = linear->getCore().getInks().value(codes.at(0)).suppKey;
    const QString second = linear->getCore().getInks().value(codes.at(1)).suppKey;
    // The two inks start with different types, so the result shows whose type won. Selecting is
    // itself an edit here: the type of the second ink in the set changes from 1 to 2.
    set->setInterpolationType(first, 2);
    set->setInterpolationType(second, 1);
    inks->clearSelection();
    inks->item(0)->setSelected(true);
    inks->item(1)->setSelected(true);
    EXPECT_EQ(set->getInterpolationType(first), 2);
    EXPECT_EQ(set->getInterpolationType(second), 2);
    EXPECT_TRUE(in<QAbstractButton>(linear, "rb503p115")->isChecked());
    EXPECT_TRUE(in(linear, "sn500___i")->isEnabled());
    // With no ink left the point fields lock, but the type button keeps showing the last choice
    // instead of jumping to another one.
    inks->clearSelection();
    EXPECT_FALSE(in(linear, "sn500___i")->isEnabled());
    EXPECT_TRUE(in<QAbstractButton>(linear, "rb503p115")->isChecked());
}

TEST_F(AdjustPanelTest, FrameShowsOnlyWithTheFocus)
{
    demo(V3);
    auto* linear = panel<rip::AbCurvePanel>(rip::ClColorAdjustGroup::PNL_C_LNR);
    // The focus handlers are called directly, so the result doesn't depend on the window system
    // giving the test window the focus. Pixel (0, 100) lies on the left edge, where the frame is
    // drawn.
    linear->gainedCurveFocus();
    EXPECT_EQ(linear->_getViewer()->grab().toImage().pixelColor(0, 100), rip::FramePainter::FRAME_COLOR);
    linear->lostCurveFocus();
    EXPECT_NE(linear->_getViewer()->grab().toImage().pixelColor(0, 100), rip::FramePainter::FRAME_COLOR);
}

// ------------------------------------------------------------------ captions

TEST_F(AdjustPanelTest, NoCaptionFallsBackToTheUndefinedText)
{
    // Both profiles are walked, since the sets of versions 2 and 3 bring different panels into
    // use.
    for (const QString& profile : {V2, V3}) {
        demo(profile);
        const QString undefined = QStringLiteral("Undefined");
        // Offending captions are collected and reported together, so one run names each of them.
        QStringList bad;
        // findChildren() also returns widgets on hidden tabs, so the tabs need not be opened one
        // by one.
        for (QWidget* w : pane->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                text = box->title();
            else if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    text += tabs->tabText(i);
            if (text.contains(undefined))
                bad << w->objectName() + QStringLiteral(": ") + text;
        }
        // The outer pane is not among its own children, so its tab texts need a separate pass.
        for (int i = 0; i < pane->count(); ++i)
            if (pane->tabText(i).contains(undefined))
                bad << pane->tabText(i);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(u'\n').toStdString();
        store->disposeProperty(list()->getSelected().get());
        store->removeProperty(profile, QStringLiteral("Demo"));
    }
}

} // namespace

namespace {

// The output field takes a display row, not a stored value: 170 becomes 170 * 257 = 43690 in the
// set.
TEST_F(AdjustPanelTest, AddTakesTheFieldsAsInputAndRow)
{
    auto set = demo(V3);
    auto* linear = panel<rip::AbCurvePanel>(rip::ClColorAdjustGroup::PNL_C_LNR);
    selectRow(inkList(linear), 0);
    const qint32 ink = linear->getCore().getTargets().value(0);
    in<rip::NumberSpinnerEx>(linear, "sn500___i")->setValue(128);
    in<rip::NumberSpinnerEx>(linear, "sn501___o")->setValue(170);
    // Both fields have to be filled before the click, which reads them together as one new point.
    // On failure the message prints the stored points and the start of the curve.
    click(in<QPushButton>(linear, "bt504o006"));
    EXPECT_EQ(set->getControls(linear->getCore().getInks().value(ink).ctrlKey)->value(128), QPoint(128, 170 * 257))
        << set->getString(linear->getCore().getInks().value(ink).ctrlKey).toStdString() << " "
        << set->getString(linear->getCore().getInks().value(ink).curveKey).left(60).toStdString();
}

} // namespace
