/*
 * Records what a rip produced (file sizes, times, edited sizes, ink amounts and printed plates)
 * and builds the names of its output files. The notify methods write results into the members, and
 * the query methods read them back, giving 0 where nothing is stored. File names come from a base
 * name, or the tile number, put into a name template. The table in xmlTable ties each member to
 * its property name and default, and both equals and the base name lookup depend on it. Code here
 * that touches a member directly takes the document's lock first.
 */
#include "rip/properties/XmlRip.h"

#include "cmn/util/MessageFormat.h"
#include "rip/properties/XmlCoreDesc.h"
#include "rip/properties/XmlLockedValue.h"
#include "rip/properties/XmlPlatformRecords.h"
#include "rip/properties/XmlPropertyCompare.h"

#include <QMutexLocker>

namespace rip {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// These three names serve the table, the default lookup in _baseName and the ignore-case list in
// equals, so all three places must keep using the same constant.
const char* const CMYK_FILE_BASE_NAME = "cmykFileBaseName";
const char* const BINARY_FILE_BASE_NAME = "binaryFileBaseName";
const char* const CUT_FILE_BASE_NAME = "cutFileBaseName";

// Returns a maker instead of a size, so each call gives a separate QSize. The notify methods
// change the size object in place, and one shared default would carry a change from one document
// into another.
std::function<std::shared_ptr<QSize>()> zeroSize()
{
    return [] { return std::make_shared<QSize>(0, 0); };
}

QString pageFileName(const QString& base, qint32 page, const char* extension)
{
    return cmn::MessageFormat::format(L(XmlRip::PAGE_FILE_NAME), base, page, L(extension));
}

} // namespace

XmlRip::XmlRip()
{
    // Only the version is set here; the table's defaults are a separate step, through
    // _setDefaults.
    i_sPropVersion = L(MY_VERSION);
}

QString XmlRip::getFileName() { return L(MY_FILE_NAME); }
QString XmlRip::getFileName(qint32 column, qint32 row) { return cmn::MessageFormat::format(L(MY_TILE_NAME), column, row); }
// Another name for the two-argument getFileName, so both give the same text for the same column
// and row.
QString XmlRip::getTileName(qint32 column, qint32 row) { return getFileName(column, row); }
QString XmlRip::getTileInfoPrefix() { return L(TILE_INFO_PREFIX); }
QString XmlRip::getTilePrefix() { return L(TILE_PREFIX); }
QString XmlRip::getBinExtension() { return L(BIN_EXTENSION); }
QString XmlRip::getCmykExtension() { return L(CMYK_EXTENSION); }

// ------------------------------------------------------------------ stored properties

