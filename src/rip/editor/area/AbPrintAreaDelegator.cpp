/*
 * Corrects a print-area preset after a change, so that size, offset and origin fit each other and
 * the largest printable area. changePropValue() turns a change code into calls of _crctClip(),
 * _crctOrgScan() and _crctOrgFeed(), which the three classes fill in differently. The size comes
 * before the origin, because the standard class limits the origin by the corrected size and the
 * fixed-origin class computes it from that size. An Axis record carries the keys and limits of one
 * direction, so the same routine serves scan and feed.
 */
#include "rip/editor/area/AbPrintAreaDelegator.h"

#include "cmn/math/DimDouble.h"
#include "rip/editor/area/AbInfArea.h"
#include "rip/properties/AbPropArea.h"

#include <stdexcept>

namespace rip {

AbPrintAreaDelegator::AbPrintAreaDelegator(std::shared_ptr<AbInfArea> table)
    : i_infArea(std::move(table))
{}

void AbPrintAreaDelegator::changePropValue(int code)
{
    switch (code) {
    case IDX_CLIP_SCAN:
    case IDX_CLIP_FEED:
    case IDX_CLIP_SCAN_OFFSET:
    case IDX_CLIP_FEED_OFFSET:
    case IDX_CLIP_OFFSET:
        _crctClip(code);
        _crctOrgScan();
        _crctOrgFeed();
        break;
    // A size change can touch both axes, so each is corrected in turn before the origins are
    // looked at.
    case IDX_CLIP_SIZE:
        _crctClip(IDX_CLIP_SCAN);
        _crctClip(IDX_CLIP_FEED);
        _crctOrgScan();
        _crctOrgFeed();
        break;
    case IDX_ORG_SCAN:
    case IDX_ORG_FEED:
        _crctOrgScan();
        _crctOrgFeed();
        break;
    // Centring moves only the offset. The origin depends on the size, which stays the same, so it
    // needs no correction here.
    case IDX_FIX_ORG:
        _crctClip(IDX_FIX_ORG);
        break;
    // Codes without a case leave the preset as it is.
    default:
        break;
    }
}

AbPrintAreaDelegator::Axis AbPrintAreaDelegator::_scan() const
{
    const double largest = i_infArea ? i_infArea->getMaxArea().getWidth() : 0.0;
    return {AbPropArea::AREA_SCAN, AbPropArea::AREA_X, AbPropArea::ORG_X, AbPropArea::FIX_ORG_SCAN, i_dMinAreaScan,
            largest};
}

AbPrintAreaDelegator::Axis AbPrintAreaDelegator::_feed() const
{
    const double largest = i_infArea ? i_infArea->getMaxArea().getHeight() : 0.0;
    return {AbPropArea::AREA_FEED, AbPropArea::AREA_Y, AbPropArea::ORG_Y, AbPropArea::FIX_ORG_FEED, i_dMinAreaFeed,
            largest};
}

double AbPrintAreaDelegator::_get(const char* key) const
{
    if (!i_propArea)
        throw std::logic_error("the print-area corrections have no preset");
    return i_propArea->getDouble(QString::fromLatin1(key));
}

void AbPrintAreaDelegator::_put(const char* key, double value)
{
    if (!i_propArea)
        throw std::logic_error("the print-area corrections have no preset");
    // A value set to 0 is written as the whole number 0, every other one as a double, also
    // where the stored number is the same (a stored "0.0" becomes "0").
    const QString name = QString::fromLatin1(key);
    if (value == 0.0)
        i_propArea->set(name, qint32(0));
    else
        i_propArea->set(name, value);
}

// Corrects an entered size and keeps the offset where it can. With a minimum of 50 and a largest
// length of 1000, size 20 at offset 980 becomes 50, and the offset drops to 950 to make room. Size
// 700 at offset 400 is cut to 600 instead. A sum equal to the largest length is left alone.
void AbPrintAreaDelegator::_crctSize(const Axis& a)
{
    const double w = _get(a.size);
    const double x = _get(a.offset);
    if (w < a.minimum) {
        _put(a.size, a.minimum);
        if (a.minimum + x > a.largest)
            _put(a.offset, a.largest - a.minimum);
    } else if (w + x > a.largest) {
        _put(a.size, a.largest - x);
    }
}

// The counterpart of _crctSize(): here the size is kept and the offset gives way. With a largest
// length of 1000, size 700 at offset 400 ends at offset 300.
void AbPrintAreaDelegator::_crctOffset(const Axis& a)
{
    const double x = _get(a.offset);
    if (x < 0) {
        _put(a.offset, 0.0);
        return;
    }
    const double w = _get(a.size);
    if (w + x > a.largest)
        _put(a.offset, a.largest - w);
}

// Used when both offsets change at once. Unlike _crctOffset() it goes on after raising a negative
// offset to 0 and checks the far edge as well, reading the offset again because it may just have
// been written.
void AbPrintAreaDelegator::_crctMove(const Axis& a)
{
    if (_get(a.offset) < 0)
        _put(a.offset, 0.0);
    const double w = _get(a.size);
    if (w + _get(a.offset) > a.largest)
        _put(a.offset, a.largest - w);
}

// ----- standard

void PrintAreaDelegator::_crctClip(int code)
{
    switch (code) {
    case IDX_CLIP_SCAN:
        _crctSize(_scan());
        break;
    case IDX_CLIP_FEED:
        _crctSize(_feed());
        break;
    case IDX_CLIP_SCAN_OFFSET:
        _crctOffset(_scan());
        break;
    case IDX_CLIP_FEED_OFFSET:
        _crctOffset(_feed());
        break;
    case IDX_CLIP_OFFSET:
        _crctMove(_scan());
        _crctMove(_feed());
        break;
    default:
        break;
    }
}

namespace {
// Keeps the origin between 0 and the size of the print area: with a size of 600, an origin of 650
// becomes 600 and one of -5 becomes 0. It writes only when a limit is passed.
template <class Get, class Put>
void clampOrigin(const char* origin, const char* size, Get get, Put put)
{
    const double o = get(origin);
    if (o < 0)
        put(origin, 0.0);
    else if (o > get(size))
        put(origin, get(size));
}
} // namespace

void PrintAreaDelegator::_crctOrgScan()
{
    clampOrigin(AbPropArea::ORG_X, AbPropArea::AREA_SCAN, [this](const char* k) { return _get(k); },
                [this](const char* k, double v) { _put(k, v); });
}

void PrintAreaDelegator::_crctOrgFeed()
{
    clampOrigin(AbPropArea::ORG_Y, AbPropArea::AREA_FEED, [this](const char* k) { return _get(k); },
                [this](const char* k, double v) { _put(k, v); });
}

// ----- fixed origin

bool FixOrgPrintAreaDelegator::_isCentred(const Axis& a) const
{
    return i_propArea && i_propArea->getInteger(QString::fromLatin1(a.fixed)) == AbPropArea::IDX_FIX_CENTER;
}

// A centred axis gets its offset from its size, (largest - size) / 2, so 600 of 1000 gives 200. An
// axis that is not centred follows the shared corrections.
void FixOrgPrintAreaDelegator::_crctClip(int code)
{
    const auto centre = [this](const Axis& a) { _put(a.offset, (a.largest - _get(a.size)) / 2.0); };
    const auto size = [&](const Axis& a) {
        if (!_isCentred(a)) {
            _crctSize(a);
            return;
        }
        const double w = _get(a.size);
        // A size outside the limits is set to the limit and the offset is worked out from that
        // limit. At the largest length no margin is left, so the offset is 0.
        if (w < a.minimum) {
            _put(a.size, a.minimum);
            _put(a.offset, (a.largest - a.minimum) / 2.0);
        } else if (w > a.largest) {
            _put(a.size, a.largest);
            _put(a.offset, 0.0);
        } else {
            centre(a);
        }
    };
    const auto offset = [&](const Axis& a) {
        if (!_isCentred(a)) {
            _crctOffset(a);
            return;
        }
        // A negative offset on a centred axis gives the whole largest length.
        if (_get(a.offset) < 0) {
            _put(a.offset, 0.0);
            _put(a.size, a.largest);
        }
    };
    const auto move = [&](const Axis& a) {
        if (_isCentred(a))
            centre(a);
        else
            _crctMove(a);
    };
    switch (code) {
    case IDX_FIX_ORG:
        // Scan is tested first, so if both axes were stored as centred, only scan would be moved
        // here.
        if (_isCentred(_scan()))
            centre(_scan());
        else if (_isCentred(_feed()))
            centre(_feed());
        break;
    case IDX_CLIP_SCAN:
        size(_scan());
        break;
    case IDX_CLIP_FEED:
        size(_feed());
        break;
    case IDX_CLIP_SCAN_OFFSET:
        offset(_scan());
        break;
    case IDX_CLIP_FEED_OFFSET:
        offset(_feed());
        break;
    case IDX_CLIP_OFFSET:
        move(_scan());
        move(_feed());
        break;
    default:
        break;
    }
}

// The origin is put in the middle of the print area, whatever was stored before: a width of 600
// gives 300.
void FixOrgPrintAreaDelegator::_crctOrgScan()
{
    _put(AbPropArea::ORG_X, _get(AbPropArea::AREA_SCAN) / 2.0);
}

void FixOrgPrintAreaDelegator::_crctOrgFeed()
{
    _put(AbPropArea::ORG_Y, _get(AbPropArea::AREA_FEED) / 2.0);
}

// ----- detection

void DetectPrintAreaDelegator::_crctClip(int code)
{
    // Writes the limited size and also returns it, so that the offset can be worked out from the
    // corrected value. The upper limit is applied last and wins if the two conflict.
    const auto clampSize = [this](const Axis& a) {
        double w = _get(a.size);
        if (w < a.minimum)
            w = a.minimum;
        if (w > a.largest)
            w = a.largest;
        _put(a.size, w);
        return w;
    };
    // Scan is centred on the table, so a width of 600 out of 1000 gets offset 200, while feed
    // starts at offset 0. Offset codes change nothing, as the offsets follow from the size.
    if (code == IDX_CLIP_SCAN) {
        const Axis a = _scan();
        _put(a.offset, (a.largest - clampSize(a)) / 2.0);
    } else if (code == IDX_CLIP_FEED) {
        const Axis a = _feed();
        clampSize(a);
        _put(a.offset, 0.0);
    }
}

// The origin is held at the corner of the print area, so an origin stored earlier is replaced by
// 0.
void DetectPrintAreaDelegator::_crctOrgScan()
{
    _put(AbPropArea::ORG_X, 0.0);
}

void DetectPrintAreaDelegator::_crctOrgFeed()
{
    _put(AbPropArea::ORG_Y, 0.0);
}

} // namespace rip
