#pragma once

#include "rip/editor/image/panel/AbRotatePanel.h"

#include <QPoint>

#include <memory>
#include <optional>

namespace rip {

class EditJobStructure;
class IfTileMediator;

// The rotation of the selected tile ("pl___e020"): kept current by the tab, not placed.
class TileRotatePanel : public AbRotatePanel
{
public:
    TileRotatePanel(IfTileMediator* mediator, const QString& name);

    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job) { i_strctEditJob = job; }
    void forceSetSelectedTile(const std::optional<QPoint>& tile) { i_ptTile = tile; }
    void forceDisp() override;
    void _updateRotate(int angle) override;

private:
    // The stored rotation of the selected tile; none when it has no entry.
    std::optional<int> _getRotate() const;

    IfTileMediator* i_mdtrTile;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    std::optional<QPoint> i_ptTile;
};

} // namespace rip
