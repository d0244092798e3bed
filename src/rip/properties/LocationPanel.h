#pragma once

#include "rip/properties/LocationPages.h"

namespace rip {

// The location of panel print and panel RIP (the layout's job 0): the paneling and seal values
// of the edit document, and a bound of the panel or of the seal grid.
class LocationPanel final : public LocationPages {
public:
    explicit LocationPanel(std::shared_ptr<LayoutDir> dir);

    virtual qint32 queryPanelFeedCounts();
    virtual qint32 queryPanelFeedSize(qint32 dpi);
    virtual qint32 queryPanelOffsetChild();
    virtual qint32 queryPanelOffsetMother();
    virtual qint32 queryPanelScanCounts();
    virtual qint32 queryPanelScanSize(qint32 dpi);
    virtual qint32 queryPanelSizeWay();
    // The paneling pattern (0 off, 1 A, 2 B, 3 C, 4 seal).
    virtual qint32 queryPaneling();
    virtual qint32 querySealCounts();
    virtual qint32 querySealMarginFeed(qint32 dpi);
    virtual qint32 querySealMarginScan(qint32 dpi);
    virtual qint32 querySealReferenceLine();
    virtual qint32 querySealScanCounts();

protected:
    // Seals: the grid of seals (rows of "sealScanCounts", one row holding them all when they fit);
    // panels by size: the panel size; by count: the edited size times the counts; any other way
    // an empty size.
    void _initBound(qint32 scanDpi, qint32 feedDpi) override;
};

} // namespace rip
