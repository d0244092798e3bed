#pragma once

#include "rip/main/stat/AbMemoryStatPanel.h"

namespace rip {

// The virtual memory panel, on this system the swap space: the total and the available page
// file. Physical changes are not shown.
class VirtualMemoryStatPanel final : public AbMemoryStatPanel
{
public:
    static constexpr const char* PNL_NAME = "pn____vir";
    static constexpr const char* LBL_CAPTION = "lb___c853";
    static const QColor COL_FG;

    VirtualMemoryStatPanel(const MemStat& record, const QString& name);

    void virtualStatusChanged(const MemStatEvent& event) override { _takeSample(event); }
};

} // namespace rip
