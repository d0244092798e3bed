#pragma once

#include "rip/job/AbCopyRunRequest.h"
#include "rip/job/AbNativeRequest.h"

#include <memory>

namespace rip {

class AbPropOutPort;
class CommandCut;
class CutInfo;
class LayoutDir;
class LocationPages;
class XmlEnv;
class XmlLayout;
class XmlPrint;

extern template class AbCopyRunRequest<AbNativeRequest, CommandCut>;

// The base of the cut requests, the twin of the print requests: one copy of a layout's cut data
// sent through one CommandCut binding, a print step of its printer, with the rows of a run of
// copies (AbCopyRunRequest): the cut row is never drawn apart from the request before it.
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
                    std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandCut> binding,
                    std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbPropOutPort> port, int cut, int cuts);

    int _getCopy() const override { return i_curCut; }
    int _getCopies() const override { return i_nCuts; }
    std::shared_ptr<IfProgressRow> _newRow() const override;

    const std::shared_ptr<LayoutDir> i_dirLay;
    const std::shared_ptr<AbPropOutPort> i_propPort;
    const int i_curCut;
    const int i_nCuts;
};

// What tells one cut request from another: its kind, the pattern of its progress key, what its
// location is called when it is missing and its call of the cut library. The rows are in
// CutRequests.cpp.
template <class Location>
struct CutCall
{
    using Operation = int (CommandCut::*)(const XmlEnv&, XmlLayout&, XmlPrint&, Location&, CutInfo&, AbPropOutPort&);

    MethodKind kind;
    const char* progressKey;
    const char* location;
    Operation operation;
};

// A cut request of one row of the call table.
template <class Location, const CutCall<Location>& Call>
class ReqCut final : public AbCutJobRequest
{
public:
    ReqCut(int printerNo, const std::shared_ptr<AbJobStructure>& structure, std::shared_ptr<AbMethodRequest> previous,
           std::shared_ptr<CommandCut> binding, std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
           std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int cutNo, int cuts);

    MethodKind getMethodKind() const override { return Call.kind; }
    std::shared_ptr<Location> getLocation() const { return i_location; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandCut& cut) override;

private:
    const std::shared_ptr<Location> i_location;
    const std::shared_ptr<CutInfo> i_infCut;
};

// The call table's rows.
namespace cutcalls {
extern const CutCall<LocationPages> ColorPagesCut;
} // namespace cutcalls

// The cut of the pages of a colour layout.
using ReqColorPagesCut = ReqCut<LocationPages, cutcalls::ColorPagesCut>;

extern template class ReqCut<LocationPages, cutcalls::ColorPagesCut>;

} // namespace rip
