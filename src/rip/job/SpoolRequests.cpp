/*
 * Runs one copy of a printer-data print, the analysis of a new input and the inspection of its
 * raster previews through native library bindings. The two intake requests pass three steps to
 * RequestRun::run: a start that can refuse, the library call, and a finish that receives the
 * call's int result. The print supplies just its library call, its row and its copy numbers to the
 * copy-run base. Documents taken from the job at construction are put through need right before
 * the call, together with a fresh clone of the environment document.
 */
#include "rip/job/SpoolRequests.h"

#include "cmn/util/MessageFormat.h"
#include "rip/bmf/BmfIo.h"
#include "rip/dir/JobDir.h"
#include "rip/dll/BmfAccess.h"
#include "rip/dll/CommandPrint.h"
#include "rip/dll/PsAnalyze.h"
#include "rip/job/ProgressRows.h"
#include "rip/job/RequestRun.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlSpool.h"
#include "rip/properties/XmlVxl.h"

namespace rip {

using RequestRun::need;

namespace {

// A null job, or a job without a printer-data document, gives null here, so construction still
// completes; the pointer goes through need when the library is called.
std::shared_ptr<XmlVxl> vxlInfoOf(const std::shared_ptr<JobDir>& job)
{
    std::shared_ptr<XmlVxl> vxl = job ? job->getVxlInfo() : nullptr;
    if (vxl)
        vxl->setVxlFilePath(job->_getInputFilePath());
    return vxl;
}

} // namespace

// --- the printer-data file print

AbVxlJobRequest::AbVxlJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                 std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                                 std::shared_ptr<JobDir> job, std::shared_ptr<AbPropOutPort> port, int copy,
                                 int copies)
    : AbNativeRequest(printerNo, structure, std::move(previous), std::move(binding))
    , i_dirJob(std::move(job))
    , i_infVxl(vxlInfoOf(i_dirJob))
    , i_propPort(std::move(port))
    , i_curPrint(copy)
    , i_nPrints(copies)
{
    // The flag is inherited, so it is set in the body and not in the initializer list. That list
    // reads i_dirJob for i_infVxl because job is already moved from, which relies on i_dirJob
    // being declared first.
    i_bReqPrint = true;
}

// Matches the extern template declaration in the header: the base's members are instantiated here
// once, and users of the header link against them.
template class AbCopyRunRequest<AbVxlJobRequest, CommandPrint>;

ReqVxlPrint::ReqVxlPrint(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                         std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandPrint> binding,
                         std::shared_ptr<JobDir> job, std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbCopyRunRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(job), std::move(port),
                       copy, copies)
{
    // Called from the final class because virtual calls made inside a base constructor would not
    // reach overrides such as _newRow and _getCopy.
    _initProgressContents();
}

QString ReqVxlPrint::_getProgressKey() const
{
    // The copy number is not passed, so it plays no part in the key of a job's print.
    return RequestRun::folderKey(PROGRESS_KEY, i_dirJob);
}

std::shared_ptr<IfProgressRow> ReqVxlPrint::_newRow() const
{
    return ProgressRows::print();
}

int ReqVxlPrint::_callLibrary(CommandPrint& print)
{
    const std::shared_ptr<XmlEnv> env = _getAppEnvClone();
    return print.vxlPrint(need(env, "environment document"), need(i_infVxl, "printer-data document"),
                          need(i_propPort, "port settings"));
}

// --- the input analysis

ReqPsAnalyze::ReqPsAnalyze(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                           std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<PsAnalyze> binding,
                           std::shared_ptr<JobDir> job)
    : AbIntakeRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(job))
{
}

int ReqPsAnalyze::execute()
{
    return RequestRun::run([this] { return _setStart(); },
                           [this] {
                               const std::shared_ptr<PsAnalyze> analyze = RequestRun::binding<PsAnalyze>(*this);
                               const std::shared_ptr<XmlEnv> env = _getAppEnvClone();
                               return analyze->analyzeFile(need(env, "environment document"),
                                                           need(i_infSpool, "spool document"));
                           },
                           [this](int result) { _setFinish(result); });
}

// --- the raster-preview inspection

ReqInspectBmf::ReqInspectBmf(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                             std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<BmfAccess> binding,
                             std::shared_ptr<JobDir> job)
    : AbIntakeRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(job))
    , i_ioBmf(i_dirJob ? std::make_unique<BmfIo>(*i_dirJob) : nullptr)
{
    _initProgressContents();
}

// Defined here, where BmfIo is a complete type; the header just forward-declares it, and the
// unique_ptr needs the full type to delete it.
ReqInspectBmf::~ReqInspectBmf() = default;

QString ReqInspectBmf::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirJob);
}

void ReqInspectBmf::_initProgressContents()
{
    // Both containers hold the same row. The notifications and setPages go through i_rows, so a
    // change to one assignment must be made to the other.
    i_ctntPrgrs_a = {ProgressRows::inspectBmf()};
    i_rows = i_ctntPrgrs_a;
}

// Replaces the file object made by the constructor, so a pointer taken earlier from getBmfIo is no
// longer valid after this call.
void ReqInspectBmf::setPages(int pages)
{
    i_nPages = pages;
    if (i_dirJob)
        i_ioBmf = std::make_unique<BmfIo>(*i_dirJob);
    if (IfProgressRow* r = RequestRun::row(i_rows, IDX_BMF))
        r->setTotalPages(pages);
}

int ReqInspectBmf::execute()
{
    return RequestRun::run(
        [this] {
            if (!_setStart())
                return false;
            // The row starts after _setStart has accepted the request; a refused start leaves it
            // untouched.
            if (IfProgressRow* r = RequestRun::row(i_rows, IDX_BMF))
                r->start();
            return true;
        },
        [this] {
            const std::shared_ptr<BmfAccess> access = RequestRun::binding<BmfAccess>(*this);
            const std::shared_ptr<XmlEnv> env = _getAppEnvClone();
            // Without a job neither the constructor nor setPages makes the file object, so this is
            // tested before it is dereferenced below.
            if (!i_ioBmf)
                cmn::ExceptionUtil::abnormalReturn(QStringLiteral("No raster-preview file for the request"));
            return access->inspectBmf(need(env, "environment document"), need(i_infSpool, "spool document"),
                                      *i_ioBmf);
        },
        [this](int result) { _setFinish(result); });
}

void ReqInspectBmf::notifyPageChanged(int page)
{
    if (IfProgressRow* r = RequestRun::row(i_rows, IDX_BMF)) {
        r->notifyPage(page);
        // Percentages count within one page, so each new page starts again from 0.
        r->notifyPercent(0);
    }
}

void ReqInspectBmf::notifyPercentChanged(int percent)
{
    if (IfProgressRow* r = RequestRun::row(i_rows, IDX_BMF))
        r->notifyPercent(percent);
}

} // namespace rip
