/*
 * Forwards a list's selection changes to its listener gate and offers row-based access to the
 * selection.
 */
#include "cmn/widgets/StoppableList.h"

namespace cmn {

StoppableList::StoppableList(QWidget* parent)
    : StoppableList(QStringList(), parent)
{
}

StoppableList::StoppableList(const QStringList& entries, QWidget* parent)
    : AdjustingView<QListWidget>(parent)
{
    addItems(entries);
    // Set after the entries are added, so filling the list here reaches no handler.
    setSelectionHandler([this](bool adjusting) {
        i_lstnrSel_l.dispatch(ComponentEvent::selection(ComponentEvent::ValueChanged, this, adjusting));
    });
}

bool StoppableList::isSelectionEmpty() const
{
    return selectionModel() == nullptr || !selectionModel()->hasSelection();
}

int StoppableList::getSelectedIndex() const
{
    if (isSelectionEmpty())
        return -1;
    int first = -1;
    // The selected indexes come in no sorted order, so the lowest row is searched: rows 5 and 2
    // give 2.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

void StoppableList::setSelectedIndex(int index)
{
    // An index outside the list, such as -1, clears the selection.
    if (index < 0 || index >= count())
        clearSelection();
    else
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

} // namespace cmn
