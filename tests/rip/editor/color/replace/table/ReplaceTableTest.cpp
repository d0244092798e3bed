/*
 * Checks how stored replacements and the colours of a page become rows of the replacement table.
 * The tabler combines the set, the ink list and the page colours into two models, one for colours
 * the page uses and one for entries it lacks; single updates and full listings have to agree. Most
 * tests read the models directly, without a visible table. Further tests cover row matching, cell
 * texts, sorting, saved column widths, and listing on a worker, where results arrive only after
 * events are processed.
 */
#include "ReplaceFixture.h"

#include "rip/editor/color/replace/ReplaceWorker.h"
#include "rip/editor/color/replace/table/ReplaceInfo.h"
#include "rip/editor/color/replace/table/ReplaceTableColumnModel.h"
#include "rip/editor/color/replace/table/ReplaceTableModel.h"
#include "rip/editor/color/replace/table/ReplaceTabler.h"
#include "rip/properties/PropEditorWindow.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>

namespace {

using replacetest::L;
using rip::ReplaceInfo;
using rip::ReplaceTabler;

constexpr qint32 CYAN = 0x00FF0000;
// A K of 128 or more sets the sign bit, so this value is negative and sorts before K10.
constexpr qint32 K200 = qint32(0xC8000000u);
constexpr qint32 K10 = 0x0A000000;

// The texts of one column of a model, in row order.
QStringList column(const rip::ReplaceTableModel& model, int c)
{
    // Reads the texts through the model, so they come in its present order, after any sorting.
    QStringList texts;
    for (int row = 0; row < model.size(); ++row)
        texts << model.getValueAt(row, c);
    return texts;
}

class ReplaceTableTest : public replacetest::ReplaceFixture
{
protected:
    // The page: spots Gold (1) and Blue (2), process colours cyan and K 200.
    void page(ReplaceTabler& tabler)
    {
        // The amounts in the cells are labelled by ink, so the inks are given before the colours
        // that cause a listing.
        tabler.forceSetInks({1, 2, 3, 4});
        tabler.forceSetReplaceInfo({{1, L("Gold")}, {2, L("Blue")}}, {{1, 0x0000C8FF}, {2, 0x00FF8000}}, {CYAN, K200});
    }
};

TEST(ReplaceInfoTest, ASpotRowMatchesOnlyItsSpotAndAValueRowOnlyItsValue)
{
    const ReplaceInfo spot(3, 0x0000FF00);
    const ReplaceInfo value(std::nullopt, 0x0000FF00);
    // A row with neither spot nor value stands for a stored name that the page lacks. It matches
    // nothing, not even an empty request: two empty optionals do not count as equal.
    const ReplaceInfo named(std::nullopt, std::nullopt);
    // A spot of 0 counts as no spot, so it finds the value row and not the spot row with the same
    // colour. For a spot row the value is ignored, as with 0x12.
    struct Case {
        const ReplaceInfo& row;
        std::optional<qint32> spot;
        std::optional<qint32> kcmy;
        bool matches;
    } cases[] = {
        {spot, 3, std::nullopt, true},
        {spot, 3, 0x12, true},
        {spot, std::nullopt, 0x0000FF00, false},
        {spot, 0, 0x0000FF00, false},
        {value, std::nullopt, 0x0000FF00, true},
        {value, 0, 0x0000FF00, true},
        {value, 3, 0x0000FF00, false},
        {value, std::nullopt, std::nullopt, false},
        {named, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row.matches(c.spot, c.kcmy), c.matches)
            << c.spot.value_or(-99) << " " << c.kcmy.value_or(-99) << " on row " << c.row.getSpot().value_or(-99);
}

TEST_F(ReplaceTableTest, CellTextsOfInputInksLabAndDifference)
{
    // Amounts of 0 to 255 are shown as rounded percentages: Y is 0x80, so 128 / 255 gives 50.
    EXPECT_EQ(ReplaceTabler::inputText(0x00FF0080), L("C:100 M:0 Y:50 K:0"));
    // K is 200, and 200 / 255 gives 78; read with its sign the byte would be -56.
    EXPECT_EQ(ReplaceTabler::inputText(K200), L("C:0 M:0 Y:0 K:78")) << "K read without sign";
    EXPECT_EQ(ReplaceTabler::inkText({1, 2, 3, 4}, {255, 0, 128, 0}), L("C:100 M:0 Y:50 K:0"));
    EXPECT_EQ(ReplaceTabler::labText({50.0f, -12.5f, 3.04f}), L("L:50.0 a:-12.5 b:3.0"));
    // Lab values are rounded to one decimal, and the decimal is kept when it is zero: 99.96
    // becomes 100.0.
    EXPECT_EQ(ReplaceTabler::labText({50.06f, 0.0f, 99.96f}), L("L:50.1 a:0.0 b:100.0"));

    // Differences have at most two decimals, drop trailing zeros and follow the default locale for
    // the decimal sign and the grouping.
    struct Case {
        QLocale locale;
        double value;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 5.0, "5"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 5.256, "5.26"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1234.5, "1,234.5"},
        {QLocale(QLocale::German, QLocale::Germany), 5.25, "5,25"},
    };
    // A default-constructed QLocale holds the present default, which is put back at the end
    // because it applies to the whole process and would change the texts in later tests.
    const QLocale before;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(ReplaceTabler::differenceText(c.value), L(c.text)) << c.value;
    }
    QLocale::setDefault(before);
}

