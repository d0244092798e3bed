/*
 * Declares the panel that edits the scale of the selected jobs, together with the limits it was
 * last given. The owner sets the jobs and the limits, can have the jobs corrected to them and then
 * asks for display; user input comes in through update. The handlers share the selected jobs and
 * i_lmtScale, and where limits matter both go to BasicScaleRule, matched by index.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/panel/ScaleLimits.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class AbLengthSpinnerExPanel;
class IfBasicMediator;
class ImageEditState;
class NumberSpinnerEx;

// The scale of the layout tab's selected jobs: scaling on or off, the percent and the trimmed
// size in each direction, and the fixed ratio. The lead job's values are shown and typed values
// apply to it; the other jobs then take its scale (BasicScaleRule).
class BasicScalePanel final : public AbMappablePanel, public IfImageEditColleague, public IfBasicScalePanel
{
public:
    static constexpr const char* NAME = "pl___u110";
    static constexpr const char* CHK_VALID = "cb___v008";
    static constexpr const char* LBL_SCAN = "lb___c817";
    static constexpr const char* SPI_SCAN_RATIO = "sn_____sr";
    static constexpr const char* LBL_SCAN_RATIO_UNIT = "lb___u111s";
    static constexpr const char* SPI_SCAN = "sn______s";
    static constexpr const char* LBL_FEED = "lb___c818";
    static constexpr const char* SPI_FEED_RATIO = "sn_____fr";
    static constexpr const char* LBL_FEED_RATIO_UNIT = "lb___u111f";
    static constexpr const char* SPI_FEED = "sn______f";
    static constexpr const char* CHK_FIX_RATIO = "cb___e011";
    // Given to all four spinners, so percent and size are entered with the same precision.
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    BasicScalePanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    // Refreshes the values only; forceDisp also updates what is enabled.
    void _disp();
    void forceCrctScale() override;
    void forceDisp() override;
    void forceSetFeedLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum) override;
    void forceSetFeedRatioLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum) override;
    void forceSetScanLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum) override;
    void forceSetScanRatioLimit(const image_panels::Limits& minimum, const image_panels::Limits& maximum) override;
    // Comes before forceDisp and forceCrctScale, which work on the stored list.
    void forceSetTarget(const image_panels::Jobs& selected) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    const ScaleLimits& getLimits() const { return i_lmtScale; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setEnabled();
    void _stopListener();
    void _startListener();
    void _updateScaling();
    void _updateFixedRatio();
    void _updatePercent(bool scan);
    void _updateSize(bool scan);
    // Static, as it only touches the spinner; the limit setters keep the lists in i_lmtScale
    // themselves.
    static void _setLimit(QWidget* spinner, const image_panels::Limits& minimum, const image_panels::Limits& maximum);

    IfBasicMediator* i_mdtrBasic;
    image_panels::Jobs i_strctEditJob_l;
    const ImageEditState& i_staImageEdit;
    // Each list runs parallel to i_strctEditJob_l: entry 0 bounds the lead job, entry 1 the next
    // job.
    ScaleLimits i_lmtScale;
    // The input widgets are null until _createComponents; the display and listener methods use
    // them unchecked.
    cmn::StoppableCheckBox* i_chkValid = nullptr;
    NumberSpinnerEx* i_spnScanRatio = nullptr;
    AbLengthSpinnerExPanel* i_spnScan = nullptr;
    NumberSpinnerEx* i_spnFeedRatio = nullptr;
    AbLengthSpinnerExPanel* i_spnFeed = nullptr;
    cmn::StoppableCheckBox* i_chkFixRatio = nullptr;
};

} // namespace rip
