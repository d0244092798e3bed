// The print-mode tab inside the job editor window, as the job list's edit command opens it: the
// real colour and print-settings tabs, the operator choosing a device profile in the profile table and a
// special ink set in the print-mode tab, and what the window hears of it.

#include "PrintTabSupport.h"
#include "rip/editor/EditorWindowSupport.h"

#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/db/CmykProfileControler.h"
#include "rip/db/RgbProfileControler.h"
#include "rip/db/SpecialInksetItem.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/AbColorEditPanel.h"
#include "rip/editor/color/ColorClasses.h"
#include "rip/editor/print/DeviceProfilePanel.h"
#include "rip/editor/print/mode/ClPrintModePanel.h"
#include "rip/editor/print/table/AbProfileTableModel.h"

#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using editortest::L;
using editortest::ROLL;

// A colleague of the window that hears its special-set reports, with the document's set at
// each one.
class SetListener final : public QWidget, public rip::IfSpecialColorsetRelatedColleague
{
public:
    SetListener(QWidget* parent, std::shared_ptr<rip::XmlPrint> print) : QWidget(parent), print(std::move(print))
    {
        setObjectName(L("special-set listener"));
    }
    void forceSpecialColorsetChanged() override { heard.append(print->getSpecialColorset().value_or(-1)); }

    std::shared_ptr<rip::XmlPrint> print;
    QList<qint32> heard;
};

class PrintModeWindowTest : public editortest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The real colour and print-settings tabs in place of the recording ones.
        rip::ColorClasses::registerClasses();
        rip::PrintClasses::registerClasses();
        rip::DeviceAdjustControlers::disposeInstance();
        rip::ClassUtil::setDeviceProfileControlerSources(
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; },
            [this](qint32) -> rip::AbDeviceProfileControler* { return &profiles; }, {},
            [this](rip::AbDeviceProfileControler*, const QString& name) { return profiles.getProfileInfo(name) != nullptr; });
        rip::RgbProfileControler::getInstance().setProfiles({{3, "sRGB Work"}});
        rip::CmykProfileControler::getInstance().setProfiles({{5, "Coated CMYK"}});
        for (const char* name : {"Gloss.icc", "Banner.icc"}) {
            const std::shared_ptr<rip::DeviceProfile> profile = profiles.getProfileInfo(L(name));
            profile->setPasses({4, 8, 16});
            profile->setHighSpeeds({0, 1, 2});
        }
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        rip::RgbProfileControler::getInstance().setProfiles({});
        rip::CmykProfileControler::getInstance().setProfiles({});
        rip::DeviceAdjustControlers::disposeInstance();
    }

    static void clickTab(QTabWidget* tabs, QWidget* page)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(page)).center());
        QApplication::processEvents();
    }
    static void clickCell(QAbstractItemView* view, const QModelIndex& index)
    {
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QApplication::processEvents();
    }
    // Whether the colour tab shows its special-colour sub-tab.
    static bool hasSpecialSubTab(rip::AbColorEditPanel* colour)
    {
        for (int i = 0; i < colour->getSubTabs()->count(); ++i)
            if (colour->getSubTabs()->widget(i)->objectName() == L(rip::AbClColorEditPanel::PNL_SPECIAL))
                return true;
        return false;
    }

    printtest::ThreeProfiles profiles;
};

