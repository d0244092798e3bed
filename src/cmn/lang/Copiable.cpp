/*
 * Guards a copy between objects before any state is written.
 */
#include "cmn/lang/Copiable.h"

#include "cmn/lang/InternalError.h"

#include <typeinfo>

namespace cmn {

bool Copiable::checkCopyTarget(const Copiable* target) const
{
    if (target == nullptr)
        throw InternalError(BUG_NULL_COPY);
    if (target == this)
        return false;
    // Compares dynamic classes, so a target of a derived class is refused too.
    if (typeid(*target) != typeid(*this))
        throw InternalError(BUG_DIFFERENT_COPY);
    return true;
}

} // namespace cmn
