// The special-colour sub-tab on the demo profile 1092 of model 013302 (special ink sets White,
// White Clear, Clear, Clear Double, and here a set of two generic special inks around a clear
// one): emphasis and composition rows, percent and value, the tabs shown for the set, the
// order switches, the ink-limit curves and the set list.

#include "rip/adjust/AdjustFixture.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableList.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "cmn/widgets/StoppableTabbedPane.h"
#include "rip/adjust/SpecialColorAdjustControler.h"
#include "rip/adjust/AdjustControlers.h"
#include "rip/db/ClProfileControlers.h"
#include "rip/db/SpProfileControlers.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/editor/EditorControler.h"
#include "rip/editor/color/special/SpecialColorAdjustGroup.h"
#include "rip/editor/color/special/SpecialColorAdjustListPanel.h"
#include "rip/editor/color/special/SpecialColorAdjustPanel.h"
#include "rip/editor/color/special/SpecialColorCompositionPanel.h"
#include "rip/editor/color/special/SpecialInkEmphasisPanel.h"
#include "rip/editor/color/special/SpecialInkLimitCurvePanel.h"
#include "rip/editor/color/special/SpecialInkRows.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropSpecialColorAdjust.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/NumberSpinnerEx.h"
#include "support/UndefinedTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
const QString MODEL = QStringLiteral("013302");
const QString V3 = QStringLiteral("RT1620C_MatteVinyl_720x1440_v3.icc");
constexpr int PRINTER = 4;
// The special ink sets of 1092 by code; 5 is made by the fixture: 131, 136, 133.
constexpr qint32 WHITE = 1, WHITE_CLEAR = 2, CLEAR = 3, GENERIC = 5;

using rip::SpecialInkRows;

// Each test calls build() to make the panel and show() to point it at a job, then acts on the
// widgets and reads the results from edit and print, which the panel shares with the test. The
// database rows, printer and controlers are set up anew for each test.
class SpecialColorTabTest : public adjusttest::AdjustFixture {
protected:
    void SetUp() override
    {
        AdjustFixture::SetUp();
        // Only 131 and 133 are inserted. The set below also uses 136, which is not added here, so
        // the base fixture's data has to bring it.
        execSql(QStringLiteral("INSERT INTO InkColor (InkColorCode, InkColorName, InkColorInfo) VALUES "
                               "(131, 'Special', 0), (133, 'Special 2', 0)"));
        execSql(QStringLiteral("INSERT INTO SpecialInkset (SpecialSetCode, SpecialSetName) VALUES (5, 'Generic')"));
        execSql(QStringLiteral("INSERT INTO SpecialInksetInk (SpecialSetCode, Position, InkColorCode) VALUES "
                               "(5, 0, 131), (5, 1, 136), (5, 2, 133)"));
        execSql(QStringLiteral("INSERT INTO ProfileSpecialInkset (DeviceProfileCode, Position, SpecialSetCode) "
                               "VALUES (1092, 9, 5)"));
        model = printerModel();
        printer(PRINTER, MODEL);
        // The editor controler is shared by the whole process. It is disposed here and again in
        // TearDown so that no test starts with the state of another one.
        rip::EditorControler::disposeInstance();
        // These look-ups are static and outlive the fixture, which is why TearDown replaces them
        // with empty ones. Two find a controler by printer number, two tell by code or by name
        // whether a profile is installed. The latter answer false for a null controler instead of
        // dereferencing it.
        rip::ClassUtil::setDeviceProfileControlerSources(
            [](qint32 n) -> rip::AbDeviceProfileControler* { return rip::ClProfileControlers::getInstance().getControler(n); },
            [](qint32 n) -> rip::AbDeviceProfileControler* { return rip::SpProfileControlers::getInstance().getControler(n); },
            [](rip::AbDeviceProfileControler* c, std::optional<qint32> code) { return c && c->isProfileInstalled(code); },
            [](rip::AbDeviceProfileControler* c, const QString& name) { return c && c->isProfileInstalled(name); });
        profiles = rip::ClProfileControlers::getInstance().getControler(PRINTER);
        store = rip::SpecialColorAdjustControlers::getInstance().getControler(PRINTER);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // profiles and store without checking them again. TearDown still runs in that case.
        ASSERT_NE(profiles, nullptr);
        ASSERT_NE(store, nullptr);
        edit = std::make_shared<rip::XmlEdit>();
        print = std::make_shared<rip::XmlPrint>();
        print->setPrinter(PRINTER);
        print->setDeviceProfileName(V3);
    }
    void TearDown() override
    {
        // The widgets go first, while the profile look-ups and the controlers they were given
        // still exist. After this line sub must not be used.
        pane.reset();
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        rip::EditorControler::disposeInstance();
        AdjustFixture::TearDown();
    }

