// Input analysis: format by content, pages and their sizes, colour space, spot colours and the
// plates of pre-separated files, reported as RESULT lines for the spool document.

#include "platform/engine/EnginePipe.h"
#include "platform/engine/EngineTicket.h"
#include "platform/engine/Ghostscript.h"
#include "platform/engine/Operations.h"
#include "platform/include/KivEngine.h"

#include <QFileInfo>

#include <cmath>

namespace platform::engine {

namespace {

// Ten significant digits without trailing zeros: 595.276 gives "595.276" and 72.0 gives "72".
QString num(double v)
{
    return QString::number(v, 'g', 10);
}

// The colour space the comments of a PostScript file name.
QString dscColorSpace(const DscInfo& d)
{
    const QString p = d.processColors;
    if (p.isEmpty())
        return QStringLiteral("Unknown");
    // One coloured process ink is enough for CMYK. This test has to come before the one for Black,
    // since "Cyan Magenta Yellow Black" would otherwise be reported as Gray.
    if (p.contains(QLatin1String("Cyan")) || p.contains(QLatin1String("Magenta")) || p.contains(QLatin1String("Yellow")))
        return QStringLiteral("CMYK");
    if (p.contains(QLatin1String("Black")))
        return QStringLiteral("Gray");
    return QStringLiteral("Unknown");
}

} // namespace

// Emits the results in a fixed sequence: format, pages and sizes first, then titles, colour
// spaces, spots and plates. All of it comes from one survey of the input, and a PDF is asked a
// second time for its document information.
void runAnalyze(const JobContext& job)
{
    EnginePipe::phase(KIV_PHASE_READ);
    const InputFormat format = InputFile::classify(job.input);
    const QFileInfo fi(job.input);
    // A missing or empty file does not take this short way, whatever its format, but goes on to
    // the survey below.
    if (fi.exists() && fi.size() > 0 && (format == InputFormat::HPGL || format == InputFormat::VXL)) {
        // Files that go to the printer or plotter as they are: the format is all there is to know.
        EnginePipe::result(QStringLiteral("Format"), {formatName(format)});
        EnginePipe::result(QStringLiteral("Pages"), {QStringLiteral("1")});
        EnginePipe::progress(KIV_PHASE_READ, 100, 100, 0, 1);
        return;
    }
    Ghostscript gs(job.config, job.limits, job.workDir);
    // Zeros give surveyInput defined values even if doublePair leaves them untouched.
    double cx = 0, cy = 0;
    EngineTicket(job.ticket).doublePair(QStringLiteral("Limits.CheckResolution"), cx, cy);
    const PageSurvey s = surveyInput(job, gs, cx, cy);
    EnginePipe::progress(KIV_PHASE_READ, 50, 50, 0, 1);

    EnginePipe::result(QStringLiteral("Format"), {formatName(s.format)});
    EnginePipe::result(QStringLiteral("ClientType"), {QStringLiteral("0")});
    EnginePipe::result(QStringLiteral("Pages"), {QString::number(s.pages())});
    const bool image = isImageFormat(s.format);
    // Formats other than images have no resolution of their own. With 72 units an inch, their
    // PaperSize is simply the size in points.
    const double dx = image ? s.imageDpiX : 72.0;
    const double dy = image ? s.imageDpiY : 72.0;
    EnginePipe::result(QStringLiteral("Resolutions"), {num(dx), num(dy)});
    // Size of the first page in device units, so the survey must hold at least one page. A width
    // of 595.276 pt at 300 dpi is 595.276 / 72 * 300 = 2480.3, reported as 2480.
    EnginePipe::result(QStringLiteral("PaperSize"), {QString::number(std::lround(s.widthPt.at(0) / 72.0 * dx)),
                                                     QString::number(std::lround(s.heightPt.at(0) / 72.0 * dy))});
    // Every page's size in points, unrounded and numbered from 1, so pages that differ from the
    // first still show.
    for (int p = 0; p < s.pages(); ++p)
        EnginePipe::result(QStringLiteral("PageSize"), {QString::number(p + 1), num(s.widthPt.at(p)), num(s.heightPt.at(p))});

    QString title = s.dsc.title;
    QString creator = s.dsc.creator;
    QList<SpotColor> spots = s.dsc.spots;
    QMap<int, QStringList> pageSpots;
    // For a PDF, title and creator are replaced by those of pdfInfo, while its spot names are
    // added behind those the survey found.
    if (s.format == InputFormat::PDF) {
        const PdfInfo info = gs.pdfInfo(job.input);
        title = info.title;
        creator = info.creator;
        for (const QString& n : info.spots)
            spots.append(SpotColor{n});
        pageSpots = info.pageSpots;
    }
    EnginePipe::result(QStringLiteral("Title"), {}, title);
    // For a PDF this is still the survey's title, which may differ from the Title line above; for
    // other formats both lines carry the same text.
    EnginePipe::result(QStringLiteral("DscTitle"), {}, s.dsc.title);
    EnginePipe::result(QStringLiteral("DscCreator"), {}, creator);
    // The space is found once for the whole file and repeated for each page. A PDF stays Unknown
    // here.
    for (int p = 0; p < s.pages(); ++p) {
        QString space = QStringLiteral("Unknown");
        if (image)
            space = s.imageSpace == 0 ? QStringLiteral("Gray") : QStringLiteral("RGB");
        else if (s.format != InputFormat::PDF)
            space = dscColorSpace(s.dsc);
        EnginePipe::result(QStringLiteral("ColorSpace"), {QString::number(p + 1), space});
    }
    // SpotCmyk repeats the number of the Spot line before it, so the two can be paired; a spot
    // without an alternate has no such line.
    for (int i = 0; i < spots.size(); ++i) {
        const SpotColor& sc = spots.at(i);
        EnginePipe::result(QStringLiteral("Spot"), {QString::number(i + 1)}, sc.name);
        if (sc.hasAlternate())
            EnginePipe::result(QStringLiteral("SpotCmyk"), {QString::number(i + 1), num(sc.c), num(sc.m), num(sc.y), num(sc.k)});
    }
    // The map's keys are printed as they are, without the + 1 used for indexes above, so they must
    // already be the page numbers to report.
    for (auto it = pageSpots.cbegin(); it != pageSpots.cend(); ++it) {
        for (const QString& n : it.value())
            EnginePipe::result(QStringLiteral("PageSpot"), {QString::number(it.key())}, n);
    }
    // Pre-separated files: one plate a page, or a file per plate.
    for (auto it = s.dsc.pagePlates.cbegin(); it != s.dsc.pagePlates.cend(); ++it)
        EnginePipe::result(QStringLiteral("Plate"), {QString::number(it.key())}, it.value());
    for (const QString& f : s.dsc.plateFiles)
        EnginePipe::result(QStringLiteral("PlateFile"), {}, f);
    // Either form of separation is enough for "1".
    EnginePipe::result(QStringLiteral("Separated"), {(!s.dsc.pagePlates.isEmpty() || !s.dsc.plateFiles.isEmpty()) ? QStringLiteral("1")
                                                                                                                   : QStringLiteral("0")});
    EnginePipe::progress(KIV_PHASE_READ, 100, 100, 0, s.pages());
}

} // namespace platform::engine
