#include "rip/main/command/CmdJobDelRip.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/main/command/CommandWorker.h"

namespace rip {

void CmdJobDelRip::exec(const cmn::ActionEvent*)
{
    CommandWorker::askThenWork(MSG_QUESTION, [this](int method, const QStringList& keys) { _processRemoveRipData(method, keys); });
}

void CmdJobDelRip::_processRemoveRipData(int method, const QStringList& keys)
{
    QMutexLocker guard(&c_lock);
    if (auto* store = dynamic_cast<AbEditableDirControler*>(ClassUtil::getDirControlerInstance(method))) {
        // A job whose data cannot go keeps it; the others follow.
        CommandWorker::eachItem(keys.size(), true, [&](qsizetype i) {
            store->removeRipData(keys.at(i));
            return true;
        });
    }
    CommandWorker::inspectHotFolders();
}

} // namespace rip
