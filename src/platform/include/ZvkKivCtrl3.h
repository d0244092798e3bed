#pragma once

// RIP-engine control library: pre-RIP of a new job, RIP of pages, tiles and generated plates,
// and the colour conversions of the colour-replacement editor. Each operation reads the job's
// documents, locations and cut information through the query operations below on the calling
// thread, writes a ticket into the job's work folder, runs the engine program of the
// installation's engine folder (docs/engine.md) and turns its lines into callbacks on the
// calling thread. The results are stored through the notify operations only when the engine
// finished without a fault: a failed or stopped run leaves the documents as they were (and the
// engine leaves none of its output files).
//
// Page numbers count from 1; tile numbers (column, row) as the tile placements give them,
// from 1; lengths are dots at the resolution passed.

#include "platform/include/ZvkCmdPrn3.h"
#include "platform/include/ZvkNative.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// The workstation's ink code of white.
inline constexpr int ZVK_KIV_WHITE_INK = 15;

// The callbacks of the RIP binding: the common ones, and its own progress reports.
class IfZvkKivCallback
{
public:
    virtual IfNativeCallback& callback() = 0;
    // Phase, read percent, percent, cut-data percent, page; true: stop now.
    virtual bool notifyRipProgress(int phase, int readPercent, int percent, int cutPercent, int page) = 0;
    virtual void notifyRipPercent(int readPercent, int percent, int cutPercent) = 0;

protected:
    ~IfZvkKivCallback() = default;
};

// The printer's copy of the environment document.
class IfZvkKivEnv
{
public:
    virtual QString queryKivRootDir() const = 0;
    virtual QString queryDeviceProfileDir() const = 0;
    virtual QString queryInputProfileDir() const = 0;
    // Longest side of a preview in pixels (0: the engine's own).
    virtual qint32 queryLongEdgePreviewSize() const = 0;
    // RIP and print: whether the printer data (binary) and the CMYK raster stay in the job
    // folder after the print (1) or go with it (0).
    virtual qint32 queryRipAndPrintBinaryFileCreate() const = 0;
    virtual qint32 queryRipAndPrintCmykFileCreate() const = 0;
    // Free space of the job drive no step may take (the work-space reserve), bytes.
    virtual qint64 queryDiskKeepByte() const { return 0; }

protected:
    ~IfZvkKivEnv() = default;
};

// The job's spool document.
class IfZvkKivSpool
{
public:
    virtual qint32 queryPages() const = 0;
    virtual qint32 queryPaperScan() const = 0;
    virtual qint32 queryPaperFeed() const = 0;
    virtual double queryScanResolution() const = 0;
    virtual double queryFeedResolution() const = 0;
    virtual QString queryBmfFileBase() const = 0;
    virtual void notifyPages(qint32 count) = 0;
    virtual void notifyPreviewSizes(qint32 scan, qint32 feed) = 0;
    // The resolution the previews were made at (the paper size follows from it and their size).
    virtual void notifyResolutions(double scanDpi, double feedDpi) = 0;
    virtual void notifyBmfFileBase(const QString& base) = 0;

protected:
    ~IfZvkKivSpool() = default;
};

// The layout's print parameters.
class IfZvkKivPrint
{
public:
    virtual QString queryDeviceProfile() const = 0;
    // "ScanResolution", "FeedResolution", "ReplaceIcc" ... of the device profile.
    virtual qint32 queryIntegerDeviceProfileAttribute(const QString& key) const = 0;
    virtual qint32 querySpecialColorset() const = 0;
    virtual QList<qint32> querySpecialColorsetInkCode() const = 0;
    // The names of those inks, in the same order: a spot colour of that name prints on the ink.
    virtual QStringList querySpecialColorsetInkName() const = 0;
    virtual qint32 queryAppSepInkCode() const = 0;
    virtual qint32 queryRipSepInkCode() const = 0;

protected:
    ~IfZvkKivPrint() = default;
};

// The job's edit parameters.
class IfZvkKivEdit
{
public:
    virtual qint32 queryRotate() const = 0;
    virtual qint32 queryMirror() const = 0;
    // The trims as the edit document gives them to the engines: the right and bottom trims,
    // and the far edges of what stays measured from the right and the bottom (the output
    // width less the left trim, the output height less the top trim).
    virtual qint32 queryTrimLeft(qint32 dpi) const = 0;
    virtual qint32 queryTrimTop(qint32 dpi) const = 0;
    virtual qint32 queryTrimRight(qint32 dpi) const = 0;
    virtual qint32 queryTrimBottom(qint32 dpi) const = 0;
    virtual qint32 queryColorMaching() const = 0;
    virtual qint32 queryIllustIntent() const = 0;
    virtual qint32 queryImageIntent() const = 0;
    virtual QString queryRgbProfile() const = 0;
    virtual QString queryCmykProfile() const = 0;
    virtual qint32 queryIllustSaveColor() const = 0;
    virtual qint32 queryImageSaveColor() const = 0;
    virtual QString queryColorAdjustFilePath(const QString& deviceProfileName) const = 0;
    virtual QString querySeparationAdjustFilePath(const QString& deviceProfileName) const = 0;
    virtual QString queryColorReplaceFilePath(const QString& deviceProfileName, qint32 specialInksetCode) const = 0;
    virtual QString querySpecialColorAdjustFilePath(qint32 specialColorsetCode) const = 0;
    virtual qint32 queryAutoWhiteComposition() const = 0;
    virtual qint32 queryAutoWhiteCompositionOrder() const = 0;
    virtual qint32 querySpecialColorComposition() const = 0;
    virtual qint32 querySpecialColorCompositionArea() const = 0;
    virtual QList<qint32> querySpecialColorCompositionDensity() const = 0;
    virtual qint32 queryClearComposition() const = 0;
    virtual qint32 queryClearCompositionArea() const = 0;
    // The turn of a tile's output: the job's and the tile's own together (0-based column, row).
    virtual qint32 queryTileFinalRotate(qint32 c0, qint32 r0) const = 0;

protected:
    ~IfZvkKivEdit() = default;
};

