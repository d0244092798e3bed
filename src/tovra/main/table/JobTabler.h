#pragma once

#include "rip/main/table/AbJobTabler.h"

namespace tovra {

// The workstation's job tabler: the colour list always, the two separation lists when a
// registered printer model separates, and the printer-data-file list.
class JobTabler final : public rip::AbJobTabler
{
public:
    JobTabler(rip::IfJobTablerRoot* root, QTableView* listTable, const QMap<int, QTableView*>& printerTables);

protected:
    void _initTableModel() override;
};

} // namespace tovra
