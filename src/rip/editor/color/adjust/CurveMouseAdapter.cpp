/*
 * Translates viewer events into calls on the curve control: mouse positions become an input value
 * and a display row, keys become step, selection and delete commands. The area given to setArea
 * must match the drawn one, since both conversions clamp to it.
 */
#include "rip/editor/color/adjust/CurveMouseAdapter.h"

#include "rip/editor/color/adjust/IfCurveControl.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace rip {

qint32 CurveMouseAdapter::_getAreaValX(int px) const
{
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires. With width
    // 100, pixel 2 gives 0 and pixel 150 gives 100.
    return std::clamp(px - OFFSET, 0, std::max(0, i_dimArea.width()));
}

qint32 CurveMouseAdapter::_getAreaValY(int py) const
{
    const int h = std::max(0, i_dimArea.height());
    // Rows count upwards while pixels count downwards: with height 100, pixel 103 gives row 0 and
    // pixel 3 gives row 100.
    return std::clamp(h + 1 + OFFSET - py, 0, h);
}

void CurveMouseAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    QEvent* e = event.getEvent();
    if (e == nullptr || i_mdtCurve == nullptr)
        return;
    const auto* mouse = dynamic_cast<const QMouseEvent*>(e);
    if (mouse == nullptr)
        return;
    const QPoint pos = mouse->position().toPoint();
    const QPoint point(_getAreaValX(pos.x()), _getAreaValY(pos.y()));
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        i_mdtCurve->setControlPoint(point);
        break;
    case QEvent::MouseMove:
        // Moves without a held button are mere hovering and must not drag; any button counts.
        if (mouse->buttons() != Qt::NoButton)
            i_mdtCurve->movingControlPoint(point);
        break;
    case QEvent::MouseButtonRelease:
        i_mdtCurve->releaseControlPoint();
        break;
    default:
        break;
    }
}

QString CurveKeyAdapter::keyText(int key)
{
    static const struct {
        int key;
        const char* text;
    } NAMES[] = {{Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"}, {Qt::Key_Right, "Right"},
                 {Qt::Key_Left, "Left"},     {Qt::Key_X, "X"},       {Qt::Key_Z, "Z"},
                 {Qt::Key_Delete, "Delete"}, {Qt::Key_Backspace, "Backspace"}};
    for (const auto& n : NAMES)
        if (n.key == key)
            return QString::fromLatin1(n.text);
    return QString();
}

void CurveKeyAdapter::handleEvent(const cmn::ComponentEvent& event)
{
    QEvent* e = event.getEvent();
    if (e == nullptr || e->type() != QEvent::KeyPress || i_mdtCurve == nullptr)
        return;
    // The type check makes this cast valid. Other keys give a null name that matches no branch.
    const QString key = keyText(static_cast<QKeyEvent*>(e)->key());
    if (key == u"Up")
        i_mdtCurve->moveUpControlPoint();
    else if (key == u"Down")
        i_mdtCurve->moveDownControlPoint();
    else if (key == u"Right")
        i_mdtCurve->moveRightControlPoint();
    else if (key == u"Left")
        i_mdtCurve->moveLeftControlPoint();
    else if (key == u"X")
        i_mdtCurve->changeActiveControlPointToRight();
    else if (key == u"Z")
        i_mdtCurve->changeActiveControlPointToLeft();
    else if (key == u"Delete" || key == u"Backspace")
        i_mdtCurve->deleteActiveControlPoint();
}

} // namespace rip
