// The print-mode tab of the print-settings tab offscreen, driven by mouse and key events: what
// the controls open and close, how typed values reach the layout's print parameters, and the
// choices the device profile offers.

#include "PrintTabSupport.h"
#include "support/TestSupport.h"
#include "support/UndefinedTexts.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/db/HalftoneGroup.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/editor/print/mode/ClPrintModePanel.h"
#include "rip/editor/print/mode/HeadunitCount.h"
#include "rip/editor/print/mode/ProcUseHead010501.h"
#include "rip/instance/ClassUtil.h"
#include "rip/logging/LogCapture.h"
#include "rip/stat/AppStat.h"
#include "rip/properties/ModelItem.h"
#include "rip/editor/print/mode/SpPrintModePanel.h"
#include "rip/ui/AbLengthSpinnerExPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace printtest;
using Panel = rip::AbPrintModePanel;
using Colour = rip::ClPrintModePanel;

// Base of the tab tests: SetUp gives the roll model its options and the Gloss profile its pass and
// size lists. A test then adjusts `print`, `gloss` or `rollModel`, calls modePanel to build the
// tab from that state, drives the controls with type, click and clickRow, and reads the result
// back from `print`.
class PrintModeTabTest : public PrintTabTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since `rollModel`, `profiles` and `print` are used right
        // after it.
        PrintTabTest::SetUp();
        for (const char* key : {rip::AbPropModel::O_AFTER_FEED, rip::AbPropModel::O_SELECT_MASK_PATTERN,
                                rip::AbPropModel::O_FAST_PRINT, rip::AbPropModel::O_ADSORB_FAN_CTRL_5,
                                rip::AbPropModel::O_DOT_SIZE, rip::AbPropModel::O_OVERPRINTING})
            rollModel->set(L(key), true);
        rollModel->set(L(rip::AbPropModel::IS_VERTICAL), true);
        rollModel->set(L(rip::AbPropModel::MIN_DOT_SIZE), qint32(1));
        rollModel->set(L(rip::AbPropModel::MAX_DOT_SIZE), qint32(9));
        gloss = profiles.getProfileInfo(L("Gloss.icc"));
        // The next three lists run in parallel, one entry per pass. Mask value 1 offers a pass
        // only without the mask pattern, 2 only with it, 3 both ways. High-speed value 0 rules
        // fast print out, 1 forces it, 2 leaves it to the operator. So 4 is plain and never fast,
        // 8 needs the mask and is always fast, and 16 is free in both respects.
        gloss->setPasses({4, 8, 16});
        gloss->setSelectMaskPasses({1, 2, 3});
        gloss->setHighSpeeds({0, 1, 2});
        // Small, medium and large, in that order, as the dot-size spinners show them in profile
        // mode.
        gloss->setDotSize(QList<cmn::INTEGER>{cmn::INTEGER(2), cmn::INTEGER(4), cmn::INTEGER(6)});
        // The starting state is deliberately uneven: pass 8 is offered only with the mask pattern,
        // which is off here, so a newly built tab has no pass row to select.
        print->setSelectMaskPattern(false);
        print->setPass(8);
    }

    // Builds a new tab for the colour (0) or separation (1) method and brings its print-mode page
    // to the front. Widget pointers must be taken from the panel returned by the latest call, and
    // the document must be prepared before it. Returns null if the tab or the panel is not there,
    // which callers assert on.
    Panel* modePanel(qint32 method)
    {
        rip::AbConditionsPanel* tab = makeTab(method);
        if (tab == nullptr)
            return nullptr;
        auto* panel = find<Panel>(tab, L(rip::AbConditionsPanel::PNL_MODE));
        if (panel != nullptr) {
            // The clicks are aimed at widget coordinates, so the page has to be the current one
            // and its pending layout events handled before a test uses it.
            tab->getLowerPane()->setCurrentWidget(panel);
            QApplication::processEvents();
        }
        return panel;
    }

    // The widget of a name and class (the classes have no meta-object of their own, so the
    // class is checked by the language).
    template <class T = QWidget>
    static T* find(QWidget* top, const QString& name)
    {
        // Goes on past a widget of the right name but the wrong class, so the first one that fits
        // both is returned, or null if none does.
        for (QWidget* w : top->findChildren<QWidget*>(name))
            if (auto* t = dynamic_cast<T*>(w))
                return t;
        return nullptr;
    }
    static QAbstractButton* button(Panel* panel, const char* name) { return find<QAbstractButton>(panel, L(name)); }
    // Whether a control of the panel's map is in the panel and shown there.
    static bool shown(Panel* panel, const char* name)
    {
        // The mapper can hold a control that was never placed in the panel, hence the ancestor
        // check. isVisibleTo asks whether the control would show if the panel did, so the answer
        // does not depend on the window itself being on screen.
        QWidget* w = panel->getComponentMapper().getComponent(L(name));
        return w != nullptr && panel->isAncestorOf(w) && w->isVisibleTo(panel);
    }
    // The large, medium and small dot-size spinners.
    static std::array<cmn::NumberSpinner*, 3> dotSpinners(Panel* panel)
    {
        // An entry is null when its spinner is not found. The order is large first, whereas the
        // document's list of sizes runs small first.
        return {find<cmn::NumberSpinner>(panel, L(Panel::SPI_DOT_L)), find<cmn::NumberSpinner>(panel, L(Panel::SPI_DOT_M)),
                find<cmn::NumberSpinner>(panel, L(Panel::SPI_DOT_S))};
    }
    static rip::AbLengthSpinnerExPanel* length(Panel* panel, const char* name)
    {
        return find<rip::AbLengthSpinnerExPanel>(panel, L(name));
    }
    static cmn::StoppableList* list(Panel* panel, const char* name)
    {
        auto* pane = find<cmn::ListPane>(panel, L(name));
        return pane ? pane->getList() : nullptr;
    }

    template <class Spinner>
    static void type(Spinner* spinner, const QString& text)
    {
        // Selecting everything makes the keys replace the old value instead of adding to it, and
        // Return commits the entry. Without the Return the text could stay in the field as an
        // unfinished edit.
        spinner->getTextField()->selectAll();
        QTest::keyClicks(spinner->getTextField(), text);
        QTest::keyClick(spinner->getTextField(), Qt::Key_Return);
        QApplication::processEvents();
    }

    static void click(QAbstractButton* b)
    {
        // Aims near the left edge, where a check box or radio button has its indicator. The middle
        // of a wide box with a short label can lie outside the area that reacts to a click.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QApplication::processEvents();
    }

    static void clickRow(cmn::StoppableList* l, int row)
    {
        // visualItemRect is in viewport coordinates, so a row scrolled out of sight has to be
        // brought into view first or the click would land outside the viewport.
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
        QApplication::processEvents();
    }

    static QStringList rows(cmn::StoppableList* l)
    {
        QStringList texts;
        for (int i = 0; i < l->count(); ++i)
            texts << l->item(i)->text();
        return texts;
    }

    // The same object the `profiles` source holds: what a test sets here before modePanel is what
    // the panel then offers.
    std::shared_ptr<rip::DeviceProfile> gloss;
};

