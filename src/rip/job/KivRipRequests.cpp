/*
 * Turns calls from the RIP engine into progress rows and job statuses, and builds the argument set
 * for each engine operation. A request builds its rows in its constructor; execute() then hands
 * RequestRun::run three steps: start, engine call and finish. During the engine call the notify
 * methods receive percents and pages and pass them to the rows in i_rows, with i_idxPhase
 * remembering which row is active. Page and tile RIPs gather their documents through RipDocs just
 * before the call, so a refused value stops the request before the engine operation is reached.
 * Differences between the separation RIPs, and between the tile RIP and the tile RIP and print,
 * sit in small constant tables used as template arguments.
 */
#include "rip/job/KivRipRequests.h"

#include "cmn/util/MessageFormat.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/KivRip.h"
#include "rip/job/AbJobStructure.h"
#include "rip/job/ProgressRows.h"
#include "rip/job/RequestRun.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/AbLocation.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/EditValueCheck.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"

namespace rip {

namespace {

using RequestRun::need;
using RequestRun::row;
using Counter = ProgressRowModel::Counter;

// A read percent of the pre-RIP: below 100 only when it moves the row forward; 100 when the
// row is still at 0 or close to it.
bool takePreRead(const IfProgressRow& read, int p)
{
    // The tests compare with the value the row holds now, so a repeated or falling percent below
    // 100 is dropped.
    const int cur = read.getCurrentPercent();
    if (p < 100)
        return p > cur;
    // With the row at 91 a 100 is taken, since 100 - 91 = 9; at 90 the distance is 10 and it is
    // dropped. A row still at 0 takes it too, which covers a reading that reports nothing in
    // between.
    return cur == 0 || p - cur < 10;
}

// A read percent of a page RIP: as the pre-RIP's, and 100 also when the page row counts no
// pages or is on its last page.
bool takeRead(const IfProgressRow& read, const IfProgressRow* pages, int p)
{
    // Reading can report 100 once for each page, so a 100 alone does not prove that the whole job
    // is read.
    const int cur = read.getCurrentPercent();
    if (p < 100)
        return p > cur;
    // The null test must stay first, because the later ones dereference pages. Example: on page 2
    // of 5 with the read row at 60, a 100 is dropped (distance 40); on page 5 it is taken whatever
    // the row shows. At 95 it is taken on any page, since the distance is 5.
    return !pages || pages->getPages() == 0 || pages->getCurrentPage() == pages->getPages() || cur == 0
        || p - cur < 10;
}

// Row 1 serves as the page row here, whichever kind of row the request put there. A request
// without a read row ignores the report.
void showRead(const AbMethodRequest::Rows& rows, int p, bool preRip)
{
    IfProgressRow* read = row(rows, 0);
    if (!read)
        return;
    // A dropped percent leaves the row untouched; completeRead makes up for a missing 100 when the
    // step ends.
    if (preRip ? takePreRead(*read, p) : takeRead(*read, row(rows, 1), p))
        read->notifyPercent(p);
}

// Switches to the phase on the first percent above 0 reported outside it: the row starts and
// the job gets the status (none: no status change).
template <class Status>
void enterPhase(int& phase, int target, const AbMethodRequest::Rows& rows, int p, Status status)
{
    // Reports of 0, 0, 3, 7 pass like this: the zeros switch nothing, 3 sets the phase, starts the
    // row and sets the status, and 7 is only shown. The test is against the current phase, so
    // coming back from the cut-data row to the render row counts as a new switch and repeats both
    // the start and the status.
    if (p > 0 && phase != target) {
        phase = target;
        if (IfProgressRow* r = row(rows, target))
            r->start();
        // The status is set even if the target row does not exist. Callers whose rows may lack the
        // target must therefore return before they get here.
        status();
    }
    // Shown after the switch, so the row is started before it receives its first percent above 0.
    // A 0 goes to the target row without changing the phase.
    if (IfProgressRow* r = row(rows, target))
        r->notifyPercent(p);
}

// Needed because takePreRead and takeRead may have held back the engine's last 100. A row already
// at 100 is not notified again.
void completeRead(const AbMethodRequest::Rows& rows)
{
    if (IfProgressRow* read = row(rows, 0); read && read->getCurrentPercent() < 100)
        read->notifyPercent(100);
}

void startFirst(const AbMethodRequest::Rows& rows)
{
    if (IfProgressRow* r = row(rows, 0))
        r->start();
}

// The page counter of a job's render or cut-data row: with the page total when the job is not
// panelled and is alone on its layout; none otherwise.
bool countsPages(LayoutDir* layout, JobDir& job)
{
    // A missing edit document counts as not panelled, and below a missing layout counts as a job
    // alone on it, so the page counter is the default.
    const std::shared_ptr<XmlEdit> edit = job.getEditParam();
    if (edit && edit->queryPaneling() != 0)
        return false;
    const std::shared_ptr<XmlLayout> lay = layout ? layout->getLayoutParam() : nullptr;
    return !lay || lay->queryJobCounts() <= 1;
}

// Without a spool document the total is 0.
int pageTotal(const std::shared_ptr<XmlSpool>& spool)
{
    return spool ? spool->queryPages() : 0;
}

// Changes the row it is given and returns the same pointer, not a copy, so that a total can be set
// inside an initialiser list.
std::shared_ptr<ProgressRowModel> withPages(std::shared_ptr<ProgressRowModel> r, int pages)
{
    r->setTotalPages(pages);
    return r;
}

// The documents of a page RIP, fetched in the engine's argument order. Values the job's files
// hold beyond what may be ripped are refused here, through the binding, before the engine runs.
struct RipDocs
{
    std::shared_ptr<XmlEnv> env;
    std::shared_ptr<XmlSpool> spool;
    // Stays null when the constructor is called with withRip false; such callers must not
    // dereference it.
    std::shared_ptr<XmlRip> rip;
    std::shared_ptr<XmlLayout> layout;
    std::shared_ptr<XmlPrint> print;
    std::shared_ptr<XmlEdit> edit;

