#pragma once

#include "rip/main/stat/AbStatPanel.h"
#include "rip/stat/IfCpuStatListener.h"

namespace rip {

// The CPU panel: the bar is the load of the last sample, the value "({0})" the number of
// processors; it has no free label.
class CpuStatPanel final : public AbStatPanel, public IfCpuStatListener
{
public:
    static constexpr const char* PNL_NAME = "pn____cpu";
    static constexpr const char* LBL_CAPTION = "lb___c854";
    static const QColor COL_FG;

    // Shows the record at once once built; the main window registers the panel with its monitor.
    CpuStatPanel(const CpuStat& record, const QString& name);
    ~CpuStatPanel() override;

    void usageStatusChanged(const CpuStatEvent& event) override;

protected:
    Values _values() const override;

private:
    CpuStat i_statCpu;
};

} // namespace rip
