#include "rip/env/option/DiskOptionPanel.h"

#include "rip/properties/XmlEnv.h"

namespace rip {

DiskOptionPanel::DiskOptionPanel(OptionDialog* dialog, const QString& name, QTabWidget* tab)
    : AbNumberOptionPanel(dialog, name, tab, {LBL_TITLE, SPN_KEEP, LBL_UNIT, 1, 99})
{
    build();
}

qint32 DiskOptionPanel::_value() const
{
    return i_propEnv->getDiskKeepGb().value_or(1);
}

void DiskOptionPanel::_setValue(qint32 value)
{
    i_propEnv->setDiskKeepGb(value);
}

} // namespace rip
