#pragma once

#include "cmn/action/IfActionObserver.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace cmn {
class IfActionCommand;
class ObservableAction;
}

namespace rip {

class AbMainWindow;
class ActionMapper;

// The actions of the main window: one per action key, each observed by this set, bound to its
// command and its enabling conditions (asked in the listed order) by setEnabler. The File, Edit
// and Job actions are the base's; the product variant adds the Environment menu's.
//
// A fired action whose conditions pass comes to update: one menu command runs at a time, on
// the GUI thread; a second one arriving while a command runs, or within 500 ms after it ended,
// is dropped (the pause is a timer: the GUI thread is never put to sleep).
class AbMainWindowActions : public cmn::IfActionObserver
{
public:
    static constexpr int COMMAND_PAUSE_MSEC = 500;

    // One row of an action table: the key, the command class (none for a menu) and the
    // enabling condition classes in the order they are asked.
    struct Binding
    {
        const char* key;
        const char* command;
        QList<const char*> enablers;
    };

    // The base's rows, in table order.
    static const QList<Binding>& getBaseBindings();

    explicit AbMainWindowActions(AbMainWindow* root);
    ~AbMainWindowActions() override;
    AbMainWindowActions(const AbMainWindowActions&) = delete;
    AbMainWindowActions& operator=(const AbMainWindowActions&) = delete;

    // The second phase: the actions are made and localised.
    void build();

    ActionMapper* getActionMapper() const { return i_mprAct.get(); }
    cmn::ObservableAction* getAction(const QString& key) const;
    // Binds the conditions and commands of every row (menus are only cleared).
    virtual void setEnabler();
    void update(const QString& key, const cmn::ActionEvent* event) override;

    // Whether a command started from a menu runs or its pause lasts.
    bool isExecuting() const { return _isExecuting(); }

protected:
    // Makes the actions of the base's rows.
    virtual void _createActions();
    void _createAction(const char* key);
    void _bind(const QList<Binding>& rows);

    AbMainWindow* i_mdtrRoot;
    std::unique_ptr<ActionMapper> i_mprAct;

private:
    void _buildAction();
    bool _isExecuting() const;
    // Sets the flag unless it is set already; whether it was set now.
    bool _setExecuting(bool executing);

    mutable QMutex i_lock;
    bool i_bExecuting = false;
    QObject i_objPause;
    std::map<QString, std::unique_ptr<cmn::IfActionCommand>> i_cmd_m;
};

} // namespace rip