TEST_F(ReplaceTableTest, PageColoursAndStoredEntriesGoToTheirViews)
{
    const auto set = newSet();
    ASSERT_TRUE(set->setColorNameToInk(L("Gold"), {255, 0, 128, 0}, 6.5));
    ASSERT_TRUE(set->setColorNameToInk(L("Unused"), {0, 0, 0, 255}, std::nullopt));
    ASSERT_TRUE(set->setColorNameToInk(L("Blue"), {1, 2, 3, 4}, std::nullopt));
    ASSERT_TRUE(set->setColorNameToLab(L("Blue"), {50.0f, 10.0f, -20.0f}));
    ASSERT_TRUE(set->setColorValueToInk(K10, {0, 0, 0, 10}, std::nullopt));
    // This is K 200 with C 1, M 2 and Y 3, a different value from the plain K 200 on the page, so
    // it belongs to the entries the page lacks.
    ASSERT_TRUE(set->setColorValueToInk(qint32(0xC8010203u), {0, 0, 0, 200}, std::nullopt));
    ASSERT_TRUE(set->setColorValueToInk(CYAN, {0, 255, 0, 0}, std::nullopt));

    // Without a table the tabler only fills its models; without a worker the listing is finished
    // when the call returns.
    ReplaceTabler tabler(nullptr, ReplaceTabler::TARGET_NORMAL);
    tabler.forceSetProperty(set);
    page(tabler);
    const rip::ReplaceTableModel& used = *tabler.getModel(ReplaceTabler::DSP_IMAGE_USED);
    const rip::ReplaceTableModel& unused = *tabler.getModel(ReplaceTabler::DSP_IMAGE_NOT_USED);

    EXPECT_EQ(column(used, 0), (QStringList{L("Gold"), L("Blue"), L("")})) << "both spots, then stored cyan; K 200 unstored";
    EXPECT_EQ(column(used, 1).value(2), ReplaceTabler::inputText(CYAN));
    // Gold's 128 of Y reads as 50, and the entry stored for cyan is full magenta.
    EXPECT_EQ(column(used, 2), (QStringList{L("C:100 M:0 Y:50 K:0"), L("L:50.0 a:10.0 b:-20.0"), L("C:0 M:100 Y:0 K:0")}))
        << "a name with inks and a Lab target shows the Lab target";
    // Only Gold was stored with a difference; the other two cells stay empty.
    EXPECT_EQ(column(used, 3), (QStringList{L("6.5"), QString(), QString()}));

    // The two process colours have no name, so their name cells are empty and the input column
    // tells them apart.
    EXPECT_EQ(column(unused, 0), (QStringList{L("Unused"), L(""), L("")}));
    EXPECT_EQ(column(unused, 1), (QStringList{QString(), ReplaceTabler::inputText(qint32(0xC8010203u)),
                                              ReplaceTabler::inputText(K10)}))
        << "a stored name the page lacks has no input; values in signed order, K 200 before K 10";
}

