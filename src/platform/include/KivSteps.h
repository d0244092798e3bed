#pragma once

// What the libraries that start the engine decide for each step of the job road before the
// engine runs: the limits of the step (processor time, wall time, what the interpreter may
// write), from the settings of the engine folder, and the page sizes the analysis found, kept
// in the job's work folder so that the RIP can hand them on and the engine need not survey the
// file again.

#include "platform/include/KivEngine.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

// What the analysis leaves in the work folder: the input it looked at and its pages' sizes.
inline constexpr const char* KIV_PAGE_SIZES_FILE = "Analysis.info";

// The step settings, keys of the engine's configuration file in the engine folder (a missing
// file or key takes the default).
class KivStepSettings
{
public:
    // Processor seconds of the analysis.
    static constexpr int DEFAULT_ANALYZE_CPU_SECONDS = 60;
    // Processor seconds of a pre-RIP or RIP at least, however small its pages.
    static constexpr int DEFAULT_RENDER_MIN_CPU_SECONDS = 300;
    // Processor seconds a RIP gets for every million pixels of output beyond that.
    static constexpr double DEFAULT_RIP_CPU_SECONDS_PER_MEGAPIXEL = 1.0;
    // Wall time of a step: this many times its processor time.
    static constexpr int DEFAULT_WALL_FACTOR = 2;
    // What the interpreter may write during analysis and pre-RIP.
    static constexpr int DEFAULT_SMALL_WRITE_MB = 256;

    int analyzeCpuSeconds = DEFAULT_ANALYZE_CPU_SECONDS;
    int renderMinCpuSeconds = DEFAULT_RENDER_MIN_CPU_SECONDS;
    double ripCpuSecondsPerMegapixel = DEFAULT_RIP_CPU_SECONDS_PER_MEGAPIXEL;
    int wallFactor = DEFAULT_WALL_FACTOR;
    int smallWriteMb = DEFAULT_SMALL_WRITE_MB;

    static KivStepSettings load(const QString& engineDir)
    {
        KivStepSettings s;
        KivTicket conf;
        const QString path = QDir(engineDir).filePath(QLatin1String(KIV_ENGINE_CONFIG));
        if (!QFileInfo::exists(path) || !conf.load(path))
            return s;
        const auto number = [&conf](const char* key, double fallback) {
            bool ok = false;
            const double v = conf.value(QLatin1String(key)).trimmed().toDouble(&ok);
            return ok && v > 0 && std::isfinite(v) ? v : fallback;
        };
        const auto whole = [&number](const char* key, int fallback) {
            return int(std::min(number(key, fallback), double(std::numeric_limits<int>::max() / 4)));
        };
        s.analyzeCpuSeconds = whole("Step.Analyze.CpuSeconds", s.analyzeCpuSeconds);
        s.renderMinCpuSeconds = whole("Step.Render.MinCpuSeconds", s.renderMinCpuSeconds);
        s.ripCpuSecondsPerMegapixel = number("Step.Rip.CpuSecondsPerMegapixel", s.ripCpuSecondsPerMegapixel);
        s.wallFactor = whole("Step.WallFactor", s.wallFactor);
        s.smallWriteMb = whole("Step.SmallWriteMb", s.smallWriteMb);
        return s;
    }

    // The processor seconds of a RIP of that many pixels (an unknown count, NaN, gets the least).
    int ripCpuSeconds(double pixels) const
    {
        const double grown = std::ceil(pixels / 1e6 * ripCpuSecondsPerMegapixel);
        if (std::isnan(grown))
            return renderMinCpuSeconds;
        return int(std::clamp(grown, double(renderMinCpuSeconds), double(std::numeric_limits<int>::max() / 4)));
    }
};

// The engine's limit of the pixels of one page: "MaxPagePixels" of its configuration (the file
// named by TOVRA_KIV_CONFIG, else the one in the engine folder), or the engine's default.
inline qint64 kivMaxPagePixels(const QString& engineDir)
{
    QString path = qEnvironmentVariable("TOVRA_KIV_CONFIG");
    if (path.isEmpty())
        path = QDir(engineDir).filePath(QLatin1String(KIV_ENGINE_CONFIG));
    KivTicket conf;
    if (!QFileInfo::exists(path) || !conf.load(path))
        return KIV_DEFAULT_MAX_PAGE_PIXELS;
    bool ok = false;
    const qint64 v = conf.value(QStringLiteral("MaxPagePixels")).trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : KIV_DEFAULT_MAX_PAGE_PIXELS;
}

