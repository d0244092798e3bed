#pragma once

#include <QImage>
#include <QString>

#include <QtGlobal>

namespace rip {

// Reads and writes image files anywhere on disk with Qt's image readers and writers, chosen by
// the file's suffix: whole images, images subsampled by taking every n-th pixel in both
// directions (job previews and thumbnails), and images written at the highest quality.
// Every failure goes to the program-wide handler; the results are a null image or false.
class ImageUtil final
{
public:
    ImageUtil() = delete;

    // The whole image; null when the file is missing or unreadable.
    static QImage getImage(const QString& path);
    // Every n-th pixel of image 0 in both directions, from offsets 0 and 0 (ceil(w/n) by
    // ceil(h/n) pixels); null when missing, when no reader serves the suffix, or on failure.
    static QImage getSubsamplingImage(const QString& path, qint32 n);
    // Written at the highest quality; false after a reported failure (no writer for the suffix
    // is reported as an abnormal return).
    static bool saveImage(const QString& path, const QImage& image);
    static bool saveImage(const QImage& image, const QString& path) { return saveImage(path, image); }
    // Every n-th pixel written; false when no writer serves the suffix or on failure.
    static bool saveSubsamplingImage(const QString& path, qint32 n, const QImage& image);
    static bool saveSubsamplingImage(const QImage& image, qint32 n, const QString& path)
    {
        return saveSubsamplingImage(path, n, image);
    }

    // Every n-th pixel of an image (n below 1 counts as 1).
    static QImage subsample(const QImage& image, qint32 n);

private:
    static QString _getFileExtension(const QString& name);
    static bool _isFileExist(const QString& path);
};

} // namespace rip
