#pragma once

#include "rip/editor/image/panel/AbEdgePanel.h"

#include <memory>

namespace rip {

class EditJobStructure;
class IfTileMediator;

// The edge extensions of the tiles ("pl___e120"): kept current by the tab, not placed.
class TileEdgePanel : public AbEdgePanel
{
public:
    TileEdgePanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }
    void forceDisp() override;

    void _updateEdgeBottom() override;
    void _updateEdgeLeft() override;
    void _updateEdgeRight() override;
    void _updateEdgeTop() override;

private:
    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
};

} // namespace rip
