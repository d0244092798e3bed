#pragma once

#include <QAction>
#include <QList>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace cmn {

class ActionEvent;
class IfActionObserver;
class IfEnableChecker;

// An action gated by a list of enabling conditions and reported to one observer when it fires.
// Its named properties ("ActionCommandKey", "Name", "SmallIcon", "AcceleratorKey",
// "MnemonicKey") are kept in a table and applied to the QAction (text, icon, shortcut).
// The toolkit's enabled flag is QAction::setEnabled; isEnabled() additionally asks the
// conditions quietly.
class ObservableAction : public QAction
{
public:
    static constexpr const char* ACTION_COMMAND_KEY = "ActionCommandKey";
    static constexpr const char* NAME = "Name";
    static constexpr const char* SMALL_ICON = "SmallIcon";
    static constexpr const char* ACCELERATOR_KEY = "AcceleratorKey";
    static constexpr const char* MNEMONIC_KEY = "MnemonicKey";

    // The observer is not owned and must outlive the action.
    ObservableAction(const QString& key, IfActionObserver* observer, QObject* parent = nullptr);
    ~ObservableAction() override;

    // The enabled test with bShow false (the quiet question for greying out).
    virtual bool isEnabled();
    // A fired action: tells the observer when the enabled test with bShow true passes,
    // otherwise plays the warning sound.
    virtual void actionPerformed(const cmn::ActionEvent* event);
    virtual void addEnableChecker(IfEnableChecker* checker);
    virtual void clearEnableChecker();
    // The same as a fired action without an event.
    virtual void forceAction();
    virtual void removeEnableChecker(IfEnableChecker* checker);

    void putValue(const QString& key, const QVariant& value);
    QVariant getValue(const QString& key) const;
    QString getActionCommandKey() const;

private:
    bool _isEnabled(bool bShow);
    void _applyText();

    IfActionObserver* i_obsvrAct;
    mutable QMutex i_lock;
    QList<IfEnableChecker*> i_chkrEnbl_l;
    QVariantMap i_prop_m;
};

} // namespace cmn
