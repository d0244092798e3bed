/*
 * Implements construction, copying and comparison of a coordinate pair.
 */
#include "cmn/math/PtDouble.h"

#include <typeinfo>
#include <utility>

namespace cmn {

PtDouble::PtDouble(double x, double y) : x(x), y(y) {}

PtDouble::PtDouble(const std::optional<double>& x, const std::optional<double>& y) : x(x.value()), y(y.value()) {}

PtDouble PtDouble::clone() const
{
    return *this;
}

bool PtDouble::equals(const PtDouble* other) const
{
    // The identity test makes a point holding NaN equal to itself, though not to its clone.
    if (other == this)
        return true;
    if (other == nullptr || typeid(*other) != typeid(*this))
        return false;
    return x == other->x && y == other->y;
}

} // namespace cmn
