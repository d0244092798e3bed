/*
 * Builds one label and text row and writes into it the adjustment set name read from the print
 * parameters, which must be set before _dispProperty runs.
 */
#include "rip/info/DeviceAdjustInfoPanel.h"

#include "rip/properties/XmlPrint.h"

namespace rip {

DeviceAdjustInfoPanel::DeviceAdjustInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{
    build();
}

void DeviceAdjustInfoPanel::_createComponents()
{
    _createLabel(QString::fromLatin1(LBL_DADJ));
    _createText(QString::fromLatin1(TXT_DADJ));
}

void DeviceAdjustInfoPanel::_dispProperty()
{
    _setText(TXT_DADJ, i_prmPrint->getDeviceAdjustSet());
}

} // namespace rip
