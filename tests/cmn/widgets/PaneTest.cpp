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

TEST(PaneTest, ThePanesNameIsItsInnerWidgetsName)
{
    cmn::TablePane table;
    table.setObjectName(QStringLiteral("tl_______"));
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
    cmn::ListPane pane(4, {QStringLiteral("Fine"), QStringLiteral("Draft"), QStringLiteral("Photo")}, 1);
    EXPECT_EQ(pane.getList()->getSelectedIndex(), 1);
    EXPECT_EQ(pane.getList()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(pane.getList()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(pane.getList()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(PaneTest, IndexOfIgnoringCase)
{
    QStringListModel model({QStringLiteral("Glossy"), QStringLiteral("Matte"), QStringLiteral("matte")});
    EXPECT_EQ(cmn::ListModelUtil::getIndexOfIgnoreCase(&model, QStringLiteral("MATTE")), 1);
    EXPECT_EQ(cmn::ListModelUtil::getIndexOfIgnoreCase(&model, QStringLiteral("Canvas")), -1);
    QStringListModel empty;
    EXPECT_EQ(cmn::ListModelUtil::getIndexOfIgnoreCase(&empty, QStringLiteral("Matte")), -1);
    EXPECT_EQ(cmn::ListModelUtil::getIndexOfIgnoreCase(nullptr, QStringLiteral("Matte")), -1);
}
