#pragma once

#include <QPointer>
#include <QString>

class QObject;

namespace cmn {

// What the toolkit tells about a fired action: its command key and the object that fired it.
// Forced actions and commands get no event (a null pointer).
class ActionEvent
{
public:
    ActionEvent(const QString& actionCommand, QObject* source)
        : i_sActionCommand(actionCommand), i_objSource(source) {}

    const QString& getActionCommand() const { return i_sActionCommand; }
    QObject* getSource() const { return i_objSource.data(); }

private:
    QString i_sActionCommand;
    QPointer<QObject> i_objSource;
};

} // namespace cmn
