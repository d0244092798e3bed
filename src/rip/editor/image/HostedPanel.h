#pragma once

#include "rip/editor/image/IfImageEditColleague.h"

#include <QPointer>
#include <QWidget>

namespace rip {

// A panel the layout or tiling tab hosts, through the one interface the tab calls on it. Empty
// when the panel's class is not registered or its feature key is off: every use is guarded.
template <class If>
class HostedPanel
{
public:
    HostedPanel() = default;
    HostedPanel(QWidget* widget, If* panel)
        : i_wdgt(widget), i_pnl(panel), i_clg(dynamic_cast<IfImageEditColleague*>(widget))
    {
    }

    explicit operator bool() const { return i_pnl != nullptr && !i_wdgt.isNull(); }
    If* operator->() const { return i_pnl; }
    If* get() const { return *this ? i_pnl : nullptr; }
    QWidget* widget() const { return i_wdgt.data(); }
    // Redisplays the panel, when it is there.
    void disp() const
    {
        if (*this && i_clg != nullptr)
            i_clg->forceDisp();
    }

private:
    QPointer<QWidget> i_wdgt;
    If* i_pnl = nullptr;
    IfImageEditColleague* i_clg = nullptr;
};

} // namespace rip
