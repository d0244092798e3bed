#pragma once

#include <QtGlobal>

namespace rip {

// Length in pixels of the long edge of a job preview image.
class PreviewLiteral final
{
public:
    PreviewLiteral() = delete;

    static constexpr qint32 DFLT_LONG_EDGE_PIXELS = 428;
    static constexpr qint32 MIN_LONG_EDGE_PIXELS = 256;
    static constexpr qint32 MAX_LONG_EDGE_PIXELS = 600;
    static constexpr qint32 MINOR_ADJUST_INTERVAL = 43;
    static constexpr qint32 MAJOR_ADJUST_INTERVAL = 86;
};

} // namespace rip
