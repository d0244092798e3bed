#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class IfBasicMediator;
class ImageEditState;

// The mirror flag of the layout tab's selected jobs; the lead job's flag is shown. Disabled on
// the back side of a duplex print.
class BasicMirrorPanel final : public AbMappablePanel, public IfImageEditColleague, public IfBasicMirrorPanel
{
public:
    static constexpr const char* NAME = "pl___e030";
    static constexpr const char* CHK_MIRROR = "cb___e031";

    BasicMirrorPanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetMirror(bool mirror) override;
    void forceSetTarget(const image_panels::Jobs& selected) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableCheckBox* getMirrorCheckBox() const { return i_chkMirror; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfBasicMediator* i_mdtrBasic;
    image_panels::Jobs i_strctEditJob_l;
    const ImageEditState& i_staImageEdit;
    cmn::StoppableCheckBox* i_chkMirror = nullptr;
};

} // namespace rip