XmlRip::Pages XmlRip::getPages() const { return lockedValue(*this, i_nPages_a); }
void XmlRip::setPages(const Pages& v) { setLockedValue(*this, i_nPages_a, v); }
XmlRip::PointRef XmlRip::getTileNumber() const { return lockedValue(*this, i_ptTileNumber); }
void XmlRip::setTileNumber(const PointRef& v) { setLockedValue(*this, i_ptTileNumber, v); }
// An empty OptLong differs from a stored 0: the getters keep the difference, while clearTimeInfo
// and clearRippedInfo write 0 and do not empty the value.
XmlRip::OptLong XmlRip::getTimeRIP() const { return lockedValue(*this, i_tmRip); }
void XmlRip::setTimeRIP(const OptLong& v) { setLockedValue(*this, i_tmRip, v); }
XmlRip::OptLong XmlRip::getTimeEdtSep() const { return lockedValue(*this, i_tmEdtSep); }
void XmlRip::setTimeEdtSep(const OptLong& v) { setLockedValue(*this, i_tmEdtSep, v); }
XmlRip::OptLong XmlRip::getTimeCmdPrn() const { return lockedValue(*this, i_tmCmdPrn); }
void XmlRip::setTimeCmdPrn(const OptLong& v) { setLockedValue(*this, i_tmCmdPrn, v); }
XmlRip::OptLong XmlRip::getTimeRIPnPrn() const { return lockedValue(*this, i_tmRipPrn); }
void XmlRip::setTimeRIPnPrn(const OptLong& v) { setLockedValue(*this, i_tmRipPrn, v); }
XmlRip::OptLong XmlRip::getTimeCut() const { return lockedValue(*this, i_tmCut); }
void XmlRip::setTimeCut(const OptLong& v) { setLockedValue(*this, i_tmCut, v); }
QDateTime XmlRip::getDate() const { return lockedValue(*this, i_dtRip); }
void XmlRip::setDate(const QDateTime& v) { setLockedValue(*this, i_dtRip, v); }
QString XmlRip::getCmykFileBaseName() const { return lockedValue(*this, i_sCmykFileBase); }
void XmlRip::setCmykFileBaseName(const QString& v) { setLockedValue(*this, i_sCmykFileBase, v); }
XmlRip::OptLong XmlRip::getCmykFileSize() const { return lockedValue(*this, i_zCmykFile); }
void XmlRip::setCmykFileSize(const OptLong& v) { setLockedValue(*this, i_zCmykFile, v); }
QString XmlRip::getBinaryFileBaseName() const { return lockedValue(*this, i_sBinaryFileBase); }
void XmlRip::setBinaryFileBaseName(const QString& v) { setLockedValue(*this, i_sBinaryFileBase, v); }
XmlRip::OptLong XmlRip::getBinaryFileSize() const { return lockedValue(*this, i_zBinaryFile); }
void XmlRip::setBinaryFileSize(const OptLong& v) { setLockedValue(*this, i_zBinaryFile, v); }
QString XmlRip::getCutFileBaseName() const { return lockedValue(*this, i_sCutFileBase); }
void XmlRip::setCutFileBaseName(const QString& v) { setLockedValue(*this, i_sCutFileBase, v); }
XmlRip::OptLong XmlRip::getCutFileSize() const { return lockedValue(*this, i_zCutFile); }
void XmlRip::setCutFileSize(const OptLong& v) { setLockedValue(*this, i_zCutFile, v); }
XmlRip::SizeRef XmlRip::getEditedSize() const { return lockedValue(*this, i_dmEdited); }
void XmlRip::setEditedSize(const SizeRef& v) { setLockedValue(*this, i_dmEdited, v); }
XmlRip::SizeRef XmlRip::getExpandOffsetSize() const { return lockedValue(*this, i_dmExpandOffset); }
void XmlRip::setExpandOffsetSize(const SizeRef& v) { setLockedValue(*this, i_dmExpandOffset, v); }
XmlRip::InkMapRef XmlRip::getInkUsed() const { return lockedValue(*this, i_nInkUsed_m); }
void XmlRip::setInkUsed(const InkMapRef& v) { setLockedValue(*this, i_nInkUsed_m, v); }
XmlRip::PageMapRef XmlRip::getPrintPlate() const { return lockedValue(*this, i_bPrintPlate_m); }
void XmlRip::setPrintPlate(const PageMapRef& v) { setLockedValue(*this, i_bPrintPlate_m, v); }

XmlRip::PlateMapRef XmlRip::getPagePrintPlate(qint32 page) const
{
    QMutexLocker lock(&getLock());
    // Null comes back both when no plate was ever reported and when this page has none; value()
    // looks the page up without adding an entry for it.
    return i_bPrintPlate_m ? i_bPrintPlate_m->value(page) : nullptr;
}

// ------------------------------------------------------------------ operations

void XmlRip::clearRippedInfo()
{
    // One lock spans the whole reset, so a notify call from another thread lands before or after
    // it, not between two members. Pages, tile number and base names are inputs to the rip and
    // stay as they are.
    QMutexLocker lock(&getLock());
    i_zCmykFile = 0;
    i_zBinaryFile = 0;
    i_zCutFile = 0;
    // New size objects are put in place of the old ones, whose numbers are left alone for whoever
    // still holds a pointer to them.
    i_dmEdited = std::make_shared<QSize>(0, 0);
    i_dmExpandOffset = std::make_shared<QSize>(0, 0);
    // Null stands for nothing reported; the next notifyInkUsed or notifyPrintPlate makes a new
    // map.
    i_nInkUsed_m.reset();
    i_bPrintPlate_m.reset();
}

