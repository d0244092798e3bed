/*
 * Paints a stored picture in two steps: paintImage() fills the inner area white and asks
 * fitImage() where the picture goes. Both are static and take the size and insets as arguments, so
 * they also serve painters other than this widget's.
 */
#include "cmn/widgets/ImageComponent.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace cmn {

ImageComponent::ImageComponent(QWidget* parent)
    : ImageComponent(QImage(), parent)
{
}

ImageComponent::ImageComponent(const QImage& image, QWidget* parent)
    : QFrame(parent)
    , i_oImage(image)
{
}

void ImageComponent::setImage(const QImage& image)
{
    i_oImage = image;
    update();
}

QRect ImageComponent::fitImage(const QSize& area, const QMargins& insets, const QSize& image)
{
    // Also keeps the divisions below from dividing by zero.
    if (image.isEmpty())
        return QRect();
    const int innerW = area.width() - insets.left() - insets.right() - 1;
    const int innerH = area.height() - insets.top() - insets.bottom() - 1;
    if (innerW <= 0 || innerH <= 0)
        return QRect();
    // An area of 201 x 101 without insets leaves 200 x 100. A 400 x 100 picture gets the smaller
    // ratio 0.5 and is drawn 200 x 50 at (0, 25).
    const double scale = std::min(static_cast<double>(innerW) / image.width(),
                                  static_cast<double>(innerH) / image.height());
    const int drawW = static_cast<int>(scale * image.width());
    const int drawH = static_cast<int>(scale * image.height());
    return QRect(insets.left() + (innerW - drawW) / 2, insets.top() + (innerH - drawH) / 2, drawW, drawH);
}

QRect ImageComponent::paintImage(QPainter& painter, const QSize& area, const QMargins& insets, const QImage& image)
{
    const int innerW = area.width() - insets.left() - insets.right() - 1;
    const int innerH = area.height() - insets.top() - insets.bottom() - 1;
    if (innerW > 0 && innerH > 0)
        painter.fillRect(QRect(insets.left(), insets.top(), innerW, innerH), Qt::white);
    const QRect target = fitImage(area, insets, image.size());
    // A very thin picture can truncate to a side of 0; then only the white area shows.
    if (!target.isEmpty())
        painter.drawImage(target, image);
    return target;
}

void ImageComponent::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // Without a picture only the frame is drawn, with no white area.
    if (i_oImage.isNull())
        return;
    if (width() <= 0 || height() <= 0) {
        QTimer::singleShot(0, this, [this] { update(); });
        return;
    }
    QPainter painter(this);
    paintImage(painter, size(), contentsMargins(), i_oImage);
}

} // namespace cmn
