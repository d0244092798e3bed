/*
 * Moves the print-area name between the condition and the layout open in the editor. A button
 * press goes through update to _processApply or _processUpdate, and both run the checks of their
 * direction before they write. Apply writes straight into the layout's document, while take fills
 * a document from _fresh and hands it to _putAreaParam.
 */
#include "rip/condition/PropAreaPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionCheck.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/condition/ConditionTabUtil.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/info/PrintAreaInfoPanel.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlAreaF.h"

#include <QScrollArea>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

const QList<ConditionCheck::Item>& checks(ConditionCheck::Direction direction)
{
    return ConditionCheck::items(ConditionCheck::Tab::AREA, true, direction);
}

} // namespace

void PropAreaPanel::_createComponents()
{
    AbPropAppliablePanel::_createComponents();
    i_btns.create(i_mprCmp, this, {BTN_APPLY}, BTN_TAKE);
    _addInfoPanel(new PrintAreaInfoPanel(L(PNL_AREA), i_propModel));
}

void PropAreaPanel::_layoutComponents()
{
    i_btns.layout(this, i_scpInfo);
}

void PropAreaPanel::_setApplyEnabled(bool enabled)
{
    i_btns.setApplyEnabled(enabled);
}

void PropAreaPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    ConditionTabUtil::dispatch(source, {
        {BTN_APPLY, [this] { _processApply(); }},
        {BTN_TAKE, [this] { _processUpdate(); }},
    });
}

// With area set A in the condition and B in the layout, apply leaves A in both.
void PropAreaPanel::_processApply()
{
    if (!i_propCnd)
        return;
    const std::shared_ptr<AbXmlArea> layout = i_ctlrEdtr->getEditingAreaParam();
    // The job and print documents stay null, as only the two area documents are copied between
    // here. The layout is null too while no editor is open.
    const ConditionCheck::Docs docs = ConditionTabUtil::docs(*i_propCnd, nullptr, nullptr, layout);
    if (!ConditionTabUtil::check(i_ctlrCnd, checks(ConditionCheck::Direction::APPLY), docs, 0))
        return;
    // A cast of a null pointer gives null, so a missing document and one of another area type both
    // leave below, before anything is written.
    auto* target = dynamic_cast<XmlAreaF*>(layout.get());
    auto* source = dynamic_cast<XmlAreaF*>(docs.conditionArea.get());
    if (!target || !source)
        return;
    target->setPrintAreaName(source->getPrintAreaName());
    // Follows the assignment, so that the refreshed tabs read the new name.
    i_ctlrEdtr->refreshParamRelatedColleague(*layout);
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_APPLY, i_propCnd->getName());
}

// The reverse of apply: with A in the condition and B in the layout, B ends up in both.
void PropAreaPanel::_processUpdate()
{
    if (!i_propCnd)
        return;
    const std::shared_ptr<AbXmlArea> layout = i_ctlrEdtr->getEditingAreaParam();
    const ConditionCheck::Docs docs = ConditionTabUtil::docs(*i_propCnd, nullptr, nullptr, layout);
    if (!ConditionTabUtil::check(i_ctlrCnd, checks(ConditionCheck::Direction::TAKE), docs, 0))
        return;
    const std::shared_ptr<AbXmlArea> area = _fresh(docs.conditionArea);
    auto* target = dynamic_cast<XmlAreaF*>(area.get());
    auto* source = dynamic_cast<XmlAreaF*>(layout.get());
    if (!target || !source)
        return;
    target->setPrintAreaName(source->getPrintAreaName());
    // If the document is not accepted, the tabs are not refreshed and no success message appears.
    if (!_putAreaParam(area))
        return;
    if (i_mdtrGrp)
        i_mdtrGrp->reportParamChanged();
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_UPDATE, i_propCnd->getName());
}

} // namespace rip
