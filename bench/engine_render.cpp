// The RIP engine program on an A2 page: against the same interpreter command run alone (the
// overhead of the engine: the pipe, the pixel pipeline and the banded output), with a
// colour-replacement set against without it, turned by a quarter against unturned and against
// the interpreter rendering the page turned,
// the time per page at 360, 720 and 1440 dpi with one and with all rendering threads, and the
// engine's peak memory on a page of the widest media. The same through the whole binding path:
// the RIP binding reads a layout's real documents and its page location, its library writes the
// ticket and runs the engine, the results go back into the RIP result document. Writes up to
// 3.2 GB per page into the temporary folder.

#include "Pairs.h"

#include "cmn/lang/STRING.h"
#include "cmn/logging/Handler.h"
#include "cmn/logging/LogRecord.h"
#include "cmn/logging/Logger.h"
#include "platform/include/KivEngine.h"
#include "rip/db/AbDeviceProfileControler.h"
#include "rip/db/DbRecords.h"
#include "rip/db/DeviceProfile.h"
#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/dll/KivRip.h"
#include "rip/instance/ClassUtil.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/ModelItem.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/properties/AbPropModel.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/CutInfo.h"
#include "rip/properties/JobDocumentClasses.h"
#include "rip/properties/LocationPages.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlEnv.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>

namespace {

using platform::KivLine;
using platform::KivTicket;

// The device profile of the printer the benchmarks RIP for, from the build's profile folder.
const char* const DEVICE_ICC = "RS1300_Banner_720x1440_v3.icc";

// A2 (420 x 594 mm) with a shaded background, vector shapes, text and an RGB image.
QByteArray a2Page()
{
    return "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 1191 1684\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
           "<< /PageSize [1191 1684] >> setpagedevice\n"
           "<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [0 0 1191 1684] /Extend [true true]\n"
           "   /Function << /FunctionType 2 /Domain [0 1] /C0 [0.1 0 0.3 0] /C1 [0 0.6 0.1 0.2] /N 1 >> >> shfill\n"
           "0 1 40 { dup 28 mul 60 add 200 moveto 0.02 mul 0.5 0 0.3 setcmykcolor 1 0 rlineto 0 1200 rlineto stroke } for\n"
           "1 0 0 0 setcmykcolor 100 100 400 300 rectfill 0 0 0 1 setcmykcolor 600 100 400 300 rectfill\n"
           "/Times-Roman 96 selectfont 0 0 0 1 setcmykcolor 100 1500 moveto (Wide format) show\n"
           "gsave 100 500 translate 900 900 scale 64 64 8 [64 0 0 64 0 0]\n"
           "{ 192 string 0 1 191 { 1 index exch dup 7 mul 255 mod put } for } false 3 colorimage grestore\n"
           "showpage\n%%EOF\n";
}

// Two A3 pages (842 x 1191 points) of colour bands, a blend of rectangles and text, as a PDF
// file the interpreter's PDF writer makes of them.
QByteArray a3Pdf()
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: 2\n%%EndComments\n";
    for (int page = 0; page < 2; ++page) {
        ps += QStringLiteral("%%Page: %1 %1\n<< /PageSize [842 1191] >> setpagedevice\n").arg(page + 1).toLatin1();
        ps += QStringLiteral("0 1 59 { dup dup 60 div %1 0.2 4 -1 roll 60 exch sub 120 div setcmykcolor 14 mul 0 14 1191 rectfill } for\n")
                  .arg(page * 0.5, 0, 'f', 2).toLatin1();
        ps += "0 1 39 { dup 40 div 0 0 0 4 -1 roll setcmykcolor dup 15 mul 100 add exch 20 mul 200 add 60 40 rectfill } for\n"
              "/Helvetica 72 selectfont 0 0 0 1 setcmykcolor 80 1000 moveto (Wide format) show showpage\n";
    }
    ps += "%%EOF\n";
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("a3.ps"));
    const QString out = dir.filePath(QStringLiteral("a3.pdf"));
    QFile f(in);
    f.open(QIODevice::WriteOnly);
    f.write(ps);
    f.close();
    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pdfwrite"),
                                    QStringLiteral("-sOutputFile=") + out, in});
    gs.waitForFinished(-1);
    QFile pdf(out);
    pdf.open(QIODevice::ReadOnly);
    return pdf.readAll();
}

