// The layout preview's repaint: a 50-job layout (plain jobs, copies, pages and panels, every
// job with 1600-pixel previews) painted by its job painters at the fit magnification, against
// a bare QPainter::drawImage of the same pictures at the same scale; and the same layout
// zoomed to the largest magnification onto one job, where only what is visible is drawn.

#include "JobInstallation.h"
#include "Pairs.h"

#include "rip/dir/JobDir.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AbPropPrnSetup.h"
#include "rip/editor/EditJobStructure.h"
#include "rip/editor/image/preview/JobPainterMapper.h"
#include "rip/editor/image/preview/AbPreviewPanel.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/viewer/ScaleViewerSpnPanel.h"
#include "rip/viewer/StrategicViewer.h"
#include "rip/prologue/ProgramServices.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

class BenchModel final : public rip::AbPropModel {
public:
    BenchModel() : AbPropModel(rip::ModelItem(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("Roll")))
    {
        set(QString::fromLatin1(IS_VERTICAL), true);
    }
};

class BenchSetup final : public rip::AbPropPrnSetup {
public:
    BenchSetup(const QString& folder, rip::PrinterEnv& printer) : rip::AbPropPrnSetup(folder, printer) {}
};

// The roll printer's status as the area reads it: the operator's 1600 mm media.
class BenchStat final : public rip::AbPrnStatControler {
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
    void setSetup(std::shared_ptr<rip::AbPropPrnSetup> s) { i_propSetup = std::move(s); }
};

constexpr int JOBS = 50;
constexpr double MEDIA_MM = 1600.0;
constexpr int VIEW_WIDTH = 1000;
constexpr QSize PREVIEW(1600, 1000);

struct Layout : JobInstallation {
    std::shared_ptr<BenchModel> model = std::make_shared<BenchModel>();
    std::shared_ptr<rip::PrinterEnv> printer = std::make_shared<rip::PrinterEnv>(
        QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("00"), QStringLiteral("Roll"), QStringLiteral("Roll"));
    BenchStat stat;
    std::shared_ptr<rip::XmlAreaV> area = std::make_shared<rip::XmlAreaV>();
    std::shared_ptr<rip::XmlLayout> layout = std::make_shared<rip::XmlLayout>();
    std::shared_ptr<rip::XmlPrint> print = std::make_shared<rip::XmlPrint>();
    QList<std::shared_ptr<rip::EditJobStructure>> jobs;
    rip::JobPainterMapper mapper;
    // Where each picture lands at the fit, for the bare drawing.
    QList<std::pair<QImage, QRectF>> pictures;

