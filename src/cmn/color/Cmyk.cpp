#include "cmn/color/Cmyk.h"

#include <typeinfo>

namespace cmn {

Cmyk::Cmyk(qint16 c, qint16 m, qint16 y, qint16 k) : c(c), m(m), y(y), k(k) {}

Cmyk::Cmyk(const std::optional<qint16>& c, const std::optional<qint16>& m, const std::optional<qint16>& y, const std::optional<qint16>& k) : c(c.value()), m(m.value()), y(y.value()), k(k.value()) {}

Cmyk Cmyk::clone() const
{
    return *this;
}

bool Cmyk::equals(const Cmyk* other) const
{
    if (other == this)
        return true;
    if (other == nullptr || typeid(*other) != typeid(*this))
        return false;
    return c == other->c && m == other->m && y == other->y && k == other->k;
}

} // namespace cmn
