/*
 * Connects the curve editor to one shared adjustment set: the panel keeps the set while the core
 * edits it through an access object, and the keys of the core's inks decide which entries are
 * copied into another set.
 */
#include "rip/editor/color/adjust/AbCurvePanel.h"

namespace rip {

AbCurvePanel::AbCurvePanel(AbColorAdjustGroup* group, const QString& name, QTabWidget* pane)
    : AbCurveEditorPanel(name, pane), i_mdtrGrp(group)
{
}

void AbCurvePanel::forceSetTarget(const std::shared_ptr<AbPropCurve>& set)
{
    i_propAdj = set;
    _setCurveTarget(set ? std::make_unique<PropCurveAccess>(set) : nullptr);
}

void AbCurvePanel::_reflectInks(const std::shared_ptr<AbPropCurve>& dst) const
{
    if (!i_propAdj || !dst)
        return;
    for (const CurveEditCore::Ink& ink : i_core.getInks()) {
        dst->setCurve(ink.curveKey, i_propAdj->getCurve(ink.curveKey));
        dst->setControls(ink.ctrlKey, i_propAdj->getControls(ink.ctrlKey));
        dst->setInterpolationType(ink.suppKey, i_propAdj->getInterpolationType(ink.suppKey));
    }
}

} // namespace rip
