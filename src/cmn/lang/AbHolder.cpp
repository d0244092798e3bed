/*
 * Compares holders by exact class and box identity, without looking at the held values.
 */
#include "cmn/lang/AbHolder.h"

#include <typeinfo>

namespace cmn {

bool AbHolder::equals(const AbHolder* other) const
{
    if (other == this)
        return true;
    // Null is ruled out first because typeid on a dereferenced null pointer throws.
    if (other == nullptr || typeid(*other) != typeid(*this))
        return false;
    return heldBox() == other->heldBox();
}

} // namespace cmn