void XmlRip::clearTimeInfo()
{
    QMutexLocker lock(&getLock());
    i_tmRip = 0;
    i_tmEdtSep = 0;
    i_tmCmdPrn = 0;
    i_tmRipPrn = 0;
    i_tmCut = 0;
    // A default-made QDateTime is null, so a cleared document has no date at all, while its times
    // read 0.
    i_dtRip = QDateTime();
}

void XmlRip::resetForPrinterChange()
{
    // Together the two calls drop the results and times of the last rip, but the page selection,
    // tile number and file base names survive.
    clearRippedInfo();
    clearTimeInfo();
}

// Looks at the pages alone. A missing page list on either side, or on both, asks for a new rip;
// otherwise the contents are compared, so equal lists held by different pointers need none.
bool XmlRip::isNeedReRip(const XmlRip& other) const
{
    const Pages mine = getPages();
    const Pages theirs = other.getPages();
    if (!mine || !theirs) return true;
    return *mine != *theirs;
}

// ------------------------------------------------------------------ engine callbacks

void XmlRip::notifyCmykFileSize(qint64 size) { setCmykFileSize(size); }
// The reported size replaces the stored one and is not added to it, so the last call counts.
void XmlRip::notifyBinaryFileSize(qint64 size) { setBinaryFileSize(size); }
void XmlRip::notifyCutFileSize(qint64 size) { setCutFileSize(size); }

// Takes the member by reference so that a newly made size is stored in it. It does no locking, so
// the caller must hold the lock. With a null member, a scan size of 600 gives 600 x 0, and a feed
// size of 400 after it gives 600 x 400.
QSize& XmlRip::_size(SizeRef& size)
{
    if (!size) size = std::make_shared<QSize>(0, 0);
    return *size;
}

void XmlRip::notifyEditedScanSize(qint32 dots)
{
    QMutexLocker lock(&getLock());
    // Scan is kept as the width and feed as the height; the query methods below rely on the same
    // order.
    _size(i_dmEdited).setWidth(dots);
}

void XmlRip::notifyEditedFeedSize(qint32 dots)
{
    QMutexLocker lock(&getLock());
    _size(i_dmEdited).setHeight(dots);
}

void XmlRip::notifyExpandOffsetScanSize(qint32 dots)
{
    QMutexLocker lock(&getLock());
    _size(i_dmExpandOffset).setWidth(dots);
}

void XmlRip::notifyExpandOffsetFeedSize(qint32 dots)
{
    QMutexLocker lock(&getLock());
    _size(i_dmExpandOffset).setHeight(dots);
}

void XmlRip::notifyInkUsed(qint32 inkCode, qint32 amount)
{
    QMutexLocker lock(&getLock());
    if (!i_nInkUsed_m) i_nInkUsed_m = std::make_shared<InkMap>();
    // insert replaces the amount already stored for an ink: 50 and then 80 for the same code
    // leaves 80, not 130.
    i_nInkUsed_m->insert(inkCode, amount);
}

void XmlRip::notifyPrintPlate(qint32 page, qint32 inkCode, bool printed)
{
    QMutexLocker lock(&getLock());
    if (!i_bPrintPlate_m) i_bPrintPlate_m = std::make_shared<PageMap>();
    // The operator adds a null entry for a page not seen before. Binding it as a reference lets
    // the next line fill the entry inside the map; with a copy, the new plate map would be lost.
    PlateMapRef& plates = (*i_bPrintPlate_m)[page];
    if (!plates) plates = std::make_shared<PlateMap>();
    plates->insert(inkCode, printed);
}

XmlRip::Pages XmlRip::queryPages() const { return getPages(); }

