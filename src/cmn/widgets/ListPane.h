#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include "cmn/widgets/StoppableList.h"

#include <QWidget>

namespace cmn {

// A StoppableList in its scrolling pane, treated by a window as one named component. The list
// allows one selected entry, never shows a horizontal scroll bar and always a vertical one.
//
// The pane is as wide as its longest entry needs, and made for a number of visible rows: it is never lower than that many whole rows of
// its list, and where its window gives it more height it shows more rows, always whole ones (the
// list stands at the top of the pane, the height left under the last whole row stays empty).
// The number is kept as the list's property "visibleRows".
class ListPane final : public PassesToolTip<QWidget>
{
public:
    explicit ListPane(int visibleRows, QWidget* parent = nullptr);
    // The entries with the entry at selectedIndex selected at once (before any listener runs).
    ListPane(int visibleRows, const QStringList& entries, int selectedIndex, QWidget* parent = nullptr);

    StoppableList* getList() const { return i_oList; }
    int getVisibleRows() const { return i_nRows; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The height of one row of the list as its entries are drawn.
    int _rowHeight() const;
    // The width the list needs to show its longest entry.
    int _entriesWidth() const;
    // The height of the list that shows that many whole rows.
    int _listHeight(int rows) const;
    void _placeList();

    StoppableList* i_oList;
    int i_nRows;
};

} // namespace cmn
