#pragma once

#include "rip/job/AbNativeRequest.h"

#include <memory>

namespace rip {

class AbPropOutPort;
class CommandCut;
class CutInfo;
class LayoutDir;
class LocationPages;

// The base of the cut requests, the twin of the print requests: one copy of a layout's cut data
// sent through one CommandCut binding, a print step of its printer. Copy 1 builds the run's
// one row; later cuts take it by key and tell it their cut number.
class AbCutJobRequest : public AbNativeRequest
{
public:
    int execute() override;
    void notifyPercentChanged(int percent) override;

    std::shared_ptr<LayoutDir> getLayoutDir() const { return i_dirLay; }
    std::shared_ptr<AbPropOutPort> getPortProperty() const { return i_propPort; }
    int getCutNumber() const { return i_curCut; }
    int getCutCount() const { return i_nCuts; }
    bool isLastCut() const { return i_curCut == i_nCuts; }

protected:
    AbCutJobRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                    std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandCut> binding,
                    std::shared_ptr<LayoutDir> layout, std::shared_ptr<AbPropOutPort> port, int cut, int cuts);

    bool _setStart() override;
    void _initProgressContents() override;
    virtual int _callLibrary(CommandCut& cut) = 0;

    const std::shared_ptr<LayoutDir> i_dirLay;
    const std::shared_ptr<AbPropOutPort> i_propPort;
    const int i_curCut;
    const int i_nCuts;
    Rows i_rows;
};

class ReqColorPagesCut final : public AbCutJobRequest
{
public:
    static constexpr const char* PROGRESS_KEY = "ColorPagesCut{0}";

    ReqColorPagesCut(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                     std::shared_ptr<AbMethodRequest> previous, std::shared_ptr<CommandCut> binding,
                     std::shared_ptr<LayoutDir> layout, std::shared_ptr<LocationPages> pages,
                     std::shared_ptr<CutInfo> cut, std::shared_ptr<AbPropOutPort> port, int cutNo, int cuts);

    MethodKind getMethodKind() const override { return MethodKind::ColorPagesCut; }
    std::shared_ptr<LocationPages> getLocation() const { return i_lctnPages; }
    std::shared_ptr<CutInfo> getCutInfo() const { return i_infCut; }

protected:
    QString _getProgressKey() const override;
    int _callLibrary(CommandCut& cut) override;

private:
    const std::shared_ptr<LocationPages> i_lctnPages;
    const std::shared_ptr<CutInfo> i_infCut;
};

} // namespace rip
