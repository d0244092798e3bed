#pragma once

#include "rip/editor/area/InfAreaTable.h"

namespace rip {

// The table of model 030201.
class InfArea030201 : public InfAreaTable<InfArea030201>
{
public:
    static constexpr double TABLE_WIDTH_MM = 1890.0;
    static constexpr double TABLE_HEIGHT_MM = 1050.0;
    static constexpr double MM_TABLE_TOP_REST = 25.0;
    static constexpr double MM_TABLE_BOTTOM_REST = 15.0;
    static constexpr double MM_TABLE_LEFT_REST = 15.0;
    static constexpr double MM_TABLE_RIGHT_REST = 15.0;
    static constexpr qint32 MM_OMIT_RECT_W = 300;
    static constexpr qint32 MM_OMIT_RECT_H = 300;
};

} // namespace rip
