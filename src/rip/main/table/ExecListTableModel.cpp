/*
 * Gives one printer's execution list its five columns and answers every question about editing
 * with no, whatever the row or column.
 */
#include "rip/main/table/ExecListTableModel.h"

#include "rip/main/table/JobInfo.h"

namespace rip {

ExecListTableModel::ExecListTableModel(QAbstractItemView* table, int printerNo)
    : AbGroupJobTableModel(table)
    , i_nmPrn(printerNo)
{
    ExecListTableModel::_initColumns();
}

void ExecListTableModel::_initColumns()
{
    _setColumns({JobInfo::FILE, JobInfo::THUMB, JobInfo::STAT, JobInfo::DATE, JobInfo::METHOD});
}

bool ExecListTableModel::isCellEditable(int, int) const
{
    return false;
}

} // namespace rip
