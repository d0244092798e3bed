#pragma once

#include "rip/main/table/AbJobTableModel.h"

namespace rip {

// The job list of the printer-data-file method (3).
class VxlListTableModel : public AbJobTableModel
{
public:
    explicit VxlListTableModel(QAbstractItemView* table);

protected:
    void _initColumns() override;
};

} // namespace rip
