// The job, page and plate lists of the layout tab as the operator meets them: real mouse and key
// events through QTest on the shown list, reporting to a recording tab; and the popup menus'
// actions.

#include "ImageEditTestSupport.h"

#include "cmn/action/ObservableAction.h"
#include "cmn/widgets/ImageListModel.h"
#include "rip/action/ActionMapper.h"
#include "rip/editor/image/IfImageEditListMediator.h"
#include "rip/editor/image/ImageEditActions.h"
#include "rip/editor/image/ImageEditJobMapper.h"
#include "rip/editor/image/ImageEditMenus.h"
#include "rip/editor/image/JobsImageEditListPanel.h"
#include "rip/editor/image/PagesImageEditListPanel.h"
#include "rip/editor/image/VrClImageEditPanel.h"
#include "rip/properties/PositionJob.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using imageedittest::ImageEditTest;
using imageedittest::L;
using previewtest::Shape;
using Jobs = QList<std::shared_ptr<rip::EditJobStructure>>;

// Notes one word per report in order of arrival, so a test can compare the whole sequence, count
// one kind of report or, after clearing the list, ask that nothing came.
class RecordingList final : public rip::IfImageEditListMediator
{
public:
    void reportChangeOrder() override { reports.append(L("order")); }
    void reportChangeSelect() override { reports.append(L("select")); }
    void reportClearGroup() override { reports.append(L("clear")); }
    QStringList reports;
};

// Keeps one shown list at a time. show() has to run before cell(), click() and drag(), because
// they work on the view it finds.
class ImageEditListTest : public ImageEditTest
{
public:
    template <class List>
    List* show(List* list)
    {
        // The holder owns the list and deletes the one shown before, so a list or view pointer
        // kept from an earlier show() is dead after this.
        holder.reset(list);
        list->resize(120, 600);
        list->show();
        // Waiting for the window lets the view lay out its cells before a test asks where they
        // are.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        view = list->template findChild<QListView*>();
        EXPECT_NE(view, nullptr);
        return list;
    }

    // The centre is in viewport coordinates, which is why the mouse events go to view->viewport()
    // and not to the view itself.
    QPoint cell(int index) const { return view->visualRect(view->model()->index(index, 0)).center(); }
    void click(int index, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell(index));
    }
    // A plain left-button drag. The move to the halfway point brings motion with the button down
    // before the target cell is reached, as a hand would.
    void drag(int from, int to)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell(from));
        QTest::mouseMove(view->viewport(), (cell(from) + cell(to)) / 2);
        QTest::mouseMove(view->viewport(), cell(to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, cell(to));
    }

    // Four jobs with z-orders 1 to 4, listed in that order.
    Jobs four()
    {
        Jobs made = jobs({Shape{}, Shape{50, 0}, Shape{100, 0}, Shape{150, 0}});
        // List positions count from 0 and z-orders from 1, so position i gets i + 1.
        for (int i = 0; i < made.size(); ++i)
            made[i]->getPositionJob().setZOrder(i + 1);
        return made;
    }
    // Gives one z-order per job in the order of the list passed in, not the jobs sorted by
    // z-order: {2, 3, 4, 1} says that the last job has come to the front of the order.
    static QList<int> zOrders(const Jobs& made)
    {
        QList<int> z;
        for (const auto& j : made)
            z.append(j->getPositionJob().queryZOrder());
        return z;
    }

    // Members are destroyed in reverse order, so the holder deletes the list while the mediator,
    // the state and the mapper it was given still exist.
    RecordingList mediator;
    rip::ImageEditState state;
    std::shared_ptr<rip::ImageEditJobMapper> mapper = std::make_shared<rip::ImageEditJobMapper>();
    std::unique_ptr<QWidget> holder;
    QListView* view = nullptr;
};

TEST_F(ImageEditListTest, ClicksNumberTheSelection)
{
    Jobs made = four();
    mapper->addImageEditJobState(made);
    auto* list = show(new rip::JobsImageEditListPanel(&mediator, state));
    list->forceSetTarget(made, mapper);
    list->forceDisp();
    // The mapper knows a job by its sub directory, so that is the key to ask with.
    auto numbers = [&] {
        QList<int> n;
        for (const auto& j : made)
            n.append(mapper->getSelNo(j->getSubDir()));
        return n;
    };
    click(0);
    click(1, Qt::ControlModifier);
    click(2, Qt::ControlModifier);
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3, 0}));
    // Ctrl on a selected job takes it out of the selection. Job 2 moves up from 3 to 2, and the
    // next job added gets 3.
    click(1, Qt::ControlModifier);
    EXPECT_EQ(numbers(), (QList<int>{1, 0, 2, 0}));
    click(3, Qt::ControlModifier);
    EXPECT_EQ(numbers(), (QList<int>{1, 0, 2, 3}));
    // A plain click selects its job alone, and also reports an order change of nothing.
    mediator.reports.clear();
    click(1);
    EXPECT_EQ(numbers(), (QList<int>{0, 1, 0, 0}));
    EXPECT_EQ(mediator.reports, (QStringList{L("select"), L("order")}));
    EXPECT_EQ(zOrders(made), (QList<int>{1, 2, 3, 4}));
    // A selection made elsewhere shows on the next redisplay.
    mapper->setSelected(made[3]->getSubDir(), true);
    list->forceDisp();
    EXPECT_TRUE(list->getModel()->getSelected(3));
}

