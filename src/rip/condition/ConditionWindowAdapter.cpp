/*
 * Turns a close event of the condition window into an ordered shutdown. The event filter swallows
 * the event and leaves the decision to windowClosing, which saves the window's properties, tells
 * the store, and then hides the window and schedules its deletion.
 */
#include "rip/condition/ConditionWindowAdapter.h"

#include "rip/condition/AbConditionWindow.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/stat/AppStat.h"

#include <QCloseEvent>

namespace rip {

ConditionWindowAdapter::ConditionWindowAdapter(AbConditionWindow* window, AbEditableConditionControler* store)
    : QObject(window)
    , i_frmParent(window)
    , i_ctlrCnd(store)
{
    window->installEventFilter(this);
}

bool ConditionWindowAdapter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == i_frmParent && event->type() == QEvent::Close) {
        // The window never closes by itself: the step below decides and disposes it.
        event->ignore();
        windowClosing();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool ConditionWindowAdapter::windowClosing()
{
    // deleteLater takes effect only back in the event loop, so another close can arrive before
    // that; the flag keeps the store from being notified twice.
    if (i_frmParent->i_bDisposing)
        return false;
    if (AppStat::getInstance().isHotFolderChanging() || i_frmParent->isChangeRunning())
        return false;
    try {
        // A failure to save is reported but does not keep the window open.
        i_frmParent->updateProperty();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    // Notifies the store only if it still holds this window, so a different window registered
    // there is not forgotten by mistake.
    if (i_ctlrCnd != nullptr && i_ctlrCnd->getConditionWindow() == i_frmParent)
        i_ctlrCnd->notifyConditionWindowClosed();
    i_frmParent->i_bDisposing = true;
    i_frmParent->hide();
    i_frmParent->deleteLater();
    return true;
}

} // namespace rip
