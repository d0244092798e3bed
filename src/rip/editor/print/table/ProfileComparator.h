#pragma once

#include "rip/editor/print/table/AbProfileTableModel.h"
#include "rip/editor/print/table/ProfileInfo.h"
#include "rip/editor/print/table/TableRows.h"

namespace rip {

// The order of the shown profiles by one column of the device profile table; every column of
// the table holds text.
class ProfileComparator final : public TableRowComparator<AbProfileTableModel, ProfileInfo>
{
public:
    using TableRowComparator::TableRowComparator;
};

} // namespace rip
