#pragma once

#include "cmn/widgets/IfEventListener.h"

#include <QPoint>
#include <QSize>

namespace rip {

class IfCurveControl;

// Presses, drags and releases on the curve viewer as curve commands. A pixel maps back through
// the painters' mapping: the curves are drawn at offset (2, 2) with the value 0 on row
// 2 + height + 1, so x = px - 2 and row = height + 3 - py, both clamped into the area.
class CurveMouseAdapter final : public cmn::IfEventListener {
public:
    static constexpr int OFFSET = 2;

    explicit CurveMouseAdapter(IfCurveControl* control) : i_mdtCurve(control) {}

    void handleEvent(const cmn::ComponentEvent& event) override;
    void setArea(const QSize& area) { i_dimArea = area; }
    QSize getArea() const { return i_dimArea; }

    qint32 _getAreaValX(int px) const;
    qint32 _getAreaValY(int py) const;

private:
    IfCurveControl* i_mdtCurve;
    QSize i_dimArea{0, 0};
};

// Key presses on the curve viewer as curve commands, recognised by their key names.
class CurveKeyAdapter final : public cmn::IfEventListener {
public:
    explicit CurveKeyAdapter(IfCurveControl* control) : i_mdtCurve(control) {}

    void handleEvent(const cmn::ComponentEvent& event) override;
    // "Up", "Down", "Right", "Left", "X", "Z", "Delete", "Backspace"; null for other keys.
    static QString keyText(int key);

private:
    IfCurveControl* i_mdtCurve;
};

} // namespace rip
