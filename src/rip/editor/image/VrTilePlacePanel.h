#pragma once

#include "rip/editor/image/AbTilePlacePanel.h"

namespace rip {

class AbXmlArea;
class IfVrTilePlaceMediator;
class XmlAreaV;

// The tile placement of the roll tiling tab, with the centring across the media.
class VrTilePlacePanel : public AbTilePlacePanel
{
public:
    static constexpr const char* CHK_CENTER = "cb___e220";

    VrTilePlacePanel(IfVrTilePlaceMediator* mediator, const QString& name);

    // The area must be the roll-media one (std::invalid_argument otherwise).
    void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<EditJobStructure>& job,
                        const std::shared_ptr<TilePlaceParam>& place);
    using AbTilePlacePanel::forceSetTarget;
    void forceDisp() override;

    void _pressRearrange() override;
    void _updateEvenReverse() override;
    void _updateFreeLocation() override;

    using AbTilePlacePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setEnabled() override;

private:
    IfVrTilePlaceMediator* i_mdtrPlace;
    std::shared_ptr<XmlAreaV> i_prmArea;
    cmn::StoppableCheckBox* i_chkCenter = nullptr;
};

} // namespace rip