    // The members hold shared ownership, so a RipDocs object kept in a local variable keeps its
    // documents alive for the whole engine call that receives references to them.
    RipDocs(AbRipNativeParent& binding, std::shared_ptr<XmlEnv> e, JobDir& job, LayoutDir& lay,
            const std::shared_ptr<XmlRip>& ripDoc, bool withRip)
        : env(std::move(e))
    {
        // Tests the member and not the parameter e, which has been moved from by now.
        need(env, "environment document");
        spool = job.getSpoolInfo();
        need(spool, "spool document");
        // The RIP-and-print operations take no RIP document; their callers pass nullptr with
        // withRip false and skip this check.
        if (withRip) {
            need(ripDoc, "RIP document");
            rip = ripDoc;
        }
        layout = lay._getLayoutParam();
        need(layout, "layout document");
        print = lay.getPrintParam();
        need(print, "print document");
        edit = job.getEditParam();
        need(edit, "edit document");
        // The job's own values are checked first; the print length is looked at only if they pass,
        // so at most one refusal is reported.
        QString refusal = EditValueCheck::jobRefusal(*edit, job.getInputFileName());
        if (refusal.isNull())
            refusal = EditValueCheck::printLengthRefusal(*print, job.getInputFileName());
        // Null means accepted. An empty string that is not null would count as a refusal, so the
        // checks must return a null QString for an accepted job.
        if (!refusal.isNull()) {
            // The binding is told before abnormalReturn, since that call ends the work here.
            binding.refuse(refusal);
            cmn::ExceptionUtil::abnormalReturn(refusal);
        }
    }
};

} // namespace

// --- the course of the pre-RIP and the page RIPs

template <class Base>
bool AbKivReadRequest<Base>::_setStart()
{
    // The base decides whether the step may start at all; if it says no, the read row is left
    // unstarted.
    if (!Base::_setStart())
        return false;
    startFirst(i_rows);
    return true;
}

template <class Base>
void AbKivReadRequest<Base>::_setFinish(int result)
{
    // Done before the base finishes the request, so the read row is complete by then. This does
    // not depend on the result.
    completeRead(i_rows);
    Base::_setFinish(result);
}

template <class Base>
int AbKivReadRequest<Base>::execute()
{
    // The virtual calls inside the lambdas reach the concrete class, so a subclass supplies only
    // _callEngine() and may extend the start and the finish.
    return RequestRun::run([this] { return _setStart(); }, [this] { return _callEngine(); },
                           [this](int result) { _setFinish(result); });
}

template <class Base>
void AbKivReadRequest<Base>::notifyReadPercentChanged(int percent)
{
    showRead(i_rows, percent, _isPreRead());
}

// The member templates are defined in this source file and the header declares these instances
// extern, so other units link to the ones made here. A further base class needs a line in both
// places.
template class AbKivReadRequest<AbIntakeRequest>;
template class AbKivReadRequest<AbRipJobRequest>;

// --- ReqKivPreRip

ReqKivPreRip::ReqKivPreRip(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                           std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                           std::shared_ptr<JobDir> job)
    : AbKivReadRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(job))
{
    // A virtual call from a constructor runs the version of the class under construction. That is
    // the right one here because the class is final.
    _initProgressContents();
}

