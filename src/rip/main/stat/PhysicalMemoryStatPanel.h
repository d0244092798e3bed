#pragma once

#include "rip/main/stat/AbMemoryStatPanel.h"

namespace rip {

// The physical memory panel: the total and the available physical memory. Page-file changes
// are not shown.
class PhysicalMemoryStatPanel final : public AbMemoryStatPanel
{
public:
    static constexpr const char* PNL_NAME = "pn____phy";
    static constexpr const char* LBL_CAPTION = "lb___c852";
    static const QColor COL_FG;

    PhysicalMemoryStatPanel(const MemStat& record, const QString& name);

    void physicalStatusChanged(const MemStatEvent& event) override { _takeSample(event); }
};

} // namespace rip
