// Pre-RIP: a preview of every page as six-byte pixels in the work folder (flags, spot index,
// K, C, M, Y or gray or R, G, B), beside an info file that lists the pages' sizes and the spot
// colours. The raster-preview inspection hands these files to the workstation row by row.

#include "platform/engine/ColorEngine.h"
#include "platform/engine/EnginePipe.h"
#include "platform/engine/EngineTicket.h"
#include "platform/engine/Ghostscript.h"
#include "platform/engine/ImageReaders.h"
#include "platform/engine/Operations.h"
#include "platform/include/KivEngine.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::engine {

namespace {

constexpr int PIXEL_BYTES = 6;
// The flags fill the upper four bits of a pixel's first byte; the lower four carry bits 8 to 11 of
// the spot index, so no further flag fits in.
constexpr quint8 FLAG_RASTER = 0x80;
constexpr quint8 FLAG_CMYK = 0x40;
constexpr quint8 FLAG_RGB = 0x20;
constexpr quint8 FLAG_GRAY = 0x10;
// The bit of an object tag that is turned into FLAG_RASTER.
constexpr int TAG_IMAGE = 2;
// Source rows handled between two checks for a stop request and two progress reports.
constexpr int PREVIEW_BAND = 64;
// Below this the interpreter's halftone set-up fails; smaller previews are taken from a
// rendering at this resolution.
constexpr double MIN_RENDER_DPI = 4.0;

// Gives the spot's index counted from 1, as 0 in a pixel means no spot, and appends a name not yet
// in the list. Existing names keep their places, so indices already written to earlier pages stay
// valid. The cap of 4095 is the largest number the pixel's 12 bits can hold.
int spotIndexOf(QStringList& spots, const QString& name)
{
    int i = int(spots.indexOf(name));
    if (i < 0) {
        spots.append(name);
        i = int(spots.size()) - 1;
    }
    return std::min(i + 1, 4095);
}

// One preview file being written row by row: fill row(), call writeRow(), and call close() after
// the last row. A file that is still open when the object goes, as after an exception or a stop,
// is removed, so close() is what makes the preview stay.
class PreviewFile
{
public:
    PreviewFile(const QString& path, int width, int height) : i_file(path), i_nW(width), i_nH(height)
    {
        if (!i_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EngineError(ERR_OUTPUT, QStringLiteral("The preview %1 cannot be written: %2").arg(path, i_file.errorString()));
        i_row.resize(size_t(qint64(width) * PIXEL_BYTES));
    }
    ~PreviewFile()
    {
        if (i_file.isOpen()) {
            i_file.close();
            i_file.remove();
        }
    }
    // The same buffer serves every row and is not cleared in between, so the caller has to set all
    // six bytes of each pixel.
    quint8* row() { return i_row.data(); }
    void writeRow()
    {
        // A short write is treated as a full disk and ends the page; the destructor then removes
        // the file.
        if (i_file.write(reinterpret_cast<const char*>(i_row.data()), qint64(i_row.size())) != qint64(i_row.size()))
            throw EngineError(ERR_DISK, QStringLiteral("No room for the preview %1").arg(i_file.fileName()), -3);
        ++i_nRow;
    }
    void close()
    {
        // Closing comes before the checks because it writes out what is still buffered, and an
        // error there shows only afterwards. The row count catches a loop that produced fewer or
        // more rows than the height announced.
        i_file.close();
        if (i_nRow != i_nH || i_file.error() != QFile::NoError)
            throw EngineError(ERR_OUTPUT, QStringLiteral("The preview %1 is incomplete").arg(i_file.fileName()));
    }

private:
    QFile i_file;
    int i_nW;
    int i_nH;
    int i_nRow = 0;
    std::vector<quint8> i_row;
};

void progressRows(int page, int done, int total)
{
    // The product is formed in 64 bits, so tall pages cannot overflow it; a total of 0 counts as
    // finished.
    EnginePipe::progress(KIV_PHASE_OUTPUT, 100, total > 0 ? int(qint64(done) * 100 / total) : 100, 0, page);
}

// A page of PostScript or PDF: the separations at preview size, with the interpreter's object
// tags telling raster from vector content.
QString groupPreviewFile(const Ghostscript& gs, int index)
{
    // Must agree with the preview_%03d.psd pattern given to the interpreter in runPreRip. index
    // counts from 1 within one run: 7 gives preview_007.psd.
    return QDir(gs.tempDir()).filePath(QStringLiteral("preview_%1.psd").arg(index, 3, 10, QLatin1Char('0')));
}

// A page of PostScript or PDF: the separations at preview size (a file of the interpreter's run
// for the page's group), with the interpreter's object tags (the next page of the tag stream)
// telling raster from vector content.
QSize previewFromInterpreter(const QString& psd, const std::shared_ptr<PamStream>& tagStream, int page, double dpi,
                             double renderDpi, const QString& path, QStringList& spots)
{
    PsdSource colours(psd, false);
    PamSource tags(tagStream, false);
    const int sw = colours.width();
    const int sh = colours.height();
    // Tags are usable only if they match the separations pixel for pixel. Otherwise the page still
    // gets its preview, only without the raster marks.
    const bool haveTags = tags.width() == sw && tags.height() == sh;
    if (!haveTags)
        EnginePipe::log("WARNING", QStringLiteral("Page %1: object tags of another size; the preview marks everything as vector").arg(page));
    // The preview's own size; a page rendered larger than that is taken one pixel in so many.
    const double shrink = renderDpi > dpi ? dpi / renderDpi : 1.0;
    // With a rendering at 4 dpi for a preview of 2 dpi, 40 source pixels become 20. Rounding could
    // reach 0 on tiny pages, hence the lower bound of 1.
    const int w = std::max(1, int(std::lround(sw * shrink)));
    const int h = std::max(1, int(std::lround(sh * shrink)));
    // The source column of each preview column, worked out once for all rows: with 40 columns for
    // 20, preview column 3 takes source column 6.
    std::vector<int> column(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        column[size_t(x)] = std::min(sw - 1, int(qint64(x) * sw / w));

    QList<int> spotPlate;  // source plate of each spot
    QList<int> spotIndex;  // its index in the job's spot list
    for (int p = 0; p < colours.plates().size(); ++p) {
        if (colours.plates().at(p).kind == SourcePlate::Spot) {
            spotPlate.append(p);
            // Both lists grow together, so entry i of one belongs to entry i of the other. Spots
            // not known from the survey get their index here.
            spotIndex.append(spotIndexOf(spots, colours.plates().at(p).spot.name));
        }
    }
    PreviewFile out(path, w, h);
    const int planes = int(colours.plates().size());
    // Row by row, each row holding its planes one after the other, sw bytes each: plane p of row r
    // starts at (r * planes + p) * sw. The first four planes are read as C, M, Y and K.
    std::vector<quint8> band;
    std::vector<quint8> tagBand;
    int yo = 0;
    for (int y = 0; y < sh; y += PREVIEW_BAND) {
        EnginePipe::checkStop();
        const int n = std::min(PREVIEW_BAND, sh - y);
        band.resize(size_t(qint64(n) * planes * sw));
        colours.read(n, band.data());
        // Refilled for each band. The value 4 is not 0 and lacks the TAG_IMAGE bit, so without
        // tags every pixel counts as vector content and none as untouched paper.
        tagBand.assign(size_t(qint64(n) * sw), 4);
        if (haveTags)
            tags.read(n, tagBand.data());
        for (int r = 0; r < n; ++r) {
            // Keeps only the source row the next preview row asks for: with 40 rows for 20,
            // preview row 3 waits for source row 6 and row 7 is passed over. As h is never above
            // sh, no source row is wanted twice, and all h rows are met before the source ends.
            if (yo >= h || std::min(sh - 1, int(qint64(yo) * sh / h)) != y + r)
                continue;
            ++yo;
            const quint8* src = band.data() + qint64(r) * planes * sw;
            quint8* px = out.row();
            for (int xo = 0; xo < w; ++xo, px += PIXEL_BYTES) {
                const int x = column[size_t(xo)];
                int c = src[x], m = src[sw + x], yy = src[2 * sw + x], k = src[3 * sw + x];
                int spot = 0;
                int best = 0;
                for (int i = 0; i < spotPlate.size(); ++i) {
                    const int t = src[qint64(spotPlate.at(i)) * sw + x];
                    // Only a stronger tint replaces the current one, so the pixel names its
                    // strongest spot, and of equal tints the one whose plate comes first.
                    if (t <= best)
                        continue;
                    best = t;
                    spot = spotIndex.at(i);
                    const SpotColor& alt = colours.plates().at(spotPlate.at(i)).spot;
                    if (alt.hasAlternate()) {
                        // The spot's process equivalent is laid over the process colours, rounded
                        // and held at 255: a tint of 200 with alt.c at 0.5 adds 100, so a c of 180
                        // ends at 255.
                        c = std::min(255, c + int(t * alt.c + 0.5));
                        m = std::min(255, m + int(t * alt.m + 0.5));
                        yy = std::min(255, yy + int(t * alt.y + 0.5));
                        k = std::min(255, k + int(t * alt.k + 0.5));
                    }
                }
                const int tag = tagBand[size_t(qint64(r) * sw + x)];
                // Needs both: no object touched the pixel and no ink is on it. A white object has
                // no ink either but carries a tag, so it keeps FLAG_CMYK and can be told from bare
                // paper.
                if (tag == 0 && (c | m | yy | k | best) == 0) {
                    memset(px, 0, PIXEL_BYTES); // untouched paper
                    continue;
                }
                // Spot 300 is 0x12C: its upper bits put 1 into the flag byte, 0xC1 on a raster
                // pixel, and the next byte gets 0x2C.
                px[0] = quint8(FLAG_CMYK | ((tag & TAG_IMAGE) ? FLAG_RASTER : 0) | ((spot >> 8) & 0x0F));
                px[1] = quint8(spot & 0xFF);
                px[2] = quint8(k);
                px[3] = quint8(c);
                px[4] = quint8(m);
                px[5] = quint8(yy);
            }
            out.writeRow();
        }
        progressRows(page, y + n, sh);
    }
    // Done even when the sizes differed and no tag was read, since the next page takes its tags
    // from the same stream.
    tags.finish();
    out.close();
    // Deleted only after the preview has been closed without error. It also frees the name, which
    // the next run of the interpreter uses again.
    QFile::remove(psd);
    return QSize(w, h);
}

// An image: its own colours, every pixel raster.
QSize previewFromImage(const JobContext& job, const PageSurvey& s, int page, double dpi, const QString& path)
{
    // Points to pixels, with 72 points to the inch: 612 points at 36 dpi give 306. The survey's
    // lists start at 0, pages at 1.
    const int w = std::max(1, int(std::lround(s.widthPt.at(page - 1) / 72.0 * dpi)));
    const int h = std::max(1, int(std::lround(s.heightPt.at(page - 1) / 72.0 * dpi)));
    // The loops below walk w by h pixels, one byte each for gray and three for colour, so they
    // depend on the image coming back in just the size asked for.
    const PreviewImage img = ImageReaders::get().readScaled(job.input, page, QSize(w, h), job.limits.maxPagePixels);
    const bool gray = img.gray;
    PreviewFile out(path, w, h);
    for (int y = 0; y < h; ++y) {
        if (y % PREVIEW_BAND == 0) {
            EnginePipe::checkStop();
            progressRows(page, y, h);
        }
        const quint8* src = img.row(y);
        quint8* px = out.row();
        for (int x = 0; x < w; ++x, px += PIXEL_BYTES) {
            px[1] = 0;
            if (gray) {
                px[0] = FLAG_RASTER | FLAG_GRAY;
                // The pixel's third byte is an amount of black ink while the sample is a
                // brightness, so white 255 becomes 0.
                px[2] = quint8(255 - src[x]);
                // Cleared explicitly, because the row buffer still holds the row before.
                px[3] = px[4] = px[5] = 0;
            } else {
                px[0] = FLAG_RASTER | FLAG_RGB;
                px[2] = 0;
                px[3] = src[x * 3];
                px[4] = src[x * 3 + 1];
                px[5] = src[x * 3 + 2];
            }
        }
        out.writeRow();
    }
    out.close();
    progressRows(page, h, h);
    return QSize(w, h);
}

} // namespace

// Surveys the input, then writes one preview per page and finally the info file that describes
// them. Image files are read directly; PostScript and PDF pages go through the interpreter in
// groups of consecutive pages. Errors are thrown as EngineError and end the job.
void runPreRip(const JobContext& job)
{
    const EngineTicket t(job.ticket);
    EnginePipe::phase(KIV_PHASE_READ);
    Ghostscript gs(job.config, job.limits, job.workDir);
    double cx = 0, cy = 0;
    t.doublePair(QStringLiteral("Limits.CheckResolution"), cx, cy);
    const PageSurvey s = surveyInput(job, gs, cx, cy);
    EnginePipe::progress(KIV_PHASE_READ, 100, 0, 0, 1);

    const double dpi = t.doubleValue(QStringLiteral("Preview.Resolution"), EngineConfig::DEFAULT_PREVIEW_DPI);
    const int maxSide = t.intValue(QStringLiteral("Preview.MaxSide"), EngineConfig::DEFAULT_PREVIEW_MAX_SIDE);
    // Written as a negation so that a NaN, which compares false with everything, is refused as
    // well.
    if (!(dpi > 0) || maxSide < 1)
        throw EngineError(ERR_TICKET, QStringLiteral("The preview resolution and size must be above 0"));
    QString dir = t.path(QStringLiteral("Preview.Dir"));
    if (dir.isEmpty())
        dir = job.workDir;
    const QString base = t.text(QStringLiteral("Preview.BaseName")).isEmpty() ? QStringLiteral("page") : t.text(QStringLiteral("Preview.BaseName"));
    // The name is put in front of each page's number to form a file name, so it may not hold a
    // path that leads out of the preview folder.
    if (base.contains(QLatin1Char('/')) || base.contains(QLatin1String("..")))
        throw EngineError(ERR_TICKET, QStringLiteral("The preview base name %1 is not a file name").arg(base));
    if (!QDir().mkpath(dir))
        throw EngineError(ERR_OUTPUT, QStringLiteral("The preview folder %1 cannot be made").arg(dir));

    ColorSettings plain; // previews show the colours as the file gives them
    ColorEngine color(plain, job.config);
    // The survey's spots come first and so get indices 1, 2, 3 in their own order; spots that only
    // turn up in a page's separations are appended behind them.
    QStringList spots;
    for (const SpotColor& sc : s.dsc.spots)
        spots.append(sc.name);
    KivTicket info;
    info.set(QStringLiteral("Pages"), s.pages());
    EnginePipe::phase(KIV_PHASE_OUTPUT);
    // The wished resolution, lowered where the page's longer side would exceed maxSide pixels: 792
    // points are 11 inches, so a maxSide of 1100 allows 100 dpi. A dpi of 72 stays, one of 150
    // becomes 100.
    const auto pageDpi = [&](int page) {
        const double side = std::max(s.widthPt.at(page - 1), s.heightPt.at(page - 1)) / 72.0;
        return std::min(dpi, maxSide / side);
    };
    // Pages of one preview resolution are rendered by one run of the interpreter (and one run
    // for their object tags), which read the file once.
    std::shared_ptr<PamStream> tags;
    // With groupLast at 0 the first page always opens a group.
    int groupFirst = 0;
    int groupLast = 0;
    for (int page = 1; page <= s.pages(); ++page) {
        EnginePipe::page(page);
        const double pd = pageDpi(page);
        const double renderDpi = std::max(pd, MIN_RENDER_DPI);
        if (!isImageFormat(s.format) && page > groupLast) {
            // The stream of the group just completed is ended before the next run of the
            // interpreter begins.
            if (tags)
                tags->finish();
            groupFirst = page;
            groupLast = page;
            // An exact comparison will do, as equal page sizes pass through the same arithmetic.
            // Pages of different sizes also share a run if maxSide limits neither of them. Only
            // neighbours are joined; a later page of the same resolution starts a new group.
            while (groupLast < s.pages() && pageDpi(groupLast + 1) == pd)
                ++groupLast;
            // Both runs get the same resolution and page range, so tags and separations agree in
            // size and in page order.
            const QString res = QStringLiteral("-r%1").arg(renderDpi, 0, 'f', 4);
            const QStringList range{QStringLiteral("-dFirstPage=%1").arg(groupFirst), QStringLiteral("-dLastPage=%1").arg(groupLast)};
            QStringList sep = gs.baseArgs();
            sep << QStringLiteral("-sDEVICE=psdcmyk") << res << range
                << (QStringLiteral("-sOutputFile=") + QDir(gs.tempDir()).filePath(QStringLiteral("preview_%03d.psd")))
                << color.interpreterArgs(false) << Ghostscript::inputArgs(job.input, s.format);
            // The separations of the whole group are written to files first, while the tags arrive
            // as a stream that each page reads in its turn. Pages must therefore be handled in
            // ascending order.
            gs.run(sep, QStringLiteral("Preview of pages %1 to %2").arg(groupFirst).arg(groupLast));
            QStringList tagArgs = gs.baseArgs();
            tagArgs << QStringLiteral("-sDEVICE=bitrgbtags") << res << range << QStringLiteral("-sOutputFile=-")
                    << Ghostscript::inputArgs(job.input, s.format);
            tags = std::make_shared<PamStream>(gs, tagArgs, job.limits.maxPagePixels);
        }
        // File numbers start at 0, unlike the page numbers elsewhere: with the default base name,
        // page 1 is page000.ppx.
        const QString name = QStringLiteral("%1%2.ppx").arg(base).arg(page - 1, 3, 10, QLatin1Char('0'));
        const QString path = QDir(dir).filePath(name);
        // The interpreter's files are numbered within the group: page 5 of a group that starts at
        // page 4 is its file 2.
        const QSize size = isImageFormat(s.format)
                               ? previewFromImage(job, s, page, pd, path)
                               : previewFromInterpreter(groupPreviewFile(gs, page - groupFirst + 1), tags, page, pd, renderDpi, path, spots);
        EnginePipe::result(QStringLiteral("Preview"), {QString::number(page), QString::number(size.width()),
                                                       QString::number(size.height())}, path);
        // These two results are given once per job and describe the first page; other pages may
        // have another size or resolution.
        if (page == 1) {
            EnginePipe::result(QStringLiteral("PreviewSize"), {QString::number(size.width()), QString::number(size.height())});
            EnginePipe::result(QStringLiteral("PreviewResolution"), {QString::number(pd, 'g', 10), QString::number(pd, 'g', 10)});
        }
        const QString key = QStringLiteral("Page.%1.").arg(page);
        info.set(key + QStringLiteral("Width"), size.width());
        info.set(key + QStringLiteral("Height"), size.height());
        // The bare name, as the info file lies in the same folder as the previews.
        info.set(key + QStringLiteral("File"), name);
    }
    // The loop ends a stream only when another group follows, so the last one is left to be ended
    // here.
    if (tags)
        tags->finish();
    EnginePipe::result(QStringLiteral("Pages"), {QString::number(s.pages())});
    // Written after all pages because any of them may have added a spot. The keys count from 1 and
    // so match the index stored in the pixels.
    info.set(QStringLiteral("Spot.Count"), int(spots.size()));
    for (int i = 0; i < spots.size(); ++i) {
        info.set(QStringLiteral("Spot.%1").arg(i + 1), spots.at(i));
        EnginePipe::result(QStringLiteral("Spot"), {QString::number(i + 1)}, spots.at(i));
    }
    // Saved last, so an error on any page ends the job before the info file is written.
    if (!info.save(QDir(dir).filePath(QLatin1String(KIV_PRERIP_INFO)), "tovra pre-RIP previews"))
        throw EngineError(ERR_OUTPUT, QStringLiteral("The pre-RIP information cannot be written in %1").arg(dir));
}

} // namespace platform::engine
