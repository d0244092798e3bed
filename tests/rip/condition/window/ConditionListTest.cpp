// The condition list of the condition window: the add checks in their order, adding and
// removing on worker threads, the selection through refills.

#include "ConditionWindowSupport.h"

#include "rip/properties/XmlPrint.h"

using namespace conditiontest;
using rip::ConditionListPanel;
using rip::PropCondition;

// Each name goes through the real text field and add button. A refusal comes back within the
// click, so the checks follow at once without waiting for a worker.
TEST_F(ConditionWindowTest, AddRefusesInOrderTheLimitAnExistingNameAndTheStoresCheck)
{
    rip::AbEditableConditionControler* store = storeOf(ROLL, 0);
    ASSERT_TRUE(store->addCondition("Standard", false, nullptr));
    ASSERT_TRUE(store->addCondition("Poster", true, nullptr));
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    struct Case
    {
        QString name;
        rip::MsgKind kind;
        QString text;
    };
    const Case cases[] = {
        {"Poster", rip::MsgKind::Advice, msg(ConditionListPanel::MSG_EXIST)},
        // Folders, shares and queues of "poster" and "Poster" would collide.
        {"poster", rip::MsgKind::Advice, msg(ConditionListPanel::MSG_EXIST)},
        {"", rip::MsgKind::Warning, msg("EJ0_PRP000_NO_NAME")},
        {"Poster/A1", rip::MsgKind::Warning, msg("EJ1_PRP002_INVALID_CHAR", "/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Cleared for each case, so that the single message counted below belongs to this name and
        // not to the one before.
        i_presenter->clear();
        add(w, c.name);
        // Refused before anything changes: no change state, no worker.
        EXPECT_FALSE(w->isChangeRunning());
        EXPECT_FALSE(rip::AppStat::getInstance().isHotFolderChanging());
        ASSERT_EQ(i_presenter->messages().size(), 1);
        EXPECT_EQ(i_presenter->messages().first().kind, c.kind);
        EXPECT_EQ(i_presenter->messages().first().text, c.text);
    }
    // The list comes back in name order, not in the order of adding: Standard was added first. The
    // refused "poster" left no second entry.
    EXPECT_EQ(store->enumAllCondition(), (QStringList{"Poster", "Standard"}));

    // With 100 conditions the limit comes first, whatever the name.
    for (int i = store->enumAllCondition().size(); i < 100; ++i)
        ASSERT_TRUE(store->addCondition(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), true, nullptr));
    // The store held 2 conditions and the loop added C002 to C099, 98 more, which makes 100. Below
    // the limit these three names would meet three different outcomes: a name already there, a
    // missing name, and an accepted one. The same limit message for all three shows that this
    // check runs first.
    for (const QString& name : {QString("Poster"), QString(""), QString("New")}) {
        i_presenter->clear();
        add(w, name);
        ASSERT_EQ(i_presenter->messages().size(), 1);
        EXPECT_EQ(i_presenter->messages().first().kind, rip::MsgKind::Advice);
        EXPECT_EQ(i_presenter->messages().first().text, msg(ConditionListPanel::MSG_MAX_OVER));
    }
    EXPECT_EQ(store->enumAllCondition().size(), 100);
}

TEST_F(ConditionWindowTest, AnAddedConditionIsSelectedAndARemovedOneLeavesNoSelection)
{
    // The tab classes must be registered before the window is opened, because it makes its tabs by
    // their registered names.
    standInsKiv();
    rip::AbEditableConditionControler* store = storeOf(ROLL, 0);
    ASSERT_TRUE(store->addCondition("Standard", false, nullptr));
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(names(w), QStringList{"Standard"});
    EXPECT_TRUE(list(w)->isSelectionEmpty());
    QPushButton* remove = button(w, ConditionListPanel::BTN_REMOVE);
    EXPECT_FALSE(remove->isEnabled());
    // The printer's default condition cannot be removed.
    select(w, "Standard");
    // Compared as pointers: the window works on the store's own object, not on a copy.
    EXPECT_EQ(w->getPropGroup()->getTarget(), store->getProperty("Standard"));
    EXPECT_FALSE(remove->isEnabled());

    add(w, " Poster");
    // The list is refilled only as the change runs on its worker, so nothing about the result may
    // be checked before this wait ends.
    ASSERT_TRUE(settled(w));
    // As typed, the leading blank kept.
    EXPECT_EQ(names(w), (QStringList{" Poster", "Standard"}));
    // The blank sorts before "S", so the new condition takes row 0, where the selected Standard
    // stood until now. The row alone would also match a selection that merely kept its old index,
    // hence the check of the target's name below.
    ASSERT_EQ(list(w)->getSelectedIndex(), 0);
    const std::shared_ptr<PropCondition> added = w->getPropGroup()->getTarget();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->getName(), " Poster");
    EXPECT_TRUE(added->getBoolean(L(PropCondition::REMOVABLE)));
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(find<QLineEdit>(w, ConditionListPanel::TXT_NAME)->text(), " Poster");
    const QStringList texts = shownTexts();
    // indexOf gives -1 for a missing text. The start message must therefore be found first; a
    // missing end message then fails the comparison too, as -1 is not greater than start.
    const int start = texts.indexOf(msg(ConditionListPanel::MSG_CREATE, " Poster"));
    ASSERT_GE(start, 0);
    EXPECT_GT(texts.indexOf(msg(ConditionListPanel::MSG_CREATED, " Poster")), start);
    // Every tab shows the new condition.
    for (StandInTab* tab : standIns(w))
        EXPECT_EQ(tab->getTarget(), added) << tab->objectName().toStdString();

    click(remove);
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(names(w), QStringList{"Standard"});
    EXPECT_TRUE(list(w)->isSelectionEmpty());
    // The selection does not fall back to Standard, the one condition left.
    EXPECT_FALSE(w->getPropGroup()->getTarget());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(shown(ConditionListPanel::MSG_REMOVED, " Poster"));
    // Removing also deletes the condition's folder on disk, which bears its name, leading blank
    // included.
    EXPECT_FALSE(QFileInfo::exists(i_env->queryConditionDir_(ROLL, 0) + " Poster"));
    for (StandInTab* tab : standIns(w)) {
        EXPECT_FALSE(tab->getTarget());
        EXPECT_FALSE(tab->take->isEnabled());
        EXPECT_FALSE(tab->apply->isEnabled());
    }
}

