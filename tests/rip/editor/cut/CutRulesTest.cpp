#include "CutFixture.h"

#include "rip/bmf/BmfUtil.h"
#include "rip/editor/cut/CutBoxRules.h"
#include "rip/editor/cut/CutLineRules.h"
#include "rip/editor/cut/preview/CutZoom.h"
#include "rip/editor/cut/table/CutLineComparator.h"
#include "rip/editor/cut/table/CutLineTableColumnModel.h"
#include "rip/editor/cut/table/CutLineTableModel.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <cmath>

namespace {

using cuttest::CutFixture;
using cuttest::L;
using rip::CutLineInfo;
using rip::CutLineRules;
using Entry = rip::PropCut::Entry;

QString literal(const char* key) { return rip::LiteralLocalizer::getInstance().getString(L(key)); }

// The shown texts of a row: name, cut, tool, speed, pressure, offset (null where absent).
QStringList cells(const CutLineInfo& row)
{
    QStringList texts;
    for (const char* key : {CutLineInfo::CUT_NAME, CutLineInfo::CUT, CutLineInfo::TOOL, CutLineInfo::SPEED,
                            CutLineInfo::PRESS, CutLineInfo::OFFSET})
        texts << row.getString(L(key));
    return texts;
}

class CutLineRulesTest : public CutFixture
{
protected:
    // The page of the examples: CutContour and Thru-cut are cut colour names, Gold is not.
    const CutLineRules::Names names{{1, L("CutContour")}, {2, L("Gold")}, {3, L("Thru-cut")}};
    const CutLineRules::Values values{{1, 0x00FF00FF}, {2, 0x1000C0FF}, {3, 0x7F000000}};
};

// The page's cut-line colours in spot order, filled from the set's entry of their name; the
// set's other entries make the second mode; a colour without an entry reads "not cut" with
// four empty cells.
TEST_F(CutLineRulesTest, RowsOfBothModesFromThePageAndTheSet)
{
    const std::shared_ptr<rip::PropCut> set = cutSet(L("Oracle"));
    ASSERT_NE(set, nullptr);
    set->setColorNameCut(L("CutContour"), Entry{1, L("CT2"), 5, -1, 0.3});
    set->setColorNameCut(L("Crease"), Entry{0, L("PEN"), -1, -1, -1.0});

    QList<CutLineInfo> used = CutLineRules::listupCutLineInfo(names, values, rip::PropCutObject::getInstance().getCutColorName());
    const QList<CutLineInfo> others = CutLineRules::listupCutLineProp(used, names, set.get());

    ASSERT_EQ(used.size(), 2);
    EXPECT_EQ(used[0].getSpot(), 1);
    EXPECT_EQ(used[0].getKcmy(), 0x00FF00FF);
    EXPECT_EQ(cells(used[0]), (QStringList{L("CutContour"), literal("v002"), L("CUT2"), L("5"), L("-"), L("0.3")}));
    EXPECT_EQ(used[1].getSpot(), 3);
    EXPECT_EQ(cells(used[1]), (QStringList{L("Thru-cut"), literal("v003"), QString(), QString(), QString(), QString()}));
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others[0].getSpot(), std::nullopt);
    EXPECT_EQ(cells(others[0]), (QStringList{L("Crease"), literal("v003"), L("PEN"), L("-"), L("-"), L("-")}));

    // Without a set every mode-1 row is cleared again and mode 2 is empty.
    EXPECT_TRUE(CutLineRules::listupCutLineProp(used, names, nullptr).isEmpty());
    EXPECT_EQ(cells(used[0]), (QStringList{L("CutContour"), literal("v003"), QString(), QString(), QString(), QString()}));
}

// A page without cut colour names lists nothing; an entry of a page colour that is not a cut
// colour name is listed in mode 2 with the page's spot index.
TEST_F(CutLineRulesTest, OnlyCutColourNamesAreCutLines)
{
    const std::shared_ptr<rip::PropCut> set = cutSet(L("Gold"));
    set->setColorNameCut(L("Gold"), Entry{1, L("XX9"), 7, 30, 1.5});
    QList<CutLineInfo> used = CutLineRules::listupCutLineInfo({{2, L("Gold")}}, {{2, 5}}, {L("CutContour")});
    EXPECT_TRUE(used.isEmpty());
    const QList<CutLineInfo> others = CutLineRules::listupCutLineProp(used, names, set.get());
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others[0].getSpot(), 2);
    // An unknown tool code shows no tool.
    EXPECT_EQ(cells(others[0]), (QStringList{L("Gold"), literal("v002"), QString(), L("7"), L("30"), L("1.5")}));
}

