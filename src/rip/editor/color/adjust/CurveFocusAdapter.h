#pragma once

#include <QObject>

namespace rip {

class IfCurveControl;

// The keyboard focus of the curve viewer as curve commands (an event filter on the viewer).
class CurveFocusAdapter final : public QObject {
public:
    CurveFocusAdapter(IfCurveControl* control, QObject* parent) : QObject(parent), i_mdtCurve(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IfCurveControl* i_mdtCurve;
};

} // namespace rip
