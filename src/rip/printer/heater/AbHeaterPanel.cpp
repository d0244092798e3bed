#include "rip/printer/heater/AbHeaterPanel.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/heater/HeaterUnitPanel.h"

#include <QGridLayout>

namespace rip {

AbHeaterPanel::AbHeaterPanel(const QString& name, QTabWidget* parentTab, IfStatusPanelParent* parent,
                             AbPrnStat* status, AbPropPrnSetup* setup, std::shared_ptr<AbPropModel> model,
                             std::shared_ptr<AbPropOutPort> port)
    : AbStatusPanel(name, parentTab, parent, status, setup, std::move(model), std::move(port))
{
}

void AbHeaterPanel::_addUnit(const char* name, const char* titleKey, int heater)
{
    auto* unit = new HeaterUnitPanel(QString::fromLatin1(name),
                                     LiteralLocalizer::getInstance().getString(QString::fromLatin1(titleKey)),
                                     i_statPrn, i_propSetup, heater);
    unit->build();
    i_mprCmp.addComponent(unit);
    i_htrUnit_l.append(unit);
}

void AbHeaterPanel::_addPreAndPrintUnits()
{
    _addUnit(PNL_PRE, TTL_PRE, IDX_PRE);
    _addUnit(PNL_PRN, TTL_PRN, IDX_PRN);
}

void AbHeaterPanel::_layoutComponents()
{
    QGridLayout* grid = _createFrameGrid();
    for (HeaterUnitPanel* unit : std::as_const(i_htrUnit_l))
        grid->addWidget(unit, i_nRow++, 0);
    _addFiller(grid, 1);
}

void AbHeaterPanel::_dispStatus(const AbPrnStat* status)
{
    if (status == nullptr || !status->isStatusReady()) {
        _clearStatus();
        return;
    }
    for (HeaterUnitPanel* unit : std::as_const(i_htrUnit_l))
        unit->forceDisp(*status);
}

void AbHeaterPanel::_clearStatus()
{
    AbStatusPanel::_clearStatus();
    for (HeaterUnitPanel* unit : std::as_const(i_htrUnit_l))
        unit->forceClear();
}

} // namespace rip