QString ReqKivPreRip::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirJob);
}

void ReqKivPreRip::_initProgressContents()
{
    // The order must match IDX_READ = 0 and IDX_PRE_RIP = 1, by which the notify methods find
    // their rows.
    i_ctntPrgrs_a = {ProgressRows::preRead(), ProgressRows::preRip()};
    // The notify methods look only at i_rows, so it has to be filled from the new list.
    i_rows = i_ctntPrgrs_a;
}

int ReqKivPreRip::_callEngine()
{
    const std::shared_ptr<KivRip> rip = RequestRun::binding<KivRip>(*this);
    // Held in a local variable because need() hands on a reference; the document has to live until
    // preRip returns.
    const std::shared_ptr<XmlEnv> env = _getAppEnvClone();
    return rip->preRip(need(env, "environment document"), need(i_infSpool, "spool document"));
}

void ReqKivPreRip::_changeJobStatus(int status)
{
    // Without a job folder there is nowhere to write the status, and the progress rows carry on
    // without it.
    if (i_dirJob)
        AbJobStructure::writeJobStatus(*i_dirJob, status);
}

void ReqKivPreRip::notifyPercentChanged(int percent)
{
    enterPhase(i_idxPhase, IDX_PRE_RIP, i_rows, percent,
               [this] { _changeJobStatus(JobStatLiteral::IDX_SPOOL_EXEC); });
}

void ReqKivPreRip::notifyPageChanged(int page)
{
    // Goes to the pre-RIP row whatever the phase is, and sets its percent back to 0 so that the
    // row runs from the start for the new page. The phase stays as it is, so the next percent does
    // not start the row again.
    if (IfProgressRow* r = row(i_rows, IDX_PRE_RIP)) {
        r->notifyPage(page);
        r->notifyPercent(0);
    }
}

// --- the page RIPs

AbKivPageRipRequest::AbKivPageRipRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                         std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                                         std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job)
    : AbKivReadRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout), job,
                       job ? job->getRipInfo() : nullptr)
{
}

void AbKivPageRipRequest::notifyPageChanged(int page)
{
    // Before the first main percent above 0 the phase is still 0, so a page reported then goes to
    // the read row.
    if (IfProgressRow* r = row(i_rows, i_idxPhase))
        r->notifyPage(page);
}

// --- ReqKivColorRip

