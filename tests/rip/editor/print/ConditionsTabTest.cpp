// The print-settings tab offscreen, driven by mouse and key events: its tabs and colleagues,
// the profile table's choices, the divider, the calibration choice and the AM screen.

#include "PrintTabSupport.h"
#include "support/UndefinedTexts.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/editor/IfDeviceProfileRelatedColleague.h"
#include "rip/editor/print/DeviceProfilePanel.h"
#include "rip/editor/print/IfConditionColleague.h"
#include "rip/editor/print/calibration/CalibrationPanel.h"
#include "rip/editor/print/screen/RpAmScreenPanel.h"
#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/editor/print/table/AbProfileTabler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QSplitter>

#include <gtest/gtest.h>

namespace {

using namespace printtest;
using testsupport::undefinedTexts;

// The colleagues are held by interface type, so the cast goes sideways to the widget behind each
// one to read its object name. Each entry must also be a QWidget, since the cast's result is used
// unchecked. The order of the list is kept, so comparing the names also checks the order of the
// colleagues.
template <class T>
QStringList namesOf(const QList<T*>& colleagues)
{
    QStringList names;
    for (T* c : colleagues)
        names << dynamic_cast<QWidget*>(c)->objectName();
    return names;
}

TEST_F(PrintTabTest, TabsAndColleaguesFollowTheMethodAndTheModel)
{
    // One job and the tabs it must show, from left to right. The tabs are compared as a list, so a
    // right tab in the wrong place fails as well.
    struct Case {
        const char* name;
        qint32 method;
        bool adjustable;
        QStringList tabs;
    };
    // Method 2 puts pl___t207 after pl___p407, and an adjustable job puts pl___p400 just before
    // pl___c222. With both, the three tabs of the plain colour job become five: p000, p407, t207,
    // p400, c222. Methods 0 and 1 show the same tabs.
    const Case cases[] = {
        {"colour", 0, false, {L("pl___p000"), L("pl___p407"), L("pl___c222")}},
        {"colour, adjustable", 0, true, {L("pl___p000"), L("pl___p407"), L("pl___p400"), L("pl___c222")}},
        {"application separation", 1, false, {L("pl___p000"), L("pl___p407"), L("pl___c222")}},
        {"application separation, adjustable", 1, true, {L("pl___p000"), L("pl___p407"), L("pl___p400"), L("pl___c222")}},
        {"RIP separation", 2, false, {L("pl___p000"), L("pl___p407"), L("pl___t207"), L("pl___c222")}},
        {"RIP separation, adjustable", 2, true,
         {L("pl___p000"), L("pl___p407"), L("pl___t207"), L("pl___p400"), L("pl___c222")}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as the checks below are the same lines for all six.
        SCOPED_TRACE(c.name);
        rip::AbConditionsPanel* tab = makeTab(c.method, c.adjustable);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->objectName(), L("pl___t202"));
        EXPECT_EQ(tabNames(tab->getLowerPane()), c.tabs);
        // The profile table is a condition colleague only; the AM screen too.
        QStringList related = c.tabs;
        related.removeAll(L("pl___t207"));
        // The condition colleagues are pl___c201 followed by the tabs in their order: the plain
        // colour case gives c201, p000, p407, c222. The list of profile-related colleagues checked
        // next has neither c201 nor t207.
        EXPECT_EQ(namesOf(tab->getColleagues()), QStringList{L("pl___c201")} + c.tabs);
        EXPECT_EQ(namesOf(tab->getDeviceProfileRelatedColleagues()), related);
        // No caption falls back to the undefined-key text.
        EXPECT_EQ(undefinedTexts(pane), QStringList());
    }
}

// Follows the last tab through three profiles: Gloss has it, Matte loses it, Banner brings it
// back. Each choice is made by a click in the table, so the path from the selection through the
// document to the tabs is covered.
TEST_F(PrintTabTest, TheCalibrationTabComesAndGoesWithTheProfile)
{
    rip::AbConditionsPanel* tab = makeTab(0);
    ASSERT_NE(tab, nullptr);
    QTableView* table = tab->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    // Narrowed to the document's media: Gloss and Banner, Gloss selected.
    ASSERT_EQ(model->rowCount(), 3);
    // Row 0 is the narrowing row, so three rows mean two profiles, and the indexes from
    // getProfileIndex are table rows that already count it.
    EXPECT_EQ(selectedRow(table), model->getProfileIndex(L("Gloss.icc")));
    EXPECT_EQ(tabNames(tab->getLowerPane()).last(), L("pl___c222"));

    // Matte has no calibration: choose it through the "all" entry of the media column.
    model->setLimitItem(L(rip::ProfileInfo::MEDIA), model->getAllName());
    // setLimitItem sets the media entry to "all" and limit applies it to the rows. Matte is hidden
    // until then, so its row index must be asked for after this call.
    model->limit();
    clickRow(table, model->getProfileIndex(L("Matte.icc")), rip::AbProfileTableModel::IDX_OTHERS);
    EXPECT_EQ(print->getDeviceProfileName(), L("Matte.icc"));
    // Name and code are written together. Both are checked, because a code left over from Gloss
    // would point the document at another profile.
    EXPECT_EQ(print->getDeviceProfileCode(), 2);
    EXPECT_FALSE(tabNames(tab->getLowerPane()).contains(L("pl___c222")));
    clickRow(table, model->getProfileIndex(L("Banner.icc")), rip::AbProfileTableModel::IDX_OTHERS);
    EXPECT_EQ(print->getDeviceProfileCode(), 3);
    EXPECT_EQ(tabNames(tab->getLowerPane()).last(), L("pl___c222"));
    // The line above has shown that pl___c222 is the last tab, so count - 1 is its index. Its
    // caption must differ from its object name: a tab showing the bare key would have no text of
    // its own.
    const int index = tab->getLowerPane()->count() - 1;
    EXPECT_NE(tab->getLowerPane()->tabText(index), L("pl___c222"));
    EXPECT_EQ(undefinedTexts(tab->getLowerPane()), QStringList());
}

// The code 77 serves as a marker. A write from the table replaces it with the profile's own code,
// 3 for Banner, so a code that is still 77 after a click proves that nothing was written.
TEST_F(PrintTabTest, ARowChoiceWritesOnlyAnotherProfile)
{
    rip::AbConditionsPanel* tab = makeTab(0);
    ASSERT_NE(tab, nullptr);
    QTableView* table = tab->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    const int gloss = model->getProfileIndex(L("Gloss.icc"));

    // The narrowing row cannot be chosen: the selection goes back to the profile.
    clickRow(table, 0, rip::AbProfileTableModel::IDX_OTHERS);
    EXPECT_EQ(selectedRow(table), gloss);
    EXPECT_EQ(print->getDeviceProfileName(), L("Gloss.icc"));

    // A name that differs only in case writes nothing.
    print->setDeviceProfile(77, L("GLOSS.ICC"));
    // The document now names Gloss in capitals with code 77. Choosing Banner is a real change of
    // profile, so 77 gives way to 3.
    clickRow(table, model->getProfileIndex(L("Banner.icc")), rip::AbProfileTableModel::IDX_OTHERS);
    ASSERT_EQ(print->getDeviceProfileCode(), 3);
    print->setDeviceProfile(77, L("BANNER.icc"));
    // The document names Banner in another spelling here. Going to Gloss first makes the following
    // click on Banner a change of profile; without this detour the name would match apart from
    // case and 77 would stay.
    clickRow(table, gloss, rip::AbProfileTableModel::IDX_OTHERS);
    clickRow(table, model->getProfileIndex(L("Banner.icc")), rip::AbProfileTableModel::IDX_OTHERS);
    // Gloss was written, then Banner in its own spelling.
    EXPECT_EQ(print->getDeviceProfileName(), L("Banner.icc"));
    EXPECT_EQ(print->getDeviceProfileCode(), 3);
    clickRow(table, model->getProfileIndex(L("Banner.icc")), rip::AbProfileTableModel::IDX_OTHERS);
    print->setDeviceProfile(77, L("banner.ICC"));
    tab->getProfilePanel()->_selectRow(false);
    // The document already names this profile as "banner.ICC", so the click leaves both name and
    // code alone. Had it been taken as a new choice, the code would be 3 again.
    clickRow(table, model->getProfileIndex(L("Banner.icc")), rip::AbProfileTableModel::IDX_OTHERS);
    EXPECT_EQ(print->getDeviceProfileCode(), 77);
}

// Narrowing the table is a matter of view: it may hide the document's profile, but it must not
// replace it. The document's name is therefore checked both after hiding Matte and after bringing
// it back.
TEST_F(PrintTabTest, AHiddenProfileHasNoRowUntilAllBringsItBack)
{
    // Set before the tab is made, so that the table is narrowed to Matte's media from the start.
    print->setDeviceProfile(2, L("Matte.icc"));
    rip::AbConditionsPanel* tab = makeTab(0);
    ASSERT_NE(tab, nullptr);
    QTableView* table = tab->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    // Row 0 is the narrowing row and Matte is the first profile below it.
    EXPECT_EQ(selectedRow(table), 1);

    // The operator opens the media cell of the narrowing row and picks "Gloss".
    clickRow(table, 0, rip::AbProfileTableModel::IDX_MEDIA);
    auto* combo = table->findChild<QComboBox*>(L(rip::ProfileInfo::MEDIA));
    // The cell's editor is found by the name of its column. It has to be visible as well, which
    // shows that the click really opened it.
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isVisible());
    combo->setCurrentIndex(combo->findText(L("Gloss")));
    // Setting the index just changes what the combo shows; the Return key is what ends the edit
    // and hands the value to the model, as it does for the operator.
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(model->getLimitValue(rip::AbProfileTableModel::IDX_MEDIA), L("Gloss"));
    // Gloss and Banner both have the media Gloss, so two profiles remain below the narrowing row.
    // Matte is not among them, hence no selected row.
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(selectedRow(table), -1);
    EXPECT_EQ(print->getDeviceProfileName(), L("Matte.icc"));

