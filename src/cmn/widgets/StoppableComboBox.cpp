#include "cmn/widgets/StoppableComboBox.h"

#include "cmn/widgets/WheelOnFocus.h"

namespace cmn {

StoppableComboBox::StoppableComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { _selectionChanged(index); });
    WheelOnFocus::apply(this);
    // Wide enough for its longest entry, also for entries added after it was first shown.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void StoppableComboBox::_selectionChanged(int index)
{
    // The last entry is remembered also while stopped, so that the next deselection names it.
    const bool hadItem = i_bHadItem;
    const QVariant lastItem = i_oLastItem;
    i_bHadItem = index >= 0;
    i_oLastItem = index >= 0 ? QVariant(itemText(index)) : QVariant();
    if (hadItem)
        i_lstnrItem_l.dispatch(ComponentEvent::item(this, false, lastItem));
    if (index >= 0)
        i_lstnrItem_l.dispatch(ComponentEvent::item(this, true, i_oLastItem));
}

} // namespace cmn
