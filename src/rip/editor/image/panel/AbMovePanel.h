#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

namespace rip {

class AbLengthSpinnerExPanel;

// The offsets of the layout and tiling tabs: a scan and a feed length spinner (mm or inch by the
// length unit, 2 decimals). A typed offset goes to _updateMoveScan or _updateMoveFeed; what
// moves is the subclass's.
class AbMovePanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* LBL_SCAN = "lb___c817";
    static constexpr const char* SPI_SCAN = "sn______s";
    static constexpr const char* LBL_FEED = "lb___c818";
    static constexpr const char* SPI_FEED = "sn______f";
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    explicit AbMovePanel(const QString& name);

    virtual void _startListener();
    virtual void _stopListener();
    virtual void _updateMoveFeed() = 0;
    virtual void _updateMoveScan() = 0;
    // With the spinner's listener paused: its minimum, then its maximum (mm).
    virtual void forceSetMoveFeedLimit(double min, double max);
    virtual void forceSetMoveScanLimit(double min, double max);
    void forceDisp() override = 0;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    AbLengthSpinnerExPanel* getScanSpinner() const { return i_spnScan; }
    AbLengthSpinnerExPanel* getFeedSpinner() const { return i_spnFeed; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

    AbLengthSpinnerExPanel* i_spnScan = nullptr;
    AbLengthSpinnerExPanel* i_spnFeed = nullptr;
};

} // namespace rip
