#pragma once

#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/editor/image/panel/AbEdgePanel.h"

namespace rip {

class IfClImgMediator;
class ImageEditState;

// The edge extension of the layout tab's one selected colour job: how far the printed image
// reaches beyond its trimmed edges on each output side.
class ImgEdgePanel final : public AbEdgePanel, public IfImgEdgePanel
{
public:
    static constexpr const char* NAME = "pl___e120";

    ImgEdgePanel(IfClImgMediator* mediator, const ImageEditState& state, const QString& name = QString::fromLatin1(NAME));

    void _updateEdgeBottom() override;
    void _updateEdgeLeft() override;
    void _updateEdgeRight() override;
    void _updateEdgeTop() override;
    void forceSetEdgeLimit(double minimum, double maximum) override { AbEdgePanel::forceSetEdgeLimit(minimum, maximum); }
    void forceDisp() override;
    void forceSetTarget(const image_panels::Job& one) override;

private:
    void _updateEdge(int side);

    IfClImgMediator* i_mdtrImg;
    const ImageEditState& i_staImageEdit;
    image_panels::Job i_strctEditJob;
};

} // namespace rip
