#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class IfVrPlaceMediator;
class ImageEditState;
class XmlAreaV;

// Centring the whole layout across the roll media. Not while a duplex side is edited.
class PlaceWholePanel final : public AbMappablePanel, public IfImageEditColleague, public IfPlaceWholePanel
{
public:
    static constexpr const char* NAME = "pl___c834";
    static constexpr const char* CHK_CENTER = "cb___e220";

    PlaceWholePanel(IfVrPlaceMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    // The roll area; any other area (a flatbed one after a change of printer) counts as none.
    void forceSetTarget(const image_panels::Area& area) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableCheckBox* getCenterCheckBox() const { return i_chkCenter; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfVrPlaceMediator* i_mdtrPlace;
    const ImageEditState& i_staImageEdit;
    std::shared_ptr<XmlAreaV> i_prmArea;
    cmn::StoppableCheckBox* i_chkCenter = nullptr;
};

} // namespace rip
