#pragma once

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QComboBox>

namespace cmn {

// A combo box whose item listeners are recorded and started as a group. A change of the
// selected entry reports the entry that was selected before as deselected, then the new one as
// selected (an empty box has no selected entry). The box is never narrower than its longest
// entry (an editable one: than its longest entry or the text typed, in its field); the wheel
// changes the entry only while the box has the focus (WheelOnFocus).
class StoppableComboBox : public QComboBox, public IfStoppableListener
{
public:
    explicit StoppableComboBox(QWidget* parent = nullptr);

    void addItemListener(const EventListenerPtr& listener) { i_lstnrItem_l.add(listener); }
    void removeItemListener(const EventListenerPtr& listener) { i_lstnrItem_l.remove(listener); }
    void startListener() override { i_lstnrItem_l.start(); }
    void stopListener() override { i_lstnrItem_l.stop(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void _selectionChanged(int index);
    // The size widened, for an editable box, to what its field needs to show every entry.
    QSize _fieldRoom(QSize size) const;

    ListenerGate i_lstnrItem_l;
    QVariant i_oLastItem;
    bool i_bHadItem = false;
};

} // namespace cmn
