#pragma once

#include "rip/editor/color/adjust/AbCurveEditorPanel.h"
#include "rip/editor/color/adjust/IfColorAdjustContent.h"

#include <memory>

namespace rip {

class AbColorAdjustGroup;

// The base of the tone-curve panels of the adjustment group: the curve editor on the chosen
// colour adjustment set.
class AbCurvePanel : public AbCurveEditorPanel, public IfColorAdjustContent {
public:
    AbCurvePanel(AbColorAdjustGroup* group, const QString& name, QTabWidget* pane);

    // --- content colleague
    void forceDisp() override {}
    void forcePropertyUpdate() override { AbCurveEditorPanel::forcePropertyUpdate(); }
    void forceSetTarget(const std::shared_ptr<AbPropCurve>& set) override;

    const std::shared_ptr<AbPropCurve>& getTarget() const { return i_propAdj; }

protected:
    // Copies the curve, points and kind of every ink of the panel into another set.
    void _reflectInks(const std::shared_ptr<AbPropCurve>& dst) const;

    AbColorAdjustGroup* i_mdtrGrp;
    std::shared_ptr<AbPropCurve> i_propAdj;
};

} // namespace rip