TEST_F(ImageEditListTest, DraggingAJobMovesItInTheZOrder)
{
    Jobs made = four();
    mapper->addImageEditJobState(made);
    auto* list = show(new rip::JobsImageEditListPanel(&mediator, state));
    list->forceSetTarget(made, mapper);
    // Job 3 takes z-order 1 and jobs 0 to 2 each move back by one, which gives 2, 3, 4, 1.
    drag(3, 0);
    EXPECT_EQ(zOrders(made), (QList<int>{2, 3, 4, 1}));
    EXPECT_EQ(mediator.reports.count(L("order")), 1);
    // -1 stands for no job being dragged; the release has to bring the list back to that state.
    EXPECT_EQ(list->getZOrderChangeJob(), -1);

    // Back to 1 to 4, so the second drag can be read by itself: job 0 takes 3, jobs 1 and 2 close
    // up to 1 and 2, and job 3, beyond the drop, keeps 4.
    for (int i = 0; i < made.size(); ++i)
        made[i]->getPositionJob().setZOrder(i + 1);
    drag(0, 2);
    EXPECT_EQ(zOrders(made), (QList<int>{3, 1, 2, 4}));

    // A press with Ctrl starts no drag; a release off every cell changes nothing.
    mediator.reports.clear();
    // Press and release lie on different cells, so a drag started by this press would report an
    // order change.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::ControlModifier, cell(1));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::ControlModifier, cell(3));
    EXPECT_FALSE(mediator.reports.contains(L("order")));
    // 40 pixels under the last row, where the view has no cell to drop on.
    const QPoint below(cell(3).x(), view->visualRect(view->model()->index(3, 0)).bottom() + 40);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell(1));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, below);
    EXPECT_FALSE(mediator.reports.contains(L("order")));
    EXPECT_EQ(zOrders(made), (QList<int>{3, 1, 2, 4}));
}

// A clear request belongs to a fresh press of Delete, not to the repeats of a held key. If the
// three repeats below counted, there would be four reports instead of one.
TEST_F(ImageEditListTest, HoldingDeleteAsksOnce)
{
    Jobs made = four();
    mapper->addImageEditJobState(made);
    auto* list = show(new rip::JobsImageEditListPanel(&mediator, state));
    list->forceSetTarget(made, mapper);
    click(0);
    mediator.reports.clear();
    QTest::keyPress(view, Qt::Key_Delete);
    for (int i = 0; i < 3; ++i) {
        // A held key repeats as marked pairs.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(view, &release);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(view, &press);
    }
    // This release is not marked as a repeat, so it ends the hold and the next press counts as
    // new, making two reports in all.
    QTest::keyRelease(view, Qt::Key_Delete);
    EXPECT_EQ(mediator.reports, QStringList{L("clear")});
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(mediator.reports.count(L("clear")), 2);
    // Another key held first: Delete is not a new press.
    mediator.reports.clear();
    QTest::keyPress(view, Qt::Key_A);
    QTest::keyPress(view, Qt::Key_Delete);
    EXPECT_TRUE(mediator.reports.isEmpty());
}

TEST_F(ImageEditListTest, ThePopupOpensOnlyWithSomeButNotAllSelected)
{
    Jobs made = jobs({Shape{}, Shape{50, 0}, Shape{100, 0}});
    mapper->addImageEditJobState(made);
    auto* list = show(new rip::JobsImageEditListPanel(&mediator, state));
    QMenu menu;
    menu.addAction(L("x"));
    list->forceSetPopupMenu(&menu);
    list->forceSetTarget(made, mapper);
    list->forceDisp();
    // Hides the menu again after looking, so a menu left open by one click cannot pass for the
    // result of the next.
    auto rightClick = [&](int index) {
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell(index));
        const bool shown = menu.isVisible();
        menu.hide();
        return shown;
    };
    // The three jobs are tried with none, all, two and one selected. The mapper is changed
    // directly with no redisplay in between, so the click must go by the selection as it stands at
    // that moment.
    EXPECT_FALSE(rightClick(0));
    for (const auto& j : made)
        mapper->setSelected(j->getSubDir(), true);
    EXPECT_FALSE(rightClick(0));
    mapper->setSelected(made[2]->getSubDir(), false);
    EXPECT_TRUE(rightClick(0));
    mapper->clearSelected();
    mapper->setSelected(made[1]->getSubDir(), true);
    EXPECT_TRUE(rightClick(1));
    // The right button starts no drag and reports nothing.
    EXPECT_TRUE(mediator.reports.isEmpty());
}

