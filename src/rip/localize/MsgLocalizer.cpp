/*
 * Creates the shared message localiser on first request and drops it on disposal under one lock,
 * which leaves earlier references dangling.
 */
#include "rip/localize/MsgLocalizer.h"

#include <QRecursiveMutex>

#include <memory>

namespace rip {

namespace {
QRecursiveMutex c_lock;
std::unique_ptr<MsgLocalizer> c_snglThis;
} // namespace

MsgLocalizer& MsgLocalizer::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new MsgLocalizer());
    return *c_snglThis;
}

void MsgLocalizer::disposeInstance()
{
    QMutexLocker guard(&c_lock);
    c_snglThis.reset();
}

MsgLocalizer::MsgLocalizer() : AbStrLocalizer(QString::fromLatin1(MY_NAME))
{
    // The file bundle is already loaded by the base constructor at this point, ready to be
    // overlaid.
    _setVendorResourceBundle();
}

} // namespace rip