struct Job
{
    QTemporaryDir dir;
    QString input;
    QString work;
    explicit Job(const QString& name = QStringLiteral("a2.ps"), const QByteArray& bytes = a2Page())
    {
        QDir().mkpath(dir.filePath(QStringLiteral("wrk")));
        input = dir.filePath(name);
        QFile f(input);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        work = dir.filePath(QStringLiteral("wrk"));
    }
};

QString engineProgram()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM);
}

// The page sizes of the input as the spool step's analysis reports them ("wxh" in points),
// which the binding hands on to the RIP.
QStringList analyzedSizes(Job& job)
{
    KivTicket t;
    t.set(QStringLiteral("Operation"), platform::kivop::ANALYZE);
    t.set(QStringLiteral("Input"), job.input);
    t.set(QStringLiteral("WorkDir"), job.work);
    const QString ticket = job.dir.filePath(QStringLiteral("analyze.txt"));
    t.save(ticket);
    QStringList sizes;
    platform::KivEngineRun run;
    run.run(engineProgram(), ticket, [&](const KivLine& l) {
        if (l.kind == QLatin1String(platform::kivline::RESULT) && l.field(0) == QLatin1String("PageSize"))
            sizes.append(l.field(2) + QLatin1Char('x') + l.field(3));
        return false;
    });
    return sizes;
}

// Runs the engine's RIP of every page at scan x feed dpi, with the page sizes of the ticket as
// the binding writes them (none: the engine surveys the file); answers the seconds and the
// render command it ran.
using Keys = QList<QPair<QString, QString>>;

double runEngine(Job& job, int scanDpi, int feedDpi, int threads, const QStringList& sizes, QStringList* renderArgs,
                 const Keys& keys = {})
{
    KivTicket t;
    t.set(QStringLiteral("Operation"), platform::kivop::RIP);
    t.set(QStringLiteral("Input"), job.input);
    t.set(QStringLiteral("WorkDir"), job.work);
    t.set(QStringLiteral("Resolution"), QStringLiteral("%1x%2").arg(scanDpi).arg(feedDpi));
    t.set(QStringLiteral("Render.Threads"), threads);
    QList<int> pages;
    for (int p = 1; p <= std::max<int>(1, int(sizes.size())); ++p) {
        pages.append(p);
        t.set(QStringLiteral("Output.%1.Binary").arg(p), job.dir.filePath(QStringLiteral("Rip_%1.bin").arg(p, 3, 10, QLatin1Char('0'))));
        if (p <= sizes.size())
            t.set(QStringLiteral("Input.PageSize.%1").arg(p), sizes.at(p - 1));
    }
    t.setList(QStringLiteral("Pages"), pages);
    for (const auto& kv : keys)
        t.set(kv.first, kv.second);
    const QString ticket = job.dir.filePath(QStringLiteral("ticket.txt"));
    t.save(ticket);
    platform::KivEngineRun run;
    QElapsedTimer timer;
    timer.start();
    const int status = run.run(engineProgram(), ticket, [&](const KivLine& l) {
        const QString text = l.textFrom(1);
        if (renderArgs && l.kind == QLatin1String(platform::kivline::LOG) && text.startsWith(QLatin1String("gs\t")) &&
            text.contains(QLatin1String("-sDEVICE=pamcmyk32")))
            *renderArgs = text.split(QLatin1Char('\t')).mid(1);
        return false;
    });
    const double s = timer.elapsed() / 1000.0;
    for (const int p : pages)
        QFile::remove(job.dir.filePath(QStringLiteral("Rip_%1.bin").arg(p, 3, 10, QLatin1Char('0'))));
    return status == 0 ? s : -1;
}

double runEngine(Job& job, int dpi, int threads, QStringList* renderArgs)
{
    return runEngine(job, dpi, dpi, threads, {QStringLiteral("1191x1684")}, renderArgs);
}

