#pragma once

#include "cmn/action/IfActionObserver.h"
#include "rip/action/ActionMapper.h"
#include "rip/editor/image/ImageEditActions.h"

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
    // The layout tab's keys.
    static constexpr const char* M_ROTATE = ImageEditActions::M_ROTATE;
    static constexpr const char* M_ROTATE_0 = ImageEditActions::M_ROTATE_0;
    static constexpr const char* M_ROTATE_90 = ImageEditActions::M_ROTATE_90;
    static constexpr const char* M_ROTATE_180 = ImageEditActions::M_ROTATE_180;
    static constexpr const char* M_ROTATE_270 = ImageEditActions::M_ROTATE_270;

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
