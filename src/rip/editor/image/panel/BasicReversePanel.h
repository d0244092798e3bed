/*
 * Declares a panel with one check box that edits a single job rather than a whole selection. The
 * owner sets the job, then asks for display; user input comes back through update and leaves
 * through the mediator.
 */
#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class IfSpBasicMediator;
class ImageEditState;

// The negative output of the one selected job of a separation layout.
class BasicReversePanel final : public AbMappablePanel, public IfImageEditColleague, public IfBasicReversePanel
{
public:
    static constexpr const char* NAME = "pl___e060";
    static constexpr const char* CHK_REVERSE = "cb___e061";

    BasicReversePanel(IfSpBasicMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetTarget(const image_panels::Job& one) override;

    using AbMappablePanel::update;
    // The using declaration above keeps the base's own update overloads visible, which this one
    // would otherwise hide.
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableCheckBox* getReverseCheckBox() const { return i_chkReverse; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfSpBasicMediator* i_mdtrBasic;
    const ImageEditState& i_staImageEdit;
    // Null means no target: the box is then shown unchecked and disabled.
    image_panels::Job i_strctEditJob;
    cmn::StoppableCheckBox* i_chkReverse = nullptr;
};

} // namespace rip