// Runs the interpreter alone with the engine's command, with the environment and folders the
// engine gives it, into files of the same size (or, with a null output, into /dev/null: the
// interpreter's own time). Whether the engine's command writes its standard output or a file a
// page, the interpreter alone writes new files a page, removed after each run and untimed, as
// the engine's rasters are: files kept from the run before would have each run free their
// pages in its own time.
double runAlone(const QString& work, QStringList args, bool nullOutput = false)
{
    const QString out = nullOutput ? QStringLiteral("/dev/null") : work + QStringLiteral("/alone-%d.pam");
    for (QString& a : args) {
        if (a.startsWith(QLatin1String("-sOutputFile=")))
            a = QStringLiteral("-sOutputFile=") + out;
    }
    QProcess gs;
    QProcessEnvironment env;
    const QString tmp = work + QStringLiteral("/kivriptemp");
    QDir().mkpath(tmp);
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("HOME"), tmp);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    gs.setProcessEnvironment(env);
    gs.setWorkingDirectory(tmp);
    QElapsedTimer timer;
    timer.start();
    gs.start(QStringLiteral("gs"), args);
    gs.waitForFinished(-1);
    const double s = timer.elapsed() / 1000.0;
    for (const QString& f : QDir(work).entryList({QStringLiteral("alone-*.pam")}, QDir::Files))
        QFile::remove(work + QLatin1Char('/') + f);
    QDir(tmp).removeRecursively();
    return gs.exitCode() == 0 ? s : -1;
}

// The path against the interpreter alone, in pairs by turns (bench/Pairs.h); after each
// interpreter's run the same command into /dev/null, whose median is the interpreter's own time.
void compareWithAlone(benchmark::State& state, const char* name, const QString& label, const std::function<double()>& alone,
                      const std::function<double()>& nullRun, const std::function<double()>& path)
{
    QList<double> own;
    const PairResult p = runPairs(state, path, [&] {
        const double s = alone();
        own.append(nullRun());
        return s;
    });
    state.counters["gs_null_s"] = medianOf(own);
    reportPairs(state, p, name, "gs_alone", label);
    std::fprintf(stderr, "  the interpreter's own time into /dev/null: %.4f s (the path %.2fx of it)\n", medianOf(own),
                 medianOf(own) > 0 ? p.measured / medianOf(own) : 0.0);
}

// The RIP as the binding runs it (page sizes from the spool step's analysis, so no survey of
// the file) against the same interpreter command alone: an A2 PostScript page at 720 dpi, and
// a two-page A3 PDF at 720 x 1440 dpi (one interpreter run for both pages).
void BM_EngineAgainstGsAlone(benchmark::State& state)
{
    const bool pdf = state.range(0) == 1;
    Job job = pdf ? Job(QStringLiteral("a3.pdf"), a3Pdf()) : Job();
    const int scan = 720, feed = pdf ? 1440 : 720;
    const QStringList sizes = analyzedSizes(job);
    QStringList args;
    if (sizes.size() != (pdf ? 2 : 1) || runEngine(job, scan, feed, 0, sizes, &args) < 0 || args.isEmpty()) {
        state.SkipWithError("the engine failed");
        return;
    }
    const QString label = pdf ? QStringLiteral("RIP of two A3 PDF pages at 720x1440 dpi against the same gs alone")
                              : QStringLiteral("RIP of an A2 PostScript page at 720 dpi against the same gs alone");
    state.SetLabel(label.toStdString());
    compareWithAlone(state, "engine", label, [&] { return runAlone(job.work, args); }, [&] { return runAlone(job.work, args, true); },
                     [&] { return runEngine(job, scan, feed, 0, sizes, nullptr); });
}

