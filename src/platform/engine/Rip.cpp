// RIP: every page the ticket names, at its resolution, scale, turn and crop, through the pixel
// pipeline into the raster files it names, band by band.

#include "platform/engine/ColorEngine.h"
#include "platform/engine/EnginePipe.h"
#include "platform/engine/EngineTicket.h"
#include "platform/engine/Ghostscript.h"
#include "platform/engine/ImageReaders.h"
#include "platform/engine/InPlaceRaster.h"
#include "platform/engine/MappedFile.h"
#include "platform/engine/Operations.h"
#include "platform/engine/PageGeometry.h"
#include "platform/engine/PagePipeline.h"
#include "platform/engine/TileCut.h"
#include "platform/include/KivEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform::engine {

namespace {

enum class Separation { None, Application, Rip };

struct RipSettings
{
    QList<int> pages;
    double scanDpi = 0;
    double feedDpi = 0;
    double ratioScan = 100;
    double ratioFeed = 100;
    bool hasSize = false;
    int sizeScan = 0;
    int sizeFeed = 0;
    Geometry geo;
    int placeX = 0;
    int placeY = 0;
    int band = EngineConfig::DEFAULT_BAND_HEIGHT;
    int threads = 0;
    int pipeThreads = 1;
    Separation sep = Separation::None;
    int sepInk = 4;
    QList<int> sepPlates{1, 2, 3, 4};
    PlateSettings plates;
    int cutMode = 0;
    QString adjustColor;
    QString adjustSeparation;
    QString adjustReplace;
    QString adjustSpecial;
    // The tiles of a tiled job cut from the page (none: the page is one raster).
    QList<TileCut> tiles;
};

RipSettings readSettings(const JobContext& job)
{
    const EngineTicket t(job.ticket);
    RipSettings s;
    s.pages = t.intList(QStringLiteral("Pages"));
    if (s.pages.isEmpty())
        s.pages = {1};
    if (!t.doublePair(QStringLiteral("Resolution"), s.scanDpi, s.feedDpi))
        throw EngineError(ERR_TICKET, QStringLiteral("Ticket key Resolution is missing"));
    if (!(s.scanDpi > 0) || !(s.feedDpi > 0) || s.scanDpi > 10000 || s.feedDpi > 10000)
        throw EngineError(ERR_TICKET, QStringLiteral("The resolution %1 x %2 dpi is out of range").arg(s.scanDpi).arg(s.feedDpi));
    t.doublePair(QStringLiteral("Scale.Ratio"), s.ratioScan, s.ratioFeed);
    if (!(s.ratioScan > 0) || !(s.ratioFeed > 0))
        throw EngineError(ERR_TICKET, kivrefusal::scaleNotAboveZero());
    double w = 0, h = 0;
    if (t.doublePair(QStringLiteral("Scale.Size"), w, h)) {
        s.hasSize = true;
        s.sizeScan = int(std::lround(w));
        s.sizeFeed = int(std::lround(h));
        if (s.sizeScan < 1 || s.sizeFeed < 1)
            throw EngineError(ERR_TICKET, kivrefusal::outputBelowOneDot());
    }
    s.geo.rotate = t.intValue(QStringLiteral("Rotate"), 0);
    if (s.geo.rotate != 0 && s.geo.rotate != 90 && s.geo.rotate != 180 && s.geo.rotate != 270)
        throw EngineError(ERR_TICKET, QStringLiteral("A page turns by 0, 90, 180 or 270 degrees, not %1").arg(s.geo.rotate));
    s.geo.mirror = t.boolValue(QStringLiteral("Mirror"), false);
    const QList<int> trim = t.intList(QStringLiteral("Trim"));
    if (!trim.isEmpty()) {
        if (trim.size() != 4 || *std::min_element(trim.begin(), trim.end()) < 0)
            throw EngineError(ERR_TICKET, QStringLiteral("Trim takes four dot counts: left, top, right, bottom"));
        s.geo.trimLeft = trim.at(0);
        s.geo.trimTop = trim.at(1);
        s.geo.trimRight = trim.at(2);
        s.geo.trimBottom = trim.at(3);
    }
    const QList<int> region = t.intList(QStringLiteral("Region"));
    if (!region.isEmpty()) {
        if (region.size() != 4 || region.at(2) < 1 || region.at(3) < 1)
            throw EngineError(ERR_TICKET, QStringLiteral("Region takes x, y, width and height in dots"));
        s.geo.region = QRect(region.at(0), region.at(1), region.at(2), region.at(3));
    }
    const QList<int> place = t.intList(QStringLiteral("Placement"));
    if (place.size() == 2) {
        s.placeX = place.at(0);
        s.placeY = place.at(1);
    }
    s.band = std::clamp(t.intValue(QStringLiteral("BandHeight"), job.config.bandHeight()), 1, 65536);
    s.threads = t.intValue(QStringLiteral("Render.Threads"), 0);
    if (s.threads <= 0)
        s.threads = job.config.renderThreads();
    s.pipeThreads = std::clamp(t.intValue(QStringLiteral("Pipeline.Threads"), job.config.pipelineThreads()), 1, 256);
    const QString sep = t.text(QStringLiteral("Separation")).trimmed();
    if (sep == QLatin1String("application"))
        s.sep = Separation::Application;
    else if (sep == QLatin1String("rip"))
        s.sep = Separation::Rip;
    else if (!sep.isEmpty() && sep != QLatin1String("none"))
        throw EngineError(ERR_TICKET, QStringLiteral("Separation is none, application or rip, not %1").arg(sep));
    s.sepInk = t.intValue(QStringLiteral("Separation.Ink"), 4);
    if (t.has(QStringLiteral("Separation.Plates")))
        s.sepPlates = t.intList(QStringLiteral("Separation.Plates"));

    PlateSettings& p = s.plates;
    const QList<int> process = t.intList(QStringLiteral("Ink.Process"));
    if (!process.isEmpty()) {
        if (process.size() != 4)
            throw EngineError(ERR_TICKET, QStringLiteral("Ink.Process names the inks of cyan, magenta, yellow and black"));
        p.processInks = process;
    }
    p.specialInks = t.intList(QStringLiteral("Special.Inks"));
    p.white = t.intValue(QStringLiteral("Special.White"), 0);
    p.whiteInk = t.intValue(QStringLiteral("Special.WhiteInk"), INK_SPECIAL);
    p.composition = t.boolValue(QStringLiteral("Special.Composition"), false);
    p.compositionArea = t.intValue(QStringLiteral("Special.CompositionArea"), 1);
    p.compositionDensity = t.intList(QStringLiteral("Special.CompositionDensity"));
    p.clear = t.boolValue(QStringLiteral("Special.Clear"), false);
    p.clearArea = t.intValue(QStringLiteral("Special.ClearArea"), 1);
    p.platesOnly = t.text(QStringLiteral("Content")).trimmed() == QLatin1String("plates");
    const QString spotMode = t.text(QStringLiteral("Spot.Mode")).trimmed();
    if (!spotMode.isEmpty() && spotMode != QLatin1String("composite") && spotMode != QLatin1String("separate"))
        throw EngineError(ERR_TICKET, QStringLiteral("Spot.Mode is composite or separate, not %1").arg(spotMode));
    p.spotSeparate = spotMode == QLatin1String("separate");
    for (int i = 1; t.has(QStringLiteral("Spot.%1.Name").arg(i)); ++i)
        p.spotInks.append(SpotRule{t.text(QStringLiteral("Spot.%1.Name").arg(i)), t.intValue(QStringLiteral("Spot.%1.Ink").arg(i), 0)});
    s.cutMode = t.intValue(QStringLiteral("Cut.Mode"), 0);
    if (s.cutMode != 0) {
        for (int i = 1; t.has(QStringLiteral("Cut.%1.Name").arg(i)); ++i)
            p.cutSpots.append(t.text(QStringLiteral("Cut.%1.Name").arg(i)));
    }
    p.cutOnly = s.cutMode == 2;
    s.adjustColor = t.path(QStringLiteral("Adjust.Color"));
    s.adjustSeparation = t.path(QStringLiteral("Adjust.Separation"));
    s.adjustReplace = t.path(QStringLiteral("Adjust.Replace"));
    s.adjustSpecial = t.path(QStringLiteral("Adjust.SpecialColor"));
    s.tiles = TileCut::read(job.ticket);
    if (!s.tiles.isEmpty()) {
        if (!s.geo.region.isEmpty() || s.pages != QList<int>{1} || s.sep != Separation::None)
            throw EngineError(ERR_TICKET, QStringLiteral("Tiles are cut from page 1 of a colour job, without a Region"));
        // The page is rendered once, as far as the tiles reach.
        for (const TileCut& c : s.tiles)
            s.geo.region = s.geo.region.united(c.part);
    }
    return s;
}

// Tests send every page through the pipe, to hold the roads that pass it by to the pipe's.
bool pipeOnly()
{
    static const bool only = qEnvironmentVariableIntValue("TOVRA_KIV_PIPE_ONLY") == 1;
    return only;
}

// One output file and the plates of the pipeline it takes.
struct Output
{
    enum From { Print, Cut, Coverage };
    QString path;
    QString kind;          // CmykFileSize, BinaryFileSize, CutFileSize
    int number = 0;        // page, or plate of a RIP-separated page
    From from = Print;
    QList<int> plates;     // indexes in the pipeline's print or cut plates
    QList<RasterPlate> header;
    RasterWriter writer;
    std::vector<quint8> rows;
    // A tile's file: its rows cut from the page's, opened when the page reaches the tile and
    // closed after its last row.
    int tile = 0;                       // 1-based; 0 for a page's file
    std::shared_ptr<TileRows> cut;
    RasterHeader tileHeader;
    bool closed = false;
};

EngineError writeFailure(const Output& o, const QString& error)
{
    if (o.writer.diskFull())
        return EngineError(ERR_DISK, QStringLiteral("No room for %1").arg(o.path), -3);
    return EngineError(ERR_OUTPUT, QStringLiteral("%1 cannot be written: %2").arg(o.path, error));
}

qint64 freeBytes(const QString& dir)
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(dir).constData(), &st) != 0)
        return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