TEST_F(PrintModeTabTest, MarginsAndAfterFeedExcludeEachOtherAndTheFeedSkipsTheGapBelowOneMillimetre)
{
    // A before margin of 5 and an after feed of 0 put the tab in the state where the margins are
    // open and the feed is closed.
    print->setBeforeMargin(5.0);
    print->setAfterMargin(0.0);
    print->setAfterFeed(0.0);
    print->setAfterSpaceFeed(true);
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    rip::AbLengthSpinnerExPanel* before = length(panel, Panel::SPI_BEFORE);
    rip::AbLengthSpinnerExPanel* after = length(panel, Panel::SPI_AFTER);
    rip::AbLengthSpinnerExPanel* feed = length(panel, Panel::SPI_FEED);
    QAbstractButton* tail = button(panel, Panel::CHK_TAIL);
    ASSERT_TRUE(before && after && feed && tail);
    EXPECT_TRUE(before->isEnabled());
    EXPECT_FALSE(feed->isEnabled()) << "a before margin closes the after feed";

    // The margin has to go to 0 first, because the feed spinner takes no keys while it is
    // disabled.
    type(before, L("0"));
    EXPECT_EQ(print->getBeforeMargin(), 0.0);
    ASSERT_TRUE(feed->isEnabled());
    type(feed, L("10"));
    EXPECT_EQ(print->getAfterFeed(), 10.0);
    EXPECT_FALSE(before->isEnabled());
    EXPECT_FALSE(after->isEnabled());
    EXPECT_FALSE(tail->isEnabled());

    // Stepping into the gap between 0 and 1 mm jumps across it, down or up.
    struct Case
    {
        const char* typed;
        double stored;
    };
    // The cases build on each other, since the direction of the jump depends on the value before.
    // From 10, typing 0.5 is a step down and gives 0; from 0 the same 0.5 is a step up and gives
    // 1; from 1, typing 0.3 goes down to 0 again.
    for (const Case& c : {Case{"0.5", 0.0}, Case{"0.5", 1.0}, Case{"0.3", 0.0}}) {
        SCOPED_TRACE(c.typed);
        type(feed, L(c.typed));
        EXPECT_EQ(print->getAfterFeed(), c.stored);
        // The spinner has to show the corrected value too, not the text that was typed.
        EXPECT_DOUBLE_EQ(feed->getLength(), c.stored);
    }
    // The last case left the feed at 0, which is what lifts the lock on the margins and the tail
    // box.
    EXPECT_TRUE(before->isEnabled()) << "an after feed of 0 opens the margins again";
    EXPECT_TRUE(tail->isEnabled());
    EXPECT_TRUE(after->isEnabled()) << "the tail is on";
}

TEST_F(PrintModeTabTest, TurningTheTailOffClearsTheAfterMarginAndClosesIt)
{
    // With no before margin and no after feed, nothing but the tail box can be what closes the
    // after margin.
    print->setBeforeMargin(0.0);
    print->setAfterMargin(3.0);
    print->setAfterFeed(0.0);
    print->setAfterSpaceFeed(true);
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    QAbstractButton* tail = button(panel, Panel::CHK_TAIL);
    ASSERT_TRUE(tail->isChecked());
    click(tail);
    EXPECT_EQ(print->getAfterSpaceFeed(), false);
    EXPECT_EQ(print->getAfterMargin(), 0.0);
    // Both sides are checked: the document's margin drops from 3 to 0 and the spinner follows it.
    EXPECT_DOUBLE_EQ(length(panel, Panel::SPI_AFTER)->getLength(), 0.0);
    EXPECT_FALSE(length(panel, Panel::SPI_AFTER)->isEnabled());
}

