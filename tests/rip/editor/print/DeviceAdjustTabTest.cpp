// The device-adjustment tab of the print-settings tab, offscreen: the job's set, adding and
// removing sets, the item controls and the heater temperatures sent to the printer.

#include "PrintTabSupport.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/editor/print/adjust/AbHeaterPanel.h"
#include "rip/editor/print/adjust/DeviceAdjustGroup.h"
#include "rip/editor/print/adjust/DeviceAdjustListPanel.h"
#include "rip/editor/print/adjust/DeviceAdjustPanel.h"
#include "rip/properties/PropDeviceAdjust.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace printtest;

// Each test calls open itself, since the tab depends on the model's heaters, which open sets
// first. The helpers then work the tab by mouse and keys, and the tests compare three places: the
// job's set name, the set held by the store, and the file behind it.
class DeviceAdjustTabTest : public PrintTabTest
{
protected:
    void SetUp() override
    {
        PrintTabTest::SetUp();
        // Without a name in the job the tab falls back to the default set, which gives each test
        // the same start.
        print->setDeviceAdjustSet(QString(""));
    }
    void TearDown() override
    {
        // The sender belongs to the class and not to a panel, so it would outlive the test. The
        // one set below refers to a local list and must be gone before another test can send.
        rip::DeviceAdjustGroup::setHeaterSender({});
        PrintTabTest::TearDown();
    }
    // Makes the tab for a model with or without the third heater. The model's values are set
    // before makeTab, so that the tab is built from them. The ASSERTs end just this function,
    // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void open(bool afterHeater = false)
    {
        rollModel->set(L(rip::AbPropModel::D_AFTER_HEATER_TEMP), afterHeater);
        rollModel->set(L(rip::AbPropModel::MIN_AFTER_HEATER_TEMP), qint32(20));
        rollModel->set(L(rip::AbPropModel::MAX_AFTER_HEATER_TEMP), qint32(70));
        tab = makeTab(0, true);
        ASSERT_NE(tab, nullptr);
        adjust = tab->getDeviceAdjustPanel();
        ASSERT_NE(adjust, nullptr);
        tab->getLowerPane()->setCurrentWidget(adjust);
        QApplication::processEvents();
        store = controler().getDeviceAdjustControler();
        ASSERT_NE(store, nullptr);
    }
    // Finds a child by type and object name. ASSERT_NE needs a void function, so a missing child
    // is reported here with its name and null goes back to the caller.
    template <class T>
    T* in(QWidget* w, const char* name)
    {
        T* found = w->findChild<T*>(L(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Types the name and presses the add button. The field is cleared first, as it may still hold
    // the last name. Nothing is checked here, because the tests also use it for names that are
    // refused or questioned.
    void addSet(const QString& name)
    {
        auto* field = in<QLineEdit>(adjust->getListPanel(), rip::DeviceAdjustListPanel::TXT_NAME);
        field->clear();
        QTest::keyClicks(field, name);
        QTest::mouseClick(in<QPushButton>(adjust->getListPanel(), rip::DeviceAdjustListPanel::BTN_ADD), Qt::LeftButton);
        QApplication::processEvents();
    }
    // With no selection the result is an empty string, so the list is never asked for item -1.
    QString selectedSet()
    {
        cmn::StoppableList* list = adjust->getListPanel()->findChild<cmn::StoppableList*>();
        const int i = list->getSelectedIndex();
        return i < 0 ? QString() : list->item(i)->text();
    }
    // The item's tab, brought to the front as the operator does.
    rip::AbDeviceAdjustContent* content(const char* name)
    {
        // Has a side effect: the item found becomes the current tab, so the last call decides
        // which item is in front. The tab widget is looked up with a condition, so an item is also
        // returned where there is none. An unknown name gives null.
        for (rip::AbDeviceAdjustContent* c : adjust->getGroup()->getContents()) {
            if (c->objectName() == L(name)) {
                if (auto* items = adjust->getGroup()->findChild<QTabWidget*>(L(rip::DeviceAdjustGroup::TAB_ITEMS)))
                    items->setCurrentWidget(c);
                QApplication::processEvents();
                return c;
            }
        }
        return nullptr;
    }
    // Types a value into an item's own-value spinner.
    void typeValue(rip::AbDeviceAdjustContent* c, const QString& text)
    {
        // Return ends the entry, and the item may then adjust the value: 125 typed for the media
        // feed speed becomes 120.
        QLineEdit* field = c->getSpinner()->getTextField();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Null until open has run. Another call of open, as in the heater test's loop, points them to
    // the new tab.
    rip::AbConditionsPanel* tab = nullptr;
    rip::DeviceAdjustPanel* adjust = nullptr;
    rip::DeviceAdjustControler* store = nullptr;
};

TEST_F(DeviceAdjustTabTest, AnEmptyNameShowsTheDefaultSet)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Here showing the tab does write: the empty name in the job is replaced by that of the
    // default set.
    EXPECT_EQ(print->getDeviceAdjustSet(), lit("v016"));
    EXPECT_EQ(selectedSet(), lit("v016"));
    // A read-only set: no save, no remove, only the source's radio button.
    EXPECT_FALSE(in<QPushButton>(adjust, rip::DeviceAdjustGroup::BTN_SAVE)->isEnabled());
    EXPECT_FALSE(in<QPushButton>(adjust, rip::DeviceAdjustListPanel::BTN_REMOVE)->isEnabled());
    rip::AbDeviceAdjustContent* pre = content(rip::PreHeaterPanel::NAME);
    ASSERT_NE(pre, nullptr);
    EXPECT_TRUE(in<QAbstractButton>(pre, rip::AbDeviceAdjustContent::RDO_OPNL)->isEnabled());
    EXPECT_FALSE(in<QAbstractButton>(pre, rip::AbDeviceAdjustContent::RDO_PROF)->isEnabled());
    EXPECT_FALSE(in<QAbstractButton>(pre, rip::AbDeviceAdjustContent::RDO_USER)->isEnabled());
    EXPECT_FALSE(pre->getSpinner()->isEnabled());
    // The profile's recommendation: Gloss recommends 35 for the pre-heater, nothing for the print heater.
    EXPECT_EQ(in<QLineEdit>(pre, rip::AbDeviceAdjustContent::TXT_PROF)->text(), L("35"));
    // Where the profile recommends nothing the field stays empty; it does not show 0, which is the
    // stored value of a heater that is off.
    EXPECT_EQ(in<QLineEdit>(content(rip::PrintHeaterPanel::NAME), rip::AbDeviceAdjustContent::TXT_PROF)->text(), QString(""));
}

TEST_F(DeviceAdjustTabTest, ANewSetTakesTheScreenAndReadOnlyNamesAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(open());
    addSet(lit("v017"));
    // The name belongs to a read-only set, so the operator gets an advice and the job keeps the
    // set it had.
    EXPECT_TRUE(presenter->wasShown(rip::DeviceAdjustListPanel::MSG_CANT_USE, rip::MsgKind::Advice));
    EXPECT_EQ(print->getDeviceAdjustSet(), lit("v016"));

    addSet(L("Warm"));
    EXPECT_EQ(print->getDeviceAdjustSet(), L("Warm"));
    EXPECT_EQ(selectedSet(), L("Warm"));
    const std::shared_ptr<rip::PropDeviceAdjust> warm = store->getProperty(L("Warm"));
    ASSERT_TRUE(warm);
    // Adding writes the file at once, without the save button.
    EXPECT_TRUE(QFile::exists(store->getPropertyPath(L("Warm"))));
    // Heater 1 is the pre-heater and 2 the print heater. The method is 0 for the source, 1 for the
    // profile and 2 for the own value. The new set takes over what the screen showed, here the
    // default set with method 0 throughout.
    for (int heater : {1, 2}) {
        EXPECT_EQ(warm->getHeaterMethod(heater), 0) << heater;
        EXPECT_EQ(warm->getHeaterValue(heater), 0) << heater;
    }
    EXPECT_EQ(warm->getInteger(L(rip::PropDeviceAdjust::MEDIA_FEED_SPEED_WHICH_USE)), 0);
    EXPECT_EQ(warm->getInteger(L(rip::PropDeviceAdjust::MEDIA_FEED_SPEED_VALUE)), 0);
    EXPECT_TRUE(in<QPushButton>(adjust, rip::DeviceAdjustGroup::BTN_SAVE)->isEnabled());
    EXPECT_TRUE(in<QPushButton>(adjust, rip::DeviceAdjustListPanel::BTN_REMOVE)->isEnabled());

    // An existing name asks first; "no" (the presenter's answer) leaves its file as it was.
    const QByteArray before = testsupport::readFile(store->getPropertyPath(L("Warm")));
    // Changes the screen first, so that it differs from the file. Otherwise writing the set again
    // would give the same bytes, and the comparison below could not tell "no" from "yes".
    QTest::mouseClick(in<QAbstractButton>(content(rip::PreHeaterPanel::NAME), rip::AbDeviceAdjustContent::RDO_USER),
                      Qt::LeftButton);
    // Differs from the existing set just in case, and still counts as the same name.
    addSet(L("warm"));
    // Must hold before the next line, as last() needs a list that is not empty.
    ASSERT_FALSE(presenter->asked().isEmpty());
    EXPECT_TRUE(presenter->asked().last().text.contains(L("warm")));
    EXPECT_EQ(testsupport::readFile(store->getPropertyPath(L("Warm"))), before);

    // Removing asks nothing and brings back the default set.
    const int asked = presenter->asked().size();
    // The count taken above includes the question about the existing name, so an equal count
    // afterwards means that removing added none.
    QTest::mouseClick(in<QPushButton>(adjust, rip::DeviceAdjustListPanel::BTN_REMOVE), Qt::LeftButton);
    EXPECT_EQ(presenter->asked().size(), asked);
    EXPECT_FALSE(QFile::exists(store->getPropertyPath(L("Warm"))));
    EXPECT_EQ(print->getDeviceAdjustSet(), lit("v016"));
    EXPECT_EQ(selectedSet(), lit("v016"));
}

TEST_F(DeviceAdjustTabTest, OwnValuesFollowTheSteps)
{
    ASSERT_NO_FATAL_FAILURE(open());
    addSet(L("Warm"));
    const std::shared_ptr<rip::PropDeviceAdjust> warm = store->getProperty(L("Warm"));
    rip::AbDeviceAdjustContent* speed = content(rip::MediaFeedSpeedPanel::NAME);
    ASSERT_NE(speed, nullptr);
    typeValue(speed, L("125"));
    // The value is changed in the set in memory as soon as it is entered. Set and spinner must
    // agree on 120, so the adjusted number is also what the operator sees.
    EXPECT_EQ(warm->getInteger(L(rip::PropDeviceAdjust::MEDIA_FEED_SPEED_VALUE)), 120);
    EXPECT_EQ(speed->getSpinner()->getNumber().toInt(), 120);

    // content returns the common base type, while the off box exists on heater panels alone.
    auto* pre = dynamic_cast<rip::adjust::AbHeaterPanel*>(content(rip::PreHeaterPanel::NAME));
    ASSERT_NE(pre, nullptr);
    // The new set's heaters are off: clearing the box brings the model's minimum.
    EXPECT_TRUE(pre->getOffBox()->isChecked());
    EXPECT_FALSE(pre->getSpinner()->isEnabled());
    QTest::mouseClick(pre->getOffBox(), Qt::LeftButton);
    EXPECT_EQ(warm->getHeaterValue(1), 20);
    typeValue(pre, L("40"));
    EXPECT_EQ(warm->getHeaterValue(1), 40);
    // Off is stored as the value 0, so the 40 is lost: clearing the box again starts from 20 and
    // not from the last temperature.
    QTest::mouseClick(pre->getOffBox(), Qt::LeftButton);
    EXPECT_EQ(warm->getHeaterValue(1), 0);
    EXPECT_FALSE(pre->getSpinner()->isEnabled());
    QTest::mouseClick(pre->getOffBox(), Qt::LeftButton);
    EXPECT_EQ(warm->getHeaterValue(1), 20);
    EXPECT_TRUE(pre->getSpinner()->isEnabled());

    // The editor's update saves the set.
    QTest::mouseClick(in<QAbstractButton>(pre, rip::AbDeviceAdjustContent::RDO_USER), Qt::LeftButton);
    // Until here the changes are in memory. The set is then built anew from its file, since the
    // object called warm would show the values whether or not they were saved.
    tab->forcePropertyUpdate();
    const rip::PropDeviceAdjust reread(*store, L("Warm"), 0, true);
    EXPECT_EQ(reread.getHeaterMethod(1), 2);
    EXPECT_EQ(reread.getHeaterValue(1), 20);
}

TEST_F(DeviceAdjustTabTest, HeaterTemperaturesSentByTheModelsHeaters)
{
    struct Sent {
        rip::DeviceAdjustRules::HeaterSend plan;
    };
    // The set, the clicks and the expected values are the same in both passes. What differs is the
    // flag in the plan and the number of reports.
    for (bool three : {false, true}) {
        SCOPED_TRACE(three ? "three heaters" : "two heaters");
        QList<Sent> sent;
        // Stands in for the printer: it records the plan and reports success. It refers to this
        // pass's list, and the next pass replaces it before anything is sent again.
        rip::DeviceAdjustGroup::setHeaterSender([&sent](const rip::DeviceAdjustRules::HeaterSend& plan) {
            sent.append({plan});
            return true;
        });
        ASSERT_NO_FATAL_FAILURE(open(three));
        addSet(L("Warm"));
        const std::shared_ptr<rip::PropDeviceAdjust> warm = store->getProperty(L("Warm"));
        auto* pre = content(rip::PreHeaterPanel::NAME);
        // The order matters: first the own value is chosen, then the heater is switched on, and
        // then 40 is typed, since the spinner is disabled while the off box is checked.
        QTest::mouseClick(in<QAbstractButton>(pre, rip::AbDeviceAdjustContent::RDO_USER), Qt::LeftButton);
        QTest::mouseClick(dynamic_cast<rip::adjust::AbHeaterPanel*>(pre)->getOffBox(), Qt::LeftButton);
        typeValue(pre, L("40"));
        // The print heater from the profile, which recommends nothing for it.
        QTest::mouseClick(in<QAbstractButton>(content(rip::PrintHeaterPanel::NAME), rip::AbDeviceAdjustContent::RDO_PROF),
                          Qt::LeftButton);
        EXPECT_EQ(warm->getHeaterMethod(2), 1);
        const rip::DeviceAdjustRules::HeaterSend plan = adjust->getGroup()->planHeaterSend();
        // The pre-heater sends its own 40. The print heater follows a profile that recommends
        // nothing, so its place holds -1 and not 0. The third place is -1 in both passes, also for
        // the model with three heaters.
        EXPECT_EQ(plan.values, (std::array<qint32, 3>{40, -1, -1}));
        EXPECT_EQ(plan.threeHeaters, three);
        EXPECT_EQ(plan.texts[1], lit("v016"));

        // Pressing the button sends off the GUI thread and reports what was applied.
        QPushButton* button = in<QPushButton>(adjust, rip::DeviceAdjustGroup::BTN_SEND);
        ASSERT_NE(button, nullptr);
        const int before = presenter->shown().size();
        // A disabled button ignores mouse clicks, so it is enabled by hand to make sure that the
        // click below arrives.
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
        // Events are processed inside the wait, because the end of the sending has to get back to
        // the GUI thread. Without them the panel could stay in its sending state until the 10
        // seconds are over.
        ASSERT_TRUE(testsupport::eventually([&] {
            QApplication::processEvents();
            return !adjust->getGroup()->isSending();
        }, 10000));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().plan.values, plan.values);
        int applied = 0;
        // Skips the messages shown before the click, so that just those of this send are counted:
        // 2 for two heaters, 3 for three.
        for (const auto& s : presenter->shown().mid(before))
            applied += s.kind == rip::MsgKind::QuietInfo ? 1 : 0;
        EXPECT_EQ(applied, three ? 3 : 2);
        // Clears the way for the next pass: with the set still there, addSet would be met by the
        // question about an existing name, and the job would start with Warm instead of the
        // default set.
        store->removeProperty(L("Warm"));
        print->setDeviceAdjustSet(QString(""));
    }
}

} // namespace
