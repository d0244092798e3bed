#pragma once

#include "cmn/widgets/IfStoppableListener.h"
#include "cmn/widgets/ListenerGate.h"

#include <QCheckBox>

namespace cmn {

// A check box whose item listeners (selected and deselected) are recorded and started as a
// group (IfStoppableListener).
class StoppableCheckBox : public QCheckBox, public IfStoppableListener
{
public:
    explicit StoppableCheckBox(QWidget* parent = nullptr);
    explicit StoppableCheckBox(const QIcon& icon, QWidget* parent = nullptr);

    void addItemListener(const EventListenerPtr& listener) { i_lstnrSel_l.add(listener); }
    void removeItemListener(const EventListenerPtr& listener) { i_lstnrSel_l.remove(listener); }
    void startListener() override { i_lstnrSel_l.start(); }
    void stopListener() override { i_lstnrSel_l.stop(); }
    // Changes the state without telling the recorded listeners (a window showing a setting).
    void setCheckedQuietly(bool checked);

private:
    ListenerGate i_lstnrSel_l;
};

} // namespace cmn
