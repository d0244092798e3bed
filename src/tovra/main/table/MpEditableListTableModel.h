#pragma once

#include "rip/main/table/EditableListTableModel.h"

namespace tovra {

// The workstation's job list of an editable method, with the printer column first.
class MpEditableListTableModel final : public rip::EditableListTableModel
{
public:
    MpEditableListTableModel(QAbstractItemView* table, int method);

protected:
    void _initColumns() override;
};

} // namespace tovra
