#include "platform/engine/Ghostscript.h"

#include "platform/engine/EnginePipe.h"
#include "platform/include/KivEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

#include <sys/statvfs.h>

#include <csignal>

namespace platform::engine {

namespace {

constexpr const char* SURVEY_MARK = "%%TovraPage: ";

// Reports the page size of every page on standard error (the file's own output goes there
// too, so a file can only disturb its own analysis).
constexpr const char* SURVEY_CODE =
    "/TovraErr (%stderr) (w) file def "
    "<< /EndPage { exch pop 2 ne dup { "
    "currentpagedevice /PageSize get "
    "TovraErr (%%TovraPage: ) writestring "
    "dup 0 get TovraErr exch 32 string cvs writestring "
    "TovraErr ( ) writestring "
    "1 get TovraErr exch 32 string cvs writestring "
    "TovraErr (\\n) writestring TovraErr flushfile "
    "} if } bind >> setpagedevice";

constexpr const char* ACCESS_MARK = "%%TovraAccess: ";

// Reports every access the interpreter's safer mode refuses, however the job reached the
// operator (by name, from systemdict, through run or a procedure of its own) and even when it
// catches the error and goes on: the interpreter calls the handler of errordict for every
// error, before any stopped of the job sees it. errordict then becomes read-only; the job's
// name errordict stands for a copy of its own, so a job that writes its own handlers (a
// printer driver's handleerror, a handler that skips what it does not know) keeps them: every
// handler of the real errordict, after the report where there is one, calls the copy's. The
// handlers are bound and execute-only, so a job can neither read nor change them. Refused
// deletes and renames come as ioerror. Each report opens standard error anew (a job may have
// closed it) and starts on a line of its own.
constexpr const char* WATCH_CODE =
    "/TovraReport { { dup type /operatortype eq { dup 64 string cvs } { (file access) } ifelse "
    "(%stderr) (w) file dup (\n%%TovraAccess: ) writestring dup 3 -1 roll writestring "
    "dup (\n) writestring flushfile } stopped pop } bind readonly def "
    "/TovraIoReport { dup type /operatortype eq { dup 64 string cvs dup (deletefile) eq exch (renamefile) eq or "
    "{ //TovraReport exec } if } if } bind readonly def "
    "/TovraCopy errordict dup length 8 add dict copy def "
    "[ errordict { pop } forall ] { /TovraName exch def errordict TovraName "
    "[ TovraName /invalidfileaccess eq { //TovraReport /exec load } if "
    "TovraName /ioerror eq { //TovraIoReport /exec load } if "
    "TovraCopy TovraName /get load /exec load ] cvx executeonly put } forall "
    "userdict /errordict TovraCopy put "
    "systemdict /errordict get readonly pop "
    "userdict /TovraReport undef userdict /TovraIoReport undef userdict /TovraCopy undef userdict /TovraName undef";

// The interpreter's greeting and page counting, which say nothing about a failure.
bool isChatter(const QString& line)
{
    static const char* const starts[] = {"GPL Ghostscript", "Copyright (C)", "This software is supplied",
                                         "see the file COPYING", "Processing pages", "Page ", "Loading ", "Querying "};
    for (const char* s : starts) {
        if (line.startsWith(QLatin1String(s)))
            return true;
    }
    return false;
}

// The operator of a refused access the line reports (null for other lines): the watch's
// report, or the interpreter's own report of an error it ended on.
QString refusedAccess(const QString& line)
{
    const int mark = int(line.indexOf(QLatin1String(ACCESS_MARK)));
    if (mark >= 0)
        return line.mid(mark + int(qstrlen(ACCESS_MARK))).trimmed();
    static const QRegularExpression own(QStringLiteral("Error: /(invalidfileaccess|ioerror) in -*([.\\w]+)"));
    const QRegularExpressionMatch m = own.match(line);
    if (!m.hasMatch())
        return QString();
    const QString op = m.captured(2);
    if (m.captured(1) == QLatin1String("ioerror") && op != QLatin1String("deletefile") && op != QLatin1String("renamefile"))
        return QString();
    return op;
}

// The interpreter writes a raster on its standard output through the C library's buffer of a
// few kilobytes: two writes a row, and as many wake-ups of the engine's reader. With coreutils'
// output buffer library preloaded (what its stdbuf program does) it writes pieces of the pipe's
// size, so the reader that waits on the pipe wakes once a piece. The library is preloaded
// straight into the interpreter where it is found, which saves starting stdbuf before it; else
// the interpreter runs through stdbuf, and without either as it is.
const QString& outputBufferLibrary()
{
    static const QString library = [] {
        for (const char* dir : {"/usr/libexec/coreutils", "/usr/lib/coreutils", "/usr/local/libexec/coreutils"}) {
            const QFileInfo f(QDir(QLatin1String(dir)).filePath(QStringLiteral("libstdbuf.so")));
            if (f.isFile() && f.isReadable())
                return f.absoluteFilePath();
        }
        return QString();
    }();
    return library;
}

const QString& outputBufferProgram()
{
    static const QString program = QStandardPaths::findExecutable(QStringLiteral("stdbuf"));
    return program;
}

bool isDamageLine(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1String("**** Error")) || t.contains(QLatin1String("Couldn't initialise file")) ||
           t.contains(QLatin1String("unable to proceed")) || t.contains(QLatin1String("file has been damaged")) ||
           t.contains(QLatin1String("had errors that were repaired"));
}

} // namespace

