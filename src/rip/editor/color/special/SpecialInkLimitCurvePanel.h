#pragma once

#include "rip/editor/IfSpecialColorsetRelatedColleague.h"
#include "rip/editor/color/adjust/AbCurveEditorPanel.h"
#include "rip/editor/color/special/IfSpecialColorAdjustContent.h"

#include <memory>

namespace rip {

class SpecialColorAdjustGroup;

// The ink-limit curves of the special inks of the layout's special ink set, edited in the chosen
// special-colour adjustment set with the curve editor's rules. Each edit goes into the set at
// once; the set list saves it.
class SpecialInkLimitCurvePanel final : public AbCurveEditorPanel,
                                        public IfSpecialColorAdjustContent,
                                        public IfSpecialColorsetRelatedColleague {
public:
    SpecialInkLimitCurvePanel(SpecialColorAdjustGroup* group, const QString& name);

    void forceDisp() override;
    void forcePropertyUpdate() override { AbCurveEditorPanel::forcePropertyUpdate(); }
    void forceReflectProperty(const std::shared_ptr<PropSpecialColorAdjust>& dst) override;
    void forceSetTarget(const std::shared_ptr<PropSpecialColorAdjust>& set) override;
    void forceSetTarget(const std::shared_ptr<XmlEdit>& edit, const std::shared_ptr<XmlPrint>& print) override;
    void forceSpecialColorsetChanged() override {}

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    using QWidget::update;

    const std::shared_ptr<PropSpecialColorAdjust>& getTarget() const { return i_propAdj; }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    std::optional<AbPropCurve::Curve> _getDefaultCurve(qint32 ink) override;
    void _initInkMap() override;
    // Unlike the tone curves, a kind other than spline or straight lines clears both buttons.
    void _selectInterpolationBtn(qint32 type) override;
    void _setDefault() override;
    void _setEnabled(bool enabled) override;

private:
    SpecialColorAdjustGroup* i_mdtrGrp;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<PropSpecialColorAdjust> i_propAdj;
};

} // namespace rip