TEST_F(ReplaceTableTest, AProcessColourOfThePageIsShownWhileItHasAReplacement)
{
    const auto set = newSet();
    ReplaceTabler tabler(nullptr, ReplaceTabler::TARGET_NORMAL);
    tabler.forceSetProperty(set);
    page(tabler);
    const rip::ReplaceTableModel& used = *tabler.getModel(ReplaceTabler::DSP_IMAGE_USED);
    // Cyan and K 200 are on the page but have no entry, and a process colour without one gets no
    // row.
    ASSERT_EQ(used.size(), 2) << "the two spots only";

    ASSERT_TRUE(set->setColorValueToInk(K200, {0, 0, 0, 128}, 5.0));
    // The set is changed first and the tabler told afterwards: the call names the colour and the
    // difference, while the amounts shown come from the set.
    tabler.forceReplaceDataUpdate(std::nullopt, K200, 5.0);
    ASSERT_EQ(used.size(), 3);
    EXPECT_EQ(used.getValueAt(2, 2), L("C:0 M:0 Y:0 K:50"));
    EXPECT_EQ(used.getValueAt(2, 3), L("5"));

    set->deleteColorValueToInk(K200);
    // The entry is already gone from the set, so the same call now removes the row that the
    // earlier one added.
    tabler.forceReplaceDataUpdate(std::nullopt, K200, std::nullopt);
    EXPECT_EQ(used.size(), 2) << "without its replacement it leaves the view";

    set->deleteColorNameToInk(L("Gold"));
    // The spot number alone is enough here; the tabler knows its name from the page colours.
    tabler.forceReplaceDataUpdate(1, std::nullopt, std::nullopt);
    EXPECT_EQ(used.size(), 2) << "a spot keeps its row";
    EXPECT_EQ(used.getValueAt(0, 2), QString());
}

// A spot the page gives no name is stored under its value: its own row shows the entry after
// an update and after a new listing, and no second row takes it.
TEST_F(ReplaceTableTest, ASpotWithoutANameShowsTheEntryOfItsValue)
{
    constexpr qint32 UNNAMED = 0x00112233;
    const auto set = newSet();
    ReplaceTabler tabler(nullptr, ReplaceTabler::TARGET_NORMAL);
    tabler.forceSetProperty(set);
    tabler.forceSetInks({1, 2, 3, 4});
    tabler.forceSetReplaceInfo({{1, L("Gold")}}, {{1, 0x0000C8FF}, {3, UNNAMED}}, {CYAN});
    const rip::ReplaceTableModel& used = *tabler.getModel(ReplaceTabler::DSP_IMAGE_USED);
    const rip::ReplaceTableModel& unused = *tabler.getModel(ReplaceTabler::DSP_IMAGE_NOT_USED);
    // The rows are Gold and the unnamed spot 3. Cyan has no entry and is left out.
    ASSERT_EQ(used.size(), 2);
    const int row = used.getReplaceIndex(3, std::nullopt);
    ASSERT_GE(row, 0);

    ASSERT_TRUE(set->setColorValueToInk(UNNAMED, {0, 255, 0, 0}, 2.5));
    // Both keys are needed: the spot number finds the row, the value finds the entry in the set.
    tabler.forceReplaceDataUpdate(3, UNNAMED, 2.5);
    EXPECT_EQ(used.getValueAt(row, 2), L("C:0 M:100 Y:0 K:0"));
    EXPECT_EQ(used.getValueAt(row, 3), L("2.5"));

    // A full listing has to give the same result as the single update before it.
    tabler.forceListupReplaceProp();
    EXPECT_EQ(used.size(), 2) << "no second row for the value";
    EXPECT_EQ(unused.size(), 0) << "the page uses the value";
    // The row is looked up again because a listing builds the rows anew and may place them
    // differently.
    EXPECT_EQ(used.getValueAt(used.getReplaceIndex(3, std::nullopt), 2), L("C:0 M:100 Y:0 K:0"));

    set->deleteColorValueToInk(UNNAMED);
    tabler.forceReplaceDataUpdate(3, UNNAMED, std::nullopt);
    EXPECT_EQ(used.size(), 2) << "a spot keeps its row";
    EXPECT_EQ(used.getValueAt(used.getReplaceIndex(3, std::nullopt), 2), QString());
}

// A gradation stored or deleted updates the row of its code; the row stays either way.
TEST_F(ReplaceTableTest, AGradationUpdateFillsAndClearsItsRow)
{
    const auto set = newSet();
    const qint32 gc = 0x03FF0303;
    ReplaceTabler tabler(nullptr, ReplaceTabler::TARGET_GRADATION);
    tabler.forceSetProperty(set);
    tabler.forceSetInks({1, 2, 3, 4});
    tabler.forceSetReplaceInfo({}, {}, {gc});
    const rip::ReplaceTableModel& used = *tabler.getModel(ReplaceTabler::DSP_IMAGE_USED);
    // Unlike a process colour, a gradation of the page has its row even before anything is stored
    // for it.
    ASSERT_EQ(used.size(), 1);

    // The eight amounts are two groups in ink order: the first four fill column 2 and the last
    // four column 3. So 204 / 255 shows as M 80, and 51 / 255 as C 20.
    ASSERT_TRUE(set->setGradationValueToInk(gc, {255, 204, 0, 0, 51, 0, 0, 0}));
    tabler.forceReplaceDataUpdate(std::nullopt, gc, std::nullopt);
    EXPECT_EQ(used.getValueAt(0, 2), L("C:100 M:80 Y:0 K:0"));
    EXPECT_EQ(used.getValueAt(0, 3), L("C:20 M:0 Y:0 K:0"));

    set->deleteGradationValueToInk(gc);
    tabler.forceReplaceDataUpdate(std::nullopt, gc, std::nullopt);
    ASSERT_EQ(used.size(), 1);
    EXPECT_EQ(used.getValueAt(0, 2), QString());
    EXPECT_EQ(used.getValueAt(0, 3), QString());
}

