#pragma once

#include "rip/editor/print/calibration/table/CalibrationInfo.h"
#include "rip/editor/print/calibration/table/CalibrationTableModel.h"
#include "rip/editor/print/table/TableRows.h"

namespace rip {

// The order of the calibrations by one column of the calibration table; the date column sorts
// by its shown text.
class CalibrationComparator final : public TableRowComparator<CalibrationTableModel, CalibrationInfo>
{
public:
    using TableRowComparator::TableRowComparator;
};

} // namespace rip
