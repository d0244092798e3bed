/*
 * Clears the selection of the active table and, for a printer's execution list, the progress view
 * of that printer.
 */
#include "rip/main/command/CmdEditUnselAll.h"

#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/ExecListTableModel.h"
#include "rip/main/table/IfJobTablerRoot.h"

#include <QTableView>

namespace rip {

void CmdEditUnselAll::exec(const cmn::ActionEvent*)
{
    AbJobTabler* tabler = SelectionWalk::getTabler();
    QTableView* table = tabler ? tabler->getActiveTable() : nullptr;
    if (!table)
        return;
    table->clearSelection();
    // The cast tells an execution list from other tables, which have no printer number to clear.
    if (auto* model = dynamic_cast<ExecListTableModel*>(tabler->getActiveTableModel())) {
        if (IfJobTablerRoot* root = tabler->getRoot())
            root->clearProgressView(model->getPrinterNo());
    }
}

} // namespace rip