// The rows of one band as the pipeline makes them.
struct Band
{
    int y = 0;      // the page row of its first row
    int rows = 0;
    std::vector<quint8> in;   // the source rows, for a band turned on a thread of its own
    std::vector<quint8> print;
    std::vector<quint8> cut;
    bool ready = true;        // turned: the writer may write it
};

// Bands turned or written while the pipeline works on the next: a few megabytes, so that a
// write that waits for a core of a busy machine does not stop the pipeline at once.
constexpr int BANDS_IN_FLIGHT = 8;

// Writes bands into the output files on a thread of its own, in the order they were posted,
// so the pipeline works on the next bands meanwhile. A band posted before it is turned is
// written once it is. A few bands go round; a failure of the writing, or of a band's turning,
// is thrown to the pipeline's thread at its next band.
class BandWriter
{
public:
    BandWriter(QList<std::shared_ptr<Output>>& outs, int printPlates, int cutPlates, int width, int bands)
        : i_outs(outs), i_nPrint(printPlates), i_nCut(cutPlates), i_nW(width), i_band(size_t(std::max(bands, 1)))
    {
        for (Band& b : i_band)
            i_free.push_back(&b);
        i_thread = std::thread([this] { run(); });
    }
    ~BandWriter()
    {
        {
            std::lock_guard<std::mutex> l(i_lock);
            i_bStop = true;
        }
        i_cond.notify_all();
        i_thread.join();
    }

    Band& freeBand()
    {
        std::unique_lock<std::mutex> l(i_lock);
        i_cond.wait(l, [this] { return !i_free.empty() || i_error; });
        rethrow();
        // The band written last, still in the cache (as the interpreter's read-ahead pieces).
        Band* b = i_free.back();
        i_free.pop_back();
        return *b;
    }
    // Queues the band for writing; one that is not ready waits there until turned() says so.
    void post(Band& b, bool ready = true)
    {
        std::lock_guard<std::mutex> l(i_lock);
        b.ready = ready;
        i_full.push_back(&b);
        i_cond.notify_all();
    }
    void turned(Band& b)
    {
        std::lock_guard<std::mutex> l(i_lock);
        b.ready = true;
        i_cond.notify_all();
    }
    void fail(std::exception_ptr error)
    {
        std::lock_guard<std::mutex> l(i_lock);
        if (!i_error)
            i_error = error;
        i_cond.notify_all();
    }
    // Waits until every band posted is written.
    void finish()
    {
        std::unique_lock<std::mutex> l(i_lock);
        i_cond.wait(l, [this] { return (i_full.empty() && !i_bBusy) || i_error; });
        rethrow();
    }

private:
    void rethrow()
    {
        if (i_error)
            std::rethrow_exception(i_error);
    }

    void run()
    {
        while (true) {
            Band* b = nullptr;
            {
                std::unique_lock<std::mutex> l(i_lock);
                i_cond.wait(l, [this] { return i_bStop || i_error || (!i_full.empty() && i_full.front()->ready); });
                if (i_error || i_full.empty() || !i_full.front()->ready)
                    return;
                b = i_full.front();
                i_full.pop_front();
                i_bBusy = true;
            }
            std::exception_ptr error;
            try {
                write(*b);
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard<std::mutex> l(i_lock);
            i_bBusy = false;
            i_free.push_back(b);
            if (error && !i_error)
                i_error = error;
            i_cond.notify_all();
        }
    }

    void write(Band& b)
    {
        const int n = b.rows;
        const int w = i_nW;
        for (const auto& o : i_outs) {
            if (o->cut) {
                writeTile(*o, b);
                continue;
            }
            const int planes = int(o->header.size());
            bool whole = o->from == Output::Print && planes == i_nPrint;
            for (int i = 0; i < planes && whole; ++i)
                whole = o->plates.at(i) == i;
            QString error;
            if (whole) { // the print rows are this file's rows
                if (!o->writer.write(b.print.data(), n, &error))
                    throw writeFailure(*o, error);
                continue;
            }
            o->rows.resize(size_t(qint64(n) * planes * w));
            const quint8* from = o->from == Output::Cut ? b.cut.data() : b.print.data();
            const int fromPlanes = o->from == Output::Cut ? i_nCut : i_nPrint;
            for (int r = 0; r < n; ++r) {
                quint8* dst = o->rows.data() + qint64(r) * planes * w;
                const quint8* src = from + qint64(r) * fromPlanes * w;
                if (o->from == Output::Coverage) {
                    // A plate of an application separation: the cover all four make.
                    for (int x = 0; x < w; ++x) {
                        double open = 1.0;
                        for (const int p : o->plates)
                            open *= 1.0 - src[qint64(p) * w + x] / 255.0;
                        dst[x] = quint8(std::lround((1.0 - open) * 255));
                    }
                    continue;
                }
                for (int i = 0; i < planes; ++i)
                    memcpy(dst + qint64(i) * w, src + qint64(o->plates.at(i)) * w, size_t(w));
            }
            if (!o->writer.write(o->rows.data(), n, &error))
                throw writeFailure(*o, error);
        }
    }

    // The band's rows of a tile: the room above the tile where the band reaches it first, the
    // tile's rows in the band, and the room below after its last row.
    void writeTile(Output& o, const Band& b)
    {
        TileRows& t = *o.cut;
        const QRect& part = t.part();
        const int first = std::max(b.y, part.top());
        const int last = std::min(b.y + b.rows - 1, part.bottom());
        if (first > last || o.closed)
            return;
        QString error;
        const auto put = [&](int y, int count, const quint8* src) {
            const int srcPlanes = o.from == Output::Cut ? i_nCut : i_nPrint;
            o.rows.resize(size_t(qint64(count) * t.planes() * t.width()));
            t.compose(y, count, src, srcPlanes, i_nW, o.rows.data());
            if (!o.writer.write(o.rows.data(), count, &error))
                throw writeFailure(o, error);
        };
        const auto room = [&](int y, int count) {
            for (int done = 0; done < count;) {
                const int n = std::min(count - done, std::max(1, bandRows(qint64(t.width()) * t.planes(), 256)));
                put(y + done, n, nullptr);
                done += n;
            }
        };
        if (first == part.top()) {
            if (!o.writer.open(o.path, o.tileHeader, &error))
                throw writeFailure(o, error);
            room(0, t.top());
        }
        const quint8* from = o.from == Output::Cut ? b.cut.data() : b.print.data();
        const int fromPlanes = o.from == Output::Cut ? i_nCut : i_nPrint;
        put(t.top() + (first - part.top()), last - first + 1, from + qint64(first - b.y) * fromPlanes * i_nW);
        if (last == part.bottom()) {
            room(t.top() + part.height(), t.height() - t.top() - part.height());
            if (!o.writer.close(&error))
                throw writeFailure(o, error);
            o.closed = true;
        }
    }

    QList<std::shared_ptr<Output>>& i_outs;
    int i_nPrint;
    int i_nCut;
    int i_nW;
    std::vector<Band> i_band;
    std::deque<Band*> i_free;
    std::deque<Band*> i_full;
    bool i_bBusy = false;
    bool i_bStop = false;
    std::exception_ptr i_error;
    std::mutex i_lock;
    std::condition_variable i_cond;
    std::thread i_thread;
};

// Turns the bands of a page on threads of their own while the pipeline's thread reads the
// next bands from the source and the writer writes the bands before, in their order. Each
// thread has its own scratch; the ink they count is added to the page's at the end.
class BandTurners
{
public:
    BandTurners(PagePipeline& pipe, BandWriter& writer, int threads, int width)
        : i_pipe(pipe), i_writer(writer), i_nW(width), i_scratch(size_t(threads))
    {
        for (int i = 0; i < threads; ++i)
            i_thread_l.emplace_back([this, i] { run(i_scratch[size_t(i)]); });
    }
    ~BandTurners() { stop(); }

