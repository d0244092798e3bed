#include "rip/ui/LengthTextFieldPanelFactory.h"

#include "rip/ui/InchTextFieldPanel.h"
#include "rip/ui/LengthUnit.h"
#include "rip/ui/MmTextFieldPanel.h"
#include "rip/ui/TextFieldFactory.h"

namespace rip {

cmn::AbLengthTextFieldPanel* LengthTextFieldPanelFactory::create(const QString& name, int decimals, int columns)
{
    cmn::AbLengthTextFieldPanel* panel = nullptr;
    if (LengthUnit::current() == LengthUnit::INCH)
        panel = new InchTextFieldPanel(decimals, columns);
    else
        panel = new MmTextFieldPanel(decimals, columns);
    _setDesc(panel, name);
    return panel;
}

cmn::AbLengthTextFieldPanel* LengthTextFieldPanelFactory::create(const QString& name, IfComponentObserver* observer,
                                                                 int decimals, int columns)
{
    cmn::AbLengthTextFieldPanel* panel = create(name, decimals, columns);
    TextFieldFactory::forwardEnterAndFocusLost(panel->getTextField(), forwarder(observer));
    return panel;
}

} // namespace rip
