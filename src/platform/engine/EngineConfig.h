#pragma once

// The engine's configuration ("kivrip.conf" beside the program, same key=value form as the
// tickets) and the limits of one operation: the configured ones, tightened by the ticket.

#include "platform/include/KivEngine.h"

#include <QString>

namespace platform {
class KivTicket;
}

namespace platform::engine {

struct EngineLimits
{
    // Pixels of one rendered page (width x height at the resolution of the output).
    qint64 maxPagePixels = 0;
    // Bytes of one page's raster with all its plates.
    qint64 maxRasterBytes = 0;
    // Address space of the interpreter, bytes.
    qint64 memoryBytes = 0;
    // Processor time and wall time of one interpreter run, seconds.
    int cpuSeconds = 0;
    int wallSeconds = 0;
    // Bytes the interpreter may write in one operation, all its files together (the raster
    // limit for a RIP, a small bound for analysis and pre-RIP).
    qint64 writeBytes = 0;
    // Free space of the work folder's disk the interpreter never takes (the work-space reserve).
    qint64 keepBytes = 0;
};

class EngineConfig
{
public:
    // What the model's widest media (1625 mm) at its highest resolution (1440 dpi) over 50 m
    // of roll needs: 92126 x 2834646 pixels, with six plates.
    static constexpr qint64 DEFAULT_MAX_PAGE_PIXELS = KIV_DEFAULT_MAX_PAGE_PIXELS;
    static constexpr qint64 DEFAULT_MAX_RASTER_BYTES = DEFAULT_MAX_PAGE_PIXELS * 6;
    static constexpr qint64 DEFAULT_MEMORY_MB = 4096;
    static constexpr int DEFAULT_CPU_SECONDS = 3600;
    static constexpr int DEFAULT_WALL_SECONDS = 7200;
    // What analysis and pre-RIP may write (temporary files of the interpreter).
    static constexpr qint64 DEFAULT_SMALL_WRITE_MB = 256;
    static constexpr int DEFAULT_BAND_HEIGHT = 256;
    static constexpr int DEFAULT_PREVIEW_DPI = 72;
    static constexpr int DEFAULT_PREVIEW_MAX_SIDE = 1600;

    // Reads the file beside the program (or the one named by TOVRA_KIV_CONFIG); a missing file
    // leaves the defaults. False with a message for a file that cannot be parsed.
    bool load(const QString& programDir, QString* error);

    // The limits of the configuration for the operation, each lowered where the ticket gives a
    // smaller value.
    EngineLimits limits(const KivTicket& ticket, const QString& operation) const;

    QString gsProgram() const { return i_sGs; }
    QString defaultCmykProfile() const { return i_sCmyk; }
    QString defaultRgbProfile() const { return i_sRgb; }
    int bandHeight() const { return i_nBand; }
    int renderThreads() const { return i_nThreads; }
    // Threads that turn the bands of a page whose colours the engine changes (1: one band
    // after the other on the engine's own thread).
    int pipelineThreads() const { return i_nPipeThreads; }

private:
    EngineLimits i_lim{DEFAULT_MAX_PAGE_PIXELS, DEFAULT_MAX_RASTER_BYTES, DEFAULT_MEMORY_MB * 1024 * 1024,
                       DEFAULT_CPU_SECONDS, DEFAULT_WALL_SECONDS};
    qint64 i_nSmallWriteMb = DEFAULT_SMALL_WRITE_MB;
    QString i_sGs;
    QString i_sCmyk;
    QString i_sRgb;
    int i_nBand = DEFAULT_BAND_HEIGHT;
    int i_nThreads = 0;
    int i_nPipeThreads = 1;
};

} // namespace platform::engine
