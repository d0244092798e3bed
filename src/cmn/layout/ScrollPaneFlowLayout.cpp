/*
 * Wraps a panel's children into rows and resizes the panel to suit the visible part of its scroll
 * area. Resize events of the area and its viewport arrive through an event filter and lead to
 * _doLayout(), which measures the rows and resizes the view; Qt then calls setGeometry(), which
 * places the children. Measuring and placing are separate passes that must break rows by the same
 * rule, or the measured height would not match the rows shown. Both take child sizes from
 * _preferredSize(), so a common size fixed while measuring also holds while placing.
 */
#include "cmn/layout/ScrollPaneFlowLayout.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace cmn {

ScrollPaneFlowLayout::ScrollPaneFlowLayout(QScrollArea* pane, bool sizeAdjust, int align, int hgap, int vgap)
    : i_bSizeAdjust(sizeAdjust)
    , i_bInit(true)
    , i_nAlign(align)
    , i_nHgap(hgap)
    , i_nVgap(vgap)
{
    setContentsMargins(0, 0, 0, 0);
    setScrollPane(pane);
}

ScrollPaneFlowLayout::ScrollPaneFlowLayout(QScrollArea* pane, int align)
    : ScrollPaneFlowLayout(pane, true, align, DEFAULT_GAP, DEFAULT_GAP)
{
}

ScrollPaneFlowLayout::ScrollPaneFlowLayout(QScrollArea* pane)
    : ScrollPaneFlowLayout(pane, true, CENTER, DEFAULT_GAP, DEFAULT_GAP)
{
}

ScrollPaneFlowLayout::ScrollPaneFlowLayout()
    : ScrollPaneFlowLayout(nullptr, true, CENTER, DEFAULT_GAP, DEFAULT_GAP)
{
}

// The filters come off first so that no event reaches a half-destroyed layout. QLayout leaves
// deleting the items to its subclass; deleting an item does not delete the widget it wraps.
ScrollPaneFlowLayout::~ScrollPaneFlowLayout()
{
    _listenTo(_pane(), false);
    while (!i_itm_l.isEmpty())
        delete i_itm_l.takeFirst();
}

void ScrollPaneFlowLayout::_listenTo(QScrollArea* pane, bool on)
{
    if (pane == nullptr)
        return;
    // The visible area shrinks also when a scroll bar appears inside an unchanged scroll area,
    // so its viewport is watched too.
    if (on) {
        pane->installEventFilter(this);
        pane->viewport()->installEventFilter(this);
    } else {
        pane->removeEventFilter(this);
        pane->viewport()->removeEventFilter(this);
    }
}

// The old pane must be released before the pointer is overwritten, or it would go on sending its
// events here. Passing the current pane again changes nothing, so its filters are not installed
// anew.
void ScrollPaneFlowLayout::setScrollPane(QScrollArea* pane)
{
    if (static_cast<QObject*>(pane) == i_oScroolPane.data())
        return;
    _listenTo(_pane(), false);
    i_oScroolPane = pane;
    if (pane != nullptr) {
        pane->setWidgetResizable(false);
        _listenTo(pane, true);
    }
}

// Takes effect at once if the pane is showing, otherwise at the next resize event that finds it
// visible.
void ScrollPaneFlowLayout::setShowWhole(bool whole)
{
    i_bShowWhole = whole;
    _keepWhole();
}

void ScrollPaneFlowLayout::_keepWhole()
{
    QScrollArea* pane = _pane();
    if (!i_bShowWhole || pane == nullptr)
        return;
    // Only at the width the window gives the area: before it is shown (or while its page is
    // hidden) the area has a width of its own, whose rows would make the window taller.
    if (!pane->window()->isVisible() || !pane->isVisibleTo(pane->window()))
        return;
    // The rows at the width the area has without a vertical scroll bar.
    const int frame = 2 * pane->frameWidth();
    const int height = _getNecessarySize(QSize(pane->width() - frame, pane->viewport()->height())).height() + frame;
    // Setting the minimum height can resize the pane and lead back here through the event filter;
    // skipping an unchanged value lets that settle.
    if (pane->minimumHeight() != height)
        pane->setMinimumHeight(height);
}

// The QPointer may still be set while the pane's base destructors run. By then the object no
// longer reports itself as a QScrollArea, so the cast gives null.
QScrollArea* ScrollPaneFlowLayout::_pane() const
{
    return qobject_cast<QScrollArea*>(i_oScroolPane.data());
}