TEST_F(PrintModeTabTest, PassesFollowTheMaskPatternAndFastPrintFollowsThePass)
{
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    cmn::StoppableList* passes = list(panel, Colour::LST_PASS);
    QAbstractButton* fast = button(panel, Colour::CHK_FAST);
    QAbstractButton* mask = button(panel, Panel::CHK_MASK);
    ASSERT_TRUE(passes && fast && mask);
    // Pass 8 is offered only with the mask pattern: shown without it, the document keeps its
    // pass with no row selected, and fast print stays as it was.
    EXPECT_EQ(rows(passes), (QStringList{L("4"), L("16")}));
    EXPECT_EQ(passes->getSelectedIndex(), -1);
    EXPECT_EQ(print->getPass(), 8);
    EXPECT_EQ(print->getFastPrint(), std::nullopt);

    // Row 0 is pass 4, whose high-speed value is 0: choosing it stores a definite false where the
    // document had no fast-print value, and closes the box.
    clickRow(passes, 0);
    EXPECT_EQ(print->getPass(), 4);
    EXPECT_EQ(print->getFastPrint(), false);
    EXPECT_FALSE(fast->isEnabled()) << "pass 4 cannot print fast";

    // Pass 16 has high-speed value 2, so the box opens and the operator's click decides.
    clickRow(passes, 1);
    EXPECT_EQ(print->getPass(), 16);
    EXPECT_TRUE(fast->isEnabled());
    click(fast);
    EXPECT_EQ(print->getFastPrint(), true);

    // The switch rebuilds the list: 4 drops out, 8 comes in, and 16 moves nowhere because its mask
    // value 3 fits both states.
    click(mask);
    EXPECT_EQ(print->getSelectMaskPattern(), true);
    EXPECT_EQ(rows(passes), (QStringList{L("8"), L("16")}));
    EXPECT_EQ(print->getPass(), 16) << "a pass offered both ways is kept";
    // The same row number now means another pass: row 0 was 4 before the switch and is 8 after it.
    clickRow(passes, 0);
    EXPECT_EQ(print->getPass(), 8);
    EXPECT_EQ(print->getFastPrint(), true);
    EXPECT_FALSE(fast->isEnabled()) << "pass 8 always prints fast";
}

