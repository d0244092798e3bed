#include "rip/main/stat/AbMemoryStatPanel.h"

#include "rip/stat/MemStatControler.h"

namespace rip {

AbMemoryStatPanel::AbMemoryStatPanel(const MemStat& record, const QString& name, const char* captionName,
                                     const QColor& barColor, Figure total, Figure available)
    : AbStatPanel(name, captionName, barColor, true, LBL_VALUE)
    , i_statMem(record.clone())
    , i_fnTotal(total)
    , i_fnAvail(available)
{
    build();
}

AbMemoryStatPanel::~AbMemoryStatPanel()
{
    if (MemStatControler::isExistInstance())
        MemStatControler::getInstance().removeMemStatListener(this);
}

AbStatPanel::Values AbMemoryStatPanel::_values() const
{
    return memoryValues((i_statMem.*i_fnTotal)(), (i_statMem.*i_fnAvail)());
}

} // namespace rip
