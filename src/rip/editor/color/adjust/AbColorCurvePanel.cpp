/*
 * Decides which inks each kind of curve panel offers and under which property keys their curves
 * are stored. Each concrete panel fills an ink map in _initInkMap(), from the set's profile or,
 * for separation, from one fixed ink, and hands it to i_core, which does the editing. The same
 * panel supplies the default curve of an ink and passes a changed set on to _reflectInks(). The
 * panels with an ink list must create it in _createComponents() before the layout and forceDisp()
 * use it.
 */
#include "rip/editor/color/adjust/AbColorCurvePanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "rip/properties/PropColorAdjustV1_2.h"
#include "rip/properties/PropColorAdjustV3.h"
#include "rip/properties/PropSeparationAdjust.h"

namespace rip {

void AbColorCurvePanel::_createComponents()
{
    // The ink list is not made at this level because each subclass asks for its own number of
    // rows.
    AbCurvePanel::_createComponents();
}

void AbColorCurvePanel::_layoutComponents()
{
    _layoutCurveGroups(_inkGroup(), 0);
}

void AbColorCurvePanel::forceDisp()
{
    // The list is filled from the inks held by i_core, so _initInkMap() must have run for the
    // current set before this call.
    if (i_propAdj)
        _fillInkList();
    else
        _clearInkList();
}

void AbColorCurvePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    // The ink list and its check box are tried first; an event they consume does not go on to the
    // base class.
    if (!_updateInkList(source))
        AbCurvePanel::update(source, event);
}

void AbColorCurvePanel::_setDefault()
{
    AbCurvePanel::_setDefault();
    // Follows the base defaults and switches the display of all inks back on, in the core and in
    // the check box alike.
    _setInkListDefault();
}

void AbColorCurvePanel::_setEnabled(bool enabled)
{
    AbCurvePanel::_setEnabled(enabled);
    _setInkListEnabled(enabled);
}

// ------------------------------------------------------------------ gray balance

void GrayCurvePanel::_createComponents()
{
    AbColorCurvePanel::_createComponents();
    // Four is the number of rows requested for the list pane, not a limit on the inks that can be
    // added.
    _createInkList(4);
}

void GrayCurvePanel::_initInkMap()
{
    // Keyed by ink code, so entries come out in ascending code order and a second item with the
    // same code replaces the first. Items that are null or have no code are skipped.
    QMap<qint32, CurveEditCore::Ink> inks;
    const AbPropCurve::ProfilePtr profile = i_propAdj ? i_propAdj->getProfileProperty() : nullptr;
    if (profile && profile->isSupportGrayBalance())
        for (const auto& item : profile->getGrayBalanceInks())
            if (item && item->getCode())
                _putInk(inks, *item->getCode(), item->getName(), PropColorAdjustV1_2::getGrayCurvKey(*item->getCode()),
                        PropColorAdjustV1_2::getGrayCtrlKey(*item->getCode()),
                        PropColorAdjustV1_2::getGraySuppKey(*item->getCode()));
    // Runs even when the map is empty, so a missing set or an unsupported profile clears the inks
    // of the set before.
    i_core.setInks(inks);
}

std::optional<AbPropCurve::Curve> GrayCurvePanel::_getDefaultCurve(qint32 ink)
{
    // The cast gives null for a missing set as well as for a set of another class; both cases
    // report that there is no default curve.
    auto* set = dynamic_cast<PropColorAdjustV1_2*>(i_propAdj.get());
    return set != nullptr ? set->getDefaultGrayCurve(ink) : std::nullopt;
}

void GrayCurvePanel::forceReflectProperty(const std::shared_ptr<AbPropCurve>& set)
{
    _reflectInks(set);
}

// ------------------------------------------------------------------ linearisation

void LinearizationPanel::_createComponents()
{
    AbColorCurvePanel::_createComponents();
    _createInkList(4);
}

