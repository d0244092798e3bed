#pragma once

#include <QtGlobal>

namespace rip {

// Output modes of separated printing.
class SeparateLiteral final
{
public:
    SeparateLiteral() = delete;

    static constexpr qint32 FULLCOLOR = 1;
    static constexpr qint32 SEQUENTIAL = 2;
    static constexpr qint32 SEPARATION = 3;
};

} // namespace rip