Ghostscript::Ghostscript(const EngineConfig& config, const EngineLimits& limits, const QString& workDir)
    : i_cfg(config), i_lim(limits), i_sWork(workDir)
{
}

QString Ghostscript::tempDir() const
{
    const QString dir = engineTempDir(i_sWork);
    QDir().mkpath(dir);
    return dir;
}

QString engineTempDir(const QString& workDir)
{
    // One folder per engine, so that two engines on one job keep apart.
    return QDir(workDir).filePath(QStringLiteral("%1/%2").arg(QLatin1String(KIV_ENGINE_TEMP_DIR)).arg(QCoreApplication::applicationPid()));
}

QStringList Ghostscript::environment() const
{
    const QString tmp = tempDir();
    return {QStringLiteral("PATH=/usr/bin:/bin"), QStringLiteral("TMPDIR=") + tmp, QStringLiteral("TEMP=") + tmp,
            QStringLiteral("TMP=") + tmp,        QStringLiteral("HOME=") + tmp,   QStringLiteral("LC_ALL=C")};
}

QStringList Ghostscript::baseArgs(int threads) const
{
    // Not quiet: the interpreter reports the files it had to repair, which the engine refuses.
    // Everything it says goes to standard error; standard output carries only rasters.
    QStringList a{QStringLiteral("-dSAFER"),      QStringLiteral("-dBATCH"),
                  QStringLiteral("-dNOPAUSE"),   QStringLiteral("-dNOPROMPT"),   QStringLiteral("-dNOPLATFONTS"),
                  QStringLiteral("-sstdout=%stderr")};
    if (threads > 1)
        a << QStringLiteral("-dNumRenderingThreads=%1").arg(threads);
    return a;
}

QStringList Ghostscript::inputArgs(const QString& input, InputFormat format)
{
    QStringList a;
    if (format == InputFormat::PS || format == InputFormat::EPS)
        a << QStringLiteral("-c") << QLatin1String(WATCH_CODE);
    if (format == InputFormat::EPS)
        a << QStringLiteral("-dEPSCrop");
    if (format == InputFormat::PDF)
        a << QStringLiteral("-dUseCropBox");
    a << QStringLiteral("-f") << input;
    return a;
}

QString Ghostscript::permitRead(const QString& path)
{
    return QStringLiteral("--permit-file-read=") + path;
}

qint64 Ghostscript::writeBound() const
{
    qint64 bound = i_lim.writeBytes > 0 ? i_lim.writeBytes : std::numeric_limits<qint64>::max();
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(tempDir()).constData(), &st) == 0)
        bound = std::min(bound, qint64(st.f_bavail) * qint64(st.f_frsize) - i_lim.keepBytes);
    return bound;
}

