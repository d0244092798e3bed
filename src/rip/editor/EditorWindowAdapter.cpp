/*
 * Watches the editor's events as a filter and as its child, so Qt deletes it with the editor. A
 * close request is handed to windowClosing(), while show, activation and focus changes trigger the
 * memory check and then continue to the editor.
 */
#include "rip/editor/EditorWindowAdapter.h"

#include "rip/editor/AbJobEditor.h"

#include <QEvent>

namespace rip {

EditorWindowAdapter::EditorWindowAdapter(AbJobEditor* editor) : QObject(editor), i_edtrJob(editor)
{
    editor->installEventFilter(this);
}

bool EditorWindowAdapter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != i_edtrJob)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // The editor decides; it disposes itself when it may close.
        event->ignore();
        i_edtrJob->windowClosing();
        // Returning true stops the event here, so the editor's own close handling does not see it.
        return true;
    case QEvent::WindowActivate:
        i_edtrJob->checkOutOfMemory(QStringLiteral("windowActivated"));
        break;
    case QEvent::WindowDeactivate:
        i_edtrJob->checkOutOfMemory(QStringLiteral("windowDeactivated"));
        break;
    case QEvent::FocusIn:
        i_edtrJob->checkOutOfMemory(QStringLiteral("windowGainedFocus"));
        break;
    case QEvent::FocusOut:
        i_edtrJob->checkOutOfMemory(QStringLiteral("windowLostFocus"));
        break;
    case QEvent::Show:
        i_edtrJob->checkOutOfMemory(QStringLiteral("windowOpened"));
        break;
    default:
        break;
    }
    return false;
}

} // namespace rip
