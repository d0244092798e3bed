#include "rip/job/CutRequests.h"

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

// --- the common course

template class AbCopyRunRequest<AbNativeRequest, CommandCut>;

AbCutJobRequest::AbCutJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                 std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandCut> binding,
                                 std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbPropOutPort> port, int cut,
                                 int cuts)
    : AbCopyRunRequest(printerNo, structure, std::move(previous), std::move(binding))
    , i_dirLay(std::move(layout))
    , i_propPort(std::move(port))
    , i_curCut(cut)
    , i_nCuts(cuts)
{
    i_bReqPrint = true;
    _initProgressContents();
}

std::shared_ptr<IfProgressRow> AbCutJobRequest::_newRow() const
{
    return ProgressRows::cmdCut(false);
}

// --- the call table

namespace cutcalls {

//                                       kind                        progress key       location missing  library call
const CutCall<LocationPages> ColorPagesCut{MethodKind::ColorPagesCut, "ColorPagesCut{0}", "location", &CommandCut::colorPagesCut};

} // namespace cutcalls

// --- a request of a row

template <class Location, const CutCall<Location>& Call>
ReqCut<Location, Call>::ReqCut(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                               std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandCut> binding,
                               std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
                               std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int cutNo, int cuts)
    : AbCutJobRequest(printerNo, structure, std::move(previous), std::move(binding), std::move(layout), std::move(port),
                      cutNo, cuts)
    , i_location(std::move(location))
    , i_infCut(std::move(cut))
{
}

template <class Location, const CutCall<Location>& Call>
QString ReqCut<Location, Call>::_getProgressKey() const
{
    return RequestRun::folderKey(Call.progressKey, i_dirLay);
}

template <class Location, const CutCall<Location>& Call>
int ReqCut<Location, Call>::_callLibrary(CommandCut& cut)
{
    RequestRun::LayoutDocs d(_getAppEnvClone(), need(i_dirLay, "layout"));
    return (cut.*Call.operation)(*d.env, *d.layout, *d.print, need(i_location, Call.location),
                                 need(i_infCut, "cut information"), need(i_propPort, "port settings"));
}

template class ReqCut<LocationPages, cutcalls::ColorPagesCut>;

} // namespace rip
