#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

class QPushButton;

namespace rip {

class AbLengthSpinnerExPanel;
class IfPlaceMediator;
class ImageEditState;

// The alignment group of the layout tab: the gaps across and along (mm or inch, 2 decimals)
// and the rearrange button; what the gaps are is the subclass's (the tab's arrangement gaps, or
// the gaps between the pages of one job).
class AbPlaceAlignPanel : public AbMappablePanel, public IfImageEditColleague, public IfPlaceAlignPanel
{
public:
    static constexpr const char* NAME = "pl___e210";
    static constexpr const char* LBL_SCAN = "lb___c837";
    static constexpr const char* SPI_SCAN = "sn______s";
    static constexpr const char* LBL_FEED = "lb___c838";
    static constexpr const char* SPI_FEED = "sn______f";
    static constexpr const char* BTN_REARRANGE = "bt404o009";
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    AbPlaceAlignPanel(IfPlaceMediator* mediator, const ImageEditState& state, const QString& name);

    virtual void _startListener();
    virtual void _stopListener();
    virtual void _updateMarginFeed() = 0;
    virtual void _updateMarginScan() = 0;
    void forceDisp() override = 0;
    void forceSetMarginFeedLimit(double minimum, double maximum) override;
    void forceSetMarginScanLimit(double minimum, double maximum) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    AbLengthSpinnerExPanel* getScanSpinner() const { return i_spnScan; }
    AbLengthSpinnerExPanel* getFeedSpinner() const { return i_spnFeed; }
    QPushButton* getRearrangeButton() const { return i_btnRearrange; }

protected:
    void _createComponents() override;

    IfPlaceMediator* i_mdtrPlace;
    const ImageEditState& i_staImageEdit;
    AbLengthSpinnerExPanel* i_spnScan = nullptr;
    AbLengthSpinnerExPanel* i_spnFeed = nullptr;
    QPushButton* i_btnRearrange = nullptr;
};

} // namespace rip