    void turn(Band& b)
    {
        {
            std::lock_guard<std::mutex> l(i_lock);
            i_q.push_back(&b);
        }
        i_cond.notify_one();
    }
    // After the last band is written: the threads end and their ink goes to the page's.
    void finish()
    {
        stop();
        for (PagePipeline::Scratch& s : i_scratch)
            i_pipe.addInk(s);
    }

private:
    void stop()
    {
        {
            std::lock_guard<std::mutex> l(i_lock);
            i_bStop = true;
        }
        i_cond.notify_all();
        for (std::thread& t : i_thread_l) {
            if (t.joinable())
                t.join();
        }
    }

    void run(PagePipeline::Scratch& scratch)
    {
        while (true) {
            Band* b = nullptr;
            {
                std::unique_lock<std::mutex> l(i_lock);
                i_cond.wait(l, [this] { return i_bStop || !i_q.empty(); });
                if (i_bStop)
                    return;
                b = i_q.front();
                i_q.pop_front();
            }
            try {
                i_pipe.process(b->in.data(), b->rows, i_nW, b->print.data(), b->cut.data(), scratch);
                i_writer.turned(*b);
            } catch (...) {
                i_writer.fail(std::current_exception());
            }
        }
    }

    PagePipeline& i_pipe;
    BandWriter& i_writer;
    int i_nW;
    std::vector<PagePipeline::Scratch> i_scratch;
    std::vector<std::thread> i_thread_l;
    std::deque<Band*> i_q;
    bool i_bStop = false;
    std::mutex i_lock;
    std::condition_variable i_cond;
};

class PageRip
{
public:
    PageRip(const JobContext& job, const RipSettings& s, const PageSurvey& survey, Ghostscript& gs, ColorEngine& color,
            const PipelineAdjust& adjust, bool sourceMode)
        : i_job(job), i_set(s), i_survey(survey), i_gs(gs), i_color(color), i_adj(adjust), i_bSourceMode(sourceMode),
          i_pages(s.pages)
    {
    }

    // Files this RIP has written so far.
    const QStringList& written() const { return i_sWritten_l; }

    void run(int page, QMap<int, qint64>& inkUsed)
    {
        if (i_donePages.contains(page))
            return; // rendered with the page before, in its interpreter run
        EnginePipe::page(page);
        EnginePipe::phase(KIV_PHASE_RENDER);
        EnginePipe::progress(KIV_PHASE_RENDER, 100, 0, 0, page);
        const Plan plan = planOf(page);
        const int sw = plan.sw;
        const int sh = plan.sh;
        const qint64 pixels = qint64(sw) * sh;
        if (double(sw) * sh > double(i_job.limits.maxPagePixels))
            throw EngineError(ERR_LIMIT, kivrefusal::pageBeyondPixelLimit(page, sw, sh, i_set.scanDpi, i_set.feedDpi,
                                                                          i_job.limits.maxPagePixels));
        const int leastPlates = i_set.sep == Separation::None && !i_set.plates.platesOnly ? 4 : 1;
        if (double(sw) * sh * leastPlates > double(i_job.limits.maxRasterBytes))
            throw EngineError(ERR_LIMIT, QStringLiteral("Page %1 needs more than %2 bytes of raster, more than the engine's limit of %3")
                                             .arg(page).arg(double(sw) * sh * leastPlates, 0, 'g', 3).arg(i_job.limits.maxRasterBytes));
        if (!pipeOnly() && (inPlace(page, plan, inkUsed) || turnedRendered(page, plan, inkUsed) || turnedTiles(page, plan)))
            return;
        std::unique_ptr<RowSource> source = openSource(page, plan);
        const bool image = isImageFormat(i_survey.format);
        const bool rgbImage = image && i_survey.imageSpace == 1;
        GeometrySource geo(std::move(source), i_set.geo, i_gs.tempDir());
        geo.setTurnThreads(i_set.pipeThreads);
        PagePipeline pipe(i_set.plates, i_color, i_adj, geo.plates(), geo.deviceValues(), image, !rgbImage);
        const int w = geo.width();
        const int h = geo.height();
        QList<std::shared_ptr<Output>> outs = makeOutputs(page, pipe, w, h);
        cutTiles(outs, geo.turnedSize(), geo.keep());
        qint64 bytes = 0;
        for (const auto& o : outs)
            bytes = std::max(bytes, rasterBytes(*o, w, h));
        if (double(bytes) > double(i_job.limits.maxRasterBytes))
            throw EngineError(ERR_LIMIT, QStringLiteral("Page %1 needs %2 bytes of raster, more than the engine's limit of %3")
                                             .arg(page).arg(bytes).arg(i_job.limits.maxRasterBytes));
        if (turnedInPlace(page, geo, pipe, outs, w, h, inkUsed))
            return;
        checkRoom(outs, w, h, pixels);
        for (const auto& o : outs) {
            if (o->cut)
                continue; // opened when the page reaches the tile
            QString error;
            if (!o->writer.open(o->path, headerOf(QSize(w, h), i_set.placeX, i_set.placeY, o->header), &error))
                throw writeFailure(*o, error);
        }
        try {
            pump(page, geo, pipe, outs, w, h);
        } catch (...) {
            for (const auto& o : outs)
                o->writer.discard();
            throw;
        }
        for (const auto& o : outs) {
            QString error;
            if (o->cut ? !o->closed : !o->writer.close(&error)) {
                for (const auto& d : outs)
                    d->writer.discard();
                throw writeFailure(*o, o->cut ? QStringLiteral("the tile was not reached") : error);
            }
        }
        for (const auto& o : outs) {
            i_sWritten_l.append(o->path);
            EnginePipe::result(o->kind, {QString::number(o->cut ? o->tile : o->number), QString::number(o->writer.size())});
        }
        if (i_set.tiles.isEmpty())
            report(page, pipe, w, h, inkUsed);
        else
            reportTiles(outs);
    }

    // Ends the interpreter of the pages before: waits for it when all its pages were taken.
    void endStream()
    {
        if (!i_stream)
            return;
        std::shared_ptr<PamStream> stream = std::move(i_stream);
        if (i_nStreamNext > i_nStreamLast)
            stream->finish();
        else
            stream->abandon();
    }

private:
    // How a page is rendered: its size in the source's orientation and the resolution that
    // gives it.
    struct Plan
    {
        int sw = 1;
        int sh = 1;
        double rx = 72;
        double ry = 72;
        bool spots = false;
        bool operator==(const Plan& o) const { return sw == o.sw && sh == o.sh && rx == o.rx && ry == o.ry && spots == o.spots; }
    };