    clickRow(table, 0, rip::AbProfileTableModel::IDX_MEDIA);
    // This is the same combo object as in the first edit, so the test relies on the table reusing
    // its editor and not making a new one for each click.
    combo->setCurrentIndex(combo->findText(model->getAllName()));
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    // The narrowing row and all three profiles. Matte's row is selected again without a click,
    // because the document still names it.
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(selectedRow(table), model->getProfileIndex(L("Matte.icc")));
    EXPECT_EQ(print->getDeviceProfileName(), L("Matte.icc"));
}

// Sorting moves the rows under the selection, which has to follow the profile and not stay on its
// row number. The narrowing row takes no part and remains row 0.
TEST_F(PrintTabTest, AHeaderClickSortsAndKeepsTheProfileSelected)
{
    rip::AbConditionsPanel* tab = makeTab(0);
    ASSERT_NE(tab, nullptr);
    QTableView* table = tab->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    model->setLimitItem(L(rip::ProfileInfo::MEDIA), model->getAllName());
    model->limit();
    tab->getProfilePanel()->_selectRow(false);
    // Pins the starting place of Gloss; without it the final row 2 would not prove that the
    // selection moved.
    ASSERT_EQ(model->getProfileIndex(L("Gloss.icc")), 1);
    QHeaderView* header = table->horizontalHeader();
    const int media = rip::AbProfileTableModel::IDX_MEDIA;
    // The middle of the section is used because a press near its edge would start resizing the
    // column and not sort it. The viewport position takes horizontal scrolling into account.
    const QPoint middle(header->sectionViewportPosition(media) + header->sectionSize(media) / 2, header->height() / 2);
    // A header is a scroll area, so its mouse events arrive at the viewport and not at the header
    // itself.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    QApplication::processEvents();
    // Gloss, Gloss, Matte ascending: Gloss stays first; descending puts Matte first.
    EXPECT_EQ(model->getProfile(3)->getName(), L("Matte.icc"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    QApplication::processEvents();
    EXPECT_EQ(model->getProfile(1)->getName(), L("Matte.icc"));
    EXPECT_EQ(selectedRow(table), model->getProfileIndex(L("Gloss.icc")));
    // Descending gives Matte in row 1, then the two profiles with the media Gloss. Gloss is still
    // ahead of Banner, so equal rows keep their order; simply reversing the ascending list would
    // have put Gloss in row 3.
    EXPECT_EQ(selectedRow(table), 2);
}

// Covers the whole round trip of the divider: 300 when nothing is stored, 220 after the operator
// moves it, and 220 again in a newly made tab.
TEST_F(PrintTabTest, TheDividerIsRestoredElseAt300)
{
    rip::AbConditionsPanel* tab = makeTab(0);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getSplitPane()->sizes().value(0), 300);
    const QList<int> sizes = tab->getSplitPane()->sizes();
    // The two sizes keep their old sum. A splitter spreads a differing sum over its parts by
    // weight, and the first one would then not come out at exactly 220.
    tab->getSplitPane()->setSizes({220, sizes.value(0) + sizes.value(1) - 220});
    // This step puts the position into the window settings. The second makeTab below reads it from
    // there, so it has to come first.
    tab->updateProperty();
    EXPECT_EQ(rip::PropEditorWindow::getInstance().getInteger(L("PrintSplitV")), 220);
    tab = makeTab(0);
    EXPECT_EQ(tab->getSplitPane()->sizes().value(0), 220);
}

// The calibration tab on Gloss: 11 is the newest (row 0), 12 the other one.
class CalibrationTabTest : public PrintTabTest
{
protected:
    // Opens the calibration tab for a colour job and brings it to the front, so that the tests'
    // mouse and key events reach a table that is shown. The base class comes first, as it prepares
    // what makeTab needs. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        PrintTabTest::SetUp();
        tab = makeTab(0);
        ASSERT_NE(tab, nullptr);
        panel = tab->getCalibrationPanel();
        tab->getLowerPane()->setCurrentWidget(panel);
        QApplication::processEvents();
        table = panel->getTable();
    }
    // Clicks a radio button with the mouse, so that the panel's own handlers run as they do for
    // the operator. The ASSERT leaves just this helper, not the calling test; the checks after the
    // call then fail on their own.
    void clickRadio(const char* name)
    {
        auto* button = panel->findChild<QAbstractButton*>(L(name));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // These three belong to the tab made in SetUp. A test that calls makeTab again has to fetch
    // them from the new tab.
    rip::AbConditionsPanel* tab = nullptr;
    rip::CalibrationPanel* panel = nullptr;
    QTableView* table = nullptr;
};

// The mode tells how the calibration is chosen: 0 not used, 1 a chosen one, 2 the newest. The
// newest button stores both the mode and the code of row 0; a click on another row turns mode 2
// into mode 1 and moves the radio button along.
TEST_F(CalibrationTabTest, TheNewestButtonAndAnotherRow)
{
    clickRadio(rip::CalibrationPanel::RDO_CALIB_NEWEST);
    EXPECT_EQ(print->getCalibrationMode(), 2);
    EXPECT_EQ(print->getCalibrationCode(), 11);
    EXPECT_EQ(selectedRow(table), 0);
    clickRow(table, 1, 2);
    EXPECT_EQ(print->getCalibrationMode(), 1);
    EXPECT_EQ(print->getCalibrationCode(), 12);
    EXPECT_TRUE(panel->findChild<QAbstractButton*>(L(rip::CalibrationPanel::RDO_CALIB_USED))->isChecked());
}

TEST_F(CalibrationTabTest, NotUsedKeepsItsModeOnTheNewestRowAndEscapeClears)
{
    clickRadio(rip::CalibrationPanel::RDO_CALIB_NOT_USED);
    EXPECT_EQ(selectedRow(table), -1);
    // With mode 0, a click on the newest row stores its code 11 but leaves the mode alone. The
    // other row, clicked next, does switch to mode 1, so the two rows are treated differently.
    clickRow(table, 0, 2);
    EXPECT_EQ(print->getCalibrationMode(), 0);
    EXPECT_EQ(print->getCalibrationCode(), 11);
    clickRow(table, 1, 2);
    EXPECT_EQ(print->getCalibrationMode(), 1);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Escape);
    QApplication::processEvents();
    // Escape takes back the choice completely: mode 0, the code -1 for no calibration, and no
    // selected row.
    EXPECT_EQ(print->getCalibrationMode(), 0);
    EXPECT_EQ(print->getCalibrationCode(), -1);
    EXPECT_EQ(selectedRow(table), -1);
}

