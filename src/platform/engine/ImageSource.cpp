/*
 * Decodes one page of an image through QImageReader and describes it, scales it for a preview or
 * serves it as CMYK rows. Each of these goes through readPage, which turns reader warnings and
 * oversized pages into an EngineError. An ImageSource converts the whole page in its constructor
 * and keeps it at its own size; read then resamples it band by band, each call going on at the row
 * where the last one stopped. The library's entry hands out one object that forwards to these
 * functions.
 */
#include "platform/engine/ImageSource.h"

#include "platform/engine/ColorEngine.h"
#include "platform/engine/EnginePipe.h"
#include "platform/include/ImageResolution.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::engine {

namespace {

// What the image readers complain of while one image is read: a reader that meets a cut-off or
// damaged file often still hands out an image, grey where the data ended.
QStringList* c_pComplaints = nullptr;
QtMessageHandler c_fnPrevious = nullptr;

// Warnings and worse are kept for readPage while a list is set; debug and info messages go on to
// the handler installed before.
void collectComplaint(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (c_pComplaints && type != QtDebugMsg && type != QtInfoMsg) {
        c_pComplaints->append(text);
        return;
    }
    if (c_fnPrevious)
        c_fnPrevious(type, context, text);
}

// List and former handler are single globals, so only one scope may live at a time: a nested one
// would take the outer one's list away.
struct ComplaintScope
{
    QStringList complaints;
    ComplaintScope()
    {
        c_pComplaints = &complaints;
        c_fnPrevious = qInstallMessageHandler(collectComplaint);
    }
    ~ComplaintScope()
    {
        qInstallMessageHandler(c_fnPrevious);
        c_pComplaints = nullptr;
    }
};

QImage readPage(const QString& path, int page, qint64 maxPixels)
{
    ComplaintScope scope;
    QImageReader r(path);
    r.setDecideFormatFromContent(true);
    r.setAutoTransform(false);
    // Qt counts from 0, so page 3 is image 2. Page 1 needs no jump, which a format with a single
    // image may not support.
    if (page > 1 && !r.jumpToImage(page - 1))
        throw EngineError(ERR_INPUT, QStringLiteral("The image has no page %1").arg(page));
    const QSize size = r.size();
    // Checked before read allocates the pixels, and in 64 bits: 50000 x 50000 is 2,500,000,000,
    // too much for an int. A reader that cannot tell the size beforehand is caught by the second
    // check, after decoding.
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels)
        throw EngineError(ERR_LIMIT, QStringLiteral("An image of %1 x %2 pixels exceeds the engine's limit of %3 pixels")
                                         .arg(size.width()).arg(size.height()).arg(maxPixels));
    QImage img = r.read();
    if (img.isNull())
        throw EngineError(ERR_DAMAGED, QStringLiteral("The image cannot be read: %1").arg(r.errorString()));
    if (!scope.complaints.isEmpty())
        throw EngineError(ERR_DAMAGED, QStringLiteral("The image is damaged or cut off: %1").arg(scope.complaints.first()));
    if (qint64(img.width()) * img.height() > maxPixels)
        throw EngineError(ERR_LIMIT, QStringLiteral("An image of %1 x %2 pixels exceeds the engine's limit").arg(img.width()).arg(img.height()));
    return img;
}

// Also true for a colour format whose pixels all happen to be gray; such an image becomes black
// ink alone and skips the colour conversion.
bool isGray(const QImage& img)
{
    return img.format() == QImage::Format_Grayscale8 || img.format() == QImage::Format_Grayscale16 ||
           img.format() == QImage::Format_Mono || img.format() == QImage::Format_MonoLSB || img.isGrayscale();
}

} // namespace

ImageInfo ImageSource::probe(const QString& path)
{
    ImageInfo info;
    QImageReader r(path);
    r.setDecideFormatFromContent(true);
    // A count of 0 or less, as from a format that cannot tell it, becomes one page.
    info.pages = std::max(1, r.imageCount());
    const QImage img = readPage(path, 1, std::numeric_limits<qint64>::max() / 2);
    info.pixels = img.size();
    if (const std::optional<StatedResolution> stated = readStatedResolution(path)) {
        info.dpiX = stated->dpiX;
        info.dpiY = stated->dpiY;
    } else {
        // Qt gives dots per metre and an inch is 0.0254 m: 11811 becomes 299.9994 dpi. A value of
        // 0 keeps the default of 72.
        if (img.dotsPerMeterX() > 0)
            info.dpiX = img.dotsPerMeterX() * 0.0254;
        if (img.dotsPerMeterY() > 0)
            info.dpiY = img.dotsPerMeterY() * 0.0254;
    }
    info.space = isGray(img) ? ImageInfo::Gray : ImageInfo::Rgb;
    return info;
}