// The pixels a RIP ticket asks for: every page at its output size (0 when a page's size is not
// in the ticket).
inline double kivTicketPixels(const KivTicket& t)
{
    // Both numbers, each finite and above 0; a and b stay as they were otherwise.
    const auto pair = [&t](const QString& key, double& a, double& b) {
        const QStringList p = t.value(key).split(QLatin1Char('x'));
        if (p.size() != 1 && p.size() != 2)
            return false;
        bool ok1 = false, ok2 = false;
        const double x = p.at(0).toDouble(&ok1);
        const double y = p.size() == 1 ? x : p.at(1).toDouble(&ok2);
        ok2 = ok2 || p.size() == 1;
        if (!ok1 || !ok2 || !(x > 0) || !(y > 0) || !std::isfinite(x) || !std::isfinite(y))
            return false;
        a = x;
        b = y;
        return true;
    };
    double dx = 0, dy = 0;
    if (!pair(QStringLiteral("Resolution"), dx, dy))
        return 0;
    double rx = 100, ry = 100;
    if (t.contains(QStringLiteral("Scale.Ratio")))
        pair(QStringLiteral("Scale.Ratio"), rx, ry);
    double sw = 0, sh = 0;
    const bool sized = pair(QStringLiteral("Scale.Size"), sw, sh);
    QStringList pages = t.value(QStringLiteral("Pages")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (pages.isEmpty())
        pages = {QStringLiteral("1")};
    double sum = 0;
    for (const QString& page : pages) {
        if (sized) {
            sum += sw * sh;
            continue;
        }
        double w = 0, h = 0;
        if (!pair(QStringLiteral("Input.PageSize.%1").arg(page.trimmed()), w, h))
            return 0;
        sum += w / 72.0 * dx * rx / 100.0 * (h / 72.0 * dy * ry / 100.0);
    }
    return sum;
}

// Sets the limits of the ticket's step: processor and wall time and what the interpreter may
// write, keeping keepBytes of the work folder's disk free (the work-space reserve).
inline void kivSetStepLimits(KivTicket& t, const QString& engineDir, qint64 keepBytes)
{
    const KivStepSettings s = KivStepSettings::load(engineDir);
    const QString op = t.value(QStringLiteral("Operation"));
    int cpu = 0;
    if (op == QLatin1String(kivop::ANALYZE))
        cpu = s.analyzeCpuSeconds;
    else if (op == QLatin1String(kivop::PRE_RIP))
        cpu = s.renderMinCpuSeconds;
    else if (op == QLatin1String(kivop::RIP))
        cpu = s.ripCpuSeconds(kivTicketPixels(t));
    else
        return;
    t.set(QStringLiteral("Limits.CpuSeconds"), cpu);
    t.set(QStringLiteral("Limits.WallSeconds"), qint64(cpu) * std::max(1, s.wallFactor));
    if (op != QLatin1String(kivop::RIP))
        t.set(QStringLiteral("Limits.WriteMb"), s.smallWriteMb);
    if (keepBytes > 0)
        t.set(QStringLiteral("Limits.KeepMb"), (keepBytes + (1 << 20) - 1) >> 20);
}

// The input file as the analysis saw it: its path, size and time of change.
inline QString kivInputStamp(const QString& input)
{
    const QFileInfo fi(input);
    return QStringLiteral("%1|%2|%3")
        .arg(fi.absoluteFilePath())
        .arg(fi.size())
        .arg(fi.lastModified().toMSecsSinceEpoch());
}

// Keeps the page sizes of the analysis (points, page n at n - 1) in the work folder.
inline bool kivSavePageSizes(const QString& workDir, const QString& input, const QList<QPair<double, double>>& sizes)
{
    KivTicket t;
    t.set(QStringLiteral("Input"), kivInputStamp(input));
    t.set(QStringLiteral("Pages"), int(sizes.size()));
    for (int p = 0; p < sizes.size(); ++p)
        t.set(QStringLiteral("Page.%1.Size").arg(p + 1), QStringLiteral("%1x%2")
                                                             .arg(sizes.at(p).first, 0, 'g', 12)
                                                             .arg(sizes.at(p).second, 0, 'g', 12));
    return t.save(QDir(workDir).filePath(QLatin1String(KIV_PAGE_SIZES_FILE)));
}

// The page sizes the analysis kept for this very input ("wxh" in points, one a page); empty
// when there are none or the input changed since.
inline QStringList kivLoadPageSizes(const QString& workDir, const QString& input)
{
    KivTicket t;
    const QString path = QDir(workDir).filePath(QLatin1String(KIV_PAGE_SIZES_FILE));
    if (!QFileInfo::exists(path) || !t.load(path) || t.value(QStringLiteral("Input")) != kivInputStamp(input))
        return {};
    QStringList out;
    const int pages = t.value(QStringLiteral("Pages")).toInt();
    for (int p = 1; p <= pages; ++p) {
        const QString size = t.value(QStringLiteral("Page.%1.Size").arg(p));
        if (size.isEmpty())
            return {};
        out.append(size);
    }
    return out;
}

} // namespace platform
