// The tabs of the condition window: the hot-folder tab's create and remove, the spool tab's
// update, and what every tab shows when the condition changes.

#include "ConditionWindowSupport.h"

#include "rip/condition/PropHotPanel.h"
#include "rip/condition/PropSpoolPanel.h"
#include "rip/editor/AbJobEditor.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/XmlSpool.h"

#include <QRadioButton>
#include <QTabBar>

using namespace conditiontest;
using rip::PropCondition;
using rip::PropHotPanel;

namespace {

QString fieldText(QWidget* w, const char* name)
{
    auto* field = w->findChild<QLineEdit*>(L(name));
    return field ? field->text() : QStringLiteral("<none>");
}

} // namespace

// Each case creates a hot folder for its own condition, so the cases do not disturb one another.
// The first name has exactly 11 characters and passes without a question; the others have 12 and
// bring it up.
TEST_F(ConditionWindowTest, HotFolderCreateAsksAboutNamesOverElevenCharactersAndOnlyNoCancels)
{
    rip::AbEditableConditionControler* store = storeOf(ROLL, 0);
    struct Case
    {
        QString name;
        // Each number is the index of the pressed button, with -1 for none. Only index 1 stops the
        // creation.
        QList<int> answers; // the operator's answers to the question (none: no question)
        bool created;
    };
    const Case cases[] = {
        {"Eleven_char", {}, true},
        {"Twelve_chars", {1}, false},  // No
        {"Twelve_char2", {0}, true},   // Yes
        {"Twelve_char3", {-1}, true},  // closed without an answer
        {"Twelve_char4", {2}, true},   // cancel
    };
    for (const Case& c : cases)
        ASSERT_TRUE(store->addCondition(c.name, true, nullptr));
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    // The question is two messages joined into one text, the first of them formatted with the
    // limit of 11.
    const QString question = rip::MsgIssue::concat(msg(PropHotPanel::MSG_OVER_OLD_WIN_NAME, "11"), msg(PropHotPanel::MSG_OK));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        i_presenter->clear();
        // The answers must be queued before the click, since the question comes up while the
        // creation is being handled.
        i_presenter->addAnswers(c.answers);
        select(w, c.name);
        click(button(w, PropHotPanel::BTN_CREATE));
        // After a No there is no change to wait for and this returns at once; otherwise it waits
        // for the worker.
        ASSERT_TRUE(settled(w));
        ASSERT_EQ(i_presenter->questions().size(), c.answers.size());
        if (!c.answers.isEmpty()) {
            EXPECT_EQ(i_presenter->questions().first().text, question);
        }
        const std::shared_ptr<PropCondition> condition = store->getProperty(c.name);
        EXPECT_EQ(condition->getBoolean(L(PropCondition::B_HOT_FOLDER)), c.created);
        EXPECT_EQ(shown(PropHotPanel::MSG_CREATED, c.name), c.created);
        if (!c.created) {
            EXPECT_TRUE(fieldText(w, PropHotPanel::TXT_DIR).isEmpty());
            EXPECT_TRUE(button(w, PropHotPanel::BTN_CREATE)->isEnabled());
            // A refused creation has no port and no folder, so the checks of the binding do not
            // apply.
            continue;
        }
        // The fields show the binding; create gives way to remove.
        const qint32 port = condition->getInteger(L(PropCondition::I_PORT_NO));
        // This must stop the test before the lookup below, because indexing the map with an absent
        // port would insert an empty entry.
        ASSERT_TRUE(hot.folders.contains(port));
        EXPECT_EQ(fieldText(w, PropHotPanel::TXT_DIR), hot.folders[port].dir);
        // The share and the port name are both built from the port number, so port 3 would give
        // HOT_3 and QNP_MON3. The printer queue takes the condition's name instead.
        EXPECT_EQ(fieldText(w, PropHotPanel::TXT_SHARE), QStringLiteral("HOT_%1").arg(port));
        EXPECT_EQ(fieldText(w, PropHotPanel::TXT_PRINTER), c.name);
        EXPECT_EQ(fieldText(w, PropHotPanel::TXT_PORT), QStringLiteral("QNP_MON%1").arg(port));
        EXPECT_FALSE(button(w, PropHotPanel::BTN_CREATE)->isEnabled());
        EXPECT_TRUE(button(w, PropHotPanel::BTN_REMOVE)->isEnabled());
    }

    // Remove, without a question.
    i_presenter->clear();
    // The loop left the last case selected, and remove acts on the selected condition, so the
    // first one has to be picked again.
    select(w, "Eleven_char");
    click(button(w, PropHotPanel::BTN_REMOVE));
    ASSERT_TRUE(settled(w));
    EXPECT_TRUE(i_presenter->questions().isEmpty());
    EXPECT_FALSE(store->getProperty("Eleven_char")->getBoolean(L(PropCondition::B_HOT_FOLDER)));
    EXPECT_TRUE(shown(PropHotPanel::MSG_REMOVED, "Eleven_char"));
    EXPECT_TRUE(fieldText(w, PropHotPanel::TXT_DIR).isEmpty());
    EXPECT_TRUE(button(w, PropHotPanel::BTN_CREATE)->isEnabled());
    EXPECT_FALSE(button(w, PropHotPanel::BTN_REMOVE)->isEnabled());
}

