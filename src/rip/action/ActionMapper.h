#pragma once

#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QString>

namespace cmn {
class ActionEvent;
class IfActionCommand;
class ObservableAction;
}

namespace rip {

// The actions of one window by action key, with the command each key runs and whether that
// command runs on a thread of its own. Commands filed from other threads are seen.
class ActionMapper
{
public:
    ActionMapper() = default;
    virtual ~ActionMapper() = default;

    // Files the action under its "ActionCommandKey" (a later one with the same key replaces it).
    virtual void addAction(cmn::ObservableAction* action);
    // Runs the key's command: on a new thread when filed as background (returns at once),
    // otherwise on the calling thread; a key without a command plays the warning sound.
    virtual void forceCommand(const QString& key, const cmn::ActionEvent* event);
    virtual cmn::ObservableAction* getAction(const QString& key) const;
    virtual void localize();
    // The command is not owned and must outlive the mapper and every background run.
    virtual void setCommand(cmn::ObservableAction* action, cmn::IfActionCommand* command, bool background);

    QMap<QString, cmn::ObservableAction*> getActionMap() const;

private:
    mutable QMutex i_lock;
    QMap<QString, QPointer<cmn::ObservableAction>> i_oAct_m;
    QMap<QString, cmn::IfActionCommand*> i_oCmd_m;
    QMap<QString, bool> i_oBkg_m;
};

} // namespace rip
