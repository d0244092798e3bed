#include "rip/main/command/CmdJobPowerOff.h"

#include "rip/dir/AbDirControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/main/table/JobInfo.h"

#include <QTableView>

namespace rip {

void CmdJobPowerOff::exec(const cmn::ActionEvent*)
{
    CommandWorker::busy([](IfMainWindow&) {
        const QList<std::shared_ptr<JobInfo>> rows = SelectionWalk::getSelectedJobs();
        AbJobTabler* tabler = SelectionWalk::getTabler();
        if (!rows.isEmpty() && tabler) {
            const JobInfo& row = *rows.first();
            if (AbDirControler* store = ClassUtil::getDirControlerInstance(row.getMethod())) {
                std::shared_ptr<JobDir> job = SelectionWalk::getJobDir(*store, row);
                if (store->isJobPowerOffSpecifing(row.getSubDir()))
                    store->resetJobPowerOff(row.getSubDir());
                else
                    store->setJobPowerOff(row.getSubDir());
                tabler->changeJobStatus(*job);
            }
        }
    });
}

} // namespace rip
