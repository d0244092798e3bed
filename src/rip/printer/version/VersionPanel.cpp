#include "rip/printer/version/VersionPanel.h"

#include "rip/printer/AbPrnStat.h"

namespace rip {

VersionPanel::VersionPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent,
                           AbPrnStat* status, AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model,
                           std::shared_ptr<AbPropOutPort> port)
    : AbStatusPanel(name, parentTab, parent, status, setup, std::move(model), std::move(port))
{
}

void VersionPanel::_createComponents()
{
    const bool admin = _isAdmin();
    if (admin)
        _addTextRow(LBL_MAKER, TXT_MAKER, [](const AbPrnStat& s) { return s.getMakerString(); });
    _addTextRow(LBL_MODEL, TXT_MODEL, [](const AbPrnStat& s) { return s.getModelString(); });
    _addTextRow(LBL_EGVER, TXT_EGVER, [](const AbPrnStat& s) { return s.getEngineVersionString(); });
    _addTextRow(LBL_CMD, TXT_CMD, [](const AbPrnStat& s) { return s.getCommandString(); });
    _addTextRow(LBL_CMVER, TXT_CMVER, [](const AbPrnStat& s) { return s.getCommandVersionString(); });
    if (admin)
        _addTextRow(LBL_STVER, TXT_STVER, [](const AbPrnStat& s) { return s.getStatusVersionString(); });
}

void VersionPanel::_layoutComponents()
{
    _layoutTextPage();
}

void VersionPanel::_dispStatus(const AbPrnStat* status)
{
    _dispTextRows(status);
}

} // namespace rip
