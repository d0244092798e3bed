#pragma once

// The engine's readers of TIFF, BMP and JPEG input, which use Qt's image readers, live in a
// library of their own beside the program and are loaded at the first image: every other
// operation starts without QtGui and the many libraries it brings, some milliseconds of every
// start of the engine.

#include "platform/engine/RowSource.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

namespace platform::engine {

class ColorEngine;

// The library's file name in the engine's folder.
inline constexpr const char* KIV_IMAGE_LIBRARY = "libkivimage.so";

struct ImageInfo
{
    QSize pixels;
    double dpiX = 72;
    double dpiY = 72;
    int pages = 1;
    enum Space { Gray, Rgb, Cmyk } space = Rgb;
};

// An image for a preview: rows of RGB (three bytes a pixel) or of gray (one byte a pixel).
struct PreviewImage
{
    int width = 0;
    int height = 0;
    bool gray = false;
    qsizetype stride = 0;
    QByteArray bytes;
    const quint8* row(int y) const { return reinterpret_cast<const quint8*>(bytes.constData()) + y * stride; }
};

class ImageReaders
{
public:
    virtual ~ImageReaders() = default;
    // Size, resolution, page count and colour space without reading the pixels.
    virtual ImageInfo probe(const QString& path) const = 0;
    // Page (1-based) of the image served at outSize; maxPixels bounds both the image and the
    // output. color converts RGB to the device; gray becomes black ink.
    virtual std::unique_ptr<RowSource> open(const QString& path, int page, QSize outSize, qint64 maxPixels,
                                            ColorEngine& color) const = 0;
    // The image converted for a preview: RGB or gray at outSize.
    virtual PreviewImage readScaled(const QString& path, int page, QSize outSize, qint64 maxPixels) const = 0;

    // The readers of the library beside the program, loaded on the first call; throws
    // EngineError (a program missing) when the library is not there or not the engine's.
    static const ImageReaders& get();
};

} // namespace platform::engine

// The library's one entry.
extern "C" const platform::engine::ImageReaders* kivImageReaders();
