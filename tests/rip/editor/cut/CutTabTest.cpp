#include "CutFixture.h"

#include "cmn/widgets/ImageListPane.h"
#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableComboBox.h"
#include "rip/bmf/BmfUtil.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/cut/CutAfterPrintPanel.h"
#include "rip/editor/cut/CutControlListPanel.h"
#include "rip/editor/cut/CutLineGroup.h"
#include "rip/editor/cut/CutLineInfoPanel.h"
#include "rip/editor/cut/CutLineListPanel.h"
#include "rip/editor/cut/CutLinePanel.h"
#include "rip/editor/cut/CutLineSetupPanel.h"
#include "rip/editor/cut/CutLineTablePanel.h"
#include "rip/editor/cut/CutOptionPanel.h"
#include "rip/editor/cut/CutSetupPanel.h"
#include "rip/editor/cut/DetectMarkPanel.h"
#include "rip/editor/cut/preview/CutLinePreviewPanel.h"
#include "rip/editor/cut/preview/CutZoom.h"
#include "rip/editor/cut/table/CutLineTableModel.h"
#include "rip/viewer/ViewerSpnPanel.h"
#include "rip/dir/JobDir.h"
#include "rip/properties/XmlSpool.h"
#include "rip/editor/cut/table/CutLineTabler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/ui/NumberSpinnerEx.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QListView>
#include <QTabBar>
#include <QTableView>

#include <stdexcept>

namespace {

using cuttest::CutFixture;
using cuttest::L;
using cuttest::ROLL;
using Entry = rip::PropCut::Entry;

QString literal(const char* key) { return rip::LiteralLocalizer::getInstance().getString(L(key)); }

// The page of the examples: spot 1 CutContour, 2 Gold, 3 Thru-cut.
void examplePage(rip::JobDir&, int, rip::CutLineRules::Names& names, rip::CutLineRules::Values& values,
                 std::shared_ptr<rip::BmfIo>&)
{
    names = {{1, L("CutContour")}, {2, L("Gold")}, {3, L("Thru-cut")}};
    values = {{1, 0x1A336699}, {2, 0x00FFCC00}, {3, 0x00000000}};
}

class CutTabTest : public CutFixture
{
protected:
    // Opens the editor on the jobs; the cut tab reads its pages with the reader given.
    rip::CutControlPanel* open(const QStringList& jobs, rip::CutLineGroup::ColorReader reader = examplePage)
    {
        bind();
        rip::CutLineGroup::setDefaultColorReader(std::move(reader));
        editor = openWindow(ROLL, 0, WindowTest::group(jobs));
        if (editor == nullptr)
            return nullptr;
        return editor->findChild<rip::CutControlPanel*>(L(rip::EditorTabs::PNL_CUT));
    }
    void TearDown() override
    {
        rip::CutLineGroup::setDefaultColorReader({});
        CutFixture::TearDown();
    }
    // A click on the tab of a tabbed pane, as the operator selects it.
    static void clickTab(QTabWidget* pane, QWidget* page)
    {
        QTabBar* bar = pane->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pane->indexOf(page)).center());
    }
    void showCutTab(rip::CutControlPanel* tab)
    {
        clickTab(editor->getTabbedPane(), tab);
        QTRY_VERIFY_WITH_TIMEOUT(!group(tab)->isBusy(), 20000);
    }
    static rip::CutLineGroup* group(rip::CutControlPanel* tab) { return tab->getCutLinePanel()->getGroup(); }
    // The operator waits while the editor is disabled for the tab's work.
    static void settle(rip::CutControlPanel* tab)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!group(tab)->isBusy(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(tab->window()->isEnabled(), 20000);
    }
    static void click(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(w->window()->isEnabled(), 20000);
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(qMin(8, w->width() / 2), w->height() / 2));
    }
    template <class T = QWidget>
    static T* at(rip::AbMappablePanel* panel, const char* name)
    {
        return dynamic_cast<T*>(panel->getComponentMapper().getComponent(L(name)));
    }
    // Opens the list of a combo box, highlights one of its items and takes it with Return.
    static void choose(QComboBox* combo, int index)
    {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 5000);
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
    // Clicks a row of the shown cut-line table.
    static void clickRow(rip::CutControlPanel* tab, int row)
    {
        QTableView* table = group(tab)->getTablePanel()->getTable();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
    }
    static QStringList rowTexts(rip::CutControlPanel* tab, int mode, int row)
    {
        const rip::CutLineInfo* info = group(tab)->getTabler()->getModel(mode)->getCutLine(row);
        QStringList texts;
        for (const char* key : {rip::CutLineInfo::CUT_NAME, rip::CutLineInfo::CUT, rip::CutLineInfo::TOOL,
                                rip::CutLineInfo::SPEED, rip::CutLineInfo::PRESS, rip::CutLineInfo::OFFSET})
            texts << (info ? info->getString(L(key)) : L("<no row>"));
        return texts;
    }
    std::shared_ptr<rip::XmlEdit> editOf(rip::CutControlPanel* tab) { return tab->forceGetEditingJob()->getEditParam(); }

    rip::AbJobEditor* editor = nullptr;
};

