/*
 * Sets the columns of one method's job list and writes copies or a printer into the rows it is
 * handed, through the job object of each row.
 */
#include "rip/main/table/EditableListTableModel.h"

#include "rip/main/table/JobInfo.h"

namespace rip {

EditableListTableModel::EditableListTableModel(QAbstractItemView* table, int method)
    : AbGroupJobTableModel(table)
    , i_idxMethod(method)
{
    // During the base constructor a virtual call cannot reach this override, so the columns are
    // set here.
    EditableListTableModel::_initColumns();
}

void EditableListTableModel::_initColumns()
{
    _setColumns({JobInfo::GROUP, JobInfo::FILE, JobInfo::FORMAT, JobInfo::THUMB, JobInfo::STAT, JobInfo::FILESIZE,
                 JobInfo::RIPDATA, JobInfo::DATE, JobInfo::CYCLE});
}

void EditableListTableModel::updateGroupCycle(int copies, const QList<int>& rows)
{
    for (int row : rows) {
        // A row without a job is skipped and the others still get the copies.
        if (const Row job = getJob(row))
            job->put(QString::fromLatin1(JobInfo::CYCLE), QVariant(copies));
    }
}

void EditableListTableModel::updateGroupPrinter(int printerNo, const QString& printerName, const QList<int>& rows)
{
    for (int row : rows) {
        if (const Row job = getJob(row)) {
            // Number and name are stored separately, so both change together.
            job->setPrinterNo(printerNo);
            job->put(QString::fromLatin1(JobInfo::PRINTER), printerName);
        }
    }
}

} // namespace rip
