#include "rip/main/stat/PhysicalMemoryStatPanel.h"

namespace rip {

const QColor PhysicalMemoryStatPanel::COL_FG(24, 81, 231);

PhysicalMemoryStatPanel::PhysicalMemoryStatPanel(const MemStat& record, const QString& name)
    : AbMemoryStatPanel(record, name, LBL_CAPTION, COL_FG, &MemStat::getTotalPhys, &MemStat::getAvailPhys)
{
}

} // namespace rip
