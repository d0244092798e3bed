#include "rip/main/table/AbJobTabler.h"

namespace rip {

AbJobTabler::AbJobTabler(AbMainWindow* root, QTableView* listTable, const QMap<int, QTableView*>& printerTables)
    : i_mdtrRoot(root), i_tblPrn_m(printerTables), i_tblList(listTable), i_tblActive(listTable)
{
}

QTableView* AbJobTabler::getActiveTable() const
{
    return i_tblActive.data();
}

void AbJobTabler::setActiveTable(QTableView* table)
{
    i_tblActive = table;
}

void AbJobTabler::removeListJob(JobDir&)
{
}

void AbJobTabler::changeJobStatus(JobDir&)
{
}

} // namespace rip
