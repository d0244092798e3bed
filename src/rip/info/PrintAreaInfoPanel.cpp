/*
 * Shows a single row with the preset name read from the stored area document.
 */
#include "rip/info/PrintAreaInfoPanel.h"

#include "rip/properties/XmlAreaF.h"

namespace rip {

PrintAreaInfoPanel::PrintAreaInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{
    build();
}

void PrintAreaInfoPanel::forceSetProperty(std::shared_ptr<AbXmlArea> document)
{
    // The cast gives null for another kind of document, which also drops the one held before, so
    // forceDisp then passes false.
    i_prmArea = std::dynamic_pointer_cast<XmlAreaF>(std::move(document));
}

void PrintAreaInfoPanel::_createComponents()
{
    _createLabel(QString::fromLatin1(LBL_AREA));
    _createText(QString::fromLatin1(TXT_AREA));
}

void PrintAreaInfoPanel::_dispProperty()
{
    _setText(TXT_AREA, i_prmArea->getPrintAreaName());
}

} // namespace rip