// The member comes in by reference and is read only once the lock is held, so callers need not
// lock before passing it.
QString XmlRip::_baseName(const QString& member, const char* name) const
{
    QMutexLocker lock(&getLock());
    // Only a null name falls back to the table default. An empty but non-null name counts as set
    // and is used as it is.
    return member.isNull() ? xmlTable().defaultValue(L(name)).toString() : member;
}

QString XmlRip::queryCmykFileName(qint32 page) const
{
    return pageFileName(_baseName(i_sCmykFileBase, CMYK_FILE_BASE_NAME), page, CMYK_EXTENSION);
}

QString XmlRip::queryBinaryFileName(qint32 page) const
{
    return pageFileName(_baseName(i_sBinaryFileBase, BINARY_FILE_BASE_NAME), page, BIN_EXTENSION);
}

QString XmlRip::queryCutFileName(qint32 page) const
{
    // Cut and binary files share one extension and one template, so for the same page only their
    // base names keep the two file names apart.
    return pageFileName(_baseName(i_sCutFileBase, CUT_FILE_BASE_NAME), page, BIN_EXTENSION);
}

// No base name goes in, so the CMYK and binary files of a tile differ by extension alone. Without
// a tile number both positions are 0.
QString XmlRip::_tileFileName(const QString& extension) const
{
    return cmn::MessageFormat::format(L(TILE_FILE_NAME), L(TILE_PREFIX), queryTileScanNumber(), queryTileFeedNumber(),
                                      extension);
}

QString XmlRip::queryTileCmykFileName() const { return _tileFileName(L(CMYK_EXTENSION)); }
QString XmlRip::queryTileBinaryFileName() const { return _tileFileName(L(BIN_EXTENSION)); }

QString XmlRip::queryTileCutFileName() const
{
    // Unlike the other tile files, this one carries the cut base name, and it has a template of
    // its own to hold the extra argument.
    return cmn::MessageFormat::format(L(TILE_CUT_FILE_NAME), L(TILE_PREFIX), _baseName(i_sCutFileBase, CUT_FILE_BASE_NAME),
                                      queryTileScanNumber(), queryTileFeedNumber(), L(BIN_EXTENSION));
}

QString XmlRip::queryCpsiLogFileName() const
{
    // The name depends on the core description and on nothing stored in this document.
    return cmn::MessageFormat::format(L(RIP_LOG_NAME), XmlCoreDesc::get());
}

// A size never reported and a size of 0 look the same here; the getters tell them apart.
qint64 XmlRip::queryCmykFileSize() const { return getCmykFileSize().value_or(0); }
qint64 XmlRip::queryBinaryFileSize() const { return getBinaryFileSize().value_or(0); }
qint64 XmlRip::queryCutFileSize() const { return getCutFileSize().value_or(0); }

qint32 XmlRip::queryEditedScanSize() const
{
    // The pointer is fetched once, so the null test and the read use the same size object even if
    // a reset replaces the member in between.
    const SizeRef s = getEditedSize();
    return s ? s->width() : 0;
}

qint32 XmlRip::queryEditedFeedSize() const
{
    const SizeRef s = getEditedSize();
    return s ? s->height() : 0;
}

qint32 XmlRip::queryExpandOffsetScanSize() const
{
    const SizeRef s = getExpandOffsetSize();
    return s ? s->width() : 0;
}

qint32 XmlRip::queryExpandOffsetFeedSize() const
{
    const SizeRef s = getExpandOffsetSize();
    return s ? s->height() : 0;
}

qint32 XmlRip::queryTileScanNumber() const
{
    // x is the scan position and y the feed position, each 0 while no tile number is set.
    const PointRef p = getTileNumber();
    return p ? p->x() : 0;
}

qint32 XmlRip::queryTileFeedNumber() const
{
    const PointRef p = getTileNumber();
    return p ? p->y() : 0;
}

// ------------------------------------------------------------------ document

