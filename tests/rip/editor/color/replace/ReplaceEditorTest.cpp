/*
 * Drives the colour-replacement editors through their own spinners, boxes and buttons and reads
 * the result back from the replacement set. A test that needs an editor opens it on a new, unsaved
 * set and hands it the destination inks and that set; the multi-colour and gradation editors also
 * get the page's colours. A chosen colour becomes the setup panel's source, and the store button
 * turns the panel's percentages into amounts from 0 to 255 in the set. The ink list ties both
 * sides together, since spinner i and amount i belong to ink i. The mono editor has a fixture of
 * its own.
 */
#include "ReplaceEditorFixture.h"

#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/db/InkItem.h"
#include "rip/editor/color/replace/GradationSetupPanel.h"
#include "rip/editor/color/replace/MonoColorReplacePanel.h"
#include "rip/editor/color/replace/MonoColorSetupPanel.h"
#include "rip/editor/color/replace/MultiColorReplacePanel.h"
#include "rip/editor/color/replace/MultiColorSetupPanel.h"
#include "rip/editor/color/replace/table/ReplaceTableModel.h"
#include "rip/editor/color/replace/table/ReplaceTabler.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>

using namespace replacetest;

namespace {

constexpr qint32 CYAN = 0x00FF0000;     // K 0, C 255, M 0, Y 0
constexpr qint32 RED = 0x0000FFFF;      // M 255, Y 255
// The same byte order as above: K 255, with C, M and Y at 3 each.
constexpr qint32 GRAD_K = static_cast<qint32>(0xFF030303u);

// A multi-colour or gradation editor whose stores are counted.
class CountingEditor final : public rip::AbMultiColorReplacePanel {
public:
    CountingEditor(int target, QTabWidget* tabs)
        : AbMultiColorReplacePanel(nullptr, L(target == 1 ? "pl___r100" : "pl___r300"), tabs), i_iTarget(target)
    {
    }
    // Counts before passing the call on, so the editor still does its normal work. A store that
    // the panel drops as unchanged does not get here, which is what the counter is for.
    void reportReplaceDataUpdate(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                 const std::optional<double>& difference) override
    {
        ++updates;
        AbMultiColorReplacePanel::reportReplaceDataUpdate(spot, kcmy, difference);
    }
    int updates = 0;

protected:
    // Has to run after construction: a base constructor could not reach this override, and
    // i_iTarget is set only once the base part exists. The two kinds of editor differ here in the
    // setup panel and in the number passed with it.
    void _createComponents() override
    {
        if (i_iTarget == 1)
            _createParts(new rip::MultiColorSetupPanel(this, L(PNL_SETUP)), 1);
        else
            _createParts(new rip::GradationSetupPanel(this, L(PNL_SETUP)), 2);
    }

private:
    int i_iTarget;
};

class ReplaceEditorTest : public ReplaceEditorFixture {
protected:
    // An editor on a new set with the ink set's destination inks, showing a page with the spot
    // colours 1 "Logo" (red) and 2 (no name, red too), the process colours cyan and red and the
    // gradation code of K.
    void open(int target, qint32 inksetCode = 1)
    {
        tabs = std::make_unique<QTabWidget>();
        editor = new CountingEditor(target, tabs.get());
        editor->build();
        tabs->resize(900, 700);
        tabs->show();
        set = newSet(QStringLiteral("Demo"), inksetCode);
        ASSERT_TRUE(set);
        // Kept for the tests, because shownPercents takes the number of spinners to read from this
        // list: five with ink set 1, four with code 0.
        inks = multiInks(inksetCode);
        editor->forceSetTarget(inks);
        editor->forceSetProperty(set);
        const QMap<int, QString> names{{1, QStringLiteral("Logo")}};
        if (target == 1)
            editor->forceSetReplaceInfo(names, {{1, RED}, {2, RED}}, {CYAN, RED});
        else
            editor->forceSetReplaceInfo(names, {}, {GRAD_K});
        editor->forceDisp();
    }
    // The colour as a pick on the page preview hands it in: the table selects its row, which
    // makes it the setup panel's source colour.
    void choose(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy)
    {
        editor->forceSetSelecteReplaceInfo(spot, kcmy);
    }
    // Needs an editor opened with target 1, for which _createComponents makes this type of setup
    // panel. setPercents and shownPercents depend on it too; gradation() is the counterpart for
    // target 2.
    rip::MultiColorSetupPanel* multi() const { return dynamic_cast<rip::MultiColorSetupPanel*>(editor->getSetupPanel()); }
    rip::GradationSetupPanel* gradation() const
    {
        return dynamic_cast<rip::GradationSetupPanel*>(editor->getSetupPanel());
    }
    void setPercents(const QList<int>& percents)
    {
        // Position i stands for inks[i], so with ink set 1 the fifth number belongs to White (15).
        // A list shorter than inks leaves the remaining spinners as they were.
        for (int i = 0; i < percents.size(); ++i)
            multi()->getSpinner(i)->setValue(QVariant(double(percents[i])));
    }
    QList<int> shownPercents() const
    {
        QList<int> shown;
        // The cast to int cuts the fraction off and does not round, so the panel itself has to
        // supply whole percentages: 252 of 255 is 98.8 percent and must stand in the spinner as 99
        // to be read as 99.
        for (int i = 0; i < inks.size(); ++i)
            shown.append(int(multi()->getSpinner(i)->getNumber().toDouble()));
        return shown;
    }
    // A simulated mouse click goes through event delivery, so a disabled button ignores it as it
    // would for a user.
    void store() { click(in<QPushButton>(editor->getSetupPanel(), rip::AbMultiColorSetupPanel::BTN_SETUP)); }
    void remove() { click(in<QPushButton>(editor->getSetupPanel(), rip::AbMultiColorSetupPanel::BTN_DEL)); }
    bool editable() const
    {
        return in<QPushButton>(editor->getSetupPanel(), rip::AbMultiColorSetupPanel::BTN_SETUP)->isEnabled();
    }

