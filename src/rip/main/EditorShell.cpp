#include "rip/main/EditorShell.h"

#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/EditableListTableModel.h"
#include "rip/main/table/JobInfo.h"

namespace rip {

EditorShell::EditorShell(std::function<AbJobTabler*()> tabler) : i_tabler(std::move(tabler)) {}

EditableListTableModel* EditorShell::_listModel(qint32 method) const
{
    AbJobTabler* tabler = i_tabler ? i_tabler() : nullptr;
    return tabler ? dynamic_cast<EditableListTableModel*>(tabler->getListModel(method)) : nullptr;
}

int EditorShell::getJobIndex(qint32 method, const QString& subDir) const
{
    EditableListTableModel* model = _listModel(method);
    return model ? model->getJobIndex(subDir) : -1;
}

std::optional<qint32> EditorShell::getJobCycle(qint32 method, int row) const
{
    EditableListTableModel* model = _listModel(method);
    const AbJobTableModel::Row job = model ? model->getJob(row) : nullptr;
    if (!job)
        return std::nullopt;
    return job->getInteger(QString::fromLatin1(JobInfo::CYCLE));
}

void EditorShell::updateGroupCycle(qint32 method, qint32 count, const QList<int>& rows)
{
    if (EditableListTableModel* model = _listModel(method))
        model->updateGroupCycle(count, rows);
}

void EditorShell::updateListGroup(qint32 method, int row)
{
    AbJobTabler* tabler = i_tabler ? i_tabler() : nullptr;
    EditableListTableModel* model = _listModel(method);
    if (tabler && model)
        tabler->updateListGroup(model, row);
}

} // namespace rip
