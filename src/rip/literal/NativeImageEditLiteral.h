#pragma once

namespace rip {

// Sizes in millimetres of the marks the engines are asked to draw.
class NativeImageEditLiteral final
{
public:
    NativeImageEditLiteral() = delete;

    static constexpr double CORNER_MARK_SIZE = 1.0;
    static constexpr double CUT_LINE_SIZE = 0.2;
    static constexpr double OVERLAP_LINE_SIZE = 0.1;
    static constexpr double LABEL_PRINT_IMAGE_WIDTH = 25.4;
    // The printed tile number.
    static constexpr double TILE_NUM_PRN_WIDTH = 67.5;
    static constexpr double TILE_NUM_PRN_HEIGHT = 15.0;

    // Marks of duplex printing.
    static constexpr double DUPLEX_PRINT_ORIGIN_AREA_SIZE = 300.0;
    static constexpr double DUPLEX_PRINT_SCAN_MARGIN = 20.0;
    static constexpr double DUPLEX_PRINT_LINE_SCAN_SIZE = 50.0;
    static constexpr double DUPLEX_PRINT_LINE_SCAN_INTERVAL = 0.0;
    static constexpr double DUPLEX_PRINT_LINE_FEED_SIZE = 3.0;
    static constexpr double DUPLEX_PRINT_LINE_FEED_INTERVAL = 100.0;
    static constexpr double DUPLEX_PRINT_LAST_LINE_FEED_SIZE = 30.0;
};

} // namespace rip
