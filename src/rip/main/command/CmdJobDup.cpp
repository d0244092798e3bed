#include "rip/main/command/CmdJobDup.h"

#include "cmn/action/ActionEvent.h"
#include "cmn/lang/STRING.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/instance/MainWindow.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/stat/DiskStatControler.h"

namespace rip {

void CmdJobDup::exec(const cmn::ActionEvent* event)
{
    if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    const int method = SelectionWalk::getMethod();
    const QStringList keys = CommandWorker::captureSelectedKeys();
    const bool withRipData = event != nullptr && (event->getModifiers() & cmn::ActionEvent::SHIFT_MASK) != 0;
    if (keys.isEmpty())
        return;
    CommandWorker::start([this, method, keys, withRipData] { _processDuplicate(method, keys, withRipData); });
}

void CmdJobDup::_processDuplicate(int method, const QStringList& keys, bool withRipData)
{
    QMutexLocker guard(&c_lock);
    AbDirControler* store = ClassUtil::getDirControlerInstance(method);
    if (!store)
        return;
    MsgLocalizer& loc = MsgLocalizer::getInstance();
    IfMainWindow& window = MainWindow::getIfMainWindow();
    CommandWorker::eachItem(keys.size(), false, [&](qsizetype i) {
        if (!DiskStatControler::getInstance().checkWorkSpace())
            return false;
        if (!store->checkJobCount()) {
            window.showWarning(loc.getString(QString::fromLatin1(MSG_MAX_OVER)));
            return false;
        }
        const QString& key = keys.at(i);
        const std::shared_ptr<JobDir> source = store->getJobDir(key);
        const QString name = source ? source->getInputFileName() : key;
        cmn::STRING copyKey;
        if (!source || !store->duplicateJob(key, copyKey, withRipData)) {
            window.showWarning(loc.getFormatString(QString::fromLatin1(MSG_DUP_ERR), name));
            return false;
        }
        const std::shared_ptr<JobDir> copy = store->getJobDir(copyKey.getString());
        if (AbJobTabler* tabler = SelectionWalk::getTabler(); tabler && copy)
            tabler->addJob(*copy);
        window.showInfo(loc.getFormatString(QString::fromLatin1(MSG_DUP_FINISH), name));
        DiskStatControler::getInstance()._refreshStatus();
        return true;
    });
}

} // namespace rip
