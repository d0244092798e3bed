/*
 * Declares the radio button row for the paneling type and the state it keeps between calls. The
 * target job, the shared edit state and the buttons are held here, and the display is brought in
 * line with them only when forceDisp() runs.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class IfPanelMediator;
class ImageEditState;

// The paneling type of the one edited job: off, patterns A, B, C and (roll media) seals.
class PanelTypePanel final : public AbMappablePanel, public IfImageEditColleague, public IfPanelTypePanel
{
public:
    static constexpr const char* NAME = "pl___c824";
    // Object names of the buttons; update() compares them with the sender's name, so they must
    // differ from one another.
    static constexpr const char* RDO_DUMMY = "rb____dmy";
    static constexpr const char* RDO_OFF = "rb____off";
    static constexpr const char* RDO_A = "rb______a";
    static constexpr const char* RDO_B = "rb______b";
    static constexpr const char* RDO_C = "rb______c";
    static constexpr const char* RDO_SEAL = "rb___e314";

    PanelTypePanel(IfPanelMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetTarget(const image_panels::Print& print, const image_panels::Job& one) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Type i's button (0 off .. 4 seal).
    cmn::StoppableRadioButton* getTypeButton(int type) const { return i_rdoType.value(type); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfPanelMediator* i_mdtrPanel;
    // Held by reference, so the state must outlive the panel; forceDisp() reads its current
    // values.
    const ImageEditState& i_staImageEdit;
    image_panels::Print i_prmPrint;
    image_panels::Job i_strctEditJob;
    cmn::StoppableRadioButton* i_rdoDummy = nullptr;
    // Indexed by paneling type, without the dummy.
    QList<cmn::StoppableRadioButton*> i_rdoType;
};

} // namespace rip
