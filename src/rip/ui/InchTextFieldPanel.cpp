#include "rip/ui/InchTextFieldPanel.h"

#include "cmn/widgets/InchTextField.h"
#include "rip/localize/LiteralLocalizer.h"

namespace rip {

InchTextFieldPanel::InchTextFieldPanel(int decimals, int columns, QWidget* parent)
    : AbLengthTextFieldPanel(parent)
{
    InchTextFieldPanel::_createComponents(decimals, columns);
    _layoutComponents();
    setLength(0.0);
}

void InchTextFieldPanel::_createComponents(int decimals, int columns)
{
    i_txtLen = new cmn::InchTextField(decimals, columns);
    i_lblUnit = new QLabel(LiteralLocalizer::getInstance().getString(QStringLiteral("u014")));
}

} // namespace rip