    // The model number is cut after four characters, so 013302 becomes "0133" and "02". The
    // argument switches automatic composition only; composition quality and over-print
    // specification stay on in both variants, so a test that passes false changes a single
    // condition.
    std::shared_ptr<dbtest::TestPropModel> printerModel(bool composes = true)
    {
        auto m = std::make_shared<dbtest::TestPropModel>(MODEL.left(4), MODEL.mid(4));
        m->set(L(rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION), composes);
        m->set(L(rip::AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION_QUALITY), true);
        m->set(L(rip::AbPropModel::F_OVER_PRINT_COLOR_SPECIFICATION), true);
        return m;
    }

    // May be called several times in a test. Assigning the new pane destroys the one before, and
    // sub is replaced right after, so widget pointers taken from an earlier build are no longer
    // valid. Without a model argument the fixture's composing model is used.
    rip::SpecialColorAdjustPanel* build(qint32 mode = 0, std::shared_ptr<rip::AbPropModel> withModel = nullptr)
    {
        pane = std::make_unique<QTabWidget>();
        sub = new rip::SpecialColorAdjustPanel(nullptr, L("pl___p600"), pane.get(), mode, store, profiles,
                                               withModel ? withModel : model);
        sub->build();
        pane->resize(1000, 760);
        pane->show();
        return sub;
    }
    // The job on a special ink set, targeted and shown as the colour tab does it.
    void show(qint32 inkset)
    {
        // The set code is on the print document before the panel is targeted, and the display
        // comes last, because the tabs, groups and rows depend on the set. Code 0 stands for a job
        // without special inks.
        print->setSpecialColorset(inkset);
        sub->forceSetTarget(edit, print);
        sub->forceDisp();
    }

    // Gives null both for an unknown name and for a widget that is not a W. With the default
    // QWidget a null therefore means that the row does not exist, which is how the tests prove
    // that an ink has none.
    template <class W = QWidget>
    static W* in(rip::AbMappablePanel* panel, const QString& name)
    {
        return dynamic_cast<W*>(panel->getComponentMapper().getComponent(name));
    }
    rip::SpecialInkEmphasisPanel* emphasis() const { return sub->getEmphasisPanel(); }
    rip::SpecialColorCompositionPanel* composition() const { return sub->getCompositionPanel(); }
    // Goes through the widget, so a change reaches the job by the panel's own handlers. The
    // assertion returns from this helper only; the calling test goes on after a null spinner and
    // fails at its later checks.
    static void setSpinner(rip::NumberSpinnerEx* spinner, int value)
    {
        ASSERT_NE(spinner, nullptr);
        spinner->setValue(value);
    }
    // A null element becomes -1, which no density can be. A missing array and an empty one both
    // give an empty list, so tests that care about the difference compare the pointer itself with
    // nullptr.
    static QList<qint32> values(const rip::XmlEdit::IntArrayRef& a)
    {
        QList<qint32> out;
        if (a)
            for (const auto& v : *a)
                out << v.value_or(-1);
        return out;
    }
    // Object names in display order, so the comparisons cover the order of the tabs too and do not
    // depend on the caption texts.
    QStringList tabNames() const
    {
        QStringList out;
        for (int i = 0; i < sub->getTabs()->count(); ++i)
            out << sub->getTabs()->widget(i)->objectName();
        return out;
    }

