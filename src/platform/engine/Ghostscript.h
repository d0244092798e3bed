#pragma once

// The PostScript and PDF interpreter (Debian's gs) as the engine's child: safer mode, the
// job's work folder as the only writable place (its temporary folder lies inside it), a clean
// environment, the limits of the operation, and failures turned into the engine's errors.

#include "platform/engine/ChildProcess.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/InputFile.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>

#include <mutex>

namespace platform::engine {

struct PageBox
{
    double widthPt = 0;
    double heightPt = 0;
};

struct PdfInfo
{
    QStringList spots;                 // every spot colour, in order of first use
    QMap<int, QStringList> pageSpots;  // 1-based page -> its spot colours
    QString title;
    QString creator;
};

// The engine's temporary folder inside a work folder.
QString engineTempDir(const QString& workDir);

class Ghostscript
{
public:
    Ghostscript(const EngineConfig& config, const EngineLimits& limits, const QString& workDir);

    // The temporary folder of the interpreter inside the work folder (made on first use).
    QString tempDir() const;

    // The page sizes the interpreter finds (one entry a page).
    QList<PageBox> survey(const QString& input, InputFormat format);
    // Spot colours, title and creator of a PDF file.
    PdfInfo pdfInfo(const QString& input);

    // Arguments every run starts with.
    QStringList baseArgs(int threads = 0) const;
    // The arguments that name the input, after the device arguments.
    static QStringList inputArgs(const QString& input, InputFormat format);
    // Lets the interpreter read a file the command line does not name as input.
    static QString permitRead(const QString& path);

    // Starts a run whose output the caller reads from the child.
    void start(ChildProcess& child, const QStringList& args) const;
    // Runs to the end (output into files); throws on failure, stop or time-out.
    void run(const QStringList& args, const QString& what) const;
    // Waits for a started child, checking for a stop and the wall time; throws on failure.
    void finish(ChildProcess& child, const QString& what) const;
    // Stop request and wall time while a child runs; throws (and ends the child) when due.
    void tick(ChildProcess& child) const;

    // The engine's failure for a child that ended badly (null when it ended well).
    static int failureNumber(const ChildProcess& child, QString* text);

    // What the interpreter may write now: the step's bound, never more than the free space of
    // the work folder's disk less the reserve.
    qint64 writeBound() const;

private:
    static constexpr qint64 WRITE_CHECK_MS = 100;

    QStringList environment() const;
    // Bytes in the interpreter's temporary folder (its only writable place).
    qint64 writtenBytes() const;
    // Fails the step (and ends the child) when the interpreter wrote more than its bound; now:
    // look at once, else at most a few times a second.
    void checkWritten(ChildProcess& child, bool now) const;

    const EngineConfig& i_cfg;
    EngineLimits i_lim;
    QString i_sWork;
    mutable std::mutex i_writeLock;
    mutable qint64 i_nWriteBound = 0;
    mutable QElapsedTimer i_tmWrite;
};

} // namespace platform::engine
