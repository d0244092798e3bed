/*
 * Checks the selected rows one by one against their printer's model; the first that falls short
 * throws, and the catch block turns that into a logged false.
 */
#include "rip/main/enabler/EnblrSupportComposition.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/main/table/JobInfo.h"
#include "rip/properties/AbPropModel.h"

namespace rip {

bool EnblrSupportComposition::isEnabled(bool bShow)
{
    try {
        (void)bShow;
        // The store is tested inside the loop, not here, so an empty selection answers true even
        // when the method has no store.
        AbDirControler* store = SelectionWalk::getDirControler();
        for (const std::shared_ptr<JobInfo>& row : SelectionWalk::getSelectedJobs()) {
            if (!store)
                cmn::ExceptionUtil::abnormalReturn();
            const int printerNo = SelectionWalk::getJobDir(*store, *row)->_getPrinterNo();
            std::shared_ptr<AbPropModel> model = SelectionWalk::getModel(printerNo);
            if (!model || !model->getBoolean(QString::fromLatin1(AbPropModel::F_COMPOSITION)))
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no composition on printer %1").arg(printerNo));
        }
        return true;
    } catch (...) {
        return SelectionWalk::handleFailure();
    }
}

} // namespace rip
