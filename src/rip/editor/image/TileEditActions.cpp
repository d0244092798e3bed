/*
 * Creates the rotation actions for their owner and ties each angle to a command; a triggered
 * action comes back through update, which runs its command by key.
 */
#include "rip/editor/image/TileEditActions.h"

#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionFactory.h"
#include "rip/editor/image/CmdTileEditRotate.h"
#include "rip/exception/SimpleExceptionHandler.h"

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

TileEditActions::TileEditActions(IfTileEditActionsMediator* mediator, QObject* owner) : i_mdtrActions(mediator)
{
    for (const char* key : {M_ROTATE, M_ROTATE_0, M_ROTATE_90, M_ROTATE_180, M_ROTATE_270})
        i_mprAct.addAction(ActionFactory::getInstance().create(L(key), this, owner));
    i_mprAct.localize();
}

TileEditActions::~TileEditActions() = default;

// M_ROTATE itself gets no command here, as it stands for no angle; a key without an action is
// skipped.
void TileEditActions::setEnabler()
{
    const QList<QPair<const char*, int>> angles{{M_ROTATE_0, 0}, {M_ROTATE_90, 90}, {M_ROTATE_180, 180}, {M_ROTATE_270, 270}};
    for (const auto& [key, angle] : angles) {
        cmn::ObservableAction* action = i_mprAct.getAction(L(key));
        if (action == nullptr)
            continue;
        // setCommand gets a bare pointer, so i_cmd_l has to keep the command alive as long as the
        // action can run it.
        auto command = std::make_shared<CmdTileEditRotate>(i_mdtrActions, angle);
        i_cmd_l.append(command);
        i_mprAct.setCommand(action, command.get(), false);
    }
}

void TileEditActions::update(const QString& key, const cmn::ActionEvent* event)
{
    try {
        i_mprAct.forceCommand(key, event);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
