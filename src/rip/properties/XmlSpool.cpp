/*
 * Holds what is known about a spooled job: title, format, sizes, resolutions, page count, colour
 * flags, step times and the base names of its preview files. Values come in through setters and
 * notify methods, and the query methods read them back with a plain fallback for an absent one, or
 * build file names from a base name and a page. The accessors lock the document for one call at a
 * time, so a query that combines several getters is not one atomic read. Storing, defaults and
 * comparison all work from the property table built once in xmlTable(), which makes a property's
 * entry there the place to change its name or default.
 */
#include "rip/properties/XmlSpool.h"

#include "cmn/math/SizeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "cmn/util/NormalizeUtil.h"
#include "rip/properties/XmlCoreDesc.h"
#include "rip/properties/XmlPlatformRecords.h"
#include "rip/properties/XmlPropertyCompare.h"
#include "rip/literal/AppStatLiteral.h"

#include <QMutexLocker>

#include <iterator>

namespace rip {

namespace {
const char* const SPOOL_FILE_SIZE = "spoolFileSize";
// Serves as the table default of bmfFileBaseName, as the replacement for an empty one in
// _setDefaults(), and as the fixed answer of queryBmfFileBase(). The three uses have to stay the
// same.
const char* const BMF_FILE_BASE = "page";
// Factor from pages to separated pages in getRipSepPages().
const qint32 RIP_SEP_PAGE = 4;

// Used for previews and thumbnails alike. Only the base name keeps the two apart, so giving both
// the same base would make their file names collide.
const char* const PATTERN_JPEG = "{0}_{1,number,###000}.jpeg";
// The leading "S_" is the sole difference from PATTERN_JPEG. It keeps a separation image from
// taking the name of the composite image with the same base and page.
const char* const PATTERN_SEP_JPEG = "S_{0}_{1,number,###000}.jpeg";
// The four plane patterns differ in their extension alone, and the preview and pre-separation
// planes share them. Those two sets stay distinct only while their base names differ.
const char* const PATTERN_C = "{0}_{1,number,###000}.c";
const char* const PATTERN_M = "{0}_{1,number,###000}.m";
const char* const PATTERN_Y = "{0}_{1,number,###000}.y";
const char* const PATTERN_K = "{0}_{1,number,###000}.k";

// The FORM_ codes in order: "PS" 1 .. "VXL" 8.
const char* const FORMAT_NAMES[] = {"PS", "EPS", "PDF", "TIFF", "BMP", "JPEG", "HPGL", "VXL"};

// The page is padded to at least three digits: PATTERN_JPEG with base "Preview" and page 2 gives
// "Preview_002.jpeg". The result is a bare name without a folder. The page is not range checked
// here.
QString fileName(const char* pattern, const QString& base, qint32 page)
{
    return cmn::MessageFormat::format(QString::fromLatin1(pattern), base, page);
}
} // namespace

// Sets the version and nothing else. The property defaults are filled in by _setDefaults(), so a
// document that has not been through it can still have absent values.
XmlSpool::XmlSpool()
{
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
}

// As in the other getters, the return value is copied before the locker is destroyed, so the
// caller gets its own copy and needs no lock to use it.
QString XmlSpool::getBmfFileBaseName() const
{
    QMutexLocker lock(&getLock());
    return i_sBmfFileBase;
}

std::optional<qint32> XmlSpool::getClientType() const
{
    QMutexLocker lock(&getLock());
    return i_nClientType;
}

std::optional<bool> XmlSpool::getCmykRaster() const
{
    QMutexLocker lock(&getLock());
    return i_bCmykRaster;
}

std::optional<bool> XmlSpool::getCmykVector() const
{
    QMutexLocker lock(&getLock());
    return i_bCmykVector;
}

QDateTime XmlSpool::getDate() const
{
    QMutexLocker lock(&getLock());
    return i_dtSpool;
}

QString XmlSpool::getDscCreater() const
{
    QMutexLocker lock(&getLock());
    return i_sDscCreater;
}

QString XmlSpool::getDscTitle() const
{
    QMutexLocker lock(&getLock());
    return i_sDscTitle;
}

std::optional<double> XmlSpool::getFeedDpi() const
{
    QMutexLocker lock(&getLock());
    return i_dFeedDpi;
}

QString XmlSpool::getFormat() const
{
    QMutexLocker lock(&getLock());
    return i_sFormat;
}

std::optional<bool> XmlSpool::getGrayRaster() const
{
    QMutexLocker lock(&getLock());
    return i_bGrayRaster;
}

std::optional<bool> XmlSpool::getGrayVector() const
{
    QMutexLocker lock(&getLock());
    return i_bGrayVector;
}

QString XmlSpool::getJobMemo() const
{
    QMutexLocker lock(&getLock());
    return i_sJobMemo;
}

std::optional<qint32> XmlSpool::getOsxAppType() const
{
    QMutexLocker lock(&getLock());
    return i_nOsxAppType;
}

std::optional<qint32> XmlSpool::getPages() const
{
    QMutexLocker lock(&getLock());
    return i_nPages;
}

std::optional<QSize> XmlSpool::getPaperSize() const
{
    QMutexLocker lock(&getLock());
    return i_dmPaper;
}

QString XmlSpool::getPreSeparationFileBaseName() const
{
    QMutexLocker lock(&getLock());
    return i_sPreSepFileBase;
}

QString XmlSpool::getPreviewFileBaseName() const
{
    QMutexLocker lock(&getLock());
    return i_sPrevFileBase;
}

std::optional<QSize> XmlSpool::getPreviewSize() const
{
    QMutexLocker lock(&getLock());
    return i_dmPreview;
}

std::optional<bool> XmlSpool::getRgbRaster() const
{
    QMutexLocker lock(&getLock());
    return i_bRgbRaster;
}

std::optional<bool> XmlSpool::getRgbVector() const
{
    QMutexLocker lock(&getLock());
    return i_bRgbVector;
}

std::optional<double> XmlSpool::getScanDpi() const
{
    QMutexLocker lock(&getLock());
    return i_dScanDpi;
}

std::optional<qint64> XmlSpool::getSpoolFileSize() const
{
    QMutexLocker lock(&getLock());
    return i_zSpoolFile;
}

std::optional<qint32> XmlSpool::getSpooled() const
{
    QMutexLocker lock(&getLock());
    return i_nSpooled;
}

QString XmlSpool::getThumbnailFileBaseName() const
{
    QMutexLocker lock(&getLock());
    return i_sThumbnailFileBase;
}

std::optional<qint64> XmlSpool::getTimeAnalyze() const
{
    QMutexLocker lock(&getLock());
    return i_tmAnalyze;
}

std::optional<qint64> XmlSpool::getTimeJpeg() const
{
    QMutexLocker lock(&getLock());
    return i_tmJpeg;
}

std::optional<qint64> XmlSpool::getTimePreRIP() const
{
    QMutexLocker lock(&getLock());
    return i_tmPreRip;
}

QString XmlSpool::getTitle() const
{
    QMutexLocker lock(&getLock());
    return i_sTitle;
}

// The setters store what they are given without checking or normalizing it. For the optional
// properties an empty optional makes the property absent again, and the matching query method then
// answers its fallback.
void XmlSpool::setBmfFileBaseName(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sBmfFileBase = v;
}

void XmlSpool::setClientType(const std::optional<qint32>& v)
{
    QMutexLocker lock(&getLock());
    i_nClientType = v;
}

void XmlSpool::setCmykRaster(const std::optional<bool>& v)
{
    QMutexLocker lock(&getLock());
    i_bCmykRaster = v;
}

void XmlSpool::setCmykVector(const std::optional<bool>& v)
{
    QMutexLocker lock(&getLock());
    i_bCmykVector = v;
}

void XmlSpool::setDate(const QDateTime& v)
{
    QMutexLocker lock(&getLock());
    i_dtSpool = v;
}

void XmlSpool::setDscCreater(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sDscCreater = v;
}

void XmlSpool::setDscTitle(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sDscTitle = v;
}

void XmlSpool::setFeedDpi(const std::optional<double>& v)
{
    QMutexLocker lock(&getLock());
    i_dFeedDpi = v;
}

void XmlSpool::setFormat(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sFormat = v;
}

void XmlSpool::setGrayRaster(const std::optional<bool>& v)
{
    QMutexLocker lock(&getLock());
    i_bGrayRaster = v;
}

void XmlSpool::setGrayVector(const std::optional<bool>& v)
{
    QMutexLocker lock(&getLock());
    i_bGrayVector = v;
}

void XmlSpool::setJobMemo(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sJobMemo = v;
}

void XmlSpool::setOsxAppType(const std::optional<qint32>& v)
{
    QMutexLocker lock(&getLock());
    i_nOsxAppType = v;
}

void XmlSpool::setPages(const std::optional<qint32>& v)
{
    QMutexLocker lock(&getLock());
    i_nPages = v;
}

void XmlSpool::setPaperSize(const std::optional<QSize>& v)
{
    QMutexLocker lock(&getLock());
    i_dmPaper = v;
}

void XmlSpool::setPreSeparationFileBaseName(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sPreSepFileBase = v;
}

void XmlSpool::setPreviewFileBaseName(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sPrevFileBase = v;
}

void XmlSpool::setPreviewSize(const std::optional<QSize>& v)
{
    QMutexLocker lock(&getLock());
    i_dmPreview = v;
}

void XmlSpool::setRgbRaster(const std::optional<bool>& v)
{
    QMutexLocker lock(&getLock());
    i_bRgbRaster = v;
}

void XmlSpool::setRgbVector(const std::optional<bool>& v)
{
    QMutexLocker lock(&getLock());
    i_bRgbVector = v;
}

void XmlSpool::setScanDpi(const std::optional<double>& v)
{
    QMutexLocker lock(&getLock());
    i_dScanDpi = v;
}

void XmlSpool::setSpoolFileSize(const std::optional<qint64>& v)
{
    QMutexLocker lock(&getLock());
    i_zSpoolFile = v;
}

void XmlSpool::setSpooled(const std::optional<qint32>& v)
{
    QMutexLocker lock(&getLock());
    i_nSpooled = v;
}

void XmlSpool::setThumbnailFileBaseName(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sThumbnailFileBase = v;
}

void XmlSpool::setTimeAnalyze(const std::optional<qint64>& v)
{
    QMutexLocker lock(&getLock());
    i_tmAnalyze = v;
}

void XmlSpool::setTimeJpeg(const std::optional<qint64>& v)
{
    QMutexLocker lock(&getLock());
    i_tmJpeg = v;
}

void XmlSpool::setTimePreRIP(const std::optional<qint64>& v)
{
    QMutexLocker lock(&getLock());
    i_tmPreRip = v;
}

void XmlSpool::setTitle(const QString& v)
{
    QMutexLocker lock(&getLock());
    i_sTitle = v;
}

// Three pages give 3 * 4 = 12. An absent page count gives 0, although the table default for pages
// is 1.
qint32 XmlSpool::getRipSepPages() const
{
    QMutexLocker lock(&getLock());
    return i_nPages.value_or(0) * RIP_SEP_PAGE;
}

// Returns the raw bytes from notifyDscCreater(). They are held apart from the dscCreater string,
// which has its own setter and is what queryCreater() answers.
QByteArray XmlSpool::getDscCreaterBytes() const
{
    QMutexLocker lock(&getLock());
    return i_byDscCreater.bytes;
}

QByteArray XmlSpool::getDscTitleBytes() const
{
    QMutexLocker lock(&getLock());
    return i_byDscTitle.bytes;
}

// The one-line notify methods leave the locking to the setter they call.
void XmlSpool::notifyBmfFileBase(const QString& base) { setBmfFileBaseName(base); }
void XmlSpool::notifyClientType(qint32 type) { setClientType(type); }

// Keeps the bytes undecoded and does not touch the dscCreater string. xmlTable() has no field
// entry for these bytes, only for the string.
void XmlSpool::notifyDscCreater(const QByteArray& bytes)
{
    QMutexLocker lock(&getLock());
    i_byDscCreater.bytes = bytes;
}

void XmlSpool::notifyDscTitle(const QByteArray& bytes)
{
    QMutexLocker lock(&getLock());
    i_byDscTitle.bytes = bytes;
}

void XmlSpool::notifyFormat(const QString& name) { setFormat(name); }
void XmlSpool::notifyPages(qint32 count) { setPages(count); }
// Scan goes into the width and feed into the height. queryPaperScan() and queryPaperFeed() rely on
// this order, and the preview size follows the same one.
void XmlSpool::notifyPaperSizes(qint32 scan, qint32 feed) { setPaperSize(QSize(scan, feed)); }
void XmlSpool::notifyPreviewSizes(qint32 scan, qint32 feed) { setPreviewSize(QSize(scan, feed)); }

// Both resolutions are written under one lock instead of through the two setters, so that
// queryPaperSizeMm() cannot see a new scan value paired with an old feed value.
void XmlSpool::notifyResolutions(double scanDpi, double feedDpi)
{
    QMutexLocker lock(&getLock());
    i_dScanDpi = scanDpi;
    i_dFeedDpi = feedDpi;
}

// Normalizing happens only on this path; setTitle() stores its argument as it is. It is done
// before setTitle() takes the lock, so the lock is not held meanwhile.
void XmlSpool::notifyTitle(const QString& title)
{
    setTitle(cmn::NormalizeUtil::getNormalizedString(title));
}

// Answers the constant, whatever base name notifyBmfFileBase() or the setter has stored. Use
// getBmfFileBaseName() for the stored one.
QString XmlSpool::queryBmfFileBase() const { return QString::fromLatin1(BMF_FILE_BASE); }
// An absent value and a stored 0 look the same here, as an absent flag and a stored false do in
// the flag queries. A caller that has to tell them apart needs the getter, which returns the
// optional.
qint32 XmlSpool::queryClientType() const { return getClientType().value_or(0); }
bool XmlSpool::queryCmykRaster() const { return getCmykRaster().value_or(false); }
bool XmlSpool::queryCmykVector() const { return getCmykVector().value_or(false); }

// Reads no property of this document, so it needs no lock.
QString XmlSpool::queryCpsiLogFileName() const
{
    return cmn::MessageFormat::format(QString::fromLatin1(RIP_LOG_NAME), XmlCoreDesc::get());
}

QString XmlSpool::queryCreater() const { return getDscCreater(); }
double XmlSpool::queryFeedResolution() const { return getFeedDpi().value_or(0.0); }

// The code is the index in FORMAT_NAMES plus one: "PDF" is at index 2 and gives 3. The match is
// exact and case sensitive, so "pdf", an empty name or an unknown one gives 0. Reordering the
// array would change the codes.
qint32 XmlSpool::queryFormat() const
{
    const QString format = getFormat();
    for (qint32 i = 0; i < qint32(std::size(FORMAT_NAMES)); ++i)
        if (format == QLatin1String(FORMAT_NAMES[i])) return i + 1;
    return 0;
}

bool XmlSpool::queryGrayRaster() const { return getGrayRaster().value_or(false); }
bool XmlSpool::queryGrayVector() const { return getGrayVector().value_or(false); }
QString XmlSpool::queryJobMemo() const { return getJobMemo(); }
qint32 XmlSpool::queryOsxAppType() const { return getOsxAppType().value_or(0); }
qint32 XmlSpool::queryPages() const { return getPages().value_or(0); }
// The fallback is spelled out as 0 by 0 because a default QSize() is -1 by -1 and would report a
// negative length.
qint32 XmlSpool::queryPaperFeed() const { return getPaperSize().value_or(QSize(0, 0)).height(); }
qint32 XmlSpool::queryPaperScan() const { return getPaperSize().value_or(QSize(0, 0)).width(); }
// Each of these two calls computes the whole size under its own lock. Where width and height must
// belong together, call queryPaperSizeMm() once and take both from its result.
double XmlSpool::queryPaperFeedMm() const { return queryPaperSizeMm().getHeight(); }
double XmlSpool::queryPaperScanMm() const { return queryPaperSizeMm().getWidth(); }

// Reads the members directly under a single lock, so that the state, the size and both resolutions
// belong to the same moment.
cmn::DimDouble XmlSpool::queryPaperSizeMm() const
{
    QMutexLocker lock(&getLock());
    // In state CORE_KIV the preview size stands in for the paper size; an absent state counts as
    // 0. The reference points at the member itself, not at a copy, so it is valid only while the
    // lock is held.
    const std::optional<QSize>& size = i_nSpooled.value_or(0) == AppStatLiteral::CORE_KIV ? i_dmPreview : i_dmPaper;
    return cmn::SizeCalc::mm(size.value_or(QSize(0, 0)), i_dScanDpi.value_or(0.0), i_dFeedDpi.value_or(0.0));
}

QString XmlSpool::queryPreSeparationFileBase() const { return getPreSeparationFileBaseName(); }
QString XmlSpool::queryPrevFileBase() const { return getPreviewFileBaseName(); }
qint32 XmlSpool::queryPreviewFeed() const { return getPreviewSize().value_or(QSize(0, 0)).height(); }
qint32 XmlSpool::queryPreviewScan() const { return getPreviewSize().value_or(QSize(0, 0)).width(); }
bool XmlSpool::queryRgbRaster() const { return getRgbRaster().value_or(false); }
bool XmlSpool::queryRgbVector() const { return getRgbVector().value_or(false); }
double XmlSpool::queryScanResolution() const { return getScanDpi().value_or(0.0); }
qint64 XmlSpool::querySpoolFileSize() const { return getSpoolFileSize().value_or(0); }
QString XmlSpool::queryThumbnailFileBase() const { return getThumbnailFileBaseName(); }

// Preview files are numbered from one lower in state CORE_KIV: page 1 becomes 0 there, which gives
// "Preview_000.jpeg", and stays 1 in other states. Only the composite previews and thumbnails go
// through this; separation and plane names use the page unchanged.
qint32 XmlSpool::_pageNumberOfPreview(qint32 page) const
{
    return getSpooled().value_or(0) == AppStatLiteral::CORE_KIV ? page - 1 : page;
}

QString XmlSpool::queryJpegFileName(qint32 page) const
{
    return fileName(PATTERN_JPEG, getPreviewFileBaseName(), _pageNumberOfPreview(page));
}

QString XmlSpool::queryThumbnailFileName(qint32 page) const
{
    return fileName(PATTERN_JPEG, getThumbnailFileBaseName(), _pageNumberOfPreview(page));
}

// Shares the base name with queryJpegFileName() but takes the page as given. In state CORE_KIV the
// two names for one page therefore carry different numbers, such as "S_Preview_001.jpeg" and
// "Preview_000.jpeg".
QString XmlSpool::querySeparationJpegFileName(qint32 page) const
{
    return fileName(PATTERN_SEP_JPEG, getPreviewFileBaseName(), page);
}

QString XmlSpool::querySeparationThumbnailFileName(qint32 page) const
{
    return fileName(PATTERN_SEP_JPEG, getThumbnailFileBaseName(), page);
}

QString XmlSpool::queryCmykFileNameC(qint32 page) const { return fileName(PATTERN_C, getPreviewFileBaseName(), page); }
QString XmlSpool::queryCmykFileNameM(qint32 page) const { return fileName(PATTERN_M, getPreviewFileBaseName(), page); }
QString XmlSpool::queryCmykFileNameY(qint32 page) const { return fileName(PATTERN_Y, getPreviewFileBaseName(), page); }
QString XmlSpool::queryCmykFileNameK(qint32 page) const { return fileName(PATTERN_K, getPreviewFileBaseName(), page); }
// The same plane patterns as above, but with the pre-separation base, for example "PreSep_001.c"
// beside "Preview_001.c".
QString XmlSpool::queryPreCmykFileNameC(qint32 page) const { return fileName(PATTERN_C, getPreSeparationFileBaseName(), page); }
QString XmlSpool::queryPreCmykFileNameM(qint32 page) const { return fileName(PATTERN_M, getPreSeparationFileBaseName(), page); }
QString XmlSpool::queryPreCmykFileNameY(qint32 page) const { return fileName(PATTERN_Y, getPreSeparationFileBaseName(), page); }
QString XmlSpool::queryPreCmykFileNameK(qint32 page) const { return fileName(PATTERN_K, getPreSeparationFileBaseName(), page); }

bool XmlSpool::equals(const AbXmlProperty* other) const
{
    // These names must be spelled as in xmlTable(), since they pick out its entries. A base name
    // property added to the table needs adding here too if its case should not count.
    static const QStringList ignoreCase = {
        QStringLiteral("bmfFileBaseName"), QStringLiteral("previewFileBaseName"),
        QStringLiteral("thumbnailFileBaseName"), QStringLiteral("preSeparationFileBaseName")};
    return XmlPropertyCompare::equals(xmlTable(), this, other, ignoreCase);
}

void XmlSpool::_setDefaults()
{
    _fillTableDefaults();
    // spoolFileSize is registered through property(), which is given no default, so its 0 is
    // filled in by hand. A size that is already present is kept.
    if (!i_zSpoolFile) i_zSpoolFile = 0;
    // An empty base name of the raster-preview files counts as absent.
    if (i_sBmfFileBase.isEmpty()) i_sBmfFileBase = QString::fromLatin1(BMF_FILE_BASE);
}

// The step for this class runs before the base class handles the change. A document at 1.03 or
// later skips it and keeps its spooled state.
void XmlSpool::_versionChange(const QString& oldVersion, const QString& newVersion)
{
    if (_isOlder(oldVersion, "1.03")) _upTo_1_03();
    AbXmlProperty::_versionChange(oldVersion, newVersion);
}

// Overwrites whatever state the older document held. With 0 stored, the size and page number
// choices above see the same state as for an absent value.
void XmlSpool::_upTo_1_03()
{
    i_nSpooled = 0;
}

const XmlTable<XmlSpool>& XmlSpool::xmlTable()
{
    // The table is built on first use, which C++ makes thread safe for a local static, and is then
    // shared by all documents as a constant.
    static const XmlTable<XmlSpool> t = [] {
        const QString empty = QString(QLatin1String(""));
        XmlTable<XmlSpool> t(QStringLiteral("XmlSpool"));
        addBaseProperties(t);
        // The last argument is the default for an absent property. It can differ from the query
        // fallback: pages defaults to 1 here, while queryPages() answers 0 for a document whose
        // count is still absent.
        t.field(QStringLiteral("timeAnalyze"), &XmlSpool::i_tmAnalyze, qint64(0));
        t.field(QStringLiteral("timePreRIP"), &XmlSpool::i_tmPreRip, qint64(0));
        t.field(QStringLiteral("timeJpeg"), &XmlSpool::i_tmJpeg, qint64(0));
        t.field(QStringLiteral("format"), &XmlSpool::i_sFormat, empty);
        t.field(QStringLiteral("dscTitle"), &XmlSpool::i_sDscTitle, empty);
        t.field(QStringLiteral("dscCreater"), &XmlSpool::i_sDscCreater, empty);
        t.field(QStringLiteral("title"), &XmlSpool::i_sTitle, empty);
        t.field(QStringLiteral("clientType"), &XmlSpool::i_nClientType, qint32(0));
        t.field(QStringLiteral("osxAppType"), &XmlSpool::i_nOsxAppType, qint32(0));
        // 64 bits; a stored 32-bit int of an older file is read as the same value.
        t.property(QString::fromLatin1(SPOOL_FILE_SIZE),
                   [](const XmlSpool& s) {
                       // An absent size is handed out as a null value, which the setter below
                       // turns back into an absent one.
                       return s.i_zSpoolFile ? XmlValue::ofLong(*s.i_zSpoolFile) : XmlValue();
                   },
                   [](XmlSpool& s, const XmlValue& v) {
                       // Null clears the size, and Int is widened to 64 bits, so it is handed out
                       // as a Long from then on. Another type returns false and leaves the current
                       // size as it was.
                       switch (v.type()) {
                       case XmlValue::Type::Null: s.i_zSpoolFile.reset(); return true;
                       case XmlValue::Type::Long: s.i_zSpoolFile = v.toLong(); return true;
                       case XmlValue::Type::Int: s.i_zSpoolFile = qint64(v.toInt()); return true;
                       default: return false;
                       }
                   });
        // The date and the spooled state have no default and can stay absent after _setDefaults().
        // Code that reads the state has to supply its own, as the value_or(0) calls above do.
        t.field(QStringLiteral("date"), &XmlSpool::i_dtSpool);
        t.field(QStringLiteral("spooled"), &XmlSpool::i_nSpooled);
        t.field(QStringLiteral("scanDpi"), &XmlSpool::i_dScanDpi, 0.0);
        t.field(QStringLiteral("feedDpi"), &XmlSpool::i_dFeedDpi, 0.0);
        t.field(QStringLiteral("pages"), &XmlSpool::i_nPages, qint32(1));
        t.field(QStringLiteral("bmfFileBaseName"), &XmlSpool::i_sBmfFileBase, QString::fromLatin1(BMF_FILE_BASE));
        // These three are the bases that fileName() is given, and they are registered with
        // nameField(). bmfFileBaseName, which goes into no file name here, uses the plain field().
        t.nameField(QStringLiteral("previewFileBaseName"), &XmlSpool::i_sPrevFileBase, QStringLiteral("Preview"));
        t.nameField(QStringLiteral("thumbnailFileBaseName"), &XmlSpool::i_sThumbnailFileBase, QStringLiteral("Thumbnail"));
        t.nameField(QStringLiteral("preSeparationFileBaseName"), &XmlSpool::i_sPreSepFileBase, QStringLiteral("PreSep"));
        t.field(QStringLiteral("previewSize"), &XmlSpool::i_dmPreview, QSize(1, 1));
        t.field(QStringLiteral("paperSize"), &XmlSpool::i_dmPaper, QSize(1, 1));
        // The six colour flags have no default either, so an unset flag stays distinct from false
        // in the getters, while the query methods answer false for both.
        t.field(QStringLiteral("rgbVector"), &XmlSpool::i_bRgbVector);
        t.field(QStringLiteral("rgbRaster"), &XmlSpool::i_bRgbRaster);
        t.field(QStringLiteral("cmykVector"), &XmlSpool::i_bCmykVector);
        t.field(QStringLiteral("cmykRaster"), &XmlSpool::i_bCmykRaster);
        t.field(QStringLiteral("grayVector"), &XmlSpool::i_bGrayVector);
        t.field(QStringLiteral("grayRaster"), &XmlSpool::i_bGrayRaster);
        t.field(QStringLiteral("jobMemo"), &XmlSpool::i_sJobMemo, empty);
        return t;
    }();
    return t;
}

} // namespace rip
