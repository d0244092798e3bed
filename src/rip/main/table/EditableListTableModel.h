#pragma once

#include "rip/main/table/AbGroupJobTableModel.h"

namespace rip {

// The job list of an editable method (0 colour, 1 application separation, 2 RIP separation).
class EditableListTableModel : public AbGroupJobTableModel
{
public:
    EditableListTableModel(QAbstractItemView* table, int method);

    int getMethod() const { return i_idxMethod; }
    // Each given row gets the copies ("c407").
    virtual void updateGroupCycle(int copies, const QList<int>& rows);
    // Each given row gets the printer number and its name ("a102").
    virtual void updateGroupPrinter(int printerNo, const QString& printerName, const QList<int>& rows);

protected:
    void _initColumns() override;

    int i_idxMethod;
};

} // namespace rip
