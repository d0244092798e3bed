/*
 * Translates Qt events on the jobs list into calls on the panel. Both filters only observe: they
 * end in QObject::eventFilter, which returns false, so the list still handles the event itself.
 * The drag state is kept in the panel; the key adapter keeps just the mark for a held key.
 * Exceptions are caught inside the filters because they must not travel through Qt's event
 * dispatch.
 */
#include "rip/editor/image/JobsListAdapters.h"

#include "rip/editor/image/JobsImageEditListPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace rip {

JobsListKeyAdapter::JobsListKeyAdapter(JobsImageEditListPanel* list) : i_obsvJobsList(list) {}

bool JobsListKeyAdapter::eventFilter(QObject* watched, QEvent* event)
{
    try {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Holding Delete sends press after press, but only the first finds the mark clear and
            // asks.
            if (!i_bKeyPress) {
                i_bKeyPress = true;
                if (key->key() == Qt::Key_Delete)
                    i_obsvJobsList->processDeleteKeyPressed();
            }
        } else if (event->type() == QEvent::KeyRelease) {
            // A held key repeats as pairs of press and release marked as repeats.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                i_bKeyPress = false;
        } else if (event->type() == QEvent::FocusOut) {
            // Once the focus is gone the release goes to another widget; without this reset the
            // next Delete would be ignored.
            i_bKeyPress = false;
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return QObject::eventFilter(watched, event);
}

JobsListMouseInputAdapter::JobsListMouseInputAdapter(JobsImageEditListPanel* list) : i_obsvJobsList(list) {}

bool JobsListMouseInputAdapter::eventFilter(QObject* watched, QEvent* event)
{
    try {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The watched widget is the viewport; its parent is the list, which needs the focus
            // for JobsListKeyAdapter to see keys.
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->parentWidget())
                widget->parentWidget()->setFocus(Qt::MouseFocusReason);
            const Qt::MouseButtons held = mouse->buttons();
            // A Ctrl press only extends the selection, so it starts no drag.
            if (held.testFlag(Qt::LeftButton) && !held.testFlag(Qt::RightButton)
                && !mouse->modifiers().testFlag(Qt::ControlModifier))
                i_obsvJobsList->processMousePressed(mouse->position().toPoint());
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() != Qt::NoButton)
                i_obsvJobsList->processMouseDragged(mouse->position().toPoint());
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // On a release, buttons() no longer contains the released button; button() names it.
            const Qt::MouseButtons held = mouse->buttons();
            const QPoint p = mouse->position().toPoint();
            if (!held.testFlag(Qt::LeftButton) && mouse->button() == Qt::RightButton) {
                i_obsvJobsList->showPopup(qobject_cast<QWidget*>(watched), p.x(), p.y());
                // Drops a start index still pending, so a later release cannot reorder jobs.
                i_obsvJobsList->endDrag();
            } else if (!(held.testFlag(Qt::LeftButton) && !held.testFlag(Qt::RightButton))) {
                // Reached unless left alone is still down: releasing left ends the drag, while
                // releasing the middle button with left held lets it go on.
                i_obsvJobsList->processMouseReleased(p);
            }
            break;
        }
        case QEvent::Leave:
            i_obsvJobsList->processMouseExited(QPoint());
            break;
        default:
            break;
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rip
