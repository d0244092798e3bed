/*
 * Sets the ten columns of the editable job lists; the constructor does it again after the base
 * constructor, which cannot reach this override.
 */
#include "tovra/main/table/MpEditableListTableModel.h"

#include "rip/main/table/JobInfo.h"

namespace tovra {

using rip::JobInfo;

MpEditableListTableModel::MpEditableListTableModel(QAbstractItemView* table, int method)
    : EditableListTableModel(table, method)
{
    MpEditableListTableModel::_initColumns();
}

void MpEditableListTableModel::_initColumns()
{
    _setColumns({JobInfo::PRINTER, JobInfo::GROUP, JobInfo::FILE, JobInfo::FORMAT, JobInfo::THUMB, JobInfo::STAT,
                 JobInfo::FILESIZE, JobInfo::RIPDATA, JobInfo::DATE, JobInfo::CYCLE});
}

} // namespace tovra
