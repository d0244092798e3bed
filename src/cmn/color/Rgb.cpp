#include "cmn/color/Rgb.h"

#include <typeinfo>

namespace cmn {

Rgb::Rgb(qint16 r, qint16 g, qint16 b) : r(r), g(g), b(b) {}

Rgb::Rgb(const std::optional<qint16>& r, const std::optional<qint16>& g, const std::optional<qint16>& b) : r(r.value()), g(g.value()), b(b.value()) {}

Rgb Rgb::clone() const
{
    return *this;
}

bool Rgb::equals(const Rgb* other) const
{
    if (other == this)
        return true;
    if (other == nullptr || typeid(*other) != typeid(*this))
        return false;
    return r == other->r && g == other->g && b == other->b;
}

} // namespace cmn
