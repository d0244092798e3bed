/*
 * Works out the area one job takes up from its page size, copies and page arrangement, and answers
 * the engine's questions about its pages. Sizes, file names and plates come from the RIP result,
 * and counts, margins and pitches from the edit parameters. The notify methods write into that
 * same RIP result, so the size queries, and the next bound computed from them, use what was
 * reported. The bound methods share one path: find a size, place it at the job's offset, centre it
 * and store it in i_rctBound.
 */
#include "rip/properties/LocationPages.h"

#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <QMutexLocker>

#include <utility>

namespace rip {

LocationPages::LocationPages(std::shared_ptr<LayoutDir> dir, int jobIndex) : AbJobLocation(std::move(dir), jobIndex)
{
    QMutexLocker lock(&i_lock);
    _checkSpecialColorComposition();
}

LocationPages::~LocationPages() = default;

// ---------------------------------------------------------------- bound

QSize LocationPages::_getDuplicateBlockSize(qint32 scanDpi, qint32 feedDpi)
{
    // A stored count below 1 is taken as one copy. The arithmetic is done in 64 bits and goes
    // through _sizeDots() only when the QSize is made.
    const qint64 copies = _atLeastOne(queryDuplicateCount());
    // A single copy takes one column whatever the stored scan count says, so no empty columns
    // widen the block.
    const qint64 across = copies > 1 ? _atLeastOne(queryDuplicateScanCount()) : 1;
    // Rounded up for a part-filled last row: 7 copies, 3 across, need 3 rows.
    const qint64 rows = _ceilDiv(copies, across);
    const qint64 eS = queryPageEditedScanSize();
    const qint64 eF = queryPageEditedFeedSize();
    // A pitch runs from the start of one copy to the start of the next, so the size itself counts
    // once: size 100, pitch 120 and 3 across give 100 + 2 * 120 = 340.
    if (queryDuplicateIntervalWay() != XmlEdit::IDX_DUP_WAY_MARGIN)
        return QSize(_sizeDots(eS + (across - 1) * queryDuplicatePitchScan(scanDpi)),
                     _sizeDots(eF + (rows - 1) * queryDuplicatePitchFeed(feedDpi)));
    // A margin is the gap between copies, so each copy counts in full: size 100, margin 20 and 3
    // across give 300 + 2 * 20 = 340.
    return QSize(_sizeDots(eS * across + (across - 1) * queryDuplicateMarginScan(scanDpi)),
                 _sizeDots(eF * rows + (rows - 1) * queryDuplicateMarginFeed(feedDpi)));
}

void LocationPages::_initBound(qint32 scanDpi, qint32 feedDpi)
{
    const qint64 pages = queryPages().size();
    QSize size(0, 0);   // no pages: an empty bound at the job's place
    if (pages > 0) {
        const bool nest = queryPageNest() == ON;
        // Nesting takes precedence; the print setting is not even asked for nested pages.
        const bool feedEveryPage = !nest && i_prmPrint->querySendFfEveryPage() == ON;
        const qint64 across = nest ? _atLeastOne(queryPageScanCount()) : 1;
        // Without nesting across is 1 and rows equals the page count. Nested, 5 pages with 2
        // across need 3 rows.
        const qint64 rows = _ceilDiv(pages, across);
        const qint64 marginFeed = queryPageMarginFeed(feedDpi);
        if (nest) {
            // Nested pages form a grid of single pages; the copy count plays no part in this size.
            size = QSize(_sizeDots(queryPageEditedScanSize() * across + (across - 1) * queryPageMarginScan(scanDpi)),
                         _sizeDots(queryPageEditedFeedSize() * rows + (rows - 1) * marginFeed));
        } else {
            // The block of one page's copies. When each page is fed on its own, this is the whole
            // bound. Otherwise the height grows with the pages: a block 500 high, 3 pages and a
            // margin of 10 give 1520.
            size = _getDuplicateBlockSize(scanDpi, feedDpi);
            // Pages that are neither nested nor fed one by one are stacked along the media.
            if (!feedEveryPage) size.setHeight(_sizeDots(size.height() * rows + (rows - 1) * marginFeed));
        }
    }
    // Placed first and then centred, since centring works on the finished rectangle. i_rctBound is
    // assigned last and so never holds a half-computed bound.
    QRect bound = _getAbsoluteJobRect(scanDpi, feedDpi, _getJobOffset(), size);
    _centeringBound(bound, scanDpi);
    i_rctBound = bound;
}

void LocationPages::_initScanCenteredBound(qint32 scanDpi, qint32 feedDpi, const QSize& size)
{
    // Same steps as _initBound(), but with a size given by the caller and centred by
    // _centeringScanBound().
    QRect bound = _getAbsoluteJobRect(scanDpi, feedDpi, _getJobOffset(), size);
    _centeringScanBound(bound, scanDpi);
    i_rctBound = bound;
}

void LocationPages::_initDuplicateBlockBound(qint32 scanDpi, qint32 feedDpi)
{
    // Leaves page nesting and stacking out: the bound is that of one page's copies.
    _initScanCenteredBound(scanDpi, feedDpi, _getDuplicateBlockSize(scanDpi, feedDpi));
}

// ---------------------------------------------------------------- composition and clear plates

void LocationPages::_checkSpecialColorComposition()
{
    QList<qint32> inks;
    if (!_beginCompositionCheck(inks)) return;
    // The edit parameters are looked at first, because they alone may set both flags and save the
    // walk through the plates.
    _addEditFlags(i_prmEdit.get());
    if (_isBothFlags()) return;
    // Walks the plates of the whole RIP result, not those of one page; the first printed clear
    // plate settles it.
    for (const PlateRecord& record : _getPlates(*i_infRip))
        if (_isClearPlatePrinted(record, inks)) {
            i_bClearPrint = true;
            return;
        }
}

bool LocationPages::_checkClearPlate(qint32 page)
{
    return _checkClearPlateRecord(_getPagePlate(*i_infRip, page));
}

bool LocationPages::_checkClearPlate()
{
    // Works from the current plates on each call and leaves the flags of
    // _checkSpecialColorComposition() alone. Without composition inks the answer is false.
    QList<qint32> inks;
    if (!_getCompositionInks(inks)) return false;
    for (const PlateRecord& record : _getPlates(*i_infRip))
        if (_isClearPlatePrinted(record, inks)) return true;
    return false;
}

qint32 LocationPages::queryClearPlate() { return _checkClearPlate() ? ON : OFF; }
qint32 LocationPages::queryPageClearPlate(qint32 page) { return _checkClearPlate(page) ? ON : OFF; }

// ---------------------------------------------------------------- RIP results

QList<qint32> LocationPages::queryPages() { return _getPages(*i_infRip); }

QString LocationPages::queryPageBinaryFilePath(qint32 page)
{
    // The folder belongs to the job and only the file name depends on the page, so all pages share
    // one folder.
    return _filePath(_getJobFolder(), i_infRip->queryBinaryFileName(page));
}
QString LocationPages::queryPageCmykFilePath(qint32 page)
{
    return _filePath(_getJobFolder(), i_infRip->queryCmykFileName(page));
}
QString LocationPages::queryPageCutFilePath(qint32 page)
{
    return _filePath(_getJobFolder(), i_infRip->queryCutFileName(page));
}
QString LocationPages::queryCpsiLogFilePath()
{
    return _filePath(_getJobFolder(), i_infRip->queryCpsiLogFileName());
}

qint64 LocationPages::queryPageBinaryFileSize() { return i_infRip->queryBinaryFileSize(); }
qint64 LocationPages::queryPageCmykFileSize() { return i_infRip->queryCmykFileSize(); }
qint64 LocationPages::queryPageCutFileSize() { return i_infRip->queryCutFileSize(); }
// One edited size stands for every page, which is why the bound can multiply it by columns and
// rows.
qint32 LocationPages::queryPageEditedScanSize() { return i_infRip->queryEditedScanSize(); }
qint32 LocationPages::queryPageEditedFeedSize() { return i_infRip->queryEditedFeedSize(); }
qint32 LocationPages::queryPageExpandOffsetScanSize() { return i_infRip->queryExpandOffsetScanSize(); }
qint32 LocationPages::queryPageExpandOffsetFeedSize() { return i_infRip->queryExpandOffsetFeedSize(); }

void LocationPages::notifyPageBinaryFileSize(qint64 size) { i_infRip->notifyBinaryFileSize(size); }
void LocationPages::notifyPageCmykFileSize(qint64 size) { i_infRip->notifyCmykFileSize(size); }
void LocationPages::notifyPageCutFileSize(qint64 size) { i_infRip->notifyCutFileSize(size); }
// Changes what queryPageEditedScanSize() answers from now on, but does not recompute a bound
// already stored.
void LocationPages::notifyPageEditedScanSize(qint32 size) { i_infRip->notifyEditedScanSize(size); }
void LocationPages::notifyPageEditedFeedSize(qint32 size) { i_infRip->notifyEditedFeedSize(size); }
void LocationPages::notifyPageExpandOffsetScanSize(qint32 size) { i_infRip->notifyExpandOffsetScanSize(size); }
void LocationPages::notifyPageExpandOffsetFeedSize(qint32 size) { i_infRip->notifyExpandOffsetFeedSize(size); }
void LocationPages::notifyInkUsed(qint32 inkCode, qint32 amount) { i_infRip->notifyInkUsed(inkCode, amount); }

void LocationPages::notifyPagePrintPlate(qint32 page, qint32 inkCode, bool printed)
{
    // The constructor's walk through the plates holds the same lock.
    QMutexLocker lock(&i_lock);
    i_infRip->notifyPrintPlate(page, inkCode, printed);
}

// ---------------------------------------------------------------- edit values

qint32 LocationPages::queryDuplicateCount() { return i_prmEdit->queryDuplicate(); }
qint32 LocationPages::queryDuplicateScanCount() { return i_prmEdit->queryDuplicateScanCount(); }
qint32 LocationPages::queryDuplicateNest() { return i_prmEdit->queryDuplicateNest(); }
qint32 LocationPages::queryDuplicateIntervalWay() { return i_prmEdit->queryDuplicateIntervalWay(); }
qint32 LocationPages::queryDuplicateMarginScan(qint32 dpi) { return i_prmEdit->queryDuplicateMarginScan(dpi); }
// Feed distances pass through _correctFeed() while scan distances are used as stored. The bound
// uses these corrected values, so a new feed distance needs the same treatment.
qint32 LocationPages::queryDuplicateMarginFeed(qint32 dpi) { return _correctFeed(i_prmEdit->queryDuplicateMarginFeed(dpi)); }
qint32 LocationPages::queryDuplicatePitchScan(qint32 dpi) { return i_prmEdit->queryDuplicatePitchScan(dpi); }
qint32 LocationPages::queryDuplicatePitchFeed(qint32 dpi) { return _correctFeed(i_prmEdit->queryDuplicatePitchFeed(dpi)); }
qint32 LocationPages::queryPageScanCount() { return i_prmEdit->queryPageScanCount(); }

qint32 LocationPages::queryPageNest()
{
    // A job of one page is never nested, even with the setting on, so _initBound() then sizes it
    // by its copies.
    return i_prmEdit->queryPageNest() == ON && queryPages().size() > 1 ? ON : OFF;
}

qint32 LocationPages::queryPageMarginScan(qint32 dpi) { return i_prmEdit->queryPageMarginScan(dpi); }
qint32 LocationPages::queryPageMarginFeed(qint32 dpi) { return _correctFeed(i_prmEdit->queryPageMarginFeed(dpi)); }
// The ripped size is taken from the scale values of the edit parameters, not from the RIP result,
// and its feed side is not corrected.
qint32 LocationPages::queryPageRippedScanSize(qint32 dpi) { return i_prmEdit->queryScaleScan(dpi); }
qint32 LocationPages::queryPageRippedFeedSize(qint32 dpi) { return i_prmEdit->queryScaleFeed(dpi); }

// A single job fills its own bound, so its offset inside it is 0 for any resolution and index.
qint32 LocationPages::queryJobOffsetScan(qint32, qint32) { return 0; }
qint32 LocationPages::queryJobOffsetFeed(qint32, qint32) { return 0; }

} // namespace rip
