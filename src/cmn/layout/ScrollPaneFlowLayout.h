#pragma once

#include <QHash>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QSize>

class QScrollArea;

namespace cmn {

// A flow layout for the panel shown in a scroll area: children are placed in rows (left to
// right, a new row when the next one does not fit, rows aligned left, centred or right, fixed
// gaps), and the panel is kept exactly as wide as the visible area so that the rows wrap
// there and only vertical scrolling is needed. With size adjustment on, every visible child
// gets one common size (the largest preferred width and height), so the rows form a grid.
//
//     auto* area = new QScrollArea;
//     auto* panel = new QWidget;
//     auto* flow = new ScrollPaneFlowLayout(area, true, ScrollPaneFlowLayout::LEFT, 2, 2);
//     panel->setLayout(flow);
//     area->setWidget(panel);
//
// The scroll area is switched to widgetResizable(false): the layout sizes the panel itself.
class ScrollPaneFlowLayout : public QLayout
{
public:
    static constexpr int LEFT = 0;
    static constexpr int CENTER = 1;
    static constexpr int RIGHT = 2;
    static constexpr int DEFAULT_GAP = 5;

    ScrollPaneFlowLayout(QScrollArea* pane, bool sizeAdjust, int align, int hgap, int vgap);
    ScrollPaneFlowLayout(QScrollArea* pane, int align);
    explicit ScrollPaneFlowLayout(QScrollArea* pane);
    ScrollPaneFlowLayout();
    ~ScrollPaneFlowLayout() override;

    void setScrollPane(QScrollArea* pane);
    QScrollArea* getScrollPane() const { return _pane(); }

    // Keeps the scroll area as tall as the rows need at its width, so that every child shows
    // whole and the area never scrolls (what holds it, a split pane, gives it that room).
    void setShowWhole(bool whole);

    int getAlignment() const { return i_nAlign; }
    int getHgap() const { return i_nHgap; }
    int getVgap() const { return i_nVgap; }

    // The size the view needs at the visible area's current width.
    QSize getNecessarySize();

    // Component events of the scroll area.
    void componentHidden() {}
    void componentMoved() {}
    void componentResized();
    void componentShown() {}

    // QLayout
    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _doLayout();
    void _keepWhole();
    QSize _getNecessarySize(const QSize& extent);
    void _adjustComponentSize();
    QSize _preferredSize(QLayoutItem* item) const;
    QMargins _insets() const;
    void _layoutContainer(const QRect& rect);
    void _listenTo(QScrollArea* pane, bool on);
    // The scroll pane, or null once it is gone or while it is being torn down (its events then
    // come from a half-destroyed object and are not ours to lay out).
    QScrollArea* _pane() const;

    QPointer<QObject> i_oScroolPane;
    bool i_bSizeAdjust = true;
    bool i_bInit = true;
    int i_nAlign = CENTER;
    int i_nHgap = DEFAULT_GAP;
    int i_nVgap = DEFAULT_GAP;
    QList<QLayoutItem*> i_itm_l;
    // The common size given to children (their fixed preferred size from then on).
    QHash<QLayoutItem*, QSize> i_szFixed_m;
    // The view's preferred size once the layout has set it.
    QSize i_szPreferred;
    bool i_bInLayout = false;
    bool i_bShowWhole = false;
};

} // namespace cmn
