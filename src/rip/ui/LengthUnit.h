#pragma once

namespace rip {

// The display unit of lengths, read from the environment document when a length widget is
// made: 0 millimetres, 1 inches. Without an environment document, or with a value that is
// neither, the widgets use millimetres and the application log tells why.
class LengthUnit final
{
public:
    LengthUnit() = delete;

    static constexpr int MM = 0;
    static constexpr int INCH = 1;
    static constexpr const char* LOG_UNKNOWN_UNIT = "Unknown length unit ({0}): lengths are shown in mm.";

    static int current();
};

} // namespace rip