void Ghostscript::start(ChildProcess& child, const QStringList& args) const
{
    if (i_cfg.gsProgram().isEmpty() || !QFileInfo(i_cfg.gsProgram()).isExecutable())
        throw EngineError(ERR_PROGRAM, QStringLiteral("The PostScript interpreter (gs) is not installed"));
    const qint64 bound = writeBound();
    if (bound <= 0)
        throw EngineError(ERR_DISK, QStringLiteral("No room for the interpreter in %1").arg(tempDir()), -3);
    {
        std::lock_guard<std::mutex> l(i_writeLock);
        i_nWriteBound = bound;
        i_tmWrite.start();
    }
    ChildLimits lim;
    lim.memoryBytes = i_lim.memoryBytes;
    lim.cpuSeconds = i_lim.cpuSeconds;
    lim.fileBytes = bound;
    QString error;
    // The command line, its arguments apart by tabs, so it can be run again by hand.
    EnginePipe::log("FINE", QStringLiteral("gs\t") + args.join(QLatin1Char('\t')));
    child.setKeepRule([](const QString& l) { return !refusedAccess(l).isNull(); });
    QString program = i_cfg.gsProgram();
    QStringList argv = args;
    QStringList env = environment();
    if (args.contains(QLatin1String("-sOutputFile=-"))) {
        if (!outputBufferLibrary().isEmpty()) {
            env << QStringLiteral("LD_PRELOAD=") + outputBufferLibrary()
                << QStringLiteral("_STDBUF_O=%1").arg(ChildProcess::OUTPUT_PIPE_BYTES);
        } else if (!outputBufferProgram().isEmpty()) {
            argv = QStringList{QStringLiteral("-o%1").arg(ChildProcess::OUTPUT_PIPE_BYTES), program} + args;
            program = outputBufferProgram();
        }
    }
    if (!child.start(program, argv, env, tempDir(), lim, &error))
        throw EngineError(ERR_PROGRAM, QStringLiteral("The PostScript interpreter cannot start: %1").arg(error), -3);
}

qint64 Ghostscript::writtenBytes() const
{
    qint64 sum = 0;
    QDirIterator it(engineTempDir(i_sWork), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        sum += it.fileInfo().size();
    }
    return sum;
}

void Ghostscript::tick(ChildProcess& child) const
{
    if (EnginePipe::stopRequested()) {
        child.kill();
        throw EngineCancel();
    }
    if (i_lim.wallSeconds > 0 && child.elapsedMs() > i_lim.wallSeconds * 1000LL) {
        child.kill();
        throw EngineError(ERR_TIME, QStringLiteral("The interpreter did not finish within %1 s").arg(i_lim.wallSeconds));
    }
    // What the interpreter wrote in all its files, a few times a second.
    checkWritten(child, false);
}

int Ghostscript::failureNumber(const ChildProcess& child, QString* text)
{
    // The lines the child wrote last, and before them every refused access however long ago.
    QStringList lines = child.keptLines();
    lines += child.errorLines();
    QString gsError;
    QString lastLine;
    QStringList tried;
    bool access = false;
    bool memory = false;
    bool damaged = false;
    bool inProblems = false;
    QStringList problems;
    for (const QString& l : lines) {
        if (l.startsWith(QLatin1String("The following errors were encountered"))) {
            inProblems = true;
            continue;
        }
        if (inProblems && l.startsWith(QLatin1Char('\t'))) {
            problems.append(l.trimmed());
            continue;
        }
        inProblems = false;
        if (const QString op = refusedAccess(l); !op.isNull()) {
            access = true;
            if (!tried.contains(op))
                tried.append(op);
            continue;
        }
        if (l.startsWith(QLatin1String("%%Tovra")))
            continue;
        if (l.contains(QLatin1String("VMerror")) || l.contains(QLatin1String("ut of memory")))
            memory = true;
        if (isDamageLine(l))
            damaged = true;
        if (gsError.isEmpty() && (l.startsWith(QLatin1String("Error:")) || l.trimmed().startsWith(QLatin1String("**** Error"))))
            gsError = l.trimmed();
        if (!l.trimmed().isEmpty() && !isChatter(l))
            lastLine = l.trimmed();
    }
    QString detail = !problems.isEmpty() ? problems.join(QStringLiteral("; ")) : gsError.isEmpty() ? lastLine : gsError;
    if (access && !tried.isEmpty())
        detail = tried.join(QStringLiteral(", "));
    const auto say = [&](const QString& t) {
        *text = detail.isEmpty() ? t : t + QStringLiteral(" (") + detail + QLatin1Char(')');
    };
    if (child.signal() == SIGXCPU) {
        say(QStringLiteral("The interpreter used up its processor time"));
        return ERR_TIME;
    }
    if (child.signal() == SIGXFSZ) {
        say(QStringLiteral("The interpreter wrote more than the limit of this step"));
        return ERR_LIMIT;
    }
    if (child.signal() != 0) {
        if (memory || child.signal() == SIGSEGV || child.signal() == SIGABRT) {
            say(QStringLiteral("The interpreter ran out of memory"));
            return ERR_MEMORY;
        }
        say(QStringLiteral("The interpreter was ended by signal %1").arg(child.signal()));
        return ERR_RENDER;
    }
    if (child.exitCode() == 0 && !damaged && !access)
        return 0;
    if (child.exitCode() == 127 || child.exitCode() == 126) {
        say(QStringLiteral("The PostScript interpreter cannot run"));
        return ERR_PROGRAM;
    }
    if (access) {
        say(QStringLiteral("The file tried to reach files outside its job and was stopped"));
        return ERR_ACCESS;
    }
    if (memory) {
        say(QStringLiteral("The interpreter ran out of memory"));
        return ERR_MEMORY;
    }
    if (damaged) {
        say(QStringLiteral("The file is damaged"));
        return ERR_DAMAGED;
    }
    say(QStringLiteral("The interpreter failed on the file"));
    return ERR_RENDER;
}

