/*
 * Turns focus-in and focus-out events of the watched viewer into curve commands, then leaves the
 * result to QObject, so the viewer still handles its focus.
 */
#include "rip/editor/color/adjust/CurveFocusAdapter.h"

#include "rip/editor/color/adjust/IfCurveControl.h"

#include <QEvent>

namespace rip {

bool CurveFocusAdapter::eventFilter(QObject* watched, QEvent* event)
{
    if (i_mdtCurve != nullptr) {
        if (event->type() == QEvent::FocusIn)
            i_mdtCurve->gainedCurveFocus();
        else if (event->type() == QEvent::FocusOut)
            i_mdtCurve->lostCurveFocus();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rip
