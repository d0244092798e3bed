#pragma once

#include "rip/job/AbCopyRunRequest.h"
#include "rip/job/AbNativeRequest.h"
#include "rip/job/ReqLayoutCall.h"

#include <memory>

namespace rip {

class AbPropOutPort;
class CommandCut;
class LayoutDir;
class LocationPages;

extern template class AbCopyRunRequest<AbNativeRequest, CommandCut>;

// The base of the cut requests, the twin of the print requests: one copy of a layout's cut data
// sent through one CommandCut binding, a print step of its printer, with the rows of a run of
// copies (AbCopyRunRequest).
class AbCutJobRequest : public AbCopyRunRequest<AbNativeRequest, CommandCut>
{
public:
    std::shared_ptr<LayoutDir> getLayoutDir() const { return i_dirLay; }
    std::shared_ptr<AbPropOutPort> getPortProperty() const { return i_propPort; }
    int getCutNumber() const { return i_curCut; }
    int getCutCount() const { return i_nCuts; }
    bool isLastCut() const { return i_curCut == i_nCuts; }

protected:
    AbCutJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                    std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<AbRipNativeParent> binding,
                    std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbPropOutPort> port, int cut, int cuts);

    int _getCopy() const override { return i_curCut; }
    int _getCopies() const override { return i_nCuts; }

    const std::shared_ptr<LayoutDir> i_dirLay;
    const std::shared_ptr<AbPropOutPort> i_propPort;
    const int i_curCut;
    const int i_nCuts;
};

// The cut call table: a row tells one cut request from another (LayoutCall); a cut row is never
// drawn apart from the request before it.
template <class Location>
using CutCall = LayoutCall<CommandCut, Location>;

// A cut request of one row of the call table.
template <class Location, const CutCall<Location>& Call>
using ReqCut = ReqLayoutCall<AbCutJobRequest, CommandCut, Location, Call>;

// The call table's rows.
namespace cutcalls {
extern const CutCall<LocationPages> ColorPagesCut;
} // namespace cutcalls

// The cut of the pages of a colour layout.
using ReqColorPagesCut = ReqCut<LocationPages, cutcalls::ColorPagesCut>;

extern template class ReqLayoutCall<AbCutJobRequest, CommandCut, LocationPages, cutcalls::ColorPagesCut>;

} // namespace rip
