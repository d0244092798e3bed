#pragma once

#include "rip/editor/area/InfAreaTable.h"

namespace rip {

// The table of model 060101.
class InfArea060101 : public InfAreaTable<InfArea060101>
{
public:
    static constexpr double TABLE_WIDTH_MM = 629.0;
    static constexpr double TABLE_HEIGHT_MM = 529.0;
    static constexpr double MM_TABLE_TOP_REST = 12.0;
    static constexpr double MM_TABLE_BOTTOM_REST = 12.0;
    static constexpr double MM_TABLE_LEFT_REST = 12.0;
    static constexpr double MM_TABLE_RIGHT_REST = 12.0;
    static constexpr qint32 MM_OMIT_RECT_W = 150;
    static constexpr qint32 MM_OMIT_RECT_H = 150;
};

} // namespace rip
