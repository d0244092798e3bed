#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

namespace cmn {
class StoppableCheckBox;
}

namespace rip {

class IfClImgMediator;
class ImageEditState;

// Whether a cut line is printed around the layout tab's selected colour jobs; the lead job's
// flag is shown. Not while the job is paneled.
class ImgBorderPanel final : public AbMappablePanel, public IfImageEditColleague, public IfImgBorderPanel
{
public:
    static constexpr const char* NAME = "pl___e130";
    static constexpr const char* CHK_CUTLINE = "cb___e131";

    ImgBorderPanel(IfClImgMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void forceDisp() override;
    void forceSetTarget(const image_panels::Jobs& selected) override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    cmn::StoppableCheckBox* getCutLineCheckBox() const { return i_chkCutline; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfClImgMediator* i_mdtrImg;
    image_panels::Jobs i_strctEditJob_l;
    const ImageEditState& i_staImageEdit;
    cmn::StoppableCheckBox* i_chkCutline = nullptr;
};

} // namespace rip
