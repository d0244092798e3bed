/*
 * Shows the replacement table panel on screen and works it with simulated clicks and keys. The
 * panel reports selections, view changes and imports to its owner; the owner records them and
 * passes a view change on to the tabler, which fills the panel's table. Set and page colours have
 * to be given to both panel and tabler, and a set changed directly has to be listed again before
 * the table shows it. The tests check what is reported, how often, and which colours and buttons
 * the panel then shows.
 */
#include "ReplaceFixture.h"

#include "rip/bmf/BmfUtil.h"
#include "rip/editor/color/replace/IfReplaceTableOwner.h"
#include "rip/editor/color/replace/ReplaceTablePanel.h"
#include "rip/editor/color/replace/table/ReplaceTableModel.h"
#include "rip/editor/color/replace/table/ReplaceTabler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

namespace {

using replacetest::L;
using rip::ReplaceTablePanel;
using rip::ReplaceTabler;

// Packed colours hold K, C, M and Y from the highest byte to the lowest: Gold is M 200 and Y 255,
// Blue is C 255 and M 128.
constexpr qint32 GOLD = 0x0000C8FF;
constexpr qint32 BLUE = 0x00FF8000;

// The owner as the replacement editors are: it records the reports and hands the view to the
// tabler.
class Owner final : public rip::IfReplaceTableOwner
{
public:
    // Comparing whole records keeps an empty optional apart from a value of 0, which matters
    // because an empty colour is a report of its own.
    struct Changed {
        std::optional<qint32> spot;
        std::optional<qint32> kcmy;
        bool fromTable;
        bool operator==(const Changed&) const = default;
    };
    void reportCancelSetup(const std::optional<QPoint>&) override { ++cancels; }
    void reportSelecteReplaceInfo() override { ++selects; }
    void reportSelecteReplaceInfoChanged(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy,
                                         bool fromTable) override
    {
        changed.append({spot, kcmy, fromTable});
    }
    // This closes the loop of a view change: the radio button reports to the owner, and the owner
    // switches the tabler. The pointer is null until open has built a tabler.
    void reportChangeDisplayMode(int view) override
    {
        views << view;
        if (tabler != nullptr)
            tabler->forceSetDsplayIndex(view);
    }
    bool reportCheckCollectionColor(const QString& name) override { return collection.contains(name); }
    void reportCollectionImport(const QStringList& names) override { imported << names; }
    // The arguments are ignored. While profile is empty, the panel has to fall back to the source
    // colour.
    std::optional<cmn::Cmyk> reportGetProfileColor(const std::optional<qint32>&, const std::optional<qint32>&) override
    {
        return profile;
    }

    // Not owned; open points it at the tabler of the current panel.
    ReplaceTabler* tabler = nullptr;
    int cancels = 0;
    int selects = 0;
    QList<Changed> changed;
    QList<int> views;
    QStringList collection;
    QList<QStringList> imported;
    std::optional<cmn::Cmyk> profile;
};

QColor rgbOf(qint32 kcmy)
{
    // The alpha byte is filled in so that the colour is opaque and compares equal to the swatch.
    return QColor::fromRgb(QRgb(0xFF000000u | quint32(rip::BmfUtil::KcmyToRgb(kcmy))));
}

class ReplaceTablePanelTest : public replacetest::ReplaceFixture
{
protected:
    // Builds panel and tabler for one target. The set is created first and stays empty unless the
    // test stores entries in it, and those need a new listing.
    void open(int target, int spots = 2, bool special = false)
    {
        set = newSet(special);
        panel = std::make_unique<ReplaceTablePanel>(&owner, L("pl______t"), target);
        // The tabler works on the panel's own table, so the panel has to exist first and outlive
        // it.
        tabler = std::make_unique<ReplaceTabler>(panel->getTable(), target);
        owner.tabler = tabler.get();
        QList<qint32> inks{1, 2, 3, 4};
        if (special)
            inks << 140;
        tabler->forceSetInks(inks);
        QMap<int, QString> names{{1, L("Gold")}, {2, L("Blue")}};
        QMap<int, qint32> values{{1, GOLD}, {2, BLUE}};
        // Further spots use their number as their colour value too, so spot 70 has the value 70
        // and the name "Spot 070". The padding keeps names in number order when sorted.
        for (int i = 3; i <= spots; ++i) {
            names.insert(i, QStringLiteral("Spot %1").arg(i, 3, 10, QLatin1Char('0')));
            values.insert(i, i);
        }
        panel->forceSetReplaceInfo(names, values, {});
        panel->forceSetProperty(set);
        tabler->forceSetProperty(set);
        tabler->forceSetReplaceInfo(names, values, {});
        panel->resize(420, 300);
        panel->show();
        // The pending show and layout events have to run first, or the rows would have no proper
        // place for the simulated clicks.
        QApplication::processEvents();
    }
    QTableView* table() const { return panel->getTable(); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The click goes to the centre of the first cell, so the row has to be within the visible
        // part of the table.
        const QRect cell = table()->visualRect(table()->model()->index(row, 0));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, modifiers, cell.center());
        QApplication::processEvents();
    }
    template <class W = QWidget>
    W* in(const char* name) const
    {
        // The cast gives null when the component is of another type than the one asked for.
        return dynamic_cast<W*>(panel->getComponentMapper().getComponent(L(name)));
    }

