/*
 * Declares the panel for a sheet of seals, with one setter for the job and others for the limits.
 * The owner sets these, then calls forceDisp; user changes come in through update and leave
 * through the mediator.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class AbLengthSpinnerExPanel;
class IfVlPanelMediator;
class ImageEditState;
class NumberSpinnerEx;

// A sheet of seals on roll media: how many, how many per row, the gaps, the sheet's distance
// from the media edge (the job's offset across) and the reference line.
class PanelSealCopyPanel final : public AbMappablePanel, public IfImageEditColleague, public IfPanelSealCopyPanel
{
public:
    static constexpr const char* NAME = "pl___e314";
    // These names are the keys by which update tells the controls apart and by which the layout
    // finds the labels, so no two in this panel may be equal.
    static constexpr const char* SPI_COUNT = "sn____ttl";
    static constexpr const char* SPI_ROW = "sn_____sp";
    static constexpr const char* SPI_SCAN_GAP = "sn_____sm";
    static constexpr const char* SPI_FEED_GAP = "sn_____fm";
    static constexpr const char* SPI_EDGE = "sn_____rm";
    static constexpr const char* CHK_LINE = "cb___e343";
    static constexpr const char* LBL_COUNT_UNIT = "lb___u091t";
    static constexpr const char* LBL_ROW_UNIT = "lb___u091s";
    static constexpr const char* LBL_COUNT = "lb___e341";
    static constexpr const char* LBL_ROW = "lb___e342";
    static constexpr const char* LBL_SCAN_GAP = "lb___c837";
    static constexpr const char* LBL_FEED_GAP = "lb___c838";
    static constexpr const char* LBL_EDGE = "lb___e344";
    static constexpr int SPIN_COLUMNS = 8;
    static constexpr int SPIN_DECIMALS = 2;

    // The mediator may be null, in which case changes are stored but not reported. The state is
    // kept by reference and must outlive the panel.
    PanelSealCopyPanel(IfVlPanelMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    virtual void _updateRollerMargin();
    void forceDisp() override;
    // The first argument counts seals; the other two are lengths across and along the media.
    void forceSetCopyLimit(double minimum, double maximumScan, double maximumFeed) override;
    void forceSetFeedMarginLimit(double minimum, double maximum) override;
    // Limits the edge distance, which is stored in the job's position and not among its seal
    // settings.
    void forceSetRollerMarginLimit(double minimum, double maximum) override;
    void forceSetScanMarginLimit(double minimum, double maximum) override;
    void forceSetTarget(const image_panels::Job& one) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // The getters return null until _createComponents has run.
    NumberSpinnerEx* getCountSpinner() const { return i_spnCount; }
    NumberSpinnerEx* getRowSpinner() const { return i_spnRow; }
    AbLengthSpinnerExPanel* getScanGapSpinner() const { return i_spnScanGap; }
    AbLengthSpinnerExPanel* getFeedGapSpinner() const { return i_spnFeedGap; }
    AbLengthSpinnerExPanel* getEdgeSpinner() const { return i_spnEdge; }
    cmn::StoppableCheckBox* getLineCheckBox() const { return i_chkLine; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _startListener();
    // Paired with _startListener around a bulk fill; a new control that reports changes has to be
    // added to both.
    void _stopListener();
    void _updateCount(bool perRow);
    void _updateGap(bool scan);

    IfVlPanelMediator* i_mdtrVlPanel;
    const ImageEditState& i_staImageEdit;
    // May be empty; update then ignores events and forceDisp blanks and disables the controls.
    image_panels::Job i_strctEditJob;
    // Despite the names, these two hold lengths in millimetres from which the allowed counts are
    // derived, not counts.
    double i_dMaxCountsScan;
    double i_dMaxCountsFeed;
    NumberSpinnerEx* i_spnCount = nullptr;
    NumberSpinnerEx* i_spnRow = nullptr;
    AbLengthSpinnerExPanel* i_spnScanGap = nullptr;
    AbLengthSpinnerExPanel* i_spnFeedGap = nullptr;
    AbLengthSpinnerExPanel* i_spnEdge = nullptr;
    cmn::StoppableCheckBox* i_chkLine = nullptr;
};

} // namespace rip
