#pragma once

#include "cmn/math/DimDouble.h"

#include <QList>

#include <functional>
#include <memory>

namespace rip {

class AbXmlArea;
class EditJobStructure;

// What the automatic arrangements share: where a block starts on the print area and the
// offset that a job's anchor adds to its near edge.
class ArrangementRows final
{
public:
    ArrangementRows() = delete;

    // The start, relative to the origin, of a block of extent length on one axis of the print
    // area under the axis' place policy.
    static double blockStart(AbXmlArea& area, bool scanAxis, double length);
    // The anchor's distance from the job's near edge on one axis.
    static double anchorOffset(AbXmlArea& area, bool scanAxis, double size);
    // The print area's extent on one axis.
    static double areaExtent(AbXmlArea& area, bool scanAxis);
    // Writes a job's stored offset.
    static void setOffset(EditJobStructure& job, double x, double y);

    // One piece to place (a job or a tile) by its size; a piece that restarts opens a row
    // where it stands, whatever the row before.
    struct Piece
    {
        cmn::DimDouble size;
        bool restart = false;
    };
    // Where the anchor of piece index goes.
    using PutOffset = std::function<void(qsizetype index, double x, double y)>;

    // Rows across the media: a piece joins the row while the row stays narrower than the print
    // area, else it opens the next row; the rows follow each other along the feed from
    // feedStart, the block aligned across by the scan policy.
    static void placeRows(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<Piece>& pieces, double feedStart,
                          const PutOffset& put);
    // The length along the feed of the block of rows.
    static double rowsLength(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<Piece>& pieces);

    // One piece per row: a column as wide as the widest piece, aligned across by the scan
    // policy, from feedStart along the feed.
    static void placeColumn(AbXmlArea& area, const cmn::DimDouble& gaps, const QList<cmn::DimDouble>& sizes,
                            double feedStart, const PutOffset& put);
    // The length along the feed of the column.
    static double columnLength(const cmn::DimDouble& gaps, const QList<cmn::DimDouble>& sizes);
};

} // namespace rip