TEST_F(ImageEditListTest, TheLastPrintedPageStays)
{
    Jobs made = jobs({Shape{0, 0, 40, 20, QColor(255, 0, 0), 2}});
    auto* list = show(new rip::PagesImageEditListPanel(&mediator, state));
    list->forceSetTarget(made, print);
    list->forceDisp();
    ASSERT_EQ(list->getModel()->getSize(), 2);
    // A selected cell here is a page left out of the print, so a page that is printed shows as not
    // selected.
    EXPECT_FALSE(list->getModel()->getSelected(0));
    auto pages = [&] { return *made[0]->getRipInfo()->getPages(); };
    click(0);
    // Pages count from 1: cell 0 is page 1, and clicking it leaves page 2.
    EXPECT_EQ(pages(), QList<qint32>{2});
    EXPECT_TRUE(list->getModel()->getSelected(0));
    // Leaving out page 2 as well would empty the page list, so the click changes nothing. It is
    // still reported, which is why three clicks give three reports below.
    click(1);
    EXPECT_EQ(pages(), QList<qint32>{2});
    EXPECT_FALSE(list->getModel()->getSelected(1));
    // A second click brings page 1 back, in its place before page 2 and not at the end.
    click(0);
    EXPECT_EQ(pages(), (QList<qint32>{1, 2}));
    EXPECT_EQ(mediator.reports, (QStringList{L("select"), L("select"), L("select")}));
}

TEST_F(ImageEditListTest, BlackAloneCannotBeCrossed)
{
    Jobs made = jobs({Shape{0, 0, 40, 20, QColor(0, 0, 0), 4}});
    print->setRipSepPrintCyan(false);
    print->setRipSepPrintMagenta(false);
    print->setRipSepPrintYellow(false);
    print->setRipSepPrintBlack(true);
    auto* list = show(new rip::RpImageEditListPanel(&mediator, state));
    list->forceSetTarget(made, print);
    list->forceDisp();
    // Cell 0 is cyan and cell 3 is black; a selected cell is a colour that is not printed.
    EXPECT_TRUE(list->getModel()->getSelected(0));
    EXPECT_FALSE(list->getModel()->getSelected(3));
    click(3);
    // The fallback is the wrong answer in each of these checks, so a value that is not set fails
    // instead of passing by accident.
    EXPECT_TRUE(print->getRipSepPrintBlack().value_or(false));
    EXPECT_FALSE(list->getModel()->getSelected(3));
    // With cyan printed again black is no longer the last colour, so the next click on it takes
    // effect.
    click(0);
    EXPECT_TRUE(print->getRipSepPrintCyan().value_or(false));
    click(3);
    EXPECT_FALSE(print->getRipSepPrintBlack().value_or(true));
    EXPECT_TRUE(print->getRipSepPrintCyan().value_or(false));
}

TEST_F(ImageEditListTest, RotateAndMirrorItemsAreOffOnTheBackSide)
{
    auto* t = make<rip::VrClImageEditPanel>(jobs({Shape{}}));
    controler().i_edtrJob = editor.get();
    editor->editingLayout = layout;
    rip::ActionMapper& actions = t->getActions()->getActionMapper();
    const char* gated[] = {"ac401v003", "ac402e021", "ac403e022", "ac404e023", "ac406v003", "ac407e031"};
    // The six gated keys must be off for duplex value 2 and on for 0 and 1, while the three keys
    // of the second list stay on for all of them.
    for (qint32 duplex : {0, 1, 2}) {
        layout->setDuplexPrint(duplex);
        for (const char* key : gated)
            EXPECT_EQ(actions.getAction(L(key))->isEnabled(), duplex != 2) << key << " duplex " << duplex;
        for (const char* key : {"ac400e020", "ac405e030", "ac408o116"})
            EXPECT_TRUE(actions.getAction(L(key))->isEnabled()) << key;
    }
    controler().i_edtrJob = nullptr;
    // The menus hold their items by action key.
    QMenu* preview = t->getMenus()->getLayPrevPopup();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->objectName(), L("pm____lay"));
    QStringList names;
    // Entries of the popup without a submenu are skipped. What remains must be the six gated keys,
    // in the same order as above.
    for (QAction* a : preview->actions())
        if (a->menu() != nullptr)
            for (QAction* item : a->menu()->actions())
                names.append(item->objectName());
    EXPECT_EQ(names, (QStringList{L("ac401v003"), L("ac402e021"), L("ac403e022"), L("ac404e023"), L("ac406v003"),
                                  L("ac407e031")}));
    // The commands reach the rotate and mirror panels through the tab.
    imageedittest::log().calls.clear();
    // Each command sets the value on its panel before the panel is redisplayed; the other way
    // round the panel would show the old value.
    actions.forceCommand(L("ac402e021"), nullptr);
    actions.forceCommand(L("ac407e031"), nullptr);
    EXPECT_EQ(imageedittest::log().calls,
              (QStringList{L("pl___e020:setRotate"), L("pl___e020:disp"), L("pl___e030:setMirror"), L("pl___e030:disp")}));
}

} // namespace
