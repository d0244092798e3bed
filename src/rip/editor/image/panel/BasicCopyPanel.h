#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/panel/BasicCopyRule.h"
#include "rip/ui/AbMappablePanel.h"

class QGroupBox;

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class AbLengthSpinnerExPanel;
class IfBasicMediator;
class ImageEditState;
class NumberSpinnerEx;

// The copies of the layout tab's one selected job: how many, and how far apart, either as the
// space between copies or as the pitch from one copy's start to the next (BasicCopyRule).
// Usable only with one job (or the pages of one) in the normal, copies or white-composition
// mode.
class BasicCopyPanel final : public AbMappablePanel, public IfImageEditColleague, public IfBasicCopyPanel
{
public:
    static constexpr const char* NAME = "pl___e050";
    static constexpr const char* SPI_COUNT = "sn____cnt";
    static constexpr const char* LBL_COUNT_UNIT = "lb___u081";
    static constexpr const char* RDO_DUMMY = "rb_______";
    static constexpr const char* RDO_SPACE = "rb___e052";
    static constexpr const char* RDO_PITCH = "rb___e053";
    static constexpr const char* LBL_SCAN_SPACE = "lb__sc817";
    static constexpr const char* SPI_SCAN_SPACE = "sn_____ss";
    static constexpr const char* LBL_FEED_SPACE = "lb__sc818";
    static constexpr const char* SPI_FEED_SPACE = "sn_____sf";
    static constexpr const char* LBL_SCAN_PITCH = "lb__pc817";
    static constexpr const char* SPI_SCAN_PITCH = "sn_____ps";
    static constexpr const char* LBL_FEED_PITCH = "lb__pc818";
    static constexpr const char* SPI_FEED_PITCH = "sn_____pf";
    static constexpr const char* BORDER_INTERVAL = "e051";
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    BasicCopyPanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceCheckPitch() override;
    void forceDisp() override;
    void forceSetCopyCountLimit(double minimum, double maximum) override;
    void forceSetMarginFeedLimit(double minimum, double maximum) override;
    void forceSetMarginScanLimit(double minimum, double maximum) override;
    void forceSetPitchFeedLimit(double minimum, double maximum) override;
    void forceSetPitchScanLimit(double minimum, double maximum) override;
    void forceSetTarget(const image_panels::Job& one) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setEnabled();
    void _stopListener();
    void _startListener();
    // The job's spaces and pitches, with the listeners paused.
    void _dispIntervals();
    void _updateCount();
    void _updateWay(int way);

    IfBasicMediator* i_mdtrBasic;
    image_panels::Job i_strctEditJob;
    const ImageEditState& i_staImageEdit;
    BasicCopyRule::PitchLimits i_lmtPitch;
    NumberSpinnerEx* i_spnCount = nullptr;
    cmn::StoppableRadioButton* i_rdoDummy = nullptr;
    cmn::StoppableRadioButton* i_rdoSpace = nullptr;
    cmn::StoppableRadioButton* i_rdoPitch = nullptr;
    AbLengthSpinnerExPanel* i_spnScanSpace = nullptr;
    AbLengthSpinnerExPanel* i_spnFeedSpace = nullptr;
    AbLengthSpinnerExPanel* i_spnScanPitch = nullptr;
    AbLengthSpinnerExPanel* i_spnFeedPitch = nullptr;
    QGroupBox* i_boxInterval = nullptr;
};

} // namespace rip