TEST_F(ConditionWindowTest, HotFolderButtonsOfTheDefaultConditionAndDuringAChange)
{
    rip::AbEditableConditionControler* store = storeOf(ROLL, 0);
    ASSERT_TRUE(store->addCondition("Standard", false, nullptr));
    ASSERT_TRUE(store->addCondition("Poster", true, nullptr));
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    QPushButton* create = button(w, PropHotPanel::BTN_CREATE);
    QPushButton* remove = button(w, PropHotPanel::BTN_REMOVE);
    // Nothing is selected yet, so there is no condition to create a folder for.
    EXPECT_FALSE(create->isEnabled());
    select(w, "Standard");
    EXPECT_FALSE(create->isEnabled());
    EXPECT_FALSE(remove->isEnabled());

    // Installed before the click, so that the worker stops at its start and the state during the
    // change can be looked at without a race.
    gate.install();
    select(w, "Poster");
    click(create);
    ASSERT_TRUE(gate.waitArrived());
    EXPECT_FALSE(create->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    // The whole window is locked during a change, not just this tab: nothing can be added and the
    // window cannot be closed.
    EXPECT_FALSE(button(w, rip::ConditionListPanel::BTN_ADD)->isEnabled());
    EXPECT_FALSE(button(w, rip::AbConditionWindow::BTN_CLOSE)->isEnabled());
    // The gate must be opened before waiting, or the worker would never finish and the wait would
    // run into its 20 second limit.
    gate.open();
    ASSERT_TRUE(settled(w));
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(button(w, rip::ConditionListPanel::BTN_ADD)->isEnabled());
}

TEST_F(ConditionWindowTest, EveryPanelIsClearedBeforeAnotherConditionIsShown)
{
    standInsKiv();
    rip::AbEditableConditionControler* store = storeOf(ROLL, 0);
    ASSERT_TRUE(store->addCondition("Known", true, nullptr));
    ASSERT_TRUE(store->addCondition("Unknown", true, nullptr));
    const std::shared_ptr<rip::XmlEdit> unknown = store->getProperty("Unknown")->getEditParam();
    unknown->setRgbProfileName(QString());
    ASSERT_TRUE(store->getProperty("Unknown")->saveEditParam());
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    StandInTab* image = standIn(w, "pl___t200");
    ASSERT_TRUE(image);
    select(w, "Known");
    const QString known = store->getProperty("Known")->getEditParam()->getRgbProfileName();
    // Without a real name here, the empty field expected at the end would prove nothing.
    ASSERT_FALSE(known.isEmpty());
    EXPECT_EQ(image->info->shown(), known);
    // The panel leaves its field alone for an unknown value: it must not keep Known's.
    select(w, "Unknown");
    EXPECT_TRUE(image->info->shown().isEmpty());
}

TEST_F(ConditionWindowTest, TheSpoolTabOfAnotherCoreStoresTheMacApplicationType)
{
    rip::AppStat::getInstance().setCoreDesc(L("Cpsi"));
    standIns({"ClPropImagePanel", "CpsiClPropColorPanel", "CpsiClPropPrintPanel", "PropCutPanel"});
    rip::AbEditableConditionControler* store = storeOf(ROLL, 0);
    ASSERT_TRUE(store->addCondition("Poster", true, nullptr));
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    QTabWidget* pane = w->getPropGroup()->getTabPane();
    auto* spool = dynamic_cast<rip::PropSpoolPanel*>(pane->widget(1));
    ASSERT_TRUE(spool);
    EXPECT_EQ(spool->objectName(), rip::ConditionPropGroup::TAB_SPOOL);
    // With no condition selected there is nothing to update.
    EXPECT_FALSE(spool->getUpdateButton()->isEnabled());
    select(w, "Poster");
    pane->setCurrentIndex(1);
    ASSERT_TRUE(spool->getUpdateButton()->isEnabled());
    EXPECT_TRUE(spool->getGraphicButton()->isChecked());

    const QList<StandInTab*> others = standIns(w);
    ASSERT_EQ(others.size(), 4);
    // The counts are taken after the selection, which has already raised them, so any later growth
    // comes from the update alone.
    QList<int> before;
    QList<int> targetsBefore;
    for (StandInTab* t : others) {
        before.append(t->disps);
        targetsBefore.append(t->targets);
    }
    // The click lands 6 pixels from the left edge at half height, on the round indicator. The
    // centre of a wide radio button can lie beyond its text, where a click does not count.
    QTest::mouseClick(spool->getOtherButton(), Qt::LeftButton, {}, QPoint(6, spool->getOtherButton()->height() / 2));
    ASSERT_TRUE(spool->getOtherButton()->isChecked());
    i_presenter->clear();
    click(spool->getUpdateButton());
    const QString file = i_env->queryConditionDir_(ROLL, 0) + "Poster/" + rip::XmlSpool::getFileName();
    // The file is read again on its own, which proves the value reached the disk. The cast gives
    // null if the file is missing or holds another kind of document.
    const auto saved = std::dynamic_pointer_cast<rip::XmlSpool>(rip::AccessXml::loadProperty(file));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->queryOsxAppType(), 1);
    // The store's object must agree with the file. The update runs within the click, so no wait is
    // needed before these checks.
    EXPECT_EQ(store->getProperty("Poster")->getSpoolInfo()->queryOsxAppType(), 1);
    ASSERT_EQ(i_presenter->messages().size(), 1);
    EXPECT_EQ(i_presenter->messages().first().kind, rip::MsgKind::QuietInfo);
    EXPECT_EQ(i_presenter->messages().first().text, msg(rip::PropSpoolPanel::MSG_UPDATED, "Poster"));
    // Every tab takes the condition's documents afresh and shows them.
    for (int i = 0; i < others.size(); ++i) {
        // Only growth is required, as the number of times a tab is refreshed in one update is not
        // fixed here.
        EXPECT_GT(others[i]->targets, targetsBefore[i]) << others[i]->objectName().toStdString();
        EXPECT_GT(others[i]->disps, before[i]) << others[i]->objectName().toStdString();
    }

    // A save that fails leaves the condition as saved, in memory too, and says so.
    QTest::mouseClick(spool->getGraphicButton(), Qt::LeftButton, {}, QPoint(6, spool->getGraphicButton()->height() / 2));
    // The file has to go first, since a folder cannot be made at a path where a file exists. With
    // the folder in place, the next save cannot write its document.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should go
    i_presenter->clear();
    click(spool->getUpdateButton());
    // Graphic is chosen at this point, yet the value is still the 1 of the last successful save.
    EXPECT_EQ(store->getProperty("Poster")->getSpoolInfo()->queryOsxAppType(), 1);
    EXPECT_FALSE(shown(rip::PropSpoolPanel::MSG_UPDATED, "Poster"));
    bool error = false;
    // The error is looked for among all the messages, because its position and text do not matter
    // here.
    for (const auto& e : i_presenter->messages())
        error = error || e.kind == rip::MsgKind::Error;
    EXPECT_TRUE(error);
}