// Missing values sort first ascending and last descending; present ones by character code.
TEST(CutLineComparatorTest, TextOrderWithMissingValues)
{
    auto row = [](const char* speed) {
        CutLineInfo r;
        if (speed != nullptr)
            r.put(L(CutLineInfo::SPEED), L(speed));
        return r;
    };
    struct Case {
        const char* a;
        const char* b;
        int ascending;
    };
    const Case cases[] = {{nullptr, "5", -1}, {"5", nullptr, 1}, {nullptr, nullptr, 0},
                          {"100", "20", -1}, {"20", "100", 1},  {"-", "5", -1}, {"a", "B", 1}, {"7", "7", 0}};
    for (const Case& c : cases) {
        const rip::CutLineComparator up(L(CutLineInfo::SPEED), true);
        const rip::CutLineComparator down(L(CutLineInfo::SPEED), false);
        EXPECT_EQ(up.compare(row(c.a), row(c.b)), c.ascending) << (c.a ? c.a : "none") << " " << (c.b ? c.b : "none");
        EXPECT_EQ(down.compare(row(c.a), row(c.b)), -c.ascending);
    }
}

// A header click sorts stably and reverses the direction for the next click.
TEST(CutLineTableModelTest, SortIsStableAndReversesPerClick)
{
    rip::CutLineTableModel model;
    const QList<std::pair<int, const char*>> rows{{1, "20"}, {2, "100"}, {3, nullptr}, {4, "20"}};
    for (const auto& [spot, speed] : rows) {
        CutLineInfo r(spot, 0);
        if (speed != nullptr)
            r.put(L(CutLineInfo::SPEED), L(speed));
        model.addCutLine(r);
    }
    auto order = [&model] {
        QList<int> spots;
        for (const CutLineInfo& r : model.rows())
            spots << *r.getSpot();
        return spots;
    };
    model.sort(3);
    EXPECT_EQ(order(), (QList<int>{3, 2, 1, 4}));
    model.sort(3);
    EXPECT_EQ(order(), (QList<int>{1, 4, 2, 3}));
    EXPECT_EQ(model.getCutLineIndex(4), 1);
    EXPECT_EQ(model.getCutLineIndex(0), -1);
    EXPECT_EQ(model.getCutLine(-1), nullptr);
    EXPECT_EQ(model.getCutLine(4), nullptr);
}

// Widths: the pattern with two digits, the defaults stored when missing, any other key 200.
TEST_F(CutFixture, ColumnWidthsAreStoredUnderTheirKeys)
{
    EXPECT_EQ(rip::CutLineTableColumnModel::getWidthKey(3), L("CutLineTableW03"));
    EXPECT_EQ(rip::CutLineTableColumnModel::getWidthKey(12), L("CutLineTableW12"));
    rip::CutLineTableModel model;
    rip::CutLineTableColumnModel columns(&model);
    const QList<int> defaults{150, 70, 70, 70, 70, 80};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(columns.getWidth(i), defaults[i]);
        EXPECT_EQ(rip::PropEditorWindow::getInstance().getInteger(rip::CutLineTableColumnModel::getWidthKey(i)), defaults[i]);
    }
    rip::PropEditorWindow::getInstance().set(L("CutLineTableW01"), qint32(33));
    EXPECT_EQ(columns.getWidth(1), 33);
    EXPECT_EQ(rip::CutLineTableColumnModel::getDefaultWidth(L("zzz")), 200);
}