    // Members are destroyed in reverse order: the tabler goes before the panel whose table it
    // uses, and the panel before the owner it reports to.
    Owner owner;
    std::shared_ptr<rip::PropColorReplace> set;
    std::unique_ptr<ReplaceTablePanel> panel;
    std::unique_ptr<ReplaceTabler> tabler;
};

TEST_F(ReplaceTablePanelTest, OneRowShowsItsColoursTwoRowsShowWhiteAndReportTheEmptyColourOnce)
{
    open(ReplaceTabler::TARGET_NORMAL);
    ASSERT_TRUE(set->setColorNameToInk(L("Gold"), {255, 0, 0, 0}, std::nullopt));
    // The entry was stored directly in the set, so the table knows it only after this listing.
    tabler->forceListupReplaceProp();
    EXPECT_EQ(panel->getProfileSwatch(), QColor(Qt::white));

    clickRow(0);
    EXPECT_EQ(owner.changed, (QList<Owner::Changed>{{1, GOLD, true}}));
    EXPECT_EQ(owner.selects, 1);
    EXPECT_EQ(panel->getProfileSwatch(), rgbOf(GOLD)) << "without a profile colour the source colour";
    EXPECT_EQ(panel->getReplaceSwatch(), rgbOf(0x00FF0000)) << "C 255 of the stored amounts";
    clickRow(0);
    EXPECT_EQ(owner.changed.size(), 1) << "the row already reported reports nothing";

    owner.changed.clear();
    clickRow(1, Qt::ControlModifier);
    EXPECT_EQ(table()->selectionModel()->selectedRows().size(), 2);
    // Two rows have no single colour, so both optionals are empty; the report still counts as
    // coming from the table.
    EXPECT_EQ(owner.changed, (QList<Owner::Changed>{{std::nullopt, std::nullopt, true}}));
    EXPECT_EQ(panel->getProfileSwatch(), QColor(Qt::white));
    EXPECT_EQ(panel->getReplaceSwatch(), QColor(Qt::white));

    owner.profile = cmn::Cmyk(0, 255, 0, 0);
    clickRow(0);
    EXPECT_EQ(panel->getProfileSwatch(), rgbOf(0x0000FF00)) << "the profile colour when the owner knows it";
}

