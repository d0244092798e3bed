// The RIP engine program on an A2 page: against the same interpreter command run alone (the
// overhead of the engine: its page survey, the pipe, the pixel pipeline and the banded output),
// the time per page at 360, 720 and 1440 dpi with one and with all rendering threads, and the
// engine's peak memory on a page of the widest media. Writes up to 3.2 GB per page into the
// temporary folder.

#include "platform/include/KivEngine.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

namespace {

using platform::KivLine;
using platform::KivTicket;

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

struct Job
{
    QTemporaryDir dir;
    QString input;
    QString work;
    Job()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("wrk")));
        input = dir.filePath(QStringLiteral("a2.ps"));
        QFile f(input);
        f.open(QIODevice::WriteOnly);
        f.write(a2Page());
        work = dir.filePath(QStringLiteral("wrk"));
    }
};

QString engineProgram()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(platform::KIV_ENGINE_PROGRAM);
}

// Runs the engine's RIP of the page; answers the seconds and the render command it ran.
double runEngine(Job& job, int dpi, int threads, QStringList* renderArgs)
{
    KivTicket t;
    t.set(QStringLiteral("Operation"), platform::kivop::RIP);
    t.set(QStringLiteral("Input"), job.input);
    t.set(QStringLiteral("WorkDir"), job.work);
    t.set(QStringLiteral("Resolution"), QStringLiteral("%1").arg(dpi));
    t.set(QStringLiteral("Render.Threads"), threads);
    t.set(QStringLiteral("Output.1.Binary"), job.dir.filePath(QStringLiteral("Rip_001.bin")));
    // as the RIP stand-in passes it from the spool document
    t.set(QStringLiteral("Input.PageSize.1"), QStringLiteral("1191x1684"));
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
    QFile::remove(job.dir.filePath(QStringLiteral("Rip_001.bin")));
    return status == 0 ? s : -1;
}

// Runs the interpreter alone with the engine's command, into a file of the same size.
double runAlone(Job& job, QStringList args)
{
    const QString out = job.dir.filePath(QStringLiteral("alone.pam"));
    args.replaceInStrings(QStringLiteral("-sOutputFile=-"), QStringLiteral("-sOutputFile=") + out);
    QProcess gs;
    QProcessEnvironment env;
    const QString tmp = job.work + QStringLiteral("/kivriptemp");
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
    QFile::remove(out);
    return gs.exitCode() == 0 ? s : -1;
}

void BM_EngineAgainstGsAlone(benchmark::State& state)
{
    Job job;
    QStringList args;
    if (runEngine(job, 720, 0, &args) < 0 || args.isEmpty()) {
        state.SkipWithError("the engine failed");
        return;
    }
    double engine = 0;
    double alone = 0;
    for (auto _ : state) {
        alone += runAlone(job, args);
        engine += runEngine(job, 720, 0, nullptr);
    }
    state.counters["gs_alone_s"] = alone / double(state.iterations());
    state.counters["engine_s"] = engine / double(state.iterations());
    state.counters["overhead_pct"] = (engine / alone - 1.0) * 100.0;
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

// A page of the widest media, 1.6 m x 0.5 m at 720 dpi (2.6 GB of raster): the engine's own
// memory stays at its bands, whatever the page.
void BM_WidePageMemory(benchmark::State& state)
{
    Job job;
    QFile f(job.input);
    f.open(QIODevice::WriteOnly);
    f.write("%!PS-Adobe-3.0\n%%Pages: 1\n%%Page: 1 1\n<< /PageSize [4535 1417] >> setpagedevice\n"
            "0 1 100 { dup 45 mul 0 moveto 0.01 mul 0.3 0.5 0 setcmykcolor 40 0 rlineto 0 1417 rlineto -40 0 rlineto fill } for\n"
            "showpage\n%%EOF\n");
    f.close();
    for (auto _ : state) {
        KivTicket t;
        t.set(QStringLiteral("Operation"), platform::kivop::RIP);
        t.set(QStringLiteral("Input"), job.input);
        t.set(QStringLiteral("WorkDir"), job.work);
        t.set(QStringLiteral("Resolution"), QStringLiteral("720"));
        t.set(QStringLiteral("Output.1.Binary"), job.dir.filePath(QStringLiteral("Rip_001.bin")));
        const QString ticket = job.dir.filePath(QStringLiteral("ticket.txt"));
        t.save(ticket);
        platform::KivEngineRun run;
        double engine = 0;
        double raster = 0;
        const int status = run.run(engineProgram(), ticket, [&](const KivLine& l) {
            engine = std::max(engine, peakMb(run.processId()));
            if (l.kind == QLatin1String(platform::kivline::RESULT) && l.field(0) == QLatin1String("BinaryFileSize"))
                raster = l.longField(2) / 1048576.0;
            return false;
        });
        QFile::remove(job.dir.filePath(QStringLiteral("Rip_001.bin")));
        if (status != 0) {
            state.SkipWithError("the engine failed");
            return;
        }
        state.counters["engine_peak_MB"] = engine;
        state.counters["raster_MB"] = raster;
    }
}

} // namespace

BENCHMARK(BM_WidePageMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_EngineAgainstGsAlone)->Iterations(5)->Unit(benchmark::kSecond);
BENCHMARK(BM_EnginePerPage)
    ->Args({360, 1})->Args({360, 0})
    ->Args({720, 1})->Args({720, 0})
    ->Args({1440, 1})->Args({1440, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