void LinearizationPanel::_initInkMap()
{
    QMap<qint32, CurveEditCore::Ink> inks;
    const AbPropCurve::ProfilePtr profile = i_propAdj ? i_propAdj->getProfileProperty() : nullptr;
    // Held in a named local so that the inks stay alive while the loop walks over them. An
    // unsupported profile and a profile without adjustable inks both end in an empty map.
    const std::optional<IfAdjustProfile::Inks> adjustable =
        profile && profile->isSupportLinearization() ? profile->getAdjustableInkItems() : std::nullopt;
    if (adjustable)
        for (const auto& item : *adjustable)
            if (item && item->getCode())
                _putInk(inks, *item->getCode(), item->getName(), PropColorAdjustV3::getLinearCurvKey(*item->getCode()),
                        PropColorAdjustV3::getLinearCtrlKey(*item->getCode()),
                        PropColorAdjustV3::getLinearSuppKey(*item->getCode()));
    i_core.setInks(inks);
}

std::optional<AbPropCurve::Curve> LinearizationPanel::_getDefaultCurve(qint32 ink)
{
    // Default linearisation curves exist in this set class; for a set of another class the answer
    // is nullopt.
    auto* set = dynamic_cast<PropColorAdjustV3*>(i_propAdj.get());
    return set != nullptr ? set->getDefaultLinearCurve(ink) : std::nullopt;
}

void LinearizationPanel::forceReflectProperty(const std::shared_ptr<AbPropCurve>& set)
{
    _reflectInks(set);
}

// ------------------------------------------------------------------ single ink limit

void LimitCurvePanel::_createComponents()
{
    AbColorCurvePanel::_createComponents();
    _createInkList(6);
}

void LimitCurvePanel::_initInkMap()
{
    QMap<qint32, CurveEditCore::Ink> inks;
    const AbPropCurve::ProfilePtr profile = i_propAdj ? i_propAdj->getProfileProperty() : nullptr;
    if (profile && profile->isSupportSingleInkLimit())
        for (const auto& item : profile->getProfileInkItems())
            if (item && item->getCode())
                _putInk(inks, *item->getCode(), item->getName(), AbPropCurve::getLimitCurvKey(*item->getCode()),
                        AbPropCurve::getLimitCtrlKey(*item->getCode()), AbPropCurve::getLimitSuppKey(*item->getCode()));
    i_core.setInks(inks);
}

std::optional<AbPropCurve::Curve> LimitCurvePanel::_getDefaultCurve(qint32 ink)
{
    // The limit default is available from the base set class, so no cast is needed, just the check
    // for a missing set.
    return i_propAdj ? i_propAdj->getDefaultLimitCurve(ink) : std::nullopt;
}

void LimitCurvePanel::forceReflectProperty(const std::shared_ptr<AbPropCurve>& set)
{
    _reflectInks(set);
}

// ------------------------------------------------------------------ separation

void SeparationCurvePanel::_initInkMap()
{
    QMap<qint32, CurveEditCore::Ink> inks;
    if (i_propAdj) {
        const qint32 ink = PropSeparationAdjust::INK;
        // The name is empty because this panel has no ink list in which it would appear.
        _putInk(inks, ink, QString(""), AbPropCurve::getLimitCurvKey(ink), AbPropCurve::getLimitCtrlKey(ink),
                AbPropCurve::getLimitSuppKey(ink));
    }
    i_core.setInks(inks);
    // With no list to select from, the one ink is made the target here. It follows setInks() so
    // that the ink is already known to the core.
    if (i_propAdj)
        i_core.setTargets({PropSeparationAdjust::INK});
}

void SeparationCurvePanel::forceSetTarget(const std::shared_ptr<AbPropCurve>& set)
{
    AbCurvePanel::forceSetTarget(set);
    // These steps come after the base call because taking a curve target ends in _setDefault(),
    // which disables the point controls and selects the line button. Run earlier, they would be
    // undone.
    clearActiveCtrlAll();
    if (set) {
        enableControlEdit(true);
        // Selects the button that matches the type stored in the set, in place of the line
        // default.
        _selectInterpolationBtn(set->getInterpolationType(AbPropCurve::getLimitSuppKey(PropSeparationAdjust::INK)));
    }
}

std::optional<AbPropCurve::Curve> SeparationCurvePanel::_getDefaultCurve(qint32 ink)
{
    return i_propAdj ? i_propAdj->getDefaultLimitCurve(ink) : std::nullopt;
}

void SeparationCurvePanel::forceReflectProperty(const std::shared_ptr<AbPropCurve>& set)
{
    _reflectInks(set);
}

void SeparationCurvePanel::_layoutComponents()
{
    // No ink list was created, so null is passed and the layout leaves that group out.
    _layoutCurveGroups(nullptr, 0);
}

} // namespace rip
