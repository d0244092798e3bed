/*
 * Turns RIP, RIP-and-print and colour-conversion requests into blocking calls on the engine
 * library and brings the answers back into the program's own types. The documents of a request are
 * wrapped in thin adapters, so the engine pulls its settings through query calls and pushes
 * results through notify calls into the same objects. The KivRip object is handed over as the
 * callback, which is how progress, the pause and cancelling work during a call. Page and tile RIPs
 * go through _rip; the printing variants pass _ripPrint first, which adds the print-command
 * library and the port. The library holders are statics shared by all objects, while the last
 * percentages and the pause belong to one object.
 */
#include "rip/dll/KivRip.h"

#include "cmn/color/Cmyk.h"
#include "cmn/color/Lab.h"
#include "cmn/lang/BOOLEAN.h"
#include "cmn/lang/DOUBLE.h"
#include "cmn/util/NameItem.h"
#include "platform/include/KivEngineCall.h"
#include "rip/dll/CommandPrint.h"
#include "rip/dll/NativeLibrary.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/dll/PrintSource.h"
#include "rip/dll/PrinterTarget.h"
#include "rip/dll/IfProgressObserver.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbLocation.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/LocationTiles.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <QThread>

#include <algorithm>

namespace rip {

namespace {

// Holder of the engine library, shared by all KivRip objects. The bindings fetch the pointer
// through it on each operation instead of keeping a copy, so a library put in by setLibraryForTest
// takes effect for objects that already exist.
ReplaceableLibrary<platform::ZvkKivCtrl3>& library()
{
    // A local static is constructed on the first call, not at program start, and just once even if
    // two threads make that first call together.
    static ReplaceableLibrary<platform::ZvkKivCtrl3> lib(KivRip::DLL_NAMES[0], platform::ZVKKIVCTRL3_FACTORY);
    return lib;
}

// Shows the environment document to the engine. The adapter caches nothing: each query reads the
// document at that moment, so a setting changed during a run is seen by the next query. It holds a
// plain reference, so the document must outlive the adapter.
class EnvAdapter final : public platform::IfZvkKivEnv
{
public:
    explicit EnvAdapter(const XmlEnv& env) : i_env(env) {}
    QString queryKivRootDir() const override { return i_env.queryKivRootDir(); }
    qint64 queryDiskKeepByte() const override { return i_env.queryDiskKeepByte(); }
    QString queryDeviceProfileDir() const override { return i_env.queryDeviceProfileDir(); }
    QString queryInputProfileDir() const override { return i_env.queryInputProfileDir(); }
    qint32 queryLongEdgePreviewSize() const override { return i_env.queryLongEdgePreviewSize(); }
    qint32 queryRipAndPrintBinaryFileCreate() const override { return i_env.queryRipAndPrintBinaryFileCreate(); }
    qint32 queryRipAndPrintCmykFileCreate() const override { return i_env.queryRipAndPrintCmykFileCreate(); }

private:
    const XmlEnv& i_env;
};

// The spool document; a RIP only reads it.
class SpoolAdapter final : public platform::IfZvkKivSpool
{
public:
    // Overload for a writable document: the notify calls below reach the spool. preRip selects it
    // because it receives a non-const XmlSpool.
    explicit SpoolAdapter(XmlSpool& spool) : i_spool(spool) {}
    // Overload for a const document, picked by Docs. The cast is needed because one member serves
    // both cases; i_bReadOnly makes up for it by keeping the four notify methods from touching the
    // document. A new notify method needs the same test, or it would modify an object its caller
    // passed as const.
    explicit SpoolAdapter(const XmlSpool& spool) : i_spool(const_cast<XmlSpool&>(spool)), i_bReadOnly(true) {}
    qint32 queryPages() const override { return i_spool.queryPages(); }
    qint32 queryPaperScan() const override { return i_spool.queryPaperScan(); }
    qint32 queryPaperFeed() const override { return i_spool.queryPaperFeed(); }
    double queryScanResolution() const override { return i_spool.queryScanResolution(); }
    double queryFeedResolution() const override { return i_spool.queryFeedResolution(); }
    QString queryBmfFileBase() const override { return i_spool.queryBmfFileBase(); }
    void notifyPages(qint32 count) override
    {
        // In read-only mode the report is dropped without an error, so the engine can make the
        // same calls in a pre-RIP and in a later RIP.
        if (!i_bReadOnly)
            i_spool.notifyPages(count);
    }
    void notifyPreviewSizes(qint32 scan, qint32 feed) override
    {
        if (!i_bReadOnly)
            i_spool.notifyPreviewSizes(scan, feed);
    }
    void notifyResolutions(double scanDpi, double feedDpi) override
    {
        if (!i_bReadOnly)
            i_spool.notifyResolutions(scanDpi, feedDpi);
    }
    void notifyBmfFileBase(const QString& base) override
    {
        if (!i_bReadOnly)
            i_spool.notifyBmfFileBase(base);
    }

private:
    XmlSpool& i_spool;
    bool i_bReadOnly = false;
};

// Read-only view of the print document. Apart from the ink names, which are collected here, the
// answers are passed through unchanged.
class PrintAdapter final : public platform::IfZvkKivPrint
{
public:
    explicit PrintAdapter(const XmlPrint& print) : i_print(print) {}
    QString queryDeviceProfile() const override { return i_print.queryDeviceProfile(); }
    qint32 queryIntegerDeviceProfileAttribute(const QString& key) const override
    {
        return i_print.queryIntegerDeviceProfileAttribute(key);
    }
    qint32 querySpecialColorset() const override { return i_print.querySpecialColorset(); }
    QList<qint32> querySpecialColorsetInkCode() const override { return i_print.querySpecialColorsetInkCode(); }
    QStringList querySpecialColorsetInkName() const override
    {
        QStringList names;
        // A null ink still adds an entry, an empty name, so that the positions in the result match
        // those in the ink list. With the inks A, null, B the answer has three names and B stays
        // at index 2; skipping the null would move it to 1.
        for (const auto& ink : i_print.getSpecialInksetColorCodes())
            names.append(ink ? ink->getName() : QString());
        return names;
    }
    qint32 queryAppSepInkCode() const override { return i_print.queryAppSepInkCode(); }
    qint32 queryRipSepInkCode() const override { return i_print.queryRipSepInkCode(); }

private:
    const XmlPrint& i_print;
};

// Read-only view of the edit document. Values that depend on resolution, such as the trims, take
// the dpi from the engine and are worked out by the document for that dpi, so nothing here is tied
// to one resolution.
class EditAdapter final : public platform::IfZvkKivEdit
{
public:
    explicit EditAdapter(const XmlEdit& edit) : i_edit(edit) {}
    qint32 queryRotate() const override { return i_edit.queryRotate(); }
    qint32 queryMirror() const override { return i_edit.queryMirror(); }
    qint32 queryTrimLeft(qint32 dpi) const override { return i_edit.queryTrimLeft(dpi); }
    qint32 queryTrimTop(qint32 dpi) const override { return i_edit.queryTrimTop(dpi); }
    qint32 queryTrimRight(qint32 dpi) const override { return i_edit.queryTrimRight(dpi); }
    qint32 queryTrimBottom(qint32 dpi) const override { return i_edit.queryTrimBottom(dpi); }
    // The spelling has to match the interface's method; with override, renaming it on this side
    // alone does not compile.
    qint32 queryColorMaching() const override { return i_edit.queryColorMaching(); }
    qint32 queryIllustIntent() const override { return i_edit.queryIllustIntent(); }
    qint32 queryImageIntent() const override { return i_edit.queryImageIntent(); }
    QString queryRgbProfile() const override { return i_edit.queryRgbProfile(); }
    QString queryCmykProfile() const override { return i_edit.queryCmykProfile(); }
    qint32 queryIllustSaveColor() const override { return i_edit.queryIllustSaveColor(); }
    qint32 queryImageSaveColor() const override { return i_edit.queryImageSaveColor(); }
    QString queryColorAdjustFilePath(const QString& profile) const override { return i_edit.queryColorAdjustFilePath(profile); }
    QString querySeparationAdjustFilePath(const QString& profile) const override
    {
        return i_edit.querySeparationAdjustFilePath(profile);
    }
    QString queryColorReplaceFilePath(const QString& profile, qint32 code) const override
    {
        return i_edit.queryColorReplaceFilePath(profile, code);
    }
    QString querySpecialColorAdjustFilePath(qint32 code) const override { return i_edit.querySpecialColorAdjustFilePath(code); }
    qint32 queryAutoWhiteComposition() const override { return i_edit.queryAutoWhiteComposition(); }
    qint32 queryAutoWhiteCompositionOrder() const override { return i_edit.queryAutoWhiteCompositionOrder(); }
    qint32 querySpecialColorComposition() const override { return i_edit.querySpecialColorComposition(); }
    qint32 querySpecialColorCompositionArea() const override { return i_edit.querySpecialColorCompositionArea(); }
    QList<qint32> querySpecialColorCompositionDensity() const override { return i_edit.querySpecialColorCompositionDensity(); }
    qint32 queryClearComposition() const override { return i_edit.queryClearComposition(); }
    qint32 queryClearCompositionArea() const override { return i_edit.queryClearCompositionArea(); }
    qint32 queryTileFinalRotate(qint32 c0, qint32 r0) const override { return i_edit.queryTileFinalRotate(c0, r0); }

private:
    const XmlEdit& i_edit;
};

// Two-way view of a page location: the engine reads sizes and file paths from it and stores file
// sizes, edited sizes, ink amounts and printed plates in it. The notify calls write straight into
// the caller's location, without a buffer here, so the location must stay alive until the engine
// call has returned.
class PagesAdapter final : public platform::IfZvkKivPages
{
public:
    explicit PagesAdapter(LocationPages& pages) : i_loc(pages) {}
    QList<qint32> queryPages() const override { return i_loc.queryPages(); }
    // The bound queries and the overprint query are not const, unlike the other queries, so the
    // engine needs a non-const adapter even to read them.
    qint32 queryBoundX(qint32 scanDpi, qint32 feedDpi) override { return i_loc.queryBoundX(scanDpi, feedDpi); }
    qint32 queryBoundY(qint32 scanDpi, qint32 feedDpi) override { return i_loc.queryBoundY(scanDpi, feedDpi); }
    qint32 queryOverPrint() override { return i_loc.queryOverPrint(); }
    qint32 queryPageRippedScanSize(qint32 dpi) const override { return i_loc.queryPageRippedScanSize(dpi); }
    qint32 queryPageRippedFeedSize(qint32 dpi) const override { return i_loc.queryPageRippedFeedSize(dpi); }
    double queryScaleScanRatio() const override { return i_loc.queryScaleScanRatio(); }
    double queryScaleFeedRatio() const override { return i_loc.queryScaleFeedRatio(); }
    QString queryPageBinaryFilePath(qint32 page) const override { return i_loc.queryPageBinaryFilePath(page); }
    QString queryPageCmykFilePath(qint32 page) const override { return i_loc.queryPageCmykFilePath(page); }
    QString queryPageCutFilePath(qint32 page) const override { return i_loc.queryPageCutFilePath(page); }
    void notifyPageBinaryFileSize(qint64 size) override { i_loc.notifyPageBinaryFileSize(size); }
    void notifyPageCmykFileSize(qint64 size) override { i_loc.notifyPageCmykFileSize(size); }
    void notifyPageCutFileSize(qint64 size) override { i_loc.notifyPageCutFileSize(size); }
    void notifyPageEditedScanSize(qint32 size) override { i_loc.notifyPageEditedScanSize(size); }
    void notifyPageEditedFeedSize(qint32 size) override { i_loc.notifyPageEditedFeedSize(size); }
    void notifyPageExpandOffsetScanSize(qint32 size) override { i_loc.notifyPageExpandOffsetScanSize(size); }
    void notifyPageExpandOffsetFeedSize(qint32 size) override { i_loc.notifyPageExpandOffsetFeedSize(size); }
    void notifyInkUsed(qint32 inkCode, qint32 amount) override { i_loc.notifyInkUsed(inkCode, amount); }
    void notifyPagePrintPlate(qint32 page, qint32 inkCode, bool printed) override
    {
        i_loc.notifyPagePrintPlate(page, inkCode, printed);
    }

private:
    LocationPages& i_loc;
};

// The tile counterpart of PagesAdapter. It keeps no current tile: the calls that concern one tile
// carry its column and row, and these are passed on without a range check.
class TilesAdapter final : public platform::IfZvkKivTiles
{
public:
    explicit TilesAdapter(LocationTiles& tiles) : i_loc(tiles) {}
    // Mind the argument order: the bound queries take the two resolutions first and then column
    // and row, whereas the other tile queries take column and row first and the dpi last. All are
    // qint32, so a swapped pair compiles without complaint and asks for the wrong tile.
    qint32 queryTileBoundX(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r) override
    {
        return i_loc.queryTileBoundX(scanDpi, feedDpi, c, r);
    }
    qint32 queryTileBoundY(qint32 scanDpi, qint32 feedDpi, qint32 c, qint32 r) override
    {
        return i_loc.queryTileBoundY(scanDpi, feedDpi, c, r);
    }
    qint32 queryTileRotatedScaleScan(qint32 c0, qint32 r0, qint32 dpi) const override
    {
        return i_loc.queryTileRotatedScaleScan(c0, r0, dpi);
    }
    qint32 queryTileRotatedScaleFeed(qint32 c0, qint32 r0, qint32 dpi) const override
    {
        return i_loc.queryTileRotatedScaleFeed(c0, r0, dpi);
    }
    qint32 queryTileScanPosition(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileScanPosition(c0, r0, dpi); }
    qint32 queryTileFeedPosition(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileFeedPosition(c0, r0, dpi); }
    qint32 queryTileScanSize(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileScanSize(c0, r0, dpi); }
    qint32 queryTileFeedSize(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileFeedSize(c0, r0, dpi); }
    qint32 queryTileImageScanPosition(qint32 c0, qint32 r0, qint32 dpi) const override
    {
        return i_loc.queryTileImageScanPosition(c0, r0, dpi);
    }
    qint32 queryTileImageFeedPosition(qint32 c0, qint32 r0, qint32 dpi) const override
    {
        return i_loc.queryTileImageFeedPosition(c0, r0, dpi);
    }
    qint32 queryTileImageScanSize(qint32 c0, qint32 r0, qint32 dpi) const override
    {
        return i_loc.queryTileImageScanSize(c0, r0, dpi);
    }
    qint32 queryTileImageFeedSize(qint32 c0, qint32 r0, qint32 dpi) const override
    {
        return i_loc.queryTileImageFeedSize(c0, r0, dpi);
    }
    qint32 queryTileAllowanceTop(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileAllowanceTop(c0, r0, dpi); }
    qint32 queryTileAllowanceLeft(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileAllowanceLeft(c0, r0, dpi); }
    qint32 queryTileAllowanceBottom(qint32 c0, qint32 r0, qint32 dpi) const override
    {
        return i_loc.queryTileAllowanceBottom(c0, r0, dpi);
    }
    qint32 queryTileAllowanceRight(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileAllowanceRight(c0, r0, dpi); }
    qint32 queryTileCornerFeedOut(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileCornerFeedOut(c0, r0, dpi); }
    qint32 queryTileCornerScanOut(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileCornerScanOut(c0, r0, dpi); }
    qint32 queryTileCornerFeedIn(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileCornerFeedIn(c0, r0, dpi); }
    qint32 queryTileCornerScanIn(qint32 c0, qint32 r0, qint32 dpi) const override { return i_loc.queryTileCornerScanIn(c0, r0, dpi); }
    qint32 queryTileCornerMarkScanWidth(qint32 dpi) const override { return i_loc.queryTileCornerMarkScanWidth(dpi); }
    qint32 queryTileCornerMarkFeedWidth(qint32 dpi) const override { return i_loc.queryTileCornerMarkFeedWidth(dpi); }
    QList<qint32> queryTileScans() const override { return i_loc.queryTileScans(); }
    QList<qint32> queryTileFeeds() const override { return i_loc.queryTileFeeds(); }
    QString queryTileBinaryFilePath(qint32 c, qint32 r) const override { return i_loc.queryTileBinaryFilePath(c, r); }
    QString queryTileCmykFilePath(qint32 c, qint32 r) const override { return i_loc.queryTileCmykFilePath(c, r); }
    QString queryTileCutFilePath(qint32 c, qint32 r) const override { return i_loc.queryTileCutFilePath(c, r); }
    // Results are filed under the column and row the engine names, not under the tile that tileRip
    // was asked for; the two agree only as far as the engine reports the tile it was given.
    void notifyTileBinaryFileSize(qint32 c, qint32 r, qint64 size) override { i_loc.notifyTileBinaryFileSize(c, r, size); }
    void notifyTileCmykFileSize(qint32 c, qint32 r, qint64 size) override { i_loc.notifyTileCmykFileSize(c, r, size); }
    void notifyTileCutFileSize(qint32 c, qint32 r, qint64 size) override { i_loc.notifyTileCutFileSize(c, r, size); }
    void notifyTileEditedScanSize(qint32 c, qint32 r, qint32 size) override { i_loc.notifyTileEditedScanSize(c, r, size); }
    void notifyTileEditedFeedSize(qint32 c, qint32 r, qint32 size) override { i_loc.notifyTileEditedFeedSize(c, r, size); }
    void notifyTileExpandOffsetScanSize(qint32 c, qint32 r, qint32 size) override
    {
        i_loc.notifyTileExpandOffsetScanSize(c, r, size);
    }
    void notifyTileExpandOffsetFeedSize(qint32 c, qint32 r, qint32 size) override
    {
        i_loc.notifyTileExpandOffsetFeedSize(c, r, size);
    }
    void notifyTileInkUsed(qint32 c, qint32 r, qint32 inkCode, qint32 amount) override
    {
        i_loc.notifyTileInkUsed(c, r, inkCode, amount);
    }
    void notifyTilePrintPlate(qint32 c, qint32 r, qint32 inkCode, bool printed) override
    {
        i_loc.notifyTilePrintPlate(c, r, inkCode, printed);
    }

private:
    LocationTiles& i_loc;
};

// Query-only view of the cut settings. The member is a non-const reference, and a const method may
// still call non-const methods through it, so the adapter itself can be passed as const.
class CutAdapter final : public platform::IfZvkKivCut
{
public:
    explicit CutAdapter(CutInfo& cut) : i_cut(cut) {}
    qint32 queryCut() const override { return i_cut.queryCut(); }
    QStringList queryJobCutSpotName() const override { return i_cut.queryJobCutSpotName(); }

private:
    CutInfo& i_cut;
};

// Limits a colour value to the device range 0 to 255. The clamp comes before the narrowing to
// qint16 on purpose: 300 gives 255 and -5 gives 0, whereas 70000 narrowed first would wrap to 4464
// and lose its meaning as a too-large value.
qint16 deviceStep(int v)
{
    return qint16(std::clamp(v, 0, 255));
}

// Used for the engine's answers, so a component outside 0 to 255 is limited before it reaches the
// program's colour type.
cmn::Cmyk toCmyk(const platform::ZvkKivCmyk& c)
{
    return cmn::Cmyk(deviceStep(c.c), deviceStep(c.m), deviceStep(c.y), deviceStep(c.k));
}

} // namespace

// Fills the paths and the logger of the base and prepares the printer as the subject of messages.
// The shared pointers are moved, so after the initialiser list printerEnv is empty and the body
// has to use i_envPrinter.
KivRip::KivRip(const QString& sourcePath, const QString& jobDir, const QString& jobWorkDir,
               std::shared_ptr<cmn::Logger> logger, std::shared_ptr<PrinterEnv> printerEnv)
    : i_envPrinter(std::move(printerEnv))
{
    i_sSrcPath = sourcePath;
    i_sJobDir = jobDir;
    i_sJobWorkDir = jobWorkDir;
    i_oLogger = std::move(logger);
    // Without a printer no target is set. With one, the base is given a plain pointer while
    // i_target keeps the ownership, so i_target must not be reset or replaced as long as the base
    // may use it.
    if (i_envPrinter) {
        i_target = std::make_unique<PrinterTarget>(i_envPrinter);
        setTarget(i_target.get());
    }
    // The pause stays 0 when there is no environment document or it has no value. A negative
    // setting is raised to 0, since msleep takes an unsigned number and -1 would turn into an
    // enormous wait.
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_tmNotifySleep = std::max(0, env->getRipNotifySleep().value_or(0));
}

// Defined here rather than in the header because destroying the unique_ptr needs the complete
// PrinterTarget, which the header only declares.
KivRip::~KivRip() = default;

// Source of the engine pointer for the operations. They test it for null before use and answer
// NATIVE_FAILED in that case.
platform::ZvkKivCtrl3* KivRip::_api()
{
    return library().get();
}

// Has its own static holder, of the plain NativeLibrary kind, so setLibraryForTest does not affect
// it: a test that replaces the engine still gets the real print-command library here.
platform::ZvkCmdPrn3* KivRip::_printer()
{
    static NativeLibrary<platform::ZvkCmdPrn3> lib(CommandPrint::DLL_NAME, platform::ZVKCMDPRN3_FACTORY, false);
    return lib.get();
}

platform::ZvkKivCtrl3* KivRip::getLibrary()
{
    return library().loaded();
}

void KivRip::setLibraryForTest(platform::ZvkKivCtrl3* api)
{
    library().replace(api);
}

// Does nothing when the engine is not available and reports no error; the caller learns of it from
// the status of the first operation.
void KivRip::initialize()
{
    if (auto* api = _api())
        api->initialize();
}

void KivRip::cleaning()
{
    if (auto* api = _api())
        api->cleaning();
}

void KivRip::startProgress()
{
    // The base resets its own progress first, then the two percentages kept here. The value -1
    // differs from a first report of 0, so that report is passed on; without the reset a second
    // run starting at the last value of the first would stay silent.
    AbRipNativeParent::startProgress();
    i_vlLastReadPercent = -1;
    i_vlLastCutDataPercent = -1;
}

// Blocks the calling thread for i_tmNotifySleep milliseconds, but only in phase 4. With a setting
// of 250, a report in phase 4 waits a quarter of a second and one in phase 3 does not wait at all.
void KivRip::_sleepInPhase4(int phase) const
{
    if (i_tmNotifySleep > 0 && phase == PHASE_NOTIFY_SLEEP)
        QThread::msleep(static_cast<unsigned long>(i_tmNotifySleep));
}

void KivRip::notifyRipPercent(int readPercent, int percent, int cutPercent)
{
    // The pause stands ahead of the observer test, so it also applies to runs that nobody
    // observes. The phase is not a parameter here, so the last one known to the base is used.
    _sleepInPhase4(_lastPhase());
    IfProgressObserver* observer = _progressObserver();
    if (!observer)
        return;
    notifyPercent(percent);
    // Repeated values are held back, except 100, which is passed on each time so that the end is
    // not missed. Reports of 40, 40, 41, 100, 100 reach the observer as 40, 41, 100, 100. The cut
    // percentage below follows the same rule with its own memory.
    if (readPercent != i_vlLastReadPercent || readPercent == 100) {
        i_vlLastReadPercent = readPercent;
        observer->notifyReadPercentChanged(readPercent);
    }
    if (cutPercent != i_vlLastCutDataPercent || cutPercent == 100) {
        i_vlLastCutDataPercent = cutPercent;
        observer->notifyCutDataPercentChanged(cutPercent);
    }
}

// Full report of the engine. Phase and page are announced before the percentages, so an observer
// already knows which phase and page the numbers belong to. The answer is true when a cancel was
// detected or when the check of the work space fails, and false otherwise.
bool KivRip::notifyRipProgress(int phase, int readPercent, int percent, int cutPercent, int page)
{
    notifyPhaseChanged(phase);
    notifyPageChanged(page);
    notifyRipPercent(readPercent, percent, cutPercent);
    _sleepInPhase4(phase);
    // The cancel test comes after the pause, so a cancel requested while the thread slept is
    // noticed in this report and not in the next one. Once it is found, the work space is no
    // longer checked.
    if (_detectCancel())
        return true;
    return !_checkWorkSpace();
}

// Does not use _rip, because Docs needs a print and an edit document and takes the spool as const.
// Here the spool is writable, and the page count, preview sizes, resolutions and file base
// reported by the engine are stored in it.
int KivRip::preRip(const XmlEnv& env, XmlSpool& spool)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    const EnvAdapter e(env);
    SpoolAdapter s(spool);
    return normalizeStatus(api->preRip(*this, e, s));
}

