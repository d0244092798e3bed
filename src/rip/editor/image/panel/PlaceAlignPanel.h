#pragma once

#include "rip/editor/image/panel/AbPlaceAlignPanel.h"

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

// The pages of the one job edited page by page: nested or one after another, and the gaps
// between them (the gap across only while they are nested).
class PlaceAlignPanel final : public AbPlaceAlignPanel, public IfPlaceAlignJobPanel
{
public:
    static constexpr const char* CHK_NEST = "cb___e211";

    PlaceAlignPanel(IfPlaceMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void _startListener() override;
    void _stopListener() override;
    void _updateMarginFeed() override;
    void _updateMarginScan() override;
    virtual void _updateNest();
    void forceDisp() override;
    void forceSetTarget(const image_panels::Job& one) override;

    using AbPlaceAlignPanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableCheckBox* getNestCheckBox() const { return i_chkNest; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _setEnabled();

    image_panels::Job i_strctEditJob;
    cmn::StoppableCheckBox* i_chkNest = nullptr;
};

} // namespace rip