bool ScrollPaneFlowLayout::eventFilter(QObject* watched, QEvent* event)
{
    QScrollArea* pane = _pane();
    if (pane != nullptr && (watched == pane || watched == pane->viewport())) {
        switch (event->type()) {
        case QEvent::Resize:
            componentResized();
            break;
        case QEvent::Move:
            componentMoved();
            break;
        case QEvent::Show:
            componentShown();
            break;
        case QEvent::Hide:
            componentHidden();
            break;
        default:
            break;
        }
    }
    // The events are only observed: the base class does not consume them, so the scroll area still
    // handles them itself.
    return QLayout::eventFilter(watched, event);
}

void ScrollPaneFlowLayout::componentResized()
{
    _keepWhole();
    _doLayout();
}

// Adds the view's own margins to the layout's, because the view is sized by its outer size.
// _layoutContainer() removes only the layout's margins, as its rectangle already lies inside the
// view's.
QMargins ScrollPaneFlowLayout::_insets() const
{
    QMargins m = contentsMargins();
    if (const QWidget* w = parentWidget())
        m += w->contentsMargins();
    return m;
}

// A size fixed by _adjustComponentSize() takes precedence over the child's current hint.
QSize ScrollPaneFlowLayout::_preferredSize(QLayoutItem* item) const
{
    const auto it = i_szFixed_m.constFind(item);
    if (it != i_szFixed_m.constEnd())
        return *it;
    return item->sizeHint();
}

// Finds the largest width and height separately, then fixes that size for each visible child:
// hints of 40x20 and 60x15 give 60x20. Since fixed sizes feed the next run, the common size can
// grow with a new child but does not shrink when a hint gets smaller or a child is removed.
void ScrollPaneFlowLayout::_adjustComponentSize()
{
    QSize common(0, 0);
    for (QLayoutItem* item : std::as_const(i_itm_l)) {
        if (item->isEmpty())
            continue;
        common = common.expandedTo(_preferredSize(item));
    }
    for (QLayoutItem* item : std::as_const(i_itm_l)) {
        if (!item->isEmpty())
            i_szFixed_m.insert(item, common);
    }
}

QSize ScrollPaneFlowLayout::getNecessarySize()
{
    if (!_pane())
        return QSize();
    return _getNecessarySize(_pane()->viewport()->size());
}

// Measures the view for a given visible extent without moving anything, though with size
// adjustment on it also updates the fixed child sizes. Without a view the extent itself is the
// answer; a view run by another layout keeps the extent's width and its own hinted height.
QSize ScrollPaneFlowLayout::_getNecessarySize(const QSize& extent)
{
    QWidget* view = _pane() ? _pane()->widget() : nullptr;
    if (view == nullptr)
        return extent;
    if (view->layout() != this)
        return QSize(extent.width(), view->sizeHint().height());
    if (i_bSizeAdjust)
        _adjustComponentSize();
    const QMargins in = _insets();
    // One horizontal gap is kept free at each side. An extent of 200 with gaps of 5 and no insets
    // leaves 190 for the children.
    const int maxWidth = extent.width() - (in.left() + in.right() + i_nHgap * 2);
    int x = 0, y = 0, h = 0, w = 0;
    bool any = false;
    for (QLayoutItem* item : std::as_const(i_itm_l)) {
        if (item->isEmpty())
            continue;
        any = true;
        const QSize d = _preferredSize(item);
        // The first child of a row is accepted whatever its width, so an oversized child gets a
        // row to itself. With 190 available and children 80 wide, the second fits (80 + 80) and
        // makes the row 165 with its gap; the third (165 + 80) starts a new row. Keep this test
        // the same as the one in _layoutContainer().
        if (x == 0) {
            x = d.width();
            h = qMax(h, d.height());
        } else if (x + d.width() <= maxWidth) {
            x += i_nHgap + d.width();
            h = qMax(h, d.height());
        } else {
            w = qMax(w, x);
            if (y > 0)
                y += i_nVgap;
            y += h;
            x = d.width();
            h = d.height();
        }
    }
    if (any)
        y += h;
    return QSize(qMax(w, x) + in.left() + in.right() + i_nHgap * 2,
                 y + in.top() + in.bottom() + i_nVgap * 2);
}

// Brings the view to the needed size, but at least to the visible extent. A child wider than the
// extent makes the view wider than the visible area.
void ScrollPaneFlowLayout::_doLayout()
{
    // Resizing the view can show or hide a scroll bar, which resizes the viewport and comes back
    // here through the event filter; the flag stops that recursion.
    if (!_pane() || i_bInLayout)
        return;
    QWidget* view = _pane()->widget();
    const QSize extent = _pane()->viewport()->size();
    const QSize necessary = _getNecessarySize(extent);
    const QSize viewSize = view != nullptr ? view->size() : extent;
    if (viewSize.width() == extent.width() && necessary.height() == viewSize.height())
        return;
    const QSize size(qMax(necessary.width(), extent.width()), qMax(necessary.height(), extent.height()));
    i_bInLayout = true;
    if (view != nullptr) {
        // Stored before the resize, so that a sizeHint() call made during it already gets the new
        // size.
        if (view->layout() == this)
            i_szPreferred = size;
        view->resize(size);
    }
    i_bInLayout = false;
    // Until the first setGeometry() there is no earlier arrangement to discard, so Qt is not asked
    // for another layout pass.
    if (!i_bInit) {
        invalidate();
        if (view != nullptr)
            view->updateGeometry();
        _pane()->updateGeometry();
    }
}

