/*
 * Runs the ratio curve editor of one object kind and ties it to that kind's switch in the
 * adjustment set. The shared base handles the check box, the ink list and the enabled states;
 * KRatioCurvePanelOf reaches keys, black density and switch through the member pointers in i_kind,
 * which the two final classes fill in. Switch changes pass through _setEnableKRatio, which writes
 * the set, then enables or disables the editor and repaints the viewer.
 */
#include "rip/editor/color/adjust/AbKRatioCurvePanel.h"

#include "cmn/widgets/StoppableCheckBox.h"
#include "cmn/widgets/StoppableList.h"
#include "rip/properties/AbPropColorAdjust.h"
#include "rip/ui/ComponentFactory.h"
#include "rip/viewer/StrategicViewer.h"

#include <QGridLayout>

namespace rip {

AbPropColorAdjust* AbKRatioCurvePanel::_colorSet() const
{
    // Gives null both without a set and for a set of another type, so the callers test the result
    // before use.
    return dynamic_cast<AbPropColorAdjust*>(i_propAdj.get());
}

void AbKRatioCurvePanel::_createComponents()
{
    AbCurvePanel::_createComponents();
    i_mprCmp.addComponent(CheckBoxFactory::getInstance().create(QLatin1String(CHK_RTO), this));
}

void AbKRatioCurvePanel::_layoutComponents()
{
    QGridLayout* grid = _layoutCurveGroups(_inkGroup(), 1);
    grid->addWidget(i_mprCmp.getComponent(QLatin1String(CHK_RTO)), 0, 0, Qt::AlignLeft | Qt::AlignTop);
}

void AbKRatioCurvePanel::forceDisp()
{
    if (i_propAdj)
        _fillInkList();
    else
        _emptyInkList();
}

void AbKRatioCurvePanel::update(QObject* source, const cmn::ComponentEvent& event)
{
    const QString name = source != nullptr ? source->objectName() : QString();
    if (_isInkList(source))
        _selectInksFromList();
    else if (name == QLatin1String(CHK_DSP))
        _displayAllInksChanged(dynamic_cast<cmn::StoppableCheckBox*>(source));
    else if (name == QLatin1String(CHK_RTO)) {
        // A source with this name that is not a check box is ignored and does not reach the base
        // class.
        if (auto* box = dynamic_cast<cmn::StoppableCheckBox*>(source))
            _setEnableKRatio(box->isChecked());
    } else
        AbCurvePanel::update(source, event);
}

void AbKRatioCurvePanel::_setEnabled(bool enabled)
{
    AbCurvePanel::_setEnabled(enabled);
    // The switch follows the black density and not the enabled argument; otherwise turning it off
    // would lock the user out of turning it on again.
    i_mprCmp.getComponent(QLatin1String(CHK_RTO))->setEnabled(_getValidEnabled());
    if (QWidget* pane = i_mprCmp.getComponent(QLatin1String(LST_INKS)))
        pane->setEnabled(enabled);
    if (cmn::StoppableList* list = _inkList()) {
        // The listener is stopped so that clearing the selection does not come back through
        // update. The targets are emptied explicitly at the end instead.
        list->stopListener();
        list->clearSelection();
        list->startListener();
        list->setEnabled(enabled);
    }
    i_mprCmp.getComponent(QLatin1String(CHK_DSP))->setEnabled(enabled);
    clearActiveCtrlAll();
    i_core.setTargets({});
}

void AbKRatioCurvePanel::_setDefault()
{
    AbCurvePanel::_setDefault();
    i_core.setDisplayAll(true);
    _check(CHK_DSP)->setCheckedQuietly(true);
    // The switch state is read from the set and shown quietly, then applied once by the direct
    // call.
    const bool on = _isEnableKRatio();
    _check(CHK_RTO)->setCheckedQuietly(on);
    _setEnableKRatio(on);
}

// ------------------------------------------------------------------ one object kind

void KRatioCurvePanelOf::_createComponents()
{
    AbKRatioCurvePanel::_createComponents();
    _createInkList(2);
}

// Inks without a code are left out. Without a set the core receives an empty map, which also drops
// its former inks and targets.
void KRatioCurvePanelOf::_initInkMap()
{
    QMap<qint32, CurveEditCore::Ink> inks;
    if (i_propAdj)
        for (const auto& item : AbPropColorAdjust::getKRatioInks())
            if (item && item->getCode()) {
                const qint32 code = *item->getCode();
                _putInk(inks, code, item->getName(), i_kind.curveKey(code), i_kind.ctrlKey(code), i_kind.suppKey(code));
            }
    i_core.setInks(inks);
}

std::optional<AbPropCurve::Curve> KRatioCurvePanelOf::_getDefaultCurve(qint32 ink)
{
    AbPropColorAdjust* set = _colorSet();
    return set != nullptr ? set->getDefaultRatioCurve(ink) : std::nullopt;
}

// The switch can be operated only while this kind's black density is 0.
bool KRatioCurvePanelOf::_getValidEnabled()
{
    AbPropColorAdjust* set = _colorSet();
    return set != nullptr && (set->*i_kind.density)(AbPropColorAdjust::INK_BLACK) == 0;
}

bool KRatioCurvePanelOf::_isEnableKRatio()
{
    AbPropColorAdjust* set = _colorSet();
    return set != nullptr && (set->*i_kind.isValid)();
}

void KRatioCurvePanelOf::_setEnableKRatio(bool on)
{
    AbPropColorAdjust* set = _colorSet();
    if (set == nullptr)
        return;
    (set->*i_kind.setValid)(on);
    // The qualified call runs the shared enabling code directly, without virtual dispatch.
    AbKRatioCurvePanel::_setEnabled(on);
    _getViewer()->update();
}

void KRatioCurvePanelOf::forceCheckValid()
{
    AbPropColorAdjust* set = _colorSet();
    if (set == nullptr)
        return;
    // Only a switch that is on while black density is not 0 gets turned off; at density 0 it keeps
    // its state. The call at the end runs in both cases, because the check box's own enabled state
    // depends on the density as well.
    if ((set->*i_kind.density)(AbPropColorAdjust::INK_BLACK) != 0 && (set->*i_kind.isValid)()) {
        (set->*i_kind.setValid)(false);
        _check(CHK_RTO)->setCheckedQuietly(false);
    }
    _setEnableKRatio((set->*i_kind.isValid)());
}

// Copies from this panel's set into dst, the curves first and then the switch. Nothing is copied
// unless both are colour adjustment sets.
void KRatioCurvePanelOf::forceReflectProperty(const std::shared_ptr<AbPropCurve>& dst)
{
    AbPropColorAdjust* set = _colorSet();
    auto* other = dynamic_cast<AbPropColorAdjust*>(dst.get());
    if (set == nullptr || other == nullptr)
        return;
    _reflectInks(dst);
    (other->*i_kind.setValid)((set->*i_kind.isValid)());
}

IllKRatioCurvePanel::IllKRatioCurvePanel(AbColorAdjustGroup* group, const QString& name, QTabWidget* pane)
    : KRatioCurvePanelOf(Kind{&AbPropColorAdjust::getIllRaitoCurvKey, &AbPropColorAdjust::getIllRatioCtrlKey,
                              &AbPropColorAdjust::getIllRatioSuppKey, &AbPropColorAdjust::getIllColorDensity,
                              &AbPropColorAdjust::isValidIllRatio, &AbPropColorAdjust::setValidIllRatio},
                         group, name, pane)
{
}

ImgKRatioCurvePanel::ImgKRatioCurvePanel(AbColorAdjustGroup* group, const QString& name, QTabWidget* pane)
    : KRatioCurvePanelOf(Kind{&AbPropColorAdjust::getImgRaitoCurvKey, &AbPropColorAdjust::getImgRatioCtrlKey,
                              &AbPropColorAdjust::getImgRatioSuppKey, &AbPropColorAdjust::getImgColorDensity,
                              &AbPropColorAdjust::isValidImgRatio, &AbPropColorAdjust::setValidImgRatio},
                         group, name, pane)
{
}

} // namespace rip