QImage ImageSource::readScaled(const QString& path, int page, QSize outSize, qint64 maxPixels)
{
    QImage img = readPage(path, page, maxPixels);
    img = isGray(img) ? img.convertToFormat(QImage::Format_Grayscale8) : img.convertToFormat(QImage::Format_RGB888);
    if (img.size() != outSize)
        img = img.scaled(outSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

ImageSource::ImageSource(const QString& path, int page, QSize outSize, qint64 maxPixels, ColorEngine& color)
    : i_szOut(outSize)
{
    // Checked before the file is opened; read divides by both sides, so neither may be 0.
    if (outSize.isEmpty())
        throw EngineError(ERR_TICKET, QStringLiteral("The image has no size at the output"));
    if (qint64(outSize.width()) * outSize.height() > maxPixels)
        throw EngineError(ERR_LIMIT, QStringLiteral("A page of %1 x %2 pixels exceeds the engine's limit of %3 pixels")
                                         .arg(outSize.width()).arg(outSize.height()).arg(maxPixels));
    QImage img = readPage(path, page, maxPixels);
    i_szSrc = img.size();
    const int w = img.width();
    const int h = img.height();
    i_cmyk.resize(size_t(qint64(w) * h * 4));
    if (isGray(img)) {
        img = img.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < h; ++y) {
            const uchar* src = img.constScanLine(y);
            quint8* dst = i_cmyk.data() + qint64(y) * w * 4;
            for (int x = 0; x < w; ++x) {
                dst[x * 4] = dst[x * 4 + 1] = dst[x * 4 + 2] = 0;
                // Gray measures light and ink is its inverse: 0 gives full black (255), 200 gives
                // 55.
                dst[x * 4 + 3] = quint8(255 - src[x]);
            }
        }
        i_bDevice = false; // black ink as the file asks; matched like CMYK
    } else {
        img = img.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < h; ++y) {
            color.convertRgb(img.constScanLine(y), i_cmyk.data() + qint64(y) * w * 4, w, true);
            if (y % 256 == 0)
                EnginePipe::checkStop();
        }
        i_bDevice = true;
    }
    // Plate i is channel i of i_cmyk, the order in which read writes them.
    for (int i = 0; i < 4; ++i) {
        SourcePlate p;
        p.kind = SourcePlate::Process;
        p.process = i;
        i_plt_l.append(p);
    }
}

// Each row goes out as four plates one after the other, channel ch of row r at (r * 4 + ch) * ow,
// so out must hold count * 4 * ow bytes. There is no way back to earlier rows.
void ImageSource::read(int count, quint8* out)
{
    const int ow = i_szOut.width();
    const int oh = i_szOut.height();
    const int sw = i_szSrc.width();
    const int sh = i_szSrc.height();
    // Bilinear sampling at the centres of the output pixels.
    std::vector<int> x0(static_cast<size_t>(ow));
    std::vector<int> fx(static_cast<size_t>(ow));
    for (int x = 0; x < ow; ++x) {
        // From 4 pixels to 2, x = 0 samples at 0.5 and x = 1 at 2.5. From 2 to 4, x = 0 would fall
        // at -0.25; the clamp makes it 0, so the border pixel is repeated.
        const double s = std::clamp((x + 0.5) * sw / ow - 0.5, 0.0, double(sw - 1));
        x0[size_t(x)] = int(s);
        // The right neighbour's weight in 256ths, 0 to 255: a position of 2.5 gives 128.
        fx[size_t(x)] = int((s - int(s)) * 256);
    }
    for (int r = 0; r < count; ++r) {
        const int y = i_nRow + r;
        const double s = std::clamp((y + 0.5) * sh / oh - 0.5, 0.0, double(sh - 1));
        const int y0 = int(s);
        const int y1 = std::min(y0 + 1, sh - 1);
        const int fy = int((s - y0) * 256);
        const quint8* a = i_cmyk.data() + qint64(y0) * sw * 4;
        const quint8* b = i_cmyk.data() + qint64(y1) * sw * 4;
        for (int ch = 0; ch < 4; ++ch) {
            quint8* dst = out + (qint64(r) * 4 + ch) * ow;
            for (int x = 0; x < ow; ++x) {
                const int xa = x0[size_t(x)];
                // The last column has no right neighbour; its weight is 0 there, and the bound
                // keeps the access inside the row.
                const int xb = std::min(xa + 1, sw - 1);
                const int f = fx[size_t(x)];
                const int top = a[xa * 4 + ch] * (256 - f) + a[xb * 4 + ch] * f;
                const int bot = b[xa * 4 + ch] * (256 - f) + b[xb * 4 + ch] * f;
                // Both weightings together scale by 65536, and 32768 rounds to the nearest value.
                // Four samples of 255 make 16,711,680, which fits an int and comes back as 255.
                dst[x] = quint8((top * (256 - fy) + bot * fy + 32768) >> 16);
            }
        }
    }
    i_nRow += count;
}

namespace {

class QtImageReaders final : public ImageReaders
{
public:
    ImageInfo probe(const QString& path) const override { return ImageSource::probe(path); }
    std::unique_ptr<RowSource> open(const QString& path, int page, QSize outSize, qint64 maxPixels, ColorEngine& color) const override
    {
        return std::make_unique<ImageSource>(path, page, outSize, maxPixels, color);
    }
    PreviewImage readScaled(const QString& path, int page, QSize outSize, qint64 maxPixels) const override
    {
        const QImage img = ImageSource::readScaled(path, page, outSize, maxPixels);
        PreviewImage out;
        out.width = img.width();
        out.height = img.height();
        out.gray = img.format() == QImage::Format_Grayscale8;
        out.stride = img.bytesPerLine();
        // Copies the bytes, since img ends with this method. Qt pads its rows to four bytes, so 5
        // RGB pixels take 16 bytes, not 15, and row() must step by stride.
        out.bytes = QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        return out;
    }
};

} // namespace

} // namespace platform::engine

const platform::engine::ImageReaders* kivImageReaders()
{
    static const platform::engine::QtImageReaders readers;
    return &readers;
}
