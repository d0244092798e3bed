#include "cmn/color/Lab.h"

#include <typeinfo>

namespace cmn {

Lab::Lab(double L, double a, double b) : L(L), a(a), b(b) {}

Lab::Lab(const std::optional<double>& L, const std::optional<double>& a, const std::optional<double>& b) : L(L.value()), a(a.value()), b(b.value()) {}

Lab Lab::clone() const
{
    return *this;
}

bool Lab::equals(const Lab* other) const
{
    if (other == this)
        return true;
    if (other == nullptr || typeid(*other) != typeid(*this))
        return false;
    return L == other->L && a == other->a && b == other->b;
}

} // namespace cmn