TEST_F(ConditionWindowTest, AConditionWithoutItsProfileWarnsAtEveryRefillAndCannotBeApplied)
{
    standInsKiv();
    rip::AbEditableConditionControler* store = storeOf(ROLL, 0);
    ASSERT_TRUE(store->addCondition("Standard", false, nullptr));
    ASSERT_TRUE(store->addCondition("Lost", true, nullptr));
    const std::shared_ptr<rip::XmlPrint> print = store->getProperty("Lost")->getPrintParam();
    print->setDeviceProfileName(QStringLiteral("Not installed"));
    // Saved before the store's object is dropped, so that the changed profile name is on disk when
    // the condition is next fetched.
    ASSERT_TRUE(store->getProperty("Lost")->savePrintParam());
    store->disposeProperty("Lost");
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);

    select(w, "Standard");
    const std::shared_ptr<rip::XmlPrint> standard = store->getProperty("Standard")->getPrintParam();
    // The baseline: with an installed profile both buttons are enabled, so a disabled apply button
    // further down comes from the missing profile alone.
    ASSERT_TRUE(standard->isExistProfile(0)) << "the default condition has an installed profile";
    StandInTab* image = standIn(w, "pl___t200");
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->apply->isEnabled());
    EXPECT_TRUE(image->take->isEnabled());

    const QString warning = msg(ConditionListPanel::MSG_NO_PROFILE, "Lost");
    select(w, "Lost");
    EXPECT_EQ(shownCount(ConditionListPanel::MSG_NO_PROFILE, "Lost"), 1);
    EXPECT_FALSE(image->apply->isEnabled());
    // Only applying needs the profile; taking settings over into the condition stays possible.
    EXPECT_TRUE(image->take->isEnabled());
    EXPECT_TRUE(image->info->shown().isEmpty());

    // Every change starts and ends with a refill: the warning again each time while the
    // condition stays selected.
    click(button(w, "bt202o029"));
    ASSERT_TRUE(settled(w));
    EXPECT_TRUE(store->getProperty("Lost")->getBoolean(L(PropCondition::B_HOT_FOLDER)));
    // One warning from the click on the row, plus one from each of the two refills of this change:
    // 1 + 2 = 3.
    EXPECT_EQ(shownCount(ConditionListPanel::MSG_NO_PROFILE, "Lost"), 3);
    EXPECT_EQ(w->getPropGroup()->getTarget()->getName(), "Lost");
    // An added condition is selected at the end: no warning then.
    add(w, "Other");
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(w->getPropGroup()->getTarget()->getName(), "Other");
    // The refill at the start still has Lost selected and warns, 3 + 1 = 4; the one at the end
    // selects Other and adds nothing.
    EXPECT_EQ(shownCount(ConditionListPanel::MSG_NO_PROFILE, "Lost"), 4);
}
