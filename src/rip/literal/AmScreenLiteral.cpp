#include "rip/literal/AmScreenLiteral.h"

#include "rip/literal/LiteralText.h"

namespace rip {

QString AmScreenLiteral::getShapeName(qint32 shape)
{
    // Counted in 64 bits: a shape read from a file may be the largest int.
    return LiteralText::get(LiteralText::key(PTN_SHAPE_NAME_KEY, static_cast<qint64>(shape) + 1));
}

} // namespace rip
