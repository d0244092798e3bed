#pragma once

#include "rip/main/table/VxlListTableModel.h"

namespace tovra {

// The workstation's printer-data-file job list, with the printer column first.
class MpVxlListTableModel final : public rip::VxlListTableModel
{
public:
    explicit MpVxlListTableModel(QAbstractItemView* table);

protected:
    void _initColumns() override;
};

} // namespace tovra