// The same A2 page with colour matching from a CMYK input profile into the device profile, with
// a colour-replacement set against without it. Without the set the interpreter converts the
// colours as it renders; with it the interpreter leaves them as the file gives them and the
// engine replaces values and gradations and converts the rest itself, on every core.
void BM_ReplaceAgainstPlain(benchmark::State& state)
{
    Job job;
    const QString set = job.dir.filePath(QStringLiteral("replace.properties"));
    QFile f(set);
    f.open(QIODevice::WriteOnly);
    // pure cyan by its value, the gradation of cyan, and a colour the page does not hold
    f.write("#Color replace setting\nMultiColorInk=1,2,3,4\nMultiColorInkCount=4\nColorValueToInkCount=2\n"
            "ColorValueToInk_0000=0,255,0,0;0,0,0,77;\nColorValueToInk_0001=10,20,30,40;0,0,255,0;\n"
            "GradationValueToInkCount=1\nGradationValueToInk_0000=3,255,3,3;0,0,0,255;0,0,0,0\n");
    f.close();
    const Keys matching = {{QStringLiteral("Color.Matching"), QStringLiteral("1")},
                           {QStringLiteral("Color.DeviceProfile"), QStringLiteral(TOVRA_BENCH_PROFILE_DIR "/Device/") + QLatin1String(DEVICE_ICC)},
                           {QStringLiteral("Color.CmykProfile"), QStringLiteral(TOVRA_BENCH_PROFILE_DIR "/Input/ZorvikCMYK.icm")}};
    Keys replacing = matching;
    replacing.append({QStringLiteral("Adjust.Replace"), set});
    const QStringList sizes = {QStringLiteral("1191x1684")};
    if (runEngine(job, 720, 720, 0, sizes, nullptr, replacing) < 0 || runEngine(job, 720, 720, 0, sizes, nullptr, matching) < 0) {
        state.SkipWithError("the engine failed");
        return;
    }
    const QString label = QStringLiteral("RIP of an A2 page at 720 dpi with a colour-replacement set against without it");
    state.SetLabel(label.toStdString());
    const PairResult p = runPairs(state, [&] { return runEngine(job, 720, 720, 0, sizes, nullptr, replacing); },
                                  [&] { return runEngine(job, 720, 720, 0, sizes, nullptr, matching); });
    reportPairs(state, p, "replacing", "plain", label);
}

// The interpreter's command turned by a quarter as the engine's Rotate=90 turns the page (its
// top to its left side): the device's width and height and resolutions swapped, and the page
// drawn turned, so that the interpreter renders the turned page itself.
QStringList turnedArgs(QStringList args, double pageHeightPt)
{
    for (QString& a : args) {
        if (a.startsWith(QLatin1String("-g"))) {
            const QStringList wh = a.mid(2).split(QLatin1Char('x'));
            a = QStringLiteral("-g%1x%2").arg(wh.value(1), wh.value(0));
        } else if (a.startsWith(QLatin1String("-r"))) {
            const QStringList xy = a.mid(2).split(QLatin1Char('x'));
            a = QStringLiteral("-r%1x%2").arg(xy.value(1), xy.value(0));
        }
    }
    const qsizetype input = args.lastIndexOf(QStringLiteral("-f"));
    args.insert(input, QStringLiteral("-c"));
    args.insert(input + 1, QStringLiteral("<< /Install { %1 0 translate 90 rotate } >> setpagedevice").arg(pageHeightPt));
    return args;
}

// The A2 page turned by a quarter (Rotate=90), as an operator turns a job to fit it on the roll:
// against the same page unturned (0), and against the interpreter rendering the page turned
// into a file (1).
void BM_TurnedRip(benchmark::State& state)
{
    Job job;
    const QStringList sizes = {QStringLiteral("1191x1684")};
    const Keys turned = {{QStringLiteral("Rotate"), QStringLiteral("90")}};
    QStringList args;
    if (runEngine(job, 720, 720, 0, sizes, &args, turned) < 0 || args.isEmpty()) {
        state.SkipWithError("the engine failed");
        return;
    }
    const auto turnedRip = [&] { return runEngine(job, 720, 720, 0, sizes, nullptr, turned); };
    if (state.range(0) == 0) {
        const QString label = QStringLiteral("RIP of the A2 page at 720 dpi turned 90 against unturned");
        state.SetLabel(label.toStdString());
        const PairResult p = runPairs(state, turnedRip, [&] { return runEngine(job, 720, 720, 0, sizes, nullptr); });
        reportPairs(state, p, "turned", "unturned", label);
        return;
    }
    const QStringList gsTurned = turnedArgs(args, 1684);
    const QString label = QStringLiteral("RIP of the A2 page at 720 dpi turned 90 against gs rendering it turned");
    state.SetLabel(label.toStdString());
    compareWithAlone(state, "turned", label, [&] { return runAlone(job.work, gsTurned); },
                     [&] { return runAlone(job.work, gsTurned, true); }, turnedRip);
}

