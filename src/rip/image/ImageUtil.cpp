#include "rip/image/ImageUtil.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/lang/BOOLEAN.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/logging/IfInstallation.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <stdexcept>

namespace rip {

namespace {

// The highest quality setting of the writers (compression quality 1.0).
constexpr int BEST_QUALITY = 100;

bool hasReader(const QString& suffix)
{
    return !suffix.isNull() && QImageReader::supportedImageFormats().contains(suffix.toLatin1());
}

bool hasWriter(const QString& suffix)
{
    return !suffix.isNull() && QImageWriter::supportedImageFormats().contains(suffix.toLatin1());
}

} // namespace

QString ImageUtil::_getFileExtension(const QString& name)
{
    const QString fileName = QFileInfo(name).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == fileName.size() - 1)
        return QString();
    return fileName.mid(dot + 1).toLower();
}

bool ImageUtil::_isFileExist(const QString& path)
{
    return IfInstallation::isFileExist(path);
}

QImage ImageUtil::subsample(const QImage& image, qint32 n)
{
    if (n <= 1 || image.isNull())
        return image;
    const int w = (image.width() + n - 1) / n;
    const int h = (image.height() + n - 1) / n;
    const QImage src = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                          : QImage::Format_RGB32);
    QImage out(w, h, src.format());
    out.setDotsPerMeterX(src.dotsPerMeterX() / n);
    out.setDotsPerMeterY(src.dotsPerMeterY() / n);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y * n));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = in[x * n];
    }
    return out;
}

QImage ImageUtil::getImage(const QString& path)
{
    try {
        if (!_isFileExist(path))
            return QImage();
        QImageReader reader(path);
        QImage image = reader.read();
        if (image.isNull())
            throw std::runtime_error(QStringLiteral("cannot read image %1: %2")
                                         .arg(path, reader.errorString()).toStdString());
        return image;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return QImage();
    }
}

QImage ImageUtil::getSubsamplingImage(const QString& path, qint32 n)
{
    try {
        if (!_isFileExist(path))
            return QImage();
        const QString suffix = _getFileExtension(path);
        if (!hasReader(suffix))
            return QImage();
        QImageReader reader(path, suffix.toLatin1());
        QImage image = reader.read();
        if (image.isNull())
            throw std::runtime_error(QStringLiteral("cannot read image %1: %2")
                                         .arg(path, reader.errorString()).toStdString());
        return subsample(image, n);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return QImage();
    }
}

bool ImageUtil::saveImage(const QString& path, const QImage& image)
{
    try {
        const QString suffix = _getFileExtension(path);
        if (!hasWriter(suffix))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("no image writer for %1").arg(path));
        QImageWriter writer(path, suffix.toLatin1());
        writer.setQuality(BEST_QUALITY);
        if (!writer.write(image))
            throw std::runtime_error(QStringLiteral("cannot write image %1: %2")
                                         .arg(path, writer.errorString()).toStdString());
        return true;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool ImageUtil::saveSubsamplingImage(const QString& path, qint32 n, const QImage& image)
{
    try {
        const QString suffix = _getFileExtension(path);
        if (!hasWriter(suffix))
            return false;
        QImageWriter writer(path, suffix.toLatin1());
        if (!writer.write(subsample(image, n)))
            throw std::runtime_error(QStringLiteral("cannot write image %1: %2")
                                         .arg(path, writer.errorString()).toStdString());
        return true;
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
