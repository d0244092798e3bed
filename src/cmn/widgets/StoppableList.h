#pragma once

#include "cmn/widgets/AdjustingView.h"
#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QListWidget>
#include <QStringList>

namespace cmn {

// A list whose list-selection listeners are recorded and started as a group. Each selection
// change is reported with its adjusting flag (AdjustingView).
class StoppableList : public AdjustingView<QListWidget>, public IfStoppableListener
{
public:
    explicit StoppableList(QWidget* parent = nullptr);
    explicit StoppableList(const QStringList& entries, QWidget* parent = nullptr);

    void addListSelectionListener(const EventListenerPtr& listener) { i_lstnrSel_l.add(listener); }
    void removeListSelectionListener(const EventListenerPtr& listener) { i_lstnrSel_l.remove(listener); }
    void startListener() override { i_lstnrSel_l.start(); }
    void stopListener() override { i_lstnrSel_l.stop(); }

    // Whether no entry is selected.
    bool isSelectionEmpty() const;
    // The first selected row, -1 when none.
    int getSelectedIndex() const;
    void setSelectedIndex(int index);

private:
    ListenerGate i_lstnrSel_l;
};

} // namespace cmn
