#include "rip/properties/XmlAreaV.h"

#include "cmn/logging/Logger.h"
#include "cmn/util/MessageFormat.h"
#include "rip/logging/ProgramLoggers.h"
#include "rip/properties/XmlPropertyCompare.h"

#include <QMutexLocker>

#include <algorithm>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
const char* const DUPLEX_PRINT_AREA = "duplexPrintArea";
const char* const SCAN_CENTERING = "scanCentering";
} // namespace

XmlAreaV::XmlAreaV()
{
    i_sPropVersion = L(MY_VERSION);
}

XmlAreaV::RectRef XmlAreaV::getDuplexPrintArea() const
{
    QMutexLocker lock(&getLock());
    return i_rctDuplexPrintAreaMm;
}

void XmlAreaV::setDuplexPrintArea(const RectRef& v)
{
    QMutexLocker lock(&getLock());
    i_rctDuplexPrintAreaMm = v;
}

bool XmlAreaV::isScanCentering() const
{
    QMutexLocker lock(&getLock());
    return i_idxPlacePolicyScan == IDX_PLCY_CENTER && i_ptOrgMm && i_ptOrgMm->getX() == double(OFFSET_CENTER);
}

void XmlAreaV::setScanCentering(bool on)
{
    QMutexLocker lock(&getLock());
    if (!i_ptOrgMm) i_ptOrgMm = std::make_shared<cmn::PtDouble>(0.0, 0.0);
    i_ptOrgMm->setX(on ? double(OFFSET_CENTER) : 0.0);
    i_idxPlacePolicyScan = on ? IDX_PLCY_CENTER : IDX_PLCY_CORNER;
}

void XmlAreaV::_log(const char* pattern) const
{
    if (const auto logger = AppLogger::getLogger()) logger->warning(cmn::MessageFormat::format(L(pattern), i_nmPrn));
}

bool XmlAreaV::_readMedia(Media& media) const
{
    const std::optional<IfXmlPrinterStat::MediaSetup> setup =
        i_ctlrStat ? i_ctlrStat->getMediaSetup() : std::nullopt;
    if (!setup) {
        _log(LOG_NO_SETUP);
        return false;
    }
    media.automatic = setup->automatic;
    media.marginRight = setup->marginRight;
    media.marginLeft = setup->marginLeft;
    if (!media.automatic) {
        media.scan = media.duplexScan = setup->userWidth;
        media.feed = double(AREA_LEN_ROLL);
        return true;
    }
    const std::optional<IfXmlPrinterStat::MediaStatus> status = i_ctlrStat->getMediaStatus();
    if (!status) _log(LOG_NO_STATUS);
    media.scan = status ? status->scan : 0.0;
    media.duplexScan = status ? status->duplexScan : 0.0;
    media.feed = status ? status->feed : 0.0;
    return true;
}

XmlAreaV::RectRef XmlAreaV::queryPrintArea()
{
    QMutexLocker lock(&getLock());
    if (!i_rctPrintAreaMm) i_rctPrintAreaMm = openRoll();
    Media media;
    if (!_readMedia(media)) return i_rctPrintAreaMm;
    i_rctPrintAreaMm->setX(media.marginRight);
    i_rctPrintAreaMm->setY(0.0);
    i_rctPrintAreaMm->setWidth(std::max(0.0, media.scan - media.marginRight - media.marginLeft));
    i_rctPrintAreaMm->setHeight(media.feed);
    return i_rctPrintAreaMm;
}

XmlAreaV::RectRef XmlAreaV::queryDuplexPrintArea()
{
    QMutexLocker lock(&getLock());
    if (!i_rctDuplexPrintAreaMm) i_rctDuplexPrintAreaMm = openRoll();
    Media media;
    if (!_readMedia(media)) return i_rctDuplexPrintAreaMm;
    i_rctDuplexPrintAreaMm->setX(0.0);
    i_rctDuplexPrintAreaMm->setY(0.0);
    i_rctDuplexPrintAreaMm->setWidth(std::max(0.0, media.duplexScan));
    i_rctDuplexPrintAreaMm->setHeight(media.feed);
    return i_rctDuplexPrintAreaMm;
}

qint32 XmlAreaV::queryDuplexAreaFeed(qint32 dpi)
{
    // Tested on the area as computed now, as queryAreaFeed does.
    QMutexLocker lock(&getLock());
    return _dotsOrMarker(queryDuplexPrintArea()->getHeight(), AREA_LEN_ROLL, dpi);
}

qint32 XmlAreaV::queryDuplexAreaScan(qint32 dpi)
{
    QMutexLocker lock(&getLock());
    return _dots(queryDuplexPrintArea()->getWidth(), dpi);
}

qint32 XmlAreaV::queryDuplexAreaX(qint32 dpi)
{
    QMutexLocker lock(&getLock());
    return _dots(queryDuplexPrintArea()->getX(), dpi);
}

qint32 XmlAreaV::queryDuplexAreaY(qint32 dpi)
{
    QMutexLocker lock(&getLock());
    return _dots(queryDuplexPrintArea()->getY(), dpi);
}

bool XmlAreaV::equals(const AbXmlProperty* other) const
{
    static const QStringList compared = {QStringLiteral("orgPosition"), QStringLiteral("placePolicyScan"),
                                         QStringLiteral("placePolicyFeed")};
    if (other == this) return true;
    if (!other || &other->xmlClass() != &xmlClass()) return false;
    const QString differs = XmlPropertyCompare::firstDifference(xmlClass(), *this, *other, compared, {});
    if (differs.isNull()) return true;
    XmlPropertyCompare::reportDifference(xmlClass(), differs);
    return false;
}

void XmlAreaV::_setDefaults()
{
    _fillTableDefaults();
}

const XmlTable<XmlAreaV>& XmlAreaV::xmlTable()
{
    static const XmlTable<XmlAreaV> t = [] {
        XmlTable<XmlAreaV> t(QStringLiteral("XmlAreaV"));
        addBaseProperties(t);
        addAreaProperties(t);
        t.fieldWithDefault(L(DUPLEX_PRINT_AREA), &XmlAreaV::i_rctDuplexPrintAreaMm,
                           std::function<RectRef()>([] { return openRoll(); }));
        // Stored after the origin (names in ascending order), into which it writes.
        t.property(
            L(SCAN_CENTERING), [](const XmlAreaV& a) { return XmlValue::ofBoolean(a.isScanCentering()); },
            [](XmlAreaV& a, const XmlValue& v) {
                if (v.isNull()) return true;
                if (v.type() != XmlValue::Type::Boolean) return false;
                a.setScanCentering(v.toBoolean());
                return true;
            });
        // The duplex area stays the same object in a clone and stays the target's own in a copy;
        // the centring is carried by the origin and the policy.
        t.sharedOnClone(L(DUPLEX_PRINT_AREA));
        t.notCopied(L(DUPLEX_PRINT_AREA));
        t.notCopied(L(SCAN_CENTERING));
        return t;
    }();
    return t;
}

} // namespace rip
