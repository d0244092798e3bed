#include "rip/main/stat/VirtualMemoryStatPanel.h"

#include "rip/stat/MemStatControler.h"

namespace rip {

const QColor VirtualMemoryStatPanel::COL_FG(208, 152, 47);

VirtualMemoryStatPanel::VirtualMemoryStatPanel(const MemStat& record, const QString& name)
    : AbStatPanel(name, LBL_CAPTION, COL_FG, true, LBL_VALUE)
    , i_statMem(record.clone())
{
    build();
}

VirtualMemoryStatPanel::~VirtualMemoryStatPanel()
{
    if (MemStatControler::isExistInstance())
        MemStatControler::getInstance().removeMemStatListener(this);
}

void VirtualMemoryStatPanel::virtualStatusChanged(const MemStatEvent& event)
{
    {
        QMutexLocker guard(&i_lockStat);
        i_statMem = event.getSource().clone();
    }
    _dispStatus();
}

AbStatPanel::Values VirtualMemoryStatPanel::_values() const
{
    return memoryValues(i_statMem.getTotalPageFile(), i_statMem.getAvailPageFile());
}

} // namespace rip