void BM_EnginePerPage(benchmark::State& state)
{
    Job job;
    const int dpi = int(state.range(0));
    const int threads = state.range(1) == 0 ? QThread::idealThreadCount() : int(state.range(1));
    double total = 0;
    for (auto _ : state) {
        const double s = runEngine(job, dpi, threads, nullptr);
        if (s < 0) {
            state.SkipWithError("the engine failed");
            return;
        }
        total += s;
    }
    state.counters["s_per_page"] = total / double(state.iterations());
    state.counters["threads"] = threads;
}

// Peak memory of a process so far (VmHWM), MB; 0 when it is gone.
double peakMb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The processes a process started (from /proc).
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> out;
    const QDir task(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& t : task.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(task.filePath(t + QStringLiteral("/children")));
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray& c : f.readAll().split(' ')) {
                if (c.trimmed().toLongLong() > 0)
                    out.append(c.trimmed().toLongLong());
            }
        }
    }
    return out;
}

// Peak memory of the engine and of its interpreter during the RIP of one page of w x h points
// at 720 dpi.
bool peaksOf(Job& job, int wPt, int hPt, double* engine, double* gs, double* raster)
{
    QFile f(job.input);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QStringLiteral("%!PS-Adobe-3.0\n%%Pages: 1\n%%Page: 1 1\n<< /PageSize [%1 %2] >> setpagedevice\n"
                           "0 1 100 { dup %3 mul 0 moveto 0.01 mul 0.3 0.5 0 setcmykcolor %4 0 rlineto 0 %2 rlineto "
                           "%5 0 rlineto fill } for\nshowpage\n%%EOF\n")
                .arg(wPt).arg(hPt).arg(wPt / 101.0).arg(wPt / 110.0).arg(-wPt / 110.0).toLatin1());
    f.close();
    KivTicket t;
    t.set(QStringLiteral("Operation"), platform::kivop::RIP);
    t.set(QStringLiteral("Input"), job.input);
    t.set(QStringLiteral("WorkDir"), job.work);
    t.set(QStringLiteral("Resolution"), QStringLiteral("720"));
    t.set(QStringLiteral("Input.PageSize.1"), QStringLiteral("%1x%2").arg(wPt).arg(hPt));
    t.set(QStringLiteral("Output.1.Binary"), job.dir.filePath(QStringLiteral("Rip_001.bin")));
    const QString ticket = job.dir.filePath(QStringLiteral("ticket.txt"));
    t.save(ticket);
    platform::KivEngineRun run;
    *engine = *gs = *raster = 0;
    QMap<qint64, double> children;
    const int status = run.run(engineProgram(), ticket, [&](const KivLine& l) {
        *engine = std::max(*engine, peakMb(run.processId()));
        for (const qint64 c : childrenOf(run.processId()))
            children[c] = std::max(children.value(c), peakMb(c));
        if (l.kind == QLatin1String(platform::kivline::RESULT) && l.field(0) == QLatin1String("BinaryFileSize"))
            *raster = l.longField(2) / 1048576.0;
        return false;
    });
    for (const double c : children)
        *gs = std::max(*gs, c);
    QFile::remove(job.dir.filePath(QStringLiteral("Rip_001.bin")));
    return status == 0;
}

