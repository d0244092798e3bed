/*
 * Judges the selection in two passes: first the printer of each selected job, then the jobs placed
 * in the layouts. Missing hardware or folders raise a failure that is logged and answers false,
 * while a job without cut lines is an ordinary refusal shown to the user.
 */
#include "rip/main/enabler/EnblrSupportCut.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/CutInfo.h"

namespace rip {

bool EnblrSupportCut::isEnabled(bool bShow)
{
    try {
        AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
        const QList<std::shared_ptr<JobInfo>> rows = SelectionWalk::getSelectedJobs();
        // Must precede the store check: with nothing selected the answer is true even for a method
        // that keeps no layouts.
        if (rows.isEmpty())
            return true;
        if (!store)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layouts for the method"));
        for (const std::shared_ptr<JobInfo>& row : rows) {
            const int printerNo = SelectionWalk::getJobDir(*store, *row)->_getPrinterNo();
            std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
            if (!model || !model->getBoolean(QString::fromLatin1(AbPropModel::F_CUTTING)))
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no cutting on printer %1").arg(printerNo));
        }
        // A job placed in several selected layouts comes once here, so its cut lines are queried
        // once.
        for (const QString& key : SelectionWalk::getLayoutJobKeys(*store, rows)) {
            std::shared_ptr<JobDir> job = store->getJobDir(key);
            if (!job)
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job folder %1").arg(key));
            if (CutInfo(job).queryJobCutSpotName().isEmpty()) {
                SelectionWalk::advise(bShow, MSG_ADVICE);
                return false;
            }
        }
        return true;
    } catch (...) {
        return SelectionWalk::handleFailure();
    }
}

} // namespace rip
