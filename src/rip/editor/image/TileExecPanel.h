#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/IfImageEditPanels.h"
#include "rip/ui/AbMappablePanel.h"

class QPushButton;

namespace rip {

class IfTileExecMediator;
class ImageEditState;

// The button of the colour layout tab that puts its one job into tile mode ("bt___t203"):
// enabled only for a single job in normal edit mode that is neither trimmed nor extended at
// its edges and bears no register mark.
class TileExecPanel : public AbMappablePanel, public IfImageEditColleague, public IfTileExecPanel
{
public:
    static constexpr const char* PNL_EXEC = "pl____exe";
    static constexpr const char* BTN_EXEC = "bt___t203";

    TileExecPanel(IfTileExecMediator* mediator, const ImageEditState& state);

    void forceSetTarget(const image_panels::Print& print, const image_panels::Job& one) override;
    void forceDisp() override { _setEnabled(); }
    void _setEnabled() override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    IfTileExecMediator* i_mdtrExec;
    const ImageEditState& i_staImageEdit;
    image_panels::Print i_prmPrint;
    image_panels::Job i_strctEditJob;
    QPushButton* i_btnExec = nullptr;
};

} // namespace rip