ReqKivColorRip::ReqKivColorRip(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                               std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                               std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                               std::shared_ptr<AbLocation> location, std::shared_ptr<CutInfo> cut)
    : ReqKivColorRip(Plain{}, printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                     std::move(job), std::move(location), std::move(cut))
{
    // Resolves to this class's version even while a subclass is being built. That is why the
    // white-plate RIP comes in through the Plain constructor and builds its rows in its own body.
    _initProgressContents();
    _takeRows();
}

// The cut mode is read from i_infCut, not from the parameter, which has already been moved from.
// This relies on i_infCut being declared before i_nmCutMode. No cut information means mode 0.
ReqKivColorRip::ReqKivColorRip(Plain, int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                               std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                               std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                               std::shared_ptr<AbLocation> location, std::shared_ptr<CutInfo> cut)
    : AbKivPageRipRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                          std::move(job))
    , i_lctn(std::move(location))
    , i_infCut(std::move(cut))
    , i_nmCutMode(i_infCut ? i_infCut->queryCut() : 0)
{
}

// Must run after _initProgressContents(), otherwise the notify methods would find no rows.
void ReqKivColorRip::_takeRows()
{
    i_rows = i_ctntPrgrs_a;
}

QString ReqKivColorRip::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirJob);
}

void ReqKivColorRip::_initProgressContents()
{
    // Without a page counter the total is set to 0 as well, so both rows built here agree on
    // whether they count.
    const bool pages = i_dirJob && countsPages(i_dirLay.get(), *i_dirJob);
    const Counter counter = pages ? Counter::Page : Counter::None;
    const int total = pages ? pageTotal(i_infSpool) : 0;
    // Mode 1 on a 4-page job alone on its layout gives read, render (4 pages) and cut data (4
    // pages), with the cut data at index 2.
    if (i_nmCutMode == 1) {
        i_ctntPrgrs_a = {ProgressRows::read(), withPages(ProgressRows::render(counter), total),
                         withPages(ProgressRows::cutData(counter), total)};
        i_idxCutData = 2;
    } else if (i_nmCutMode == 2) {
        // With no render row, the cut-data row moves up to index 1, the place IDX_RENDER names in
        // the other modes.
        i_ctntPrgrs_a = {ProgressRows::read(), withPages(ProgressRows::cutData(counter), total)};
        i_idxCutData = 1;
    } else {
        i_ctntPrgrs_a = {ProgressRows::read(), withPages(ProgressRows::render(counter), total)};
        // -1 tells notifyCutDataPercentChanged that there is no such row.
        i_idxCutData = -1;
    }
}

int ReqKivColorRip::_callEngine()
{
    const std::shared_ptr<KivRip> rip = RequestRun::binding<KivRip>(*this);
    // The binding has to be fetched first, because RipDocs reports a refusal through it.
    RipDocs d(*rip, _getAppEnvClone(), need(i_dirJob, "job"), need(i_dirLay, "layout"), i_infRip, true);
    return rip->colorRip(*d.env, *d.spool, *d.rip, *d.layout, *d.print, *d.edit, need(i_lctn, "location"),
                         need(i_infCut, "cut information"));
}

void ReqKivColorRip::notifyPercentChanged(int percent)
{
    // In mode 2 row 1 is the cut-data row. A main percent let through would move that row and set
    // the rendering status.
    if (i_nmCutMode == 2)
        return;
    enterPhase(i_idxPhase, IDX_RENDER, i_rows, percent,
               [this] { _changeJobStatus(JobStatLiteral::IDX_EXEC_RENDER); });
}

void ReqKivColorRip::notifyCutDataPercentChanged(int percent)
{
    // Both tests are needed: the white-plate RIP keeps the mode of its cut information but has no
    // cut-data row. With mode 1 there, only the index of -1 stops the report.
    if (i_nmCutMode == 0 || i_idxCutData < 0)
        return;
    enterPhase(i_idxPhase, i_idxCutData, i_rows, percent,
               [this] { _changeJobStatus(JobStatLiteral::IDX_EXEC_CUT_DATA); });
}

// --- ReqKivWhiteGenerateRip