// The page location of a job (its pages, placement, size, trims, output files and results).
class IfZvkKivPages
{
public:
    virtual QList<qint32> queryPages() const = 0;
    virtual qint32 queryBoundX(qint32 scanDpi, qint32 feedDpi) = 0;
    virtual qint32 queryBoundY(qint32 scanDpi, qint32 feedDpi) = 0;
    // The layers of a generated plate: special colours printed over the colour.
    virtual qint32 queryOverPrint() = 0;
    virtual qint32 queryPageRippedScanSize(qint32 dpi) const = 0;
    virtual qint32 queryPageRippedFeedSize(qint32 dpi) const = 0;
    virtual double queryScaleScanRatio() const = 0;
    virtual double queryScaleFeedRatio() const = 0;
    virtual QString queryPageBinaryFilePath(qint32 page) const = 0;
    virtual QString queryPageCmykFilePath(qint32 page) const = 0;
    virtual QString queryPageCutFilePath(qint32 page) const = 0;
    virtual void notifyPageBinaryFileSize(qint64 size) = 0;
    virtual void notifyPageCmykFileSize(qint64 size) = 0;
    virtual void notifyPageCutFileSize(qint64 size) = 0;
    virtual void notifyPageEditedScanSize(qint32 size) = 0;
    virtual void notifyPageEditedFeedSize(qint32 size) = 0;
    virtual void notifyPageExpandOffsetScanSize(qint32 size) = 0;
    virtual void notifyPageExpandOffsetFeedSize(qint32 size) = 0;
    virtual void notifyInkUsed(qint32 inkCode, qint32 amount) = 0;
    virtual void notifyPagePrintPlate(qint32 page, qint32 inkCode, bool printed) = 0;

protected:
    ~IfZvkKivPages() = default;
};

