#pragma once

#include "cmn/widgets/PassesToolTip.h"

#include "cmn/widgets/StoppableList.h"

#include <QWidget>

namespace cmn {

// A StoppableList in its scrolling pane, treated by a window as one named component. The list
// allows one selected entry, shows the given number of rows, never a horizontal scroll bar and
// always a vertical one.
class ListPane final : public PassesToolTip<QWidget>
{
public:
    explicit ListPane(int visibleRows, QWidget* parent = nullptr);
    // The entries with the entry at selectedIndex selected at once (before any listener runs).
    ListPane(int visibleRows, const QStringList& entries, int selectedIndex, QWidget* parent = nullptr);

    StoppableList* getList() const { return i_oList; }

protected:

private:
    StoppableList* i_oList;
};

} // namespace cmn
