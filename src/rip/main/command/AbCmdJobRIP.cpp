/*
 * Holds the layout tests that decide whether a job may start, and prepares the labels of jobs that
 * print them. _passesAll runs a list of tests through _passes, which answers some with the virtual
 * checks of this class, so that a command can override them, and hands the others to JobRun. Most
 * checks walk the job folders in layout order and read each job's edit document. A required
 * document or folder that is absent is reported through abnormalReturn, and _passes and
 * _prepareLabels catch what is thrown, so one bad job does not end the command.
 */
#include "rip/main/command/AbCmdJobRIP.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/NameItem.h"
#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/editor/AbArrangementCheck.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/literal/InkLiteral.h"
#include "rip/main/command/JobRun.h"
#include "rip/main/enabler/SelectionWalk.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <cmath>

namespace rip {

namespace {

// A printed cut line widens the job by this much in both directions.
constexpr double CUTLINE_MM = 0.4;
// The second side of a duplex job loses these margins of the duplex print area.
constexpr double DUPLEX_MARGIN_MM = 50.0;
// Taken off together with the margin above, 70 mm in all.
constexpr double DUPLEX_FEED_MARGIN_MM = 20.0;
// A label needs an image at least this wide.
constexpr double LABEL_MIN_WIDTH_MM = 25.4;
// The verso side of a duplex layout, and the printer's verso mode.
constexpr qint32 DUPLEX_VERSO = 2;
constexpr qint32 PRINTER_VERSO_MODE = 1;

constexpr const char* MSG_DUPLEX_OVERLAP = "EJ0_EDT054_DUPLEX_PRINT_OVERLAP";
constexpr const char* MSG_DUPLEX_MODE = "IJ0_JOB238_EXEC_DUPLEX";
constexpr const char* MSG_LABEL_SMALL = "EJ0_EDT068_IMAGE_SIZE_SMALL_LABEL_PRINT";

// The job's width as printed: its extended size with the cut line drawn around it.
double printedWidthMm(const XmlEdit& edit)
{
    // A job of 100 mm counts as 100.4 mm with its cut line and as 100 mm without. The duplex and
    // label tests both use this width, so they agree on the size of a job.
    return edit.calcExtendedScanMm() + (edit.getPrintCutline().value_or(false) ? CUTLINE_MM : 0.0);
}

// The job folders of the layout's positions, in their order.
QList<std::shared_ptr<JobDir>> layoutJobs(AbEditableDirControler& store, const XmlLayout& layout)
{
    // One entry per position, so a folder placed twice appears twice. One missing folder fails the
    // whole walk, and callers may use each pointer untested.
    QList<std::shared_ptr<JobDir>> jobs;
    QListIterator<PositionJob> it = layout.queryJobIterator();
    while (it.hasNext()) {
        const QString key = it.next().getSubDir();
        std::shared_ptr<JobDir> job = store.getJobDir(key);
        if (!job)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no job folder %1").arg(key));
        jobs.append(std::move(job));
    }
    return jobs;
}

// Gives a document that is never null, provided abnormalReturn does not come back; callers
// dereference the result directly.
std::shared_ptr<XmlEdit> editOf(JobDir& job)
{
    std::shared_ptr<XmlEdit> edit = job.getEditParam();
    if (!edit)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no edit document in %1").arg(job.getSubDir()));
    return edit;
}

// The what and key arguments only serve the error text. Callers dereference the result at once, so
// this must stay the place where null is stopped.
template <class T>
std::shared_ptr<T> required(std::shared_ptr<T> doc, const char* what, const QString& key)
{
    if (!doc)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no %1 of layout %2").arg(QLatin1String(what), key));
    return doc;
}

} // namespace

bool AbCmdJobRIP::_IsContainClear(int printerNo, AbEditableDirControler& store, const XmlLayout& layout,
                                  const XmlPrint& print)
{
    // Asked first, so that a model without special colours reads no job documents.
    if (!SelectionWalk::isSpecialColorCapable(SelectionWalk::getModel(printerNo).get()))
        return false;
    bool clearInk = false;
    for (const std::shared_ptr<cmn::NameItem>& ink : print.getSpecialInksetColorCodes()) {
        const std::optional<qint32> code = ink ? ink->getCode() : std::nullopt;
        if (code && (*code == InkLiteral::CLEAR || *code == InkLiteral::CLEAR2))
            clearInk = true;
    }
    if (!clearInk)
        return false;
    for (const std::shared_ptr<JobDir>& placed : layoutJobs(store, layout)) {
        // One job that composes clear ink is enough to answer false for the whole layout.
        if (editOf(*placed)->getClearComposition().value_or(false))
            return false;
    }
    return true;
}

bool AbCmdJobRIP::_checkArrangement(LayoutDir& layout, AbEditableDirControler& store)
{
    const std::shared_ptr<XmlLayout> doc = required(layout._getLayoutParam(), "layout document", layout.getSubDir());
    const std::shared_ptr<XmlPrint> print = required(layout.getPrintParam(), "print document", layout.getSubDir());
    const int printerNo = layout._getPrinterNo();
    AbArrangementCheck::Jobs jobs;
    bool cut = false;
    for (const std::shared_ptr<JobDir>& job : layoutJobs(store, *doc)) {
        // Jobs that are not cut are recorded too, because the checker is given the whole layout
        // and not just the cut jobs.
        auto record = std::make_shared<EditJobStructure>(*print, *doc, job, false);
        cut = _checkCutControl(printerNo, *record->getEditParam()) || cut;
        jobs.append(std::move(record));
    }
    // The area document and the checker are required only from here on, so a layout without
    // cutting passes even when it has neither.
    if (!cut)
        return true;
    const std::shared_ptr<AbXmlArea> area = required(layout.getAreaParam(), "area document", layout.getSubDir());
    const std::shared_ptr<AbArrangementCheck> check =
        ClassUtil::createArrangementCheckInstance(printerNo, layout.getMethod());
    if (!check)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no arrangement check for printer %1").arg(printerNo));
    return check->checkJobArrangement(*print, *area, *doc, jobs, false);
}

bool AbCmdJobRIP::_checkCutControl(int printerNo, const XmlEdit& edit)
{
    return JobRun::isCutControlled(printerNo, edit);
}

bool AbCmdJobRIP::_checkDuplexPrint(AbXmlArea& area, const XmlLayout& layout, const XmlEdit& edit)
{
    // A missing duplex setting counts as 0, which is off.
    if (layout.getDuplexPrint().value_or(0) == 0)
        return true;
    auto* roll = dynamic_cast<XmlAreaV*>(&area);
    if (!roll)
        return true;
    const std::shared_ptr<cmn::RectDouble> duplex = roll->queryDuplexPrintArea();
    if (!duplex)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no duplex print area"));
    // A print area 1000 mm wide leaves 930 mm. A job of 929.7 mm fits, but its cut line makes it
    // 930.1 mm and it fails; exactly 930 mm still passes.
    const double usable = duplex->getWidth() - DUPLEX_MARGIN_MM - DUPLEX_FEED_MARGIN_MM;
    // A size that is not a number does not fit.
    return usable >= printedWidthMm(edit);
}

bool AbCmdJobRIP::_checkDuplexPrintMode(const XmlLayout& layout, AbPrnStatControler& status)
{
    // Only the verso side depends on the printer's mode. Other values, and a missing one, pass
    // without reading the status.
    if (layout.getDuplexPrint().value_or(0) != DUPLEX_VERSO)
        return true;
    const AbPrnStat* now = status.getStatus();
    // A printer without a status fails, since its mode cannot be confirmed.
    return now && now->getDuplexPrintMode() == PRINTER_VERSO_MODE;
}

bool AbCmdJobRIP::_checkLabelPrint(LayoutDir& layout, AbEditableDirControler& store)
{
    const std::shared_ptr<XmlLayout> doc = required(layout._getLayoutParam(), "layout document", layout.getSubDir());
    for (const std::shared_ptr<JobDir>& job : layoutJobs(store, *doc)) {
        // An image of 25.2 mm is refused, but with a printed cut line it counts as 25.6 mm and
        // passes.
        const std::shared_ptr<XmlEdit> edit = editOf(*job);
        // A width that is not a number is too small as well.
        if (edit->getLabelPrint().value_or(false) && !(printedWidthMm(*edit) >= LABEL_MIN_WIDTH_MM)) {
            JobRun::warn(MSG_LABEL_SMALL);
            return false;
        }
    }
    return true;
}

bool AbCmdJobRIP::_checkSpecialColorComposition(int printerNo, AbEditableDirControler& store,
                                                const XmlLayout& layout, const XmlPrint& print)
{
    // The model is tested first, so the jobs of the layout are searched only when it can compose
    // special colours.
    return SelectionWalk::isSpecialColorCapable(SelectionWalk::getModel(printerNo).get())
        && SelectionWalk::isSpecialColorComposed(store, layout, &print, true);
}

void AbCmdJobRIP::_createLabel(LayoutDir& layout, AbEditableDirControler& store)
{
    const std::shared_ptr<XmlLayout> doc = required(layout._getLayoutParam(), "layout document", layout.getSubDir());
    AbModelControler* models = Controlers::getModelControler();
    if (!models)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no model controller"));
    for (const std::shared_ptr<JobDir>& job : layoutJobs(store, *doc)) {
        // The print document and the printer come from the job itself and not from the layout
        // being run, so jobs gathered in one layout may differ in both.
        const std::shared_ptr<LayoutDir> own = store.getLayoutDir(job->getLayoutDir());
        if (!own)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layout of job %1").arg(job->getSubDir()));
        const std::shared_ptr<XmlPrint> print = required(own->getPrintParam(), "print document", own->getSubDir());
        const std::shared_ptr<PrinterEnv> printer = models->getPrinter(job->_getPrinterNo());
        if (!printer)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no printer %1").arg(job->_getPrinterNo()));
        // Labels are made job by job, so a failure leaves those of the earlier jobs made and the
        // later ones untouched.
        editOf(*job)->createLabelPrintInfo(*print, *job, *printer);
    }
}

// The tests dereference the documents in the job record directly, so these must be loaded before
// the call. The catch turns an exception into a failed test, which _passesAll treats like any
// other failure.
bool AbCmdJobRIP::_passes(RunCheck check, RunJob& j)
{
    try {
        switch (check) {
        case RunCheck::DuplexFit:
            JobRun::trace(JobRun::nameOf(check));
            if (_checkDuplexPrint(*j.area, *j.layoutDoc, *j.edit))
                return true;
            JobRun::warn(MSG_DUPLEX_OVERLAP);
            return false;
        case RunCheck::DuplexVerso: {
            JobRun::trace(JobRun::nameOf(check));
            // Without the online check the printer's mode is not consulted and the test passes.
            if (!JobRun::isOnlineChecked())
                return true;
            AbPrnStatControler* status = PrnStatControlers::getInstance().getControler(j.printerNo);
            if (!status)
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no status of printer %1").arg(j.printerNo));
            if (_checkDuplexPrintMode(*j.layoutDoc, *status))
                return true;
            JobRun::warn(MSG_DUPLEX_MODE, j.print->getDeviceAdjustSet(), j.job->getInputFileName());
            return false;
        }
        case RunCheck::Arrangement:
            JobRun::trace(JobRun::nameOf(check));
            return _checkArrangement(*j.layout, *SelectionWalk::getEditableDirControler());
        default:
            // A test with no case here goes to the shared catalogue. A check that commands should
            // be able to override needs a case of its own above.
            return JobRun::passes(check, j);
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

bool AbCmdJobRIP::_passesAll(std::initializer_list<RunCheck> checks, RunJob& job)
{
    // The order of the list matters: tests after a failed one do not run, so at most one test
    // fails per call. An empty list passes.
    for (RunCheck check : checks) {
        if (!_passes(check, job))
            return false;
    }
    return true;
}

void AbCmdJobRIP::_prepareLabels(RunJob& j)
{
    // The two steps have separate try blocks so that a failure in the size test does not keep the
    // label lines from being made.
    JobRun::trace("Labels");
    AbEditableDirControler* store = SelectionWalk::getEditableDirControler();
    try {
        if (!store)
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no layouts for the method"));
        // The answer is dropped on purpose: a label that is too small warns but does not stop the
        // job.
        _checkLabelPrint(*j.layout, *store);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    try {
        // A missing store was already reported by the first step, so it is only passed over here.
        if (store)
            _createLabel(*j.layout, *store);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool AbCmdJobRIP::_passFlatbedGuard(const RunJob& j)
{
    if (!JobRun::isFlat(j.printerNo))
        return true;
    // A job without a spool document is not tested for pages. One page passes and two are refused,
    // before the number of jobs in the layout is looked at.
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
    // Both answers are needed: a model may compose special colours and still not do so in layers.
    return _checkSpecialColorComposition(j.printerNo, store, *j.layoutDoc, *j.print)
        && JobRun::isLayeredCompositionable(j.printerNo);
}

} // namespace rip
