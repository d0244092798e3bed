/*
 * Implements construction, copying and comparison of a rectangle held as corner and size.
 */
#include "cmn/math/RectDouble.h"

#include <typeinfo>
#include <utility>

namespace cmn {

RectDouble::RectDouble(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

RectDouble::RectDouble(const std::optional<double>& x, const std::optional<double>& y, const std::optional<double>& width, const std::optional<double>& height) : x(x.value()), y(y.value()), width(width.value()), height(height.value()) {}

RectDouble RectDouble::clone() const
{
    // Returned by value, so calling this on a derived object copies the RectDouble part alone.
    return *this;
}

bool RectDouble::equals(const RectDouble* other) const
{
    if (other == this)
        return true;
    // Comparing exact types keeps the result the same whichever of the two objects is asked.
    if (other == nullptr || typeid(*other) != typeid(*this))
        return false;
    return x == other->x && y == other->y && width == other->width && height == other->height;
}

} // namespace cmn
