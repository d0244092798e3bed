/*
 * Builds the print tab's information panels and buttons, and moves settings between the
 * condition's documents and the editor's layout and jobs. Both directions take the same path:
 * gather the documents, run the PRINT list of ConditionCheck, and copy only when the check lets
 * them through. AbPropPrintPanel drives both flows and leaves the mode panel, the extra panels and
 * the colour copy to virtual hooks, which the method classes at the end fill in. Applying writes
 * directly into the editor's documents, while taking fills documents obtained through _fresh and
 * hands them to the _put methods.
 */
#include "rip/condition/AbPropPrintPanel.h"

#include "cmn/widgets/ComponentEvent.h"
#include "rip/condition/AbEditableConditionControler.h"
#include "rip/condition/ConditionCopy.h"
#include "rip/condition/ConditionPropGroup.h"
#include "rip/condition/ConditionTabUtil.h"
#include "rip/condition/IfConditionEditor.h"
#include "rip/info/AbPrintModeInfoPanel.h"
#include "rip/info/AbSeparationSetupInfoPanel.h"
#include "rip/info/CalibrationInfoPanel.h"
#include "rip/info/DeviceAdjustInfoPanel.h"
#include "rip/info/DeviceProfileInfoPanel.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/PropCondition.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"

#include <QScrollArea>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

void AbPropPrintPanel::_createComponents()
{
    AbPropAppliablePanel::_createComponents();
    i_btns.create(i_mprCmp, this, {BTN_APPLY}, BTN_TAKE);
    // Without a controler both numbers fall back to 0, so the panels are still built; 0 is also
    // the index of the colour method.
    const int printer = i_ctlrCnd ? i_ctlrCnd->getPrinterNo() : 0;
    const int method = i_ctlrCnd ? i_ctlrCnd->getMethod() : 0;
    _addInfoPanel(new DeviceProfileInfoPanel(L(PNL_PROFILE), printer, i_propModel, method));
    _addInfoPanel(_createModePanel());
    // The device adjustment panel depends on the model: with no model, or one that is not
    // adjustable, the calibration panel follows the mode panel directly.
    if (i_propModel && i_propModel->isDeviceAdjustable())
        _addInfoPanel(new DeviceAdjustInfoPanel(L(PNL_DEVICE_ADJUST), i_propModel));
    _addInfoPanel(new CalibrationInfoPanel(L(PNL_CALIBRATION), printer, i_propModel, method));
    _createMorePanels();
}

void AbPropPrintPanel::_layoutComponents()
{
    i_btns.layout(this, i_scpInfo);
}

void AbPropPrintPanel::_setApplyEnabled(bool enabled)
{
    i_btns.setApplyEnabled(enabled);
}

void AbPropPrintPanel::update(QObject* source, const cmn::ComponentEvent&)
{
    ConditionTabUtil::dispatch(source, {
        {BTN_APPLY, [this] { _processApply(); }},
        {BTN_TAKE, [this] { _processUpdate(); }},
    });
}

void AbPropPrintPanel::_processApply()
{
    if (!i_propCnd)
        return;
    const std::shared_ptr<XmlPrint> layout = i_ctlrEdtr->getEditingPrintParam();
    // No source job is passed, because the tests of the apply lists read the condition's documents
    // only.
    const ConditionCheck::Docs docs = ConditionTabUtil::docs(*i_propCnd, nullptr, layout, nullptr);
    const bool colour = _isColorMethod();
    if (!ConditionTabUtil::check(i_ctlrCnd,
                                 ConditionCheck::items(ConditionCheck::Tab::PRINT, colour, ConditionCheck::Direction::APPLY),
                                 docs, ConditionCheck::profileMethod(colour)))
        return;
    // A missing layout fails none of the apply tests, so it has to be caught here before it is
    // dereferenced.
    if (!layout || !docs.conditionEdit || !docs.conditionPrint)
        return;
    const bool changed = ConditionCopy::copyPrint(*docs.conditionPrint, *layout);
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_APPLY_PRINT, i_propCnd->getName());
    // The editor hears of a profile change only when copyPrint reports a difference, and only
    // after the layout holds the new values.
    if (changed)
        i_ctlrEdtr->reportProfileChanged();
    // Every job of the layout, whatever is selected in the editor.
    for (const auto& job : i_ctlrEdtr->getEditingAllEditParams())
        if (job)
            _copyColor(*docs.conditionEdit, *job);
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_APPLY_COLOR, i_propCnd->getName());
    // Refreshing comes last, when the layout and its jobs already carry the new settings.
    i_ctlrEdtr->refreshParamRelatedColleague(*layout);
}

void AbPropPrintPanel::_processUpdate()
{
    if (!i_propCnd)
        return;
    const std::shared_ptr<XmlEdit> job = ConditionTabUtil::firstSelected(i_ctlrCnd, i_ctlrEdtr->getEditingColorSelectedEditParams());
    const std::shared_ptr<XmlPrint> layout = i_ctlrEdtr->getEditingPrintParam();
    if (!job || !layout)
        return;
    // Unlike the apply, the take passes the source job too, since most tests of its list read that
    // job or the layout.
    const ConditionCheck::Docs docs = ConditionTabUtil::docs(*i_propCnd, job, layout, nullptr);
    const bool colour = _isColorMethod();
    if (!ConditionTabUtil::check(i_ctlrCnd,
                                 ConditionCheck::items(ConditionCheck::Tab::PRINT, colour, ConditionCheck::Direction::TAKE),
                                 docs, ConditionCheck::profileMethod(colour)))
        return;
    // Both documents are fetched before the first save, so a missing edit document cannot leave
    // the print document saved alone.
    const std::shared_ptr<XmlPrint> print = _fresh(docs.conditionPrint);
    const std::shared_ptr<XmlEdit> edit = _fresh(docs.conditionEdit);
    if (!print || !edit)
        return;
    ConditionCopy::copyPrint(*layout, *print);
    if (!_putPrintParam(print))
        return;
    ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_UPDATE_PRINT, i_propCnd->getName());
    _copyColor(*job, *edit);
    // When this save fails only its message is withheld; the print document is already stored, so
    // the group is still told of a change.
    if (_putEditParam(edit))
        ConditionTabUtil::showQuietInfo(i_ctlrCnd, MSG_UPDATE_COLOR, i_propCnd->getName());
    if (i_mdtrGrp)
        i_mdtrGrp->reportParamChanged();
}

AbPropertyInfoPanel* AbClPropPrintPanel::_createModePanel()
{
    return new ClPrintModeInfoPanel(L(PNL_MODE), i_ctlrCnd ? i_ctlrCnd->getPrinterNo() : 0, i_propModel);
}

void KivClPropPrintPanel::_copyColor(const XmlEdit& from, XmlEdit& to) const
{
    ConditionCopy::copyClColor(from, to);
}

AbPropertyInfoPanel* AbSpPropPrintPanel::_createModePanel()
{
    return new SpPrintModeInfoPanel(L(PNL_MODE), i_ctlrCnd ? i_ctlrCnd->getPrinterNo() : 0, i_propModel);
}

void AbSpPropPrintPanel::_copyColor(const XmlEdit& from, XmlEdit& to) const
{
    ConditionCopy::copySpColor(from, to);
}

// Called at the end of _createComponents, which places the separation setup after the calibration
// panel.
void KivRpPropPrintPanel::_createMorePanels()
{
    _addInfoPanel(new RpSeparationSetupInfoPanel(L(PNL_SETUP), i_propModel));
}

} // namespace rip
