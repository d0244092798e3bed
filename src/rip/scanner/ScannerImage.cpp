#include "rip/scanner/ScannerImage.h"

#include <algorithm>

namespace rip {

void ScannerImage::notifyImegeSize(int scanDpi, int feedDpi, int width, int height)
{
    i_dpiScan = scanDpi;
    i_dpiFeed = feedDpi;
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_EDGE || height > MAX_IMAGE_EDGE ||
        qint64(width) * height > MAX_IMAGE_PIXELS) {
        i_imgScanner = QImage();
        return;
    }
    i_imgScanner = QImage(width, height, QImage::Format_RGB32);
    if (!i_imgScanner.isNull())
        i_imgScanner.fill(Qt::white);
}

void ScannerImage::notifyImegeData(int x, int y, int count, const QByteArray& line)
{
    if (i_imgScanner.isNull() || y < 0 || y >= i_imgScanner.height() || x < 0 || count <= 0)
        return;
    // Pixels beyond the image's right edge or the end of the line are not there to take.
    const qint64 inImage = qint64(i_imgScanner.width()) - x;
    const qint64 inLine = line.size() / 3 - qint64(x);
    const qint64 n = std::min<qint64>({qint64(count), inImage, inLine});
    if (n <= 0)
        return;
    QRgb* row = reinterpret_cast<QRgb*>(i_imgScanner.scanLine(y));
    const uchar* bytes = reinterpret_cast<const uchar*>(line.constData());
    for (qint64 i = 0; i < n; ++i) {
        const qint64 at = 3 * (x + i);
        row[x + i] = qRgb(bytes[at + 2], bytes[at + 1], bytes[at]);
    }
}

void ScannerImage::initScannerImage()
{
    i_imgScanner = QImage();
    i_dpiScan = 0;
    i_dpiFeed = 0;
}

} // namespace rip