// The first call sizes the view before placing anything, since the given rectangle may come from a
// view not yet fitted to the pane. Later size changes arrive through the event filter. i_bInit is
// cleared beforehand so that a nested call during the resize does not start this again.
void ScrollPaneFlowLayout::setGeometry(const QRect& rect)
{
    QRect r = rect;
    if (i_bInit) {
        i_bInit = false;
        _doLayout();
        // The adjustment may have resized the view: place the children in its new area.
        if (const QWidget* w = parentWidget())
            r = w->contentsRect();
    }
    QLayout::setGeometry(r);
    _layoutContainer(r);
}

// Collects children until the next one does not fit, then places the whole row, because alignment
// and vertical centring need the final row width and height.
void ScrollPaneFlowLayout::_layoutContainer(const QRect& rect)
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int maxWidth = area.width() - i_nHgap * 2;
    QList<QLayoutItem*> row;
    int x = 0, y = area.top() + i_nVgap, rowHeight = 0;
    // Reads y and rowHeight by reference, so it must run before they are moved on to the next row.
    // With 190 available and a row of 165, the 25 left over shift a centred row by 12 and a
    // right-aligned one by 25. Children lower than the row are centred in its height.
    auto placeRow = [&](int rowWidth) {
        int left = area.left() + i_nHgap;
        if (i_nAlign == CENTER)
            left += (maxWidth - rowWidth) / 2;
        else if (i_nAlign == RIGHT)
            left += maxWidth - rowWidth;
        for (QLayoutItem* item : std::as_const(row)) {
            const QSize d = _preferredSize(item);
            item->setGeometry(QRect(QPoint(left, y + (rowHeight - d.height()) / 2), d));
            left += d.width() + i_nHgap;
        }
    };
    for (QLayoutItem* item : std::as_const(i_itm_l)) {
        if (item->isEmpty())
            continue;
        const QSize d = _preferredSize(item);
        if (x == 0 || x + d.width() <= maxWidth) {
            if (x > 0)
                x += i_nHgap;
            x += d.width();
            rowHeight = qMax(rowHeight, d.height());
        } else {
            placeRow(x);
            row.clear();
            y += i_nVgap + rowHeight;
            x = d.width();
            rowHeight = d.height();
        }
        row.append(item);
    }
    // The last row has no following child to trigger its placement; with no visible children the
    // row is empty and nothing happens.
    placeRow(x);
}

// The layout owns the item from here until takeAt() hands it out or the destructor deletes it.
void ScrollPaneFlowLayout::addItem(QLayoutItem* item)
{
    i_itm_l.append(item);
    invalidate();
}

int ScrollPaneFlowLayout::count() const
{
    return int(i_itm_l.size());
}

// Null for an index out of range is what Qt relies on to end its walk over the items.
QLayoutItem* ScrollPaneFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < i_itm_l.size() ? i_itm_l.at(index) : nullptr;
}

QLayoutItem* ScrollPaneFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= i_itm_l.size())
        return nullptr;
    QLayoutItem* item = i_itm_l.takeAt(index);
    // The fixed size is keyed by the item's address, which a later item could reuse and so inherit
    // a stale size.
    i_szFixed_m.remove(item);
    invalidate();
    return item;
}

// Once _doLayout() has sized the view, that size is the hint; the single-row estimate serves only
// before that.
QSize ScrollPaneFlowLayout::sizeHint() const
{
    if (i_szPreferred.isValid())
        return i_szPreferred;
    // All visible children in one row.
    const QMargins in = _insets();
    int w = 0, h = 0;
    bool first = true;
    for (QLayoutItem* item : std::as_const(i_itm_l)) {
        if (item->isEmpty())
            continue;
        const QSize d = _preferredSize(item);
        w += d.width() + (first ? 0 : i_nHgap);
        h = qMax(h, d.height());
        first = false;
    }
    return QSize(w + in.left() + in.right() + i_nHgap * 2, h + in.top() + in.bottom() + i_nVgap * 2);
}

// Asks for no minimum, so the children do not keep the panel from becoming as narrow as the
// visible area.
QSize ScrollPaneFlowLayout::minimumSize() const
{
    return QSize(0, 0);
}

} // namespace cmn