// The tile location of a tiled job; c0 and r0 are the 0-based column and row of the edit
// document's tile queries, whose tile rectangles are measured from the right and the bottom of
// the turned output image.
class IfZvkKivTiles
{
public:
    virtual qint32 queryTileBoundX(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r) = 0;
    virtual qint32 queryTileBoundY(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r) = 0;
    virtual qint32 queryTileRotatedScaleScan(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileRotatedScaleFeed(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileScanPosition(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileFeedPosition(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileScanSize(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileFeedSize(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    // The part of the turned image that the tile's print holds: the tile rectangle and its
    // overlaps, measured like it.
    virtual qint32 queryTileImageScanPosition(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileImageFeedPosition(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileImageScanSize(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileImageFeedSize(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    // The room the tile's print keeps around that part at each side for its corner marks, and
    // the marks: the outer and inner lengths of their bars along the feed and the scan
    // direction and the bars' width (scan values at the scan resolution, feed values at the
    // feed resolution).
    virtual qint32 queryTileAllowanceTop(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileAllowanceLeft(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileAllowanceBottom(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileAllowanceRight(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileCornerFeedOut(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileCornerScanOut(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileCornerFeedIn(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileCornerScanIn(qint32 c0, qint32 r0, qint32 dpi) const = 0;
    virtual qint32 queryTileCornerMarkScanWidth(qint32 dpi) const = 0;
    virtual qint32 queryTileCornerMarkFeedWidth(qint32 dpi) const = 0;
    // The tiles placed, in placement order: their columns and their rows (1-based).
    virtual QList<qint32> queryTileScans() const = 0;
    virtual QList<qint32> queryTileFeeds() const = 0;
    virtual QString queryTileBinaryFilePath(qint32 c, qint32 r) const = 0;
    virtual QString queryTileCmykFilePath(qint32 c, qint32 r) const = 0;
    virtual QString queryTileCutFilePath(qint32 c, qint32 r) const = 0;
    virtual void notifyTileBinaryFileSize(qint32 c, qint32 r, qint64 size) = 0;
    virtual void notifyTileCmykFileSize(qint32 c, qint32 r, qint64 size) = 0;
    virtual void notifyTileCutFileSize(qint32 c, qint32 r, qint64 size) = 0;
    virtual void notifyTileEditedScanSize(qint32 c, qint32 r, qint32 size) = 0;
    virtual void notifyTileEditedFeedSize(qint32 c, qint32 r, qint32 size) = 0;
    virtual void notifyTileExpandOffsetScanSize(qint32 c, qint32 r, qint32 size) = 0;
    virtual void notifyTileExpandOffsetFeedSize(qint32 c, qint32 r, qint32 size) = 0;
    virtual void notifyTileInkUsed(qint32 c, qint32 r, qint32 inkCode, qint32 amount) = 0;
    virtual void notifyTilePrintPlate(qint32 c, qint32 r, qint32 inkCode, bool printed) = 0;

protected:
    ~IfZvkKivTiles() = default;
};

// The cut information of a step.
class IfZvkKivCut
{
public:
    // 0 off, 1 RIP and cut data, 2 cut data only.
    virtual qint32 queryCut() const = 0;
    // The job's spot colours that are cut lines.
    virtual QStringList queryJobCutSpotName() const = 0;

protected:
    ~IfZvkKivCut() = default;
};

// A colour of the conversions.
struct ZvkKivLab
{
    double L = 0, a = 0, b = 0;
};

struct ZvkKivCmyk
{
    int c = 0, m = 0, y = 0, k = 0;
};

// One converted Lab colour: the ink, the difference (CIEDE2000) that remains and whether the
// colour lies in the device's gamut.
struct ZvkKivLabResult
{
    ZvkKivCmyk cmyk;
    double difference = 0;
    bool inGamut = false;
};

// Where RIP and print sends what it ripped: the print-command library, what the print reads
// of the layout (the rasters the RIP writes and where they go) and the job port.
struct ZvkKivPrinter
{
    ZvkCmdPrn3& library;
    IfZvkPrintSource& source;
    IfZvkPortQuery& port;
};

class ZvkKivCtrl3
{
public:
    virtual void initialize() = 0;
    virtual void cleaning() = 0;

    // The pages of an application-separation job: each page is one plate.
    virtual int appRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                       const IfZvkKivEdit& edit, IfZvkKivPages& pages) = 0;
    // The pages of a colour job, with cut data as the cut information asks.
    virtual int colorRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                         const IfZvkKivEdit& edit, IfZvkKivPages& pages, const IfZvkKivCut& cut) = 0;
    // RIP and print in one pass: the pages RIP'd as colorRip does, then sent to the printer;
    // the printer data and the CMYK raster stay only as the environment asks.
    virtual int colorRipPrint(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool,
                              const IfZvkKivPrint& print, const IfZvkKivEdit& edit, IfZvkKivPages& pages,
                              const IfZvkKivCut& cut, const ZvkKivPrinter& printer) = 0;
    // Measured colours into the device's ink; the results are filled only on success.
    virtual int convLabToCmyk(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivPrint& print,
                              const IfZvkKivEdit& edit, bool replaceIcc, const ZvkKivLab& lab, ZvkKivLabResult& result) = 0;
    virtual int convLabsToCmyks(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivPrint& print,
                                const IfZvkKivEdit& edit, bool replaceIcc, const QList<ZvkKivLab>& labs,
                                QList<ZvkKivLabResult>& results) = 0;
    // Preview colours through the job's colour conversion.
    virtual int convProfileCmyks(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivPrint& print,
                                 const IfZvkKivEdit& edit, const QList<ZvkKivCmyk>& in, QList<ZvkKivCmyk>& out) = 0;
    // Previews of every page in the work folder for the raster-preview inspection.
    virtual int preRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, IfZvkKivSpool& spool) = 0;
    // The pages of a RIP-separation job: each page separated into the plates the print asks.
    virtual int ripRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                       const IfZvkKivEdit& edit, IfZvkKivPages& pages) = 0;
    // One tile of a tiled job.
    virtual int tileRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool, const IfZvkKivPrint& print,
                        const IfZvkKivEdit& edit, IfZvkKivTiles& tiles, const IfZvkKivCut& cut, qint32 c, qint32 r) = 0;
    // One tile RIP'd and printed.
    virtual int tileRipPrint(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool,
                             const IfZvkKivPrint& print, const IfZvkKivEdit& edit, IfZvkKivTiles& tiles,
                             const IfZvkKivCut& cut, qint32 c, qint32 r, const ZvkKivPrinter& printer) = 0;
    // The generated white and special-colour plates of a job.
    virtual int whiteGenerateRip(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool,
                                 const IfZvkKivPrint& print, const IfZvkKivEdit& edit, IfZvkKivPages& pages,
                                 const IfZvkKivCut& cut) = 0;
    // The layers generated and printed.
    virtual int whiteGenerateRipPrint(IfZvkKivCallback& cb, const IfZvkKivEnv& env, const IfZvkKivSpool& spool,
                                      const IfZvkKivPrint& print, const IfZvkKivEdit& edit, IfZvkKivPages& pages,
                                      const IfZvkKivCut& cut, const ZvkKivPrinter& printer) = 0;

protected:
    ~ZvkKivCtrl3() = default;
};

inline constexpr const char* ZVKKIVCTRL3_FACTORY = "ZvkKivCtrl3_create";
using ZvkKivCtrl3Factory = ZvkKivCtrl3* (*)();

} // namespace platform
