#pragma once

#include "rip/main/stat/AbStatPanel.h"
#include "rip/stat/IfMemStatListener.h"

namespace rip {

// The virtual memory panel, on this system the swap space: the bar (total - available) / total
// of the page file, the value "({0})" with its total and the available page file as memory
// sizes. Physical changes are not shown.
class VirtualMemoryStatPanel final : public AbStatPanel, public IfMemStatListener
{
public:
    static constexpr const char* PNL_NAME = "pn____vir";
    static constexpr const char* LBL_CAPTION = "lb___c853";
    static const QColor COL_FG;

    // Shows the record at once once built; the main window registers the panel with its monitor.
    VirtualMemoryStatPanel(const MemStat& record, const QString& name);
    ~VirtualMemoryStatPanel() override;

    void physicalStatusChanged(const MemStatEvent&) override {}
    void virtualStatusChanged(const MemStatEvent& event) override;

protected:
    Values _values() const override;

private:
    MemStat i_statMem;
};

} // namespace rip
