#pragma once

#include "rip/ui/AbComponentFactory.h"

namespace cmn {
class AbLengthTextFieldPanel;
}

namespace rip {

// Length field panels in the display unit of the environment (read once per widget; an
// unknown unit gives millimetres); with an observer, Enter and the loss of focus of the inner
// field are passed on.
class LengthTextFieldPanelFactory final : public AbComponentFactory,
                                          public FactorySingleton<LengthTextFieldPanelFactory>
{
public:
    cmn::AbLengthTextFieldPanel* create(const QString& name, int decimals = 0, int columns = 0);
    cmn::AbLengthTextFieldPanel* create(const QString& name, IfComponentObserver* observer, int decimals = 0,
                                        int columns = 0);

private:
    LengthTextFieldPanelFactory() = default;
    friend class FactorySingleton<LengthTextFieldPanelFactory>;
};

} // namespace rip
