#include "platform/engine/Ghostscript.h"

#include "platform/engine/EnginePipe.h"
#include "platform/include/KivEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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

// Wraps the file operators a PostScript job can reach so that a refused access outside the
// job is reported even when the job catches the error and goes on. The interpreter's safer
// mode refuses the access itself; this only makes the attempt visible.
constexpr const char* WATCH_CODE =
    "/TovraWatch (%stderr) (w) file def "
    "/TovraDenied { $error /errorname get dup /invalidfileaccess eq exch /ioerror eq or { "
    "TovraWatch (%%TovraAccess: ) writestring TovraWatch exch writestring "
    "TovraWatch (\\n) writestring TovraWatch flushfile } { pop } ifelse } bind def "
    "/file { 2 copy { file } stopped { (file) TovraDenied pop pop file } { 3 1 roll pop pop } ifelse } bind def "
    "/deletefile { dup { deletefile } stopped { (deletefile) TovraDenied pop deletefile } { pop } ifelse } bind def "
    "/renamefile { 2 copy { renamefile } stopped { (renamefile) TovraDenied pop pop renamefile } { pop pop } ifelse } bind def";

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

void Ghostscript::start(ChildProcess& child, const QStringList& args) const
{
    if (i_cfg.gsProgram().isEmpty() || !QFileInfo(i_cfg.gsProgram()).isExecutable())
        throw EngineError(ERR_PROGRAM, QStringLiteral("The PostScript interpreter (gs) is not installed"));
    ChildLimits lim;
    lim.memoryBytes = i_lim.memoryBytes;
    lim.cpuSeconds = i_lim.cpuSeconds;
    lim.fileBytes = qMax<qint64>(qint64(1) << 30, i_lim.maxRasterBytes > (qint64(1) << 61) ? 0 : i_lim.maxRasterBytes * 2);
    QString error;
    // The command line, its arguments apart by tabs, so it can be run again by hand.
    EnginePipe::log("FINE", QStringLiteral("gs\t") + args.join(QLatin1Char('\t')));
    if (!child.start(i_cfg.gsProgram(), args, environment(), tempDir(), lim, &error))
        throw EngineError(ERR_PROGRAM, QStringLiteral("The PostScript interpreter cannot start: %1").arg(error), -3);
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
}

int Ghostscript::failureNumber(const ChildProcess& child, QString* text)
{
    const QStringList& lines = child.errorLines();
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
        if (l.startsWith(QLatin1String(ACCESS_MARK))) {
            access = true;
            const QString op = l.mid(int(qstrlen(ACCESS_MARK))).trimmed();
            if (!tried.contains(op))
                tried.append(op);
            continue;
        }
        if (l.startsWith(QLatin1String("%%Tovra")))
            continue;
        if (l.contains(QLatin1String("invalidfileaccess")))
            access = true;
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
        say(QStringLiteral("The interpreter's output grew beyond the engine's limit"));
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
