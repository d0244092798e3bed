#include "rip/job/CutRequests.h"

#include "cmn/util/MessageFormat.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/CommandCut.h"
#include "rip/job/ProgressRows.h"
#include "rip/job/RequestRun.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

using RequestRun::need;

AbCutJobRequest::AbCutJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                 std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandCut> binding,
                                 std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbPropOutPort> port, int cut,
                                 int cuts)
    : AbNativeRequest(printerNo, structure, std::move(previous), std::move(binding))
    , i_dirLay(std::move(layout))
    , i_propPort(std::move(port))
    , i_curCut(cut)
    , i_nCuts(cuts)
{
    i_bReqPrint = true;
    _initProgressContents();
}

void AbCutJobRequest::_initProgressContents()
{
    if (i_curCut > 1)
        return;
    const auto r = ProgressRows::cmdCut(false);
    r->setTotalTimes(i_nCuts);
    i_ctntPrgrs_a = {r};
    i_rows = i_ctntPrgrs_a;
}

bool AbCutJobRequest::_setStart()
{
    if (!AbNativeRequest::_setStart())
        return false;
    RequestRun::startCopy(*this, i_rows, i_curCut);
    return true;
}

int AbCutJobRequest::execute()
{
    return RequestRun::run([this] { return _setStart(); },
                           [this] { return _callLibrary(*RequestRun::binding<CommandCut>(*this)); },
                           [this](int result) { _setFinish(result); });
}

void AbCutJobRequest::notifyPercentChanged(int percent)
{
    if (IfProgressRow* r = RequestRun::row(i_rows, 0))
        r->notifyPercent(percent);
}

ReqColorPagesCut::ReqColorPagesCut(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                   std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandCut> binding,
                                   std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPages> pages,
                                   std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int cutNo,
                                   int cuts)
    : AbCutJobRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                      std::move(port), cutNo, cuts)
    , i_lctnPages(std::move(pages))
    , i_infCut(std::move(cut))
{
}

QString ReqColorPagesCut::_getProgressKey() const
{
    return RequestRun::folderKey(PROGRESS_KEY, i_dirLay);
}

int ReqColorPagesCut::_callLibrary(CommandCut& cut)
{
    const std::shared_ptr<XmlEnv> env = _getAppEnvClone();
    need(env, "environment document");
    LayoutDir& layout = need(i_dirLay, "layout");
    const std::shared_ptr<XmlLayout> lay = layout._getLayoutParam();
    need(lay, "layout document");
    const std::shared_ptr<XmlPrint> print = layout.getPrintParam();
    need(print, "print document");
    return cut.colorPagesCut(*env, *lay, *print, need(i_lctnPages, "location"), need(i_infCut, "cut information"),
                             need(i_propPort, "port settings"));
}

} // namespace rip
