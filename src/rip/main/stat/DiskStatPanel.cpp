#include "rip/main/stat/DiskStatPanel.h"

#include "cmn/util/MessageFormat.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/DiskStatControler.h"
#include "rip/unit/UnitUtil.h"

namespace rip {

namespace {
// The drive label: the mount point of the job drive.
const char* const PTN_DRIVE = "({0})";
} // namespace

const QColor DiskStatPanel::COL_FG(240, 15, 111);

DiskStatPanel::DiskStatPanel(const DiskStat& record, const QString& name)
    : AbStatPanel(name, LBL_CAPTION, COL_FG, true, LBL_DRIVE)
    , i_statDisk(record.clone())
{
    build();
}

DiskStatPanel::~DiskStatPanel()
{
    if (DiskStatControler::isExistInstance())
        DiskStatControler::getInstance().removeDiskStatListener(this);
}

void DiskStatPanel::capacityStatusChanged(const DiskStatEvent& event)
{
    {
        QMutexLocker guard(&i_lockStat);
        i_statDisk.setFree(event.getSource().getFree());
    }
    _dispStatus();
}

AbStatPanel::Values DiskStatPanel::_values() const
{
    const XmlEnv* env = XmlEnv::getInstance();
    const qint64 keep = env ? env->queryDiskKeepByte() : 0;
    Values values;
    values.value = cmn::MessageFormat::format(QString::fromLatin1(PTN_DRIVE), i_statDisk.getDrive());
    if (i_statDisk.getFree() < 0)
        return values;
    const qint64 usable = i_statDisk.getTotal() - keep;
    const qint64 free = qMax<qint64>(i_statDisk.getFree() - keep, 0);
    values.percent = usable > 0 ? percentOf(static_cast<double>(usable - free), static_cast<double>(usable)) : 100;
    values.free = UnitUtil::getFileSizeString(static_cast<double>(free));
    return values;
}

} // namespace rip
