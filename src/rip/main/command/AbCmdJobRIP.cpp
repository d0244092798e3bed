#include "rip/main/command/AbCmdJobRIP.h"

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/instance/Controlers.h"
#include "rip/main/command/JobRun.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"
#include "cmn/util/NameItem.h"

namespace rip {

namespace {

// Special inks of these codes are clear inks.
constexpr qint32 CLEAR_INK_CODES[] = {136, 137};

bool composes(int printerNo)
{
    AbModelControler* models = Controlers::getModelControler();
    std::shared_ptr<AbPropModel> model = models ? models->getModelProperty(printerNo) : nullptr;
    return model && (model->isSimultaneouslyCompositionable() || model->isLayeredCompositionable());
}

} // namespace

bool AbCmdJobRIP::_IsContainClear(int printerNo, AbEditableDirControler& store, const XmlLayout& layout,
                                  const XmlPrint& print)
{
    if (!composes(printerNo))
        return false;
    bool clearInk = false;
    for (const std::shared_ptr<cmn::NameItem>& ink : print.getSpecialInksetColorCodes()) {
        const std::optional<qint32> code = ink ? ink->getCode() : std::nullopt;
        if (code && (*code == CLEAR_INK_CODES[0] || *code == CLEAR_INK_CODES[1]))
            clearInk = true;
    }
    if (!clearInk)
        return false;
    QListIterator<PositionJob> it = layout.queryJobIterator();
    while (it.hasNext()) {
        std::shared_ptr<JobDir> placed = store.getJobDir(it.next().getSubDir());
        std::shared_ptr<XmlEdit> edit = placed ? placed->getEditParam() : nullptr;
        if (edit && edit->getClearComposition().value_or(false))
            return false;
    }
    return true;
}

bool AbCmdJobRIP::_checkCutControl(int printerNo, const XmlEdit& edit)
{
    return JobRun::isCutControlled(printerNo, edit);
}

bool AbCmdJobRIP::_checkSpecialColorComposition(int printerNo, AbEditableDirControler& store,
                                                const XmlLayout& layout, const XmlPrint& print)
{
    return composes(printerNo) && SelectionWalk::isSpecialColorComposed(store, layout, &print, true);
}

bool AbCmdJobRIP::_passFlatbedGuard(const RunJob& j)
{
    if (!JobRun::isFlat(j.printerNo))
        return true;
    if (j.spool && j.spool->queryPages() > 1) {
        JobRun::warn("EJ1_JOB427_PAGES_JOB_SP_CL_COMPOSITION", j.job->getInputFileName());
        return false;
    }
    if (j.layoutDoc->queryJobCounts() > 1) {
        JobRun::warn("EJ1_JOB428_GROUPED_JOB_SP_CL_COMPOSITION", j.job->getInputFileName());
        return false;
    }
    return true;
}

bool AbCmdJobRIP::_isSpecialGenerated(AbEditableDirControler& store, const RunJob& j)
{
    return _checkSpecialColorComposition(j.printerNo, store, *j.layoutDoc, *j.print)
        && JobRun::isLayeredCompositionable(j.printerNo);
}

} // namespace rip