// The first target selects the first job and reports it; a click on another thumbnail makes
// it the tab's job, and the editor answers it for the cut tab's selection.
TEST_F(CutTabTest, OneJobAtATimeFromTheThumbnails)
{
    const QString a = newJob(L("a.ps")), b = newJob(L("b.ps"));
    rip::CutControlPanel* tab = open({a, b});
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->forceGetEditingJob());
    EXPECT_EQ(tab->forceGetEditingJob()->getSubDir(), a);
    EXPECT_EQ(controler().getEditingCutControlSelectedEditParams(),
              (QList<std::shared_ptr<rip::XmlEdit>>{tab->forceGetEditingJob()->getEditParam()}));
    showCutTab(tab);
    QListView* list = tab->getThumbnailPanel()->getListPane()->getList();
    ASSERT_GE(list->model()->rowCount(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QTRY_VERIFY_WITH_TIMEOUT(!group(tab)->isBusy(), 20000);
    EXPECT_EQ(tab->forceGetEditingJob()->getSubDir(), b);
    EXPECT_TRUE(tab->getThumbnailPanel()->getModel()->getSelected(1));
    EXPECT_FALSE(tab->getThumbnailPanel()->getModel()->getSelected(0));
    EXPECT_TRUE(editor->isEnabled());
}

// The tab reads page 1 of its job: a press on page 2 of a job of two pages picks that job, and
// the frame marks its first page (the page shown) again; pressed once more, nothing is read.
TEST_F(CutTabTest, APressOnAnotherPagePicksTheJobAndFramesItsFirstPage)
{
    const QString a = newJob(L("a.ps")), b = newJob(L("b.ps"), 2);
    QList<int> read;
    rip::CutControlPanel* tab = open({a, b}, [&read](rip::JobDir& job, int page, rip::CutLineRules::Names& names,
                                                     rip::CutLineRules::Values& values, std::shared_ptr<rip::BmfIo>& io) {
        read << page;
        examplePage(job, page, names, values, io);
    });
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    QListView* list = tab->getThumbnailPanel()->getListPane()->getList();
    ASSERT_EQ(list->model()->rowCount(), 3) << "a, then b's two pages";
    const auto press = [&](int entry) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(entry, 0)).center());
        settle(tab);
    };
    const auto framed = [&] {
        QList<int> entries;
        for (int i = 0; i < tab->getThumbnailPanel()->getModel()->getSize(); ++i)
            if (tab->getThumbnailPanel()->getModel()->getSelected(i))
                entries << i;
        return entries;
    };
    for (int round = 0; round < 2; ++round) {
        read.clear();
        press(2);
        EXPECT_EQ(tab->forceGetEditingJob()->getSubDir(), b) << round;
        EXPECT_EQ(framed(), QList<int>{1}) << round;
        EXPECT_EQ(read, round == 0 ? QList<int>{1} : QList<int>{}) << round;
    }
}