// What every RIP operation hands the library: the environment and the job's documents.
struct KivRip::Docs
{
    // The const spool parameter selects the read-only constructor of SpoolAdapter. If it were made
    // non-const, the RIP operations would begin to overwrite the spool document.
    Docs(const XmlEnv& env, const XmlSpool& spool, const XmlPrint& print, const XmlEdit& edit)
        : e(env), s(spool), p(print), d(edit)
    {
    }
    const EnvAdapter e;
    const SpoolAdapter s;
    const PrintAdapter p;
    const EditAdapter d;
};

// Common path of the RIP operations: fetches the engine, lets call run the actual operation and
// normalises the status. Docs is usually a temporary of the caller's expression; it lives until
// that expression ends, which is after the engine has returned, so call must not keep a reference
// to it.
template <class Call>
int KivRip::_rip(const Docs& docs, Call call)
{
    auto* api = _api();
    return api ? normalizeStatus(call(*api, docs)) : NATIVE_FAILED;
}

// The rip and layout documents are left unnamed because the engine does not receive them. The
// lambda captures the adapter by reference, which holds because _rip calls it before returning.
int KivRip::appRip(const XmlEnv& env, const XmlSpool& spool, XmlRip&, XmlLayout&, XmlPrint& print, const XmlEdit& edit,
                   LocationPages& pages)
{
    PagesAdapter l(pages);
    return _rip(Docs(env, spool, print, edit),
                [&](platform::ZvkKivCtrl3& api, const Docs& x) { return api.appRip(*this, x.e, x.s, x.p, x.d, l); });
}

