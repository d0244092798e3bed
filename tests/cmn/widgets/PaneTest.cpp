/*
 * Checks what the composite panes have in common and how the list pane sizes itself. A name or
 * tooltip set on a pane is handed on to the widgets inside it, and the tests read it back there.
 * The sizing test puts a ListPane into a real window and resizes that, running the event loop
 * after each change so that the layout has settled before anything is measured. A last test covers
 * a search in list models that ignores case.
 */
#include "cmn/widgets/GuiUtil.h"
#include "cmn/widgets/ListModelUtil.h"
#include "cmn/widgets/ListPane.h"
#include "cmn/widgets/NumberSpinner.h"
#include "cmn/widgets/TablePane.h"
#include "cmn/widgets/TreePane.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

TEST(PaneTest, ThePanesNameIsItsInnerWidgetsName)
{
    cmn::TablePane table;
    table.setObjectName(QStringLiteral("tl_______"));
    // The pane still reports the name itself, unlike a tooltip, which a pane hands on and does not
    // keep.
    EXPECT_EQ(table.objectName(), QStringLiteral("tl_______"));
    EXPECT_EQ(table.getTable()->objectName(), QStringLiteral("tl_______"));

    cmn::ListPane list(5);
    list.setObjectName(QStringLiteral("ls123____"));
    EXPECT_EQ(list.getList()->objectName(), QStringLiteral("ls123____"));

    cmn::NumberSpinner spinner;
    spinner.setObjectName(QStringLiteral("sp100____"));
    EXPECT_EQ(spinner.getTextField()->objectName(), QStringLiteral("sp100____"));
}

TEST(PaneTest, TooltipOfACompositeReachesItsInnerWidgetsOnly)
{
    cmn::TreePane tree(QStringList{QStringLiteral("a")});
    tree.setToolTip(QStringLiteral("Inks"));
    EXPECT_EQ(tree.toolTip(), QString());
    EXPECT_EQ(tree.getTree()->toolTip(), QStringLiteral("Inks"));
    // The viewport that shows the rows and the scroll bar are widgets of their own, so each is
    // checked for the text.
    EXPECT_EQ(tree.getTree()->viewport()->toolTip(), QStringLiteral("Inks"));
    EXPECT_EQ(tree.getTree()->verticalScrollBar()->toolTip(), QStringLiteral("Inks"));

    cmn::NumberSpinner spinner;
    spinner.setToolTip(QStringLiteral("Copies"));
    EXPECT_EQ(spinner.toolTip(), QString());
    EXPECT_EQ(spinner.getTextField()->toolTip(), QStringLiteral("Copies"));

    cmn::GuiUtil::setToolTipText(&tree, QString());
    EXPECT_EQ(tree.getTree()->toolTip(), QString()) << "an absent text clears";
}

TEST(PaneTest, ListPaneSelectsOneEntryBeforeAnyListenerAndShowsItsRows)
{
    // The last argument is the row to select, here "Draft", and the selection is there as soon as
    // the pane is built.
    cmn::ListPane pane(4, {QStringLiteral("Fine"), QStringLiteral("Draft"), QStringLiteral("Photo")}, 1);
    EXPECT_EQ(pane.getList()->getSelectedIndex(), 1);
    EXPECT_EQ(pane.getList()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(pane.getList()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(pane.getList()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Laid out at its least height the pane shows exactly its visible rows; given more height it
// shows more rows, always whole ones; it is never narrower than its longest entry.
TEST(PaneTest, ListPaneShowsWholeRowsAndItsLongestEntry)
{
    QStringList entries;
    for (int i = 0; i < 12; ++i)
        entries << QStringLiteral("Pass %1").arg(i);
    entries << QStringLiteral("A condition with a long name");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* pane = new cmn::ListPane(3, entries, 0);
    column->addWidget(pane);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    cmn::StoppableList* list = pane->getList();
    const int row = list->sizeHintForRow(0);
    // The checks below divide by the row height.
    ASSERT_GT(row, 0);
    EXPECT_EQ(list->property("visibleRows").toInt(), 3);
    // Extra heights on both sides of a row's edge. For rows of 18 pixels the last one is 89, which
    // is four whole rows, so at least 3 + 4 = 7 rows must show.
    for (const int extra : {0, 1, row / 2, row + row / 3, 5 * row - 1}) {
        SCOPED_TRACE(extra);
        window.resize(window.minimumSizeHint().width(), window.minimumSizeHint().height() + extra);
        QCoreApplication::processEvents();
        const int shown = list->viewport()->height();
        // A remainder would be a row cut off at the edge.
        EXPECT_EQ(shown % row, 0) << shown << " px for rows of " << row;
        EXPECT_GE(shown / row, 3 + extra / row);
    }
    window.resize(window.minimumSizeHint());
    QCoreApplication::processEvents();
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(entries.last()));
    // An entry added after the layout was made must widen the pane's least width as well.
    list->addItem(entries.last() + QStringLiteral(", longer"));
    // Lets the change reach the layout before its new least size is asked for.
    QCoreApplication::processEvents();
    window.resize(window.minimumSizeHint());
    QCoreApplication::processEvents();
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(entries.last() + QStringLiteral(", longer")));
}

TEST(PaneTest, IndexOfIgnoringCase)
{
    QStringListModel model({QStringLiteral("Glossy"), QStringLiteral("Matte"), QStringLiteral("matte")});
    // "Matte" and "matte" both match, and the first one, row 1, is returned.
    EXPECT_EQ(cmn::ListModelUtil::getIndexOfIgnoreCase(&model, QStringLiteral("MATTE")), 1);
    EXPECT_EQ(cmn::ListModelUtil::getIndexOfIgnoreCase(&model, QStringLiteral("Canvas")), -1);
    QStringListModel empty;
    EXPECT_EQ(cmn::ListModelUtil::getIndexOfIgnoreCase(&empty, QStringLiteral("Matte")), -1);
    // A null model is allowed and gives the same -1 as a text that is not found.
    EXPECT_EQ(cmn::ListModelUtil::getIndexOfIgnoreCase(nullptr, QStringLiteral("Matte")), -1);
}