    Layout()
    {
        // The area reads the media of its printer, as in the program.
        QDir().mkpath(dir.path() + QStringLiteral("/setup"));
        auto setup = std::make_shared<BenchSetup>(dir.path() + QStringLiteral("/setup"), *printer);
        setup->set(QString::fromLatin1(rip::AbPropPrnSetup::AUTO_MEDIA_WIDTH), false);
        setup->set(QString::fromLatin1(rip::AbPropPrnSetup::USER_MEDIA_WIDTH), MEDIA_MM);
        setup->set(QString::fromLatin1(rip::AbPropPrnSetup::MARGIN_RIGHT), 0.0);
        setup->set(QString::fromLatin1(rip::AbPropPrnSetup::MARGIN_LEFT), 0.0);
        stat.setSetup(setup);
        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int) {
            rip::AbPrnDependXmlProperty::Binding b;
            b.model = model.get();
            b.stat = &stat;
            return b;
        });
        area->setPrinter(1);
        area->setOrgPosition(std::make_shared<cmn::PtDouble>(0.0, 0.0));
        QList<rip::PositionJob> positions;
        QList<std::shared_ptr<rip::JobDir>> dirs;
        for (int n = 0; n < JOBS; ++n) {
            const QString key = QStringLiteral("20240101%1").arg(n, 9, 10, QLatin1Char('0'));
            const QString folder = env->getOrgDir_(0) + key;
            QDir().mkpath(folder + QStringLiteral("/wrk"));
            auto job = std::make_shared<rip::JobDir>(folder, 0);
            const int kind = n % 4;
            const int pages = kind == 2 ? 2 : 1;
            auto spool = job->createSpoolInfo();
            spool->setPages(pages);
            spool->setPreviewSize(PREVIEW);
            QList<qint32> printed;
            for (int page = 1; page <= pages; ++page) {
                QImage picture(PREVIEW, QImage::Format_RGB32);
                picture.fill(QColor::fromHsv((n * 37 + page * 90) % 360, 160, 220));
                QPainter g(&picture);
                g.fillRect(100, 100, 600, 300, Qt::darkBlue);
                g.end();
                picture.save(folder + QLatin1Char('/') + spool->queryJpegFileName(page), "PNG");
                printed.append(page);
            }
            job->createRipInfo()->setPages(std::make_shared<QList<qint32>>(printed));
            auto edit = job->createEditParam();
            edit->setScale(std::make_shared<cmn::DimDouble>(120.0, 75.0));
            if (kind == 1) {
                edit->setDuplicateCount(3);
                edit->setDuplicateScanCount(3);
                edit->setDuplicateMarginScan(5.0);
            } else if (kind == 3) {
                edit->setPanelType(rip::XmlEdit::IDX_PANEL_A);
                edit->setPanelScanSize(240.0);
                edit->setPanelFeedSize(150.0);
            }
            // Ten rows of five: 320 mm apart across the media, 180 mm along it.
            positions.append(rip::PositionJob(key, cmn::PtDouble((n % 5) * 320.0, (n / 5) * 180.0), 0));
            dirs.append(job);
        }
        layout->setPositions(positions);
        for (const auto& job : dirs)
            jobs.append(std::make_shared<rip::EditJobStructure>(*print, *layout, job));
        for (const auto& job : jobs) {
            auto painter = rip::JobPainterBuilder::buildJobPainter(area, layout, print, job);
            auto selection = rip::JobPainterBuilder::buildSelectionPainter(painter.get());
            auto motion = rip::JobPainterBuilder::buildMotionPainter(painter.get());
            mapper.addPainter(job->getSubDir(), std::move(painter), std::move(selection), std::move(motion));
        }
    }

    // The whole layout's height in mm.
    static double heightMm() { return (JOBS / 5) * 180.0 + 150.0; }
};

Layout& layout()
{
    static Layout c_layout;
    return c_layout;
}

double fitDpi()
{
    return rip::AbPreviewPanel::fitMagnification(VIEW_WIDTH + 1, MEDIA_MM) * rip::AbPreviewPanel::BASE_DPI;
}

// The preview's scrolling viewer panel, shown, its view the layout at that resolution.
std::unique_ptr<rip::ScaleViewerSpnPanel> panelAt(double dpi)
{
    auto panel = std::make_unique<rip::ScaleViewerSpnPanel>();
    rip::StrategicViewer* v = panel->getViewer();
    panel->setDpi(std::make_shared<cmn::DimDouble>(dpi, dpi));
    v->setPreferredSize(QSize(int(MEDIA_MM * dpi / 25.4) + 1, int(Layout::heightMm() * dpi / 25.4) + 1));
    v->addPainter(layout().mapper.getPainter());
    panel->resize(VIEW_WIDTH + 60, 760);
    panel->show();
    QApplication::processEvents();
    return panel;
}