int KivRip::colorRip(const XmlEnv& env, const XmlSpool& spool, XmlRip&, XmlLayout&, XmlPrint& print, const XmlEdit& edit,
                     AbLocation& location, CutInfo& cut)
{
    // The parameter is the general location type, so the kind is tested at run time. Any other
    // kind is reported as a ticket error and fails before the engine is fetched.
    auto* pages = dynamic_cast<LocationPages*>(&location);
    if (!pages) {
        // Only the pages of one job are ripped; a composed layout is printed from its jobs' RIPs.
        notifyError(platform::kivErrorId(platform::KIV_ERR_TICKET), platform::KIV_ERR_TICKET,
                    QString::fromLatin1(NOT_A_PAGE_LOCATION), QString::fromLatin1(__FILE__), __LINE__);
        return NATIVE_FAILED;
    }
    // Not const, because the engine writes its results through it; the cut adapter has queries
    // only and can be const.
    PagesAdapter l(*pages);
    const CutAdapter c(cut);
    return _rip(Docs(env, spool, print, edit),
                [&](platform::ZvkKivCtrl3& api, const Docs& x) { return api.colorRip(*this, x.e, x.s, x.p, x.d, l, c); });
}

int KivRip::ripRip(const XmlEnv& env, const XmlSpool& spool, XmlRip&, XmlLayout&, XmlPrint& print, const XmlEdit& edit,
                   LocationPages& pages)
{
    PagesAdapter l(pages);
    return _rip(Docs(env, spool, print, edit),
                [&](platform::ZvkKivCtrl3& api, const Docs& x) { return api.ripRip(*this, x.e, x.s, x.p, x.d, l); });
}

