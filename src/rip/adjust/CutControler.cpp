#include "rip/adjust/CutControler.h"

#include "rip/properties/PropCut.h"
#include "rip/properties/XmlTable.h"

#include <QMutexLocker>

namespace rip {

std::shared_ptr<PropCut> CutControler::getProperty(const QString& name)
{
    if (!isSafeStoredName(name)) return nullptr;
    QMutexLocker lock(&i_lock);
    std::shared_ptr<PropCut>& prop = i_prop_m[name];
    if (!prop) prop = std::make_shared<PropCut>(*this, name);
    return prop;
}

} // namespace rip