    Plan planOf(int page) const
    {
        Plan p;
        const bool turned = i_set.geo.rotate == 90 || i_set.geo.rotate == 270;
        const double wIn = i_survey.widthPt.at(page - 1) / 72.0;
        const double hIn = i_survey.heightPt.at(page - 1) / 72.0;
        // Resolution of the source axes: the output's scan axis is the source's width unless the
        // page is turned by a quarter.
        p.rx = (turned ? i_set.feedDpi * i_set.ratioFeed : i_set.scanDpi * i_set.ratioScan) / 100.0;
        p.ry = (turned ? i_set.scanDpi * i_set.ratioScan : i_set.feedDpi * i_set.ratioFeed) / 100.0;
        p.sw = int(std::lround(wIn * p.rx));
        p.sh = int(std::lround(hIn * p.ry));
        if (i_set.hasSize) {
            p.sw = turned ? i_set.sizeFeed : i_set.sizeScan;
            p.sh = turned ? i_set.sizeScan : i_set.sizeFeed;
            p.rx = p.sw / wIn;
            p.ry = p.sh / hIn;
        }
        p.sw = std::max(p.sw, 1);
        p.sh = std::max(p.sh, 1);
        p.spots = !isImageFormat(i_survey.format) && PagePipeline::needsSpotPlates(i_set.plates, i_adj.replace.get());
        return p;
    }

    // The interpreter's arguments for pages first to last of that plan, before its device.
    QStringList renderArgs(const Plan& plan, int first, int last) const
    {
        QStringList a = i_gs.baseArgs(i_set.threads);
        a << QStringLiteral("-r%1x%2").arg(plan.rx, 0, 'f', 6).arg(plan.ry, 0, 'f', 6)
          << QStringLiteral("-g%1x%2").arg(plan.sw).arg(plan.sh) << QStringLiteral("-dFIXEDMEDIA")
          << QStringLiteral("-dFirstPage=%1").arg(first) << QStringLiteral("-dLastPage=%1").arg(last);
        a << i_color.interpreterArgs(i_bSourceMode);
        return a;
    }

    // A page whose rows only pass into the four process plates of a single file, with nothing
    // turned, mirrored or cut, rendered by an interpreter run of its own: the interpreter writes
    // straight into the file and the rows are split into plates where they lie. False when the
    // page is not one of those; it then goes the usual way, through the pipe.
    bool inPlace(int page, const Plan& plan, QMap<int, qint64>& inkUsed)
    {
        const Geometry& g = i_set.geo;
        if (isImageFormat(i_survey.format) || plan.spots || !i_set.tiles.isEmpty() || i_set.sep != Separation::None ||
            g.rotate != 0 || g.mirror || g.trimLeft != 0 || g.trimTop != 0 || g.trimRight != 0 || g.trimBottom != 0 ||
            !g.region.isEmpty())
            return false;
        // Pages rendered alike one after the other share one interpreter run, which reads the
        // file once.
        if (i_stream && i_nStreamNext == page && i_streamPlan == plan)
            return false;
        const int w = plan.sw;
        const int h = plan.sh;
        PagePipeline pipe(i_set.plates, i_color, i_adj, processPlates(), !i_bSourceMode, false, true);
        if (!pipe.passesThrough())
            return false;
        const qsizetype at = i_pages.indexOf(page);
        if (at + 1 < i_pages.size() && i_pages.at(at + 1) == page + 1 && planOf(page + 1) == plan)
            return runOfPages(page, plan, inkUsed);
        QList<std::shared_ptr<Output>> outs = makeOutputs(page, pipe, w, h);
        if (outs.size() != 1 || outs.first()->from != Output::Print || outs.first()->plates != QList<int>{0, 1, 2, 3})
            return false;
        Output& o = *outs.first();
        // Split where it lies only where the file's mapped pages cannot fail.
        if (!mapsSafely(QFileInfo(o.path).absolutePath())) {
            EnginePipe::log("CONFIG", unsafeMapping(page, o.path));
            return false;
        }
        // The interpreter's files are bounded by what it may write; the raster then counts as
        // one of them, with room for the longest header it may give.
        if (i_gs.writeBound() < rasterBytes(o, w, h) + 1024)
            return false;
        if (double(rasterBytes(o, w, h)) > double(i_job.limits.maxRasterBytes))
            throw EngineError(ERR_LIMIT, QStringLiteral("Page %1 needs %2 bytes of raster, more than the engine's limit of %3")
                                             .arg(page).arg(rasterBytes(o, w, h)).arg(i_job.limits.maxRasterBytes));
        checkRoom(outs, w, h, qint64(w) * h);
        endStream();
        const RasterHeader header = headerOf(QSize(w, h), i_set.placeX, i_set.placeY, o.header);
        QString error;
        if (!o.writer.open(o.path, header, &error))
            throw writeFailure(o, error);
        o.writer.close(&error); // the header alone so far: the rows come from the interpreter
        QStringList args = renderArgs(plan, page, page);
        args << QStringLiteral("-sDEVICE=pamcmyk32") << QStringLiteral("-sOutputFile=-") << Ghostscript::inputArgs(i_job.input, i_survey.format);
        PagePipeline::Scratch counted;
        counted.sum.assign(4, 0);
        int last = -1;
        try {
            renderInPlace(i_gs, args, o.path, header.headerBytes(), w, h, counted.sum.data(), [&](int rows) {
                if (last < 0)
                    EnginePipe::phase(KIV_PHASE_OUTPUT);
                const int percent = int(qint64(rows) * 100 / h);
                if (percent != last) {
                    last = percent;
                    EnginePipe::progress(KIV_PHASE_OUTPUT, 100, percent, 0, page);
                }
                EnginePipe::checkStop();
            });
        } catch (...) {
            o.writer.discard();
            throw;
        }
        pipe.addInk(counted);
        i_sWritten_l.append(o.path);
        EnginePipe::result(o.kind, {QString::number(o.number), QString::number(o.writer.size())});
        report(page, pipe, w, h, inkUsed);
        return true;
    }

