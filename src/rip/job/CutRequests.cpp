/*
 * Defines the parts of the cut requests that need the full types: the constructor of their base,
 * the row of the call table and the template instances. A request gets its copy numbers and layout
 * from the base and its engine call from the row.
 */
#include "rip/job/CutRequests.h"

#include "rip/dir/LayoutDir.h"
#include "rip/dll/CommandCut.h"
#include "rip/job/ProgressRows.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"

namespace rip {

// --- the common course

template class AbCopyRunRequest<AbNativeRequest, CommandCut>;

AbCutJobRequest::AbCutJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                 std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<AbRipNativeParent> binding,
                                 std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbPropOutPort> port, int cut,
                                 int cuts)
    : AbCopyRunRequest(printerNo, structure, std::move(previous), std::move(binding))
    , i_dirLay(std::move(layout))
    , i_propPort(std::move(port))
    , i_curCut(cut)
    , i_nCuts(cuts)
{
    // Marks the cut as a print step of its printer, although no ink is involved.
    i_bReqPrint = true;
}

// --- the call table

namespace cutcalls {

//                                       kind                        progress key       row                          apart  location missing  with cut information          without
const CutCall<LocationPages> ColorPagesCut{MethodKind::ColorPagesCut, "ColorPagesCut{0}", ProgressRows::KEY_CMD_CUT, false, "location", &CommandCut::colorPagesCut, nullptr};

} // namespace cutcalls

// Instantiated once here, below the row it is bound to; the header's extern declaration keeps
// other sources from making their own.
template class ReqLayoutCall<AbCutJobRequest, CommandCut, LocationPages, cutcalls::ColorPagesCut>;

} // namespace rip