// The oracle through the window: mode 1 lists CutContour and Thru-cut with the set's values,
// mode 2 the set's Crease; a row shows its colour; Set with the speed box cleared stores -1;
// the mode radios change only the mode; Delete drops the entry.
TEST_F(CutTabTest, CutLinesOfThePageWithTheSet)
{
    const std::shared_ptr<rip::PropCut> set = cutSet(L("Oracle"));
    set->setColorNameCut(L("CutContour"), Entry{1, L("CT2"), 5, -1, 0.3});
    set->setColorNameCut(L("Crease"), Entry{0, L("PEN"), -1, -1, -1.0});
    ASSERT_TRUE(set->saveProperty());
    const QString a = newJob(L("a.ps"));
    cl().getJobDir(a)->getEditParam()->setCutFile(L("Oracle"));
    ASSERT_TRUE(cl().getJobDir(a)->saveEditParam());
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    rip::CutLineGroup* g = group(tab);

    EXPECT_EQ(rowTexts(tab, 1, 0), (QStringList{L("CutContour"), literal("v002"), L("CUT2"), L("5"), L("-"), L("0.3")}));
    EXPECT_EQ(rowTexts(tab, 1, 1), (QStringList{L("Thru-cut"), literal("v003"), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(g->getTabler()->getModel(1)->size(), 2);
    EXPECT_EQ(rowTexts(tab, 2, 0), (QStringList{L("Crease"), literal("v003"), L("PEN"), L("-"), L("-"), L("-")}));
    EXPECT_TRUE(at<QAbstractButton>(g, rip::CutLineGroup::RDO_MODE_PLOTTER)->isChecked());

    // Condition mode, then the CutContour row.
    click(at(g, rip::CutLineGroup::RDO_MODE_CONDITION));
    EXPECT_EQ(g->getProperty()->getCutMode(), 1);
    EXPECT_EQ(g->getProperty()->getColorNameCut(L("CutContour")), (Entry{1, L("CT2"), 5, -1, 0.3}));
    clickRow(tab, 0);
    EXPECT_EQ(g->getSelectedSpot(), 1);
    rip::CutLineInfoPanel* info = g->getInfoPanel();
    EXPECT_EQ(at<QLabel>(info, rip::CutLineInfoPanel::LBL_NAME_VALUE)->text(), L("CutContour"));
    const qint32 per = rip::BmfUtil::KcmyToPer(0x1A336699);
    const QString pc = literal("u111");
    EXPECT_EQ(info->getShownPercentages(),
              (QStringList{QString::number((per >> 16) & 0xFF) + pc, QString::number((per >> 8) & 0xFF) + pc,
                           QString::number(per & 0xFF) + pc, QString::number((per >> 24) & 0xFF) + pc}));
    rip::CutLineSetupPanel* setup = g->getSetupPanel();
    auto* speedBox = at<cmn::StoppableCheckBox>(setup, rip::CutLineSetupPanel::CHK_SPEED);
    EXPECT_TRUE(speedBox->isChecked());
    EXPECT_FALSE(at<cmn::StoppableCheckBox>(setup, rip::CutLineSetupPanel::CHK_PRESS)->isChecked());
    EXPECT_TRUE(at<cmn::StoppableCheckBox>(setup, rip::CutLineSetupPanel::CHK_OFFSET)->isChecked());
    EXPECT_EQ(at<cmn::StoppableComboBox>(setup, rip::CutLineSetupPanel::CMB_TOOL)->currentText(), L("CUT2"));
    EXPECT_FALSE(at(setup, rip::CutLineSetupPanel::SPI_PRESS)->isEnabled());

    // Checking the pressure box shows the plotter's default; clearing speed; Set.
    click(at(setup, rip::CutLineSetupPanel::CHK_PRESS));
    EXPECT_EQ(at<rip::NumberSpinnerEx>(setup, rip::CutLineSetupPanel::SPI_PRESS)->getNumber().toInt(), 120);
    EXPECT_EQ(g->getProperty()->getColorNameCut(L("CutContour"))->pressure, -1) << "a box stores nothing by itself";
    click(speedBox);
    click(at(setup, rip::CutLineSetupPanel::BTN_SETUP));
    EXPECT_EQ(g->getProperty()->getColorNameCut(L("CutContour")), (Entry{1, L("CT2"), -1, 120, 0.3}));
    EXPECT_EQ(rowTexts(tab, 1, 0), (QStringList{L("CutContour"), literal("v002"), L("CUT2"), L("-"), L("120"), L("0.3")}));
    EXPECT_EQ(g->getSelectedSpot(), 1) << "the row stays selected";

    // Plotter mode: only cut, set and delete; the entries stay.
    click(at(g, rip::CutLineGroup::RDO_MODE_PLOTTER));
    EXPECT_EQ(g->getProperty()->getCutMode(), 0);
    EXPECT_EQ(g->getProperty()->getColorNameCut(L("CutContour")), (Entry{1, L("CT2"), -1, 120, 0.3}));
    EXPECT_FALSE(at(setup, rip::CutLineSetupPanel::CMB_TOOL)->isEnabled());
    EXPECT_TRUE(at(setup, rip::CutLineSetupPanel::CMB_CUT)->isEnabled());

    click(at(setup, rip::CutLineSetupPanel::BTN_DEL));
    EXPECT_EQ(g->getProperty()->getColorNameCut(L("CutContour")), std::nullopt);
    EXPECT_EQ(rowTexts(tab, 1, 0), (QStringList{L("CutContour"), literal("v003"), QString(), QString(), QString(), QString()}));
    // Only the update button writes the set.
    EXPECT_TRUE(cuts()->newProperty(L("Oracle"))->getColorNameCut(L("CutContour")).has_value());
    click(at(g, rip::CutLineGroup::BTN_UPDT));
    EXPECT_FALSE(cuts()->newProperty(L("Oracle"))->getColorNameCut(L("CutContour")).has_value());

    // Mode 2 rows cannot be selected, and the switch drops the selection.
    click(at(g->getTablePanel(), rip::CutLineTablePanel::RDO_IMAGE_NOT_USED));
    EXPECT_EQ(g->getSelectedSpot(), std::nullopt);
    clickRow(tab, 0);
    EXPECT_EQ(g->getSelectedSpot(), std::nullopt);
    EXPECT_FALSE(at(setup, rip::CutLineSetupPanel::BTN_SETUP)->isEnabled());
}

// Set refuses a new colour once the set holds 5000 entries, with the warning in the guidance;
// an existing entry still changes. A colour name holding ";" is refused too.
TEST_F(CutTabTest, FullSetAndUnstorableNames)
{
    const std::shared_ptr<rip::PropCut> set = cutSet(L("Full"));
    set->set(L(rip::PropCut::COLOR_NAME_CUT_COUNT), qint32(5000));
    set->set(L("ColorNameCut_0000"), L("CutContour;0;CT1;-1;-1;-1.0"));
    for (int i = 1; i < 5000; ++i)
        set->set(QStringLiteral("ColorNameCut_%1").arg(i, 4, 10, QLatin1Char('0')),
                 QStringLiteral("Z%1;1;CT1;-1;-1;-1.0").arg(i, 4, 10, QLatin1Char('0')));
    ASSERT_TRUE(set->saveProperty());
    const QString a = newJob(L("a.ps"));
    cl().getJobDir(a)->getEditParam()->setCutFile(L("Full"));
    ASSERT_TRUE(cl().getJobDir(a)->saveEditParam());
    rip::PropCutObject::getInstance().setCutColorName({L("CutContour"), L("Thru-cut"), L("Cut;Contour")});
    rip::CutControlPanel* tab = open({a}, [](rip::JobDir&, int, rip::CutLineRules::Names& n, rip::CutLineRules::Values& v,
                                             std::shared_ptr<rip::BmfIo>&) {
        n = {{1, L("CutContour")}, {2, L("Thru-cut")}, {3, L("Cut;Contour")}};
        v = {{1, 1}, {2, 2}, {3, 3}};
    });
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    rip::CutLineGroup* g = group(tab);
    rip::CutLineSetupPanel* setup = g->getSetupPanel();
    ASSERT_EQ(g->getProperty()->getEntryCount(), 5000);

    clickRow(tab, 1); // Thru-cut, new
    click(at(setup, rip::CutLineSetupPanel::BTN_SETUP));
    EXPECT_EQ(g->getProperty()->getEntryCount(), 5000);
    EXPECT_FALSE(g->getProperty()->getColorNameCut(L("Thru-cut")).has_value());
    EXPECT_TRUE(guidance(editor).contains(text(rip::CutLineSetupPanel::MSG_COUNT_OVER)));

    clickRow(tab, 0); // CutContour, existing
    QTest::keyClick(at(setup, rip::CutLineSetupPanel::CMB_CUT), Qt::Key_Down);
    click(at(setup, rip::CutLineSetupPanel::BTN_SETUP));
    EXPECT_EQ(g->getProperty()->getColorNameCut(L("CutContour"))->cut, 1);

    g->getProperty()->deleteColorNameCut(L("Z0001"));
    clickRow(tab, 2); // the name with the separator
    click(at(setup, rip::CutLineSetupPanel::BTN_SETUP));
    EXPECT_FALSE(g->getProperty()->getColorNameCut(L("Cut;Contour")).has_value());
    EXPECT_EQ(g->getProperty()->getEntryCount(), 4999);
    EXPECT_TRUE(guidance(editor).contains(L("Cut;Contour")));
}

// A read that fails ends with the editor enabled, its progress stopped and the failure in the
// guidance; the table is empty.
TEST_F(CutTabTest, EditorEnabledAgainAfterAFailingRead)
{
    const QString a = newJob(L("a.ps"));
    rip::CutControlPanel* tab = open({a}, [](rip::JobDir&, int, rip::CutLineRules::Names&, rip::CutLineRules::Values&,
                                             std::shared_ptr<rip::BmfIo>&) { throw std::runtime_error("broken page"); });
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(editor->getProgressBar()->maximum(), 100);
    EXPECT_TRUE(guidance(editor).contains(L("broken page")));
    EXPECT_EQ(group(tab)->getTabler()->getModel(1)->size(), 0);
}

// The cut-set list: add a new set (saved at once, the job names it), an existing name asks,
// No leaves the job without a set; remove deletes the file and clears the job's name.
TEST_F(CutTabTest, CutSetListAddsAsksAndRemoves)
{
    ASSERT_TRUE(cutSet(L("Kept"))->saveProperty());
    const QString a = newJob(L("a.ps"));
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    rip::CutLineListPanel* list = tab->getCutLinePanel()->getListPanel();
    auto* combo = at<cmn::StoppableComboBox>(list, rip::CutLineListPanel::CMB_ADJ);
    EXPECT_EQ(combo->itemText(0), literal("v005"));
    EXPECT_FALSE(at(list, rip::CutLineListPanel::BTN_DEL)->isEnabled());
    EXPECT_FALSE(at(group(tab), rip::CutLineGroup::BTN_UPDT)->isEnabled());

    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), L("Contour"));
    click(at(list, rip::CutLineListPanel::BTN_ADD));
    EXPECT_EQ(editOf(tab)->getCutFile(), L("Contour"));
    EXPECT_TRUE(QFileInfo::exists(cuts()->getPropertyPath(L("Contour"))));
    EXPECT_EQ(combo->currentText(), L("Contour"));
    settle(tab);
    EXPECT_TRUE(at(group(tab), rip::CutLineGroup::BTN_UPDT)->isEnabled());
    EXPECT_TRUE(at(list, rip::CutLineListPanel::BTN_DEL)->isEnabled());

    // The none text cannot name a set.
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), literal("v005").toUpper());
    click(at(list, rip::CutLineListPanel::BTN_ADD));
    EXPECT_TRUE(guidance(editor).contains(text(rip::CutLineListPanel::ADV_CANT_USE)));
    EXPECT_EQ(editOf(tab)->getCutFile(), L("Contour"));

    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), L("Kept"));
    answerNext(QMessageBox::No);
    click(at(list, rip::CutLineListPanel::BTN_ADD));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(L("Kept")));
    EXPECT_EQ(editOf(tab)->getCutFile(), L(""));
    EXPECT_EQ(group(tab)->getProperty(), nullptr);
    EXPECT_EQ(combo->currentIndex(), 0);

    // Choosing Contour again, then removing it.
    choose(combo, 1);
    settle(tab);
    EXPECT_EQ(editOf(tab)->getCutFile(), L("Contour"));
    ASSERT_NE(group(tab)->getProperty(), nullptr);
    click(at(list, rip::CutLineListPanel::BTN_DEL));
    EXPECT_EQ(editOf(tab)->getCutFile(), L(""));
    EXPECT_FALSE(QFileInfo::exists(cuts()->getPropertyPath(L("Contour"))));
    EXPECT_EQ(combo->findText(L("Contour")), -1);
}

