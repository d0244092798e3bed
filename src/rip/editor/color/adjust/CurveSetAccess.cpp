/*
 * Clones a curve set for independent editing; ownership passes to the new access only once the
 * copy's type is confirmed.
 */
#include "rip/editor/color/adjust/CurveSetAccess.h"

namespace rip {

std::unique_ptr<CurveSetAccess> PropCurveAccess::clone() const
{
    std::unique_ptr<AbTextProperty> copy = i_propAdj->clone();
    auto* curve = dynamic_cast<AbPropCurve*>(copy.get());
    if (curve == nullptr)
        return nullptr;
    copy.release();
    return std::make_unique<PropCurveAccess>(std::shared_ptr<AbPropCurve>(curve));
}

} // namespace rip