// The engine's own memory stays at its fixed band buffers, whatever the page: on an A3 page
// and on a page of the widest media (1625 mm x 0.5 m) at 720 dpi, against its interpreter's.
void BM_WidePageMemory(benchmark::State& state)
{
    Job job;
    for (auto _ : state) {
        double a3Engine = 0, a3Gs = 0, a3Raster = 0, wideEngine = 0, wideGs = 0, wideRaster = 0;
        if (!peaksOf(job, 842, 1191, &a3Engine, &a3Gs, &a3Raster) || !peaksOf(job, 4606, 1417, &wideEngine, &wideGs, &wideRaster)) {
            state.SkipWithError("the engine failed");
            return;
        }
        state.counters["engine_peak_MB"] = wideEngine;
        state.counters["gs_peak_MB"] = wideGs;
        state.counters["raster_MB"] = wideRaster;
        // The goals: the engine at most its interpreter, and the widest media within 10 % of A3.
        state.counters["engine_to_gs"] = wideEngine / wideGs;
        state.counters["wide_to_a3"] = wideEngine / a3Engine;
        state.counters["a3_engine_peak_MB"] = a3Engine;
    }
}

// ---------------------------------------------------------------- through the binding

constexpr int PRINTER = 1;
constexpr qint32 PROFILE_CODE = 1012;
constexpr double A2_W_PT = 1191;
constexpr double A2_H_PT = 1684;
constexpr double MM_PER_POINT = 25.4 / 72.0;

class BenchModel final : public rip::AbPropModel
{
public:
    BenchModel() : rip::AbPropModel(rip::ModelItem(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("Bench"))) {}
};

class BenchModels final : public rip::AbModelControler
{
public:
    BenchModels()
    {
        model = std::make_shared<BenchModel>();
        printer = std::make_shared<rip::PrinterEnv>(QStringLiteral("0102"), QStringLiteral("01"), QStringLiteral("00"),
                                                    QStringLiteral("Bench"), QStringLiteral("Inner"));
        i_envPrn_m.insert(PRINTER, printer);
        i_propModel_m.insert(QStringLiteral("010201"), model);
    }
    std::shared_ptr<BenchModel> model;
    std::shared_ptr<rip::PrinterEnv> printer;
};

class BenchDirs final : public rip::AbDirControler
{
public:
    BenchDirs() : rip::AbDirControler(0) {}
    bool _isPrinted(const QString&) override { return false; }
    bool duplicateJob(const QString&, cmn::STRING&, bool) override { return false; }
    bool resetJobCondition(const QString&) override { return false; }
};

class BenchProfiles final : public rip::AbDeviceProfileControler
{
};

class BenchStat final : public rip::AbPrnStatControler
{
public:
    qint32 getValidInktype(qint32) override { return 0; }
    qint32 getValidColorset(qint32) override { return 0; }
};

// The interpreter's command line as the engine logged it (tabs between the arguments).
class CommandCatcher final : public cmn::Handler
{
public:
    void publish(const cmn::LogRecord& r) override
    {
        const QString m = r.getMessage();
        const qsizetype at = m.indexOf(QLatin1String("gs\t"));
        if (at >= 0 && m.contains(QLatin1String("-sDEVICE=pamcmyk32")))
            args = m.mid(at + 3).split(QLatin1Char('\t'));
    }
    void flush() override {}
    void close() override {}
    QStringList args;
};

