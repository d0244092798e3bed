#pragma once

#include "rip/properties/AbJobLocation.h"

namespace rip {

// The geometry of one job of a layout for the RIP and print engines: its pages, copies and page
// grid, its edit values in dots, and its RIP results, which the RIP engine stores through the
// notify callbacks (in the job folder's document in memory; the pipeline saves it). The base of
// the panel, RIP-separation, special-colour and white locations.
//
// The bound is one block of copies (or of nested pages), or the page blocks stacked along the
// media when pages are neither nested nor fed one by one, placed at the job's offset.
// "Corrected" values are feed-direction lengths scaled by the feed-distance correction.
class LocationPages : public AbJobLocation {
public:
    // The job at that index of the layout; throws (the layout folder reports it) when the index
    // names no job or the job's documents cannot be read.
    LocationPages(std::shared_ptr<LayoutDir> dir, int jobIndex);
    ~LocationPages() override;

    // --- RIP results reported by the engine
    virtual void notifyInkUsed(qint32 inkCode, qint32 amount);
    virtual void notifyPageBinaryFileSize(qint64 size);
    virtual void notifyPageCmykFileSize(qint64 size);
    virtual void notifyPageCutFileSize(qint64 size);
    virtual void notifyPageEditedFeedSize(qint32 size);
    virtual void notifyPageEditedScanSize(qint32 size);
    virtual void notifyPageExpandOffsetFeedSize(qint32 size);
    virtual void notifyPageExpandOffsetScanSize(qint32 size);
    virtual void notifyPagePrintPlate(qint32 page, qint32 inkCode, bool printed);

    // --- engine callbacks
    // 1 when a page of the RIP result prints a clear plate (the model composing special colours).
    virtual qint32 queryClearPlate();
    virtual QString queryCpsiLogFilePath();
    virtual qint32 queryDuplicateCount();
    virtual qint32 queryDuplicateIntervalWay();
    virtual qint32 queryDuplicateMarginFeed(qint32 dpi);
    virtual qint32 queryDuplicateMarginScan(qint32 dpi);
    virtual qint32 queryDuplicateNest();
    virtual qint32 queryDuplicatePitchFeed(qint32 dpi);
    virtual qint32 queryDuplicatePitchScan(qint32 dpi);
    virtual qint32 queryDuplicateScanCount();
    // Always 0: one job has no offset inside a group.
    virtual qint32 queryJobOffsetFeed(qint32 dpi, qint32 jobIndex);
    virtual qint32 queryJobOffsetScan(qint32 dpi, qint32 jobIndex);
    virtual QString queryPageBinaryFilePath(qint32 page);
    virtual qint64 queryPageBinaryFileSize();
    virtual qint32 queryPageClearPlate(qint32 page);
    virtual QString queryPageCmykFilePath(qint32 page);
    virtual qint64 queryPageCmykFileSize();
    virtual QString queryPageCutFilePath(qint32 page);
    virtual qint64 queryPageCutFileSize();
    virtual qint32 queryPageEditedFeedSize();
    virtual qint32 queryPageEditedScanSize();
    virtual qint32 queryPageExpandOffsetFeedSize();
    virtual qint32 queryPageExpandOffsetScanSize();
    virtual qint32 queryPageMarginFeed(qint32 dpi);
    virtual qint32 queryPageMarginScan(qint32 dpi);
    // 1 when the edit document nests pages and there is more than one page.
    virtual qint32 queryPageNest();
    virtual qint32 queryPageRippedFeedSize(qint32 dpi);
    virtual qint32 queryPageRippedScanSize(qint32 dpi);
    virtual qint32 queryPageScanCount();
    // The page numbers the RIP works on.
    virtual QList<qint32> queryPages();

protected:
    virtual bool _checkClearPlate(qint32 page);
    virtual bool _checkClearPlate();
    void _checkSpecialColorComposition() override;
    void _initBound(qint32 scanDpi, qint32 feedDpi) override;

    // The block of copies: c copies, cs across, in rows; pitch or margin between them.
    QSize _getDuplicateBlockSize(qint32 scanDpi, qint32 feedDpi);
    // A bound of that size at the job's offset, centred across the print area (the panel and
    // layer locations, which have no duplex variant); of one block of copies.
    void _initScanCenteredBound(qint32 scanDpi, qint32 feedDpi, const QSize& size);
    void _initDuplicateBlockBound(qint32 scanDpi, qint32 feedDpi);
};

} // namespace rip
