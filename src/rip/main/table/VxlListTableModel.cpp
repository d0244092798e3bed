/*
 * A job table model that differs from its base in its fixed set of five columns.
 */
#include "rip/main/table/VxlListTableModel.h"

#include "rip/main/table/JobInfo.h"

namespace rip {

VxlListTableModel::VxlListTableModel(QAbstractItemView* table)
    : AbJobTableModel(table)
{
    // Virtual dispatch stops at this class during construction, so an override further down isn't
    // reached from here.
    VxlListTableModel::_initColumns();
}

void VxlListTableModel::_initColumns()
{
    _setColumns({JobInfo::FILE, JobInfo::STAT, JobInfo::FILESIZE, JobInfo::DATE, JobInfo::CYCLE});
}

} // namespace rip
