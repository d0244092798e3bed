#pragma once

#include "rip/job/AbNativeRequest.h"

#include <memory>

namespace rip {

class AbPropOutPort;
class LayoutDir;

// The base of every print request: one copy of a layout sent to the printer's job port. It is
// a print request (the printer is printing while it runs).
class AbPrintJobRequest : public AbNativeRequest
{
public:
    std::shared_ptr<LayoutDir> getLayoutDir() const { return i_dirLay; }
    int getPrintNumber() const { return i_curPrint; }
    int getPrintCount() const { return i_nPrints; }
    // The copy is the last of the run.
    bool isLastPrint() const { return i_curPrint == i_nPrints; }

protected:
    AbPrintJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                      std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<AbRipNativeParent> binding,
                      std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbPropOutPort> port, int copy, int copies);

    const std::shared_ptr<LayoutDir> i_dirLay;
    const std::shared_ptr<AbPropOutPort> i_propPort;
    const int i_curPrint;
    const int i_nPrints;
};

} // namespace rip
