#pragma once

#include "rip/editor/area/AbInfArea.h"
#include "rip/literal/PrinterModels.h"

#include <QtGlobal>

namespace rip {

// The table geometry of a flatbed model, laid out from the table of its row in PrinterModels;
// the jigs of the table are one flat table without margins of its own.
class InfAreaTable final : public AbInfArea
{
public:
    static constexpr double MM_JIG_TOP_REST = 0.0;
    static constexpr double MM_JIG_BOTTOM_REST = 0.0;
    static constexpr qint32 MAX_JIG = 1;
    static constexpr qint32 IDX_JIG_FLAT = 0;

    explicit InfAreaTable(const PrinterModels::Area& table) : i_table(table) {}

    cmn::DimDouble getDefauleOrg() const override;
    // How far a jig reaches beyond the table margin at the far and the near end; never below 0.
    double getTableTopRestTotal() const override;
    double getTableBottomRestTotal() const override;
    // The largest area of the flat table.
    cmn::RectDouble getValidMaxArea() const override { return i_rectValidMaxArea_a.at(IDX_JIG_FLAT); }

protected:
    void _initInf() override;

    const PrinterModels::Area& i_table;
    // The valid largest area of each jig.
    QList<cmn::RectDouble> i_rectValidMaxArea_a;
};

} // namespace rip