// A job naming a set that is gone shows the none item and keeps the name.
TEST_F(CutTabTest, MissingSetShowsNoneAndKeepsTheName)
{
    ASSERT_TRUE(cutSet(L("Gone"))->saveProperty());
    const QString a = newJob(L("a.ps"));
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    // Removed behind the editor's back while the job names it.
    editOf(tab)->setCutFile(L("Gone"));
    ASSERT_TRUE(cuts()->removeProperty(L("Gone")));
    tab->getCutLinePanel()->getListPanel()->forceSetTarget(editOf(tab), controler().getEditingPrintParam());
    tab->forceDisp();
    auto* combo = at<cmn::StoppableComboBox>(tab->getCutLinePanel()->getListPanel(), rip::CutLineListPanel::CMB_ADJ);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(editOf(tab)->getCutFile(), L("Gone"));
    EXPECT_EQ(group(tab)->getProperty(), nullptr);
    EXPECT_TRUE(at<QAbstractButton>(group(tab), rip::CutLineGroup::RDO_MODE_DUMMY)->isChecked());
    EXPECT_FALSE(at(group(tab), rip::CutLineGroup::RDO_MODE_TOOL)->isEnabled());
}

// The model's default set, asked for by a job without a set of its own, has the empty name: the
// list shows the none item for it and no blank entry of its own.
TEST_F(CutTabTest, TheEmptyDefaultSetIsListedAsNoneOnly)
{
    ASSERT_TRUE(cutSet(L("Kept"))->saveProperty());
    ASSERT_NE(cutSet(cuts()->getDefaultPropertyName()), nullptr);
    ASSERT_TRUE(cuts()->getPropertyIterator().contains(L("")));
    const QString a = newJob(L("a.ps"));
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    auto* combo = at<cmn::StoppableComboBox>(tab->getCutLinePanel()->getListPanel(), rip::CutLineListPanel::CMB_ADJ);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first(), literal("v005"));
    EXPECT_FALSE(items.contains(L(""))) << items.join(L(", ")).toStdString();
    EXPECT_TRUE(items.contains(L("Kept")));
    EXPECT_EQ(combo->currentIndex(), 0);
    choose(combo, combo->findText(L("Kept")));
    EXPECT_EQ(editOf(tab)->getCutFile(), L("Kept"));
    choose(combo, 0);
    EXPECT_EQ(editOf(tab)->getCutFile(), L(""));
}

