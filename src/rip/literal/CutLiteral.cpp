#include "rip/literal/CutLiteral.h"

namespace rip {

std::set<QString> CutLiteral::getReservedWord()
{
    return {QString::fromLatin1(RESERVE_NAME)};
}

std::optional<std::array<double, 2>> CutLiteral::getStepSize(const QString& language)
{
    if (language == QLatin1String(ZGL_IIC))
        return ZGL_IIC_STEP_SIZES;
    return std::nullopt;
}

} // namespace rip
