#include "rip/main/command/CmdJobUngroup.h"

#include "cmn/math/PtDouble.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/IfMainWindow.h"
#include "rip/main/command/CommandWorker.h"
#include "rip/main/enabler/EnblrNoOutOfMemory.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/AbJobTabler.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlRip.h"

namespace rip {

namespace {

// The layout document of a job; null when the job or its layout cannot be read.
std::shared_ptr<XmlLayout> layoutOf(AbEditableDirControler& store, const QString& key, std::shared_ptr<LayoutDir>* dir = nullptr)
{
    const std::shared_ptr<JobDir> job = store.getJobDir(key);
    const std::shared_ptr<LayoutDir> layout = job ? store.getLayoutDir(job->getLayoutDir()) : nullptr;
    if (dir)
        *dir = layout;
    return layout ? layout->getLayoutParam() : nullptr;
}

void appendOnce(QStringList& list, const QString& key)
{
    if (!list.contains(key))
        list.append(key);
}

} // namespace

void CmdJobUngroup::exec(const cmn::ActionEvent*)
{
    if (!EnblrNoOutOfMemory::getInstance().isEnabled(true))
        return;
    const int method = SelectionWalk::getMethod();
    const QStringList keys = CommandWorker::captureSelectedKeys();
    if (keys.isEmpty())
        return;
    CommandWorker::start([this, method, keys] { _processUngroup(method, keys); });
}

void CmdJobUngroup::_processUngroup(int method, const QStringList& keys)
{
    QMutexLocker guard(&c_lock);
    auto* store = dynamic_cast<AbEditableDirControler*>(ClassUtil::getDirControlerInstance(method));
    if (!store)
        return;
    bool changed = false;
    CommandWorker::busy([&](IfMainWindow& window) {
        // The selected jobs that share their layout, and every job of those layouts.
        QStringList ungroup;
        QStringList companions;
        for (const QString& key : keys) {
            const std::shared_ptr<XmlLayout> doc = layoutOf(*store, key);
            if (!doc || doc->queryJobCounts() <= 1)
                continue;
            appendOnce(ungroup, key);
            for (const PositionJob& position : doc->getPositions())
                appendOnce(companions, position.getSubDir());
        }
        changed = !ungroup.isEmpty();

        const qsizetype count = ungroup.size();
        for (qsizetype k = 0; k < count; ++k) {
            window.setProgressIfLarger(k + 1, count);
            const QString& key = ungroup.at(k);
            std::shared_ptr<LayoutDir> layout;
            const std::shared_ptr<XmlLayout> doc = layoutOf(*store, key, &layout);
            if (!doc)
                continue;
            if (doc->queryJobCounts() > 1) {
                if (store->independenceJob(key, true))
                    companions.removeAll(key);
            } else {
                // The others of its group have moved out in this run: it stays, at the origin.
                PositionJob& position = doc->getPosition(0);
                position.setOffset(cmn::PtDouble(0.0, 0.0));
                position.setZOrder(1);
                layout->saveLayoutParam();
                store->disposeLayoutDir(store->getJobDir(key)->getLayoutDir());
            }
        }

        // The jobs that stay in the old layouts print a changed layout now.
        for (const QString& key : companions) {
            const std::shared_ptr<JobDir> job = store->getJobDir(key);
            if (!job || !job->isExistRipInfo())
                continue;
            if (const std::shared_ptr<XmlRip> rip = job->getRipInfo()) {
                rip->setTimeCmdPrn(0);
                job->saveRipInfo();
            }
        }
    });

    // The group column marks the group of the selected job; it is drawn again for the new
    // grouping.
    if (AbJobTabler* tabler = SelectionWalk::getTabler(); tabler && changed)
        tabler->_onGui([tabler, method] { tabler->updateListGroupByMethod(method); });
}

} // namespace rip
