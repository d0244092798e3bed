#include "rip/localize/ToolTipLocalizer.h"

#include <QRecursiveMutex>

#include <memory>

namespace rip {

namespace {
QRecursiveMutex c_lock;
std::unique_ptr<ToolTipLocalizer> c_snglThis;
} // namespace

ToolTipLocalizer& ToolTipLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new ToolTipLocalizer());
    return *c_snglThis;
}

void ToolTipLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

ToolTipLocalizer::ToolTipLocalizer() : AbStrLocalizer(QString::fromLatin1(MY_NAME))
{
    _setVendorResourceBundle();
}

} // namespace rip
