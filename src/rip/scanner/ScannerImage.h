#pragma once

#include <QByteArray>
#include <QImage>

namespace rip {

// The image a scan delivers: the scanner library gives its size and resolutions, then its rows
// of blue, green, red bytes. Filled on the worker thread that fetches the image and handed to
// the scanner preview afterwards.
//
// The library's sizes and offsets are checked: a size that is not positive or beyond
// MAX_IMAGE_EDGE (or MAX_IMAGE_PIXELS in all) makes no image, and only the pixels of a data
// call that lie in the image and in the given line are taken.
class ScannerImage final {
public:
    static constexpr int MAX_IMAGE_EDGE = 32768;
    static constexpr qint64 MAX_IMAGE_PIXELS = qint64(1) << 28;

    ScannerImage() = default;

    // Stores the two resolutions and makes an empty (white) image of width x height.
    void notifyImegeSize(int scanDpi, int feedDpi, int width, int height);
    // Sets the pixels (x + i, y), i from 0 to count - 1, from bytes 3 (x + i) .. 3 (x + i) + 2
    // of the line (blue, green, red; unsigned).
    void notifyImegeData(int x, int y, int count, const QByteArray& line);

    // The image (null until a size was given), and the resolutions (0 until then).
    QImage getScannerImage() const { return i_imgScanner; }
    int getScanDpi() const { return i_dpiScan; }
    int getFeedDpi() const { return i_dpiFeed; }
    // Back to no image and resolutions 0.
    void initScannerImage();

private:
    QImage i_imgScanner;
    int i_dpiScan = 0;
    int i_dpiFeed = 0;
};

} // namespace rip
