/*
 * Declares a panel that is given a layout by forceSetTarget, displays it on forceDisp and receives
 * widget changes through update. The mediator and the edit state come with the constructor and
 * stay the same afterwards, while the layout can be replaced.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableComboBox;
}

namespace rip {

class IfVrPlaceMediator;
class ImageEditState;

// The duplex side of a roll layout of one job: off, recto or verso.
class PlaceDuplexPrintPanel final : public AbMappablePanel, public IfImageEditColleague, public IfPlaceDuplexPrintPanel
{
public:
    static constexpr const char* NAME = "pl___l000";
    static constexpr const char* CMB_DUPLEX = "mx401____";
    static constexpr const char* DUPLEX_OFF = "v003";
    static constexpr const char* DUPLEX_RECTO = "l001";
    static constexpr const char* DUPLEX_VERSO = "l002";
    // Matches the number of texts that _createComponents puts into the box.
    static constexpr int DUPLEX_ROWS = 3;

    PlaceDuplexPrintPanel(IfVrPlaceMediator* mediator, const ImageEditState& state,
                          const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetTarget(const image_panels::Layout& layout) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableComboBox* getDuplexComboBox() const { return i_cmbDuplex; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    // May be null; changes are then stored without a report.
    IfVrPlaceMediator* i_mdtrPlace;
    // Held by reference, so the state must outlive the panel.
    const ImageEditState& i_staImageEdit;
    // Empty until a target is set; update then ignores changes.
    image_panels::Layout i_prmLayout;
    cmn::StoppableComboBox* i_cmbDuplex = nullptr;
};

} // namespace rip
