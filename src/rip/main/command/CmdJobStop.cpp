#include "rip/main/command/CmdJobStop.h"

#include "rip/job/JobControler.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"

#include <QDateTime>

namespace rip {

void CmdJobStop::exec(const cmn::ActionEvent*)
{
    // The rows are read here, on the GUI thread, before anything else can change them.
    QList<QDateTime> keys;
    for (const std::shared_ptr<JobInfo>& row : SelectionWalk::getSelectedJobs())
        keys.append(row->getDate(QString::fromLatin1(JobInfo::DATE)));
    CommandWorker::start([this, keys] { _processStopJob(keys); });
}

void CmdJobStop::_processStopJob(const QList<QDateTime>& keys)
{
    QMutexLocker guard(&c_lock);
    CommandWorker::eachItem(keys.size(), true, [&keys](qsizetype i) {
        if (keys.at(i).isValid())
            JobControler::getInstance().cancelJob(keys.at(i));
        return true;
    });
}

} // namespace rip
