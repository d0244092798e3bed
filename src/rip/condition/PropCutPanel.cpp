/*
 * Carries the cut settings between the condition and the editor. They lie in two documents: the
 * cut settings of a job in its edit document, the cut-after-print setting in the print document of
 * the layout. Apply spreads one condition over a list of jobs, while take reads a single job, the
 * first selected.
 */
#include "rip/condition/PropCutPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionCheck.h"
#include "rip/condition/ConditionCopy.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/condition/ConditionTabUtil.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/info/CutInfoPanel.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QScrollArea>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

const QList<ConditionCheck::Item>& checks(ConditionCheck::Direction direction)
{
    return ConditionCheck::items(ConditionCheck::Tab::CUT, true, direction);
}

} // namespace

void PropCutPanel::_createComponents()
{
    AbPropAppliablePanel::_createComponents();
    i_btns.create(i_mprCmp, this, {BTN_APPLY_SELECTED, BTN_APPLY_ALL}, BTN_TAKE);
    _addInfoPanel(new CutInfoPanel(L(PNL_CUT), i_propModel));
}

void PropCutPanel::_layoutComponents()
{
    i_btns.layout(this, i_scpInfo);
}

void PropCutPanel::_setApplyEnabled(bool enabled)
{
    i_btns.setApplyEnabled(enabled);
}

void PropCutPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // The job lists are fetched inside the lambdas, so the editor is asked at the press of a
    // button and only for the list that button needs.
    ConditionTabUtil::dispatch(source, {
        {BTN_APPLY_SELECTED, [this] { _processApply(i_ctlrEdtr->getEditingCutControlSelectedEditParams()); }},
        {BTN_APPLY_ALL, [this] { _processApply(i_ctlrEdtr->getEditingAllEditParams()); }},
        {BTN_TAKE, [this] { _processUpdate(); }},
    });
}

void PropCutPanel::_processApply(const QList<std::shared_ptr<XmlEdit>>& jobs)
{
    if (!i_propCnd)
        return;
    const std::shared_ptr<XmlPrint> layout = i_ctlrEdtr->getEditingPrintParam();
    // No job is passed, because apply may have several targets; the checks see the condition and
    // the layout.
    const ConditionCheck::Docs docs = ConditionTabUtil::docs(*i_propCnd, nullptr, layout, nullptr);
    if (!ConditionTabUtil::check(i_ctlrCnd, checks(ConditionCheck::Direction::APPLY), docs, 0))
        return;
    // Tested before the first copy, so that a condition without an edit document changes neither
    // the layout nor a job.
    if (!docs.conditionEdit)
        return;
    // The print part is optional: if either document is missing it is skipped and the jobs still
    // receive their settings.
    if (layout && docs.conditionPrint)
        ConditionCopy::copyCutAfterPrint(*docs.conditionPrint, *layout);
    // Null entries are passed over: of three entries with one null, two jobs are written.
    for (const auto& job : jobs)
        if (job)
            ConditionCopy::copyCut(*docs.conditionEdit, *job);
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_APPLY, i_propCnd->getName());
    i_ctlrEdtr->refreshParamRelatedColleague(*docs.conditionEdit);
}

void PropCutPanel::_processUpdate()
{
    if (!i_propCnd)
        return;
    // firstSelected has already shown its advice when it returns null, whereas a missing layout
    // ends the step silently.
    const std::shared_ptr<XmlEdit> job = ConditionTabUtil::firstSelected(i_ctlrCnd, i_ctlrEdtr->getEditingCutControlSelectedEditParams());
    const std::shared_ptr<XmlPrint> layout = i_ctlrEdtr->getEditingPrintParam();
    if (!job || !layout)
        return;
    const ConditionCheck::Docs docs = ConditionTabUtil::docs(*i_propCnd, job, layout, nullptr);
    if (!ConditionTabUtil::check(i_ctlrCnd, checks(ConditionCheck::Direction::TAKE), docs, 0))
        return;
    // Both documents are obtained before either is stored, so a missing one ends the step with the
    // condition unchanged.
    const std::shared_ptr<XmlEdit> edit = _fresh(docs.conditionEdit);
    const std::shared_ptr<XmlPrint> print = _fresh(docs.conditionPrint);
    if (!edit || !print)
        return;
    // The source comes first and the target second, so the job is now the source, where in apply
    // it was the target.
    ConditionCopy::copyCut(*job, *edit);
    if (!_putEditParam(edit))
        return;
    ConditionCopy::copyCutAfterPrint(*layout, *print);
    // The success message needs both documents stored. The group is told even when the print
    // document is refused, because the edit document has already been replaced and the tabs have
    // to show it.
    if (_putPrintParam(print))
        ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_UPDATE, i_propCnd->getName());
    if (i_mdtrGrp)
        i_mdtrGrp->reportParamChanged();
}

} // namespace rip
