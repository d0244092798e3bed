#pragma once

#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/panel/AbRotatePanel.h"

namespace rip {

class IfBasicMediator;
class ImageEditState;

// The rotation of the layout tab's selected jobs; the lead job's angle is shown. Disabled on
// the back side of a duplex print.
class BasicRotatePanel final : public AbRotatePanel, public IfBasicRotatePanel
{
public:
    static constexpr const char* NAME = "pl___e020";

    BasicRotatePanel(IfBasicMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void _updateRotate(int angle) override;
    void forceSetRotate(int angle) override { AbRotatePanel::forceSetRotate(angle); }
    void forceDisp() override;
    void forceSetTarget(const image_panels::Jobs& selected) override;
    void processRotate(const image_panels::Job& job, int oldDegrees) override;

private:
    IfBasicMediator* i_mdtrBasic;
    image_panels::Jobs i_strctEditJob_l;
    const ImageEditState& i_staImageEdit;
};

} // namespace rip
