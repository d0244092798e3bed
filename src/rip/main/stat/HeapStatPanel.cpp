#include "rip/main/stat/HeapStatPanel.h"

#include "rip/stat/MemStatControler.h"

namespace rip {

const QColor HeapStatPanel::COL_FG(245, 146, 10);

HeapStatPanel::HeapStatPanel(const HeapStat& record, const QString& name)
    : AbStatPanel(name, LBL_CAPTION, COL_FG, true, LBL_VALUE)
    , i_statHeap(record.clone())
{
    build();
}

HeapStatPanel::~HeapStatPanel()
{
    if (MemStatControler::isExistInstance())
        MemStatControler::getInstance().removeHeapStatListener(this);
}

void HeapStatPanel::capacityStatusChanged(const HeapStatEvent& event)
{
    _takeStatus(i_statHeap, event.getSource());
}

AbStatPanel::Values HeapStatPanel::_values() const
{
    return memoryValues(i_statHeap.getTotal(), i_statHeap.getFree());
}

} // namespace rip
