#pragma once

#include "rip/editor/area/AbInfArea.h"

#include <algorithm>

namespace rip {

// The table layout shared by the model geometry classes: Model names its table's constants
// (TABLE_WIDTH_MM, TABLE_HEIGHT_MM, the four MM_TABLE_..._REST margins and the placement sample
// MM_OMIT_RECT_W x MM_OMIT_RECT_H); the jigs of the table default to one flat table without
// margins of its own, and a model with jigs names them the same way.
template <class Model>
class InfAreaTable : public AbInfArea
{
public:
    static constexpr double MM_JIG_TOP_REST = 0.0;
    static constexpr double MM_JIG_BOTTOM_REST = 0.0;
    static constexpr qint32 MAX_JIG = 1;
    static constexpr qint32 IDX_JIG_FLAT = 0;

    // How far a jig reaches beyond the table margin at the far and the near end; never below 0.
    double getTableTopRestTotal() const override
    {
        return std::max(Model::MM_JIG_TOP_REST - Model::MM_TABLE_TOP_REST, 0.0);
    }
    double getTableBottomRestTotal() const override
    {
        return std::max(Model::MM_JIG_BOTTOM_REST - Model::MM_TABLE_BOTTOM_REST, 0.0);
    }
    // The largest area of the flat table.
    cmn::RectDouble getValidMaxArea() const override { return i_rectValidMaxArea_a.at(Model::IDX_JIG_FLAT); }

protected:
    void _initInf() override
    {
        i_mmTableWidth = Model::TABLE_WIDTH_MM;
        i_mmTableHeight = Model::TABLE_HEIGHT_MM;
        i_mmTableTopRest = Model::MM_TABLE_TOP_REST;
        i_mmTableBottomRest = Model::MM_TABLE_BOTTOM_REST;
        i_mmTableLeftRest = Model::MM_TABLE_LEFT_REST;
        i_mmTableRightRest = Model::MM_TABLE_RIGHT_REST;
        i_mmOmitRectWidth = Model::MM_OMIT_RECT_W;
        i_mmOmitRectHeight = Model::MM_OMIT_RECT_H;
        i_rectValidMaxArea_a = QList<cmn::RectDouble>(Model::MAX_JIG);
        i_rectValidMaxArea_a[Model::IDX_JIG_FLAT] = cmn::RectDouble(0.0, 0.0, i_mmMaxAreaScan, i_mmMaxAreaFeed);
    }

    // The valid largest area of each jig.
    QList<cmn::RectDouble> i_rectValidMaxArea_a;
};

} // namespace rip