    std::shared_ptr<dbtest::TestPropModel> model;
    // Both controlers are borrowed from their singletons and are not deleted by the fixture.
    rip::AbDeviceProfileControler* profiles = nullptr;
    rip::SpecialColorAdjustControler* store = nullptr;
    std::unique_ptr<QTabWidget> pane;
    rip::SpecialColorAdjustPanel* sub = nullptr;
    std::shared_ptr<rip::XmlEdit> edit;
    std::shared_ptr<rip::XmlPrint> print;
};

// 50 % is 127.5 of 255 and rounds up to 128, and 1 % is 2.55 and becomes 3. The other way, 127 is
// 49.8 % and 128 is 50.2 %, so both read 50, while 1 is 0.4 % and reads 0.
TEST(SpecialInkRowsTest, PercentAndValueRoundHalfUpBothWays)
{
    struct Case {
        qint32 percent;
        qint32 value;
    };
    for (const Case c : {Case{20, 51}, Case{50, 128}, Case{1, 3}, Case{100, 255}, Case{0, 0}})
        EXPECT_EQ(SpecialInkRows::perToValue(c.percent), c.value) << c.percent;
    for (const Case c : {Case{20, 51}, Case{50, 127}, Case{50, 128}, Case{0, 1}, Case{100, 255}})
        EXPECT_EQ(SpecialInkRows::valueToPer(c.value), c.percent) << c.value;
    // Percent survives the trip through a value, since rounding to a whole value shifts it by at
    // most 0.2 %. The reverse does not hold: 127 reads 50 and would come back as 128. This is why
    // showing a stored value must not write it.
    for (qint32 p = 0; p <= 100; ++p)
        EXPECT_EQ(SpecialInkRows::valueToPer(SpecialInkRows::perToValue(p)), p);
}