TEST_F(ReplaceTablePanelTest, TheReplacementSwatchNeedsEveryAmountAfterTheFourthAtZero)
{
    open(ReplaceTabler::TARGET_NORMAL, 2, true);
    struct Case {
        // Amounts follow the ink order C, M, Y, K, 140. The swatch can show the first four only,
        // so 10 of the fifth ink turns it white even though C is 255.
        QList<qint32> amounts;
        QColor swatch;
    } cases[] = {
        {{255, 0, 0, 0, 0}, rgbOf(0x00FF0000)},
        {{255, 0, 0, 0, 10}, QColor(Qt::white)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(set->setColorNameToInk(L("Blue"), c.amounts, std::nullopt));
        tabler->forceListupReplaceProp();
        clickRow(1);
        // The second round clicks the same row again, so the swatch is refreshed explicitly and
        // does not depend on a change of selection.
        panel->forceDisp();
        EXPECT_EQ(panel->getReplaceSwatch(), c.swatch) << c.amounts.last();
    }
    // A name can hold ink amounts and a Lab target at once; the amounts go first so that only the
    // Lab target is left.
    set->deleteColorNameToInk(L("Blue"));
    ASSERT_TRUE(set->setColorNameToLab(L("Blue"), {50.0f, 0.0f, 0.0f}));
    tabler->forceListupReplaceProp();
    clickRow(1);
    panel->forceDisp();
    EXPECT_EQ(panel->getReplaceSwatch(), QColor(Qt::white)) << "a Lab target has no ink swatch";
}

TEST_F(ReplaceTablePanelTest, AHandedInColourSelectsAndShowsItsRowAndIsReportedOnce)
{
    // With 80 rows in a panel 300 pixels high, row 70 lies outside the visible part and has to be
    // scrolled to.
    open(ReplaceTabler::TARGET_NORMAL, 80);
    panel->forceSetSelecteReplaceInfo(70, 70);
    QApplication::processEvents();
    const QModelIndexList rows = table()->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    // Spots are listed by number from 1, so spot 70 stands in row 69.
    EXPECT_EQ(rows.first().row(), 69);
    EXPECT_TRUE(table()->viewport()->rect().intersects(table()->visualRect(rows.first()))) << "scrolled into view";
    // The colour came from outside, yet it is reported as from the table because the report is
    // made through the selected row.
    EXPECT_EQ(owner.changed, (QList<Owner::Changed>{{70, 70, true}}));
    panel->forceDisp();
    panel->forceSetSelecteReplaceInfo(70, 70);
    EXPECT_EQ(owner.changed.size(), 1) << "the echo ends at the selected row";

    panel->forceSetSelecteReplaceInfo(std::nullopt, 12345);
    // Neither a spot nor a listed value fits 12345, so the old selection is cleared and does not
    // stay beside a colour it does not belong to.
    EXPECT_TRUE(table()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(owner.changed.last(), (Owner::Changed{std::nullopt, 12345, false})) << "a colour without a row";
}

TEST_F(ReplaceTablePanelTest, OnlyASingleClickOnATitleSorts)
{
    open(ReplaceTabler::TARGET_NORMAL, 3);
    QHeaderView* header = table()->horizontalHeader();
    const auto names = [&] {
        QStringList texts;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            texts << table()->model()->index(row, 0).data().toString();
        return texts;
    };
    const QStringList listed = names();
    ASSERT_EQ(listed, (QStringList{L("Gold"), L("Blue"), L("Spot 003")}));
    const QPoint middle(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
    // One pixel before the second title lies in the zone where the header takes a press as the
    // start of a resize.
    const QPoint border(header->sectionViewportPosition(1) - 1, header->height() / 2);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, border);
    EXPECT_EQ(names(), listed) << "a press on a border starts a drag";
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(names(), (QStringList{L("Blue"), L("Gold"), L("Spot 003")}));
    // A double click as the window system delivers it: press, release, double click, release.
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    // The second press of a double click arrives as its own event type. If it sorted as well, the
    // names would be back in ascending order; one sort leaves them descending.
    QMouseEvent second(QEvent::MouseButtonDblClick, middle, header->viewport()->mapToGlobal(middle), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &second);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(names(), (QStringList{L("Spot 003"), L("Gold"), L("Blue")})) << "a double click sorts once";

    // The recorded colour is selected again after a sort.
    panel->forceSetSelecteReplaceInfo(1, GOLD);
    // This third sort is ascending again and moves Gold from row 1 to row 1 of a new order, so the
    // check goes by name and not by row.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_EQ(table()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table()->selectionModel()->selectedRows().first().data().toString(), L("Gold"));
}

TEST_F(ReplaceTablePanelTest, EscapeCancelsAndTheSecondViewSelectsNothing)
{
    open(ReplaceTabler::TARGET_NORMAL);
    // The page has no colour of this name, so the entry belongs to the second view and gives it
    // its only row.
    ASSERT_TRUE(set->setColorNameToInk(L("Elsewhere"), {0, 0, 0, 255}, std::nullopt));
    tabler->forceListupReplaceProp();
    clickRow(0);
    QTest::keyClick(table(), Qt::Key_Escape);
    EXPECT_EQ(owner.cancels, 1);

    owner.changed.clear();
    QTest::mouseClick(in<QAbstractButton>(ReplaceTablePanel::RDO_IMAGE_NOT_USED), Qt::LeftButton);
    EXPECT_EQ(owner.views, QList<int>{2});
    // Changing the view drops the selected colour, and the report is marked as not coming from the
    // table.
    EXPECT_EQ(owner.changed, (QList<Owner::Changed>{{std::nullopt, std::nullopt, false}}));
    ASSERT_EQ(table()->model()->rowCount(), 1);
    clickRow(0);
    EXPECT_TRUE(table()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(owner.changed.size(), 1) << "view 2 reports no selection";
    EXPECT_FALSE(in(ReplaceTablePanel::BTN_ALL_SELECT)->isEnabled());

    QTest::mouseClick(in<QAbstractButton>(ReplaceTablePanel::RDO_IMAGE_USED), Qt::LeftButton);
    EXPECT_EQ(owner.views, (QList<int>{2, 1}));
    EXPECT_EQ(owner.changed.size(), 2) << "back to view 1 reports the empty colour again";
}

TEST_F(ReplaceTablePanelTest, CollectionButtonsFollowTheSpotNamesOfTheSelectedRows)
{
    // The names are set before open so that the panel finds them when it first works out its
    // buttons.
    owner.collection = {L("Blue")};
    open(ReplaceTabler::TARGET_NORMAL, 3);
    EXPECT_TRUE(in(ReplaceTablePanel::BTN_ALL_SELECT)->isEnabled());
    EXPECT_FALSE(in(ReplaceTablePanel::BTN_GET_VALUE)->isEnabled());
    clickRow(0);
    EXPECT_FALSE(in(ReplaceTablePanel::BTN_GET_VALUE)->isEnabled()) << "Gold is no collection colour";
    QTest::mouseClick(in<QAbstractButton>(ReplaceTablePanel::BTN_ALL_SELECT), Qt::LeftButton);
    const QModelIndexList rows = table()->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    // Selecting all takes only rows whose name the collection knows: of Gold, Blue and Spot 003
    // that is Blue in row 1.
    EXPECT_EQ(rows.first().row(), 1);
    EXPECT_TRUE(in(ReplaceTablePanel::BTN_GET_VALUE)->isEnabled());
    QTest::mouseClick(in<QAbstractButton>(ReplaceTablePanel::BTN_GET_VALUE), Qt::LeftButton);
    EXPECT_EQ(owner.imported, (QList<QStringList>{{L("Blue")}}));
    EXPECT_EQ(table()->selectionModel()->selectedRows().size(), 1) << "the rows stay selected";

    // Without a set there is nothing to import into, so both buttons go off although Blue was
    // selected a moment ago.
    panel->forceSetProperty(nullptr);
    EXPECT_FALSE(in(ReplaceTablePanel::BTN_ALL_SELECT)->isEnabled());
    EXPECT_FALSE(in(ReplaceTablePanel::BTN_GET_VALUE)->isEnabled());
}

TEST_F(ReplaceTablePanelTest, NoCaptionFallsBackToTheUndefinedText)
{
    for (int target : {ReplaceTabler::TARGET_NORMAL, ReplaceTabler::TARGET_GRADATION}) {
        open(target);
        QStringList bad;
        // The caption is read according to the kind of widget; header titles are joined into one
        // text. Other widgets leave it empty and are not faulted for that.
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                text = box->title();
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                for (int i = 0; i < header->count(); ++i)
                    text += header->model()->headerData(i, Qt::Horizontal).toString();
            // Buttons that Qt creates inside its own widgets, such as the table's corner button,
            // have no name and may be without text. Only named buttons have to carry a caption.
            const bool named = !w->objectName().isEmpty();
            if (text.contains(L("Undefined")) || (named && qobject_cast<QAbstractButton*>(w) && text.isEmpty()))
                bad << w->objectName() + L(": ") + text;
        }
        EXPECT_TRUE(bad.isEmpty()) << target << ": " << bad.join(u'\n').toStdString();
        // The tabler goes first because it still refers to the panel's table; the next round
        // builds both anew.
        tabler.reset();
        panel.reset();
    }
}

} // namespace
