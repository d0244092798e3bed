/*
 * Moves colour settings and print parameters between the selected condition and the job editor,
 * and shows the panels that suit the colour method. update() routes each button to the apply or
 * the take sequence, which are shared, while hooks supply what differs: the panels, the copying of
 * one job, and the follow-up work. Apply writes straight into the editor's documents; take fills
 * fresh copies that are saved before they replace the condition's. In both, the checks run before
 * anything is copied.
 */
#include "rip/condition/AbPropColorPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionCopy.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/condition/ConditionTabUtil.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DeviceProfile.h"
#include "rip/info/AbColorAdjustInfoPanel.h"
#include "rip/info/ColorReplaceInfoPanel.h"
#include "rip/info/MatchingInfoPanel.h"
#include "rip/info/RenderingInfoPanel.h"
#include "rip/info/SpecialColorAdjustInfoPanel.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QScrollArea>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

// ----- AbPropColorPanel -----

void AbPropColorPanel::_createComponents()
{
    // Creates the grid that _createInfoPanels fills, so it cannot be moved below that call.
    AbPropAppliablePanel::_createComponents();
    i_btns.create(i_mprCmp, this, {BTN_APPLY_SELECTED, BTN_APPLY_ALL}, BTN_TAKE);
    _createInfoPanels();
}

void AbPropColorPanel::_layoutComponents()
{
    i_btns.layout(this, i_scpInfo);
}

void AbPropColorPanel::_setApplyEnabled(bool enabled)
{
    i_btns.setApplyEnabled(enabled);
}

void AbPropColorPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    // The job lists are asked for inside the lambdas, so the editor's selection is read when an
    // action runs, not when this table is built.
    ConditionTabUtil::dispatch(source, {
        {BTN_APPLY_SELECTED, [this] { _processApplyActionPerformed(i_ctlrEdtr->getEditingColorSelectedEditParams()); }},
        {BTN_APPLY_ALL, [this] { _processApplyActionPerformed(i_ctlrEdtr->getEditingAllEditParams()); }},
        {BTN_TAKE, [this] { _processUpdateActionPerformed(); }},
    });
}

const QList<ConditionCheck::Item>& AbPropColorPanel::_checks(ConditionCheck::Direction direction) const
{
    return ConditionCheck::items(ConditionCheck::Tab::COLOR, _isColorMethod(), direction);
}

bool AbPropColorPanel::_applyPrintParam(const XmlPrint& condition, XmlPrint& layout)
{
    // i_propCnd is used here without a test; the caller has already returned when it is null.
    const bool changed = ConditionCopy::copyPrint(condition, layout);
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_APPLY_PRINT, i_propCnd->getName());
    // Reported after the copy, so the editor finds the new values in the layout when it reacts.
    if (changed)
        i_ctlrEdtr->reportProfileChanged();
    return changed;
}

bool AbPropColorPanel::_updatePrintParam(const XmlPrint& layout)
{
    // False covers both a condition without a print document and a failed save; in either case the
    // cached document stays as it was.
    const std::shared_ptr<XmlPrint> print = _fresh(i_propCnd->getPrintParam());
    if (!print)
        return false;
    ConditionCopy::copyPrint(layout, *print);
    return _putPrintParam(print);
}

void AbPropColorPanel::_processApplyActionPerformed(const QList<std::shared_ptr<XmlEdit>>& jobs)
{
    if (!i_propCnd)
        return;
    const std::shared_ptr<XmlPrint> layout = i_ctlrEdtr->getEditingPrintParam();
    // The job argument is null because an apply has a list of targets, not one source job; the
    // targets are handled in the loop below.
    const ConditionCheck::Docs docs = ConditionTabUtil::docs(*i_propCnd, nullptr, layout, nullptr);
    if (!ConditionTabUtil::check(i_ctlrCnd, _checks(ConditionCheck::Direction::APPLY), docs, _profileMethod()))
        return;
    // Stands after the check so that the check can give its warnings first; the code below
    // dereferences all three documents.
    if (!layout || !docs.conditionEdit || !docs.conditionPrint)
        return;
    // Remembered before _applyPrintParam, which can overwrite it in the layout. If the set was 2
    // and is 5 afterwards, the follow-up hook is told of a change even when the device profile
    // stayed the same. An unset value and 0 also compare as different.
    const std::optional<qint32> set = layout->getSpecialColorset();
    const bool profileChanged = _applyPrintParam(*docs.conditionPrint, *layout);
    // Null entries are skipped. With an empty list the print parameters above have still been
    // applied to the layout.
    for (const auto& job : jobs)
        if (job)
            _copyColor(*docs.conditionEdit, *job);
    _afterApplyJobs(*docs.conditionEdit, jobs, profileChanged || layout->getSpecialColorset() != set);
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_APPLY_COLOR, i_propCnd->getName());
    // Comes last because _afterApplyJobs may change further jobs, and the refresh should show
    // their final state.
    i_ctlrEdtr->refreshParamRelatedColleague(*docs.conditionEdit);
}

