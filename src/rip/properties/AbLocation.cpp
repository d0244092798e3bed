#include "rip/properties/AbLocation.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/math/NumUtil.h"
#include "cmn/math/SizeCalc.h"
#include "cmn/util/MessageFormat.h"
#include "rip/literal/InkLiteral.h"
#include "rip/properties/AbXmlArea.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlFolders.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <QDir>
#include <QMutexLocker>

#include <algorithm>
#include <limits>

namespace rip {

namespace {

// Dot arithmetic is done in 64 bits and saturated back, so that absurd document values give
// absurd numbers rather than overflow.
qint32 sat(qint64 v)
{
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

template <class T>
std::shared_ptr<T> required(std::shared_ptr<T> doc, const char* what, const QString& dir)
{
    if (!doc)
        cmn::ExceptionUtil::abnormalReturn(cmn::MessageFormat::format(
            QStringLiteral("The layout has no readable {0} [{1}]"), QString::fromLatin1(what), dir));
    return doc;
}

} // namespace

AbLocation::AbLocation(std::shared_ptr<LayoutDir> dir) : i_dirLayout(std::move(dir))
{
    const std::shared_ptr<const IfXmlFolders> folders = IfXmlFolders::get();
    const QString path = folders->getDir(*i_dirLayout);
    i_prmPrint = required(folders->getPrintParam(*i_dirLayout), "print document", path);
    i_prmArea = required(folders->getAreaParam(*i_dirLayout), "print area document", path);
    i_prmLayout = required(folders->getLayoutParam(*i_dirLayout), "layout document", path);
}

AbLocation::~AbLocation() = default;

// ---------------------------------------------------------------- bound and clip

QRect AbLocation::_bound(qint32 scanDpi, qint32 feedDpi)
{
    QMutexLocker lock(&i_lock);
    if (!i_rctBound) _initBound(scanDpi, feedDpi);
    return i_rctBound.value_or(QRect());
}

qint32 AbLocation::queryBoundX(qint32 scanDpi, qint32 feedDpi) { return _bound(scanDpi, feedDpi).x(); }
qint32 AbLocation::queryBoundY(qint32 scanDpi, qint32 feedDpi) { return _bound(scanDpi, feedDpi).y(); }
qint32 AbLocation::queryBoundScan(qint32 scanDpi, qint32 feedDpi) { return _bound(scanDpi, feedDpi).width(); }
qint32 AbLocation::queryBoundFeed(qint32 scanDpi, qint32 feedDpi) { return _bound(scanDpi, feedDpi).height(); }

XmlAreaV* AbLocation::_duplexArea() const
{
    return dynamic_cast<XmlAreaV*>(i_prmArea.get());
}

bool AbLocation::_isDuplex() const
{
    return i_prmLayout->queryDuplexPrint() != XmlLayout::IDX_DUPLEX_PRINT_OFF;
}

// A duplex layout on a flatbed area (which has no duplex area) is placed in the print area.
qint32 AbLocation::_areaX(qint32 scanDpi) const
{
    XmlAreaV* duplex = _isDuplex() ? _duplexArea() : nullptr;
    return duplex ? duplex->queryDuplexAreaX(scanDpi) : i_prmArea->queryAreaX(scanDpi);
}

qint32 AbLocation::queryClipX(qint32 scanDpi) { return _areaX(scanDpi); }

qint32 AbLocation::queryClipScan(qint32 scanDpi)
{
    XmlAreaV* duplex = _isDuplex() ? _duplexArea() : nullptr;
    return duplex ? duplex->queryDuplexAreaScan(scanDpi) : i_prmArea->queryAreaScan(scanDpi);
}

qint32 AbLocation::queryClipY(qint32 feedDpi) { return _correctFeed(i_prmArea->queryAreaY(feedDpi)); }

qint32 AbLocation::queryClipFeed(qint32 feedDpi)
{
    const qint32 feed = i_prmArea->queryAreaFeed(feedDpi);
    return feed == AbXmlArea::AREA_LEN_ROLL ? feed : _correctFeed(feed);
}

QString AbLocation::queryLayoutWorkDir() { return IfXmlFolders::get()->getWrkDir(*i_dirLayout); }

qint32 AbLocation::_correctFeed(qint32 length) const
{
    if (i_prmPrint->queryDistanceCorrection() != ON) return length;
    return cmn::NumUtil::toInt(double(length) * i_prmPrint->queryDistanceRatio());
}

double AbLocation::_correctFeedRatio(double ratio) const
{
    if (i_prmPrint->queryDistanceCorrection() != ON) return ratio;
    return ratio * i_prmPrint->queryDistanceRatio();
}

// ---------------------------------------------------------------- placement

QRect AbLocation::_getAbsoluteJobRect(qint32 scanDpi, qint32 feedDpi, const cmn::PtDouble& offset, const QSize& size)
{
    const qint64 width = size.width();
    const qint64 height = size.height();

    const qint64 areaX = _areaX(scanDpi);
    const qint64 orgX = i_prmArea->queryOrgX(scanDpi);
    const qint64 dx = cmn::SizeCalc::dot(offset.getX(), scanDpi);
    qint64 x;
    switch (i_prmArea->queryPlacePolicyScan()) {
    case AbXmlArea::IDX_PLCY_CORNER: x = areaX + orgX + dx; break;
    case AbXmlArea::IDX_PLCY_TERMINAL: x = areaX + orgX + dx - width; break;
    default:
        // Centred on an origin of -1: the subclass centres the bound afterwards.
        x = orgX == AbXmlArea::OFFSET_CENTER ? dx : areaX + orgX + dx - width / 2;
        break;
    }

    const qint64 origin = qint64(i_prmArea->queryAreaY(feedDpi)) + i_prmArea->queryOrgY(feedDpi);
    const qint64 dy = cmn::SizeCalc::dot(offset.getY(), feedDpi);
    // Only the piece's own offset is scaled by the correction, never the area or the origin.
    const qint64 near = i_prmPrint->queryDistanceCorrection() == ON
                            ? cmn::NumUtil::toLong(double(dy) * i_prmPrint->queryDistanceRatio() + double(origin))
                            : origin + dy;
    qint64 y;
    switch (i_prmArea->queryPlacePolicyFeed()) {
    case AbXmlArea::IDX_PLCY_CORNER: y = near; break;
    case AbXmlArea::IDX_PLCY_TERMINAL: y = near - height; break;
    default: y = near - height / 2; break;
    }
    return QRect(sat(x), sat(y), size.width(), size.height());
}

bool AbLocation::_isScanCentering(qint32 scanDpi) const
{
    return i_prmArea->queryOrgX(scanDpi) == AbXmlArea::OFFSET_CENTER &&
           i_prmArea->queryPlacePolicyScan() == AbXmlArea::IDX_PLCY_CENTER;
}

void AbLocation::_centeringScanBound(QRect& rect, qint32 scanDpi)
{
    if (!_isScanCentering(scanDpi)) return;
    const qint64 x = qint64(i_prmArea->queryAreaX(scanDpi)) + i_prmArea->queryAreaScan(scanDpi) / 2 - rect.width() / 2;
    rect.moveLeft(sat(x));
}

void AbLocation::_centeringDuplexScanBound(QRect& rect, qint32 scanDpi)
{
    if (!_isScanCentering(scanDpi)) return;
    XmlAreaV* duplex = _duplexArea();
    if (!duplex) {
        _centeringScanBound(rect, scanDpi);
        return;
    }
    const qint64 m = cmn::SizeCalc::dot(DUPLEX_CENTERING_START_MM, scanDpi);
    const qint64 d = duplex->queryDuplexAreaScan(scanDpi);
    rect.moveLeft(sat(m + (d - m) / 2 - rect.width() / 2));
}

void AbLocation::_centeringBound(QRect& rect, qint32 scanDpi)
{
    if (!_isDuplex())
        _centeringScanBound(rect, scanDpi);
    else if (i_prmLayout->queryDuplexPrint() == XmlLayout::IDX_DUPLEX_PRINT_VERSO)
        _centeringDuplexScanBound(rect, scanDpi);
    else
        rect.moveLeft(0);
}

QRect AbLocation::_unite(const QList<QRect>& pieces, QList<QPoint>& relative)
{
    relative.clear();
    if (pieces.isEmpty()) return QRect(0, 0, 0, 0);
    qint64 left = pieces.first().x(), top = pieces.first().y();
    qint64 right = left + pieces.first().width(), bottom = top + pieces.first().height();
    for (const QRect& r : pieces) {
        left = std::min<qint64>(left, r.x());
        top = std::min<qint64>(top, r.y());
        right = std::max<qint64>(right, qint64(r.x()) + r.width());
        bottom = std::max<qint64>(bottom, qint64(r.y()) + r.height());
    }
    for (const QRect& r : pieces) relative.append(QPoint(sat(r.x() - left), sat(r.y() - top)));
    return QRect(sat(left), sat(top), sat(right - left), sat(bottom - top));
}

qint32 AbLocation::_sizeDots(qint64 v)
{
    return qint32(std::clamp<qint64>(v, 0, std::numeric_limits<qint32>::max()));
}

// ---------------------------------------------------------------- composition

qint32 AbLocation::queryOverPrint()
{
    QMutexLocker lock(&i_lock);
    _checkSpecialColorComposition();
    return i_bOverPrint ? ON : OFF;
}

qint32 AbLocation::queryClearPrint()
{
    QMutexLocker lock(&i_lock);
    _checkSpecialColorComposition();
    return i_bClearPrint ? ON : OFF;
}

bool AbLocation::_beginCompositionCheck(QList<qint32>& specialInks)
{
    i_bOverPrint = false;
    i_bClearPrint = false;
    if (!_getCompositionInks(specialInks)) return false;
    i_bOverPrint = i_prmPrint->querySpecialColorOverPrint() == ON;
    return true;
}

bool AbLocation::_getCompositionInks(QList<qint32>& specialInks) const
{
    specialInks.clear();
    const std::optional<QList<qint32>> inks = IfXmlFolders::get()->getCompositionInks(*i_dirLayout, *i_prmPrint);
    if (!inks) return false;
    specialInks = *inks;
    return true;
}

void AbLocation::_addEditFlags(const XmlEdit* edit)
{
    if (!edit) return;
    if (edit->querySpecialColorComposition() == ON) i_bOverPrint = true;
    if (edit->queryClearComposition() == ON) i_bClearPrint = true;
}

bool AbLocation::_isClearPlatePrinted(const std::optional<PlateRecord>& record, const QList<qint32>& specialInks)
{
    if (!record) return false;
    for (qint32 ink : specialInks)
        if ((ink == InkLiteral::CLEAR || ink == InkLiteral::CLEAR2) && record->value(ink, false)) return true;
    return false;
}

bool AbLocation::_checkClearPlateRecord(const std::optional<PlateRecord>& record) const
{
    QList<qint32> inks;
    return _getCompositionInks(inks) && _isClearPlatePrinted(record, inks);
}

// ---------------------------------------------------------------- helpers

QList<qint32> AbLocation::_getPages(const XmlRip& rip)
{
    const XmlRip::Pages pages = rip.queryPages();
    return pages ? QList<qint32>(*pages) : QList<qint32>();
}

std::optional<AbLocation::PlateRecord> AbLocation::_getPagePlate(const XmlRip& rip, qint32 page)
{
    const XmlRip::PlateMapRef plate = rip.getPagePrintPlate(page);
    return plate ? std::optional<PlateRecord>(*plate) : std::nullopt;
}

QList<AbLocation::PlateRecord> AbLocation::_getPlates(const XmlRip& rip)
{
    QList<PlateRecord> plates;
    if (const XmlRip::PageMapRef pages = rip.getPrintPlate())
        for (const XmlRip::PlateMapRef& plate : *pages)
            if (plate) plates.append(*plate);
    return plates;
}

QSize AbLocation::_getEditedSize(const XmlRip& rip)
{
    return QSize(rip.queryEditedScanSize(), rip.queryEditedFeedSize());
}

QString AbLocation::_filePath(const QString& folder, const QString& fileName)
{
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}{2}"), folder, QString(QDir::separator()), fileName);
}

} // namespace rip