// Showing a document selects the row of its calibration and writes nothing: redrawn, sorted
// by a header click, redrawn again.
TEST_F(CalibrationTabTest, ShowingTheCalibrationWritesNothing)
{
    // In mode 2 the row comes from the profile and the code is ignored: code 12 is kept, yet row 0
    // is selected. In mode 1 the code decides, so 12 gives row 1 and 11 gives row 0. Mode 0
    // selects nothing.
    const struct {
        const char* what;
        qint32 mode;
        qint32 code;
        int row; // selected in the profile's order
    } cases[] = {
        {"the newest, no code", 2, -1, 0},
        {"the newest, another code kept", 2, 12, 0},
        {"the chosen one", 1, 12, 1},
        {"the chosen one, the newest", 1, 11, 0},
        {"not used", 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        print->setCalibrationMode(c.mode);
        print->setCalibrationCode(c.code);
        // The values were set on the document behind the tab's back, so the tab is first given its
        // target again and then redrawn. Without these two calls it would still show the case
        // before.
        tab->forceSetTarget(print);
        tab->forceDisp();
        QApplication::processEvents();
        QHeaderView* header = table->horizontalHeader();
        // Sorting moves the selected row, and the table then changes its selection without an
        // operator's choice. That must not be taken for a click on a row, which would store a mode
        // and a code.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
        // Redrawn, the table lists the profile's calibrations again in their order.
        tab->forceDisp();
        QApplication::processEvents();
        EXPECT_EQ(selectedRow(table), c.row);
        EXPECT_EQ(print->getCalibrationMode(), c.mode);
        EXPECT_EQ(print->getCalibrationCode(), c.code);
    }
}

// A chosen calibration belongs to its profile: code 12 means nothing for Banner. The change of
// profile therefore turns mode 1 into mode 2 and drops the code to -1.
TEST_F(CalibrationTabTest, AProfileChangeFromTheChosenOneMeansTheNewest)
{
    clickRow(table, 1, 2);
    ASSERT_EQ(print->getCalibrationMode(), 1);
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(tab->getProfilePanel()->getTable()->model());
    clickRow(tab->getProfilePanel()->getTable(), model->getProfileIndex(L("Banner.icc")), rip::AbProfileTableModel::IDX_OTHERS);
    ASSERT_EQ(print->getDeviceProfileName(), L("Banner.icc"));
    EXPECT_EQ(print->getCalibrationMode(), 2);
    // Redrawn, the newest of Banner is selected; showing it stores nothing.
    tab->forceDisp();
    // Row 0 is selected for display while the code stays -1. The code 11 stored by the newest
    // button in the other test comes from the click, not from showing the row.
    EXPECT_EQ(selectedRow(table), 0);
    EXPECT_EQ(print->getCalibrationCode(), -1);
    EXPECT_EQ(print->getCalibrationMode(), 2);
}

TEST_F(CalibrationTabTest, AHeaderClickKeepsTheChosenCalibration)
{
    clickRow(table, 1, 2);
    ASSERT_EQ(print->getCalibrationCode(), 12);
    QHeaderView* header = table->horizontalHeader();
    // Column 1 holds the date, by which the two calibrations change places.
    const QPoint date(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, date);
    QApplication::processEvents();
    // Jan 1 sorts before Jan 3.
    EXPECT_EQ(selectedRow(table), 0);
    // Code 12 moved from row 1 to row 0 and is still a chosen one, mode 1. Row 0 stands for the
    // newest in the profile's own order, not in a sorted table, so the row number alone must not
    // decide the mode.
    EXPECT_EQ(print->getCalibrationCode(), 12);
    EXPECT_EQ(print->getCalibrationMode(), 1);
}

TEST_F(PrintTabTest, ProfileInformationFollowsTheProfileAndKeepsItsFieldsOnAFailure)
{
    rip::AbConditionsPanel* tab = makeTab(0);
    ASSERT_NE(tab, nullptr);
    // The information tab is second for each method, which is why index 1 also works for the
    // separation job at the end.
    QWidget* info = tab->getLowerPane()->widget(1);
    ASSERT_EQ(info->objectName(), L("pl___p407"));
    // Reads a field by its object name at the time of the call, so the same lambda shows the text
    // before and after a change. A missing field gives "(none)", which cannot be mistaken for an
    // empty one.
    auto text = [info](const char* name) {
        auto* field = info->findChild<QLineEdit*>(L(name));
        return field != nullptr ? field->text() : L("(none)");
    };
    EXPECT_EQ(text("xf____217"), L("Gloss.icc"));
    EXPECT_EQ(text("xf____224"), lit("v004"));
    EXPECT_FALSE(text("xf____218").isEmpty());
    QTableView* table = tab->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    clickRow(table, model->getProfileIndex(L("Banner.icc")), rip::AbProfileTableModel::IDX_OTHERS);
    EXPECT_EQ(text("xf____217"), L("Banner.icc"));
    EXPECT_EQ(text("xf____224"), lit("v005"));
    // A name the controller does not know leaves the fields as they were.
    print->setDeviceProfile(9, L("Gone.icc"));
    // The document was changed directly, so the tab has to be redrawn before it can notice the
    // unknown name.
    tab->forceDisp();
    EXPECT_EQ(text("xf____217"), L("Banner.icc"));
    // Separation jobs have no ICC-replacement row.
    tab = makeTab(1);
    // Looked up in the new tab, because the lambda above still holds the information panel of the
    // first one.
    EXPECT_EQ(tab->getLowerPane()->widget(1)->findChild<QLineEdit*>(L("xf____224")), nullptr);
}

// SetUp has already built the calibration tab, and that alone must have stored the widths: this
// test sets none itself. The last check shows that the default also reached the table's first
// column.
TEST_F(CalibrationTabTest, MissingWidthsAreStoredWithTheirDefaults)
{
    const rip::PropEditorWindow& settings = rip::PropEditorWindow::getInstance();
    EXPECT_EQ(settings.getInteger(L("PrintCalibrationTableW00")), 200);
    EXPECT_EQ(settings.getInteger(L("PrintCalibrationTableW01")), 200);
    EXPECT_EQ(settings.getInteger(L("PrintCalibrationTableW02")), 300);
    EXPECT_EQ(table->horizontalHeader()->sectionSize(0), 200);
}

TEST_F(PrintTabTest, TheAmScreenShowsWithoutWritingAndStoresTheOperatorsChoices)
{
    print->setRipSepShape(3);
    print->setRipSepLpi(45);
    print->setRipSepAngleCyan(15.0f);
    print->setRipSepAngleMagenta(75.0f);
    print->setRipSepAngleYellow(0.0f);
    print->setRipSepAngleBlack(45.0f);
    // The copy is taken before the tab exists, so anything written while the tab is built, shown
    // or redrawn would make the comparison below fail.
    const std::shared_ptr<rip::XmlPrint> before = std::dynamic_pointer_cast<rip::XmlPrint>(print->clone());
    auto* tab = dynamic_cast<rip::RpConditionsPanel*>(makeTab(2));
    ASSERT_NE(tab, nullptr);
    rip::RpAmScreenPanel* screen = tab->getScreenPanel();
    tab->getLowerPane()->setCurrentWidget(screen);
    tab->forceDisp();
    QApplication::processEvents();
    EXPECT_TRUE(print->equals(before.get()));
    auto* list = screen->findChild<cmn::StoppableList*>();
    ASSERT_NE(list, nullptr);
    // The shape is stored as the index in the list: 3 in the document selects item 3, and a click
    // on item 9 stores 9.
    EXPECT_EQ(list->getSelectedIndex(), 3);
    EXPECT_EQ(list->item(9)->text(), lit("p310"));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(9)).center());
    EXPECT_EQ(print->getRipSepShape(), 9);
    auto* lpi = screen->findChild<cmn::NumberSpinner*>(L(rip::RpAmScreenPanel::SPI_LPI));
    auto* cyan = screen->findChild<cmn::NumberSpinner*>(L(rip::RpAmScreenPanel::SPI_ANGLE_C));
    // Typed values are brought into the range 16 to 150: 200 becomes 150 and 8 becomes 16, while
    // 60 lies inside and is stored as typed.
    for (const auto& [typed, stored] : {std::pair{"200", 150}, std::pair{"8", 16}, std::pair{"60", 60}}) {
        // Selecting the old text lets the first typed digit replace it; otherwise the digits would
        // be added to the value already there. Return ends the entry.
        lpi->getTextField()->selectAll();
        QTest::keyClicks(lpi->getTextField(), QString::fromLatin1(typed));
        QTest::keyClick(lpi->getTextField(), Qt::Key_Return);
        EXPECT_EQ(print->getRipSepLpi(), stored) << typed;
    }
    cyan->getTextField()->selectAll();
    QTest::keyClicks(cyan->getTextField(), L("22.5"));
    QTest::keyClick(cyan->getTextField(), Qt::Key_Return);
    // The angle is optional. A missing one turns into -1, which fails the comparison without
    // reading an empty value. 22.5 also shows that fractions survive the entry.
    EXPECT_FLOAT_EQ(print->getRipSepAngleCyan().value_or(-1.0f), 22.5f);
}

} // namespace
