#include "rip/main/stat/CpuStatPanel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/stat/CpuStatControler.h"

namespace rip {

namespace {
const char* const PTN_VALUE = "({0})";
} // namespace

const QColor CpuStatPanel::COL_FG(87, 168, 98);

CpuStatPanel::CpuStatPanel(const CpuStat& record, const QString& name)
    : AbStatPanel(name, LBL_CAPTION, COL_FG, false, LBL_VALUE)
    , i_statCpu(record.clone())
{
    build();
}

CpuStatPanel::~CpuStatPanel()
{
    if (CpuStatControler::isExistInstance())
        CpuStatControler::getInstance().removeCpuStatListener(this);
}

void CpuStatPanel::usageStatusChanged(const CpuStatEvent& event)
{
    _takeStatus(i_statCpu, event.getSource());
}

AbStatPanel::Values CpuStatPanel::_values() const
{
    Values values;
    values.percent = i_statCpu.getUsage();
    values.value = cmn::MessageFormat::format(QString::fromLatin1(PTN_VALUE), i_statCpu.getProcesserCount());
    return values;
}

} // namespace rip
