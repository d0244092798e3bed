#pragma once

// The surroundings of the layout preview in the tests: the job editor's controller bound to the
// roll printer (1000 mm media), jobs with real preview pictures (one colour per page, or a
// picture of the caller's), the layout holding them, and viewers at 1 dot per mm.

#include "rip/editor/EditorTestSupport.h"

#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/IfLayoutMediator.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/viewer/AbStrategicViewerPainter.h"
#include "rip/viewer/StrategicViewer.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace previewtest {

using editortest::L;

// One job: its offset and size in mm, the colour of its pictures (one per page), and what else
// its edit document says.
struct Shape
{
    double x = 0.0;
    double y = 0.0;
    double width = 40.0;
    double height = 20.0;
    QColor color = QColor(255, 0, 0);
    int pages = 1;
    std::function<void(rip::XmlEdit&)> more = {};
    // A picture of its own instead of the plain colour.
    QImage picture = {};
    // Tile placements: tile number and offset.
    QList<QPair<QPoint, cmn::PtDouble>> tiles = {};
};

// What the preview reported to the layout tab, in order.
class RecordingMediator final : public rip::IfLayoutMediator
{
public:
    void reportChangePrevMove() override { reports.append(L("move")); }
    void reportChangePrevScale() override { reports.append(L("scale")); }
    void reportChangePrevSelected() override { reports.append(L("selected")); }
    void reportEndPrevMotion() override { reports.append(L("end")); }
    void reportShowAdvice(const QString& text) override
    {
        reports.append(L("advice"));
        advice.append(text);
    }
    QStringList reports;
    QStringList advice;
};

// The editor printer's status as the preview reads it: the media width of the setup, the
// status the test gives, the media view and advice of the workstation.
class PreviewStat final : public rip::AbPrnStatControler
{
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    bool init() override { return true; }
    double getValidScan() override
    {
        return i_propSetup ? i_propSetup->getDouble(QString::fromLatin1(rip::AbPropPrnSetup::USER_MEDIA_WIDTH)) : 0.0;
    }
    void showMediaStatusView() override { ++mediaViews; }
    QString getInvalidMediaMessage() const override { return QStringLiteral("The media width of Roll 1 is 0."); }
    void setSetup(std::shared_ptr<rip::AbPropPrnSetup> s) { i_propSetup = std::move(s); }
    void setStatus(std::shared_ptr<rip::AbPrnStat> s) { i_statPrn = std::move(s); }
    int mediaViews = 0;
};

