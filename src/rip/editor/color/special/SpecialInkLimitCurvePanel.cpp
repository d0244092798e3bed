/*
 * Feeds the shared curve editor with the ink-limit curves of one special-colour adjustment set.
 * The print document tells which inks there are and the set holds their curves; each arrives
 * through its own forceSetTarget, and _initInkMap needs both before it lists an ink. The base
 * class does the general editing, while the overrides here supply the keys, the default curve and
 * the ink list's share of each step.
 */
#include "rip/editor/color/special/SpecialInkLimitCurvePanel.h"

#include "cmn/util/NameItem.h"
#include "cmn/widgets/StoppableRadioButton.h"
#include "rip/editor/color/adjust/CurveSetAccess.h"
#include "rip/properties/PropSpecialColorAdjust.h"
#include "rip/properties/XmlPrint.h"

#include <QButtonGroup>

namespace rip {

SpecialInkLimitCurvePanel::SpecialInkLimitCurvePanel(SpecialColorAdjustGroup* group, const QString& name)
    : AbCurveEditorPanel(name, nullptr), i_mdtrGrp(group)
{
}

void SpecialInkLimitCurvePanel::_createComponents()
{
    AbCurveEditorPanel::_createComponents();
    _createInkList(6);
}

void SpecialInkLimitCurvePanel::_layoutComponents()
{
    _layoutCurveGroups(_inkGroup(), 0);
}

void SpecialInkLimitCurvePanel::forceSetTarget(const std::shared_ptr<XmlEdit>&, const std::shared_ptr<XmlPrint>& print)
{
    // Only the pointer is kept; the ink codes are read from it later, in _initInkMap and
    // forceReflectProperty.
    i_prmPrint = print;
}

void SpecialInkLimitCurvePanel::forceSetTarget(const std::shared_ptr<PropSpecialColorAdjust>& set)
{
    i_propAdj = set;
    _setCurveTarget(set ? std::make_unique<SetCurveAccess<PropSpecialColorAdjust>>(set) : nullptr);
}

void SpecialInkLimitCurvePanel::forceDisp()
{
    // The set alone decides here. A missing print document is dealt with in _initInkMap, which
    // then passes on an empty map.
    if (i_propAdj)
        _fillInkList();
    else
        _emptyInkList();
}

void SpecialInkLimitCurvePanel::_initInkMap()
{
    QMap<qint32, CurveEditCore::Ink> inks;
    // Null entries and entries without a code are skipped, so there can be fewer inks than
    // positions in the special ink set.
    if (i_propAdj && i_prmPrint)
        for (const auto& item : i_prmPrint->getSpecialInksetColorCodes())
            if (item && item->getCode()) {
                const qint32 code = *item->getCode();
                _putInk(inks, code, item->getName(), PropSpecialColorAdjust::getLimitCurvKey(code),
                        PropSpecialColorAdjust::getLimitCtrlKey(code), PropSpecialColorAdjust::getLimitSuppKey(code));
            }
    i_core.setInks(inks);
}

std::optional<AbPropCurve::Curve> SpecialInkLimitCurvePanel::_getDefaultCurve(qint32)
{
    // One default serves all inks, so the ink code is not looked at.
    if (!i_propAdj)
        return std::nullopt;
    return i_propAdj->getDefaultLimitCurve();
}

void SpecialInkLimitCurvePanel::forceReflectProperty(const std::shared_ptr<PropSpecialColorAdjust>& dst)
{
    if (!i_propAdj || !dst || !i_prmPrint)
        return;
    // Only the inks of the current print document are copied; curves that dst holds for other inks
    // stay as they are. Curve, control points and interpolation type go together, since they
    // describe the same line.
    for (const auto& item : i_prmPrint->getSpecialInksetColorCodes()) {
        if (!item || !item->getCode())
            continue;
        const qint32 code = *item->getCode();
        const QString curve = PropSpecialColorAdjust::getLimitCurvKey(code);
        const QString ctrl = PropSpecialColorAdjust::getLimitCtrlKey(code);
        const QString supp = PropSpecialColorAdjust::getLimitSuppKey(code);
        dst->setCurve(curve, i_propAdj->getCurve(curve));
        dst->setControls(ctrl, i_propAdj->getControls(ctrl));
        dst->setInterpolationType(supp, i_propAdj->getInterpolationType(supp));
    }
}

void SpecialInkLimitCurvePanel::_selectInterpolationBtn(qint32 type)
{
    if (type == PropSpecialColorAdjust::SUPP_SPLINE || type == PropSpecialColorAdjust::SUPP_LINE) {
        AbCurveEditorPanel::_selectInterpolationBtn(type);
        return;
    }
    // Both buttons cleared: an exclusive group keeps one checked, so it lets go for the moment.
    i_grpSupp->setExclusive(false);
    for (QAbstractButton* button : i_grpSupp->buttons())
        button->setChecked(false);
    i_grpSupp->setExclusive(true);
    // The base method is not called on this path, so the targets have to be transformed here.
    i_core.transformTargets();
}

void SpecialInkLimitCurvePanel::_setDefault()
{
    _setInkListDefault();
    AbCurveEditorPanel::_setDefault();
}

void SpecialInkLimitCurvePanel::_setEnabled(bool enabled)
{
    AbCurveEditorPanel::_setEnabled(enabled);
    _setInkListEnabled(enabled);
}

void SpecialInkLimitCurvePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    // A true result means the ink list has dealt with the source; other sources go on to the base
    // editor.
    if (!_updateInkList(source))
        AbCurveEditorPanel::update(source, event);
}

} // namespace rip
