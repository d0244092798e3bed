#pragma once

// TIFF, BMP and JPEG input through Qt's image readers: the image is read once at its own
// size (refused beforehand when it is larger than the limits allow), turned into CMYK and
// resampled to the output size band by band. Part of the image library the engine loads at
// its first image (ImageReaders.h).

#include "platform/engine/ImageReaders.h"
#include "platform/engine/RowSource.h"

#include <QImage>
#include <QSize>

namespace platform::engine {

class ImageSource final : public RowSource
{
public:
    // Size, resolution, page count and colour space without reading the pixels.
    static ImageInfo probe(const QString& path);

    // Reads page (1-based) of the image and serves it at outSize. maxPixels bounds both the
    // image and the output. color converts RGB to the device; gray becomes black ink.
    ImageSource(const QString& path, int page, QSize outSize, qint64 maxPixels, ColorEngine& color);
    int width() const override { return i_szOut.width(); }
    int height() const override { return i_szOut.height(); }
    const QList<SourcePlate>& plates() const override { return i_plt_l; }
    bool deviceValues() const override { return i_bDevice; }
    void read(int count, quint8* out) override;

    // The image converted for a preview: RGB or gray at outSize (the pre-RIP reads it so).
    static QImage readScaled(const QString& path, int page, QSize outSize, qint64 maxPixels);

private:
    QSize i_szOut;
    bool i_bDevice = true;
    int i_nRow = 0;
    QList<SourcePlate> i_plt_l;
    std::vector<quint8> i_cmyk; // the image in CMYK at its own size, interleaved
    QSize i_szSrc;
};

} // namespace platform::engine
