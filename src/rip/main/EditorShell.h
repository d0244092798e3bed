#pragma once

#include "rip/editor/IfEditorShell.h"

#include <functional>

namespace rip {

class AbJobTabler;
class EditableListTableModel;

// The job editor's view of the job lists of a job tabler (IfEditorShell): the main window
// installs one over its own tabler. Each call asks the source for the tabler afresh; with no
// tabler, or no list for the method, there is no row and nothing to refresh.
class EditorShell final : public IfEditorShell
{
public:
    explicit EditorShell(std::function<AbJobTabler*()> tabler);

    int getJobIndex(qint32 method, const QString& subDir) const override;
    std::optional<qint32> getJobCycle(qint32 method, int row) const override;
    void updateGroupCycle(qint32 method, qint32 count, const QList<int>& rows) override;
    void updateListGroup(qint32 method, int row) override;

private:
    EditableListTableModel* _listModel(qint32 method) const;

    std::function<AbJobTabler*()> i_tabler;
};

} // namespace rip