    // Pages rendered alike one after the other, each of whose rows only pass into the four
    // process plates of a single file, all files in one folder: one interpreter run renders
    // them all, each page into a file of its own beside the page's file, where its rows are
    // split and which then takes the page file's place. False when the pages are not all of
    // those; they then go through the pipe.
    bool runOfPages(int page, const Plan& plan, QMap<int, qint64>& inkUsed)
    {
        QList<int> run{page};
        for (qsizetype i = i_pages.indexOf(page) + 1; i < i_pages.size() && i_pages.at(i) == run.last() + 1 && planOf(i_pages.at(i)) == plan; ++i)
            run.append(i_pages.at(i));
        const int w = plan.sw;
        const int h = plan.sh;
        std::vector<std::unique_ptr<PagePipeline>> pipes;
        QList<std::shared_ptr<Output>> outs;
        for (const int p : run) {
            pipes.push_back(std::make_unique<PagePipeline>(i_set.plates, i_color, i_adj, processPlates(), !i_bSourceMode, false, true));
            const QList<std::shared_ptr<Output>> mine = makeOutputs(p, *pipes.back(), w, h);
            if (mine.size() != 1 || mine.first()->from != Output::Print || mine.first()->plates != QList<int>{0, 1, 2, 3})
                return false;
            if (!outs.isEmpty() && QFileInfo(mine.first()->path).absolutePath() != QFileInfo(outs.first()->path).absolutePath())
                return false;
            if (!mapsSafely(QFileInfo(mine.first()->path).absolutePath())) {
                EnginePipe::log("CONFIG", unsafeMapping(p, mine.first()->path));
                return false;
            }
            // Each of the interpreter's files is bounded by what it may write.
            if (i_gs.writeBound() < rasterBytes(*mine.first(), w, h) + 1024)
                return false;
            if (double(rasterBytes(*mine.first(), w, h)) > double(i_job.limits.maxRasterBytes))
                throw EngineError(ERR_LIMIT, QStringLiteral("Page %1 needs %2 bytes of raster, more than the engine's limit of %3")
                                                 .arg(p).arg(rasterBytes(*mine.first(), w, h)).arg(i_job.limits.maxRasterBytes));
            outs.append(mine.first());
        }
        checkRoom(outs, w, h, qint64(w) * h);
        endStream();
        QList<InPlacePage> pages;
        const auto discard = [&outs] {
            for (const auto& o : outs)
                o->writer.discard();
        };
        for (const auto& o : outs) {
            const RasterHeader header = headerOf(QSize(w, h), i_set.placeX, i_set.placeY, o->header);
            QString error;
            if (!o->writer.open(o->path, header, &error)) {
                discard();
                throw writeFailure(*o, error);
            }
            o->writer.close(&error); // the header alone so far: the rows come from the interpreter
            InPlacePage ip;
            ip.path = o->path;
            ip.headerBytes = header.headerBytes();
            ip.width = w;
            ip.height = h;
            pages.append(ip);
        }
        const QString pattern = runOutputPattern(QFileInfo(outs.first()->path).absolutePath());
        QStringList args = renderArgs(plan, run.first(), run.last());
        args << QStringLiteral("-sDEVICE=pamcmyk32") << QStringLiteral("-sOutputFile=") + pattern
             << Ghostscript::inputArgs(i_job.input, i_survey.format);
        int last = -1;
        // A page's results once it is whole, as the pages come.
        const auto finished = [&](int i) {
            PagePipeline::Scratch counted;
            counted.sum.assign(pages.at(i).sums, pages.at(i).sums + 4);
            pipes[size_t(i)]->addInk(counted);
            i_sWritten_l.append(outs.at(i)->path);
            EnginePipe::result(outs.at(i)->kind, {QString::number(outs.at(i)->number), QString::number(outs.at(i)->writer.size())});
            report(run.at(i), *pipes[size_t(i)], w, h, inkUsed);
        };
        try {
            renderPages(
                i_gs, args, pattern, pages, bandRows(qint64(w) * 4, i_set.band),
                [&](int i) {
                    if (i == 0)
                        return;
                    finished(i - 1);
                    EnginePipe::page(run.at(i));
                    EnginePipe::phase(KIV_PHASE_RENDER);
                    EnginePipe::progress(KIV_PHASE_RENDER, 100, 0, 0, run.at(i));
                    last = -1;
                },
                [&](int i, int rows) {
                    if (last < 0)
                        EnginePipe::phase(KIV_PHASE_OUTPUT);
                    const int percent = int(qint64(rows) * 100 / h);
                    if (percent != last) {
                        last = percent;
                        EnginePipe::progress(KIV_PHASE_OUTPUT, 100, percent, 0, run.at(i));
                    }
                    EnginePipe::checkStop();
                });
        } catch (...) {
            discard();
            throw;
        }
        finished(int(run.size()) - 1);
        for (const int p : run.mid(1))
            i_donePages.insert(p);
        return true;
    }

    // A page turned by a quarter whose rows only pass into the four process plates of a single
    // file, with no tiles, rendered by an interpreter run of its own: the interpreter writes the
    // page into a spool file beside the raster, and each block of its rows is turned from there
    // straight into the raster file, so no row passes through a pipe or a buffer. False when the
    // page is not one of those; it then goes through the pipe.
    bool turnedRendered(int page, const Plan& plan, QMap<int, qint64>& inkUsed)
    {
        if (!turnsRendered(i_set.geo) || isImageFormat(i_survey.format) || plan.spots || !i_set.tiles.isEmpty() ||
            i_set.sep != Separation::None)
            return false;
        // Pages rendered alike one after the other share one interpreter run, which reads the
        // file once.
        if (i_stream && i_nStreamNext == page && i_streamPlan == plan)
            return false;
        const qsizetype at = i_pages.indexOf(page);
        if (at + 1 < i_pages.size() && i_pages.at(at + 1) == page + 1 && planOf(page + 1) == plan)
            return false;
        PagePipeline pipe(i_set.plates, i_color, i_adj, processPlates(), !i_bSourceMode, false, true);
        if (!pipe.passesThrough())
            return false;
        const QRect keep = i_set.geo.crop(Geometry::turned(plan.sw, plan.sh, i_set.geo.rotate));
        if (keep.isEmpty())
            return false; // the pipe's road says why
        const int w = keep.width();
        const int h = keep.height();
        QList<std::shared_ptr<Output>> outs = makeOutputs(page, pipe, w, h);
        if (outs.size() != 1 || outs.first()->from != Output::Print || outs.first()->plates != QList<int>{0, 1, 2, 3})
            return false;
        Output& o = *outs.first();
        const QString folder = QFileInfo(o.path).absolutePath();
        if (!mapsSafely(folder)) {
            EnginePipe::log("CONFIG", unsafeMapping(page, o.path));
            return false;
        }
        // The spool file counts as one of the interpreter's files, which are bounded by what it
        // may write.
        if (i_gs.writeBound() < qint64(plan.sw) * plan.sh * 4 + 1024)
            return false;
        if (double(rasterBytes(o, w, h)) > double(i_job.limits.maxRasterBytes))
            throw EngineError(ERR_LIMIT, QStringLiteral("Page %1 needs %2 bytes of raster, more than the engine's limit of %3")
                                             .arg(page).arg(rasterBytes(o, w, h)).arg(i_job.limits.maxRasterBytes));
        endStream();
        QStringList args = renderArgs(plan, page, page);
        args << QStringLiteral("-sDEVICE=pamcmyk32") << QStringLiteral("-sOutputFile=-") << Ghostscript::inputArgs(i_job.input, i_survey.format);
        turnIntoOutput(page, pipe, outs, w, h, plan.sh, inkUsed, [&](int fd, qint64 offset, qint64* sums, const std::function<void(int)>& progress) {
            TurnTarget into;
            into.fd = fd;
            into.path = o.path;
            into.offset = offset;
            into.size = keep.size();
            into.part = keep;
            into.sums = sums;
            turnRendered(i_gs, args, spoolName(folder), i_set.geo, QSize(plan.sw, plan.sh), i_set.pipeThreads, {into}, progress);
        });
        return true;
    }

