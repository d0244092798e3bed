/*
 * Sizes and places a list inside a pane so that whole rows are shown. Row height, entry width and
 * frame are read from the list's current state; the size hints turn them into a least size, and
 * _placeList() sets the list's geometry without a layout manager. Model changes, resizes and the
 * list's font, style or layout events lead back to _placeList().
 */
#include "cmn/widgets/ListPane.h"

#include "cmn/widgets/GuiUtil.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace cmn {

ListPane::ListPane(int visibleRows, QWidget* parent)
    : ListPane(visibleRows, QStringList(), -1, parent)
{
}

ListPane::ListPane(int visibleRows, const QStringList& entries, int selectedIndex, QWidget* parent)
    : PassesToolTip<QWidget>(parent)
    , i_oList(new StoppableList(entries, this))
    , i_nRows(std::max(1, visibleRows))
{
    i_oList->setSelectionMode(QAbstractItemView::SingleSelection);
    i_oList->setSelectedIndex(selectedIndex);
    i_oList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    i_oList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    i_oList->setProperty("visibleRows", i_nRows);
    i_oList->installEventFilter(this);
    setSizePolicy(i_oList->sizePolicy());
    // The pane is as wide as its longest entry: entries come and go.
    const auto refit = [this] {
        updateGeometry();
        _placeList();
    };
    QAbstractItemModel* model = i_oList->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, refit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, refit);
    connect(model, &QAbstractItemModel::dataChanged, this, refit);
    connect(model, &QAbstractItemModel::modelReset, this, refit);
    GuiUtil::shareName(this, i_oList);
    _placeList();
}

int ListPane::_rowHeight() const
{
    // As the list's delegate sizes an entry of text, or as its first entry is.
    int row = GuiUtil::textRowHeight(i_oList);
    // The first entry may be taller than a line of text, so the larger height counts. The lower
    // bound of 1 on the result keeps _placeList() from dividing by zero.
    if (i_oList->count() > 0)
        row = std::max(row, i_oList->sizeHintForRow(0));
    return std::max(1, row + 2 * i_oList->spacing());
}

int ListPane::_listHeight(int rows) const
{
    return rows * _rowHeight() + 2 * i_oList->frameWidth();
}

int ListPane::_entriesWidth() const
{
    const int entries = i_oList->count() > 0 ? i_oList->sizeHintForColumn(0) : 0;
    // The vertical scroll bar is always shown, so its width is part of the need.
    return entries + 2 * i_oList->frameWidth() + i_oList->verticalScrollBar()->sizeHint().width();
}

QSize ListPane::sizeHint() const
{
    return {std::max(i_oList->sizeHint().width(), _entriesWidth()), _listHeight(i_nRows)};
}

QSize ListPane::minimumSizeHint() const
{
    return {std::max(i_oList->minimumSizeHint().width(), _entriesWidth()), _listHeight(i_nRows)};
}

void ListPane::resizeEvent(QResizeEvent* event)
{
    PassesToolTip<QWidget>::resizeEvent(event);
    _placeList();
}

bool ListPane::eventFilter(QObject* watched, QEvent* event)
{
    // Entries of another height (a first entry, another font) change the rows.
    if (watched == i_oList && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
                               || event->type() == QEvent::LayoutRequest)) {
        updateGeometry();
        _placeList();
    }
    // The event is only watched here; the list still handles it.
    return false;
}

void ListPane::_placeList()
{
    const int frame = 2 * i_oList->frameWidth();
    // With rows of 20, a frame of 2 in total and 3 rows asked for, a height of 110 gives (110 - 2)
    // / 20 = 5 rows and a list 102 high; a height of 50 still gives 3 rows, 62 high.
    const int rows = std::max(i_nRows, (height() - frame) / _rowHeight());
    const QRect place(0, 0, width(), _listHeight(rows));
    if (i_oList->geometry() != place)
        i_oList->setGeometry(place);
}

} // namespace cmn