ReqKivWhiteGenerateRip::ReqKivWhiteGenerateRip(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                               std::shared_ptr<AbMethodRequest> previous,
                                               std::shared_ptr<KivRip> binding, std::shared_ptr<LayoutDir> layout,
                                               std::shared_ptr<JobDir> job, std::shared_ptr<LocationPages> pages,
                                               std::shared_ptr<CutInfo> cut)
    : ReqKivColorRip(Plain{}, printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                     std::move(job), std::move(pages), std::move(cut))
{
    _initProgressContents();
    _takeRows();
}

void ReqKivWhiteGenerateRip::_initProgressContents()
{
    // One plate for the white itself plus one for each of the two compositions that is switched
    // on, so the total is 1 to 3. A value that is not set counts as off, and so does a missing
    // edit document.
    int plates = 1;
    if (const std::shared_ptr<XmlEdit> edit = i_dirJob ? i_dirJob->getEditParam() : nullptr) {
        if (edit->getSpecialColorComposition().value_or(false))
            ++plates;
        if (edit->getClearComposition().value_or(false))
            ++plates;
    }
    // The counter counts plates here, so neither the job's page total nor countsPages() is used.
    i_ctntPrgrs_a = {ProgressRows::read(), withPages(ProgressRows::render(Counter::Page), plates)};
    i_idxCutData = -1;
}

int ReqKivWhiteGenerateRip::_callEngine()
{
    const std::shared_ptr<KivRip> rip = RequestRun::binding<KivRip>(*this);
    RipDocs d(*rip, _getAppEnvClone(), need(i_dirJob, "job"), need(i_dirLay, "layout"), i_infRip, true);
    // The location is kept as an AbLocation by the base class, while this operation needs the page
    // form. The cast gives null for a null location too, and the dereference below relies on
    // abnormalReturn not coming back.
    auto* pages = dynamic_cast<LocationPages*>(i_lctn.get());
    if (!pages)
        cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No plate location for the request"));
    return rip->whiteGenerateRip(*d.env, *d.spool, *d.rip, *d.layout, *d.print, *d.edit, *pages,
                                 need(i_infCut, "cut information"));
}

// --- ReqKivColorRipPrint

ReqKivColorRipPrint::ReqKivColorRipPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                         std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                                         std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                                         std::shared_ptr<LocationPages> pages, std::shared_ptr<CutInfo> cut,
                                         std::shared_ptr<AbPropOutPort> port)
    : AbKivPageRipRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                          std::move(job))
    , i_lctnPages(std::move(pages))
    , i_infCut(std::move(cut))
    , i_propPort(std::move(port))
    , i_nmCutMode(i_infCut ? i_infCut->queryCut() : 0)
{
    // Marks the request as one that prints; ReqKivTile sets the same flag from its table entry.
    i_bReqPrint = true;
    // ReqKivWhiteGenerateRipPrint inherits this constructor and does not override the rows, so it
    // gets the same ones.
    _initProgressContents();
    i_rows = i_ctntPrgrs_a;
}

QString ReqKivColorRipPrint::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirJob);
}

void ReqKivColorRipPrint::_initProgressContents()
{
    // Unlike the plain colour RIP, the pages are counted here even for a panelled job or a shared
    // layout.
    const int total = pageTotal(i_infSpool);
    i_ctntPrgrs_a = {ProgressRows::read(), withPages(ProgressRows::ripAndPrint(Counter::Page), total)};
    // Any mode other than 0 adds the row at index 2 = IDX_CUT_DATA; the RIP-and-print row is there
    // in every mode.
    if (i_nmCutMode != 0)
        i_ctntPrgrs_a.append(withPages(ProgressRows::cutData(Counter::Page), total));
}

