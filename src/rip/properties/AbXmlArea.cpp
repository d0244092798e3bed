/*
 * Holds a document's print area, origin and placement policies, and turns them into the whole-dot
 * answers an engine asks for. Getters and setters exchange one reference or optional under the
 * document lock. The area queries all read through the virtual queryPrintArea, so a subclass that
 * overrides it changes feed, scan, x and y together.
 */
#include "rip/properties/AbXmlArea.h"

#include "cmn/math/SizeCalc.h"
#include "cmn/util/MessageFormat.h"

#include <QMutexLocker>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
const char* const KIND_FLAT = "F";
const char* const KIND_ROLL = "V";
} // namespace

QString AbXmlArea::getClassName(bool flat)
{
    return L(CLASS_PREFIX) + L(flat ? KIND_FLAT : KIND_ROLL);
}

QString AbXmlArea::getFileName()
{
    return cmn::MessageFormat::format(L(MY_FILE_NAME), L(FILE_EXTENSION));
}

AbXmlArea::RectRef AbXmlArea::openRoll()
{
    // Built anew on each call: areas are held by reference, so one shared default would let a
    // change in one document show up in others.
    return std::make_shared<cmn::RectDouble>(0.0, 0.0, 0.0, double(AREA_LEN_ROLL));
}

qint32 AbXmlArea::_dots(double mm, qint32 dpi)
{
    return cmn::SizeCalc::dot(mm, double(dpi));
}

qint32 AbXmlArea::_dotsOrMarker(double mm, qint32 marker, qint32 dpi)
{
    // The marker is compared in millimetres before any conversion, so -1.0 answers -1 at every
    // dpi, while -1.5 is converted like a normal length.
    return mm == double(marker) ? marker : _dots(mm, dpi);
}

AbXmlArea::PtRef AbXmlArea::getOrgPosition() const
{
    QMutexLocker lock(&getLock());
    return i_ptOrgMm;
}

AbXmlArea::OptInt AbXmlArea::getPlacePolicyFeed() const
{
    QMutexLocker lock(&getLock());
    return i_idxPlacePolicyFeed;
}

AbXmlArea::OptInt AbXmlArea::getPlacePolicyScan() const
{
    QMutexLocker lock(&getLock());
    return i_idxPlacePolicyScan;
}

AbXmlArea::RectRef AbXmlArea::getPrintArea() const
{
    QMutexLocker lock(&getLock());
    return i_rctPrintAreaMm;
}

void AbXmlArea::setOrgPosition(const PtRef& v)
{
    QMutexLocker lock(&getLock());
    i_ptOrgMm = v;
}

void AbXmlArea::setPlacePolicyFeed(const OptInt& v)
{
    QMutexLocker lock(&getLock());
    i_idxPlacePolicyFeed = v;
}

void AbXmlArea::setPlacePolicyScan(const OptInt& v)
{
    QMutexLocker lock(&getLock());
    i_idxPlacePolicyScan = v;
}

void AbXmlArea::setPrintArea(const RectRef& v)
{
    QMutexLocker lock(&getLock());
    // Keeps the caller's own rectangle, not a copy; null is accepted and makes the area queries
    // answer 0.
    i_rctPrintAreaMm = v;
}

AbXmlArea::RectRef AbXmlArea::queryPrintArea()
{
    return getPrintArea();
}

qint32 AbXmlArea::queryAreaFeed(qint32 dpi)
{
    // The area as computed now: a roll area can change from open length to a reported one.
    QMutexLocker lock(&getLock());
    // getPrintArea takes the same lock again, which works only because the mutex is recursive.
    const RectRef area = queryPrintArea();
    return area ? _dotsOrMarker(area->getHeight(), AREA_LEN_ROLL, dpi) : 0;
}

qint32 AbXmlArea::queryAreaScan(qint32 dpi)
{
    QMutexLocker lock(&getLock());
    const RectRef area = queryPrintArea();
    // Width has no marker: -1.0 here is converted as a length.
    return area ? _dots(area->getWidth(), dpi) : 0;
}

qint32 AbXmlArea::queryAreaX(qint32 dpi)
{
    QMutexLocker lock(&getLock());
    const RectRef area = queryPrintArea();
    return area ? _dots(area->getX(), dpi) : 0;
}

qint32 AbXmlArea::queryAreaY(qint32 dpi)
{
    QMutexLocker lock(&getLock());
    const RectRef area = queryPrintArea();
    return area ? _dots(area->getY(), dpi) : 0;
}

qint32 AbXmlArea::queryOrgX(qint32 dpi)
{
    QMutexLocker lock(&getLock());
    const PtRef org = getOrgPosition();
    // A missing origin and one at 0.0 both answer 0.
    return org ? _dotsOrMarker(org->getX(), OFFSET_CENTER, dpi) : 0;
}

qint32 AbXmlArea::queryOrgY(qint32 dpi)
{
    QMutexLocker lock(&getLock());
    const PtRef org = getOrgPosition();
    return org ? _dotsOrMarker(org->getY(), OFFSET_CENTER, dpi) : 0;
}

qint32 AbXmlArea::queryPlacePolicyFeed()
{
    // Works on a returned copy, so no lock is needed here.
    return getPlacePolicyFeed().value_or(IDX_PLCY_CORNER);
}

qint32 AbXmlArea::queryPlacePolicyScan()
{
    return getPlacePolicyScan().value_or(IDX_PLCY_CORNER);
}

} // namespace rip
