#pragma once

#include <QFrame>
#include <QImage>
#include <QRect>

namespace cmn {

// A picture scaled to fit the component with its proportions kept, centred on white inside
// the component's border less one pixel each way.
class ImageComponent : public QFrame
{
public:
    explicit ImageComponent(QWidget* parent = nullptr);
    explicit ImageComponent(const QImage& image, QWidget* parent = nullptr);

    QImage getImage() const { return i_oImage; }
    // Stores the picture and asks for a repaint.
    void setImage(const QImage& image);

    // Where a picture of that size is drawn inside an area of the given size and insets:
    // the inner area is the size less the insets less 1 pixel each way; the picture is scaled
    // by the smaller of the two ratios and centred (halves rounded toward zero). Empty when
    // there is nothing to draw.
    static QRect fitImage(const QSize& area, const QMargins& insets, const QSize& image);
    // Paints the white inner area and the fitted picture; returns where the picture went.
    static QRect paintImage(QPainter& painter, const QSize& area, const QMargins& insets, const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage i_oImage;
};

} // namespace cmn
