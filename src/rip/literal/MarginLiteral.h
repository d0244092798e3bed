#pragma once

namespace rip {

// Rounding margins in millimetres of lengths shown in millimetres and in inches (0.005 inch).
class MarginLiteral final
{
public:
    MarginLiteral() = delete;

    static constexpr double ROUND_MARGIN_MM = 0.005;
    static constexpr double ROUND_MARGIN_INCH = 0.127;
};

} // namespace rip