// The halftone list shows the document's halftone and stores only the operator's choice: a
// halftone the profile's group lacks stays in the document with no row selected.
TEST_F(PrintModeTabTest, TheHalftoneListShowsTheDocumentsHalftoneWithoutStoringIt)
{
    // The code in the profile's record is what ties it to halftone group 7. The record is changed
    // before any panel is built so that the list can be filled from that group.
    rip::DbRecord row = gloss->getRecord();
    row.put(L("HalfToneGroupCode"), qint32(7));
    gloss->setRecord(row);
    // Codes and names pair up by position: Error Diffusion is 10 and AM is 20. The document stores
    // the code, the list shows the name.
    profiles.setHalftoneGroups({{7, std::make_shared<rip::HalftoneGroup>(7, QList<qint32>{10, 20}, QStringList{L("Error Diffusion"), L("AM")})}});
    const struct {
        const char* what;
        qint32 stored;
        int row;
    } cases[] = {
        {"a halftone of the group", 20, 1},
        {"one the group lacks", 30, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, since the previous round ended with a click that stored 10.
        print->setHalftone(c.stored);
        Panel* panel = modePanel(0);
        ASSERT_NE(panel, nullptr);
        cmn::StoppableList* halftones = list(panel, Colour::LST_HALF);
        ASSERT_NE(halftones, nullptr);
        EXPECT_EQ(rows(halftones), (QStringList{L("Error Diffusion"), L("AM")}));
        EXPECT_EQ(halftones->getSelectedIndex(), c.row);
        // Code 30 has no row to select, yet it must still be in the document after the panel was
        // built.
        EXPECT_EQ(print->queryHalftone(), c.stored);
        // Choosing a row works from either start, with a row selected or with none, and stores the
        // code of that row, 10.
        clickRow(halftones, 0);
        EXPECT_EQ(print->queryHalftone(), 10);
    }
}

TEST_F(PrintModeTabTest, AProfileOfOnlyMaskPassesOffersNothingWithoutTheMaskAndStoresNoPass)
{
    // Mask value 2 for all three passes means that none of them is offered while the mask pattern
    // is off.
    gloss->setSelectMaskPasses({2, 2, 2});
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(list(panel, Colour::LST_PASS)->count(), 0);
    // Shown, the document keeps its pass.
    EXPECT_EQ(print->getPass(), 8);
    // With the mask on all three passes appear, and the stored 8 is found among them, so nothing
    // has to change.
    click(button(panel, Panel::CHK_MASK));
    EXPECT_EQ(rows(list(panel, Colour::LST_PASS)), (QStringList{L("4"), L("8"), L("16")}));
    EXPECT_EQ(print->getPass(), 8) << "the document's pass, offered now";
    // This is the same empty list as at the start, but reached by the operator's action. Building
    // the panel leaves the document's pass alone, while the switch clears it.
    click(button(panel, Panel::CHK_MASK));
    EXPECT_EQ(list(panel, Colour::LST_PASS)->count(), 0);
    EXPECT_EQ(print->getPass(), std::nullopt) << "the operator's switch stores that no pass is offered";
}

TEST_F(PrintModeTabTest, TheSpecialSetFollowsTheListPositionAndAMissingSetIsReset)
{
    using Set = rip::SpecialInksetItem;
    // Two sets share a name on purpose: a lookup by text would find 5 for both, so the row
    // position has to identify the set.
    gloss->setSpecialInksets({std::make_shared<Set>(5, L("White")), std::make_shared<Set>(7, L("White")),
                              std::make_shared<Set>(9, L("Orange"))});
    rollModel->replaceable = true;
    struct Case
    {
        const char* what;
        qint32 stored;
        int row;
        qint32 after;
    };
    // Row 0 is the entry for no set, so the profile's sets start at row 1: set 7 is second in the
    // profile and is selected at row 2.
    const Case cases[] = {
        {"the second of two sets of one name", 7, 2, 7},
        {"no set", 0, 0, 0},
        {"a set the profile lacks", 11, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        print->setSpecialColorset(c.stored);
        Panel* panel = modePanel(0);
        ASSERT_NE(panel, nullptr);
        cmn::StoppableList* sets = list(panel, Colour::LST_SP_COLOR);
        ASSERT_NE(sets, nullptr);
        EXPECT_TRUE(shown(panel, Colour::LST_SP_COLOR));
        EXPECT_EQ(rows(sets), (QStringList{lit("v038"), L("White"), L("White"), L("Orange")}));
        EXPECT_EQ(sets->getSelectedIndex(), c.row);
        // Unlike an unknown halftone, an unknown set does not stay in the document: 11 becomes 0
        // as soon as the panel is built.
        EXPECT_EQ(print->getSpecialColorset(), c.after);
    }
    Panel* panel = modePanel(0);
    // Row 3 is the third set, code 9. The document held 0 before, so the smooth-gradation check
    // that follows sees a special set newly chosen.
    clickRow(list(panel, Colour::LST_SP_COLOR), 3);
    EXPECT_EQ(print->getSpecialColorset(), 9);
    EXPECT_FALSE(panel->getComponentMapper().getComponent(L(Colour::CHK_SMOOTH))->isEnabled())
        << "no smooth gradation with a special set";
}

TEST_F(PrintModeTabTest, AModelThatCannotReplaceColoursOffersNoSpecialSetNorSmoothGradation)
{
    rollModel->replaceable = false;
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    // shown gives false both for a control that is not placed and for one that is hidden, so
    // either way of leaving these two out meets the test.
    EXPECT_FALSE(shown(panel, Colour::LST_SP_COLOR));
    EXPECT_FALSE(shown(panel, Colour::CHK_SMOOTH));
    EXPECT_TRUE(shown(panel, Colour::LST_PASS));
}

// A job that has no sizes of its own yet starts from the ones shown: a typed size is kept,
// not dropped.
TEST_F(PrintModeTabTest, AJobWithoutSizesOfItsOwnStartsFromTheShownSizes)
{
    // Mode 2 makes the job's own sizes count, and the null list is a job that has none stored.
    print->setDotSizeMode(2);
    print->setDotSize(nullptr);
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    const auto [large, medium, small] = dotSpinners(panel);
    ASSERT_TRUE(large && medium && small);
    // Read before typing, because the test is about these two values being carried over along with
    // the new large size. 9 is the model's largest size, so it is not cut and forces neither of
    // the others down.
    const QList<qint32> shown{small->getNumber().toInt(), medium->getNumber().toInt()};
    type(large, L("9"));
    ASSERT_TRUE(print->getDotSize());
    EXPECT_EQ(*print->getDotSize(), (QList<qint32>{shown.at(0), shown.at(1), 9}));
}

TEST_F(PrintModeTabTest, DotSizesKeepTheirOrderAndReachTheDocumentThroughItsSetter)
{
    print->setDotSizeMode(2);
    // The document's list runs small, medium, large.
    print->setDotSize(std::make_shared<QList<qint32>>(QList<qint32>{2, 4, 6}));
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    const auto [large, medium, small] = dotSpinners(panel);
    ASSERT_TRUE(large && medium && small);
    EXPECT_EQ(large->getNumber().toInt(), 6);
    EXPECT_EQ(small->getNumber().toInt(), 2);
    struct Case
    {
        cmn::NumberSpinner* spinner;
        const char* typed;
        QList<qint32> sizes; // small, medium, large
    };
    // Each case starts from the sizes the one before left, beginning with 2, 4, 6. A small 7 is
    // held at the medium 4, and a medium 9 at the large 8. The large size has no such neighbour
    // above it: 8 is taken as typed, and 3 pulls the two smaller ones down with it.
    const Case cases[] = {
        {small, "7", {4, 4, 6}},
        {large, "8", {4, 4, 8}},
        {medium, "9", {4, 8, 8}},
        {large, "3", {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.spinner, L(c.typed));
        ASSERT_TRUE(print->getDotSize());
        EXPECT_EQ(*print->getDotSize(), c.sizes);
        // The medium spinner must follow even when another one was typed into, as in the last
        // case, where it goes from 8 to 3.
        EXPECT_EQ(medium->getNumber().toInt(), c.sizes.at(1));
    }
    // The job's large size is 3 by now, so the 6 read below can only come from the profile's 2, 4,
    // 6.
    click(button(panel, Panel::RDO_DOT_PROFILE));
    EXPECT_EQ(print->queryDotSizeMode(), 1);
    EXPECT_FALSE(large->isEnabled());
    EXPECT_EQ(large->getNumber().toInt(), 6) << "the profile's sizes are shown";
}

// The roll printer with four head units and the rule of the four-unit model.
class HeadunitTabTest : public PrintModeTabTest
{
protected:
    void SetUp() override
    {
        PrintModeTabTest::SetUp();
        rollModel->set(L(rip::AbPropModel::O_USE_HEADUNIT), true);
        // The counter and the rule registered next are not tied to this fixture object, so they
        // outlive the test unless TearDown takes them back. Both must be in place before a panel
        // is built.
        rip::setHeadunitCounter([](const rip::PrinterEnv&) { return std::optional<int>(4); });
        rip::ClassUtil::registerClass<rip::AbProcessUseHeadunit, rip::ProcUseHead020501, int>(ruleName());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, before the base fixture is torn down. Otherwise later tests
        // would still find four head units and this rule. After the test that removes the rule
        // itself, the name is already gone here.
        rip::ClassUtil::unregisterClass(ruleName());
        rip::setHeadunitCounter({});
        PrintModeTabTest::TearDown();
    }
    // The registered name is derived from a model and a sub code, so SetUp, TearDown and the
    // missing-rule test have to share this one source to mean the same rule.
    static QString ruleName() { return rip::AbProcessUseHeadunit::getClassName(L("0102"), L("01")); }

    // The checked state of the four boxes in unit order. The fixed 4 matches the counter set in
    // SetUp, and box i stands for unit i + 1.
    static QList<bool> boxes(Panel* panel)
    {
        QList<bool> states;
        for (int i = 0; i < 4; ++i)
            states << button(panel, (L(Panel::CHK_HEADUNIT) + QString::number(i)).toLatin1().constData())->isChecked();
        return states;
    }
};

TEST_F(HeadunitTabTest, TheJobsOwnUnitsStartWithAllAndARefusedClickIsUndone)
{
    // -1 leaves the choice of units to the printer. Any other value is a sum of bits, 1 for the
    // first unit, 2 for the second, 4 for the third and 8 for the fourth.
    print->setUseHeadunit(-1);
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getHeadunitCount(), 4);
    QAbstractButton* unit1 = button(panel, "cb606____0");
    ASSERT_NE(unit1, nullptr);
    EXPECT_FALSE(unit1->isEnabled()) << "the printer's own setting";

    // Moving from the printer's setting to the job's starts with every unit on: 1 + 2 + 4 + 8 =
    // 15.
    click(button(panel, Panel::RDO_HEADUNIT_JOB));
    EXPECT_EQ(print->getUseHeadunit(), 15);
    EXPECT_EQ(boxes(panel), (QList<bool>{true, true, true, true}));
    EXPECT_TRUE(unit1->isEnabled());

    struct Case
    {
        const char* box;
        qint32 stored;
        QList<bool> shown;
    };
    // The cases run on from 15. Taking out the second unit would leave 13, units 1, 3 and 4, which
    // is not one unbroken run, so it is refused and the box is checked again. Taking out the first
    // gives 14, then the fourth gives 6, then the second gives 4. Clearing the last one left would
    // give 0, which is refused too.
    const Case cases[] = {
        {"cb606____1", 15, {true, true, true, true}}, // units 1, 3 and 4 are not one run
        {"cb606____0", 14, {false, true, true, true}},
        {"cb606____3", 6, {false, true, true, false}},
        {"cb606____1", 4, {false, false, true, false}},
        {"cb606____2", 4, {false, false, true, false}}, // no unit at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        click(button(panel, c.box));
        EXPECT_EQ(print->getUseHeadunit(), c.stored);
        EXPECT_EQ(boxes(panel), c.shown);
    }
    click(button(panel, Panel::RDO_HEADUNIT_PNL));
    EXPECT_EQ(print->getUseHeadunit(), -1);
    EXPECT_FALSE(unit1->isEnabled());
    // The job's choice is not remembered across the switch: the units were down to 4 before it,
    // and all of them are on again after it.
    click(button(panel, Panel::RDO_HEADUNIT_JOB));
    EXPECT_EQ(print->getUseHeadunit(), 15) << "all units again";
}

// A model whose head-unit rule is missing: the failure goes to the exception handler's log, the
// boxes are built, and neither the radios nor the boxes change the document or each other.
TEST_F(HeadunitTabTest, AModelWithoutItsRuleLogsTheFailureAndItsControlsChangeNothing)
{
    // The rule has to go before the panel is built, because the lookup that fails happens while
    // building it.
    rip::ClassUtil::unregisterClass(ruleName());
    print->setUseHeadunit(6);
    // Emptied right before the build, so that a line naming the rule can only come from this
    // panel.
    testlog::appLog()->clear();
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(testlog::appLog()->lines().join(L("\n")).contains(ruleName())) << "the missing rule is logged";
    ASSERT_NE(button(panel, "cb606____3"), nullptr);
    // Taken from the panel instead of being written out, as the test is only about the clicks
    // changing nothing.
    const QList<bool> before = boxes(panel);
    for (const char* name : {"cb606____3", "cb606____0", Panel::RDO_HEADUNIT_PNL, Panel::RDO_HEADUNIT_JOB}) {
        SCOPED_TRACE(name);
        click(button(panel, name));
        EXPECT_EQ(print->getUseHeadunit(), 6);
        EXPECT_EQ(boxes(panel), before);
    }
}

TEST_F(PrintModeTabTest, ClearInkShowsWithItsSetAndEachUvPassGetsItsOwnIllumination)
{
    using Set = rip::SpecialInksetItem;
    rollModel->set(L(rip::AbPropModel::O_UV_IRRADIATION), true);
    rollModel->set(L(rip::AbPropModel::O_UV_ILLUMINATION_VALUE), L("50,100"));
    // What the set contains decides whether the clear-ink group shows: the first holds only the
    // ink W, the second holds Cl. With the entry for no set on top, they are rows 1 and 2 of the
    // list.
    gloss->setSpecialInksets({std::make_shared<Set>(5, L("White"), Set::Inks{std::make_shared<cmn::NameItem>(135, L("W"))}),
                              std::make_shared<Set>(7, L("Gloss"), Set::Inks{std::make_shared<cmn::NameItem>(136, L("Cl"))})});
    print->setSpecialColorset(5);
    // 0 is curing while printing, 1 is curing in separate passes, which opens the number of
    // passes.
    print->setClearUvIrradiation(0);
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    // modePanel returns the common base class, and the clear-ink group is reached through the
    // colour panel.
    auto* colour = dynamic_cast<Colour*>(panel);
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(colour->getClearInkGroup(), nullptr);
    EXPECT_FALSE(colour->getClearInkGroup()->isVisibleTo(panel)) << "white holds no clear ink";

    clickRow(list(panel, Colour::LST_SP_COLOR), 2);
    EXPECT_EQ(print->getSpecialColorset(), 7);
    EXPECT_TRUE(colour->getClearInkGroup()->isVisibleTo(panel));
    // There is one illumination control per UV pass, numbered from 0, so a single pass shows the
    // first and hides the second.
    EXPECT_TRUE(shown(panel, "pl____ill0"));
    EXPECT_FALSE(shown(panel, "pl____ill1"));
    auto* passes = find<cmn::NumberSpinner>(panel, L(Colour::NUM_CLEAR_UV_TIMES));
    ASSERT_NE(passes, nullptr);
    EXPECT_FALSE(passes->isEnabled()) << "curing while printing has no passes";

    click(button(panel, Colour::RDO_CLEAR_UV_TIMES));
    EXPECT_EQ(print->queryClearUvIrradiation(), 1);
    ASSERT_TRUE(passes->isEnabled());
    // The stored list grows with the passes: with two of them it has two entries, both 100.
    type(passes, L("2"));
    EXPECT_EQ(print->queryClearUvTimes(), 2);
    ASSERT_TRUE(print->getClearUvIllumination());
    EXPECT_EQ(*print->getClearUvIllumination(), (QList<qint32>{100, 100}));
    EXPECT_TRUE(shown(panel, "pl____ill1"));
    auto* second = find<QComboBox>(panel, L("mx602____cl1"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->currentText(), L("100") + lit("u111"));
    second->setFocus();
    // Up moves to the entry before in the model's choices of 50 and 100, so the second pass drops
    // to 50 while the first keeps its 100.
    QTest::keyClick(second, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(*print->getClearUvIllumination(), (QList<qint32>{100, 50}));

    // Going back to one pass cuts the list from the end: of 100 and 50 the first entry stays.
    type(passes, L("1"));
    EXPECT_EQ(*print->getClearUvIllumination(), (QList<qint32>{100}));
    EXPECT_FALSE(shown(panel, "pl____ill1"));

    // Back to the set without clear ink. Hiding the group must not reset what was stored through
    // it.
    clickRow(list(panel, Colour::LST_SP_COLOR), 1);
    EXPECT_FALSE(colour->getClearInkGroup()->isVisibleTo(panel));
    EXPECT_EQ(print->queryClearUvTimes(), 1);
    EXPECT_EQ(print->queryClearUvIrradiation(), 1) << "the irradiation stays when the group goes";
}

TEST_F(PrintModeTabTest, TheFeedRatioIsTheDistanceOverTheMeasuredOneOnlyWithTheCorrectionOn)
{
    rollModel->set(L(rip::AbPropModel::O_DISTANCE_CORRECTION), true);
    rollModel->set(L(rip::AbPropModel::AREA_FEED), 1000.0);
    print->setDistanceCorrection(true);
    // Distance and measured distance start equal, so any ratio other than 1 comes from the values
    // typed below.
    print->setDistance(400.0);
    print->setDistanceCorrect(400.0);
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    rip::AbLengthSpinnerExPanel* distance = length(panel, Panel::SPI_DISTANCE);
    rip::AbLengthSpinnerExPanel* measured = length(panel, Panel::SPI_DISTANCE_CORRECT);
    ASSERT_TRUE(distance && measured);
    type(distance, L("500"));
    type(measured, L("498"));
    // 500 / 498 is about 1.004. An unset ratio turns into 0.0 and fails the comparison.
    EXPECT_DOUBLE_EQ(print->getDistanceRatio().value_or(0.0), 500.0 / 498.0);

    click(button(panel, Panel::CHK_DISTANCE));
    EXPECT_EQ(print->getDistanceCorrection(), false);
    EXPECT_FALSE(distance->isEnabled());
    // The edge the spinners cannot show: with the correction off a changed distance is 1.0.
    distance->setEnabled(true);
    // A disabled field receives no key events, which is why the spinner was opened by hand. The
    // 600 is not what arrives in the document: distance and ratio are both 1.0.
    type(distance, L("600"));
    EXPECT_EQ(print->getDistance(), 1.0);
    EXPECT_EQ(print->getDistanceRatio(), 1.0);
}

TEST_F(PrintModeTabTest, AProfileChangeTakesTheProfilesDefaults)
{
    rollModel->set(L(rip::AbPropModel::O_PRINT_DIRECTION), true);
    rip::DbRecords record;
    record.addRecord();
    record.set(L(rip::DbRecord::DEVICE_PROFILE_NAME), L("Gloss.icc"));
    record.set(L(rip::DbRecord::INK_TYPE_NAME), L("ES"));
    record.set(L(rip::DbRecord::COLORSET_NAME), L("CMYK"));
    record.set(L(rip::DbRecord::MEDIA_NAME), L("Gloss"));
    record.set(L(rip::DbRecord::OUTPUT_NAME), L("720"));
    record.set(L(rip::DbRecord::MAJOR_VERSION), qint32(3));
    record.set(L(rip::DbRecord::MINOR_VERSION), qint32(0));
    record.set(L("UserComment"), L(""));
    record.set(L("ProfileInfo"), L(""));
    record.set(L("ReplaceIcc"), false);
    record.set(L("InstallDate"), 2026, 1, 5, 10, 30, 0);
    record.set(L("CreateDate"), 2025, 11, 20, 8, 15, 0);
    // These four defaults are what the profile change must carry over: pass 16, fast print on,
    // direction 1 and two layers. None of them matches what the document holds beforehand.
    record.set(L(rip::DbRecord::DEFAULT_PASS), qint32(16));
    record.set(L(rip::DbRecord::DEFAULT_HIGHSPEED), qint32(1));
    record.set(L(rip::DbRecord::DEFAULT_DIRECTION), qint32(1));
    record.set(L(rip::DbRecord::DEFAULT_LAYER_COUNT), qint32(2));
    gloss->setRecord(record.getRecord());
    // Together with major version 3 this makes the change turn the mask pattern on, which in turn
    // decides which passes are offered.
    gloss->setMaskPattern(2);
    print->setDirection(0);
    // The tab itself is needed here, as the profile change is reported to it and not to the panel.
    rip::AbConditionsPanel* tab = makeTab(0);
    ASSERT_NE(tab, nullptr);
    Panel* panel = find<Panel>(tab, L(rip::AbConditionsPanel::PNL_MODE));
    ASSERT_NE(panel, nullptr);
    // Building the tab must not apply the defaults. Only the report below does.
    EXPECT_EQ(print->getPass(), 8) << "shown, as it was";
    tab->reportProfileChanged();
    QApplication::processEvents();
    EXPECT_EQ(print->getSelectMaskPattern(), true) << "mask pattern 2 of a version 3 profile";
    // With the mask on the list is 8 and 16, so the default pass 16 is one of those offered and
    // can be stored.
    EXPECT_EQ(rows(list(panel, Colour::LST_PASS)), (QStringList{L("8"), L("16")}));
    EXPECT_EQ(print->getPass(), 16);
    // Pass 16 leaves fast print open, so the true comes from the profile's default of 1.
    EXPECT_EQ(print->getFastPrint(), true);
    EXPECT_EQ(print->getDirection(), 1);
    EXPECT_EQ(print->getOverprint(), 2);
}

TEST_F(PrintModeTabTest, TheFanListStoresTheValueOfTheChosenEntry)
{
    print->setAdsorbFan(3);
    Panel* panel = modePanel(0);
    ASSERT_NE(panel, nullptr);
    cmn::StoppableList* fan = list(panel, Panel::LST_FAN);
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->item(fan->getSelectedIndex())->text(), lit("v036"));
    // The stored value is not the row number: row 2 stores 1 and row 0 stores -1.
    clickRow(fan, 2);
    EXPECT_EQ(print->getAdsorbFan(), 1);
    clickRow(fan, 0);
    EXPECT_EQ(print->getAdsorbFan(), -1);
}

TEST_F(PrintModeTabTest, TheSeparationArtworkBoxesStoreOneOrZero)
{
    // 2 is neither of the values the box itself stores. It shows as unchecked, and the first click
    // replaces it with 1.
    print->setArtworkDensity(2);
    print->setArtworkQuality(1);
    Panel* panel = modePanel(1);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(dynamic_cast<rip::SpPrintModePanel*>(panel), nullptr);
    QAbstractButton* density = button(panel, rip::SpPrintModePanel::CHK_DENSITY);
    QAbstractButton* quality = button(panel, rip::SpPrintModePanel::CHK_QUALITY);
    EXPECT_FALSE(density->isChecked());
    EXPECT_TRUE(quality->isChecked());
    click(density);
    EXPECT_EQ(print->getArtworkDensity(), 1);
    click(density);
    EXPECT_EQ(print->getArtworkDensity(), 0);
    // The separation panel shows the size spinners without the control that switches to the job's
    // own sizes.
    EXPECT_FALSE(shown(panel, Panel::SPI_DOT_JOB));
    EXPECT_TRUE(shown(panel, Panel::SPI_DOT_L));
    EXPECT_TRUE(testsupport::undefinedTexts(panel).isEmpty());
}

// Run by the test below in a child under xvfb: the pictures beside the one it names.
TEST_F(HeadunitTabTest, DISABLED_Pictures)
{
    // The variable names one picture file. Only its folder is used, and all three pictures are
    // written there.
    const QFileInfo first(qEnvironmentVariable("TOVRA_TEST_SCREENSHOT"));
    for (const char* key : {rip::AbPropModel::O_PRINT_DIRECTION, rip::AbPropModel::O_SCAN_PAUSE_TIME,
                            rip::AbPropModel::O_MEDIA_CUT, rip::AbPropModel::O_HEATER_STAND_BY,
                            rip::AbPropModel::O_HEATER_OFF, rip::AbPropModel::O_DISTANCE_CORRECTION})
        rollModel->set(L(key), true);
    rollModel->set(L(rip::AbPropModel::AREA_FEED), 1000.0);
    rollModel->set(L(rip::AbPropModel::MAX_SCAN_PAUSE_TIME), 10.0);
    using Set = rip::SpecialInksetItem;
    gloss->setSpecialInksets({std::make_shared<Set>(5, L("White"))});
    print->setUseHeadunit(6);
    print->setDotSizeMode(2);
    print->setDotSize(std::make_shared<QList<qint32>>(QList<qint32>{2, 4, 6}));
    // A failed ASSERT inside the lambda returns from the lambda alone, so the later pictures are
    // still attempted.
    auto save = [&](qint32 method, const QString& file, bool bottom = false) {
        Panel* panel = modePanel(method);
        ASSERT_NE(panel, nullptr);
        pane->resize(900, 900);
        // The window must be exposed and its layout settled before it is grabbed, or the picture
        // could show a half-built tab.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
        QTest::qWait(200);
        // The page is taller than the window, so the second picture of the colour tab is taken
        // with it scrolled to its end.
        if (auto* scroll = find<QScrollArea>(panel, L(Panel::SPN_MODE)); scroll && bottom) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            QTest::qWait(100);
        }
        ASSERT_TRUE(pane->grab().save(first.dir().filePath(file)));
    };
    save(0, QStringLiteral("print-mode-colour.png"));
    save(0, QStringLiteral("print-mode-head-units.png"), true);
    save(1, QStringLiteral("print-mode-separation.png"));
}

TEST(PrintModePictures, AreSavedUnderXvfbForAPersonToLookAt)
{
    QString error;
    // Runs the disabled test above in a child process and returns the path of its first picture.
    // An empty path means failure, with the reason in `error`.
    const QString shot = testsupport::pictureUnderXvfb(QStringLiteral("HeadunitTabTest.DISABLED_Pictures"),
                                                      QStringLiteral("print-mode-colour.png"), &error);
    ASSERT_FALSE(shot.isEmpty()) << error.toStdString();
    // Loading each file proves that it exists and is a readable image. What it shows is left to
    // the person.
    for (const char* file : {"print-mode-colour.png", "print-mode-head-units.png", "print-mode-separation.png"})
        EXPECT_FALSE(QImage(QFileInfo(shot).dir().filePath(QString::fromLatin1(file))).isNull()) << file;
}

// The groups each named model's own options place on the colour print-mode tab (with the Kiv
// core, which can replace colours): four head units and dot sizes on 0205 01, UV and dot sizes
// and the feed correction but no margins on the flatbed 0601 05, the after feed and UV but no
// direction on the roll 0501 01, the fan list and the media cut on the demo's 0133 02.
TEST_F(PrintModeTabTest, EachModelPlacesTheGroupsOfItsOwnOptions)
{
    struct Row {
        const char* code;
        const char* sub;
        // Whether each group is expected on the tab, in the order the rows below fill them in.
        bool margins, direction, afterFeed, headunits, dots, colourUv, distance, dry, cut, fan;
    };
    const Row rows[] = {
        {"0205", "01", true, true, false, true, true, false, false, true, false, false},
        {"0601", "05", false, true, false, false, true, true, true, false, false, false},
        {"0501", "01", true, false, true, false, false, true, false, false, false, false},
        {"0133", "02", true, true, false, false, false, false, false, true, true, true},
    };
    const QString core = rip::AppStat::getInstance().getCoreDesc();
    rip::AppStat::getInstance().setCoreDesc(L("Kiv"));
    // The core description belongs to a process-wide object. The guard puts the old one back even
    // when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&core] { rip::AppStat::getInstance().setCoreDesc(core); });
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.code) + r.sub);
        const std::shared_ptr<rip::AbPropModel> model =
            rip::AbPropModel::newInstance(rip::ModelItem(L(r.code), L(r.sub), L("Model")));
        ASSERT_TRUE(model);
        // Takes the place of the fixture's model for the roll printer, so the next panel is built
        // for this one.
        models.add(ROLL, rollPrinter, model);
        // A margin or a feed above 0 would close the other, so all three are zeroed before each
        // model and the enabled checks below depend on the model alone.
        print->setBeforeMargin(0.0);
        print->setAfterMargin(0.0);
        print->setAfterFeed(0.0);
        Panel* panel = modePanel(0);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shown(panel, Panel::RDO_UNI), r.direction);
        EXPECT_EQ(shown(panel, Panel::SPI_FEED), r.afterFeed);
        EXPECT_EQ(shown(panel, Panel::RDO_HEADUNIT_JOB), r.headunits);
        EXPECT_EQ(shown(panel, Panel::RDO_DOT_JOB), r.dots);
        EXPECT_EQ(shown(panel, Colour::RDO_COLOR_UV_PNL), r.colourUv);
        EXPECT_EQ(shown(panel, Panel::CHK_DISTANCE), r.distance);
        EXPECT_EQ(shown(panel, Panel::SPI_DRY), r.dry);
        EXPECT_EQ(shown(panel, Panel::CHK_CUT), r.cut);
        EXPECT_EQ(shown(panel, Panel::LST_FAN), r.fan);
        EXPECT_EQ(shown(panel, Panel::SPI_BEFORE), r.margins);
        EXPECT_EQ(shown(panel, Panel::SPI_AFTER), r.margins);
        // With the margins and the after feed at 0 both stay open.
        if (r.margins) {
            EXPECT_TRUE(length(panel, Panel::SPI_BEFORE)->isEnabled());
        }
        if (r.afterFeed) {
            EXPECT_TRUE(length(panel, Panel::SPI_FEED)->isEnabled());
        }
        // Comparing with an empty list makes a failure print the offending texts.
        EXPECT_EQ(testsupport::undefinedTexts(panel), QStringList());
    }
}

} // namespace
