/*
 * Turns the optional tile entries of an edit document into a plain value with defaults filled in,
 * from which tile positions and print numbers are computed without going back to the document.
 */
#include "rip/editor/image/preview/TileDivision.h"

#include "rip/properties/XmlEdit.h"

namespace rip {

namespace {

// The result has exactly count entries: a missing or short array is padded with 0, surplus entries
// are dropped.
QList<double> sizesOf(const XmlEdit::DoubleArrayRef& sizes, int count)
{
    QList<double> out;
    for (int i = 0; i < count; ++i)
        out.append(sizes && i < sizes->size() ? sizes->at(i).value_or(0.0) : 0.0);
    return out;
}

} // namespace

TileDivision TileDivision::of(const XmlEdit& edit)
{
    TileDivision d;
    d.scanCount = std::max(0, edit.getTileScanDivision().value_or(0));
    d.feedCount = std::max(0, edit.getTileFeedDivision().value_or(0));
    d.widths = sizesOf(edit.getTileScanPositions(), d.scanCount);
    d.heights = sizesOf(edit.getTileFeedPositions(), d.feedCount);
    if (const XmlEdit::RectRef work = edit.getTileWorkSize())
        d.work = *work;
    d.printOrder = edit.getTilePrintOrder().value_or(XmlEdit::IDX_TILE_PRINT_RB_LT);
    if (const XmlEdit::TileListRef tiles = edit.getTilePrintTile())
        d.printTiles = *tiles;
    return d;
}

// With a work x of 10 and widths 100 and 200, column 1 starts at 110; i = 2 gives 310, the far
// edge that scanLine(1) needs.
double TileDivision::scanStart(int i) const
{
    double x = work.getX();
    for (int k = 0; k < i; ++k)
        x += width(k);
    return x;
}

double TileDivision::feedStart(int j) const
{
    double y = work.getY();
    for (int k = 0; k < j; ++k)
        y += height(k);
    return y;
}

cmn::RectDouble TileDivision::tileRect(int i, int j) const
{
    return cmn::RectDouble(scanStart(i), feedStart(j), width(i), height(j));
}

// In a division of 3 columns and 2 rows, tile (0, 0) gets 1, 3, 4 and 6 under the four fixed
// orders, in the order of the cases.
int TileDivision::tileNumber(int order, int i, int j, int columns, int rows, const QList<QPoint>& printTiles)
{
    switch (order) {
    case XmlEdit::IDX_TILE_PRINT_RB_LT:
        return j * columns + i + 1;
    case XmlEdit::IDX_TILE_PRINT_LB_RT:
        return j * columns + (columns - i);
    case XmlEdit::IDX_TILE_PRINT_RT_LB:
        return (rows - 1 - j) * columns + i + 1;
    case XmlEdit::IDX_TILE_PRINT_LT_RB:
        return columns * rows - (j * columns + i);
    default:
        // The list holds 1-based points. A point not found gives -1 + 1 = 0, and one listed twice
        // takes its first place.
        return int(printTiles.indexOf(QPoint(i + 1, j + 1))) + 1;
    }
}

} // namespace rip