// A temporary installation with one layout of one A2 job of printer 1.
class Installation
{
public:
    Installation()
    {
        rip::JobDocumentClasses::registerClasses();
        rip::XmlEnv::setInstallDirSource([this] { return i_dir.path(); });
        i_env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        i_env->setJobRootDirectory(i_dir.filePath(QStringLiteral("Jobs")));
        i_env->setRipNotifySleep(0);
        QDir().mkpath(i_dir.filePath(QStringLiteral("Kiv")));
        QFile::link(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM),
                    i_dir.filePath(QStringLiteral("Kiv/")) + QLatin1String(platform::KIV_ENGINE_PROGRAM));
        QFile::link(QStringLiteral(TOVRA_BENCH_PROFILE_DIR), i_dir.filePath(QStringLiteral("Profile")));
        rip::Controlers::setModelControler(&i_models);
        rip::ClassUtil::setDirControlerSource(0, [this]() -> rip::AbDirControler* { return &i_dirs; });
        rip::ClassUtil::setDeviceProfileControlerSources([this](qint32) -> rip::AbDeviceProfileControler* { return &i_profiles; },
                                                         [this](qint32) -> rip::AbDeviceProfileControler* { return &i_profiles; }, {}, {});
        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int printerNo) {
            rip::AbPrnDependXmlProperty::Binding b;
            if (printerNo == PRINTER) {
                b.model = i_models.model.get();
                b.stat = &i_stat;
            }
            return b;
        });
        setResolution(720);

        auto layout = std::make_shared<rip::XmlLayout>();
        layout->setDefaults();
        layout->addJob(QStringLiteral("J1"), cmn::PtDouble());
        auto print = std::make_shared<rip::XmlPrint>();
        print->setPrinter(PRINTER);
        print->setDeviceProfile(PROFILE_CODE, QString::fromLatin1(DEVICE_ICC));
        print->setDefaults();
        auto area = std::make_shared<rip::XmlAreaV>();
        area->setDefaults();
        area->setPrintArea(std::make_shared<cmn::RectDouble>(0.0, 0.0, 1625.0, -1.0));
        i_layout = std::make_shared<rip::LayoutDir>(i_env->getLayoutDir_(0) + QStringLiteral("L1"), 0);
        i_layout->setLayoutParam(layout);
        i_layout->setPrintParam(print);
        i_layout->setAreaParam(area);
        i_job = i_dirs.getJobDir(QStringLiteral("J1"));
        auto rip = std::make_shared<rip::XmlRip>();
        rip->setDefaults();
        rip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1}));
        i_job->setRipInfo(rip);
        auto edit = std::make_shared<rip::XmlEdit>();
        edit->setPrinter(PRINTER);
        edit->setDefaults();
        edit->setScale(std::make_shared<cmn::DimDouble>(A2_W_PT * MM_PER_POINT, A2_H_PT * MM_PER_POINT));
        i_job->setEditParam(edit);
        QDir().mkpath(i_job->getWrkDir());
        i_sInput = i_job->getDir() + QStringLiteral("/a2.ps");
        QFile f(i_sInput);
        f.open(QIODevice::WriteOnly);
        f.write(a2Page());
        // The spool document as the analysis fills it: the page size spares the survey.
        i_spool.setDefaults();
        i_spool.setSpooled(1);
        i_spool.notifyResolutions(72, 72);
        i_spool.notifyPaperSizes(int(A2_W_PT), int(A2_H_PT));
        i_log = cmn::Logger::getLogger(QStringLiteral("bench.rip"));
        i_log->setLevel(cmn::Level::ALL);
        i_catch = std::make_shared<CommandCatcher>();
        i_log->addHandler(i_catch);
    }
    ~Installation()
    {
        rip::AbPrnDependXmlProperty::setPrinterBinder({});
        rip::ClassUtil::setDeviceProfileControlerSources({}, {}, {}, {});
        rip::ClassUtil::setDirControlerSource(0, {});
        rip::Controlers::setModelControler(nullptr);
        i_env.reset();
        rip::XmlEnv::disposeInstance();
        rip::XmlEnv::setInstallDirSource({});
    }

    void setResolution(qint32 dpi)
    {
        auto profile = std::make_shared<rip::DeviceProfile>();
        profile->setCode(PROFILE_CODE);
        rip::DbRecords rows;
        rows.addRecord();
        rows.set("DeviceProfileName", QString::fromLatin1(DEVICE_ICC));
        rows.set("ScanResolution", dpi);
        rows.set("FeedResolution", dpi);
        profile->setRecord(rows.getRecord());
        i_profiles.setDeviceProfiles({{PROFILE_CODE, profile}});
    }

    // One colour RIP through the binding; the seconds, or -1 when it failed.
    double rip()
    {
        rip::KivRip b(i_sInput, i_job->getDir(), i_job->getWrkDir(), i_log, i_models.printer);
        {
            QMutexLocker lock(&b.monitor());
            b.startProgress();
        }
        auto pages = i_layout->createLocationPages();
        rip::CutInfo cut(i_job, pages, 0);
        QElapsedTimer t;
        t.start();
        const int status = b.colorRip(*i_env, i_spool, *i_job->getRipInfo(), *i_layout->getLayoutParam(),
                                      *i_layout->getPrintParam(), *i_job->getEditParam(), *pages, cut);
        const double s = t.elapsed() / 1000.0;
        QFile::remove(pages->queryPageBinaryFilePath(1));
        return status == 0 ? s : -1;
    }

    // The interpreter alone with the command the engine ran, into a file of the same size.
    double alone() { return runAlone(i_job->getWrkDir(), i_catch->args); }
    double aloneIntoNull() { return runAlone(i_job->getWrkDir(), i_catch->args, true); }

    bool haveCommand() const { return !i_catch->args.isEmpty(); }
    QString dir() const { return i_dir.path(); }

