/*
 * Adds after-heater and optional external units behind the first ones; the list from setHeaters is
 * not read here.
 */
#include "rip/printer/heater/Heater010501.h"

#include "rip/properties/AbPropModel.h"

namespace rip {

void Heater010501::_createComponents()
{
    _addPreAndPrintUnits();
    _addUnit(PNL_AFT, TTL_AFT, IDX_AFT);
    if (i_propModel && i_propModel->getBoolean(QString::fromLatin1(AbPropModel::S_EXTERNAL_HEATER)))
        _addUnit(PNL_EXT, TTL_EXT, IDX_EXT);
}

} // namespace rip
