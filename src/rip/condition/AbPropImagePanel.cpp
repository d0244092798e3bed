/*
 * Applies a condition's image settings to the editor's jobs, or takes them from a single selected
 * job. Unlike the colour tab it has no list of checks: an apply is refused by a text from
 * _isAppliable, and a take by the number of selected jobs. With a vertical model both directions
 * also carry the scan centering, which lives in the area document, so a take may have two
 * documents to save. Subclasses supply the information panel and can tighten the refusal rule.
 */
#include "rip/condition/AbPropImagePanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionCopy.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/condition/ConditionTabUtil.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/info/AbImageEditInfoPanel.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"

#include <QScrollArea>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

void AbPropImagePanel::_createComponents()
{
    // Has to run before _addInfoPanel, which ignores a panel as long as there is no grid.
    AbPropAppliablePanel::_createComponents();
    i_btns.create(i_mprCmp, this, {BTN_APPLY_SELECTED, BTN_APPLY_ALL}, BTN_TAKE);
    _addInfoPanel(_createInfoPanel());
}

void AbPropImagePanel::_layoutComponents()
{
    i_btns.layout(this, i_scpInfo);
}

void AbPropImagePanel::_setApplyEnabled(bool enabled)
{
    i_btns.setApplyEnabled(enabled);
}

void AbPropImagePanel::update(QObject* source, const cmn::ComponentEvent&)
{
    ConditionTabUtil::dispatch(source, {
        {BTN_APPLY_SELECTED, [this] { _processApply(i_ctlrEdtr->getEditingImageSelectedEditParams()); }},
        {BTN_APPLY_ALL, [this] { _processApply(i_ctlrEdtr->getEditingAllEditParams()); }},
        {BTN_TAKE, [this] { _processUpdate(); }},
    });
}

QString AbPropImagePanel::_isAppliable(const QList<std::shared_ptr<XmlEdit>>& jobs)
{
    return ConditionCopy::imageRefusal(jobs, false);
}

void AbPropImagePanel::_applyParam(const XmlEdit& condition, const QList<std::shared_ptr<XmlEdit>>& jobs)
{
    ConditionCopy::applyImage(condition, jobs, _hasLabelItems());
}

void AbPropImagePanel::_updateParam(const XmlEdit& job, XmlEdit& condition)
{
    ConditionCopy::takeImage(job, condition, _hasLabelItems());
}

void AbPropImagePanel::_processApply(const QList<std::shared_ptr<XmlEdit>>& jobs)
{
    if (!i_propCnd)
        return;
    const std::shared_ptr<XmlEdit> edit = i_propCnd->getEditParam();
    if (!edit)
        return;
    // A null string means that nothing stands against the apply. The test is isNull, so an empty
    // but non-null string would still refuse.
    const QString refusal = _isAppliable(jobs);
    if (!refusal.isNull()) {
        ConditionTabUtil::showAdvice(i_ctlrCnd, refusal);
        return;
    }
    _applyParam(*edit, jobs);
    if (i_propModel && i_propModel->isVertical())
        ConditionCopy::copyScanCentering(i_propCnd->getAreaParam().get(), i_ctlrEdtr->getEditingAreaParam().get());
    i_ctlrEdtr->rearrangeJobs();
    // With no target jobs, the condition's own document serves for the refresh, since first() must
    // not be called on an empty list.
    i_ctlrEdtr->refreshParamRelatedColleague(jobs.isEmpty() ? *edit : *jobs.first());
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_APPLY, i_propCnd->getName());
}

void AbPropImagePanel::_processUpdate()
{
    if (!i_propCnd)
        return;
    const QList<std::shared_ptr<XmlEdit>> jobs = i_ctlrEdtr->getEditingImageSelectedEditParams();
    // Exactly one job is required; two selected jobs are turned down with the advice instead of
    // the first being picked.
    if (jobs.size() != 1 || !jobs.first()) {
        ConditionTabUtil::showAdvice(i_ctlrCnd, QString::fromLatin1(ConditionCopy::ADV_ONE_JOB));
        return;
    }
    const std::shared_ptr<XmlEdit> edit = _fresh(i_propCnd->getEditParam());
    if (!edit)
        return;
    _updateParam(*jobs.first(), *edit);
    // Worked out once, because it decides both whether the area document is prepared and whether
    // it is saved.
    const bool roll = i_propModel && i_propModel->isVertical();
    std::shared_ptr<AbXmlArea> area;
    if (roll) {
        area = _fresh(i_propCnd->getAreaParam());
        ConditionCopy::copyScanCentering(i_ctlrEdtr->getEditingAreaParam().get(), area.get());
    }
    // Both copies are complete before the first save. If this one fails, the area document is not
    // written and the condition stays as it was.
    if (!_putEditParam(edit))
        return;
    // Without a vertical model there is no area document to save, and the take counts as complete.
    // Otherwise a failed area save, or a missing area document, holds back the success message
    // while the edit document stays saved.
    const bool saved = !roll || _putAreaParam(area);
    // The tabs show the condition as it is now saved, also when the area could not be.
    if (i_mdtrGrp)
        i_mdtrGrp->reportParamChanged();
    if (saved)
        ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_UPDATE, i_propCnd->getName());
}

AbPropertyInfoPanel* ClPropImagePanel::_createInfoPanel()
{
    return new ClAppliableImageEditInfoPanel(L(PNL_INFO_IMAGE), i_propModel);
}

QString ClPropImagePanel::_isAppliable(const QList<std::shared_ptr<XmlEdit>>& jobs)
{
    // The colour method passes true where the base rule passes false; the rest of the apply
    // sequence is shared.
    return ConditionCopy::imageRefusal(jobs, true);
}

AbPropertyInfoPanel* ApPropImagePanel::_createInfoPanel()
{
    return new ApAppliableImageEditInfoPanel(L(PNL_INFO_IMAGE), i_propModel);
}

AbPropertyInfoPanel* RpPropImagePanel::_createInfoPanel()
{
    return new RpAppliableImageEditInfoPanel(L(PNL_INFO_IMAGE), i_propModel);
}

} // namespace rip
