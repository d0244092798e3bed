/*
 * Shows the colour replacement file named in the edit parameters, using one label and one text
 * field.
 */
#include "rip/info/ColorReplaceInfoPanel.h"

#include "rip/properties/XmlEdit.h"

namespace rip {

ColorReplaceInfoPanel::ColorReplaceInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{
    build();
}

void ColorReplaceInfoPanel::_createComponents()
{
    _createLabel(QString::fromLatin1(LBL));
    _createText(QString::fromLatin1(TXT));
}

void ColorReplaceInfoPanel::_dispProperty()
{
    // Requires i_prmEdit to be set, as it is dereferenced directly.
    _setText(TXT, i_prmEdit->getColorReplaceFile());
}

} // namespace rip
