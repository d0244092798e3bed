#pragma once

#include "rip/editor/image/panel/AbPlaceAlignPanel.h"

#include <memory>

namespace cmn {
class StoppableComboBox;
}

namespace rip {

class PlaceAlignParam;

// The arrangement rule and gaps of the layout tab, edited in the tab's own record: they take
// effect at the next arrangement, so nothing is reported. Not in the copies and paneling modes.
class PlaceAlignParamPanel final : public AbPlaceAlignPanel, public IfPlaceAlignParamPanel
{
public:
    static constexpr const char* LBL_POLICY = "lb___e212";
    static constexpr const char* CMB_POLICY = "mx400____";
    static constexpr const char* POLICY_NEST = "e213";
    static constexpr const char* POLICY_SEQUENTIAL = "e214";
    static constexpr int POLICY_ROWS = 4;

    PlaceAlignParamPanel(IfPlaceMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void _startListener() override;
    void _stopListener() override;
    void _updateMarginFeed() override;
    void _updateMarginScan() override;
    virtual void _updateAlignPolicy();
    void forceDisp() override;
    void forceSetTarget(const std::shared_ptr<PlaceAlignParam>& param) override;

    using AbPlaceAlignPanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableComboBox* getPolicyComboBox() const { return i_cmbPolicy; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    std::shared_ptr<PlaceAlignParam> i_prmAlign;
    cmn::StoppableComboBox* i_cmbPolicy = nullptr;
};

} // namespace rip
