#include "rip/ui/NumberSpinnerFactory.h"

#include "cmn/widgets/NumberSpinner.h"

namespace rip {

cmn::NumberSpinner* NumberSpinnerFactory::create(const QString& name, IfComponentObserver* observer, int decimals,
                                                 int columns)
{
    return _recordAndStart(new cmn::NumberSpinner(decimals, columns), name, observer);
}

} // namespace rip
