#pragma once

#include <QtGlobal>

namespace rip {

// Art-work print settings: darkness and quality.
class ArtworkLiteral final
{
public:
    ArtworkLiteral() = delete;

    static constexpr qint32 ARTD_DARK = 0;
    static constexpr qint32 ARTD_LIGHT = 1;
    static constexpr qint32 ARTQ_LOW = 0;
    static constexpr qint32 ARTQ_HIGH = 1;
};

} // namespace rip
