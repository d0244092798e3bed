#include "rip/main/command/CommandWorker.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/hot/AbHotControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/notification/MsgIssue.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"

#include <QMutex>

#include <atomic>
#include <thread>

namespace rip {

namespace {
QMutex c_lock;
std::atomic<qsizetype> c_running{0};
CommandWorker::Runner& runner()
{
    static CommandWorker::Runner r;
    return r;
}
} // namespace

QStringList CommandWorker::captureSelectedKeys()
{
    QStringList keys;
    for (const std::shared_ptr<JobInfo>& row : SelectionWalk::getSelectedJobs())
        keys.append(row->getSubDir());
    return keys;
}

bool CommandWorker::confirm(const char* key, qsizetype jobs)
{
    MsgLocalizer& loc = MsgLocalizer::getInstance();
    const QString text = MsgIssue::concat(loc.getFormatString(QString::fromLatin1(key), QString::number(jobs)),
                                          loc.getString(QString::fromLatin1(MSG_OK)));
    return MsgIssue::infoYesNo(MainWindow::getWindow(), text) == 0;
}

void CommandWorker::askThenWork(const char* key, const std::function<void(int, const QStringList&)>& work)
{
    if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    const int method = SelectionWalk::getMethod();
    const QStringList keys = captureSelectedKeys();
    if (keys.isEmpty() || !confirm(key, keys.size()))
        return;
    start([work, method, keys] { work(method, keys); });
}

void CommandWorker::inspectHotFolders()
{
    try {
        if (AbHotControler* hot = ClassUtil::getHotControlerInstance())
            hot->inspectAllFolder();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

void CommandWorker::setRunner(Runner r)
{
    QMutexLocker guard(&c_lock);
    runner() = std::move(r);
}

void CommandWorker::start(std::function<void()> work)
{
    Runner r;
    {
        QMutexLocker guard(&c_lock);
        r = runner();
    }
    if (r) {
        r(std::move(work));
        return;
    }
    startThread(std::move(work));
}

void CommandWorker::startThread(std::function<void()> work)
{
    // Counted before the thread starts: a worker not yet running is running already for whoever
    // waits for the workers to end.
    ++c_running;
    try {
        std::thread([work = std::move(work)] {
            struct Ended
            {
                ~Ended() { --c_running; }
            } ended;
            try {
                work();
            } catch (...) {
                SimpleExceptionHandler::getInstance().handleCurrentException();
            }
        }).detach();
    } catch (...) {
        --c_running;
        throw;
    }
}

qsizetype CommandWorker::running()
{
    return c_running.load();
}

void CommandWorker::busy(const std::function<void(IfMainWindow&)>& work)
{
    IfMainWindow& window = MainWindow::getIfMainWindow();
    window.setWindowEnabled(false);
    try {
        work(window);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    window.clearProgress();
    window.setWindowEnabled(true);
}

void CommandWorker::eachItem(qsizetype count, bool lastFirst, const std::function<bool(qsizetype)>& step)
{
    busy([&](IfMainWindow& window) {
        for (qsizetype begun = 1; begun <= count; ++begun) {
            window.setProgressIfLarger(begun, count);
            if (!step(lastFirst ? count - begun : begun - 1))
                return;
        }
    });
}

} // namespace rip