int KivRip::tileRip(const XmlEnv& env, const XmlSpool& spool, XmlRip&, XmlLayout&, XmlPrint& print, const XmlEdit& edit,
                    LocationTiles& tiles, CutInfo& cut, int x, int y)
{
    TilesAdapter l(tiles);
    const CutAdapter c(cut);
    // The documents are called docs in this lambda, not x as in the others, because x is the
    // captured column of the tile and would be hidden by a parameter of that name.
    return _rip(Docs(env, spool, print, edit), [&](platform::ZvkKivCtrl3& api, const Docs& docs) {
        return api.tileRip(*this, docs.e, docs.s, docs.p, docs.d, l, c, x, y);
    });
}

// Same inputs as a colour RIP of pages but a separate entry of the engine. The type of the
// location parameter already guarantees pages, so the run-time test of colorRip is not needed.
int KivRip::whiteGenerateRip(const XmlEnv& env, const XmlSpool& spool, XmlRip&, XmlLayout&, XmlPrint& print,
                             const XmlEdit& edit, LocationPages& pages, CutInfo& cut)
{
    PagesAdapter l(pages);
    const CutAdapter c(cut);
    return _rip(Docs(env, spool, print, edit),
                [&](platform::ZvkKivCtrl3& api, const Docs& x) { return api.whiteGenerateRip(*this, x.e, x.s, x.p, x.d, l, c); });
}