class PreviewTest : public editortest::EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        i_env->setLengthUnit(0);
        setMedia(false, 1000.0, 0.0, 0.0);
        previewStat->setSetup(setup);
        rip::PrnStatControlers::disposeInstance();
        rip::PrnStatControlers::setControlerFactory(
            [this](int n) -> std::shared_ptr<rip::AbPrnStatControler> { return n == editortest::ROLL ? previewStat : nullptr; });
        controler().setMethod(0);
        controler().setPrinterNo(editortest::ROLL);
        area = newDoc<rip::XmlAreaV>(editortest::ROLL);
        layout = std::make_shared<rip::XmlLayout>();
        print = std::make_shared<rip::XmlPrint>();
    }

    // A picture of the given pixels in one colour, the left half a little darker when marked
    // (so that its orientation shows).
    static QImage plain(const QColor& color, const QSize& size = QSize(40, 20))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }

    // Tiles a job: the column widths and row heights over the work area, the print order and
    // list; no rotation, overlap, cut line or numbers.
    static void tile(rip::XmlEdit& e, const QList<double>& widths, const QList<double>& heights,
                     const cmn::RectDouble& work, int order = 0, const QList<QPoint>& printed = {})
    {
        e.setTiling(true);
        e.setTileScanDivision(int(widths.size()));
        e.setTileFeedDivision(int(heights.size()));
        rip::XmlEdit::DoubleArray w;
        rip::XmlEdit::DoubleArray h;
        for (const double v : widths)
            w.append(v);
        for (const double v : heights)
            h.append(v);
        e.setTileScanPositions(std::make_shared<rip::XmlEdit::DoubleArray>(w));
        e.setTileFeedPositions(std::make_shared<rip::XmlEdit::DoubleArray>(h));
        rip::XmlEdit::TileRotateTable rotates;
        for (int i = 0; i < widths.size(); ++i)
            rotates.append(rip::XmlEdit::IntArray(heights.size(), 0));
        e.setTileRotates(std::make_shared<rip::XmlEdit::TileRotateTable>(rotates));
        e.setTileWorkSize(std::make_shared<cmn::RectDouble>(work));
        e.setTilePrintOrder(order);
        e.setTilePrintTile(std::make_shared<rip::XmlEdit::TileList>(printed));
        e.setTileOverlap(0.0);
        e.setTilePrintNumber(false);
        e.setPrintCutline(false);
    }

    QList<std::shared_ptr<rip::EditJobStructure>> jobs(const QList<Shape>& shapes)
    {
        QList<rip::PositionJob> positions;
        QList<std::shared_ptr<rip::JobDir>> dirs;
        for (const Shape& shape : shapes) {
            const QString key = create(cl(), outsideFile(L("a.ps")), true);
            EXPECT_FALSE(key.isEmpty());
            const std::shared_ptr<rip::JobDir> job = cl().getJobDir(key);
            const std::shared_ptr<rip::XmlSpool> spool = job->getSpoolInfo();
            spool->setPages(shape.pages);
            const QImage picture = shape.picture.isNull() ? plain(shape.color) : shape.picture;
            spool->setPreviewSize(picture.size());
            EXPECT_TRUE(job->saveSpoolInfo());
            QList<qint32> printed;
            for (int page = 1; page <= shape.pages; ++page) {
                // Every page a picture of its own colour (the next pages a little bluer).
                QImage page_picture = picture;
                if (page > 1)
                    page_picture.fill(QColor(shape.color.red(), shape.color.green(), (shape.color.blue() + 60 * page) % 256));
                EXPECT_TRUE(page_picture.save(job->getDir() + QLatin1Char('/') + spool->queryJpegFileName(page), "PNG"));
                EXPECT_TRUE(page_picture.save(job->getDir() + QLatin1Char('/') + spool->queryThumbnailFileName(page), "PNG"));
                printed.append(page);
            }
            const std::shared_ptr<rip::XmlRip> rip = job->createRipInfo();
            rip->setPages(std::make_shared<QList<qint32>>(printed));
            EXPECT_TRUE(job->saveRipInfo());
            rip::XmlEdit& edit = *job->getEditParam();
            edit.setScale(std::make_shared<cmn::DimDouble>(shape.width, shape.height));
            if (shape.more)
                shape.more(edit);
            positions.append(rip::PositionJob(key, cmn::PtDouble(shape.x, shape.y), 0));
            for (const auto& [tile, offset] : shape.tiles)
                positions.last().addTile(tile, offset);
            dirs.append(job);
        }
        layout->setPositions(positions);
        QList<std::shared_ptr<rip::EditJobStructure>> made;
        for (const std::shared_ptr<rip::JobDir>& job : dirs)
            made.append(std::make_shared<rip::EditJobStructure>(*print, *layout, job));
        return made;
    }

    // An unshown viewer of that size at 1 dot per mm, with the preview's outside colour.
    static std::unique_ptr<rip::StrategicViewer> viewer(int width = 300, int height = 200,
                                                        const QColor& background = QColor(235, 235, 235))
    {
        auto v = std::make_unique<rip::StrategicViewer>();
        v->resize(width, height);
        v->setDpi(std::make_shared<cmn::DimDouble>(25.4, 25.4));
        QPalette palette = v->palette();
        palette.setColor(QPalette::Window, background);
        v->setPalette(palette);
        return v;
    }

    // What the viewer shows after a full repaint with these painters.
    static QImage render(rip::StrategicViewer& v, const QList<rip::AbStrategicViewerPainter*>& painters)
    {
        v.clearPainter();
        v.addPainter(painters);
        v.grab();
        return v.getScreenImage();
    }

    static QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0x00FFFFFFu; }

    // The pixels that differ between two screens; each must lie on the outline of the frame
    // (its 2-dot dashed line), else the first one elsewhere is reported as a trail.
    static int changedOnFrameOnly(const QImage& before, const QImage& after, const QRectF& frame)
    {
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                ++changed;
                const bool onFrame = frame.adjusted(-2, -2, 2, 2).contains(x, y) && !frame.adjusted(2, 2, -2, -2).contains(x, y);
                EXPECT_TRUE(onFrame) << "a trail at " << x << ", " << y;
                if (!onFrame)
                    return -1;
            }
        return changed;
    }

    std::shared_ptr<PreviewStat> previewStat = std::make_shared<PreviewStat>();
    std::shared_ptr<rip::XmlAreaV> area;
    std::shared_ptr<rip::XmlLayout> layout;
    std::shared_ptr<rip::XmlPrint> print;
};

} // namespace previewtest
