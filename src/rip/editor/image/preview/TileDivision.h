#pragma once

#include "cmn/math/RectDouble.h"

#include <QList>
#include <QPoint>

namespace rip {

class XmlEdit;

// The tile division of a job as its edit document holds it, read at once: the column widths
// and row heights in mm (an empty entry counts as 0), the work area (offsets from the job's
// right and bottom edges, extents along scan and feed), the print order and the print list.
// Column 0 lies at the work area's right, row 0 at its bottom.
struct TileDivision
{
    int scanCount = 0;
    int feedCount = 0;
    QList<double> widths;
    QList<double> heights;
    cmn::RectDouble work;
    int printOrder = 0;
    QList<QPoint> printTiles;

    static TileDivision of(const XmlEdit& edit);

    double width(int i) const { return i >= 0 && i < widths.size() ? widths.at(i) : 0.0; }
    double height(int j) const { return j >= 0 && j < heights.size() ? heights.at(j) : 0.0; }
    // Where column (row) i begins: the work offset plus the sizes 0 to i - 1.
    double scanStart(int i) const;
    double feedStart(int j) const;
    // Division line i, the far edge of column (row) i: the work offset plus the sizes 0 to i.
    double scanLine(int i) const { return scanStart(i + 1); }
    double feedLine(int j) const { return feedStart(j + 1); }
    // Tile (i, j) in mm.
    cmn::RectDouble tileRect(int i, int j) const;

    // The printed number of tile (i, j) (0-based column and row) under a print order: counted
    // along scan first from the right-bottom (0), left-bottom (1), right-top (2) or left-top (3)
    // tile; with the specified order the place in the print list plus 1. 0: no number.
    static int tileNumber(int order, int i, int j, int columns, int rows, const QList<QPoint>& printTiles);
};

} // namespace rip
