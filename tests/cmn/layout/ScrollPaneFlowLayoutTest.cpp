#include "cmn/layout/ScrollPaneFlowLayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

using cmn::ScrollPaneFlowLayout;

namespace {

class Tile : public QWidget
{
public:
    explicit Tile(QSize hint) : i_sz(hint) {}
    QSize sizeHint() const override { return i_sz; }
    QSize i_sz;
};

// A scroll area whose viewport is exactly its own size (no frame), holding a panel laid out by
// the flow layout with gaps of 2.
struct Fixture
{
    explicit Fixture(bool sizeAdjust, const QList<QSize>& tiles, int hiddenIndex = -1)
    {
        area.setFrameShape(QFrame::NoFrame);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* panel = new QWidget;
        flow = new ScrollPaneFlowLayout(&area, sizeAdjust, ScrollPaneFlowLayout::LEFT, 2, 2);
        panel->setLayout(flow);
        for (const QSize& s : tiles) {
            auto* t = new Tile(s);
            if (children.size() == hiddenIndex)
                t->hide();
            flow->addWidget(t);
            children.append(t);
        }
        area.setWidget(panel);
    }
    void resizeTo(int w, int h)
    {
        area.resize(w, h);
        if (!area.isVisible())
            area.show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QWidget* view() { return area.widget(); }

    QScrollArea area;
    ScrollPaneFlowLayout* flow = nullptr;
    QList<Tile*> children;
};

} // namespace

TEST(ScrollPaneFlowLayoutTest, RowsWrapAtTheVisibleWidthAndTheViewGrowsDownwards)
{
    struct Case
    {
        int width;
        int expectedHeight; // of the view
        int tilesInFirstRow;
    };
    // Five 40x20 tiles, gaps 2: the available width is the visible width minus 4.
    const Case cases[] = {
        {300, 30, 5},  // one row: 20 + 2*2 = 24, raised to the visible height 30
        // Two or more rows: the bottom edge of the last row as placed, with no gap below.
        {200, 44, 4},  // 2 + 20 + 2 + 20
        {100, 66, 2},  // 2 + 20 + 2 + 20 + 2 + 20
        {300, 30, 5},  // widened again: one row, the view shrinks to the visible area
    };
    Fixture f(false, QList<QSize>(5, QSize(40, 20)));
    for (const Case& c : cases) {
        f.resizeTo(c.width, 30);
        EXPECT_EQ(f.view()->size(), QSize(c.width, c.expectedHeight)) << "width " << c.width;
        int inFirstRow = 0;
        for (Tile* t : f.children)
            inFirstRow += t->geometry().top() == f.children.first()->geometry().top() ? 1 : 0;
        EXPECT_EQ(inFirstRow, c.tilesInFirstRow) << "width " << c.width;
        EXPECT_EQ(f.children.first()->geometry().topLeft(), QPoint(2, 2));
    }
}

TEST(ScrollPaneFlowLayoutTest, ChildWiderThanTheAreaWidensTheView)
{
    Fixture f(false, {QSize(40, 20), QSize(150, 10)});
    f.resizeTo(100, 30);
    // Widest row 150 + 2*2, two rows 2 + 20 + 2 + 10.
    EXPECT_EQ(f.view()->size(), QSize(154, 34));
}

TEST(ScrollPaneFlowLayoutTest, InvisibleChildrenTakeNoPlaceAndEmptyViewGetsTheExtent)
{
    Fixture f(true, {QSize(40, 20), QSize(60, 10), QSize(300, 90)}, 2);
    f.resizeTo(100, 30);
    // Size adjustment: both visible tiles become 60x20 (the hidden one takes no part).
    EXPECT_EQ(f.children[0]->size(), QSize(60, 20));
    EXPECT_EQ(f.children[1]->size(), QSize(60, 20));
    EXPECT_EQ(f.view()->size(), QSize(100, 44));

    Fixture empty(true, {});
    empty.resizeTo(120, 50);
    EXPECT_EQ(empty.view()->size(), QSize(120, 50));
}

TEST(ScrollPaneFlowLayoutTest, NecessarySizeFollowsTheWalk)
{
    Fixture f(false, {QSize(40, 20), QSize(40, 30), QSize(40, 20)});
    f.resizeTo(90, 10);
    // Available 86: 40 + 2 + 40 = 82 fit, the third opens a row of height 20.
    EXPECT_EQ(f.flow->getNecessarySize(), QSize(86, 2 + 30 + 2 + 20));
}

TEST(ScrollPaneFlowLayoutTest, OnlyTheVerticalScrollBarIsNeeded)
{
    QScrollArea area;
    auto* panel = new QWidget;
    auto* flow = new ScrollPaneFlowLayout(&area, true, ScrollPaneFlowLayout::LEFT, 2, 2);
    panel->setLayout(flow);
    for (int i = 0; i < 12; ++i)
        flow->addWidget(new Tile(QSize(40, 20)));
    area.setWidget(panel);
    area.resize(150, 60);
    area.show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    EXPECT_EQ(panel->width(), area.viewport()->width());
    EXPECT_GT(panel->height(), area.viewport()->height());
}
