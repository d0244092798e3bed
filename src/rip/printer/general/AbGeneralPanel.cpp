/*
 * Fills the general status page with rows of label and text field, each with a function that draws
 * its text from the status record. _createComponents decides which rows exist, from the
 * administrator check, the model's properties and the model's row list; _dispStatus hands a record
 * on to those rows.
 */
#include "rip/printer/general/AbGeneralPanel.h"

#include "rip/printer/AbPrnStat.h"
#include "rip/properties/AbPropModel.h"

namespace rip {

AbGeneralPanel::AbGeneralPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent,
                               AbPrnStat* status, AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model,
                               std::shared_ptr<AbPropOutPort> port)
    : AbStatusPanel(name, parentTab, parent, status, setup, std::move(model), std::move(port))
{
}

void AbGeneralPanel::_createComponents()
{
    _addTextRow(LBL_STAT, TXT_STAT, [](const AbPrnStat& s) { return s.getEngineStatusString(); });
    _addTextRow(LBL_LNPRN, TXT_LNPRN, [](const AbPrnStat& s) { return s.getPrintLengthString(); });
    if (_isAdmin()) {
        _addTextRow(LBL_LIFE, TXT_LIFE, [](const AbPrnStat& s) { return s.getLifeString(); });
        _addTextRow(LBL_SCAN, TXT_SCAN, [](const AbPrnStat& s) { return s.getScanCountString(); });
        _addTextRow(LBL_SMPRN, TXT_SMPRN, [](const AbPrnStat& s) { return s.getPrintedAreaString(); });
    }
    // Not tied to the administrator check, but added only when a model set is present and its
    // S_HEAD_WIPER is true.
    if (i_propModel && i_propModel->getBoolean(QString::fromLatin1(AbPropModel::S_HEAD_WIPER)))
        _addTextRow(LBL_WIPER, TXT_WIPER, [](const AbPrnStat& s) { return s.getWiperStatusString(); });
    // For General020301 (head gap, wiping, rubbing) an administrator gets all three rows in that
    // order, others only the head gap.
    for (const ModelRow row : i_mdlRow_l) {
        switch (row) {
        // Both gaps fill the same field from the same value and differ only in the label, so a
        // model lists one or the other.
        case ModelRow::HEAD_GAP:
        case ModelRow::PRINTING_GAP:
            _addTextRow(row == ModelRow::HEAD_GAP ? LBL_HEADG : LBL_PRNTG, TXT_HEADG,
                        [](const AbPrnStat& s) { return s.getHeadGapString(); });
            break;
        case ModelRow::WIPING:
            if (_isAdmin())
                _addTextRow(LBL_WIPIN, TXT_WIPIN, [](const AbPrnStat& s) { return s.getWipingCountString(); });
            break;
        case ModelRow::RUBBING:
            if (_isAdmin())
                _addTextRow(LBL_RUBBN, TXT_RUBBN, [](const AbPrnStat& s) { return s.getRubbingCountString(); });
            break;
        }
    }
}

void AbGeneralPanel::_layoutComponents()
{
    _layoutTextPage();
}

void AbGeneralPanel::_dispStatus(const AbPrnStat* status)
{
    // Without a record the fields keep what they show.
    if (status != nullptr)
        _dispTextRows(status);
}

} // namespace rip
