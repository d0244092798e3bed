#include "rip/main/stat/VirtualMemoryStatPanel.h"

namespace rip {

const QColor VirtualMemoryStatPanel::COL_FG(208, 152, 47);

VirtualMemoryStatPanel::VirtualMemoryStatPanel(const MemStat& record, const QString& name)
    : AbMemoryStatPanel(record, name, LBL_CAPTION, COL_FG, &MemStat::getTotalPageFile, &MemStat::getAvailPageFile)
{
}

} // namespace rip