void AbPropColorPanel::_processUpdateActionPerformed()
{
    if (!i_propCnd)
        return;
    const std::shared_ptr<XmlEdit> job = ConditionTabUtil::firstSelected(i_ctlrCnd, i_ctlrEdtr->getEditingColorSelectedEditParams());
    const std::shared_ptr<XmlPrint> layout = i_ctlrEdtr->getEditingPrintParam();
    if (!job || !layout)
        return;
    const ConditionCheck::Docs docs = ConditionTabUtil::docs(*i_propCnd, job, layout, nullptr);
    if (!ConditionTabUtil::check(i_ctlrCnd, _checks(ConditionCheck::Direction::TAKE), docs, _profileMethod()))
        return;
    // The job's colours go into this copy, so a failed save leaves the condition's cached document
    // untouched.
    const std::shared_ptr<XmlEdit> edit = _fresh(docs.conditionEdit);
    if (!edit)
        return;
    _copyColor(*job, *edit);
    // The edit document goes first; when it cannot be saved, the print document is not tried.
    if (!_putEditParam(edit))
        return;
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_UPDATE_COLOR, i_propCnd->getName());
    // A failure here does not undo the edit document saved above. Only the second message is left
    // out, and the refresh below still runs because the condition has changed.
    if (_updatePrintParam(*layout))
        ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_UPDATE_PRINT, i_propCnd->getName());
    _afterUpdate();
    if (i_mdtrGrp)
        i_mdtrGrp->reportParamChanged();
}

// ----- colour method -----

void AbClPropColorPanel::_createInfoPanels()
{
    // The pointer is kept for _setRenderingVisible, which uses it without a test. The tab must
    // therefore be through init() before forceSetTarget is called.
    i_pnlRendering = new RenderingInfoPanel(L(PNL_RENDERING), i_propModel);
    _addInfoPanel(i_pnlRendering);
    _addInfoPanel(new MatchingInfoPanel(L(PNL_MATCHING), i_propModel));
    _addInfoPanel(new ClColorAdjustInfoPanel(L(PNL_ADJUST), i_propModel));
    _setRenderingVisible();
}

void AbClPropColorPanel::_copyColor(const XmlEdit& from, XmlEdit& to) const
{
    ConditionCopy::copyClColor(from, to);
}

void AbClPropColorPanel::forceSetTarget(std::shared_ptr<PropCondition> condition)
{
    // The base stores the condition in i_propCnd, which the visibility step reads; the parameter
    // is empty after the move.
    AbPropColorPanel::forceSetTarget(std::move(condition));
    _setRenderingVisible();
}

void AbClPropColorPanel::_setRenderingVisible()
{
    // Stays hidden when a link in the chain is missing: no condition, no controller, no print
    // document or no profile of that name. A profile of major version 3 shows the panel, one of
    // version 2 does not.
    bool visible = false;
    if (i_propCnd && i_ctlrProf)
        if (const std::shared_ptr<XmlPrint> print = i_propCnd->getPrintParam())
            if (const std::shared_ptr<DeviceProfile> profile = i_ctlrProf->getProfileInfo(print->getDeviceProfileName()))
                visible = profile->getMajorVersion() >= 3;
    i_pnlRendering->setVisible(visible);
}

void KivClPropColorPanel::_createInfoPanels()
{
    // The inherited panels take rows 0 to 2, so colour replacement lands in row 3 and special
    // colour in row 4. Without a store the special-colour panel gets printer number 0.
    AbClPropColorPanel::_createInfoPanels();
    _addInfoPanel(new ColorReplaceInfoPanel(L(PNL_REPLACE), i_propModel));
    i_pnlSpecial = new SpecialColorAdjustInfoPanel(L(PNL_SPECIAL), i_ctlrCnd ? i_ctlrCnd->getPrinterNo() : 0,
                                                   i_propModel);
    _addInfoPanel(i_pnlSpecial);
    _setSpecialVisible();
}

void KivClPropColorPanel::forceDisp()
{
    AbClPropColorPanel::forceDisp();
    _setSpecialVisible();
}

void KivClPropColorPanel::forceSetTarget(std::shared_ptr<PropCondition> condition)
{
    AbClPropColorPanel::forceSetTarget(std::move(condition));
    _setSpecialVisible();
}

void KivClPropColorPanel::_afterUpdate()
{
    // The take may have saved a print document with another special colour set, so the panel's
    // visibility is worked out anew.
    _setSpecialVisible();
}

void KivClPropColorPanel::_afterApplyJobs(const XmlEdit& condition, const QList<std::shared_ptr<XmlEdit>>& jobs,
                                          bool layoutChanged)
{
    // The layout is shared by all its jobs, so a change to it also concerns those that were not
    // targets. With two of five jobs chosen, all five are passed on for renaming; with all five
    // chosen, each has already received the condition's settings and the step is skipped.
    const QList<std::shared_ptr<XmlEdit>> all = i_ctlrEdtr->getEditingAllEditParams();
    if (layoutChanged && !ConditionCopy::isAllJobs(jobs, all))
        ConditionCopy::renameSetsOfLayout(condition, all);
}

void KivClPropColorPanel::_setSpecialVisible()
{
    // An unset special colour set counts as 0, and both hide the panel; any other number shows it.
    bool visible = false;
    if (i_propCnd)
        if (const std::shared_ptr<XmlPrint> print = i_propCnd->getPrintParam())
            visible = print->getSpecialColorset().value_or(0) != 0;
    i_pnlSpecial->setVisible(visible);
}

// ----- separation methods -----

void AbSpPropColorPanel::_createInfoPanels()
{
    _addInfoPanel(new SpColorAdjustInfoPanel(L(PNL_ADJUST), i_propModel));
}

// The copy is all that the separation methods add to the sequences; the hooks after apply and take
// keep their empty defaults.
void AbSpPropColorPanel::_copyColor(const XmlEdit& from, XmlEdit& to) const
{
    ConditionCopy::copySpColor(from, to);
}

} // namespace rip