private:
    QTemporaryDir i_dir;
    std::shared_ptr<rip::XmlEnv> i_env;
    BenchModels i_models;
    BenchDirs i_dirs;
    BenchProfiles i_profiles;
    BenchStat i_stat;
    std::shared_ptr<rip::LayoutDir> i_layout;
    std::shared_ptr<rip::JobDir> i_job;
    rip::XmlSpool i_spool;
    QString i_sInput;
    std::shared_ptr<cmn::Logger> i_log;
    std::shared_ptr<CommandCatcher> i_catch;
};

void BM_BindingAgainstGsAlone(benchmark::State& state)
{
    Installation inst;
    if (inst.rip() < 0 || !inst.haveCommand()) {
        state.SkipWithError("the RIP through the binding failed");
        return;
    }
    compareWithAlone(state, "binding", QStringLiteral("RIP of an A2 page through the binding against the same gs alone"),
                     [&] { return inst.alone(); }, [&] { return inst.aloneIntoNull(); }, [&] { return inst.rip(); });
}

// Pages at a resolution with one (1) or all (0) rendering threads: the engine's configuration
// is the one that the installation's engine folder holds.
void BM_BindingPerPage(benchmark::State& state)
{
    Installation inst;
    const int dpi = int(state.range(0));
    const int threads = state.range(1) == 0 ? QThread::idealThreadCount() : int(state.range(1));
    inst.setResolution(dpi);
    const QString config = inst.dir() + QStringLiteral("/kivrip.conf");
    QFile f(config);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("RenderThreads=%1\n").arg(threads).toLatin1());
    f.close();
    qputenv("TOVRA_KIV_CONFIG", config.toLocal8Bit());
    double total = 0;
    for (auto _ : state) {
        const double s = inst.rip();
        if (s < 0) {
            state.SkipWithError("the RIP through the binding failed");
            break;
        }
        total += s;
    }
    qunsetenv("TOVRA_KIV_CONFIG");
    state.counters["s_per_page"] = total / double(std::max<qint64>(1, state.iterations()));
    state.counters["threads"] = threads;
}

} // namespace

BENCHMARK(BM_WidePageMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_EngineAgainstGsAlone)->Arg(0)->Arg(1)->Iterations(11)->Unit(benchmark::kSecond);
BENCHMARK(BM_ReplaceAgainstPlain)->Iterations(9)->Unit(benchmark::kSecond);
BENCHMARK(BM_TurnedRip)->Arg(0)->Arg(1)->Iterations(11)->Unit(benchmark::kSecond);
BENCHMARK(BM_EnginePerPage)
    ->Args({360, 1})->Args({360, 0})
    ->Args({720, 1})->Args({720, 0})
    ->Args({1440, 1})->Args({1440, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_BindingAgainstGsAlone)->Iterations(9)->Unit(benchmark::kSecond);
BENCHMARK(BM_BindingPerPage)
    ->Args({360, 1})->Args({360, 0})
    ->Args({720, 1})->Args({720, 0})
    ->Args({1440, 1})->Args({1440, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
