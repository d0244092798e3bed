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

class IfImageEditActionsMediator;

// The actions of the layout tab's popup menus: turning and mirroring the selected jobs, and
// taking them out of the layout's group. Each runs a command that hands its value to the tab.
class ImageEditActions final : public cmn::IfActionObserver
{
public:
    static constexpr const char* M_ROTATE = "ac400e020";
    static constexpr const char* M_ROTATE_0 = "ac401v003";
    static constexpr const char* M_ROTATE_90 = "ac402e021";
    static constexpr const char* M_ROTATE_180 = "ac403e022";
    static constexpr const char* M_ROTATE_270 = "ac404e023";
    static constexpr const char* M_MIRROR = "ac405e030";
    static constexpr const char* M_MIRROR_OFF = "ac406v003";
    static constexpr const char* M_MIRROR_ON = "ac407e031";
    static constexpr const char* M_CLEAR_GROUP = "ac408o116";

    // The actions belong to owner (the tab).
    ImageEditActions(IfImageEditActionsMediator* mediator, QObject* owner);
    ~ImageEditActions() override;

    ActionMapper& getActionMapper() { return i_mprAct; }
    // Gives every action its enabling condition and its command.
    void setEnabler();
    void update(const QString& key, const cmn::ActionEvent* event) override;

    // The keys in the order the actions are made.
    static QList<const char*> keys();

private:
    ActionMapper i_mprAct;
    IfImageEditActionsMediator* i_mdtrActions;
    QList<std::shared_ptr<cmn::IfActionCommand>> i_cmd_l;
};

} // namespace rip
