/*
 * Creates the popup actions by key, files them in the mapper and gives them their commands and
 * enabling conditions. This object is handed to each action as its observer, and update() has the
 * mapper run the command set for the key; the command then reports to the mediator. The
 * constructor sets no commands, so setEnabler() has to be called after it.
 */
#include "rip/editor/image/ImageEditActions.h"

#include "cmn/action/ObservableAction.h"
#include "rip/action/ActionFactory.h"
#include "rip/editor/image/EnblrRotate.h"
#include "rip/editor/image/ImageEditCommands.h"
#include "rip/exception/SimpleExceptionHandler.h"

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

ImageEditActions::ImageEditActions(IfImageEditActionsMediator* mediator, QObject* owner) : i_mdtrActions(mediator)
{
    for (const char* key : keys()) {
        cmn::ObservableAction* action = ActionFactory::getInstance().create(L(key), this, owner);
        // The menu items made from it bear its key.
        if (action != nullptr && action->objectName().isEmpty())
            action->setObjectName(L(key));
        i_mprAct.addAction(action);
    }
    i_mprAct.localize();
}

ImageEditActions::~ImageEditActions() = default;

QList<const char*> ImageEditActions::keys()
{
    return {M_ROTATE, M_ROTATE_0, M_ROTATE_90, M_ROTATE_180, M_ROTATE_270,
            M_MIRROR, M_MIRROR_OFF, M_MIRROR_ON, M_CLEAR_GROUP};
}

void ImageEditActions::setEnabler()
{
    struct Row
    {
        const char* key;
        cmn::IfEnableChecker* checker;
        std::shared_ptr<cmn::IfActionCommand> command;
    };
    IfImageEditActionsMediator* m = i_mdtrActions;
    // The two submenu titles have neither condition nor command, since only their items act;
    // clearing the group has a command but no condition.
    const QList<Row> rows{
        {M_ROTATE, nullptr, nullptr},
        {M_ROTATE_0, EnblrRotate::getInstance(), std::make_shared<CmdImageEditRotate>(m, 0)},
        {M_ROTATE_90, EnblrRotate::getInstance(), std::make_shared<CmdImageEditRotate>(m, 90)},
        {M_ROTATE_180, EnblrRotate::getInstance(), std::make_shared<CmdImageEditRotate>(m, 180)},
        {M_ROTATE_270, EnblrRotate::getInstance(), std::make_shared<CmdImageEditRotate>(m, 270)},
        {M_MIRROR, nullptr, nullptr},
        {M_MIRROR_OFF, EnblrMirror::getInstance(), std::make_shared<CmdImageEditMirror>(m, false)},
        {M_MIRROR_ON, EnblrMirror::getInstance(), std::make_shared<CmdImageEditMirror>(m, true)},
        {M_CLEAR_GROUP, nullptr, std::make_shared<CmdImageEditClearGroup>(m)},
    };
    for (const Row& row : rows) {
        cmn::ObservableAction* action = i_mprAct.getAction(L(row.key));
        if (action == nullptr)
            continue;
        // Dropping the old checkers first keeps a second call from adding the same condition
        // twice.
        action->clearEnableChecker();
        if (row.checker != nullptr)
            action->addEnableChecker(row.checker);
        if (row.command) {
            // The list shares ownership because the mapper gets only a bare pointer and the row's
            // own reference ends with this function.
            i_cmd_l.append(row.command);
            i_mprAct.setCommand(action, row.command.get(), false);
        }
    }
}

void ImageEditActions::update(const QString& key, const cmn::ActionEvent* event)
{
    // An exception from the command goes to the handler instead of passing into the code that
    // triggered the action.
    try {
        i_mprAct.forceCommand(key, event);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
