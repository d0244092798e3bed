#include "rip/ui/MmTextFieldPanel.h"

#include "cmn/widgets/MmTextField.h"
#include "rip/localize/LiteralLocalizer.h"

namespace rip {

MmTextFieldPanel::MmTextFieldPanel(int decimals, int columns, QWidget* parent)
    : AbLengthTextFieldPanel(parent)
{
    MmTextFieldPanel::_createComponents(decimals, columns);
    _layoutComponents();
    setLength(0.0);
}

void MmTextFieldPanel::_createComponents(int decimals, int columns)
{
    i_txtLen = new cmn::MmTextField(decimals, columns);
    i_lblUnit = new QLabel(LiteralLocalizer::getInstance().getString(QStringLiteral("u011")));
}

} // namespace rip