template <class Call>
int KivRip::_ripPrint(const Docs& docs, PrintSource source, AbPropOutPort& port, Call call)
{
    // The print library is fetched first, so a run that could not print fails before the engine
    // has started any RIP work.
    platform::ZvkCmdPrn3* printer = _printer();
    if (!printer)
        return NATIVE_FAILED;
    // The port view, the source and the printer bundle are locals or parameters of this call and
    // stay valid until _rip has returned. The engine must be finished with them by then, which is
    // why this only suits a blocking call.
    OutPortQuery query(port);
    const platform::ZvkKivPrinter to{*printer, source, query};
    return _rip(docs, [&](platform::ZvkKivCtrl3& api, const Docs& x) { return call(api, x, to); });
}

// The same pages and cut settings go in twice: through the adapters for the RIP and through
// PrintSource for the print side. Both have to describe the same job, so a change to one argument
// list belongs in the other as well.
int KivRip::colorRipPrint(const XmlEnv& env, const XmlSpool& spool, XmlLayout&, XmlPrint& print, const XmlEdit& edit,
                          LocationPages& pages, CutInfo& cut, AbPropOutPort& port)
{
    PagesAdapter l(pages);
    const CutAdapter c(cut);
    return _ripPrint(Docs(env, spool, print, edit), PrintSource::ofPages(env, print, pages, &cut), port,
                     [&](platform::ZvkKivCtrl3& api, const Docs& x, const platform::ZvkKivPrinter& to) {
                         return api.colorRipPrint(*this, x.e, x.s, x.p, x.d, l, c, to);
                     });
}

