#include "rip/main/command/CmdJobStop.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/job/JobControler.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"

#include <QDateTime>

#include <thread>

namespace rip {

void CmdJobStop::exec(const cmn::ActionEvent*)
{
    // The rows are read here, on the GUI thread, before anything else can change them.
    QList<QDateTime> keys;
    for (const std::shared_ptr<JobInfo>& row : SelectionWalk::getSelectedJobs())
        keys.append(row->getDate(QString::fromLatin1(JobInfo::DATE)));
    std::thread([this, keys] { _processStopJob(keys); }).detach();
}

void CmdJobStop::_processStopJob(const QList<QDateTime>& keys)
{
    QMutexLocker guard(&i_lock);
    IfMainWindow& window = MainWindow::getIfMainWindow();
    window.setWindowEnabled(false);
    try {
        const qsizetype n = keys.size();
        for (qsizetype i = n - 1; i >= 0; --i) {
            window.setProgressIfLarger(n - i, n);
            if (keys.at(i).isValid())
                JobControler::getInstance().cancelJob(keys.at(i));
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    window.clearProgress();
    window.setWindowEnabled(true);
}

} // namespace rip
