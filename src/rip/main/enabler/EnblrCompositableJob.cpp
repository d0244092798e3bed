/*
 * Walks the selected jobs, reads each one's edit and spool documents and stops at the first
 * condition that bars compositing. The engine core decides which colour test applies: automatic
 * white on other cores, a special-colour conflict in the layout on the Kiv core. Missing documents
 * or folders leave the walk by exception, and handleFailure then gives the answer.
 */
#include "rip/main/enabler/EnblrCompositableJob.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/Controlers.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "rip/stat/AppStat.h"

#include "cmn/exception/ExceptionUtil.h"

namespace rip {

namespace {

// The printer's model generates special colours, and the layout overprints them or one of its
// jobs composes special colours or clear ink.
bool hasSpecialColorConflict(AbEditableDirControler& store, LayoutDir& layout, int printerNo)
{
    // An unknown model or one without automatic special-colour composition cannot conflict, so the
    // layout is not read at all.
    std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
    if (!model || !model->getBoolean(QString::fromLatin1(AbPropModel::F_AUTO_SPECIAL_COLOR_COMPOSITION)))
        return false;
    std::shared_ptr<XmlLayout> doc = layout._getLayoutParam();
    if (!doc)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout document"));
    // The true makes the layout's own overprint setting count, besides what its jobs compose.
    return SelectionWalk::isSpecialColorComposed(store, *doc, layout.getPrintParam().get(), true);
}

} // namespace

bool EnblrCompositableJob::isEnabled(bool bShow)
{
    try {
        const QList<std::shared_ptr<JobInfo>> rows = SelectionWalk::getSelectedJobs();
        // An empty selection passes; it is tested before the store, so it passes for printer data
        // too.
        if (rows.isEmpty())
            return true;
        AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
        if (!store)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layouts for the method"));
        const bool kiv = AppStat::getInstance().getCore() == CORE_KIV;
        for (const std::shared_ptr<JobInfo>& row : rows) {
            std::shared_ptr<JobDir> job = SelectionWalk::getJobDir(*store, *row);
            std::shared_ptr<LayoutDir> layout = SelectionWalk::getLayoutDir(*store, *job);
            std::shared_ptr<XmlEdit> edit = job->getEditParam();
            std::shared_ptr<XmlSpool> spool = job->_getSpoolInfo();
            if (!edit || !spool)
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job documents %1").arg(row->getSubDir()));
            const char* refusal = nullptr;
            // The order decides which advice is shown: a job with 3 copies and 2 pages is refused
            // with MSG_DUP and its pages are not looked at. Unset tiling counts as off and an
            // unset page count as 1. The layout conflict comes late and only on the Kiv core, so
            // the model and layout are read only when the cheaper tests have passed.
            if (edit->queryDuplicate() > 1)
                refusal = MSG_DUP;
            else if (edit->queryPaneling() != 0)
                refusal = MSG_PANELING;
            else if (edit->getTiling().value_or(false))
                refusal = MSG_TILING;
            else if (!kiv && edit->queryAutoWhiteComposition() != 0)
                refusal = MSG_WHITE;
            else if (kiv && hasSpecialColorConflict(*store, *layout, job->_getPrinterNo()))
                refusal = MSG_SP_COLOR;
            else if (spool->getPages().value_or(1) > 1)
                refusal = MSG_MULTI_PAGE;
            if (refusal) {
                SelectionWalk::advise(bShow, refusal);
                return false;
            }
        }
        return true;
    } catch (...) {
        return SelectionWalk::handleFailure();
    }
}

} // namespace rip
