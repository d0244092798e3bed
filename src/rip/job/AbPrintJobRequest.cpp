#include "rip/job/AbPrintJobRequest.h"

namespace rip {

AbPrintJobRequest::AbPrintJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                                     std::shared_ptr<AbMethodRequest> previous,
                                     std::shared_ptr<AbRipNativeParent> binding, std::shared_ptr<LayoutDir> layout,
                                     std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : AbNativeRequest(printerNo, structure, std::move(previous), std::move(binding))
    , i_dirLay(std::move(layout))
    , i_propPort(std::move(port))
    , i_curPrint(copy)
    , i_nPrints(copies)
{
    i_bReqPrint = true;
}

} // namespace rip