    // A page turned by a quarter and cut into tiles, each of whose files takes the four process
    // plates the rows only pass into, rendered by an interpreter run of its own: the interpreter
    // writes the page into a spool file beside the tiles, and each block of its rows is turned
    // from there straight into every tile it reaches, the room around each tile blank but for its
    // marks. False when the page is not one of those; it then goes through the pipe.
    bool turnedTiles(int page, const Plan& plan)
    {
        if (i_set.tiles.isEmpty() || !turnsRendered(i_set.geo) || isImageFormat(i_survey.format) || plan.spots ||
            i_set.sep != Separation::None)
            return false;
        PagePipeline pipe(i_set.plates, i_color, i_adj, processPlates(), !i_bSourceMode, false, true);
        if (!pipe.passesThrough())
            return false;
        const QSize turned = Geometry::turned(plan.sw, plan.sh, i_set.geo.rotate);
        const QRect keep = i_set.geo.crop(turned);
        if (keep.isEmpty())
            return false; // the pipe's road says why
        QList<std::shared_ptr<Output>> outs = makeOutputs(page, pipe, keep.width(), keep.height());
        if (outs.isEmpty())
            return false;
        for (const auto& o : outs) {
            if (o->from != Output::Print || o->plates != QList<int>{0, 1, 2, 3})
                return false;
            if (!mapsSafely(QFileInfo(o->path).absolutePath())) {
                EnginePipe::log("CONFIG", unsafeMapping(page, o->path));
                return false;
            }
        }
        // The spool file counts as one of the interpreter's files, which are bounded by what it
        // may write.
        if (i_gs.writeBound() < qint64(plan.sw) * plan.sh * 4 + 1024)
            return false;
        cutTiles(outs, turned, keep);
        for (const auto& o : outs) {
            if (double(rasterBytes(*o, 0, 0)) > double(i_job.limits.maxRasterBytes))
                throw EngineError(ERR_LIMIT, QStringLiteral("Page %1 needs %2 bytes of raster, more than the engine's limit of %3")
                                                 .arg(page).arg(rasterBytes(*o, 0, 0)).arg(i_job.limits.maxRasterBytes));
        }
        checkRoom(outs, 0, 0, 0);
        endStream();
        QStringList args = renderArgs(plan, page, page);
        args << QStringLiteral("-sDEVICE=pamcmyk32") << QStringLiteral("-sOutputFile=-") << Ghostscript::inputArgs(i_job.input, i_survey.format);
        std::vector<int> fds;
        std::vector<std::array<qint64, 4>> sums(size_t(outs.size()), std::array<qint64, 4>{0, 0, 0, 0});
        const auto closeAll = [&] {
            QString failed;
            for (size_t i = 0; i < fds.size(); ++i)
                if (::close(fds[i]) != 0 && failed.isEmpty())
                    failed = QStringLiteral("%1 cannot be written: %2").arg(outs.at(qsizetype(i))->path, QString::fromLocal8Bit(std::strerror(errno)));
            fds.clear();
            return failed;
        };
        try {
            QList<TurnTarget> targets;
            for (qsizetype i = 0; i < outs.size(); ++i) {
                Output& o = *outs.at(i);
                QString error;
                if (!o.writer.open(o.path, o.tileHeader, &error))
                    throw writeFailure(o, error);
                o.writer.close(&error); // the header alone so far: the rows are turned into the file
                const int fd = ::open(QFile::encodeName(o.path).constData(), O_RDWR | O_CLOEXEC);
                if (fd < 0)
                    throw writeFailure(o, QString::fromLocal8Bit(std::strerror(errno)));
                fds.push_back(fd);
                const qint64 offset = o.tileHeader.headerBytes();
                o.cut->drawMarks([&](qint64 at, const quint8* row, int n) {
                    const ssize_t put = ::pwrite(fd, row, size_t(n), offset + at);
                    if (put == n)
                        return;
                    if (put >= 0)
                        errno = ENOSPC; // a short write of a file: the disk is full
                    if (errno == ENOSPC || errno == EFBIG)
                        throw EngineError(ERR_DISK, QStringLiteral("No room for %1").arg(o.path), -3);
                    throw writeFailure(o, QString::fromLocal8Bit(std::strerror(errno)));
                });
                TurnTarget into;
                into.fd = fd;
                into.path = o.path;
                into.offset = offset;
                into.size = QSize(o.cut->width(), o.cut->height());
                into.part = o.cut->part().translated(keep.topLeft());
                into.at = QPoint(o.cut->left(), o.cut->top());
                into.sums = sums[size_t(i)].data();
                targets.append(into);
            }
            turnRendered(i_gs, args, spoolName(QFileInfo(outs.first()->path).absolutePath()), i_set.geo, QSize(plan.sw, plan.sh),
                         i_set.pipeThreads, targets, outputProgress(page, plan.sh));
            const QString failed = closeAll();
            if (!failed.isEmpty())
                throw EngineError(ERR_OUTPUT, failed);
        } catch (...) {
            closeAll();
            for (const auto& o : outs)
                o->writer.discard();
            throw;
        }
        for (qsizetype i = 0; i < outs.size(); ++i) {
            Output& o = *outs.at(i);
            o.cut->addSums(sums[size_t(i)].data());
            o.closed = true;
            i_sWritten_l.append(o.path);
            EnginePipe::result(o.kind, {QString::number(o.tile), QString::number(o.tileHeader.fileBytes())});
        }
        reportTiles(outs);
        return true;
    }

    // Progress of a page turned into its files as its source rows of sourceHeight are turned,
    // and the place where a stop is seen.
    std::function<void(int)> outputProgress(int page, int sourceHeight) const
    {
        auto last = std::make_shared<int>(-1);
        return [page, sourceHeight, last](int rows) {
            if (*last < 0)
                EnginePipe::phase(KIV_PHASE_OUTPUT);
            const int percent = int(qint64(rows) * 100 / std::max(1, sourceHeight));
            if (percent != *last) {
                *last = percent;
                EnginePipe::progress(KIV_PHASE_OUTPUT, 100, percent, 0, page);
            }
            EnginePipe::checkStop();
        };
    }

    // A turned page whose rows only pass into the four process plates of a single file: the
    // page is turned straight into the file as the interpreter renders it, so nothing is left
    // to write after its last row. False when the page is not one of those.
    bool turnedInPlace(int page, GeometrySource& geo, PagePipeline& pipe, QList<std::shared_ptr<Output>>& outs, int w, int h,
                       QMap<int, qint64>& inkUsed)
    {
        if (!i_set.geo.turns() || !pipe.passesThrough() || !i_set.tiles.isEmpty() || outs.size() != 1 || geo.plates().size() != 4)
            return false;
        Output& o = *outs.first();
        if (o.from != Output::Print || o.plates != QList<int>{0, 1, 2, 3})
            return false;
        if (!mapsSafely(QFileInfo(o.path).absolutePath())) {
            EnginePipe::log("CONFIG", unsafeMapping(page, o.path));
            return false;
        }
        turnIntoOutput(page, pipe, outs, w, h, geo.sourceHeight(), inkUsed,
                       [&](int fd, qint64 offset, qint64* sums, const std::function<void(int)>& progress) {
                           geo.turnInto(fd, o.path, offset, sums, progress);
                       });
        return true;
    }

    // The one output of a turned page, its header written and the rows turned into it by turn
    // (the open file, where its rows start, each plate's values to add to, progress of the
    // source rows of sourceHeight), then its results.
    void turnIntoOutput(int page, PagePipeline& pipe, QList<std::shared_ptr<Output>>& outs, int w, int h, int sourceHeight,
                        QMap<int, qint64>& inkUsed,
                        const std::function<void(int, qint64, qint64*, const std::function<void(int)>&)>& turn)
    {
        Output& o = *outs.first();
        checkRoom(outs, w, h, 0);
        const RasterHeader header = headerOf(QSize(w, h), i_set.placeX, i_set.placeY, o.header);
        QString error;
        if (!o.writer.open(o.path, header, &error))
            throw writeFailure(o, error);
        o.writer.close(&error); // the header alone so far: the rows are turned into the file
        PagePipeline::Scratch counted;
        counted.sum.assign(4, 0);
        try {
            const int fd = ::open(QFile::encodeName(o.path).constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0)
                throw writeFailure(o, QString::fromLocal8Bit(std::strerror(errno)));
            try {
                turn(fd, header.headerBytes(), counted.sum.data(), outputProgress(page, sourceHeight));
            } catch (...) {
                ::close(fd);
                throw;
            }
            if (::close(fd) != 0)
                throw writeFailure(o, QString::fromLocal8Bit(std::strerror(errno)));
        } catch (...) {
            o.writer.discard();
            throw;
        }
        if (!i_sPsd.isEmpty())
            QFile::remove(i_sPsd);
        pipe.addInk(counted);
        i_sWritten_l.append(o.path);
        EnginePipe::result(o.kind, {QString::number(o.number), QString::number(o.writer.size())});
        report(page, pipe, w, h, inkUsed);
    }

    static QString unsafeMapping(int page, const QString& path)
    {
        return QStringLiteral("Page %1 is written with write(): the file system of %2 does not map files safely").arg(page).arg(path);
    }

    std::unique_ptr<RowSource> openSource(int page, const Plan& plan)
    {
        if (isImageFormat(i_survey.format))
            return ImageReaders::get().open(i_job.input, page, QSize(plan.sw, plan.sh), i_job.limits.maxPagePixels, i_color);
        const bool device = !i_bSourceMode;
        const auto args = [&](int first, int last) { return renderArgs(plan, first, last); };
        if (!plan.spots) {
            // Following pages rendered alike come from the same run of the interpreter, which
            // reads the file once.
            if (!i_stream || i_nStreamNext != page || !(i_streamPlan == plan)) {
                endStream();
                int last = page;
                for (int i = int(i_pages.indexOf(page)) + 1; i < i_pages.size(); ++i) {
                    if (i_pages.at(i) != last + 1 || !(planOf(i_pages.at(i)) == plan))
                        break;
                    last = i_pages.at(i);
                }
                QStringList a = args(page, last);
                a << QStringLiteral("-sDEVICE=pamcmyk32") << QStringLiteral("-sOutputFile=-") << Ghostscript::inputArgs(i_job.input, i_survey.format);
                i_stream = std::make_shared<PamStream>(i_gs, a, i_job.limits.maxPagePixels);
                i_nStreamNext = page;
                i_nStreamLast = last;
                i_streamPlan = plan;
            }
            ++i_nStreamNext;
            return std::make_unique<PamSource>(i_stream, device);
        }
        endStream();
        const QString psd = QDir(i_gs.tempDir()).filePath(QStringLiteral("page%1.psd").arg(page, 3, 10, QLatin1Char('0')));
        i_sPsd = psd;
        QFile::remove(psd);
        QStringList a = args(page, page);
        a << QStringLiteral("-sDEVICE=psdcmyk") << (QStringLiteral("-sOutputFile=") + psd) << Ghostscript::inputArgs(i_job.input, i_survey.format);
        i_gs.run(a, QStringLiteral("Rendering of page %1").arg(page));
        return std::make_unique<PsdSource>(psd, device);
    }

