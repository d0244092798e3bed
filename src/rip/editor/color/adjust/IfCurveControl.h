#pragma once

#include <QPoint>

namespace rip {

// The commands the mouse, key and focus adapters give a curve panel. Points are in input
// value and display row.
class IfCurveControl {
public:
    virtual ~IfCurveControl() = default;

    virtual void changeActiveControlPointToLeft() = 0;
    virtual void changeActiveControlPointToRight() = 0;
    virtual void deleteActiveControlPoint() = 0;
    virtual void gainedCurveFocus() = 0;
    virtual void lostCurveFocus() = 0;
    virtual void moveDownControlPoint() = 0;
    virtual void moveLeftControlPoint() = 0;
    virtual void moveRightControlPoint() = 0;
    virtual void moveUpControlPoint() = 0;
    virtual void movingControlPoint(const QPoint& point) = 0;
    virtual void releaseControlPoint() = 0;
    virtual void setControlPoint(const QPoint& point) = 0;
};

} // namespace rip
