#include "rip/action/ActionMapper.h"

#include "cmn/action/ActionEvent.h"
#include "cmn/action/IfActionCommand.h"
#include "cmn/action/ObservableAction.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/ActionLocalizer.h"
#include "rip/notification/SoundIssue.h"


#include <optional>
#include <thread>

namespace rip {

void ActionMapper::addAction(cmn::ObservableAction* action)
{
    if (action == nullptr)
        return;
    QMutexLocker guard(&i_lock);
    i_oAct_m.insert(action->getActionCommandKey(), action);
}

void ActionMapper::setCommand(cmn::ObservableAction* action, cmn::IfActionCommand* command, bool background)
{
    if (action == nullptr)
        return;
    const QString key = action->getActionCommandKey();
    QMutexLocker guard(&i_lock);
    i_oCmd_m.insert(key, command);
    i_oBkg_m.insert(key, background);
}

cmn::ObservableAction* ActionMapper::getAction(const QString& key) const
{
    QMutexLocker guard(&i_lock);
    return i_oAct_m.value(key).data();
}

QMap<QString, cmn::ObservableAction*> ActionMapper::getActionMap() const
{
    QMutexLocker guard(&i_lock);
    QMap<QString, cmn::ObservableAction*> map;
    for (auto it = i_oAct_m.cbegin(); it != i_oAct_m.cend(); ++it) {
        if (!it.value().isNull())
            map.insert(it.key(), it.value().data());
    }
    return map;
}

void ActionMapper::localize()
{
    ActionLocalizer::getInstance().localizeFromMap(getActionMap());
}

void ActionMapper::forceCommand(const QString& key, const cmn::ActionEvent* event)
{
    std::optional<bool> background;
    cmn::IfActionCommand* command = nullptr;
    {
        QMutexLocker guard(&i_lock);
        const auto it = i_oBkg_m.constFind(key);
        if (it != i_oBkg_m.constEnd())
            background = *it;
        command = i_oCmd_m.value(key);
    }
    if (!background) {
        SoundIssue::warning();
        return;
    }
    if (command == nullptr)
        return;
    if (*background) {
        // The event belongs to the caller; the thread keeps its own copy.
        std::optional<cmn::ActionEvent> copy;
        if (event != nullptr)
            copy.emplace(*event);
        std::thread([command, copy] {
            try {
                command->exec(copy ? &*copy : nullptr);
            } catch (...) {
                SimpleExceptionHandler::getInstance().handleCurrentException();
            }
        }).detach();
        return;
    }
    command->exec(event);
}

} // namespace rip