int KivRip::tileRipPrint(const XmlEnv& env, const XmlSpool& spool, XmlLayout&, XmlPrint& print, const XmlEdit& edit,
                         LocationTiles& tiles, CutInfo& cut, AbPropOutPort& port, int x, int y)
{
    TilesAdapter l(tiles);
    const CutAdapter c(cut);
    // Column and row are used for the print source and again for the engine call below; if they
    // differed, one tile would be ripped with the print data of another.
    return _ripPrint(Docs(env, spool, print, edit), PrintSource::ofTile(env, print, tiles, &cut, x, y), port,
                     [&](platform::ZvkKivCtrl3& api, const Docs& docs, const platform::ZvkKivPrinter& to) {
                         return api.tileRipPrint(*this, docs.e, docs.s, docs.p, docs.d, l, c, x, y, to);
                     });
}

int KivRip::whiteGenerateRipPrint(const XmlEnv& env, const XmlSpool& spool, XmlLayout&, XmlPrint& print,
                                  const XmlEdit& edit, LocationPages& pages, CutInfo& cut, AbPropOutPort& port)
{
    PagesAdapter l(pages);
    const CutAdapter c(cut);
    return _ripPrint(Docs(env, spool, print, edit), PrintSource::ofPages(env, print, pages, &cut), port,
                     [&](platform::ZvkKivCtrl3& api, const Docs& x, const platform::ZvkKivPrinter& to) {
                         return api.whiteGenerateRipPrint(*this, x.e, x.s, x.p, x.d, l, c, to);
                     });
}