int ReqKivColorRipPrint::_callEngine()
{
    const std::shared_ptr<KivRip> rip = RequestRun::binding<KivRip>(*this);
    // The pages go to the printer as they are rasterised, so no RIP document is asked for and
    // d.rip stays null.
    RipDocs d(*rip, _getAppEnvClone(), need(i_dirJob, "job"), need(i_dirLay, "layout"), nullptr, false);
    return rip->colorRipPrint(*d.env, *d.spool, *d.layout, *d.print, *d.edit, need(i_lctnPages, "location"),
                              need(i_infCut, "cut information"), need(i_propPort, "port settings"));
}

void ReqKivColorRipPrint::notifyPercentChanged(int percent)
{
    enterPhase(i_idxPhase, IDX_RIPnPRN, i_rows, percent,
               [this] { _changeJobStatus(JobStatLiteral::IDX_EXEC_RIP_AND); });
}

void ReqKivColorRipPrint::notifyCutDataPercentChanged(int percent)
{
    // In mode 0 there is no row 2. Without this return enterPhase would still change the phase and
    // set the cut-data status.
    if (i_nmCutMode == 0)
        return;
    enterPhase(i_idxPhase, IDX_CUT_DATA, i_rows, percent,
               [this] { _changeJobStatus(JobStatLiteral::IDX_EXEC_CUT_DATA); });
}

// Differs from the colour version only in the engine operation; rows, phases and statuses are
// inherited.
int ReqKivWhiteGenerateRipPrint::_callEngine()
{
    const std::shared_ptr<KivRip> rip = RequestRun::binding<KivRip>(*this);
    RipDocs d(*rip, _getAppEnvClone(), need(i_dirJob, "job"), need(i_dirLay, "layout"), nullptr, false);
    return rip->whiteGenerateRipPrint(*d.env, *d.spool, *d.layout, *d.print, *d.edit,
                                      need(i_lctnPages, "location"), need(i_infCut, "cut information"),
                                      need(i_propPort, "port settings"));
}

// --- the separation RIPs

namespace kivrips {

//                                kind                    progress key    engine operation   page total
const SeparationRipKind AppRip{MethodKind::KivAppRip, "KivAppRIP{0}", &KivRip::appRip, true};
// The header declares these constants extern, which gives them external linkage. Each unit that
// uses one as a template argument thus names the same object and the same class.
const SeparationRipKind RipRip{MethodKind::KivRipRip, "KivRipRIP{0}", &KivRip::ripRip, false};

} // namespace kivrips

// Kind is bound at compile time, so each table entry makes a class of its own with its own key,
// operation and rows.
template <const SeparationRipKind& Kind>
ReqKivSeparationRip<Kind>::ReqKivSeparationRip(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                               std::shared_ptr<AbMethodRequest> previous,
                                               std::shared_ptr<KivRip> binding, std::shared_ptr<LayoutDir> layout,
                                               std::shared_ptr<JobDir> job, std::shared_ptr<LocationPages> pages)
    : AbKivPageRipRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                          std::move(job))
    , i_lctnPages(std::move(pages))
{
    _initProgressContents();
    i_rows = i_ctntPrgrs_a;
}

template <const SeparationRipKind& Kind>
QString ReqKivSeparationRip<Kind>::_getProgressKey() const
{
    return RequestRun::folderKey(Kind.progressKey, i_dirJob);
}

template <const SeparationRipKind& Kind>
void ReqKivSeparationRip<Kind>::_initProgressContents()
{
    std::shared_ptr<ProgressRowModel> render = ProgressRows::render(Counter::Page);
    // The row has a page counter in either case; without a total it shows pages but no end to
    // count towards.
    if (Kind.pageTotal)
        render = withPages(render, pageTotal(i_infSpool));
    i_ctntPrgrs_a = {ProgressRows::read(), render};
}

template <const SeparationRipKind& Kind>
int ReqKivSeparationRip<Kind>::_callEngine()
{
    const std::shared_ptr<KivRip> rip = RequestRun::binding<KivRip>(*this);
    RipDocs d(*rip, _getAppEnvClone(), need(i_dirJob, "job"), need(i_dirLay, "layout"), i_infRip, true);
    // Kind.operation is a pointer to a member function. The outer parentheses are needed because a
    // call binds more tightly than the .* operator.
    return ((*rip).*Kind.operation)(*d.env, *d.spool, *d.rip, *d.layout, *d.print, *d.edit,
                                    need(i_lctnPages, "location"));
}