TEST_F(ReplaceTableTest, GradationsListEveryCodeOfThePageWithUpperAndLowerAmounts)
{
    const auto set = newSet();
    // The top byte 0xFF makes this code negative as a signed number, so it is listed before the
    // other one.
    const qint32 gk = qint32(0xFF030303u);
    const qint32 gc = 0x03FF0303;
    ASSERT_TRUE(set->setGradationValueToInk(gc, {255, 204, 0, 0, 51, 0, 0, 0}));
    ReplaceTabler tabler(nullptr, ReplaceTabler::TARGET_GRADATION);
    tabler.forceSetProperty(set);
    tabler.forceSetInks({1, 2, 3, 4});
    // Gold is passed as well but gets no row, since a gradation table lists gradation codes only.
    tabler.forceSetReplaceInfo({{1, L("Gold")}}, {}, {gk, gc});
    const rip::ReplaceTableModel& used = *tabler.getModel(ReplaceTabler::DSP_IMAGE_USED);
    EXPECT_EQ(column(used, 1), (QStringList{ReplaceTabler::inputText(gk), ReplaceTabler::inputText(gc)}));
    EXPECT_EQ(column(used, 2), (QStringList{QString(), L("C:100 M:80 Y:0 K:0")}));
    EXPECT_EQ(column(used, 3), (QStringList{QString(), L("C:20 M:0 Y:0 K:0")}));
    EXPECT_EQ(tabler.getModel(ReplaceTabler::DSP_IMAGE_NOT_USED)->size(), 0);
}

TEST_F(ReplaceTableTest, SortingIsStableAndEachColumnFlipsItsOwnDirection)
{
    rip::ReplaceTableModel model(ReplaceTabler::TARGET_NORMAL);
    // A null name leaves the spot text unset, while an empty one is stored as empty text; sorting
    // tells the two apart. The number serves as the spot so that the resulting order can be read
    // back.
    const auto row = [](int id, const QString& name) {
        ReplaceInfo info(id, std::nullopt);
        if (!name.isNull())
            info.put(L(ReplaceInfo::SPOT), name);
        info.put(L(ReplaceInfo::INPUT), QString::number(id));
        return info;
    };
    model.addReplace(row(1, L("beta")));
    model.addReplace(row(2, L("")));
    model.addReplace(row(3, L("alpha")));
    model.addReplace(row(4, QString()));
    model.addReplace(row(5, L("Alpha")));
    model.addReplace(row(6, L("beta")));
    const auto ids = [&] {
        QList<int> order;
        for (const ReplaceInfo& info : model.rows())
            order << *info.getSpot();
        return order;
    };
    // From 1 to 6 the names are beta, empty, alpha, none, Alpha, beta. Rows 1 and 6 tie and keep
    // their order.
    model.sort(0);
    EXPECT_EQ(ids(), (QList<int>{4, 2, 5, 3, 1, 6})) << "no name first, then empty, upper case before lower, stable";
    model.sort(1);
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3, 4, 5, 6})) << "the other column starts ascending";
    // The name column remembers its own last direction, although the input column was sorted in
    // between. Rows 1 and 6 still stand as 1, 6, so descending is a stable sort of its own and not
    // the ascending list turned round.
    model.sort(0);
    EXPECT_EQ(ids(), (QList<int>{1, 6, 3, 5, 2, 4})) << "the name column's second sort descends, no name last";
}