int KivRip::convLabToCmyk(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, bool replaceIcc, const cmn::Lab& lab,
                          cmn::Cmyk& cmyk, cmn::BOOLEAN& inGamut, cmn::DOUBLE& difference)
{
    auto* api = _api();
    if (!api)
        return NATIVE_FAILED;
    const EnvAdapter e(env);
    const PrintAdapter p(print);
    const EditAdapter d(edit);
    platform::ZvkKivLabResult r;
    // The library fills r, a local result, and the caller's three outputs are set from it only
    // after success. On a failure or a cancel they keep their former values.
    const int status = normalizeStatus(api->convLabToCmyk(*this, e, p, d, replaceIcc, {lab.getL(), lab.getA(), lab.getB()}, r));
    if (status == NATIVE_SUCCESS) {
        cmyk = toCmyk(r.cmyk);
        inGamut.setboolean(r.inGamut);
        difference.setdouble(r.difference);
    }
    return status;
}

int KivRip::convLabsToCmyks(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, bool replaceIcc,
                            const QList<cmn::Lab>& labs, QList<cmn::Cmyk>& cmyks, QList<cmn::BOOLEAN>& inGamut,
                            QList<cmn::DOUBLE>& differences, int count)
{
    auto* api = _api();
    // Checked before any element is read, as at(i) must stay within the list. With 3 colours, a
    // count of 4 or -1 fails here, while 0 is accepted and calls the engine with an empty list.
    if (!api || count < 0 || count > labs.size())
        return NATIVE_FAILED;
    QList<platform::ZvkKivLab> in;
    for (int i = 0; i < count; ++i)
        in.append({labs.at(i).getL(), labs.at(i).getA(), labs.at(i).getB()});
    const EnvAdapter e(env);
    const PrintAdapter p(print);
    const EditAdapter d(edit);
    QList<platform::ZvkKivLabResult> out;
    const int status = normalizeStatus(api->convLabsToCmyks(*this, e, p, d, replaceIcc, in, out));
    if (status != NATIVE_SUCCESS)
        return status;
    // A success with the wrong number of results counts as a failure. The test comes before the
    // caller's lists are touched, so they are neither half filled nor read past the end of out.
    if (out.size() != count)
        return NATIVE_FAILED;
    // The loop below assigns by index, so the entries must exist first. For a count of 5, a list
    // of 2 gets 3 new entries; a list of 8 keeps its length and its entries 5 to 7 unchanged.
    while (cmyks.size() < count)
        cmyks.append(cmn::Cmyk());
    while (inGamut.size() < count)
        inGamut.append(cmn::BOOLEAN());
    while (differences.size() < count)
        differences.append(cmn::DOUBLE());
    for (int i = 0; i < count; ++i) {
        cmyks[i] = toCmyk(out.at(i).cmyk);
        inGamut[i].setboolean(out.at(i).inGamut);
        differences[i].setdouble(out.at(i).difference);
    }
    return status;
}

