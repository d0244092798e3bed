#pragma once

#include <QList>
#include <QtGlobal>

namespace rip {

class AbPropModel;
class XmlEdit;
class XmlPrint;

// What the panels of the tiling tab do with a typed value before it is stored, and the numbers
// its info panel shows. Window-less, so that each rule is known without a panel.
class TileEntryRules final
{
public:
    TileEntryRules() = delete;

    // A tile interval typed on the even division: a value other than 0 below the smallest tile
    // becomes 0 when it is below the stored one (stepped down), else the smallest tile.
    static double snapInterval(double typed, double stored, double minTile);
    // The stored interval brought into range: 0 or less gives 0, else at least the smallest
    // tile, at most the work length and, when above 0, the print area's length.
    static double crctInterval(double stored, double minTile, double work, double area);

    // An overlap width typed below the smallest overlap becomes that overlap when it is not
    // below the stored width (stepped up), else 0.
    static double snapOverlap(double typed, double stored, double minOverlap);
    // The overlap cut by the print area: for an axis of length above 0 with k >= 1 of its two
    // sides set, at most length / (k + 1) and the largest overlap.
    static double crctOverlap(double overlap, double scanLength, int scanSides, double feedLength, int feedSides,
                              double maxOverlap);
    // The same from the job's side flags and the print area's lengths.
    static double crctOverlap(const XmlEdit& edit, double scanLength, double feedLength, double maxOverlap);
    // True when the overlap is above 0 and at least one side is set: the corners and the
    // overlap line need both.
    static bool hasOverlapSide(const XmlEdit& edit);

    // What a size typed into one column (scan) or row (feed) of the individual division must
    // report, in order.
    enum class Report { SCAN_INTERVAL, FEED_INTERVAL };
    // Writes a size typed into the column or row at index: below the smallest tile it becomes
    // the smallest tile (returned in shown); the same size as stored reports nothing; typing
    // into the last of fewer than 30 adds one that takes the rest; without any division two
    // are made (the size and 0) and, with no division the other way either, one of the whole
    // work length.
    static QList<Report> enterDivSize(XmlEdit& edit, bool scan, int index, double typed, double minTile,
                                      double* shown = nullptr);

    // The work-area fields: width, height, x and y of the rectangle inside the scaled image.
    enum WorkValue { WORK_WIDTH, WORK_HEIGHT, WORK_X, WORK_Y };
    // A typed work value kept between 0 and its maximum: S.w - W.x, S.h - W.y, S.w - W.w and
    // S.h - W.h for width, height, x and y.
    static double crctWorkValue(WorkValue which, double typed, double scaleWidth, double scaleHeight, double x,
                                double y, double width, double height);

    // The feed margin of stacked tiles: before + after margin, the after feed where the model
    // counts it, and the model's form-feed margin.
    static double getTileMargin(const XmlPrint& print, const AbPropModel* model);
    // The feed length of the printed tiles enclosing height: above 0 it grows by the before and
    // after margins and the after feed where the model counts it; else as it comes.
    static double getOutputFeed(double enclosing, const XmlPrint& print, const AbPropModel* model);
};

} // namespace rip
