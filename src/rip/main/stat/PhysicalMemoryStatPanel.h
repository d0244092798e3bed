#pragma once

#include "rip/main/stat/AbStatPanel.h"
#include "rip/stat/IfMemStatListener.h"

namespace rip {

// The physical memory panel: the bar (total - available) / total, the value "({0})" with the
// total and the available physical memory as memory sizes. Page-file changes are not shown.
class PhysicalMemoryStatPanel final : public AbStatPanel, public IfMemStatListener
{
public:
    static constexpr const char* PNL_NAME = "pn____phy";
    static constexpr const char* LBL_CAPTION = "lb___c852";
    static const QColor COL_FG;

    // Shows the record at once once built; the main window registers the panel with its monitor.
    PhysicalMemoryStatPanel(const MemStat& record, const QString& name);
    ~PhysicalMemoryStatPanel() override;

    void physicalStatusChanged(const MemStatEvent& event) override;
    void virtualStatusChanged(const MemStatEvent&) override {}

protected:
    Values _values() const override;

private:
    MemStat i_statMem;
};

} // namespace rip