// Escape in the table drops the selection: the information and setup boxes show no colour;
// clicking the selected row again changes nothing.
TEST_F(CutTabTest, EscapeDropsTheSelection)
{
    ASSERT_TRUE(cutSet(L("Esc"))->saveProperty());
    const QString a = newJob(L("a.ps"));
    cl().getJobDir(a)->getEditParam()->setCutFile(L("Esc"));
    ASSERT_TRUE(cl().getJobDir(a)->saveEditParam());
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    rip::CutLineGroup* g = group(tab);
    clickRow(tab, 1);
    EXPECT_EQ(g->getSelectedSpot(), 3);
    clickRow(tab, 1);
    EXPECT_EQ(g->getSelectedSpot(), 3);
    QTest::keyClick(g->getTablePanel()->getTable(), Qt::Key_Escape);
    EXPECT_EQ(g->getSelectedSpot(), std::nullopt);
    EXPECT_TRUE(at<QLabel>(g->getInfoPanel(), rip::CutLineInfoPanel::LBL_NAME_VALUE)->text().isEmpty());
    EXPECT_EQ(g->getInfoPanel()->getSwatchColor(), rip::CutLineInfoPanel::COLOR_NEUTRAL);
    EXPECT_FALSE(at(g->getSetupPanel(), rip::CutLineSetupPanel::BTN_SETUP)->isEnabled());
    EXPECT_TRUE(g->getTablePanel()->getTable()->selectionModel()->selectedRows().isEmpty());
}

// The preview of a picture larger than the viewport: it opens at the fit level; the zoom
// buttons climb 1.0, 1.1, ... to exactly 1.1^10 and back to exactly 1.0 and the fit, with the
// centre of the view kept within a pixel; a resize at the same magnification keeps the scroll.
TEST_F(CutTabTest, PreviewZoomLadder)
{
    const QString a = newJob(L("a.ps"));
    const std::shared_ptr<rip::JobDir> job = cl().getJobDir(a);
    job->getSpoolInfo()->setPreviewSize(QSize(3000, 2000));
    ASSERT_TRUE(job->saveSpoolInfo());
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    rip::CutLinePreviewPanel* preview = group(tab)->getPreview();
    QWidget* in = at(preview, rip::CutLinePreviewPanel::BTN_ZOOM_IN);
    QWidget* out = at(preview, rip::CutLinePreviewPanel::BTN_ZOOM_OUT);
    const double fit = preview->getFitMagnification();
    ASSERT_LT(fit, 1.0);
    EXPECT_EQ(preview->getMagnification(), fit);
    EXPECT_FALSE(out->isEnabled());
    click(in);
    EXPECT_EQ(preview->getMagnification(), 1.0);
    QScrollBar* h = preview->getViewerSpnPanel()->getHorizontalScrollBar();
    h->setValue(h->maximum() / 3);
    const int extent = preview->getViewerSpnPanel()->getViewport()->width();
    const double centre = double(h->value() + extent / 2) / (h->maximum() + h->pageStep());
    click(in);
    EXPECT_NEAR(preview->getMagnification(), 1.1, 1e-12);
    const double whole = h->maximum() + h->pageStep();
    EXPECT_NEAR(h->value() + extent / 2, centre * whole, 1.0);
    for (int step = 2; step <= 10; ++step)
        click(in);
    EXPECT_EQ(preview->getMagnification(), rip::CutZoom::MAX_MAGNIFICATION);
    EXPECT_FALSE(in->isEnabled());
    for (int step = 0; step < 10; ++step)
        click(out);
    EXPECT_EQ(preview->getMagnification(), 1.0);
    click(out);
    EXPECT_EQ(preview->getMagnification(), preview->getFitMagnification());
    EXPECT_FALSE(out->isEnabled());

    click(in);
    h->setValue(h->maximum() / 2);
    const int kept = h->value();
    editor->resize(editor->width() + 40, editor->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->getMagnification(), 1.0);
    EXPECT_EQ(h->value(), kept);
}

