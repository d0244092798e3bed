#pragma once

#include <QtGlobal>

namespace rip {

// Ink-set sides of a printer.
class InksetLiteral final
{
public:
    InksetLiteral() = delete;

    static constexpr qint32 REAR = 0;
    static constexpr qint32 FRONT = 1;
};

} // namespace rip