template <const SeparationRipKind& Kind>
void ReqKivSeparationRip<Kind>::notifyPercentChanged(int percent)
{
    enterPhase(i_idxPhase, IDX_RENDER, i_rows, percent,
               [this] { _changeJobStatus(JobStatLiteral::IDX_EXEC_RENDER); });
}

template <const SeparationRipKind& Kind>
void ReqKivSeparationRip<Kind>::notifyPageChanged(int page)
{
    // Replaces the base version, which follows the phase: here a page reaches the render row even
    // if it is reported before the first render percent.
    if (IfProgressRow* r = row(i_rows, IDX_RENDER))
        r->notifyPage(page);
}

// One instance for each table entry, matching the extern declarations in the header; a new entry
// needs both.
template class ReqKivSeparationRip<kivrips::AppRip>;
template class ReqKivSeparationRip<kivrips::RipRip>;

// --- tiles

namespace {

// Every read percent is shown; reading at its end starts the render or print row.
void showTileRead(const AbMethodRequest::Rows& rows, int p)
{
    // No filter as in showRead: a tile is read once, and a percent that falls is passed on as
    // well.
    if (IfProgressRow* read = row(rows, 0))
        read->notifyPercent(p);
    // The second row starts here, when reading ends, and not on its own first percent.
    // showTilePercent therefore starts nothing.
    if (p >= 100) {
        if (IfProgressRow* next = row(rows, 1))
            next->start();
    }
}

void showTilePercent(int& phase, const AbMethodRequest::Rows& rows, int p)
{
    // Only records the phase; unlike enterPhase it neither starts the row nor sets a job status.
    if (p > 0 && phase != 1)
        phase = 1;
    if (IfProgressRow* r = row(rows, 1))
        r->notifyPercent(p);
}

} // namespace

namespace kivrips {

//                            kind                        progress key             into the RIP document  to the printer
const TileRipKind TileRip{MethodKind::KivTileRip, "KivTileRIP{0}-{1}", &KivRip::tileRip, nullptr};
// Exactly one of the two operations is set in each entry. The tile code tests ripPrint to tell the
// variants apart, so an entry must never fill both or neither.
const TileRipKind TileRipPrint{MethodKind::KivTileRipPrint, "KivTileRIPnPrn{0}-{1}", nullptr, &KivRip::tileRipPrint};

} // namespace kivrips

// The plain RIP is treated as copy 1 of 1 with no port settings, so isLastPrint() is true for it.
template <const TileRipKind& Kind>
ReqKivTile<Kind>::ReqKivTile(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                             std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                             std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                             std::shared_ptr<LocationTiles> tiles, std::shared_ptr<CutInfo> cut, const QPoint& tile,
                             const QList<QPoint>& ripTiles)
    : ReqKivTile(printerNo, structure, std::move(previous), std::move(binding), std::move(layout), std::move(job),
                 std::move(tiles), std::move(cut), nullptr, 1, 1, tile, ripTiles)
{
}

// The job pointer is copied to the base rather than moved, because the same argument list also
// reads it for the tile's information and the order of evaluation is not fixed.
template <const TileRipKind& Kind>
ReqKivTile<Kind>::ReqKivTile(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                             std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<KivRip> binding,
                             std::shared_ptr<LayoutDir> layout, std::shared_ptr<JobDir> job,
                             std::shared_ptr<LocationTiles> tiles, std::shared_ptr<CutInfo> cut,
                             std::shared_ptr<AbPropOutPort> port, int copy, int copies, const QPoint& tile,
                             const QList<QPoint>& tilesOfRun)
    : AbTileJobRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout), job,
                       job ? job->getTileInfo(tile.x(), tile.y()) : nullptr, tile, tilesOfRun)
    , i_lctnTiles(std::move(tiles))
    , i_infCut(std::move(cut))
    , i_propPort(std::move(port))
    , i_curPrint(copy)
    , i_nPrints(copies)
{
    i_bReqPrint = Kind.ripPrint != nullptr;
    _initProgressContents();
    i_rows = i_ctntPrgrs_a;
}

