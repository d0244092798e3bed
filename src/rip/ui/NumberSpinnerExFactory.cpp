#include "rip/ui/NumberSpinnerExFactory.h"

#include "rip/ui/NumberSpinnerEx.h"

namespace rip {

NumberSpinnerEx* NumberSpinnerExFactory::create(const QString& name, IfComponentObserver* observer, int decimals,
                                                int columns)
{
    return _recordAndStart(new NumberSpinnerEx(decimals, columns), name, observer);
}

} // namespace rip