// A picture blinks once a second, one timer at a time, and stops when the line is cleared.
TEST_F(CutTabTest, BlinkStartsOnceAndStops)
{
    const QString a = newJob(L("a.ps"));
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    rip::CutLinePreviewPanel* preview = group(tab)->getPreview();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    preview->forceSetCutLineJobImage(picture);
    EXPECT_TRUE(preview->isFlickering());
    preview->forceSetCutLineJobImage(picture);
    EXPECT_EQ(preview->findChildren<QTimer*>().size(), 1);
    const bool first = preview->getPainter().isDrawCutLineJob();
    QTRY_VERIFY_WITH_TIMEOUT(preview->getPainter().isDrawCutLineJob() != first, 5000);
    preview->forceSetCutLineJobImage(QImage());
    EXPECT_FALSE(preview->isFlickering());
    preview->forceSetCutLineJobImage(picture);
    preview->forceCutLineDataClear();
    EXPECT_FALSE(preview->isFlickering());
    EXPECT_FALSE(preview->getPainter().hasCutLineJobImage());
}

// The dividers start at their defaults and come back from the editor-window settings.
TEST_F(CutTabTest, DividersAreKeptInTheWindowSettings)
{
    const QString a = newJob(L("a.ps"));
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    auto* split = tab->findChild<QSplitter*>(L(rip::CutControlPanel::SPL_HORI));
    auto* table = tab->findChild<QSplitter*>(L(rip::CutLineGroup::SPL_TABLE));
    ASSERT_NE(split, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(split->sizes().first(), 100);
    split->setSizes({140, split->sizes().last() - 40});
    editor->updateProperty();
    EXPECT_EQ(rip::PropEditorWindow::getInstance().getInteger(L(rip::CutControlPanel::KEY_SPLIT)), 140);
    // The table's divider as the window's height lets it stand.
    EXPECT_EQ(rip::PropEditorWindow::getInstance().getInteger(L(rip::CutLineGroup::KEY_SPLIT_TABLE)), table->sizes().first());
    split->setSizes({60, split->sizes().last() + 80});
    tab->loadProperty();
    EXPECT_EQ(split->sizes().first(), 140);
}

// Closing the editor without its update releases the cut set unsaved.
TEST_F(CutTabTest, ClosingReleasesTheSetUnsaved)
{
    ASSERT_TRUE(cutSet(L("Closed"))->saveProperty());
    const QString a = newJob(L("a.ps"));
    cl().getJobDir(a)->getEditParam()->setCutFile(L("Closed"));
    ASSERT_TRUE(cl().getJobDir(a)->saveEditParam());
    rip::CutControlPanel* tab = open({a});
    ASSERT_NE(tab, nullptr);
    showCutTab(tab);
    click(at(group(tab), rip::CutLineGroup::RDO_MODE_CONDITION));
    ASSERT_EQ(group(tab)->getProperty()->getCutMode(), 1);
    rip::CutControler* store = cuts();
    QPointer<rip::AbJobEditor> window(editor);
    click(editor->findChild<QPushButton*>(QStringLiteral("bt302o001")));
    ASSERT_TRUE(disposed(window));
    EXPECT_EQ(store->getProperty(L("Closed"))->getCutMode(), 0) << "read again from its file";
}

// --- the setup page

class CutSetupTest : public CutTabTest
{
protected:
    rip::CutSetupPanel* openSetup(const std::function<void(rip::XmlEdit&)>& prepare = {})
    {
        const QString a = newJob(L("a.ps"));
        if (prepare) {
            prepare(*cl().getJobDir(a)->getEditParam());
            EXPECT_TRUE(cl().getJobDir(a)->saveEditParam());
        }
        tab = open({a});
        if (tab == nullptr)
            return nullptr;
        showCutTab(tab);
        auto* pages = tab->findChild<QTabWidget*>(L(rip::CutControlPanel::TAB_FUNC));
        clickTab(pages, tab->getCutSetupPanel());
        return tab->getCutSetupPanel();
    }
    template <class T = QWidget>
    T* box(const char* panel, const char* name)
    {
        return at<T>(at<rip::AbMappablePanel>(tab->getCutSetupPanel(), panel), name);
    }
    rip::XmlEdit& edit() { return *editOf(tab); }
    rip::XmlPrint& print() { return *controler().getEditingPrintParam(); }

    rip::CutControlPanel* tab = nullptr;
};

// Automatic cut and head withdrawal switch each other off in the document and the widgets.
TEST_F(CutSetupTest, AutoCutAndHeadWithdrawalExcludeEachOther)
{
    ASSERT_NE(openSetup([](rip::XmlEdit& e) { e.setCutHeadWithdrawal(true); }), nullptr);
    using O = rip::cut::CutOptionPanel;
    const char* P = rip::CutSetupPanel::PNL_CUT_OPTION;
    auto* withdrawal = box<QAbstractButton>(P, O::CHK_HEAD_WITHDRAWAL);
    auto* autoCut = box<QAbstractButton>(P, O::CHK_AUTO_CUT);
    EXPECT_TRUE(withdrawal->isChecked());
    EXPECT_TRUE(box(P, O::CMB_HEAD_SCAN)->isEnabled());
    EXPECT_FALSE(box(P, O::SPI_MAX_CUT_LEN)->isEnabled());
    click(autoCut);
    EXPECT_EQ(edit().getCutAutoCut(), true);
    EXPECT_EQ(edit().getCutHeadWithdrawal(), false);
    EXPECT_FALSE(withdrawal->isChecked());
    EXPECT_TRUE(box(P, O::SPI_MAX_CUT_LEN)->isEnabled());
    EXPECT_FALSE(box(P, O::CMB_HEAD_SCAN)->isEnabled());
    click(withdrawal);
    EXPECT_EQ(edit().getCutHeadWithdrawal(), true);
    EXPECT_EQ(edit().getCutAutoCut(), false);
    EXPECT_FALSE(autoCut->isChecked());
}

// Markers: -1 shows a cleared box with an empty, disabled spinner; the box on stores the
// plotter's default, off the marker again. The stored tool CT3 shows CUT3.
TEST_F(CutSetupTest, OuterFrameCutMarkersAndTool)
{
    ASSERT_NE(openSetup([](rip::XmlEdit& e) {
                  e.setCutOuterFrameCut(true);
                  e.setCutOuterFrameCutTool(L("CT3"));
                  e.setCutOuterFrameCutSpeed(-1);
                  e.setCutOuterFrameCutPress(150);
                  e.setCutOuterFrameCutOffset(0.0);
              }),
              nullptr);
    using O = rip::cut::CutOptionPanel;
    const char* P = rip::CutSetupPanel::PNL_CUT_OPTION;
    EXPECT_EQ(box<cmn::StoppableComboBox>(P, O::CMB_TOOL)->currentText(), L("CUT3"));
    auto* speed = box<rip::NumberSpinnerEx>(P, O::SPI_SPEED);
    EXPECT_FALSE(box<QAbstractButton>(P, O::CHK_SPEED)->isChecked());
    EXPECT_TRUE(speed->getTextField()->text().isEmpty());
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_TRUE(box<QAbstractButton>(P, O::CHK_OFFSET)->isChecked());
    EXPECT_EQ(box<rip::NumberSpinnerEx>(P, O::SPI_OFFSET)->getNumber().toDouble(), 0.0);

    click(box(P, O::CHK_SPEED));
    EXPECT_EQ(edit().getCutOuterFrameCutSpeed(), 12);
    EXPECT_EQ(speed->getNumber().toInt(), 12);
    EXPECT_TRUE(speed->isEnabled());
    click(box(P, O::CHK_OFFSET));
    EXPECT_EQ(edit().getCutOuterFrameCutOffset(), -1.0);
    EXPECT_TRUE(box<rip::NumberSpinnerEx>(P, O::SPI_OFFSET)->getTextField()->text().isEmpty());

    QTest::keyClick(box(P, O::CMB_TOOL), Qt::Key_Up);
    EXPECT_EQ(edit().getCutOuterFrameCutTool(), L("CT2"));
    click(box(P, O::CHK_OUTER_FRAME_CUT));
    EXPECT_EQ(edit().getCutOuterFrameCut(), false);
    for (const char* name : {O::CMB_TOOL, O::CHK_SPEED, O::SPI_SPEED, O::CHK_PRESS, O::SPI_PRESS})
        EXPECT_FALSE(box(P, name)->isEnabled()) << name;
}

// Without the plotter's settings there is no default to give: switching a value on leaves the
// value and its box as they were; switching one off still stores its marker.
TEST_F(CutSetupTest, WithoutPlotterSettingsNoDefaultIsGiven)
{
    rollPrinter->setPropPlotter(nullptr);
    ASSERT_NE(openSetup([](rip::XmlEdit& e) {
                  e.setCutOuterFrameCut(true);
                  e.setCutOuterFrameCutSpeed(-1);
                  e.setCutOuterFrameCutPress(-1);
                  e.setCutOuterFrameCutOffset(0.3);
              }),
              nullptr);
    using O = rip::cut::CutOptionPanel;
    const char* P = rip::CutSetupPanel::PNL_CUT_OPTION;
    for (const char* name : {O::CHK_SPEED, O::CHK_PRESS}) {
        SCOPED_TRACE(name);
        click(box(P, name));
        EXPECT_FALSE(box<QAbstractButton>(P, name)->isChecked());
    }
    EXPECT_EQ(edit().getCutOuterFrameCutSpeed(), -1);
    EXPECT_EQ(edit().getCutOuterFrameCutPress(), -1);
    EXPECT_TRUE(box<rip::NumberSpinnerEx>(P, O::SPI_SPEED)->getTextField()->text().isEmpty());
    EXPECT_FALSE(box(P, O::SPI_SPEED)->isEnabled());

    click(box(P, O::CHK_OFFSET));
    EXPECT_EQ(edit().getCutOuterFrameCutOffset(), -1.0);
    click(box(P, O::CHK_OFFSET));
    EXPECT_FALSE(box<QAbstractButton>(P, O::CHK_OFFSET)->isChecked());
    EXPECT_EQ(edit().getCutOuterFrameCutOffset(), -1.0);
}

// Roll to leaf shows the leaf panel and keeps the stored counts; a stored position outside 1
// to 5 shows the dummy, and a button stores its element, the other kept.
TEST_F(CutSetupTest, RegisterMarkDetection)
{
    ASSERT_NE(openSetup([](rip::XmlEdit& e) {
                  e.setCutDetectMark(1);
                  e.setCutRepeatScanCounts(7);
                  e.setCutRepeatFeedCounts(300);
                  e.setCutSearchPosition(std::make_shared<rip::XmlEdit::IntArray>(rip::XmlEdit::IntArray{0, 6}));
              }),
              nullptr);
    using D = rip::DetectMarkPanel;
    const char* P = rip::CutSetupPanel::PNL_DETECT_MARK;
    EXPECT_TRUE(box(P, D::PNL_ROLL)->isVisible());
    EXPECT_FALSE(box(P, D::PNL_LEAF)->isVisible());
    EXPECT_TRUE(box<QAbstractButton>(P, D::RDO_FIRST_DUMMY)->isChecked());
    EXPECT_TRUE(box<QAbstractButton>(P, D::RDO_CONTINUE_DUMMY)->isChecked());
    for (const char* name : D::RDO_FIRST_POS)
        EXPECT_FALSE(box<QAbstractButton>(P, name)->isChecked());

    click(box(P, D::RDO_DETECT_LEAF));
    EXPECT_EQ(edit().getCutDetectMark(), 2);
    EXPECT_FALSE(box(P, D::PNL_ROLL)->isVisible());
    EXPECT_TRUE(box(P, D::PNL_LEAF)->isVisible());
    EXPECT_TRUE(box(P, D::SPI_COUNT)->isEnabled());
    EXPECT_EQ(edit().getCutRepeatScanCounts(), 7);
    EXPECT_EQ(edit().getCutRepeatFeedCounts(), 300);

    click(box(P, D::RDO_FIRST_POS[2]));
    EXPECT_EQ(*edit().getCutSearchPosition(), (rip::XmlEdit::IntArray{3, 6}));
    click(box(P, D::RDO_CONTINUE_POS[4]));
    EXPECT_EQ(*edit().getCutSearchPosition(), (rip::XmlEdit::IntArray{3, 5}));

    click(box(P, D::RDO_DETECT_OFF));
    EXPECT_FALSE(box(P, D::RDO_FIRST_POS[0])->isEnabled());
    EXPECT_TRUE(box<QAbstractButton>(P, D::RDO_FIRST_POS[2])->isChecked()) << "disabled, the stored choice shows";
}

// Drying and heater control exclude each other; a heater box stores the model's minimum, the
// heater time 1; a heater the model has no range for stays disabled.
TEST_F(CutSetupTest, CutAfterPrint)
{
    ASSERT_NE(openSetup(), nullptr);
    using A = rip::CutAfterPrintPanel;
    const char* P = rip::CutSetupPanel::PNL_CUT_AFTER_PRINT;
    click(box(P, A::CHK_DRY_TIME));
    EXPECT_EQ(print().getAfterPrintDry(), true);
    EXPECT_TRUE(box(P, A::SPI_DRY_TIME)->isEnabled());
    EXPECT_FALSE(box(P, A::CHK_PRE_HEATER)->isEnabled());
    click(box(P, A::CHK_HEATER));
    EXPECT_EQ(print().getAfterPrintHeater(), true);
    EXPECT_EQ(print().getAfterPrintDry(), false);
    EXPECT_FALSE(box<QAbstractButton>(P, A::CHK_DRY_TIME)->isChecked());

    EXPECT_FALSE(box(P, A::SPI_PRE_HEATER)->isEnabled());
    click(box(P, A::CHK_PRE_HEATER));
    EXPECT_EQ(print().getAfterPrintPreHeater(), 20);
    EXPECT_TRUE(box(P, A::SPI_PRE_HEATER)->isEnabled());
    click(box(P, A::CHK_HEATER_TIME));
    EXPECT_EQ(print().getAfterPrintHeaterTime(), 1);
    EXPECT_FALSE(box(P, A::CHK_AFTER_HEATER)->isEnabled());
    click(box(P, A::CHK_PRE_HEATER));
    EXPECT_EQ(print().getAfterPrintPreHeater(), 0);
    EXPECT_FALSE(box(P, A::SPI_PRE_HEATER)->isEnabled());

    click(box(P, A::CHK_DRY_TIME));
    EXPECT_EQ(print().getAfterPrintHeater(), false);
    EXPECT_FALSE(box(P, A::CHK_HEATER_TIME)->isEnabled());
    EXPECT_EQ(print().getAfterPrintHeaterTime(), 1) << "the stored values stay";
}

} // namespace