// The entry the set button builds: cut for item 1 only, the shown tool's code or "null", each
// value only while its box is checked.
TEST(CutLineEntryTest, SetBuildsTheEntryFromWhatIsShown)
{
    struct Case {
        int cut, tool;
        bool speedOn;
        double speed;
        bool pressOn;
        double press;
        bool offsetOn;
        double offset;
        Entry expected;
    };
    const Case cases[] = {
        {1, 2, false, 9, false, 50, false, 1.0, Entry{1, L("CT2"), -1, -1, -1.0}},
        {0, 1, true, 5, true, 120, true, 0.3, Entry{0, L("PEN"), 5, 120, 0.3}},
        {-1, -1, true, 30, false, 10, true, 0.0, Entry{0, L("null"), 30, -1, 0.0}},
        {1, 7, false, 1, true, 300, false, 2.5, Entry{1, L("CT5"), -1, 300, -1.0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutLineRules::buildEntry(c.cut, c.tool, c.speedOn, c.speed, c.pressOn, c.press, c.offsetOn, c.offset),
                  c.expected);
}

// A new name is refused at 5000 entries, a change of an existing one still passes; a name
// with the field separator is refused whatever the count.
TEST_F(CutFixture, FullSetRefusesOnlyNewNames)
{
    const std::shared_ptr<rip::PropCut> set = cutSet(L("Full"));
    rip::PropCut::Entries entries;
    QStringList rows;
    for (int i = 0; i < 4999; ++i)
        rows << QStringLiteral("C%1;1;CT1;-1;-1;-1.0").arg(i, 4, 10, QLatin1Char('0'));
    // Written the way the file holds them; one more entry through the rule.
    set->set(L(rip::PropCut::COLOR_NAME_CUT_COUNT), qint32(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        set->set(QStringLiteral("ColorNameCut_%1").arg(i, 4, 10, QLatin1Char('0')), rows[i]);
    EXPECT_EQ(CutLineRules::checkSetEntry(*set, L("New")), CutLineRules::Refusal::NONE);
    set->setColorNameCut(L("New"), Entry{1, L("CT1")});
    EXPECT_EQ(set->getEntryCount(), 5000);
    EXPECT_EQ(CutLineRules::checkSetEntry(*set, L("Another")), CutLineRules::Refusal::COUNT_OVER);
    EXPECT_EQ(CutLineRules::checkSetEntry(*set, L("C0042")), CutLineRules::Refusal::NONE);
    EXPECT_EQ(CutLineRules::checkSetEntry(*set, L("a;b")), CutLineRules::Refusal::SEPARATOR_IN_NAME);
    EXPECT_EQ(CutLineRules::checkSetEntry(*cutSet(L("Empty")), L("a;b")), CutLineRules::Refusal::SEPARATOR_IN_NAME);
}

// The highlight is the RGB form with every bit inverted, back to KCMY.
TEST(CutLineHighlightTest, ComplementOfTheRgbForm)
{
    for (const qint32 kcmy : {0x00000000, 0x00FF00FF, 0x7F102030, qint32(0xFF000000)}) {
        const qint32 expected = rip::BmfUtil::RgbToKcmy(~rip::BmfUtil::KcmyToRgb(kcmy));
        EXPECT_EQ(CutLineRules::getComplement(kcmy), expected);
    }
    // White paper (no ink) is highlighted in black ink, pure cyan in red's complement.
    EXPECT_EQ(CutLineRules::getComplement(0x00000000) & 0x00FFFFFF, 0x00FFFFFF & rip::BmfUtil::RgbToKcmy(0));
    EXPECT_EQ(rip::BmfUtil::KcmyToRgb(CutLineRules::getComplement(0x00FF0000)) & 0xFFFFFF, 0xFF0000);
}

// Enabling of the setup box by mode and check boxes; the cleared tool item.
TEST(CutLineSetupEnablingTest, ModesOpenTheirControls)
{
    using E = CutLineRules::SetupEnabling;
    auto flags = [](const E& e) { return QList<bool>{e.cut, e.tool, e.boxes, e.speed, e.pressure, e.offset}; };
    struct Case {
        bool active;
        qint32 mode;
        bool speedOn, pressOn, offsetOn;
        QList<bool> expected;
    };
    const Case cases[] = {
        {false, 1, true, true, true, {false, false, false, false, false, false}},
        {true, 0, true, true, true, {true, false, false, false, false, false}},
        {true, 2, true, true, true, {true, true, false, false, false, false}},
        {true, 1, false, false, false, {true, true, true, false, false, false}},
        {true, 1, true, false, true, {true, true, true, true, false, true}},
        {true, 7, true, true, true, {true, false, false, false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flags(CutLineRules::getSetupEnabling(c.active, c.mode, c.speedOn, c.pressOn, c.offsetOn)), c.expected)
            << c.active << " mode " << c.mode;
    EXPECT_EQ(CutLineRules::getClearedToolIndex(true, 2), 0);
    EXPECT_EQ(CutLineRules::getClearedToolIndex(true, 1), 0);
    EXPECT_EQ(CutLineRules::getClearedToolIndex(true, 0), -1);
    EXPECT_EQ(CutLineRules::getClearedToolIndex(false, 2), -1);
    EXPECT_EQ(CutLineRules::getModeRadio(0), L("rb___p706"));
    EXPECT_EQ(CutLineRules::getModeRadio(2), L("rb___p707"));
    EXPECT_EQ(CutLineRules::getModeRadio(1), L("rb___p708"));
    EXPECT_EQ(CutLineRules::getModeRadio(3), L("rb____dmy"));
    EXPECT_EQ(CutLineRules::getModeRadio(std::nullopt), L("rb____dmy"));
    EXPECT_EQ(CutLineRules::getModeOfRadio(L("rb___p707")), 2);
    EXPECT_EQ(CutLineRules::getModeOfRadio(L("rb____dmy")), std::nullopt);
}

// --- the setup boxes

// Automatic cut and head withdrawal switch each other off, both ways; switching one off
// leaves the other alone.
TEST(CutBoxRulesTest, AutoCutAndHeadWithdrawalExcludeEachOther)
{
    rip::XmlEdit edit;
    edit.setCutHeadWithdrawal(true);
    EXPECT_TRUE(rip::CutBoxRules::setAutoCut(edit, true));
    EXPECT_EQ(edit.getCutHeadWithdrawal(), false);
    EXPECT_TRUE(rip::CutBoxRules::setHeadWithdrawal(edit, true));
    EXPECT_EQ(edit.getCutAutoCut(), false);
    EXPECT_FALSE(rip::CutBoxRules::setHeadWithdrawal(edit, false));
    EXPECT_EQ(edit.getCutAutoCut(), false);
    edit.setCutAutoCut(true);
    EXPECT_FALSE(rip::CutBoxRules::setHeadWithdrawal(edit, false));
    EXPECT_EQ(edit.getCutAutoCut(), true);

    rip::XmlPrint print;
    print.setAfterPrintHeater(true);
    EXPECT_TRUE(rip::CutBoxRules::setAfterPrintDry(print, true));
    EXPECT_EQ(print.getAfterPrintHeater(), false);
    EXPECT_TRUE(rip::CutBoxRules::setAfterPrintHeater(print, true));
    EXPECT_EQ(print.getAfterPrintDry(), false);
}

// The combo encodings and the markers of values not given.
TEST(CutBoxRulesTest, EncodingsAndMarkers)
{
    using R = rip::CutBoxRules;
    const QList<std::pair<int, qint32>> withdrawal{{0, 1}, {1, 2}, {-1, 0}, {2, 0}};
    for (const auto& [index, value] : withdrawal)
        EXPECT_EQ(R::getHeadWithdrawalValue(index), value) << index;
    EXPECT_EQ(R::getHeadWithdrawalIndex(1), 0);
    EXPECT_EQ(R::getHeadWithdrawalIndex(2), 1);
    EXPECT_EQ(R::getHeadWithdrawalIndex(0), -1);
    EXPECT_EQ(R::getApproximationValue(1), 1);
    EXPECT_EQ(R::getApproximationValue(0), 0);
    EXPECT_EQ(R::getApproximationValue(-1), 0);
    EXPECT_EQ(R::getApproximationIndex(5), -1);
    EXPECT_EQ(R::getShownCount(-1), std::nullopt);
    EXPECT_EQ(R::getShownCount(5), 5);
    EXPECT_EQ(R::getShownOffset(-1.0), std::nullopt);
    EXPECT_EQ(R::getShownOffset(0.0), 0.0);
}

// Detection: the panel shown, which spinners and buttons are open, for each stored mode; the
// search positions outside 1 to 5 select the dummy; a button keeps the other element.
TEST(CutBoxRulesTest, RegisterMarkDetectionState)
{
    using R = rip::CutBoxRules;
    struct Case {
        std::optional<qint32> mode;
        QString radio;
        QList<bool> expected; // leaf shown, modes, roll spinners, leaf spinner, positions
    };
    const Case cases[] = {
        {0, L("rb____off"), {false, true, false, false, false}},
        {1, L("rb____rol"), {false, true, true, false, true}},
        {2, L("rb____lea"), {true, true, false, true, true}},
        {5, L("rb____dmy"), {false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        rip::XmlEdit edit;
        edit.setCutDetectMark(c.mode);
        const R::DetectState s = R::getDetectState(&edit);
        EXPECT_EQ((QList<bool>{s.leafShown, s.modes, s.rollSpinners, s.leafSpinner, s.positions}), c.expected);
        EXPECT_EQ(R::getDetectRadio(c.mode), c.radio);
    }
    const R::DetectState none = R::getDetectState(nullptr);
    EXPECT_FALSE(none.leafShown || none.modes || none.rollSpinners || none.leafSpinner || none.positions);
    for (const auto& [value, index] : QList<std::pair<qint32, int>>{{0, -1}, {1, 0}, {3, 2}, {5, 4}, {6, -1}})
        EXPECT_EQ(R::getPositionIndex(value), index) << value;

    rip::XmlEdit edit;
    edit.setCutSearchPosition(std::make_shared<rip::XmlEdit::IntArray>(rip::XmlEdit::IntArray{6, 3}));
    R::setSearchPosition(edit, 0, 2);
    EXPECT_EQ(*edit.getCutSearchPosition(), (rip::XmlEdit::IntArray{2, 3}));
    R::setSearchPosition(edit, 1, 5);
    EXPECT_EQ(*edit.getCutSearchPosition(), (rip::XmlEdit::IntArray{2, 5}));
}

// A heater whose range the model lacks stays off; the spinner of a pair opens only with heater
// control on and a stored value of at least 1.
TEST_F(CutFixture, HeaterPairsFollowTheModelAndTheStoredValue)
{
    using R = rip::CutBoxRules;
    EXPECT_EQ(R::getHeaterMinimum(rollModel.get(), rip::AbPropModel::MIN_PRE_HEATER_TEMP,
                                  rip::AbPropModel::MAX_PRE_HEATER_TEMP),
              20);
    EXPECT_EQ(R::getHeaterMinimum(rollModel.get(), rip::AbPropModel::MIN_AFTER_HEATER_TEMP,
                                  rip::AbPropModel::MAX_AFTER_HEATER_TEMP),
              std::nullopt);
    EXPECT_EQ(R::getHeaterMinimum(nullptr, rip::AbPropModel::MIN_PRE_HEATER_TEMP, rip::AbPropModel::MAX_PRE_HEATER_TEMP),
              std::nullopt);
    rip::XmlPrint print;
    print.setAfterPrintHeater(false);
    EXPECT_FALSE(R::isHeaterSpinnerEnabled(&print, 30, true));
    print.setAfterPrintHeater(true);
    EXPECT_TRUE(R::isHeaterSpinnerEnabled(&print, 1, true));
    EXPECT_FALSE(R::isHeaterSpinnerEnabled(&print, 0, true));
    EXPECT_FALSE(R::isHeaterSpinnerEnabled(&print, 30, false));
}

// --- the preview's zoom

// From a fit below 1.0: 1.0, then steps of 1.1 up to exactly 1.1^10, and back down to exactly
// 1.0 and the fit; the buttons follow.
TEST(CutZoomTest, LadderBetweenTheFitAndTheMaximum)
{
    using Z = rip::CutZoom;
    const double fit = Z::getFitMagnification(400, 300, 1000, 500);
    EXPECT_DOUBLE_EQ(fit, 0.4);
    EXPECT_EQ(Z::getFitMagnification(400, 300, 100, 100), 1.0);
    EXPECT_EQ(Z::getFitMagnification(400, 300, 0, 0), 1.0);
    EXPECT_FALSE(Z::getButtons(true, fit, fit).zoomOut);
    EXPECT_TRUE(Z::getButtons(true, fit, fit).zoomIn);
    double m = Z::zoomIn(fit);
    EXPECT_EQ(m, 1.0);
    for (int step = 1; step <= 10; ++step) {
        m = Z::zoomIn(m);
        if (step < 10) {
            EXPECT_NEAR(m, std::pow(1.1, step), 1e-12) << step;
        }
    }
    EXPECT_EQ(m, Z::MAX_MAGNIFICATION);
    EXPECT_EQ(Z::zoomIn(m), Z::MAX_MAGNIFICATION);
    EXPECT_FALSE(Z::getButtons(true, m, fit).zoomIn);
    EXPECT_TRUE(Z::getButtons(true, m, fit).zoomOut);
    for (int step = 0; step < 10; ++step)
        m = Z::zoomOut(m, fit);
    EXPECT_EQ(m, 1.0);
    EXPECT_EQ(Z::zoomOut(m, fit), fit);
    EXPECT_EQ(Z::zoomOut(1.1, fit), 1.0);
    const Z::Buttons none = Z::getButtons(false, 1.0, 1.0);
    EXPECT_FALSE(none.zoomIn || none.zoomOut);
}

// The centre of the visible extent stays on the same point of the picture; an old size of 0
// leaves the scroll value alone.
TEST(CutZoomTest, CentreStaysWithinAPixel)
{
    using Z = rip::CutZoom;
    const int extent = 300;
    for (const auto& [oldSize, newSize, oldValue] : QList<std::tuple<int, int, int>>{{1000, 1100, 200}, {1100, 1000, 350},
                                                                                      {2594, 2358, 1000}, {300, 330, 0}}) {
        const int value = Z::getCentredScroll(oldValue, extent, oldSize, newSize);
        const double before = double(oldValue + extent / 2) / oldSize;
        const double after = double(value + extent / 2) / newSize;
        EXPECT_NEAR(after * newSize, before * newSize, 1.0) << oldSize << " " << newSize;
    }
    EXPECT_EQ(Z::getCentredScroll(40, 300, 0, 500), 40);
}

} // namespace
