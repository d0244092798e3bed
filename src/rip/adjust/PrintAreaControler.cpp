#include "rip/adjust/PrintAreaControler.h"

#include "rip/properties/AbPropArea.h"

#include <QMutexLocker>

namespace rip {

std::shared_ptr<AbPropArea> PrintAreaControler::getProperty(const QString& name) const
{
    QMutexLocker lock(&i_lock);
    return i_prop_m.value(name);
}

void PrintAreaControler::setProperty(const QString& name, std::shared_ptr<AbPropArea> preset)
{
    QMutexLocker lock(&i_lock);
    if (preset) i_prop_m.insert(name, std::move(preset));
    else i_prop_m.remove(name);
}

} // namespace rip
