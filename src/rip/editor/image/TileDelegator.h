#pragma once

#include "cmn/math/DimDouble.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace rip {

class AbPropModel;
class AbTileEditPanel;
class AbXmlArea;
class EditJobStructure;
class PositionJob;
class TilePlaceParam;
class XmlEdit;
class XmlPrint;

// Keeps the tile grid of the edited job consistent after each change on the tiling tab: the
// columns (across the media, index 0 the right-most) and rows (along it, index 0 the bottom
// one) of the tiled work area between their per-edge limits, the tiles to print in their print
// order, the tile rotations, and the placements of the printed tiles. It holds only references
// to the edited job's documents; everything it decides is written into them. Every operation
// hands a failure to the program-wide handler and ends; what it wrote stays.
class TileDelegator
{
public:
    explicit TileDelegator(AbTileEditPanel* tab);
    virtual ~TileDelegator() = default;

    virtual void setTarget(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                           std::shared_ptr<EditJobStructure> job, std::shared_ptr<TilePlaceParam> place);
    virtual void setTileSizeLimit(double mm) { i_mmMinTile = mm; }
    double getTileSizeLimit() const { return i_mmMinTile; }

    // Even division of the work area by the two intervals.
    virtual void initDivIntvl();
    // After the operator typed the width of one column (height of one row).
    virtual void crctScanDivInterval();
    virtual void crctFeedDivInterval();
    // After the work area, the overlaps or a division line changed.
    virtual void crctScanPosition();
    virtual void crctFeedPosition();
    // Keeps the work area inside the scaled image; true when it was cut.
    virtual bool crctWorkSize();
    // Rebuilds the print list by the print order, or filters the operator's own list.
    virtual void crctSelection();
    virtual void createTileRotates();
    virtual void updateTileRotates();
    virtual void processEvenReverse();
    virtual void createPositionTile();
    virtual void addPositionTile();
    virtual void clearPositionTile();

    // The per-edge limits of a row height (feed) or column width (scan): the maxima hold only
    // while the print area is longer than 0 in that direction (none otherwise).
    double getMaxFeedBottomDiv() const;
    double getMaxFeedMiddleDiv() const;
    double getMaxFeedTopDiv() const;
    double getMaxScanRightDiv() const;
    double getMaxScanMiddleDiv() const;
    double getMaxScanLeftDiv() const;
    double getMinFeedBottomDiv() const;
    double getMinFeedMiddleDiv() const;
    double getMinScanRightDiv() const;
    double getMinScanMiddleDiv() const;

    // The feed gap between stacked tiles: before and after margins, the after feed where the
    // model counts it, and the model's form-feed margin.
    static double getStackGap(const XmlPrint& print, const AbPropModel* model);

private:
    enum class Walk { DIV_INTERVAL, POSITION };
    struct Axis;
    Axis _axis(bool scan) const;
    void _walk(bool scan, Walk kind);
    void _guard(const char* what, const std::function<void()>& step);
    double _printLength(bool scan) const;
    double _overlap() const;
    // The distance of a tile's anchor from its near edge along the feed.
    double _feedAnchor(double height) const;

    AbTileEditPanel* i_pnlTile;
    double i_mmMinTile;
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<EditJobStructure> i_strctJob;
    std::shared_ptr<XmlEdit> i_prmEdit;
    PositionJob* i_posJob = nullptr;
    std::shared_ptr<TilePlaceParam> i_prmPlace;
};

} // namespace rip
