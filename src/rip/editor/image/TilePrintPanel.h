#pragma once

#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/ui/AbMappablePanel.h"

#include <memory>

class QPushButton;

namespace cmn {
class StoppableRadioButton;
}

namespace rip {

class EditJobStructure;
class IfTileMediator;

// The print order of the tiles ("pl___e470"): four corner-to-corner orders or the operator's
// own pick in the tile preview, and the button that empties the pick.
class TilePrintPanel : public AbMappablePanel, public IfImageEditColleague
{
public:
    static constexpr const char* RDO_TILE_DUMMY = "rb____dmy";
    static constexpr const char* RDO_TILE_RB_LT = "rb_____rb";
    static constexpr const char* RDO_TILE_LB_RT = "rb_____lb";
    static constexpr const char* RDO_TILE_RT_LB = "rb_____rt";
    static constexpr const char* RDO_TILE_LT_RB = "rb_____lt";
    static constexpr const char* RDO_TILE_SPECIFY = "rb___v024";
    static constexpr const char* BTN_SPECIFY_CLEAR = "bt___o020";

    static constexpr int IDX_TILE_PRINT_RB_LT = 0;
    static constexpr int IDX_TILE_PRINT_LB_RT = 1;
    static constexpr int IDX_TILE_PRINT_RT_LB = 2;
    static constexpr int IDX_TILE_PRINT_LT_RB = 3;
    static constexpr int IDX_TILE_PRINT_SPECIFY = 4;

    TilePrintPanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }
    void forceDisp() override;

    using AbMappablePanel::update;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _choose(int order);
    void _clear();
    void _setEnabled();

    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    // The dummy first, then the orders 0 to 4.
    QList<cmn::StoppableRadioButton*> i_rdoOrder_a;
    QPushButton* i_btnClear = nullptr;
};

} // namespace rip
