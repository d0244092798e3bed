// The job drawer keeps a picture it has drawn in XOR with white and puts it down again from
// there while picture, transform and device stay the same: the device must come out exactly as
// Qt's own XOR draw of the picture leaves it, on the first draw and on every later one, and a
// changed picture or transform is drawn afresh. The frames of further copies and panels, which
// it fills in XOR with white itself, must come out as Qt fills them.

#include "PreviewTestSupport.h"

#include "rip/editor/image/preview/JobDrawer.h"

#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

using previewtest::PreviewTest;
using previewtest::Shape;

constexpr QSize DEVICE(120, 90);

// Every pixel of its own, so that a pixel picked from the wrong place shows.
QImage pattern(const QSize& size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + seed) % 256, (y * 53 + seed * 3) % 256, (x * y + seed * 7) % 256));
    return image;
}

class KeptPictureTest : public PreviewTest
{
protected:
    // Draws onto a fresh copy of the ground with the painter in the preview's XOR with white.
    static QImage drawn(const QTransform& transform, const std::function<void(QPainter&)>& draw)
    {
        QImage device = pattern(DEVICE, 11);
        QPainter g(&device);
        rip::JobDrawer::setXorWhite(g);
        g.setTransform(transform);
        draw(g);
        g.end();
        return device;
    }
};

struct Case
{
    const char* name;
    QTransform transform;
};