    std::unique_ptr<QTabWidget> tabs;
    CountingEditor* editor = nullptr;
    std::shared_ptr<rip::PropColorReplace> set;
    QList<qint32> inks;
};

TEST_F(ReplaceEditorTest, DestinationInksLeaveOutLightAndClearInks)
{
    // Ink set 2 has the clear ink 136 besides White, and it is dropped, so both sets give the same
    // list. Code 0 means no ink set and leaves the four process inks. The light inks 5 and 6 are
    // missing from all three.
    EXPECT_EQ(multiInks(1), (QList<qint32>{1, 2, 3, 4, 15}));
    EXPECT_EQ(multiInks(2), (QList<qint32>{1, 2, 3, 4, 15}));
    EXPECT_EQ(multiInks(0), (QList<qint32>{1, 2, 3, 4}));
}

TEST_F(ReplaceEditorTest, InkListsFollowTheirFlagsAndResolveGenericInksByPosition)
{
    rip::DeviceProfile device;
    device.setProfileInks({std::make_shared<rip::InkItem>(1, L("C"), 0), std::make_shared<rip::InkItem>(2, L("M"), 0),
                           std::make_shared<rip::InkItem>(5, L("Lc"), 1)});
    const rip::SpecialInksetItem specials(9, L("S"),
                                          {std::make_shared<rip::InkItem>(131, L("S1"), 0),
                                           std::make_shared<rip::InkItem>(136, L("Cl"), 0),
                                           std::make_shared<rip::InkItem>(133, L("S2"), 0)});
    // Handed out by position to the generic special inks when resolve is on. In the first case 131
    // becomes 20 and 133 becomes 21; without resolve both keep their own codes.
    const QList<qint32> loaded{20, 21};
    struct Case {
        bool light, resolve, clear;
        QList<qint32> inks;
    };
    const Case cases[] = {
        // A clear ink left out is not taken, so it does not move the position on.
        {false, true, false, {1, 2, 20, 21}},
        {false, false, true, {1, 2, 131, 136, 133}},
        // The clear ink takes the second loaded place: the second generic ink finds none left.
        {false, true, true, {1, 2, 20, 136, 133}},
        {true, false, false, {1, 2, 5, 131, 133}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rip::ReplaceGroup::listInks(&device, &specials, loaded, c.light, c.resolve, c.clear), c.inks)
            << c.light << c.resolve << c.clear;
    // Without an ink set there is no generic ink to resolve, so the loaded inks do not turn up in
    // the list even with resolve on.
    EXPECT_EQ(rip::ReplaceGroup::listInks(&device, nullptr, loaded, false, true, false), (QList<qint32>{1, 2}));
}

TEST_F(ReplaceEditorTest, PercentagesAreStoredAsAmountsAndShownBack)
{
    open(1);
    choose(std::nullopt, CYAN);
    ASSERT_TRUE(editable());
    // An amount is the percentage times 2.55, rounded: 50 gives 127.5 and so 128, 1 gives 2.55 and
    // so 3, 99 gives 252.45 and so 252.
    setPercents({50, 100, 0, 1, 99});
    store();
    EXPECT_EQ(set->getColorValueToInk(CYAN), (QList<qint32>{128, 255, 0, 3, 252}));
    // Deselects first, so that the percentages read below have to come back from the stored entry
    // and are not just the typed ones left standing.
    choose(std::nullopt, std::nullopt);
    choose(std::nullopt, CYAN);
    EXPECT_EQ(shownPercents(), (QList<int>{50, 100, 0, 1, 99}));
}

TEST_F(ReplaceEditorTest, UnchangedAmountsAreNotStoredAgainUnlessTheDifferenceChanged)
{
    open(1);
    choose(std::nullopt, RED);
    setPercents({100, 0, 0, 0, 0});
    store();
    // The second click finds the same amounts already stored and reports nothing, so the counter
    // stays at 1.
    store();
    EXPECT_EQ(editor->updates, 1);
    // The same amounts from a collection colour with a difference: stored again, with it.
    multi()->forceSetCmyk(cmn::Cmyk(255, 0, 0, 0), 6.5);
    store();
    EXPECT_EQ(editor->updates, 2);
    EXPECT_EQ(set->getColorValueToInkDiff(RED), 6.5);
    // A measured colour fills the process inks each from its own channel, every other ink 0.
    multi()->forceSetCmyk(cmn::Cmyk(255, 128, 64, 32), std::nullopt);
    // 128 of 255 is 50.2 percent, 64 is 25.1 and 32 is 12.55, which is shown rounded as 13.
    EXPECT_EQ(shownPercents(), (QList<int>{100, 50, 25, 13, 0}));
    setPercents({100, 0, 0, 0, 0});
    // Editing an amount drops the difference: the entry loses it.
    multi()->getSpinner(1)->setValue(QVariant(10.0));
    store();
    EXPECT_EQ(editor->updates, 3);
    EXPECT_FALSE(set->getColorValueToInkDiff(RED).has_value());
}

TEST_F(ReplaceEditorTest, TheSetTakesFiveThousandEntriesAndThenOnlyChanges)
{
    open(1);
    QMap<QString, QList<qint32>> many;
    // The padded numbers N0000 to N4998 keep the names distinct, so the map really holds 4999
    // entries and one place is left below the limit.
    for (int i = 0; i < 4999; ++i)
        many.insert(QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0')), {1, 2, 3, 4, 5});
    ASSERT_TRUE(set->setColorNameToInk(many, {}));
    choose(std::nullopt, CYAN);
    setPercents({10, 0, 0, 0, 0});
    store();
    EXPECT_EQ(set->getEntryCount(), 5000);
    // Drops earlier messages, so that a warning found below can only come from the attempt to
    // store red.
    i_presenter->clear();
    choose(std::nullopt, RED);
    setPercents({20, 0, 0, 0, 0});
    store();
    EXPECT_FALSE(set->getColorValueToInk(RED).has_value());
    ASSERT_FALSE(warnings().isEmpty());
    EXPECT_EQ(warnings().last(), msg("EJ0_EDT400_REPLACE_COUNT_OVER"));
    // Cyan already has an entry, so changing it adds none and is accepted although the set is
    // full. 30 percent is 76.5 and is stored as 77.
    choose(std::nullopt, CYAN);
    setPercents({30, 0, 0, 0, 0});
    store();
    EXPECT_EQ(set->getColorValueToInk(CYAN)->first(), 77);
}

TEST_F(ReplaceEditorTest, ALabTargetIsKeptAndAnInkEntryOfTheKeyRemoved)
{
    open(1);
    // Gives one key an ink entry and then a Lab target. The panel has to settle for one of them
    // and opens in Lab mode.
    ASSERT_TRUE(set->setColorValueToInk(CYAN, {1, 1, 1, 1, 1}, std::nullopt));
    ASSERT_TRUE(set->setColorValueToLab(CYAN, {50.0f, 10.0f, -20.0f}));
    choose(std::nullopt, CYAN);
    EXPECT_EQ(multi()->getSetupMode(), rip::MultiColorSetupPanel::MODE_LAB);
    store();
    EXPECT_FALSE(set->getColorValueToInk(CYAN).has_value());
    EXPECT_EQ(set->getColorValueToLab(CYAN), (QList<float>{50.0f, 10.0f, -20.0f}));
    // With nothing left under the key, the panel goes back to ink mode and shows zero for each
    // ink.
    remove();
    EXPECT_FALSE(set->getColorValueToLab(CYAN).has_value());
    EXPECT_EQ(multi()->getSetupMode(), rip::MultiColorSetupPanel::MODE_INK);
    EXPECT_EQ(shownPercents(), (QList<int>{0, 0, 0, 0, 0}));
}

TEST_F(ReplaceEditorTest, SpotsAreKeyedByTheirPageNameAndUnnamedOnesByValue)
{
    open(1);
    // Both spots are red, so a key made from the value alone would mix them up. Spot 1 is stored
    // under "Logo"; spot 2 has no name in the list that open() hands in and is stored under the
    // value RED.
    choose(1, RED);
    setPercents({0, 100, 100, 0, 0});
    store();
    EXPECT_EQ(set->getColorNameToInk(QStringLiteral("Logo")), (QList<qint32>{0, 255, 255, 0, 0}));
    choose(2, RED);
    setPercents({0, 50, 0, 0, 0});
    store();
    EXPECT_EQ(set->getColorValueToInk(RED), (QList<qint32>{0, 128, 0, 0, 0}));
    // Index 2 is yellow. Spot 2 was stored with 0 there, so 255 shows that the named entry was
    // left alone.
    EXPECT_EQ(set->getColorNameToInk(QStringLiteral("Logo"))->at(2), 255);
    // The unnamed spot's row shows what was stored under its value, also after a new listing.
    const rip::ReplaceTableModel& used = *editor->getTabler()->getModel(rip::ReplaceTabler::DSP_IMAGE_USED);
    const QString stored = rip::ReplaceTabler::inkText(inks, {0, 128, 0, 0, 0});
    EXPECT_EQ(used.getValueAt(used.getReplaceIndex(2, std::nullopt), 2), stored);
    // The reference used stays bound to the same model, so the new listing has to refill that
    // model for the row to be found again.
    editor->getTabler()->forceListupReplaceProp();
    EXPECT_EQ(used.getValueAt(used.getReplaceIndex(2, std::nullopt), 2), stored);
}

TEST_F(ReplaceEditorTest, OnlyARecordedPageColourOfMultiColourModeIsEditable)
{
    open(1);
    // The recorded flag decides the way in: true selects the colour through the table with
    // choose(), false shows it straight on the setup panel. This is why cyan in mode 0 is editable
    // in one case and not in another.
    struct Case {
        const char* what;
        std::optional<qint32> spot;
        std::optional<qint32> kcmy;
        bool recorded;
        qint32 mode;
        bool editable;
    };
    const Case cases[] = {
        {"page value", std::nullopt, CYAN, true, 0, true},
        {"page spot", 1, RED, true, 0, true},
        {"value the page does not use", std::nullopt, 0x11223344, true, 0, false},
        {"only under the pointer", std::nullopt, CYAN, false, 0, false},
        {"mono mode", std::nullopt, CYAN, true, 1, false},
    };
    for (const Case& c : cases) {
        // The cases share one editor and one set, so the mode is written each time, before the
        // colour is handed in: 0 is multi-colour, 1 is mono.
        set->set(L(rip::PropColorReplace::REPLACE_MODE), c.mode);
        if (c.recorded)
            choose(c.spot, c.kcmy);
        else
            editor->getSetupPanel()->forceDispPixelInfo(c.spot, c.kcmy);
        EXPECT_EQ(editable(), c.editable) << c.what;
    }
}

TEST_F(ReplaceEditorTest, GradationStoresUpperThenLowerAmounts)
{
    // Code 0 leaves four inks, so a gradation entry has eight amounts, four upper and then four
    // lower.
    open(2, 0);
    choose(std::nullopt, GRAD_K);
    ASSERT_TRUE(editable());
    const int upper[] = {100, 80, 0, 0};
    const int lower[] = {20, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // The upper value goes first because a moved spinner stops at the other one: a lower 20
        // set against an upper 0 would not get past 0.
        gradation()->getUpperSpinner(i)->setValue(QVariant(double(upper[i])));
        gradation()->getLowerSpinner(i)->setValue(QVariant(double(lower[i])));
    }
    store();
    store();
    // 100 and 80 percent give 255 and 204. The lower 20 percent gives 51 at index 4, the first
    // place after the four upper amounts.
    EXPECT_EQ(set->getGradationValueToInk(GRAD_K), (QList<qint32>{255, 204, 0, 0, 51, 0, 0, 0}));
    // Two clicks, two reports: unlike the multi-colour editor, this one passes unchanged amounts
    // on again.
    EXPECT_EQ(editor->updates, 2);
    remove();
    EXPECT_FALSE(set->getGradationValueToInk(GRAD_K).has_value());
}

TEST_F(ReplaceEditorTest, TheMovedGradationSpinnerStopsAtTheOther)
{
    open(2, 0);
    choose(std::nullopt, GRAD_K);
    struct Case {
        int upper, lower;
        bool moveLower;
        int moveTo;
        int upperAfter, lowerAfter;
    };
    // A lower value sent to 90 meets the upper one at 60, and an upper value sent to 10 meets the
    // lower one at 30. A lower value sent to 50 stays under 80 and is not held.
    const Case cases[] = {
        {60, 0, true, 90, 60, 60},
        {100, 30, false, 10, 30, 30},
        {80, 20, true, 50, 80, 50},
    };
    for (const Case& c : cases) {
        cmn::NumberSpinner* up = gradation()->getUpperSpinner(0);
        cmn::NumberSpinner* low = gradation()->getLowerSpinner(0);
        // Raising the upper spinner to 100 first lets the lower one take its start value whatever
        // the previous case left behind. The upper one then comes down to its own start, which is
        // not below the lower in these cases.
        up->setValue(QVariant(100.0));
        low->setValue(QVariant(double(c.lower)));
        up->setValue(QVariant(double(c.upper)));
        (c.moveLower ? low : up)->setValue(QVariant(double(c.moveTo)));
        EXPECT_EQ(int(up->getNumber().toDouble()), c.upperAfter) << c.moveTo;
        EXPECT_EQ(int(low->getNumber().toDouble()), c.lowerAfter) << c.moveTo;
    }
}

TEST_F(ReplaceEditorTest, ThePagesSpotsCannotBeEditedAsGradations)
{
    open(2, 0);
    choose(1, RED);
    EXPECT_FALSE(editable());
}

class MonoEditorTest : public ReplaceEditorFixture {
protected:
    void open()
    {
        tabs = std::make_unique<QTabWidget>();
        mono = new rip::MonoColorReplacePanel(nullptr, L("pl___r200"), tabs.get());
        mono->build();
        tabs->resize(1000, 800);
        tabs->show();
        set = newSet(QStringLiteral("Mono"), 1);
        ASSERT_TRUE(set);
        // The stored inks keep the generic special ink; the boxes name the loaded one.
        mono->forceSetTarget({1, 2, 3, 4, 131});
        // Paired by position with the list above: place 4 is stored as 131 but shown as ink 9.
        mono->forceSetInkName({1, 2, 3, 4, 9});
        mono->forceSetProperty(set);
        mono->forceDisp();
        // The boxes made after the window was shown are laid out by the event loop.
        QCoreApplication::processEvents();
    }
    QWidget* setup() const { return mono->getSetupPanel(); }
    // Calls the button's own click(), so its place on the screen does not matter. Qt ignores the
    // call on a disabled button.
    static void tick(QWidget* w) { dynamic_cast<QAbstractButton*>(w)->click(); }

    std::unique_ptr<QTabWidget> tabs;
    rip::MonoColorReplacePanel* mono = nullptr;
    std::shared_ptr<rip::PropColorReplace> set;
};

TEST_F(MonoEditorTest, TheCheckBoxSwitchesToMonoAndCannotSwitchBack)
{
    open();
    auto* valid = in<QAbstractButton>(mono, rip::MonoColorReplacePanel::CHK_VALID);
    EXPECT_FALSE(valid->isChecked());
    EXPECT_FALSE(in(setup(), rip::MonoColorSetupPanel::RDO_SOURCE_M)->isEnabled());
    tick(valid);
    EXPECT_EQ(set->getInteger(L(rip::PropColorReplace::REPLACE_MODE)), 1);
    EXPECT_TRUE(valid->isChecked());
    EXPECT_TRUE(in(setup(), rip::MonoColorSetupPanel::RDO_SOURCE_M)->isEnabled());
    // A click would switch a plain check box off. Here the box has to end up ticked again and the
    // mode has to stay 1.
    tick(valid);
    EXPECT_TRUE(valid->isChecked());
    EXPECT_EQ(set->getInteger(L(rip::PropColorReplace::REPLACE_MODE)), 1);
}

TEST_F(MonoEditorTest, ASourceShowsOnlyItsGreyImageAndInksAreStoredAsListed)
{
    open();
    // Must come first: the source buttons are disabled until mono mode is on, and a click on them
    // would do nothing.
    tick(in(mono, rip::MonoColorReplacePanel::CHK_VALID));
    tick(in(setup(), rip::MonoColorSetupPanel::RDO_SOURCE_M));
    EXPECT_EQ(set->getMonoColorSrc(), 2);
    const char* images[] = {rip::MonoColorSetupPanel::LBL_OUTPUT_CMYK_IMG, rip::MonoColorSetupPanel::LBL_OUTPUT_C_IMG,
                            rip::MonoColorSetupPanel::LBL_OUTPUT_M_IMG, rip::MonoColorSetupPanel::LBL_OUTPUT_Y_IMG,
                            rip::MonoColorSetupPanel::LBL_OUTPUT_K_IMG};
    // A widget counts as visible only when its parents are shown too, which is why open() shows
    // the tab widget. With source 2 just the label lb_____om may be visible.
    for (const char* image : images)
        EXPECT_EQ(in(setup(), image)->isVisible(), QString::fromLatin1(image) == u"lb_____om") << image;
    // The special ink's box is named after the loaded ink at its place.
    ASSERT_NE(in(setup(), "cb___i0094"), nullptr);
    tick(in(setup(), "cb___i0094"));
    // Ink 4 is in the list although its box was not ticked here, so K is a destination from the
    // start. Ticking the box of ink 9 adds 131, the code kept for that place.
    EXPECT_EQ(set->getMonoColorDst(), (QList<qint32>{4, 131}));
    // This box belongs to ink 4 at place 3. Both boxes go off now, and an empty list of
    // destinations is accepted.
    tick(in(setup(), "cb___i0043"));
    tick(in(setup(), "cb___i0094"));
    EXPECT_TRUE(set->getMonoColorDst().isEmpty());
}

} // namespace