TEST_F(ReplaceTableTest, MissingWidthKeysGetTheirDefaultsAndOnlyDraggedWidthsAreWritten)
{
    // The settings are one shared object, so the keys are removed first; a width left there would
    // hide the default.
    rip::PropEditorWindow& settings = rip::PropEditorWindow::getInstance();
    rip::ReplaceTableModel normal(ReplaceTabler::TARGET_NORMAL);
    rip::ReplaceTableModel gradation(ReplaceTabler::TARGET_GRADATION);
    rip::ReplaceTableColumnModel normalWidths(&normal);
    rip::ReplaceTableColumnModel gradationWidths(&gradation);
    for (int i = 0; i < 4; ++i) {
        settings.remove(normalWidths.getWidthKey(i));
        settings.remove(gradationWidths.getWidthKey(i));
    }
    EXPECT_EQ(normalWidths.getWidthKey(0), L("ColorReplaceTableW00"));
    EXPECT_EQ(gradationWidths.getWidthKey(3), L("ColorReplaceGradationTableW03"));
    EXPECT_EQ(normalWidths.getWidths(), (QList<int>{70, 130, 150, 40}));
    // The fourth column is wider here because it holds ink amounts, where the normal table has a
    // short difference.
    EXPECT_EQ(gradationWidths.getWidths(), (QList<int>{70, 130, 150, 150}));
    EXPECT_EQ(settings.getInteger(L("ColorReplaceTableW03")), 40) << "the default is written on first use";

    QTableView table;
    table.setModel(&normal);
    // The width is changed directly in the settings, so the header can get 99 only by reading the
    // stored value when the columns are set up.
    settings.set(L("ColorReplaceTableW01"), qint32(99));
    normalWidths.initTableColumns(table.horizontalHeader());
    EXPECT_EQ(table.horizontalHeader()->sectionSize(1), 99);
    EXPECT_EQ(settings.getInteger(L("ColorReplaceTableW02")), 150) << "applying writes nothing back";
    // Resizing a section makes the header send the same signal as a dragged border.
    table.horizontalHeader()->resizeSection(2, 210);
    EXPECT_EQ(settings.getInteger(L("ColorReplaceTableW02")), 210) << "a dragged border is kept";
    // After detaching, changes of the header no longer reach the settings, so the 60 set next is
    // not stored and 210 remains.
    normalWidths.detach();
    table.horizontalHeader()->resizeSection(2, 60);
    EXPECT_EQ(settings.getInteger(L("ColorReplaceTableW02")), 210);
}

// The RecordingBusy of the worker tests, here for the tabler's listing.
class Busy final : public rip::IfEditorBusy
{
public:
    void setEditorBusy(bool busy) override { shown << busy; }
    QList<bool> shown;
};

TEST_F(ReplaceTableTest, ListingANewSetOnTheWorkerRestoresTheEditorAlsoWhenTheSetCannotBeRead)
{
    Busy busy;
    rip::ReplaceWorker worker(L("list"), &busy);
    // With a worker given, setting a new set lists it in the background, and the models are only
    // up to date once the worker has settled.
    ReplaceTabler tabler(nullptr, ReplaceTabler::TARGET_NORMAL, &worker);
    page(tabler);
    // The events are processed within the wait, since the listed rows reach the models through the
    // GUI thread.
    const auto settle = [&] {
        return testsupport::eventually([&] {
            QCoreApplication::processEvents();
            return !worker.isBusy();
        }, 10000, 5);
    };

    const auto good = newSet();
    ASSERT_TRUE(good->setColorNameToInk(L("Unused"), {0, 0, 0, 255}, std::nullopt));
    tabler.forceSetProperty(good);
    ASSERT_TRUE(settle());
    EXPECT_EQ(tabler.getModel(ReplaceTabler::DSP_IMAGE_NOT_USED)->size(), 1);
    EXPECT_EQ(busy.shown, (QList<bool>{true, false}));

    // A row the count covers is missing: reading the set throws on the worker.
    const auto broken = newSet();
    // The count promises two rows but only row 0000 is written, so reading fails at the second.
    // Nothing of the first row may reach the views.
    broken->set(L("ColorNameToInkCount"), qint32(2));
    broken->set(L("ColorNameToInk_0000"), L("Red;1,2,3,4;"));
    tabler.forceSetProperty(broken);
    ASSERT_TRUE(settle());
    EXPECT_EQ(busy.shown, (QList<bool>{true, false, true, false})) << "the failure enables the editor again";
    EXPECT_EQ(tabler.getModel(ReplaceTabler::DSP_IMAGE_NOT_USED)->size(), 1) << "the views keep what they showed";

    // After a job change the old page colours no longer apply, so giving a set starts no listing
    // by itself; it waits for the colours of the new page.
    tabler.forceNotifyJobChanged();
    tabler.forceSetProperty(good);
    EXPECT_EQ(worker.getPendingCount(), 0) << "after a job change the colours bring the listing";
}

} // namespace
