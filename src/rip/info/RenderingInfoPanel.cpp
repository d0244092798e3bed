/*
 * Creates and fills the one row that names the rendering mode.
 */
#include "rip/info/RenderingInfoPanel.h"

#include "rip/properties/XmlEdit.h"

namespace rip {

RenderingInfoPanel::RenderingInfoPanel(const QString& name, std::shared_ptr<AbPropModel> model)
    : AbPropertyInfoPanel(name, std::move(model))
{
    build();
}

void RenderingInfoPanel::_createComponents()
{
    _createLabel(QString::fromLatin1(LBL));
    _createText(QString::fromLatin1(TXT));
}

void RenderingInfoPanel::_dispProperty()
{
    const std::optional<qint32> mode = i_prmEdit->getRenderingMode();
    // Modes 1 and 2 have a text; a missing or other value blanks the field, so no earlier text
    // remains.
    _setText(TXT, mode == 1 ? _lit("v045") : mode == 2 ? _lit("v046") : QString());
}

} // namespace rip
