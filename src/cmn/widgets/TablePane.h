#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include "cmn/widgets/AdjustingView.h"

#include <QTableView>
#include <QWidget>

namespace cmn {

// A table in its scrolling pane, treated by a window as one named component: the component
// name given to the pane is the table's name, and a tooltip set on the pane reaches the table.
// The table selects whole rows, fills its width with the last column, and shows its
// horizontal scroll bar as needed and its vertical one always.
class TablePane final : public PassesToolTip<QWidget>
{
public:
    using Table = AdjustingView<QTableView>;

    explicit TablePane(QWidget* parent = nullptr);

    Table* getTable() const { return i_oTable; }

protected:

private:
    Table* i_oTable;
};

} // namespace cmn