// The layout's special set is White (5) of Gloss; Banner offers only Orange (8). Choosing Banner
// in the profile table resets the document's set to none and the window hears it once, after
// the change, and the colour tab drops its special-colour sub-tab. Going back to Gloss keeps
// "none" and is not reported; choosing White in the print-mode tab is reported once more and
// brings the sub-tab back.
TEST_F(PrintModeWindowTest, AProfileLackingTheSpecialSetResetsItAndTheWindowHearsItOnce)
{
    using Set = rip::SpecialInksetItem;
    profiles.getProfileInfo(L("Gloss.icc"))->setSpecialInksets({std::make_shared<Set>(5, L("White"))});
    profiles.getProfileInfo(L("Banner.icc"))->setSpecialInksets({std::make_shared<Set>(8, L("Orange"))});
    const QString job = newJob(L("poster.ps"));
    rip::XmlEdit& edit = *cl().getJobDir(job)->getEditParam();
    edit.setRgbProfile(3, L("sRGB Work"));
    edit.setCmykProfile(5, L("Coated CMYK"));
    ASSERT_TRUE(cl().getJobDir(job)->saveEditParam());
    const std::shared_ptr<rip::LayoutDir> layout = cl().getLayoutDir(cl().getJobDir(job)->getLayoutDir());
    layout->getPrintParam()->setDeviceProfile(1, L("Gloss.icc"));
    layout->getPrintParam()->setSpecialColorset(5);
    layout->getPrintParam()->setCalibrationMode(0);
    layout->getPrintParam()->setCalibrationCode(-1);
    ASSERT_TRUE(layout->savePrintParam());

    rip::AbJobEditor* e = openWindow(ROLL, 0, layout->getSubDir());
    ASSERT_NE(e, nullptr);
    e->resize(1200, 860);
    e->show();
    QApplication::processEvents();
    const std::shared_ptr<rip::XmlPrint> print = e->getEditingPrintParam();
    ASSERT_EQ(print->getSpecialColorset(), 5);
    auto* conditions = dynamic_cast<rip::AbConditionsPanel*>(e->getConditionsPanel());
    auto* colour = dynamic_cast<rip::AbColorEditPanel*>(e->getColorEditPanel());
    ASSERT_NE(conditions, nullptr);
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(hasSpecialSubTab(colour));
    auto* listener = new SetListener(e, print);
    e->getComponentMapper().addComponent(listener);

    clickTab(e->getTabbedPane(), conditions);
    QWidget* mode = conditions->getComponentMapper().getComponent(L(rip::AbConditionsPanel::PNL_MODE));
    ASSERT_NE(mode, nullptr);
    clickTab(conditions->getLowerPane(), mode);
    ASSERT_TRUE(mode->isVisible());
    EXPECT_TRUE(listener->heard.isEmpty()) << "showing the tabs changes no set";

    QTableView* table = conditions->getProfilePanel()->getTable();
    auto* model = dynamic_cast<rip::AbProfileTableModel*>(table->model());
    ASSERT_NE(model, nullptr);
    auto chooseProfile = [&](const char* name) {
        clickCell(table, model->index(model->getProfileIndex(L(name)), rip::AbProfileTableModel::IDX_OTHERS));
        ASSERT_EQ(print->getDeviceProfileName(), L(name));
    };

    chooseProfile("Banner.icc");
    EXPECT_EQ(print->getSpecialColorset(), 0);
    EXPECT_EQ(listener->heard, QList<qint32>{0}) << "heard once, after the reset";
    EXPECT_FALSE(hasSpecialSubTab(colour)) << "the colour tab heard it too";

    chooseProfile("Gloss.icc");
    EXPECT_EQ(print->getSpecialColorset(), 0);
    EXPECT_EQ(listener->heard, QList<qint32>{0}) << "none kept is not reported";

    cmn::ListPane* pane = nullptr;
    for (QWidget* w : mode->findChildren<QWidget*>(L(rip::ClPrintModePanel::LST_SP_COLOR)))
        pane = pane != nullptr ? pane : dynamic_cast<cmn::ListPane*>(w);
    ASSERT_NE(pane, nullptr);
    cmn::StoppableList* sets = pane->getList();
    ASSERT_EQ(sets->count(), 2);
    EXPECT_EQ(sets->getSelectedIndex(), 0);
    clickCell(sets, sets->model()->index(1, 0));
    EXPECT_EQ(print->getSpecialColorset(), 5);
    EXPECT_EQ(listener->heard, (QList<qint32>{0, 5}));
    EXPECT_TRUE(hasSpecialSubTab(colour));
}

} // namespace
