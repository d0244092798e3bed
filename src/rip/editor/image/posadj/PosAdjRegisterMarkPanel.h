/*
 * Declares the panel that places a job by a register mark read from the printer. Its state and
 * point come from the last reading and decide whether the position spinners and the arrange button
 * can be used. The owner sets the target and then calls forceDisp to bring the controls into line,
 * while button events enter through update.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

#include "cmn/math/PtDouble.h"

#include <memory>

class QPushButton;

namespace rip {

class AbInfArea;
class AbLengthSpinnerExPanel;
class IfPosAdjRegisterMarkMediator;
class ImageEditState;

// Flatbed: the printer finds a register mark on the material on the table, and the one
// selected job is moved so that its own mark, at the entered position inside the job, lands on
// it. The entered position belongs to the panel only.
class PosAdjRegisterMarkPanel final : public AbMappablePanel, public IfImageEditColleague, public IfPosAdjRegisterMarkPanel
{
public:
    static constexpr const char* NAME = "pl___e505";
    // Serves both as the button's object name and as the key that update compares, as does the
    // arrange button's name.
    static constexpr const char* BTN_GET_POSITION = "bt444o039";
    static constexpr const char* BTN_ARRANGE = "bt445o040";
    static constexpr const char* LBL_JOB_REG_MARK = "lb___e504";
    static constexpr const char* LBL_SCAN = "lb___c817";
    static constexpr const char* SPI_SCAN = "sn400___s";
    static constexpr const char* LBL_FEED = "lb___c818";
    static constexpr const char* SPI_FEED = "sn401___f";
    static constexpr const char* MSG_WRONG = "EJ0_EDT103_REG_MARK_WRONG";
    static constexpr const char* MSG_GOTTEN = "IJ0_EDT104_REG_MARK_GOTTEN";
    static constexpr int SPIN_DECIMALS = 2;
    static constexpr int SPIN_COLUMNS = 8;

    PosAdjRegisterMarkPanel(IfPosAdjRegisterMarkMediator* mediator, const ImageEditState& state,
                            const QString& name = QString::fromLatin1(NAME));

    // These switch the events of both spinners and need them to exist.
    virtual void _startListener();
    virtual void _stopListener();
    void forceDisp() override;
    void forceSetJobRegMarkOffsetLimit(double minimum, double maximum) override;
    void forceSetTarget(const image_panels::Job& one, const image_panels::Area& area) override;

    using AbMappablePanel::update;
    // Reacts to the two buttons only; spinner values are read when the job is arranged.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // May fall back to none without a new reading, when the job or mode no longer allows placing.
    int getRegisterMarkState() const { return i_iRegMarkState; }
    QPushButton* getReadButton() const { return i_btnGet; }
    QPushButton* getArrangeButton() const { return i_btnArrange; }
    AbLengthSpinnerExPanel* getScanSpinner() const { return i_spnScan; }
    AbLengthSpinnerExPanel* getFeedSpinner() const { return i_spnFeed; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _readMark();
    void _arrange();
    void _setEnabled();

    // Not owned, and may be null.
    IfPosAdjRegisterMarkMediator* i_mdtrPosAdjRegMark;
    // Held by reference, so the state object must outlive the panel; its current values are read
    // at each enabling.
    const ImageEditState& i_staImageEdit;
    // Empty while there is no target, which disables the controls.
    image_panels::Job i_strctEditJob;
    image_panels::Area i_prmArea;
    std::shared_ptr<AbInfArea> i_infArea;
    int i_iRegMarkState;
    // Meaningful only while the state is normal.
    cmn::PtDouble i_ptRegMark;
    // Null until _createComponents has run, like the other controls below.
    QPushButton* i_btnGet = nullptr;
    QPushButton* i_btnArrange = nullptr;
    AbLengthSpinnerExPanel* i_spnScan = nullptr;
    AbLengthSpinnerExPanel* i_spnFeed = nullptr;
};

} // namespace rip
