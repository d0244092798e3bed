/*
 * Builds one unit per heater of the model and passes each redisplay on to those units. The units
 * are made in _createComponents, stacked by _layoutComponents and then filled or emptied as a
 * group, all through the list i_htrUnit_l. Its order is the display order, so setHeaters has to
 * run before the components are created.
 */
#include "rip/printer/heater/AbHeaterPanel.h"

#include "rip/localize/LiteralLocalizer.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/heater/HeaterUnitPanel.h"
#include "rip/properties/AbPropModel.h"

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
    // Built before it is handed on, because forceDisp and forceClear look up fields that the
    // unit's own _createComponents makes.
    unit->build();
    i_mprCmp.addComponent(unit);
    i_htrUnit_l.append(unit);
}

void AbHeaterPanel::_createComponents()
{
    // By heater index: the unit's name and its title key.
    static constexpr const char* c_names[] = {PNL_PRE, PNL_PRN, PNL_AFT, PNL_EXT};
    static constexpr const char* c_titles[] = {TTL_PRE, TTL_PRN, TTL_AFT, TTL_EXT};
    // The index picks the name and title from the arrays, so it must lie in 0 to 3. Heaters {0, 1,
    // 3} without an external heater in the model set give units 0 and 1.
    for (const int heater : i_idxHeater_l) {
        if (heater == IDX_EXT &&
            !(i_propModel && i_propModel->getBoolean(QString::fromLatin1(AbPropModel::S_EXTERNAL_HEATER))))
            continue;
        _addUnit(c_names[heater], c_titles[heater], heater);
    }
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
    // The fields sit in each unit's own component map, so every unit has to empty itself.
    for (HeaterUnitPanel* unit : std::as_const(i_htrUnit_l))
        unit->forceClear();
}

} // namespace rip