bool XmlRip::equals(const AbXmlProperty* other) const
{
    // Built once, on the first call, and kept in table order, which decides the difference that is
    // found first. A property added to xmlTable is compared without any change here. The version
    // text must match XmlPropertyCompare::STORED_VERSION.
    static const QStringList compared = [] {
        QStringList l = xmlTable().propertyNames();
        l.removeAll(QStringLiteral("_VERSION"));
        return l;
    }();
    static const QStringList ignoreCase = {L(CMYK_FILE_BASE_NAME), L(BINARY_FILE_BASE_NAME), L(CUT_FILE_BASE_NAME)};
    if (other == this) return true;
    // The null test comes first because the class is read through the pointer. Past this point
    // both sides have the same table, so every compared name exists on both.
    if (!other || &other->xmlClass() != &xmlClass()) return false;
    const QString differs = XmlPropertyCompare::firstDifference(xmlClass(), *this, *other, compared, ignoreCase);
    // Tests for null, since that is how firstDifference says that nothing differs; any other text
    // is the name of a property to report.
    if (differs.isNull()) return true;
    XmlPropertyCompare::reportDifference(xmlClass(), differs);
    return false;
}

void XmlRip::_setDefaults()
{
    // The defaults stand beside their fields in xmlTable, so a new property gets its default there
    // and not here.
    _fillTableDefaults();
}

const XmlTable<XmlRip>& XmlRip::xmlTable()
{
    // The table is filled inside the initializer, which C++ runs once even with several threads,
    // so callers see only the finished, constant table.
    static const XmlTable<XmlRip> t = [] {
        XmlTable<XmlRip> t(QStringLiteral("XmlRip"));
        addBaseProperties(t);
        // Fields given without a default, such as this one, the tile number, the date and the two
        // maps, can stay unset, and the code that reads them allows for that.
        t.field(QStringLiteral("pages"), &XmlRip::i_nPages_a);
        t.field(QStringLiteral("tileNumber"), &XmlRip::i_ptTileNumber);
        t.field(QStringLiteral("timeRIP"), &XmlRip::i_tmRip, qint64(0));
        t.field(QStringLiteral("timeEdtSep"), &XmlRip::i_tmEdtSep, qint64(0));
        t.field(QStringLiteral("timeCmdPrn"), &XmlRip::i_tmCmdPrn, qint64(0));
        t.field(QStringLiteral("timeRIPnPrn"), &XmlRip::i_tmRipPrn, qint64(0));
        t.field(QStringLiteral("timeCut"), &XmlRip::i_tmCut, qint64(0));
        t.field(QStringLiteral("date"), &XmlRip::i_dtRip);
        // Joined to the job folder as the first part of the output file names.
        t.nameField(L(CMYK_FILE_BASE_NAME), &XmlRip::i_sCmykFileBase, L(DEFAULT_RIP_BASE));
        t.field(QStringLiteral("cmykFileSize"), &XmlRip::i_zCmykFile, qint64(0));
        t.nameField(L(BINARY_FILE_BASE_NAME), &XmlRip::i_sBinaryFileBase, L(DEFAULT_RIP_BASE));
        t.field(QStringLiteral("binaryFileSize"), &XmlRip::i_zBinaryFile, qint64(0));
        // The cut name has its own default, while the CMYK and binary names share one and rely on
        // their extensions to differ.
        t.nameField(L(CUT_FILE_BASE_NAME), &XmlRip::i_sCutFileBase, L(DEFAULT_CUT_BASE));
        t.field(QStringLiteral("cutFileSize"), &XmlRip::i_zCutFile, qint64(0));
        t.fieldWithDefault(QStringLiteral("editedSize"), &XmlRip::i_dmEdited, zeroSize());
        t.fieldWithDefault(QStringLiteral("expandOffsetSize"), &XmlRip::i_dmExpandOffset, zeroSize());
        t.field(QStringLiteral("inkUsed"), &XmlRip::i_nInkUsed_m);
        t.field(QStringLiteral("printPlate"), &XmlRip::i_bPrintPlate_m);
        return t;
    }();
    return t;
}

} // namespace rip
