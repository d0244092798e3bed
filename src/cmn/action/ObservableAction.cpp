#include "cmn/action/ObservableAction.h"

#include "cmn/action/ActionEvent.h"
#include "cmn/action/IfActionObserver.h"
#include "cmn/action/IfEnableChecker.h"
#include "cmn/audio/IfNoticeSound.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>

namespace cmn {

ObservableAction::ObservableAction(const QString& key, IfActionObserver* observer, QObject* parent)
    : QAction(parent)
    , i_obsvrAct(observer)
{
    putValue(QString::fromLatin1(ACTION_COMMAND_KEY), key);
    connect(this, &QAction::triggered, this, [this] {
        const int modifiers = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? cmn::ActionEvent::SHIFT_MASK : 0;
        const cmn::ActionEvent event(getActionCommandKey(), this, modifiers);
        actionPerformed(&event);
    });
}

ObservableAction::~ObservableAction() = default;

QString ObservableAction::getActionCommandKey() const
{
    return getValue(QString::fromLatin1(ACTION_COMMAND_KEY)).toString();
}

void ObservableAction::putValue(const QString& key, const QVariant& value)
{
    {
        QMutexLocker guard(&i_lock);
        i_prop_m.insert(key, value);
    }
    if (key == QLatin1String(NAME) || key == QLatin1String(MNEMONIC_KEY))
        _applyText();
    else if (key == QLatin1String(SMALL_ICON))
        setIcon(value.value<QIcon>());
    else if (key == QLatin1String(ACCELERATOR_KEY))
        setShortcut(value.value<QKeySequence>());
}

QVariant ObservableAction::getValue(const QString& key) const
{
    QMutexLocker guard(&i_lock);
    return i_prop_m.value(key);
}

void ObservableAction::_applyText()
{
    QString name = getValue(QString::fromLatin1(NAME)).toString();
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    const QVariant mnemonic = getValue(QString::fromLatin1(MNEMONIC_KEY));
    if (mnemonic.isValid()) {
        const QChar c(char16_t(mnemonic.toInt()));
        const qsizetype at = name.indexOf(c, 0, Qt::CaseInsensitive);
        if (at >= 0 && c != QLatin1Char('&'))
            name.insert(at, QLatin1Char('&'));
    }
    setText(name);
}

bool ObservableAction::_isEnabled(bool bShow)
{
    if (!QAction::isEnabled())
        return false;
    QList<IfEnableChecker*> checkers;
    {
        QMutexLocker guard(&i_lock);
        checkers = i_chkrEnbl_l;
    }
    // The first failing condition ends the test: at most one reason is shown.
    for (IfEnableChecker* checker : std::as_const(checkers)) {
        if (!checker->isEnabled(bShow))
            return false;
    }
    return true;
}

bool ObservableAction::isEnabled()
{
    return _isEnabled(false);
}

void ObservableAction::actionPerformed(const cmn::ActionEvent* event)
{
    if (_isEnabled(true)) {
        if (i_obsvrAct != nullptr)
            i_obsvrAct->update(event != nullptr ? event->getActionCommand() : getActionCommandKey(), event);
    } else {
        IfNoticeSound::playWarning();
    }
}

void ObservableAction::forceAction()
{
    if (_isEnabled(true)) {
        if (i_obsvrAct != nullptr)
            i_obsvrAct->update(getActionCommandKey(), nullptr);
    } else {
        IfNoticeSound::playWarning();
    }
}

void ObservableAction::addEnableChecker(IfEnableChecker* checker)
{
    QMutexLocker guard(&i_lock);
    i_chkrEnbl_l.append(checker);
}

void ObservableAction::removeEnableChecker(IfEnableChecker* checker)
{
    QMutexLocker guard(&i_lock);
    i_chkrEnbl_l.removeOne(checker);
}

void ObservableAction::clearEnableChecker()
{
    QMutexLocker guard(&i_lock);
    i_chkrEnbl_l.clear();
}

} // namespace cmn
