/*
 * Turns the key=value configuration into limits, thread counts and program paths, then derives the
 * limits of one operation from them. load() overwrites the defaults held in the members; limits()
 * tightens a copy, so one ticket does not affect the next. Both read through EngineTicket, so a
 * malformed number leaves either of them as an EngineError, not as a false result.
 */
#include "platform/engine/EngineConfig.h"

#include "platform/engine/EngineTicket.h"
#include "platform/include/KivEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace platform::engine {

namespace {

// Debian's ghostscript package brings these; without them the engine converts naively.
constexpr const char* GS_DEFAULT_CMYK = "/usr/share/color/icc/ghostscript/default_cmyk.icc";
constexpr const char* GS_DEFAULT_RGB = "/usr/share/color/icc/ghostscript/srgb.icc";

} // namespace

bool EngineConfig::load(const QString& programDir, QString* error)
{
    QString path = qEnvironmentVariable("TOVRA_KIV_CONFIG");
    if (path.isEmpty())
        path = QDir(programDir).filePath(QLatin1String(KIV_ENGINE_CONFIG));
    KivTicket conf;
    if (QFileInfo::exists(path) && !conf.load(path, error))
        return false;
    const EngineTicket t(conf);
    i_lim.maxPagePixels = t.longValue(QStringLiteral("MaxPagePixels"), i_lim.maxPagePixels);
    i_lim.maxRasterBytes = t.longValue(QStringLiteral("MaxRasterBytes"), i_lim.maxRasterBytes);
    // The key counts megabytes and the member bytes: the default of 4294967296 is divided to 4096
    // for the fallback and multiplied back.
    i_lim.memoryBytes = t.longValue(QStringLiteral("MemoryMb"), i_lim.memoryBytes / (1024 * 1024)) * 1024 * 1024;
    i_lim.cpuSeconds = t.intValue(QStringLiteral("CpuSeconds"), i_lim.cpuSeconds);
    i_lim.wallSeconds = t.intValue(QStringLiteral("WallSeconds"), i_lim.wallSeconds);
    i_nSmallWriteMb = t.longValue(QStringLiteral("SmallWriteMb"), i_nSmallWriteMb);
    i_nBand = qBound(1, t.intValue(QStringLiteral("BandHeight"), i_nBand), 65536);
    i_nThreads = qBound(0, t.intValue(QStringLiteral("RenderThreads"), QThread::idealThreadCount()), 256);
    i_nPipeThreads = qBound(1, t.intValue(QStringLiteral("PipelineThreads"), QThread::idealThreadCount()), 256);

    i_sGs = t.text(QStringLiteral("GsProgram"));
    // A bare name is searched in PATH, an absolute path is kept unchecked. Where nothing is found
    // i_sGs stays empty, and Ghostscript::start() reports the missing program.
    if (i_sGs.isEmpty())
        i_sGs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    else if (!QFileInfo(i_sGs).isAbsolute())
        i_sGs = QStandardPaths::findExecutable(i_sGs);
    i_sCmyk = t.text(QStringLiteral("DefaultCmykProfile"));
    if (i_sCmyk.isEmpty() && QFileInfo::exists(QLatin1String(GS_DEFAULT_CMYK)))
        i_sCmyk = QLatin1String(GS_DEFAULT_CMYK);
    i_sRgb = t.text(QStringLiteral("DefaultRgbProfile"));
    if (i_sRgb.isEmpty() && QFileInfo::exists(QLatin1String(GS_DEFAULT_RGB)))
        i_sRgb = QLatin1String(GS_DEFAULT_RGB);
    return true;
}

EngineLimits EngineConfig::limits(const KivTicket& ticket, const QString& operation) const
{
    const EngineTicket t(ticket);
    EngineLimits out = i_lim;
    // Taken before the ticket lowers maxRasterBytes below, so of the ticket's keys only
    // Limits.WriteMb tightens it.
    out.writeBytes = operation == QLatin1String(kivop::RIP) ? out.maxRasterBytes : i_nSmallWriteMb * 1024 * 1024;
    // Zero stands for a key the ticket lacks, and a value that is not smaller is ignored: against
    // 4096 MB, 512 takes effect and 8192 does not.
    auto lower = [](auto current, auto wanted) { return (wanted > 0 && wanted < current) ? wanted : current; };
    out.maxPagePixels = lower(out.maxPagePixels, t.longValue(QStringLiteral("Limits.MaxPagePixels"), 0));
    out.maxRasterBytes = lower(out.maxRasterBytes, t.longValue(QStringLiteral("Limits.MaxRasterBytes"), 0));
    out.memoryBytes = lower(out.memoryBytes, t.longValue(QStringLiteral("Limits.MemoryMb"), 0) * 1024 * 1024);
    out.cpuSeconds = lower(out.cpuSeconds, t.intValue(QStringLiteral("Limits.CpuSeconds"), 0));
    out.wallSeconds = lower(out.wallSeconds, t.intValue(QStringLiteral("Limits.WallSeconds"), 0));
    out.writeBytes = lower(out.writeBytes, t.longValue(QStringLiteral("Limits.WriteMb"), 0) * 1024 * 1024);
    // A reserve, not a ceiling, so it comes straight from the ticket; a negative value counts as
    // none.
    out.keepBytes = std::max<qint64>(0, t.longValue(QStringLiteral("Limits.KeepMb"), 0)) * 1024 * 1024;
    return out;
}

} // namespace platform::engine