namespace {

// The editor as the condition window reaches it: records which of its tabs it is asked to show.
class TitleEditor final : public rip::AbJobEditor
{
public:
    TitleEditor() : rip::AbJobEditor(QStringLiteral("none")) {}
    // Replaces the actual change of tab: the title is only noted, so the order of requests can be
    // compared afterwards.
    void changeCurrentColleague(const QString& title) override { titles.append(title); }
    QStringList titles;
};

} // namespace

TEST_F(ConditionWindowTest, ASettingTabBringsTheEditorsTabOfItsTitleForward)
{
    standInsKiv();
    rip::AbConditionWindow* w = open();
    ASSERT_TRUE(w);
    TitleEditor editor;
    // The controller keeps a bare pointer to this local object, so it must be set back to null
    // before the test ends and the fixture disposes of the controller.
    rip::EditorControler::getInstance().i_edtrJob = &editor;
    QTabBar* bar = w->getPropGroup()->getTabPane()->tabBar();
    // Tab 2 goes first because a new tab widget starts on its first tab; the click on tab 0 is
    // then a real change.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    rip::EditorControler::getInstance().i_edtrJob = nullptr;
    // The expected titles come from the localizer, so the check holds in whatever language is
    // loaded. Three tabs were clicked but just two titles are expected.
    const auto& literal = rip::LiteralLocalizer::getInstance();
    // The hot-folder tab asks nothing.
    EXPECT_EQ(editor.titles, (QStringList{literal.getString(L("t201")), literal.getString(L("t210"))}));
}