TEST_F(KeptPictureTest, KeptPicturesComeOutAsQtDrawsThem)
{
    const auto job = jobs({Shape{0.0, 0.0, 37.0, 23.0, Qt::red, 1, {}, pattern(QSize(37, 23), 5)}}).first();
    const QImage picture = job->getJobImages()->at(0);
    ASSERT_FALSE(picture.isNull());
    auto v = viewer();
    const QList<Case> cases = {
        {"scaled down at a fraction of a dot", QTransform::fromScale(0.37, 0.41) * QTransform::fromTranslate(12.3, 7.6)},
        {"half size at whole dots", QTransform::fromScale(0.5, 0.5) * QTransform::fromTranslate(10.0, 10.0)},
        {"scaled up past the left and top edges", QTransform::fromScale(3.3, 2.7) * QTransform::fromTranslate(-5.5, -3.25)},
        {"scaled up past the right and bottom edges", QTransform::fromScale(2.9, 3.1) * QTransform::fromTranslate(70.4, 50.7)},
        {"mirrored", QTransform::fromScale(-1.7, 1.3) * QTransform::fromTranslate(80.2, 10.1)},
        {"turned by 90 degrees", QTransform().rotate(90) * QTransform::fromScale(1.6, 1.2) * QTransform::fromTranslate(60.5, 4.4)},
        {"turned by 270 degrees and mirrored",
         QTransform::fromScale(-1.0, 1.0) * QTransform().rotate(270) * QTransform::fromScale(1.25, 0.8)
             * QTransform::fromTranslate(30.0, 70.3)},
        {"unscaled", QTransform::fromTranslate(7.0, 9.0)},
        {"outside the device", QTransform::fromTranslate(500.0, 400.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rip::JobDrawer drawer(job);
        const QImage expected = drawn(c.transform, [&](QPainter& g) { g.drawImage(QPointF(0.0, 0.0), picture); });
        // The first draw keeps the picture, the second puts the kept one down.
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(drawn(c.transform, [&](QPainter& g) { drawer.drawJob(v.get(), g, 1); }), expected) << round;
    }

    // A part of the picture: the drawer's own source and destination.
    const cmn::RectDouble part(5.0, 3.0, 20.0, 12.0);
    const rip::JobDrawer::Partial partial = rip::JobDrawer::partialOf(picture.size(), cmn::DimDouble(37.0, 23.0), 0, false, part);
    ASSERT_FALSE(partial.source.isEmpty());
    rip::JobDrawer drawer(job);
    const QTransform scaled = QTransform::fromScale(1.45, 1.3) * QTransform::fromTranslate(20.6, 15.2);
    const QImage expected = drawn(scaled, [&](QPainter& g) {
        g.drawImage(QRect(QPoint(0, 0), partial.destination), picture, partial.source);
    });
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(drawn(scaled, [&](QPainter& g) { drawer.drawPartial(v.get(), g, 1, part); }), expected) << round;
}

// The kept picture goes once the transform or the picture changes.
TEST_F(KeptPictureTest, ChangedTransformOrPictureIsDrawnAfresh)
{
    const auto job = jobs({Shape{0.0, 0.0, 37.0, 23.0, Qt::red, 1, {}, pattern(QSize(37, 23), 5)}}).first();
    auto v = viewer();
    rip::JobDrawer drawer(job);
    const QTransform first = QTransform::fromScale(1.5, 1.5) * QTransform::fromTranslate(10.0, 10.0);
    drawn(first, [&](QPainter& g) { drawer.drawJob(v.get(), g, 1); });

    // Scrolled by one dot.
    const QTransform moved = first * QTransform::fromTranslate(1.0, 0.0);
    const QImage picture = job->getJobImages()->at(0);
    EXPECT_EQ(drawn(moved, [&](QPainter& g) { drawer.drawJob(v.get(), g, 1); }),
              drawn(moved, [&](QPainter& g) { g.drawImage(QPointF(0.0, 0.0), picture); }));

    // The picture itself changed (the drawer shares the job's pictures).
    (*job->getJobImages())[0] = pattern(QSize(37, 23), 99);
    const QImage changed = job->getJobImages()->at(0);
    const QImage expected = drawn(moved, [&](QPainter& g) { g.drawImage(QPointF(0.0, 0.0), changed); });
    EXPECT_NE(expected, drawn(moved, [&](QPainter& g) { g.drawImage(QPointF(0.0, 0.0), picture); }));
    EXPECT_EQ(drawn(moved, [&](QPainter& g) { drawer.drawJob(v.get(), g, 1); }), expected);
}

// A copy's frame: its fill written straight into the device, against the same fill and outline
// through Qt (a view transform that changes nothing leaves the drawing to Qt).
TEST_F(KeptPictureTest, FramesComeOutAsQtFillsThem)
{
    const auto job = jobs({Shape{0.0, 0.0, 37.0, 23.0, Qt::red, 1, {}, pattern(QSize(37, 23), 5)}}).first();
    auto v = viewer();
    rip::JobDrawer drawer(job);
    const QRectF rects[] = {
        {10.5, 5.5, 40.0, 20.0},   {10.49, 5.51, 40.02, 19.98}, {0.25, 0.75, 0.5, 0.5}, {2.5, 3.5, 0.0, 10.0},
        {-5.5, -3.2, 30.0, 20.0},  {100.3, 80.6, 50.0, 50.0},   {50.0, 10.0, -20.5, 15.2}, {400.0, 300.0, 5.0, 5.0},
    };
    const QTransform transforms[] = {
        QTransform(), QTransform::fromTranslate(3.5, -2.25), QTransform::fromScale(1.5, 0.75),
        QTransform::fromScale(0.8, 1.3) * QTransform::fromTranslate(-7.25, 4.5),
    };
    for (const QTransform& t : transforms) {
        for (const QRectF& r : rects) {
            SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4 at %5,%6 scaled %7,%8")
                             .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                             .arg(t.dx()).arg(t.dy()).arg(t.m11()).arg(t.m22()).toStdString());
            const QImage expected = drawn(t, [&](QPainter& g) {
                g.setViewport(QRect(QPoint(0, 0), DEVICE));
                g.setWindow(QRect(QPoint(0, 0), DEVICE));
                drawer.drawSimplicity(v.get(), g, r);
            });
            EXPECT_EQ(drawn(t, [&](QPainter& g) { drawer.drawSimplicity(v.get(), g, r); }), expected);
        }
    }
}

} // namespace
