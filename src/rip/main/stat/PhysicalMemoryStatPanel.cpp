#include "rip/main/stat/PhysicalMemoryStatPanel.h"

#include "rip/stat/MemStatControler.h"

namespace rip {

const QColor PhysicalMemoryStatPanel::COL_FG(24, 81, 231);

PhysicalMemoryStatPanel::PhysicalMemoryStatPanel(const MemStat& record, const QString& name)
    : AbStatPanel(name, LBL_CAPTION, COL_FG, true, LBL_VALUE)
    , i_statMem(record.clone())
{
    build();
}

PhysicalMemoryStatPanel::~PhysicalMemoryStatPanel()
{
    if (MemStatControler::isExistInstance())
        MemStatControler::getInstance().removeMemStatListener(this);
}

void PhysicalMemoryStatPanel::physicalStatusChanged(const MemStatEvent& event)
{
    {
        QMutexLocker guard(&i_lockStat);
        i_statMem = event.getSource().clone();
    }
    _dispStatus();
}

AbStatPanel::Values PhysicalMemoryStatPanel::_values() const
{
    return memoryValues(i_statMem.getTotalPhys(), i_statMem.getAvailPhys());
}

} // namespace rip
