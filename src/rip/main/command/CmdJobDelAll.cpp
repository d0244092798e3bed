#include "rip/main/command/CmdJobDelAll.h"

#include "rip/dir/AbDirControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/main/command/CommandWorker.h"

namespace rip {

void CmdJobDelAll::exec(const cmn::ActionEvent*)
{
    CommandWorker::askThenWork(MSG_QUESTION, [this](int method, const QStringList& keys) { _processRemoveJob(method, keys); });
}

void CmdJobDelAll::_processRemoveJob(int method, const QStringList& keys)
{
    QMutexLocker guard(&c_lock);
    if (AbDirControler* store = ClassUtil::getDirControlerInstance(method)) {
        // A job that cannot go is named by the store; the others follow.
        CommandWorker::eachItem(keys.size(), true, [&](qsizetype i) {
            store->removeJob(keys.at(i));
            return true;
        });
    }
    CommandWorker::inspectHotFolders();
}

} // namespace rip
