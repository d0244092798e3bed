#pragma once

#include "rip/editor/area/AbInfArea.h"

#include <QtGlobal>

#include <span>

namespace rip {

// The table of one flatbed model, as a row of the model table (InfAreaTable.cpp).
struct InfAreaRow
{
    // The default origin of a preset: at the corner, or in the middle of the largest area.
    enum Origin { CORNER, CENTRE };

    // "InfArea" + model code + sub code: the name the factory makes it by.
    const char* className;
    double tableWidthMm;
    double tableHeightMm;
    // The margins between the table edge and the largest printable area.
    double topRestMm;
    double bottomRestMm;
    double leftRestMm;
    double rightRestMm;
    // The placement sample the print-area viewer draws at the origin.
    qint32 omitWidthMm;
    qint32 omitHeightMm;
    Origin origin;
};

// The table geometry of a flatbed model, laid out from its row; the jigs of the table are one
// flat table without margins of its own.
class InfAreaTable final : public AbInfArea
{
public:
    static constexpr double MM_JIG_TOP_REST = 0.0;
    static constexpr double MM_JIG_BOTTOM_REST = 0.0;
    static constexpr qint32 MAX_JIG = 1;
    static constexpr qint32 IDX_JIG_FLAT = 0;

    explicit InfAreaTable(const InfAreaRow& row) : i_row(row) {}

    // Every model with a table, one row each.
    static std::span<const InfAreaRow> rows();

    cmn::DimDouble getDefauleOrg() const override;
    // How far a jig reaches beyond the table margin at the far and the near end; never below 0.
    double getTableTopRestTotal() const override;
    double getTableBottomRestTotal() const override;
    // The largest area of the flat table.
    cmn::RectDouble getValidMaxArea() const override { return i_rectValidMaxArea_a.at(IDX_JIG_FLAT); }

protected:
    void _initInf() override;

    const InfAreaRow& i_row;
    // The valid largest area of each jig.
    QList<cmn::RectDouble> i_rectValidMaxArea_a;
};

} // namespace rip
