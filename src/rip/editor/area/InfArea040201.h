#pragma once

#include "rip/editor/area/InfAreaTable.h"

namespace rip {

// The table of model 040201; its default origin is the middle of the largest area.
class InfArea040201 : public InfAreaTable<InfArea040201>
{
public:
    static constexpr double TABLE_WIDTH_MM = 620.0;
    static constexpr double TABLE_HEIGHT_MM = 500.0;
    static constexpr double MM_TABLE_TOP_REST = 15.0;
    static constexpr double MM_TABLE_BOTTOM_REST = 65.0;
    static constexpr double MM_TABLE_LEFT_REST = 5.0;
    static constexpr double MM_TABLE_RIGHT_REST = 5.0;
    static constexpr qint32 MM_OMIT_RECT_W = 150;
    static constexpr qint32 MM_OMIT_RECT_H = 150;

    cmn::DimDouble getDefauleOrg() const override
    {
        return cmn::DimDouble(i_mmMaxAreaScan / 2.0, i_mmMaxAreaFeed / 2.0);
    }
};

} // namespace rip
