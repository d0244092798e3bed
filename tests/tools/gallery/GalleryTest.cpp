#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The screenshots the gallery writes, one per group of widgets.
const char* const SHOTS[] = {"entry_widgets", "lists", "images", "guidance_and_progress",
                             "viewer_mm", "viewer_inch", "tabs_and_split"};

// How many colours a picture holds (up to a limit): a blank window has one or two.
int colours(const QImage& image, int limit)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < limit; y += 2)
        for (int x = 0; x < image.width() && seen.size() < limit; x += 2)
            seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

} // namespace

TEST(GalleryTest, ScreenshotsOfEveryWidgetGroupAreWrittenUnderXvfb)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    ASSERT_FALSE(xvfbRun.isEmpty()) << "xvfb-run is missing: run scripts/setup.sh";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());

    QProcess gallery;
    gallery.setProcessChannelMode(QProcess::MergedChannels);
    // A display server of its own (-a: the first free number), on the real X platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    gallery.setProcessEnvironment(environment);
    gallery.start(xvfbRun, {QStringLiteral("-a"), QDir(testsupport::binDir()).filePath(QStringLiteral("tovra_gallery")),
                            out.path()});
    ASSERT_TRUE(gallery.waitForStarted(10000));
    if (!gallery.waitForFinished(60000)) {
        // xvfb-run ends its display server when it is asked to end.
        gallery.terminate();
        if (!gallery.waitForFinished(5000))
            gallery.kill();
        gallery.waitForFinished(5000);
        FAIL() << "the gallery did not finish: " << gallery.readAll().toStdString();
    }
    ASSERT_EQ(gallery.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gallery.exitCode(), 0) << gallery.readAll().toStdString();

    for (const char* shot : SHOTS) {
        SCOPED_TRACE(shot);
        const QImage image(QDir(out.path()).filePath(QString::fromLatin1(shot) + QStringLiteral(".png")));
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 200);
        EXPECT_GE(image.height(), 100);
        EXPECT_GE(colours(image, 8), 8) << "something is drawn";
    }
}
