/*
 * Declares the panel for the paneled area, with its limits, its job and the two checks that
 * correct the job's stored values. Limits and job are set first, as the checks and the display
 * work from them.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class AbLengthSpinnerExPanel;
class IfPanelMediator;
class ImageEditState;
class NumberSpinnerEx;

// The area paneling fills, given by its size or by the number of repeats of the job.
class PanelSizePanel final : public AbMappablePanel, public IfImageEditColleague, public IfPanelSizePanel
{
public:
    static constexpr const char* NAME = "pl___c831_2";
    // update compares the source's object name with the button and spinner names, and the layout
    // finds the unit labels by theirs, so they must be distinct within the panel.
    static constexpr const char* RDO_DUMMY = "rb_______";
    static constexpr const char* RDO_SIZE = "rb___e331";
    static constexpr const char* RDO_NUM = "rb___e332";
    static constexpr const char* SPI_SCAN = "sn______s";
    static constexpr const char* SPI_FEED = "sn______f";
    static constexpr const char* SPI_SCAN_NUM = "sn_____sp";
    static constexpr const char* SPI_FEED_NUM = "sn_____fp";
    static constexpr const char* LBL_SCAN_UNIT = "lb___u091s";
    static constexpr const char* LBL_FEED_UNIT = "lb___u091f";
    static constexpr int SPIN_COLUMNS = 8;
    static constexpr int SPIN_DECIMALS = 2;

    PanelSizePanel(IfPanelMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    // Both checks do nothing without a job and change the job alone, not the display.
    virtual void forceCheckPanelNm() override;
    virtual void forceCheckPanelSize() override;
    void forceDisp() override;
    void forceSetFeedLimit(double minimum, double maximum) override;
    void forceSetScanLimit(double minimum, double maximum) override;
    void forceSetTarget(const image_panels::Job& one) override;

    using AbMappablePanel::update;
    // The using line above keeps the other update overloads of the base class from being hidden.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableRadioButton* getSizeButton() const { return i_rdoSize; }
    cmn::StoppableRadioButton* getNumberButton() const { return i_rdoNum; }
    AbLengthSpinnerExPanel* getScanSpinner() const { return i_spnScan; }
    AbLengthSpinnerExPanel* getFeedSpinner() const { return i_spnFeed; }
    NumberSpinnerEx* getScanCountSpinner() const { return i_spnScanNum; }
    NumberSpinnerEx* getFeedCountSpinner() const { return i_spnFeedNum; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _startListener();
    void _stopListener();
    void _setEnabled();
    // Shows the stored area again after it was recomputed from a way or a count.
    void _dispArea();
    void _updateWay(int way);
    void _updateCount(bool scan);
    void _updateArea(bool scan);

    IfPanelMediator* i_mdtrPanel;
    // Read when the controls are enabled or disabled; the referenced state must outlive the panel.
    const ImageEditState& i_staImageEdit;
    image_panels::Job i_strctEditJob;
    // The longest area in each direction, in millimetres; the repeat counts are clamped against
    // it.
    double i_dMaxScan;
    double i_dMaxFeed;
    // A checked button in an exclusive QButtonGroup cannot simply be unchecked, so checking this
    // hidden one is the way to clear the other two.
    cmn::StoppableRadioButton* i_rdoDummy = nullptr;
    cmn::StoppableRadioButton* i_rdoSize = nullptr;
    cmn::StoppableRadioButton* i_rdoNum = nullptr;
    // The length pair can be edited with the size way and shows the computed area with the number
    // way.
    AbLengthSpinnerExPanel* i_spnScan = nullptr;
    AbLengthSpinnerExPanel* i_spnFeed = nullptr;
    NumberSpinnerEx* i_spnScanNum = nullptr;
    NumberSpinnerEx* i_spnFeedNum = nullptr;
};

} // namespace rip