void Ghostscript::finish(ChildProcess& child, const QString& what) const
{
    while (!child.wait(100))
        tick(child);
    QString text;
    const int number = failureNumber(child, &text);
    if (number != 0)
        throw EngineError(number, what.isEmpty() ? text : what + QStringLiteral(": ") + text);
    // A quick writer may end between two looks: what it left counts too.
    checkWritten(child, true);
}

void Ghostscript::checkWritten(ChildProcess& child, bool now) const
{
    qint64 bound = 0;
    {
        std::lock_guard<std::mutex> l(i_writeLock);
        if (!now && i_tmWrite.isValid() && i_tmWrite.elapsed() < WRITE_CHECK_MS)
            return;
        i_tmWrite.start();
        bound = i_nWriteBound;
    }
    if (bound > 0 && writtenBytes() > bound) {
        child.kill();
        throw EngineError(ERR_LIMIT, QStringLiteral("The interpreter wrote more than %1 MB, the limit of this step").arg(bound >> 20));
    }
}

void Ghostscript::run(const QStringList& args, const QString& what) const
{
    ChildProcess child;
    child.setErrorLineHandler([](const QString& l) { EnginePipe::log("FINE", QStringLiteral("gs: ") + l); });
    start(child, args);
    finish(child, what);
}

QList<PageBox> Ghostscript::survey(const QString& input, InputFormat format)
{
    QList<PageBox> pages;
    QStringList args = baseArgs();
    args << QStringLiteral("-sDEVICE=nullpage") << QStringLiteral("-c") << QLatin1String(SURVEY_CODE);
    args << inputArgs(input, format);
    ChildProcess child;
    child.setErrorLineHandler([&pages](const QString& l) {
        if (!l.startsWith(QLatin1String(SURVEY_MARK))) {
            EnginePipe::log("FINE", QStringLiteral("gs: ") + l);
            return;
        }
        const QStringList p = l.mid(int(qstrlen(SURVEY_MARK))).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (p.size() == 2)
            pages.append(PageBox{p.at(0).toDouble(), p.at(1).toDouble()});
    });
    start(child, args);
    finish(child, QStringLiteral("Analysis of the file"));
    return pages;
}

PdfInfo Ghostscript::pdfInfo(const QString& input)
{
    PdfInfo info;
    QStringList args = baseArgs();
    args << QStringLiteral("-dNODISPLAY") << QStringLiteral("-dPDFINFO") << QStringLiteral("-f") << input;
    int page = 0;
    bool inSpots = false;
    static const QRegularExpression pageLine(QStringLiteral("^Page (\\d+)"));
    static const QRegularExpression quoted(QStringLiteral("^'(.*)'$"));
    ChildProcess child;
    child.setErrorLineHandler([&](const QString& l) {
        const QString t = l.trimmed();
        const QRegularExpressionMatch pm = pageLine.match(l);
        if (pm.hasMatch()) {
            page = pm.captured(1).toInt();
            inSpots = false;
            return;
        }
        if (t.startsWith(QLatin1String("Page Spot colors")) || t.startsWith(QLatin1String("Spot colors"))) {
            inSpots = true;
            return;
        }
        const QRegularExpressionMatch qm = quoted.match(t);
        if (inSpots && qm.hasMatch()) {
            const QString name = qm.captured(1);
            if (!info.spots.contains(name))
                info.spots.append(name);
            if (page > 0)
                info.pageSpots[page].append(name);
            return;
        }
        inSpots = false;
        if (page == 0 && t.startsWith(QLatin1String("Title:")))
            info.title = t.mid(6).trimmed();
        else if (page == 0 && t.startsWith(QLatin1String("Creator:")))
            info.creator = t.mid(8).trimmed();
        EnginePipe::log("FINE", QStringLiteral("gs: ") + l);
    });
    start(child, args);
    finish(child, QStringLiteral("Analysis of the PDF file"));
    return info;
}

} // namespace platform::engine
