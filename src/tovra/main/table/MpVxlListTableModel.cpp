/*
 * Sets the six columns of the printer-data-file list, leaving out group, format, thumbnail and RIP
 * data, once the base constructor is done.
 */
#include "tovra/main/table/MpVxlListTableModel.h"

#include "rip/main/table/JobInfo.h"

namespace tovra {

using rip::JobInfo;

MpVxlListTableModel::MpVxlListTableModel(QAbstractItemView* table)
    : VxlListTableModel(table)
{
    MpVxlListTableModel::_initColumns();
}

void MpVxlListTableModel::_initColumns()
{
    _setColumns({JobInfo::PRINTER, JobInfo::FILE, JobInfo::STAT, JobInfo::FILESIZE, JobInfo::DATE, JobInfo::CYCLE});
}

} // namespace tovra
