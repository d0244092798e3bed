#pragma once

#include "rip/editor/area/InfAreaTable.h"

namespace rip {

// The table of model 060104.
class InfArea060104 : public InfAreaTable<InfArea060104>
{
public:
    static constexpr double TABLE_WIDTH_MM = 1624.0;
    static constexpr double TABLE_HEIGHT_MM = 2624.0;
    static constexpr double MM_TABLE_TOP_REST = 12.0;
    static constexpr double MM_TABLE_BOTTOM_REST = 12.0;
    static constexpr double MM_TABLE_LEFT_REST = 12.0;
    static constexpr double MM_TABLE_RIGHT_REST = 12.0;
    static constexpr qint32 MM_OMIT_RECT_W = 300;
    static constexpr qint32 MM_OMIT_RECT_H = 300;
};

} // namespace rip
