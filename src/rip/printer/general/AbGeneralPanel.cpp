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
    if (i_propModel && i_propModel->getBoolean(QString::fromLatin1(AbPropModel::S_HEAD_WIPER)))
        _addTextRow(LBL_WIPER, TXT_WIPER, [](const AbPrnStat& s) { return s.getWiperStatusString(); });
}

void AbGeneralPanel::_addWipingRow()
{
    if (_isAdmin())
        _addTextRow(LBL_WIPIN, TXT_WIPIN, [](const AbPrnStat& s) { return s.getWipingCountString(); });
}

void AbGeneralPanel::_addRubbingRow()
{
    if (_isAdmin())
        _addTextRow(LBL_RUBBN, TXT_RUBBN, [](const AbPrnStat& s) { return s.getRubbingCountString(); });
}

void AbGeneralPanel::_addHeadGapRow(const char* label)
{
    _addTextRow(label, TXT_HEADG, [](const AbPrnStat& s) { return s.getHeadGapString(); });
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