// Converts CMYK to CMYK with the same count checks and the same growing of the output as
// convLabsToCmyks. The input is copied completely before out is written, so one list may be passed
// as both in and out.
int KivRip::convProfileCmyks(const XmlEnv& env, const XmlPrint& print, const XmlEdit& edit, const QList<cmn::Cmyk>& in,
                             QList<cmn::Cmyk>& out, int count)
{
    auto* api = _api();
    if (!api || count < 0 || count > in.size())
        return NATIVE_FAILED;
    QList<platform::ZvkKivCmyk> colours;
    for (int i = 0; i < count; ++i) {
        const cmn::Cmyk& c = in.at(i);
        // The inputs are limited to 0 to 255 as well, so the engine never receives a component
        // outside the device steps; a cyan of 260 is converted as 255.
        colours.append({deviceStep(c.getC()), deviceStep(c.getM()), deviceStep(c.getY()), deviceStep(c.getK())});
    }
    const EnvAdapter e(env);
    const PrintAdapter p(print);
    const EditAdapter d(edit);
    QList<platform::ZvkKivCmyk> got;
    const int status = normalizeStatus(api->convProfileCmyks(*this, e, p, d, colours, got));
    if (status != NATIVE_SUCCESS)
        return status;
    if (got.size() != count)
        return NATIVE_FAILED;
    while (out.size() < count)
        out.append(cmn::Cmyk());
    for (int i = 0; i < count; ++i)
        out[i] = toCmyk(got.at(i));
    return status;
}

} // namespace rip
