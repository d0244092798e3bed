/*
 * Declares the abstract base of a panel for editing how a job's tiles are placed. forceSetTarget
 * takes the job together with its tile placement, and the update hooks stand for the reactions to
 * single controls. The reactions to the two check boxes and to the rearrange button are pure
 * virtual, so a concrete panel must supply them before the class can be instantiated.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

class QGridLayout;
class QPushButton;

namespace cmn {
class StoppableCheckBox;
class StoppableComboBox;
}

namespace rip {

class AbLengthSpinnerExPanel;
class EditJobStructure;
class TilePlaceParam;

// The placement of the printed tiles ("pl___e200"): every second column turned, free placement
// and, under free placement, the arrangement rule, the gaps and the rearrange button.
class AbTilePlacePanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* CHK_EVEN_REVERSE = "cb___o028";
    static constexpr const char* CHK_FREE_LOCATION = "cb___e480";
    static constexpr const char* LBL_ALIGN = "lb___e212";
    static constexpr const char* CMB_ALIGN = "mx400____";
    static constexpr const char* LBL_MARGIN_SCAN = "lb___c837";
    static constexpr const char* SPI_MARGIN_SCAN = "sn______s";
    static constexpr const char* LBL_MARGIN_FEED = "lb___c838";
    static constexpr const char* SPI_MARGIN_FEED = "sn______f";
    static constexpr const char* BTN_REARRANGE = "bt404o009";
    static constexpr const char* ALIGN_NEST = "e213";
    static constexpr const char* ALIGN_SEQUENTIAL = "e214";
    static constexpr int ALIGN_ROWS = 4;

    explicit AbTilePlacePanel(const QString& name);

    // A concrete panel decides what the press does; the alignment and gap hooks are not pure, so
    // overriding them is optional.
    virtual void _pressRearrange() = 0;
    virtual void _startListener();
    virtual void _stopListener();
    virtual void _updateAlignPolicy();
    virtual void _updateEvenReverse() = 0;
    virtual void _updateFreeLocation() = 0;
    virtual void _updateMarginFeed();
    virtual void _updateMarginScan();
    virtual void forceSetMarginFeedLimit(double min, double max);
    virtual void forceSetMarginScanLimit(double min, double max);
    virtual void forceSetTarget(const std::shared_ptr<EditJobStructure>& job, const std::shared_ptr<TilePlaceParam>& place);
    void forceDisp() override;

    using AbMappablePanel::update;
    // The using-declaration above keeps the base class's other update overloads callable; without
    // it this override would hide them by name.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    virtual void _setEnabled();
    // Stores the check box's value as the flag when it differs; true when it did.
    bool _storeEvenReverse();
    bool _storeFreeLocation();

    // Shared pointers, both empty until a target is stored; while held here, the job and its
    // placement outlive a caller that drops its own copies.
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    std::shared_ptr<TilePlaceParam> i_prmTilePlace;
    // The control pointers start null, so code that can run before the components are created has
    // to allow for that.
    cmn::StoppableCheckBox* i_chkEvenReverse = nullptr;
    cmn::StoppableCheckBox* i_chkFreeLocation = nullptr;
    cmn::StoppableComboBox* i_cmbAlign = nullptr;
    AbLengthSpinnerExPanel* i_spnMarginScan = nullptr;
    AbLengthSpinnerExPanel* i_spnMarginFeed = nullptr;
    QPushButton* i_btnRearrange = nullptr;
    QGridLayout* i_grid = nullptr;
};

} // namespace rip
