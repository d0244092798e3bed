#pragma once

#include "rip/main/table/AbGroupJobTableModel.h"

namespace rip {

// The execution list of one printer: the jobs queued or running on it. No cell is editable.
class ExecListTableModel final : public AbGroupJobTableModel
{
public:
    ExecListTableModel(QAbstractItemView* table, int printerNo);

    int getPrinterNo() const { return i_nmPrn; }
    bool isCellEditable(int row, int column) const override;

protected:
    void _initColumns() override;

private:
    int i_nmPrn;
};

} // namespace rip
