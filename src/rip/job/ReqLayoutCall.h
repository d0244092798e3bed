#pragma once

#include "rip/job/MethodKind.h"
#include "rip/job/ProgressRows.h"
#include "rip/job/RequestRun.h"

#include <memory>

namespace rip {

class AbJobStructure;
class AbMethodRequest;
class AbPropOutPort;
class CutInfo;
class LayoutDir;
class XmlEnv;
class XmlLayout;
class XmlPrint;

// What tells one print or cut request of a layout from another: its kind, the pattern of its
// progress key, the step label of its row, whether the row is drawn apart when an earlier
// request comes before it, what its location is called when it is missing, and its call of the
// print or cut library, with the cut information or without (the other is null). The rows of
// the tables are in PrintRequests.cpp and CutRequests.cpp.
template <class Binding, class Location>
struct LayoutCall
{
    using WithCut = int (Binding::*)(const XmlEnv&, XmlLayout&, XmlPrint&, Location&, CutInfo&, AbPropOutPort&);
    using WithoutCut = int (Binding::*)(const XmlEnv&, XmlLayout&, XmlPrint&, Location&, AbPropOutPort&);

    MethodKind kind;
    const char* progressKey;
    const char* rowKey;
    bool apart;
    const char* location;
    WithCut withCut;
    WithoutCut withoutCut;
};

// A request of one row of a call table: one copy of a layout sent through the Binding of the
// row, over Base (the prints' or the cuts' base, which runs the copies of a run). The layout's
// documents are fetched in order after the start, then the location, the cut information and
// the port.
template <class Base, class Binding, class Location, const LayoutCall<Binding, Location>& Call>
class ReqLayoutCall final : public Base
{
public:
    ReqLayoutCall(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                  std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<Binding> binding,
                  std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location, std::shared_ptr<CutInfo> cut,
                  std::shared_ptr<AbPropOutPort> port, int copy, int copies);
    // A call without cut information.
    ReqLayoutCall(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                  std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<Binding> binding,
                  std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
                  std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    MethodKind getMethodKind() const override { return Call.kind; }
    std::shared_ptr<Location> getLocation() const { return i_location; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }

protected:
    QString _getProgressKey() const override;
    std::shared_ptr<IfProgressRow> _newRow() const override;
    int _callLibrary(Binding& binding) override;

private:
    const std::shared_ptr<Location> i_location;
    const std::shared_ptr<CutInfo> i_infCut;
    const bool i_bHadPrevious;
};

template <class Base, class Binding, class Location, const LayoutCall<Binding, Location>& Call>
ReqLayoutCall<Base, Binding, Location, Call>::ReqLayoutCall(
    int printerNo, const std::shared_ptr<AbJobStructure>& structure, std::shared_ptr<AbMethodRequest> previous,
    std::shared_ptr<Binding> binding, std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
    std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : Base(printerNo, structure, previous, std::move(binding), std::move(layout), std::move(port), copy, copies)
    , i_location(std::move(location))
    , i_infCut(std::move(cut))
    , i_bHadPrevious(previous != nullptr)
{
    this->_initProgressContents();
}

template <class Base, class Binding, class Location, const LayoutCall<Binding, Location>& Call>
ReqLayoutCall<Base, Binding, Location, Call>::ReqLayoutCall(
    int printerNo, const std::shared_ptr<AbJobStructure>& structure, std::shared_ptr<AbMethodRequest> previous,
    std::shared_ptr<Binding> binding, std::shared_ptr<LayoutDir> layout, std::shared_ptr<Location> location,
    std::shared_ptr<AbPropOutPort> port, int copy, int copies)
    : ReqLayoutCall(printerNo, structure, std::move(previous), std::move(binding), std::move(layout),
                    std::move(location), nullptr, std::move(port), copy, copies)
{
}

template <class Base, class Binding, class Location, const LayoutCall<Binding, Location>& Call>
QString ReqLayoutCall<Base, Binding, Location, Call>::_getProgressKey() const
{
    return RequestRun::folderKey(Call.progressKey, this->i_dirLay);
}

template <class Base, class Binding, class Location, const LayoutCall<Binding, Location>& Call>
std::shared_ptr<IfProgressRow> ReqLayoutCall<Base, Binding, Location, Call>::_newRow() const
{
    return ProgressRows::copies(Call.rowKey, Call.apart && i_bHadPrevious);
}

template <class Base, class Binding, class Location, const LayoutCall<Binding, Location>& Call>
int ReqLayoutCall<Base, Binding, Location, Call>::_callLibrary(Binding& binding)
{
    using RequestRun::need;
    RequestRun::LayoutDocs d(this->_getAppEnvClone(), need(this->i_dirLay, "layout"));
    if (Call.withCut)
        return (binding.*Call.withCut)(*d.env, *d.layout, *d.print, need(i_location, Call.location),
                                       need(i_infCut, "cut information"), need(this->i_propPort, "port settings"));
    return (binding.*Call.withoutCut)(*d.env, *d.layout, *d.print, need(i_location, Call.location),
                                      need(this->i_propPort, "port settings"));
}

} // namespace rip