// A repaint of the visible part of the viewer at the fit: the whole width, the top rows.
void BM_LayoutRepaintAtFit(benchmark::State& state)
{
    auto panel = panelAt(fitDpi());
    rip::StrategicViewer* v = panel->getViewer();
    const QRect visible = v->visibleRegion().boundingRect();
    QImage target(visible.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        v->render(&target, QPoint(), QRegion(visible));
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_LayoutRepaintAtFit)->Unit(benchmark::kMillisecond);

// Where each job's pictures land in the drawing area of a repaint of the visible part, as the
// painters see it (after that repaint).
QList<std::pair<QImage, QRectF>> picturesOf(rip::StrategicViewer* v)
{
    QList<std::pair<QImage, QRectF>> pictures;
    for (const auto& job : layout().jobs) {
        rip::AbJobPainter* painter = layout().mapper.getJobPainter(job->getSubDir());
        const QSizeF size = rip::AbJobPainter::dotsOf(v, *job->getEditParam()->getScale());
        const cmn::PtDouble at = painter->getAffineMove()->getDrawImagePosition(v);
        for (const QImage& image : *job->getJobImages())
            pictures.append({image, QRectF(QPointF(at.getX(), at.getY()), size)});
    }
    return pictures;
}

// The bare drawing: the ground, then every picture at its place.
void drawBare(QImage& target, const QList<std::pair<QImage, QRectF>>& pictures)
{
    QPainter g(&target);
    g.fillRect(target.rect(), Qt::white);
    for (const auto& [image, rect] : pictures)
        g.drawImage(rect, image);
    g.end();
}

// The same repaint after the view was scrolled by a dot (down and up by turns): every picture
// is then drawn afresh from its preview (and kept for the next repaint). The figure beside the
// repaint above, which puts down the kept pictures; no goal of its own.
void BM_LayoutRepaintAtFitAfterScroll(benchmark::State& state)
{
    auto panel = panelAt(fitDpi());
    rip::StrategicViewer* v = panel->getViewer();
    QScrollBar* bar = panel->getVerticalScrollBar();
    bar->setValue(bar->minimum() + 1);
    QApplication::processEvents();
    const QRect visible = v->visibleRegion().boundingRect();
    QImage target(visible.size(), QImage::Format_RGB32);
    int step = 1;
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(bar->value() + step);
        step = -step;
        QApplication::processEvents();
        state.ResumeTiming();
        v->render(&target, QPoint(), QRegion(v->visibleRegion().boundingRect()));
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_LayoutRepaintAtFitAfterScroll)->Unit(benchmark::kMillisecond);

// The same pictures drawn by a bare painter at the same scale and places: what one picture per
// job and page costs without the preview.
void BM_BareDrawImageAtFit(benchmark::State& state)
{
    auto panel = panelAt(fitDpi());
    rip::StrategicViewer* v = panel->getViewer();
    const QRect visible = v->visibleRegion().boundingRect();
    QImage shown(visible.size(), QImage::Format_RGB32);
    v->render(&shown, QPoint(), QRegion(visible));
    const QList<std::pair<QImage, QRectF>> pictures = picturesOf(v);
    QImage target(visible.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        drawBare(target, pictures);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_BareDrawImageAtFit)->Unit(benchmark::kMillisecond);

// At the largest magnification, the viewport over one job: the other jobs are skipped.
std::unique_ptr<rip::ScaleViewerSpnPanel> zoomedPanel()
{
    const double dpi = fitDpi() * std::pow(rip::AbPreviewPanel::ZOOM_MAGNIFICATION, rip::AbPreviewPanel::ZOOM_LEVEL);
    auto panel = panelAt(dpi);
    rip::StrategicViewer* v = panel->getViewer();
    const auto& job = layout().jobs.at(12);
    rip::AbJobPainter* painter = layout().mapper.getJobPainter(job->getSubDir());
    const cmn::PtDouble at = painter->getAffineMove()->getPosition(v);
    panel->getHorizontalScrollBar()->setValue(int(at.getX()));
    panel->getVerticalScrollBar()->setValue(int(at.getY()));
    QApplication::processEvents();
    return panel;
}

void BM_LayoutRepaintZoomedOnOneJob(benchmark::State& state)
{
    auto panel = zoomedPanel();
    rip::StrategicViewer* v = panel->getViewer();
    const QRect visible = v->visibleRegion().boundingRect();
    QImage target(visible.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        v->render(&target, QPoint(), QRegion(visible));
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_LayoutRepaintZoomedOnOneJob)->Unit(benchmark::kMillisecond);

// The parts of that repaint, as figures beside it: the same view with the one job's painter
// only (what placing the other 49 jobs to pass over them adds is the difference), and with no
// painter at all (the ground written into the view and the view's copy to the widget).
void zoomedWith(benchmark::State& state, const QList<rip::AbStrategicViewerPainter*>& painters)
{
    auto panel = zoomedPanel();
    rip::StrategicViewer* v = panel->getViewer();
    v->clearPainter();
    v->addPainter(painters);
    const QRect visible = v->visibleRegion().boundingRect();
    QImage target(visible.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        v->render(&target, QPoint(), QRegion(visible));
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_ZoomedWithTheJobsPainterOnly(benchmark::State& state)
{
    zoomedWith(state, {layout().mapper.getJobPainter(layout().jobs.at(12)->getSubDir())});
}
BENCHMARK(BM_ZoomedWithTheJobsPainterOnly)->Unit(benchmark::kMillisecond);

void BM_ZoomedGroundAndCopyOnly(benchmark::State& state)
{
    zoomedWith(state, {});
}
BENCHMARK(BM_ZoomedGroundAndCopyOnly)->Unit(benchmark::kMillisecond);

// The figures of the goals, as pairs run by turns (Pairs.h) so that both sides of a ratio meet
// the same load of the machine: the repaint at the fit against the bare drawing of the same
// pictures, and the zoomed repaint against the repaint at the fit. Times are wall-clock: Qt
// shares large fills and image draws out to its thread pool, whose time the CPU time of the
// benchmark's thread leaves out.
struct Views {
    std::unique_ptr<rip::ScaleViewerSpnPanel> fit = panelAt(fitDpi());
    std::unique_ptr<rip::ScaleViewerSpnPanel> zoomed = zoomedPanel();
    QList<std::pair<QImage, QRectF>> pictures;
    QImage fitTarget;
    QImage zoomedTarget;
    QImage bareTarget;

    Views()
    {
        fitTarget = QImage(visibleOf(fit).size(), QImage::Format_RGB32);
        bareTarget = fitTarget.copy();
        fitRepaint();
        pictures = picturesOf(fit->getViewer());
        zoomedTarget = QImage(visibleOf(zoomed).size(), QImage::Format_RGB32);
    }

    static QRect visibleOf(const std::unique_ptr<rip::ScaleViewerSpnPanel>& panel)
    {
        return panel->getViewer()->visibleRegion().boundingRect();
    }
    static double timed(const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double fitRepaint()
    {
        return timed([this] { fit->getViewer()->render(&fitTarget, QPoint(), QRegion(visibleOf(fit))); });
    }
    double zoomedRepaint()
    {
        return timed([this] { zoomed->getViewer()->render(&zoomedTarget, QPoint(), QRegion(visibleOf(zoomed))); });
    }
    double bare()
    {
        return timed([this] { drawBare(bareTarget, pictures); });
    }
};

void BM_FitAgainstBareDrawImage(benchmark::State& state)
{
    Views views;
    const PairResult p = runPairs(state, [&] { return views.fitRepaint(); }, [&] { return views.bare(); });
    reportPairs(state, p, "fit", "bare", QStringLiteral("layout preview at the fit against a bare drawImage"));
}
BENCHMARK(BM_FitAgainstBareDrawImage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomedAgainstFit(benchmark::State& state)
{
    Views views;
    const PairResult p = runPairs(state, [&] { return views.zoomedRepaint(); }, [&] { return views.fitRepaint(); });
    reportPairs(state, p, "zoomed", "fit", QStringLiteral("layout preview zoomed onto one job against the fit"));
}
BENCHMARK(BM_ZoomedAgainstFit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The zoomed repaint against the bare drawing at the fit: the goal's "a quarter of that" read
// as a quarter of the fit's bound of three bare drawings (0.75).
void BM_ZoomedAgainstBareDrawImage(benchmark::State& state)
{
    Views views;
    const PairResult p = runPairs(state, [&] { return views.zoomedRepaint(); }, [&] { return views.bare(); });
    reportPairs(state, p, "zoomed", "bare", QStringLiteral("layout preview zoomed onto one job against a bare drawImage at the fit"));
}
BENCHMARK(BM_ZoomedAgainstBareDrawImage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
