/*
 * Implements construction, side swapping, ratios and exact-type comparison for a pair of lengths.
 */
#include "cmn/math/DimDouble.h"

#include <typeinfo>
#include <utility>

namespace cmn {

DimDouble::DimDouble(double width, double height) : width(width), height(height) {}

DimDouble::DimDouble(const std::optional<double>& width, const std::optional<double>& height) : width(width.value()), height(height.value()) {}

void DimDouble::exchange()
{
    std::swap(width, height);
}

double DimDouble::getHwRatio() const
{
    // A size of 210 by 297 gives about 1.414 here and about 0.707 from getWhRatio.
    return height / width;
}

double DimDouble::getWhRatio() const
{
    return width / height;
}

DimDouble DimDouble::clone() const
{
    return *this;
}

bool DimDouble::equals(const DimDouble* other) const
{
    if (other == this)
        return true;
    // Null is tested first, since typeid of a dereferenced null pointer throws std::bad_typeid.
    if (other == nullptr || typeid(*other) != typeid(*this))
        return false;
    return width == other->width && height == other->height;
}

} // namespace cmn
