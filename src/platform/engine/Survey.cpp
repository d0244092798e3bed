/*
 * Checks the input file and finds the size in points of its pages before anything is rendered.
 * Unusable files and formats are refused first. The sizes then come from the image's own data,
 * from the ticket, or, failing both, from the interpreter's survey, which is checked against the
 * document's comments. All three ways end in the same loop, which refuses pages without a usable
 * size or with too many pixels. Failures leave as EngineError.
 */
#include "platform/engine/EnginePipe.h"
#include "platform/engine/Ghostscript.h"
#include "platform/engine/ImageReaders.h"
#include "platform/engine/Operations.h"
#include "platform/engine/EngineTicket.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace platform::engine {

namespace {

// Page sizes the ticket brings for every page asked; empty when one is missing.
bool knownSizes(const JobContext& job, const QList<int>& pages, PageSurvey& s)
{
    // Without this, the maximum of an empty list would be dereferenced below.
    if (pages.isEmpty())
        return false;
    const EngineTicket t(job.ticket);
    const int last = *std::max_element(pages.begin(), pages.end());
    QList<double> widths;
    QList<double> heights;
    for (int p = 1; p <= last; ++p) {
        double w = 0, h = 0;
        if (!t.doublePair(QStringLiteral("Input.PageSize.%1").arg(p), w, h)) {
            if (pages.contains(p))
                return false;
            // The lists are indexed by page number minus one, so gaps must be filled: for page 3
            // alone, pages 1 and 2 may be missing and get 1 x 1 point, which passes the later size
            // checks.
            w = h = 1; // a page the RIP does not touch
        }
        widths.append(w);
        heights.append(h);
    }
    // Written only on success; after a false return the caller appends surveyed sizes to s, which
    // must still be empty.
    s.widthPt = widths;
    s.heightPt = heights;
    return true;
}

} // namespace

// The pixel limit is tested only when both check resolutions are above 0. knownPages names the
// pages whose ticket sizes may replace the survey.
PageSurvey surveyInput(const JobContext& job, Ghostscript& gs, double checkDpiX, double checkDpiY, const QList<int>& knownPages)
{
    const QFileInfo fi(job.input);
    if (!fi.exists())
        throw EngineError(ERR_INPUT, QStringLiteral("The input file %1 does not exist").arg(job.input));
    if (!fi.isFile() || !fi.isReadable())
        throw EngineError(ERR_INPUT, QStringLiteral("The input file %1 cannot be read").arg(job.input));
    if (fi.size() == 0)
        throw EngineError(ERR_INPUT, QStringLiteral("The input file %1 is empty").arg(fi.fileName()));
    PageSurvey s;
    s.format = InputFile::classify(job.input);
    switch (s.format) {
    case InputFormat::Unknown:
        throw EngineError(ERR_FORMAT, QStringLiteral("The file %1 is neither PostScript, EPS, PDF, TIFF, BMP nor JPEG")
                                          .arg(fi.fileName()));
    case InputFormat::HPGL:
        throw EngineError(ERR_FORMAT, QStringLiteral("HP-GL files are not rendered by the engine"));
    case InputFormat::VXL:
        throw EngineError(ERR_FORMAT, QStringLiteral("A printer-data file is printed as it is, not rendered"));
    default:
        break;
    }
    if (isImageFormat(s.format)) {
        const ImageInfo info = ImageReaders::get().probe(job.input);
        s.imageDpiX = info.dpiX;
        s.imageDpiY = info.dpiY;
        s.imageSpace = info.space == ImageInfo::Gray ? 0 : 1;
        for (int p = 0; p < info.pages; ++p) {
            // 3000 pixels at 300 dpi give 720 points. Every page gets the same size, and a
            // resolution of 0 gives an infinite one, refused in the loop below.
            s.widthPt.append(info.pixels.width() / info.dpiX * 72.0);
            s.heightPt.append(info.pixels.height() / info.dpiY * 72.0);
        }
    } else if (knownSizes(job, knownPages, s)) {
        EnginePipe::log("CONFIG", QStringLiteral("Page sizes from the ticket; no survey of the file"));
    } else {
        // Scanned before the survey because the handler below needs the result to tell a cut-off
        // file from another rendering failure.
        if (s.format != InputFormat::PDF)
            s.dsc = InputFile::scanDsc(job.input);
        QList<PageBox> boxes;
        try {
            boxes = gs.survey(job.input, s.format);
        } catch (const EngineError& e) {
            // A conforming file without its end comment was cut off: that is what failed.
            if (e.number() == ERR_RENDER && s.dsc.conforming && !s.dsc.hasEof)
                throw EngineError(ERR_DAMAGED, QStringLiteral("The file %1 is cut off (%2)").arg(fi.fileName(), e.text()));
            throw;
        }
        for (const PageBox& b : boxes) {
            s.widthPt.append(b.widthPt);
            s.heightPt.append(b.heightPt);
        }
        if (boxes.isEmpty())
            throw EngineError(ERR_DAMAGED, QStringLiteral("The file %1 holds no page; it may be cut off or damaged").arg(fi.fileName()));
        // Only too few pages are an error; a file holding more than it announces is accepted.
        if (s.dsc.pages > 0 && boxes.size() < s.dsc.pages)
            throw EngineError(ERR_DAMAGED, QStringLiteral("The file %1 announces %2 pages but holds %3; it is cut off")
                                               .arg(fi.fileName()).arg(s.dsc.pages).arg(boxes.size()));
    }
    for (int p = 0; p < s.pages(); ++p) {
        const double w = s.widthPt.at(p);
        const double h = s.heightPt.at(p);
        // Written as !(w > 0) so that NaN, for which every comparison is false, is refused as
        // well.
        if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
            throw EngineError(ERR_DAMAGED, QStringLiteral("Page %1 has no size").arg(p + 1));
        if (checkDpiX > 0 && checkDpiY > 0) {
            // Computed in double, so a huge page cannot overflow before the comparison. A page of
            // 595 x 842 points at 600 dpi needs about 4958 x 7017, or 34.8 million pixels.
            const double px = w / 72.0 * checkDpiX * (h / 72.0 * checkDpiY);
            if (px > double(job.limits.maxPagePixels))
                throw EngineError(ERR_LIMIT, QStringLiteral("Page %1 measures %2 x %3 mm; at %4 x %5 dpi it needs %6 pixels, "
                                                            "more than the engine's limit of %7")
                                                 .arg(p + 1)
                                                 .arg(w / 72.0 * 25.4, 0, 'f', 0)
                                                 .arg(h / 72.0 * 25.4, 0, 'f', 0)
                                                 .arg(checkDpiX)
                                                 .arg(checkDpiY)
                                                 .arg(px, 0, 'g', 3)
                                                 .arg(job.limits.maxPagePixels));
        }
    }
    EnginePipe::log("INFO", QStringLiteral("%1: %2 file of %3 page(s)").arg(fi.fileName(), formatName(s.format)).arg(s.pages()));
    return s;
}

} // namespace platform::engine
