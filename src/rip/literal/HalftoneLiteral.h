#pragma once

#include <QtGlobal>

namespace rip {

// Halftoning methods.
class HalftoneLiteral final
{
public:
    HalftoneLiteral() = delete;

    static constexpr qint32 HALFTONE_VI = 0;
    static constexpr qint32 HALFTONE_FAST = 1;
    // Error diffusion.
    static constexpr qint32 HALFTONE_ERR = 10;
    // AM screening.
    static constexpr qint32 HALFTONE_AM = 20;
    static constexpr qint32 HALFTONE_ILL = 30;
};

} // namespace rip