    static QString plateName(int n)
    {
        static const char* const names[4] = {"Cyan", "Magenta", "Yellow", "Black"};
        return QLatin1String(names[std::clamp(n, 1, 4) - 1]);
    }

    QList<std::shared_ptr<Output>> makeOutputs(int page, const PagePipeline& pipe, int, int)
    {
        const EngineTicket t(i_job.ticket);
        QList<std::shared_ptr<Output>> outs;
        const auto add = [&](const QString& key, const QString& kind, int number, Output::From from, QList<int> plates,
                             QList<RasterPlate> header) {
            const QString path = t.path(key);
            if (path.isEmpty())
                return;
            if (!QFileInfo(path).absoluteDir().exists())
                throw EngineError(ERR_OUTPUT, QStringLiteral("The folder of %1 does not exist").arg(path));
            auto o = std::make_shared<Output>();
            o->path = path;
            o->kind = kind;
            o->number = number;
            o->from = from;
            o->plates = std::move(plates);
            o->header = std::move(header);
            outs.append(o);
        };
        const QList<RasterPlate>& print = pipe.printPlates();
        const int processOut = (i_set.plates.platesOnly || i_set.plates.cutOnly) ? 0 : 4;
        const QString key = QStringLiteral("Output.%1.").arg(page);
        if (i_set.sep == Separation::Rip) {
            // One file per printed plate; the plates are numbered 1 cyan to 4 black.
            for (const int n : i_set.sepPlates) {
                if (n < 1 || n > 4 || processOut == 0)
                    continue;
                const QString pk = QStringLiteral("Output.%1.").arg(n);
                add(pk + QStringLiteral("Binary"), QStringLiteral("BinaryFileSize"), n, Output::Print, {n - 1},
                    {RasterPlate{i_set.sepInk, plateName(n)}});
                add(pk + QStringLiteral("Cmyk"), QStringLiteral("CmykFileSize"), n, Output::Print, {n - 1},
                    {RasterPlate{i_set.sepInk, plateName(n)}});
            }
            return outs;
        }
        if (i_set.sep == Separation::Application) {
            add(key + QStringLiteral("Binary"), QStringLiteral("BinaryFileSize"), page, Output::Coverage, {0, 1, 2, 3},
                {RasterPlate{i_set.sepInk, QStringLiteral("Plate")}});
            add(key + QStringLiteral("Cmyk"), QStringLiteral("CmykFileSize"), page, Output::Coverage, {0, 1, 2, 3},
                {RasterPlate{i_set.sepInk, QStringLiteral("Plate")}});
            return outs;
        }
        // The files of the page, or of each tile cut from it.
        const auto files = [&](const QString& key, int number) {
            if (!print.isEmpty()) {
                QList<int> all;
                for (int p = 0; p < print.size(); ++p)
                    all.append(p);
                add(key + QStringLiteral("Binary"), QStringLiteral("BinaryFileSize"), number, Output::Print, all, print);
                if (processOut)
                    add(key + QStringLiteral("Cmyk"), QStringLiteral("CmykFileSize"), number, Output::Print, {0, 1, 2, 3},
                        print.mid(0, 4));
            }
            if (!pipe.cutPlates().isEmpty()) {
                QList<int> all;
                for (int p = 0; p < pipe.cutPlates().size(); ++p)
                    all.append(p);
                add(key + QStringLiteral("Cut"), QStringLiteral("CutFileSize"), number, Output::Cut, all, pipe.cutPlates());
            }
        };
        if (i_set.tiles.isEmpty()) {
            files(key, page);
            return outs;
        }
        for (int i = 1; i <= i_set.tiles.size(); ++i) {
            const qsizetype before = outs.size();
            files(QStringLiteral("Tile.%1.Output.").arg(i), page);
            for (qsizetype k = before; k < outs.size(); ++k)
                outs[k]->tile = i;
        }
        return outs;
    }

    void checkRoom(const QList<std::shared_ptr<Output>>& outs, int w, int h, qint64 pixels)
    {
        QMap<QString, qint64> need;
        for (const auto& o : outs)
            need[QFileInfo(o->path).absolutePath()] += rasterBytes(*o, w, h);
        if (i_set.geo.turns() && pixels > 0)
            need[i_gs.tempDir()] += pixels * 4;
        for (auto it = need.cbegin(); it != need.cend(); ++it) {
            const qint64 free = freeBytes(it.key());
            if (free >= 0 && free < it.value())
                throw EngineError(ERR_DISK, QStringLiteral("%1 needs %2 MB for the raster; %3 MB are free")
                                                .arg(it.key()).arg(it.value() >> 20).arg(free >> 20), -3);
        }
    }

    void pump(int page, GeometrySource& geo, PagePipeline& pipe, QList<std::shared_ptr<Output>>& outs, int w, int h)
    {
        const int pin = int(geo.plates().size());
        const int pprint = int(pipe.printPlates().size());
        const int pcut = int(pipe.cutPlates().size());
        // A band of a very wide page holds fewer rows, so that no buffer grows past its share.
        const int planes = std::max({pin, pprint, pcut, 1});
        const int band = bandRows(qint64(w) * planes, i_set.band);
        int last = -1;
        bool output = false;
        const int phase = i_set.plates.cutOnly ? KIV_PHASE_CUT_DATA : KIV_PHASE_OUTPUT;
        const bool through = pipe.passesThrough();
        // Bands whose colours change are turned on several threads, a band each; the rows
        // that only pass are counted on this thread as they come.
        const int turners = through ? 0 : (i_set.pipeThreads > 1 ? i_set.pipeThreads : 0);
        BandWriter writer(outs, pprint, pcut, w, turners + BANDS_IN_FLIGHT);
        std::unique_ptr<BandTurners> turning;
        if (turners > 0)
            turning = std::make_unique<BandTurners>(pipe, writer, turners, w);
        std::vector<quint8> in;
        PagePipeline::Scratch counted;
        counted.sum.assign(size_t(pprint), 0);
        for (int y = 0; y < h; y += band) {
            EnginePipe::checkStop();
            const int n = std::min(band, h - y);
            Band& b = writer.freeBand();
            b.y = y;
            b.rows = n;
            b.print.resize(size_t(qint64(n) * pprint * w));
            b.cut.resize(size_t(qint64(n) * pcut * w));
            if (through) {
                // Counted as the rows are split into plates, in the same pass (tiles count
                // their own).
                if (i_set.tiles.isEmpty())
                    geo.readCounting(n, b.print.data(), counted.sum.data());
                else
                    geo.read(n, b.print.data());
                writer.post(b);
            } else if (turning) {
                b.in.resize(size_t(qint64(n) * pin * w));
                geo.read(n, b.in.data());
                writer.post(b, false);
                turning->turn(b);
            } else {
                in.resize(size_t(qint64(n) * pin * w));
                geo.read(n, in.data());
                pipe.process(in.data(), n, w, b.print.data(), b.cut.data());
                writer.post(b);
            }
            if (!output) {
                output = true;
                EnginePipe::phase(phase);
            }
            const int percent = int(qint64(y + n) * 100 / h);
            if (percent != last) {
                last = percent;
                EnginePipe::progress(phase, 100, percent, pcut > 0 ? percent : 0, page);
            }
        }
        writer.finish();
        if (through)
            pipe.addInk(counted);
        if (turning)
            turning->finish();
        geo.finish();
        if (!i_sPsd.isEmpty())
            QFile::remove(i_sPsd);
    }