TEST(SpecialInkRowsTest, GenericInksTakeTheLoadedSpecialInkAtTheirPosition)
{
    struct Case {
        QList<qint32> set;
        std::optional<QList<qint32>> loaded;
        QList<qint32> shown;
    };
    // In turn: both generic inks replaced, nothing known about the loaded inks, a loaded list
    // shorter than the set, and a set of concrete inks. In the third case only position 0 has a
    // loaded ink, so 133 and 134 stay. In the last one 15 and 136 stay although 17 and 9 are
    // loaded, because only generic codes are replaced.
    const Case cases[] = {
        {{131, 133}, QList<qint32>{15, 17}, {15, 17}},
        {{131, 133}, std::nullopt, {131, 133}},
        {{131, 133, 134}, QList<qint32>{15}, {15, 133, 134}},
        {{15, 136}, QList<qint32>{17, 9}, {15, 136}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpecialInkRows::shownCodes(c.set, c.loaded), c.shown);
    // A row name is the prefix, the ink code padded to three digits and the position in the set:
    // 15 at position 0 ends in "0150". The position keeps the names apart when an ink occurs
    // twice.
    EXPECT_EQ(SpecialInkRows::inkName(SpecialInkRows::LBL_INK, 15, 0), L("lb__ii0150"));
}

// Inks A, clear, B: density rows at positions 0 and 2, and the second one edits density
// element 1. The job's arrays are missing (its special ink set came with its print
// condition): shown as 0 and 255, and the first edit makes them at their full size.
TEST_F(SpecialColorTabTest, EmphasisRowsSkipTheClearInkAndAMissingArrayIsMadeOnTheFirstEdit)
{
    build();
    // The emphasis spinners are disabled while emphasis is off, so it is switched on before the
    // display.
    edit->setSpecialInkEmphasis(true);
    // Guards the premise of the test: if the job already had these arrays, the edits below would
    // not show that a missing one is created.
    ASSERT_EQ(edit->getSpecialInkEmphasisMaxDensity(), nullptr);
    ASSERT_EQ(edit->getSpecialColorCompositionDensity(), nullptr);
    show(GENERIC);
    ASSERT_EQ(SpecialInkRows::setCodes(print.get()), (QList<qint32>{131, 136, 133}));
    EXPECT_NE(in(emphasis(), L("lb__ii1310")), nullptr);
    EXPECT_EQ(in(emphasis(), L("lb__ii1361")), nullptr);
    EXPECT_NE(in(emphasis(), L("lb__ii1332")), nullptr);
    // Spinner names carry the position in the set and not the row number, so the clear ink leaves
    // a gap at 1 and the second row is found under 2.
    EXPECT_EQ(in(emphasis(), SpecialInkRows::spinnerName(1)), nullptr);
    auto* second = in<rip::NumberSpinnerEx>(emphasis(), SpecialInkRows::spinnerName(2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getNumber().toInt(), 0);
    // The emphasis array counts only the inks that are not clear, so position 2 writes element 1.
    // 50 % is stored as 128, and element 0 gets the default 0 that its row was showing.
    setSpinner(second, 50);
    EXPECT_EQ(values(edit->getSpecialInkEmphasisMaxDensity()), (QList<qint32>{0, 128}));

    // Composition: every position has a row, clear ones in the clear group; a missing array
    // reads 255 (100 %) and is made with 255 for the others.
    auto* clear = in<rip::NumberSpinnerEx>(composition(), SpecialInkRows::spinnerName(1));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->getNumber().toInt(), 100);
    // Unlike the emphasis array, this one has an element for each position, clear inks included.
    // Position 1 writes element 1, and the two neighbours are filled with 255.
    setSpinner(clear, 50);
    EXPECT_EQ(values(edit->getSpecialColorCompositionDensity()), (QList<qint32>{255, 128, 255}));
    // A missing over-print array reads true and is sized as the set (the boxes take edits
    // once the order is enabled).
    sub->forceSetSpecialColorOrderEnabled(true);
    sub->forceDisp();
    auto* box = in<cmn::StoppableCheckBox>(composition(), SpecialInkRows::inkName("cb__i", 133, 2));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    // Cleared again after the display, so that the array found below can only come from the click.
    // The box was checked, so the click stores false at position 2 and true for the two others.
    print->setOverPrintColor(nullptr);
    box->click();
    ASSERT_NE(print->getOverPrintColor(), nullptr);
    EXPECT_EQ(*print->getOverPrintColor(), (QList<bool>{true, true, false}));
}

TEST_F(SpecialColorTabTest, PointsAndDensitiesAreWrittenOnlyWhenTheirSpinnerChanges)
{
    build();
    edit->setSpecialInkEmphasis(true);
    // 50 is chosen because it does not survive the trip through percent: it is 19.6 %, shows as
    // 20, and 20 % would be written back as 51. The 127 below is the same kind of value, shown as
    // 50 and written back as 128. An unwanted write therefore becomes visible.
    edit->setSpecialInkEmphasisCmykPoint(50);
    edit->setSpecialInkEmphasisRgbPoint(255);
    edit->setSpecialColorComposition(true);
    edit->setSpecialColorCompositionDensity(std::make_shared<rip::XmlEdit::IntArray>(rip::XmlEdit::IntArray{127, 255}));
    show(WHITE_CLEAR);
    auto* cmyk = in<rip::NumberSpinnerEx>(emphasis(), L(rip::SpecialInkEmphasisPanel::SPI_CMYK_LIMIT));
    auto* rgb = in<rip::NumberSpinnerEx>(emphasis(), L(rip::SpecialInkEmphasisPanel::SPI_RGB_LIMIT));
    auto* white = in<rip::NumberSpinnerEx>(composition(), SpecialInkRows::spinnerName(0));
    ASSERT_TRUE(cmyk && rgb && white);
    EXPECT_EQ(cmyk->getNumber().toInt(), 20);
    EXPECT_EQ(rgb->getNumber().toInt(), 255);
    EXPECT_EQ(white->getNumber().toInt(), 50);
    // Shown, nothing written.
    EXPECT_EQ(edit->getSpecialInkEmphasisCmykPoint(), 50);
    EXPECT_EQ(values(edit->getSpecialColorCompositionDensity()), (QList<qint32>{127, 255}));
    // The spinner already reads 20, so no change is signalled and the stored 50 is not rounded to
    // 51.
    setSpinner(cmyk, 20);
    EXPECT_EQ(edit->getSpecialInkEmphasisCmykPoint(), 50) << "the same percent is no change";
    // The detour over 19 makes the second call a real change. Then 20 % is written as 20 * 255 /
    // 100 = 51.
    setSpinner(cmyk, 19);
    setSpinner(cmyk, 20);
    EXPECT_EQ(edit->getSpecialInkEmphasisCmykPoint(), 51);
    // This point is edited as the plain value and not as a percentage: the range starts at 204,
    // and 230 is stored as 230.
    EXPECT_EQ(rgb->getMinimum(), 204.0);
    setSpinner(rgb, 230);
    EXPECT_EQ(edit->getSpecialInkEmphasisRgbPoint(), 230);
    // Emphasis off disables the spinners and keeps the values.
    in<cmn::StoppableCheckBox>(emphasis(), L(rip::SpecialInkEmphasisPanel::CHK_EMPHASIS))->click();
    // The fallback of true lets a missing flag fail as well; the click has to store an explicit
    // false.
    EXPECT_FALSE(edit->getSpecialInkEmphasis().value_or(true));
    EXPECT_FALSE(cmyk->isEnabled());
    EXPECT_EQ(edit->getSpecialInkEmphasisRgbPoint(), 230);
}

// The tabs and groups the set shows: only clear inks have no emphasis and only the clear
// group; the emphasis comes back first with the selected tab kept; an empty set shows the
// over-print and composition groups without rows.
TEST_F(SpecialColorTabTest, TheSetDecidesTheTabsAndGroupsShown)
{
    build();
    show(WHITE);
    EXPECT_EQ(tabNames(), (QStringList{L("pl___t208"), L("pl___t209"), L("pl___p113")}));
    // The composition tab is selected so that the later return of the emphasis tab in front of it
    // moves its index from 0 to 1. Keeping the index instead of the widget would then switch the
    // user to another tab.
    sub->getTabs()->setCurrentWidget(composition());
    print->setSpecialColorset(CLEAR);
    sub->forceSpecialColorsetChanged();
    show(CLEAR);
    EXPECT_EQ(tabNames(), (QStringList{L("pl___t209"), L("pl___p113")}));
    // isVisibleTo asks whether the group would show if the composition panel did, so the answer
    // does not depend on which tab is in front. The named group must exist, as the result of the
    // look-up is not checked.
    const auto visible = [this](const char* name) { return in(composition(), L(name))->isVisibleTo(composition()); };
    EXPECT_FALSE(visible(rip::SpecialColorCompositionPanel::PNL_COMPOSITION));
    EXPECT_FALSE(visible(rip::SpecialColorCompositionPanel::PNL_OVER));
    EXPECT_TRUE(visible(rip::SpecialColorCompositionPanel::PNL_CLEAR));
    print->setSpecialColorset(WHITE);
    // The notification alone has to bring the emphasis tab back; the two checks that follow run
    // before the next display. value(0) gives an empty string for an empty list, so having no tabs
    // at all fails the comparison without an out-of-range access.
    sub->forceSpecialColorsetChanged();
    EXPECT_EQ(tabNames().value(0), L("pl___t208"));
    EXPECT_EQ(sub->getTabs()->currentWidget(), composition());
    show(WHITE);
    EXPECT_TRUE(visible(rip::SpecialColorCompositionPanel::PNL_COMPOSITION));
    EXPECT_FALSE(visible(rip::SpecialColorCompositionPanel::PNL_CLEAR));
    show(0);
    EXPECT_TRUE(composition()->getShownInks().isEmpty());
    EXPECT_TRUE(visible(rip::SpecialColorCompositionPanel::PNL_COMPOSITION));
    EXPECT_EQ(in(composition(), SpecialInkRows::spinnerName(0)), nullptr);
    EXPECT_EQ(tabNames().value(0), L("pl___t208")) << "an empty set is not only clear";
}

// The first case meets both conditions, and each of the others breaks one of them.
TEST_F(SpecialColorTabTest, CompositionTabOnlyOnAComposingModelOutsideCompositeEditing)
{
    struct Case {
        bool composes;
        qint32 mode;
        bool shown;
    };
    for (const Case c : {Case{true, rip::AbJobEditor::JOB_EDIT_MODE_JOBS, true},
                         Case{true, rip::AbJobEditor::JOB_EDIT_MODE_COMPOSITE, false},
                         Case{false, rip::AbJobEditor::JOB_EDIT_MODE_JOBS, false}}) {
        // No job is shown here: the model and the edit mode given to the constructor decide about
        // the tab as soon as the panel is built.
        build(c.mode, printerModel(c.composes));
        EXPECT_EQ(tabNames().contains(L("pl___t209")), c.shown) << c.composes << " " << c.mode;
    }
}

// Either condition alone enables the radios, so the test tries them one after the other: first the
// flag set on the panel, then over-print in the print document.
TEST_F(SpecialColorTabTest, OrderRadiosWaitForOverPrintOrAComposingJob)
{
    build();
    show(WHITE);
    auto* order = in<cmn::StoppableRadioButton>(composition(), L(rip::SpecialColorCompositionPanel::RDO_ORDER_COLOR_SPECIAL));
    ASSERT_NE(order, nullptr);
    EXPECT_FALSE(order->isEnabled());
    sub->forceSetSpecialColorOrderEnabled(true);
    EXPECT_FALSE(order->isEnabled()) << "read at the next display";
    sub->forceDisp();
    EXPECT_TRUE(order->isEnabled());
    order->click();
    EXPECT_EQ(print->getSpecialColorCompositionOrder(), rip::XmlPrint::IDX_COMPOSITE_COLOR_SPECIAL);
    // The first condition is withdrawn, so that the enabled state below can only come from
    // over-print.
    sub->forceSetSpecialColorOrderEnabled(false);
    print->setSpecialColorOverPrint(true);
    sub->forceDisp();
    EXPECT_TRUE(order->isEnabled());
}

TEST_F(SpecialColorTabTest, InkLimitsEditOnRowsOf257AndAnUnknownKindClearsBothRadios)
{
    build();
    show(WHITE_CLEAR);
    auto* name = in<QLineEdit>(sub->getGroup()->getListPanel(), L(rip::AbAdjustSetListPanel::TXT_FILE));
    // The add button takes the name of the new set from this field. The set it makes becomes the
    // selected one, its name goes into the job, and the limit panel edits that same object.
    name->setText(L("Demo"));
    in<QPushButton>(sub->getGroup()->getListPanel(), L(rip::AbAdjustSetListPanel::BTN_ADD))->click();
    const auto set = sub->getGroup()->getListPanel()->getSelected();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(edit->getSpecialColorAdjustFile(), L("Demo"));
    rip::SpecialInkLimitCurvePanel* limits = sub->getGroup()->getLimitPanel();
    EXPECT_EQ(limits->getTarget(), set);
    EXPECT_EQ(limits->getCore().getOutputDot(), 257);
    // The order of the keys matters, because list index 1 is used below to select ink 136.
    EXPECT_EQ(limits->getCore().getInks().keys(), (QList<qint32>{15, 136}));
    // The clear ink stored without a kind.
    set->setInterpolationType(rip::PropSpecialColorAdjust::getLimitSuppKey(136), rip::PropSpecialColorAdjust::SUPP_NONE);
    auto* inks = dynamic_cast<cmn::ListPane*>(limits->getComponentMapper().getComponent(L("lt501____")))->getList();
    inks->setSelectedIndex(1);
    auto* spline = in<cmn::StoppableRadioButton>(limits, L("rb503p115"));
    auto* line = in<cmn::StoppableRadioButton>(limits, L("rb504p116"));
    EXPECT_FALSE(spline->isChecked());
    EXPECT_FALSE(line->isChecked());
    // A press on the straight default at input 128 (row 128) takes a point at 128 * 257.
    limits->setControlPoint(QPoint(128, 128));
    // One step up is one output row of 257: the point goes from 128 * 257 = 32896 to 129 * 257 =
    // 33153, and its input stays 128. With this factor 255 becomes 65535.
    limits->moveUpControlPoint();
    const auto controls = set->getControls(rip::PropSpecialColorAdjust::getLimitCtrlKey(136));
    ASSERT_TRUE(controls && controls->contains(128));
    EXPECT_EQ(controls->value(128).y(), 129 * 257);
    // The curves lie under one key per ink. Ink 15 still has the default, so the edit went to the
    // selected ink only.
    EXPECT_EQ(set->getCurve(rip::PropSpecialColorAdjust::getLimitCurvKey(15)), set->getDefaultLimitCurve())
        << "the unselected ink is untouched";
}

// The list on the print document: declining the overwrite leaves the file and the job; the
// remove button follows the held set; a re-display keeps the held set's edits.
TEST_F(SpecialColorTabTest, SetListKeepsEditsAcrossADisplayAndAsksBeforeOverwriting)
{
    build();
    show(WHITE);
    rip::SpecialColorAdjustListPanel* list = sub->getGroup()->getListPanel();
    auto* del = in<QPushButton>(list, L(rip::AbAdjustSetListPanel::BTN_DEL));
    EXPECT_FALSE(del->isEnabled());
    in<QLineEdit>(list, L(rip::AbAdjustSetListPanel::TXT_FILE))->setText(L("Demo"));
    in<QPushButton>(list, L(rip::AbAdjustSetListPanel::BTN_ADD))->click();
    const auto set = list->getSelected();
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(del->isEnabled());
    // The path depends on the special ink set as well as on the name, so the code has to match the
    // one shown.
    const QString file = store->getPropertyPath(WHITE, L("Demo"));
    const QByteArray saved = read(file);
    ASSERT_FALSE(saved.isEmpty());
    const QString key = rip::PropSpecialColorAdjust::getLimitCtrlKey(15);
    // This edit exists only in memory. The set has to be the same object after the display;
    // reading it from the file again would lose the point at 100.
    set->setControl(key, QPoint(100, 1000));
    show(WHITE);
    EXPECT_EQ(list->getSelected(), set);
    ASSERT_TRUE(set->getControls(key) && set->getControls(key)->contains(100));

    // Answer 1 declines. The name field still holds "Demo", so pressing add again meets the
    // existing file and asks exactly once.
    i_presenter->addAnswers({1});
    in<QPushButton>(list, L(rip::AbAdjustSetListPanel::BTN_ADD))->click();
    EXPECT_EQ(asked().size(), 1);
    // The unsaved point must not reach the file when the overwrite is declined, hence the
    // comparison of the bytes. The held set and the job's name stay as well.
    EXPECT_EQ(read(file), saved);
    EXPECT_EQ(list->getSelected(), set);
    EXPECT_EQ(edit->getSpecialColorAdjustFile(), L("Demo"));

    // Removing takes the file, the selection and the job's name together, and without a held set
    // the button disables itself again.
    del->click();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(list->getSelected(), nullptr);
    EXPECT_EQ(edit->getSpecialColorAdjustFile(), L(""));
    EXPECT_FALSE(del->isEnabled());
}

TEST_F(SpecialColorTabTest, NoCaptionFallsBackToTheUndefinedText)
{
    // The second set brings the generic inks, whose row names come from codes that the first set
    // does not have.
    for (qint32 inkset : {WHITE_CLEAR, GENERIC}) {
        build();
        show(inkset);
        for (QWidget* tab : {static_cast<QWidget*>(emphasis()), static_cast<QWidget*>(composition()),
                             static_cast<QWidget*>(sub->getGroup())}) {
            // Each tab is brought to the front and pending events are handled before the texts are
            // collected, so the check sees every page in its displayed state.
            sub->getTabs()->setCurrentWidget(tab);
            QCoreApplication::processEvents();
            const QStringList undefined = testsupport::undefinedTexts(pane.get());
            EXPECT_TRUE(undefined.isEmpty()) << inkset << ": " << undefined.join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
