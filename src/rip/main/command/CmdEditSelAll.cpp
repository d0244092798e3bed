/*
 * Selects all rows of the active table and, if it is a printer's execution list, has the tabler's
 * root show the progress of the first job. Exceptions end in the handler and do not leave the
 * command.
 */
#include "rip/main/command/CmdEditSelAll.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/ExecListTableModel.h"
#include "rip/main/table/IfJobTablerRoot.h"
#include "rip/main/table/JobInfo.h"

#include "cmn/exception/ExceptionUtil.h"

#include <QTableView>

namespace rip {

void CmdEditSelAll::exec(const cmn::ActionEvent*)
{
    try {
        AbJobTabler* tabler = SelectionWalk::getTabler();
        QTableView* table = tabler ? tabler->getActiveTable() : nullptr;
        if (!table)
            return;
        table->selectAll();
        // Tables with another model are finished once their rows are selected.
        auto* model = dynamic_cast<ExecListTableModel*>(tabler->getActiveTableModel());
        if (!model)
            return;
        std::shared_ptr<JobInfo> first = model->getJob(0);
        // The line below uses the first job untested, so an empty list must leave here.
        if (!first)
            cmn::ExceptionUtil::skip(QStringLiteral("empty execution list"));
        if (IfJobTablerRoot* root = tabler->getRoot())
            root->setProgressView(model->getPrinterNo(), first->getDate(QString::fromLatin1(JobInfo::DATE)));
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
