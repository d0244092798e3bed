#pragma once

#include "cmn/action/IfActionObserver.h"
#include "rip/action/ActionMapper.h"

#include <QList>

#include <memory>

class QObject;

namespace cmn {
class IfActionCommand;
}

namespace rip {

class IfTileEditActionsMediator;

// The tiling tab's own set of the rotation actions (same keys as the layout tab's): each runs
// a CmdTileEditRotate with its angle.
class TileEditActions final : public cmn::IfActionObserver
{
public:
    static constexpr const char* M_ROTATE = "ac400e020";
    static constexpr const char* M_ROTATE_0 = "ac401v003";
    static constexpr const char* M_ROTATE_90 = "ac402e021";
    static constexpr const char* M_ROTATE_180 = "ac403e022";
    static constexpr const char* M_ROTATE_270 = "ac404e023";

    // The actions belong to owner (the tab).
    TileEditActions(IfTileEditActionsMediator* mediator, QObject* owner);
    ~TileEditActions() override;

    ActionMapper& getActionMapper() { return i_mprAct; }
    // Gives each angle its command.
    void setEnabler();
    void update(const QString& key, const cmn::ActionEvent* event) override;

private:
    ActionMapper i_mprAct;
    IfTileEditActionsMediator* i_mdtrActions;
    QList<std::shared_ptr<cmn::IfActionCommand>> i_cmd_l;
};

} // namespace rip