    // The bytes of an output's rows: a tile's, or the page's.
    static qint64 rasterBytes(const Output& o, int w, int h)
    {
        return o.cut ? o.tileHeader.rowBytes() * o.tileHeader.height : qint64(o.header.size()) * w * h;
    }

    // Where each tile's file takes its rows from the kept part of the page, its header, and the
    // plate its corner marks go on (the black of the print files).
    // (turned: the size of the turned page, keep: its part that is kept).
    void cutTiles(QList<std::shared_ptr<Output>>& outs, QSize turned, const QRect& keep) const
    {
        const QRect trimmed = i_set.geo.trimmed(turned);
        for (const auto& o : outs) {
            if (o->tile == 0)
                continue;
            TileCut tile = i_set.tiles.at(o->tile - 1);
            const QRect part = tile.part.translated(trimmed.topLeft()).intersected(keep).translated(-keep.topLeft());
            if (part.isEmpty())
                throw EngineError(ERR_TICKET, QStringLiteral("Tile %1 lies outside the page").arg(o->tile));
            tile.part = part;
            int markPlate = -1;
            for (int p = 0; p < o->header.size() && o->from == Output::Print; ++p) {
                if (o->header.at(p).ink == i_set.plates.processInks.value(3))
                    markPlate = p;
            }
            o->cut = std::make_shared<TileRows>(tile, part, o->plates, markPlate, o->kind == QLatin1String("BinaryFileSize"));
            o->tileHeader = headerOf(tile.size(), tile.placeX, tile.placeY, o->header);
        }
    }

    // The header of a raster of that size, placed there on the media.
    RasterHeader headerOf(QSize size, int x, int y, const QList<RasterPlate>& plates) const
    {
        RasterHeader hdr;
        hdr.width = size.width();
        hdr.height = size.height();
        hdr.scanDpi = int(std::lround(i_set.scanDpi));
        hdr.feedDpi = int(std::lround(i_set.feedDpi));
        hdr.originX = x;
        hdr.originY = y;
        hdr.bandHeight = i_set.band;
        hdr.plates = plates;
        return hdr;
    }

    // Each tile's size, and its plates and ink from its print file.
    void reportTiles(const QList<std::shared_ptr<Output>>& outs) const
    {
        const double mm2 = (25.4 / i_set.scanDpi) * (25.4 / i_set.feedDpi) / 255.0;
        for (int i = 1; i <= i_set.tiles.size(); ++i) {
            const QString tile = QString::number(i);
            const Output* print = nullptr;
            const Output* any = nullptr;
            for (const auto& o : outs) {
                if (o->tile != i)
                    continue;
                any = o.get();
                if (o->kind == QLatin1String("BinaryFileSize"))
                    print = o.get();
            }
            if (any == nullptr)
                continue;
            EnginePipe::result(QStringLiteral("EditedSize"), {tile, QString::number(any->tileHeader.width),
                                                              QString::number(any->tileHeader.height)});
            EnginePipe::result(QStringLiteral("ExpandOffset"), {tile, QStringLiteral("0"), QStringLiteral("0")});
            if (print == nullptr)
                continue;
            for (int p = 0; p < print->header.size(); ++p) {
                const int ink = print->header.at(p).ink;
                if (ink == 0)
                    continue;
                const qint64 sum = print->cut->sums().at(size_t(p));
                EnginePipe::result(QStringLiteral("PrintPlate"), {tile, QString::number(ink), sum > 0 ? QStringLiteral("1") : QStringLiteral("0")});
                EnginePipe::result(QStringLiteral("TileInkUsed"), {tile, QString::number(ink), QString::number(std::llround(sum * mm2))});
            }
        }
    }

    void report(int page, const PagePipeline& pipe, int w, int h, QMap<int, qint64>& inkUsed)
    {
        EnginePipe::result(QStringLiteral("EditedSize"), {QString::number(page), QString::number(w), QString::number(h)});
        EnginePipe::result(QStringLiteral("ExpandOffset"), {QString::number(page), QStringLiteral("0"), QStringLiteral("0")});
        const QList<RasterPlate>& plates = pipe.printPlates();
        // Ink: square millimetres at full ink.
        const double mm2 = (25.4 / i_set.scanDpi) * (25.4 / i_set.feedDpi) / 255.0;
        for (int p = 0; p < plates.size(); ++p) {
            const int ink = plates.at(p).ink;
            if (ink == 0)
                continue;
            const qint64 sum = pipe.inkSums().at(size_t(p));
            inkUsed[ink] += qint64(std::llround(sum * mm2));
            EnginePipe::result(QStringLiteral("PrintPlate"), {QString::number(page), QString::number(ink), sum > 0 ? QStringLiteral("1") : QStringLiteral("0")});
        }
    }

    const JobContext& i_job;
    const RipSettings& i_set;
    const PageSurvey& i_survey;
    Ghostscript& i_gs;
    ColorEngine& i_color;
    const PipelineAdjust& i_adj;
    bool i_bSourceMode;
    QList<int> i_pages;
    QStringList i_sWritten_l;
    QSet<int> i_donePages;
    QString i_sPsd;
    std::shared_ptr<PamStream> i_stream;
    int i_nStreamNext = 0;
    int i_nStreamLast = 0;
    Plan i_streamPlan;
};

} // namespace

void runRip(const JobContext& job)
{
    const RipSettings s = readSettings(job);
    EnginePipe::phase(KIV_PHASE_READ);
    ColorEngine color(ColorSettings::fromTicket(job.ticket), job.config);
    PipelineAdjust adjust;
    const bool separation = s.sep != Separation::None;
    if (separation && !s.adjustSeparation.isEmpty())
        adjust.color = std::make_shared<ColorAdjust>(ColorAdjust::readSeparation(s.adjustSeparation));
    if (!separation && !s.adjustReplace.isEmpty()) {
        adjust.replace = std::make_shared<ColorReplace>(ColorReplace::read(s.adjustReplace, [&color](float L, float a, float b) {
            const LabResult r = color.labToDevice(L, a, b, false);
            return QList<quint8>{quint8(r.c), quint8(r.m), quint8(r.y), quint8(r.k)};
        }));
    }
    if (!separation && !s.adjustSpecial.isEmpty())
        adjust.special = std::make_shared<SpecialAdjust>(SpecialAdjust::read(s.adjustSpecial));
    Ghostscript gs(job.config, job.limits, job.workDir);
    const PageSurvey survey = surveyInput(job, gs, s.scanDpi * s.ratioScan / 100.0, s.feedDpi * s.ratioFeed / 100.0, s.pages);
    if (!separation && !s.adjustColor.isEmpty())
        adjust.color = std::make_shared<ColorAdjust>(ColorAdjust::read(s.adjustColor, isImageFormat(survey.format)));
    for (const int page : s.pages) {
        if (page < 1 || page > survey.pages())
            throw EngineError(ERR_TICKET, QStringLiteral("The file has no page %1 (it has %2)").arg(page).arg(survey.pages()));
    }
    EnginePipe::progress(KIV_PHASE_READ, 100, 0, 0, s.pages.first());
    // Colour values are replaced as the file gives them: the interpreter then leaves CMYK
    // unconverted and the engine converts it after the replacement.
    const bool sourceMode = adjust.replace && adjust.replace->hasValueTables() && color.convertsCmyk();
    QMap<int, qint64> inkUsed;
    PageRip rip(job, s, survey, gs, color, adjust, sourceMode);
    try {
        for (const int page : s.pages)
            rip.run(page, inkUsed);
        rip.endStream();
    } catch (...) {
        // A RIP that fails, also at its end, leaves none of its output.
        for (const QString& f : rip.written())
            QFile::remove(f);
        throw;
    }
    for (auto it = inkUsed.cbegin(); it != inkUsed.cend(); ++it)
        EnginePipe::result(QStringLiteral("InkUsed"), {QString::number(it.key()), QString::number(it.value())});
}

} // namespace platform::engine
