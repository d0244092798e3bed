#pragma once

#include <QPointer>
#include <QString>

class QObject;

namespace cmn {

// What the toolkit tells about a fired action: its command key, the object that fired it and
// the modifier keys held at that moment. Forced actions and commands get no event (a null
// pointer).
class ActionEvent
{
public:
    // The modifier bits.
    static constexpr int SHIFT_MASK = 1;

    ActionEvent(const QString& actionCommand, QObject* source, int modifiers = 0)
        : i_sActionCommand(actionCommand), i_objSource(source), i_nModifiers(modifiers) {}

    const QString& getActionCommand() const { return i_sActionCommand; }
    QObject* getSource() const { return i_objSource.data(); }
    int getModifiers() const { return i_nModifiers; }

private:
    QString i_sActionCommand;
    QPointer<QObject> i_objSource;
    int i_nModifiers;
};

} // namespace cmn
