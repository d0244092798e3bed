#pragma once

// The resolution an image file states in its own header, read as the file states it: JPEG (the
// JFIF density, else the EXIF resolution), TIFF (the resolution of its first page), PNG (its
// physical pixel size) and BMP (its pixels per metre). Qt's image readers hand a resolution over
// as whole dots per metre, which puts a photo of 50 dpi at 50.013 or 49.987 dpi and its size off
// by a few hundredths of a millimetre; the size of an image is its pixels at this resolution.
//
// PNG and BMP count in pixels per metre, a whole number that cannot hold a resolution in dpi
// exactly: a count that is a whole dpi rounded to pixels per metre (1969 for 50 dpi) stands for
// that dpi.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <optional>

namespace platform {

struct StatedResolution
{
    double dpiX = 0.0;
    double dpiY = 0.0;
};

namespace imageresolution {

inline constexpr double METRES_PER_INCH = 0.0254;
inline constexpr double CM_PER_INCH = 2.54;

// Bytes of a file or of a segment by offset; fewer (or none) past its end.
using ReadAt = std::function<QByteArray(qint64 offset, qint64 size)>;

inline std::optional<StatedResolution> both(double x, double y)
{
    if (!(x > 0.0) || !(y > 0.0) || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return StatedResolution{x, y};
}

// Pixels per metre as dpi: the whole dpi it stands for, when it stands for one.
inline double dpiOfPixelsPerMetre(qint64 ppm)
{
    const double dpi = double(ppm) * METRES_PER_INCH;
    const double whole = std::round(dpi);
    return whole > 0.0 && std::llround(whole / METRES_PER_INCH) == ppm ? whole : dpi;
}

// The resolution of the first directory of a TIFF structure (a TIFF file, or the EXIF block of
// a JPEG file): XResolution and YResolution per ResolutionUnit (2 inch, the default; 3 cm;
// 1 none, which states no resolution).
inline std::optional<StatedResolution> fromTiff(const ReadAt& at)
{
    const QByteArray head = at(0, 8);
    if (head.size() < 8)
        return std::nullopt;
    const bool little = head.startsWith("II");
    if (!little && !head.startsWith("MM"))
        return std::nullopt;
    const auto u16 = [little](const char* p) {
        return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    };
    const auto u32 = [little](const char* p) {
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    if (u16(head.constData() + 2) != 42)
        return std::nullopt;
    const qint64 ifd = u32(head.constData() + 4);
    const QByteArray countBytes = at(ifd, 2);
    if (countBytes.size() < 2)
        return std::nullopt;
    const int count = u16(countBytes.constData());
    const QByteArray entries = at(ifd + 2, qint64(count) * 12);
    if (entries.size() < qint64(count) * 12)
        return std::nullopt;
    constexpr quint16 X_RESOLUTION = 282, Y_RESOLUTION = 283, RESOLUTION_UNIT = 296;
    constexpr quint16 SHORT = 3, RATIONAL = 5;
    double x = 0.0, y = 0.0;
    int unit = 2;
    for (int i = 0; i < count; ++i) {
        const char* e = entries.constData() + i * 12;
        const quint16 tag = u16(e), type = u16(e + 2);
        if ((tag == X_RESOLUTION || tag == Y_RESOLUTION) && type == RATIONAL) {
            const QByteArray r = at(u32(e + 8), 8);
            if (r.size() < 8 || u32(r.constData() + 4) == 0)
                return std::nullopt;
            (tag == X_RESOLUTION ? x : y) = double(u32(r.constData())) / double(u32(r.constData() + 4));
        } else if (tag == RESOLUTION_UNIT && type == SHORT) {
            unit = u16(e + 8);
        }
    }
    if (unit == 3)
        return both(x * CM_PER_INCH, y * CM_PER_INCH);
    return unit == 2 ? both(x, y) : std::nullopt;
}

inline std::optional<StatedResolution> fromJpeg(const ReadAt& at)
{
    std::optional<StatedResolution> exif;
    qint64 pos = 2;
    for (int segments = 0; segments < 1000; ++segments) {
        const QByteArray m = at(pos, 4);
        if (m.size() < 4 || quint8(m.at(0)) != 0xFF)
            break;
        const quint8 marker = quint8(m.at(1));
        if (marker == 0xFF) {  // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)  // the image data: no header follows
            break;
        const qint64 length = qFromBigEndian<quint16>(m.constData() + 2);
        if (length < 2)
            break;
        if (marker == 0xE0) {
            const QByteArray jfif = at(pos + 4, 12);
            if (jfif.size() >= 12 && jfif.startsWith(QByteArray("JFIF\0", 5))) {
                const int units = quint8(jfif.at(7));
                const double x = qFromBigEndian<quint16>(jfif.constData() + 8);
                const double y = qFromBigEndian<quint16>(jfif.constData() + 10);
                if (units == 1)
                    return both(x, y);
                if (units == 2)
                    return both(x * CM_PER_INCH, y * CM_PER_INCH);
            }
        } else if (marker == 0xE1 && !exif) {
            const qint64 start = pos + 4 + 6;
            const qint64 size = length - 2 - 6;
            if (at(pos + 4, 6) == QByteArray("Exif\0\0", 6) && size > 0)
                exif = fromTiff([&at, start, size](qint64 offset, qint64 n) {
                    return offset < 0 || offset >= size ? QByteArray() : at(start + offset, qMin(n, size - offset));
                });
        }
        pos += 2 + length;
    }
    return exif;
}

inline std::optional<StatedResolution> fromPng(const ReadAt& at)
{
    qint64 pos = 8;
    for (int chunks = 0; chunks < 10000; ++chunks) {
        const QByteArray c = at(pos, 8);
        if (c.size() < 8)
            break;
        const qint64 length = qFromBigEndian<quint32>(c.constData());
        const QByteArray type = c.mid(4, 4);
        if (type == "IDAT" || type == "IEND")
            break;
        if (type == "pHYs" && length == 9) {
            const QByteArray p = at(pos + 8, 9);
            if (p.size() < 9 || p.at(8) != 1)  // 1: pixels per metre; 0: an aspect ratio only
                return std::nullopt;
            return both(dpiOfPixelsPerMetre(qFromBigEndian<quint32>(p.constData())),
                        dpiOfPixelsPerMetre(qFromBigEndian<quint32>(p.constData() + 4)));
        }
        pos += 12 + length;
    }
    return std::nullopt;
}

inline std::optional<StatedResolution> fromBmp(const ReadAt& at)
{
    const QByteArray h = at(14, 32);
    if (h.size() < 32 || qFromLittleEndian<quint32>(h.constData()) < 40)
        return std::nullopt;
    const qint32 x = qFromLittleEndian<qint32>(h.constData() + 24);
    const qint32 y = qFromLittleEndian<qint32>(h.constData() + 28);
    if (x <= 0 || y <= 0)
        return std::nullopt;
    return both(dpiOfPixelsPerMetre(x), dpiOfPixelsPerMetre(y));
}

} // namespace imageresolution

// The resolution the image file states, in dpi across and down; none when it states none (or
// is no JPEG, TIFF, PNG or BMP file).
inline std::optional<StatedResolution> readStatedResolution(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const imageresolution::ReadAt at = [&f](qint64 offset, qint64 size) {
        if (offset < 0 || size <= 0 || !f.seek(offset))
            return QByteArray();
        return f.read(qMin<qint64>(size, 1 << 20));
    };
    const QByteArray magic = at(0, 8);
    if (magic.startsWith("\xff\xd8"))
        return imageresolution::fromJpeg(at);
    if (magic.startsWith("II*") || magic.startsWith(QByteArray("MM\0*", 4)))
        return imageresolution::fromTiff(at);
    if (magic == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return imageresolution::fromPng(at);
    if (magic.startsWith("BM"))
        return imageresolution::fromBmp(at);
    return std::nullopt;
}

} // namespace platform