template <const TileRipKind& Kind>
QString ReqKivTile<Kind>::_getProgressKey() const
{
    return RequestRun::tileKey(Kind.progressKey, i_ptTile);
}

template <const TileRipKind& Kind>
void ReqKivTile<Kind>::_initProgressContents()
{
    if (!Kind.ripPrint) {
        i_ctntPrgrs_a = {ProgressRows::read(), ProgressRows::render(Counter::None)};
        return;
    }
    // Copy 2 of 3 leaves its list empty; _setStart() then passes the empty i_rows to
    // RequestRun::startCopy.
    if (i_curPrint > 1)
        return;
    // Copy 1 of 3 gets Times counters with a total of 3; a single copy gets no counter, though its
    // total is still set to 1.
    const Counter counter = i_nPrints > 1 ? Counter::Times : Counter::None;
    i_ctntPrgrs_a = {ProgressRows::read(counter), ProgressRows::ripAndPrint(counter)};
    for (const auto& r : i_ctntPrgrs_a)
        r->setTotalTimes(i_nPrints);
}

template <const TileRipKind& Kind>
bool ReqKivTile<Kind>::_setStart()
{
    if (!AbTileJobRequest::_setStart())
        return false;
    // A copy of a run may have no rows of its own, so it starts through startCopy with its copy
    // number; the plain RIP simply starts its read row.
    if (Kind.ripPrint)
        RequestRun::startCopy(*this, i_rows, i_curPrint);
    else
        startFirst(i_rows);
    return true;
}

template <const TileRipKind& Kind>
int ReqKivTile<Kind>::execute()
{
    // Nothing raises the read row to 100 at the end here, as this class does not derive from
    // AbKivReadRequest.
    return RequestRun::run([this] { return _setStart(); },
                           [this] {
                               const std::shared_ptr<KivRip> rip = RequestRun::binding<KivRip>(*this);
                               const bool prints = Kind.ripPrint != nullptr;
                               // The RIP document is demanded only for the plain RIP, whose
                               // operation writes into it.
                               RipDocs d(*rip, _getAppEnvClone(), need(i_dirJob, "job"), need(i_dirLay, "layout"),
                                         prints ? nullptr : i_infRip, !prints);
                               if (prints)
                                   return ((*rip).*Kind.ripPrint)(*d.env, *d.spool, *d.layout, *d.print, *d.edit,
                                                                  need(i_lctnTiles, "tile location"),
                                                                  need(i_infCut, "cut information"),
                                                                  need(i_propPort, "port settings"), i_ptTile.x(),
                                                                  i_ptTile.y());
                               // Reached only when ripPrint is null, which by the table means that
                               // rip is set.
                               return ((*rip).*Kind.rip)(*d.env, *d.spool, *d.rip, *d.layout, *d.print, *d.edit,
                                                         need(i_lctnTiles, "tile location"),
                                                         need(i_infCut, "cut information"), i_ptTile.x(),
                                                         i_ptTile.y());
                           },
                           [this](int result) { _setFinish(result); });
}

template <const TileRipKind& Kind>
void ReqKivTile<Kind>::notifyReadPercentChanged(int percent)
{
    showTileRead(i_rows, percent);
}

template <const TileRipKind& Kind>
void ReqKivTile<Kind>::notifyPercentChanged(int percent)
{
    showTilePercent(i_idxPhase, i_rows, percent);
}

// The two instances the header declares extern; their members are compiled only here.
template class ReqKivTile<kivrips::TileRip>;
template class ReqKivTile<kivrips::TileRipPrint>;

} // namespace rip
