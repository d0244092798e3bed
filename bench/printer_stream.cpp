// A 1 GiB print through the print library against a plain copy of the same bytes, in one run
// with the two by turns (Pairs.h): through the file port, which makes its file durable, against
// `cp` of the raster followed by `sync` of the copy; and through the printer-server port over
// loopback TCP to a simulated printer against a raw socket sender and a socket that only
// drains. The counters give each rate in MB/s and the library's rate as a share of the plain
// one (the median of the pairs). Writes up to 2 GiB into the temporary folder.

#include "cmn/dll/NativeLibraryLoader.h"
#include "platform/include/RasterFile.h"
#include "platform/include/PrinterLink.h"
#include "platform/include/ZvkCmdPrn3.h"
#include "rip/dll/AbRipNativeParent.h"
#include "rip/dll/OutPortQuery.h"
#include "rip/dll/PrintSource.h"
#include "rip/properties/PropPortFile.h"
#include "rip/properties/PropPortPsvr.h"

#include "Pairs.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int WIDTH = 16384;
constexpr int HEIGHT = 16384;
constexpr int PLATES = 4; // 16384 x 16384 x 4 = 1 GiB
constexpr double MB = 1e6;

// The callbacks of a print request, without observer or log.
class Run final : public rip::AbRipNativeParent
{
public:
    explicit Run(const QString& work) { i_sJobWorkDir = work; }
};

struct Setup
{
    QTemporaryDir dir;
    QString raster;
    platform::ZvkCmdPrn3* print = nullptr;

    Setup()
    {
        raster = dir.filePath(QStringLiteral("page.bin"));
        platform::engine::RasterHeader h;
        h.width = WIDTH;
        h.height = HEIGHT;
        h.scanDpi = 720;
        h.feedDpi = 720;
        h.bandHeight = 64;
        for (const char* name : {"Cyan", "Magenta", "Yellow", "Black"})
            h.plates.append({int(h.plates.size()) + 1, QString::fromLatin1(name)});
        platform::engine::RasterWriter w;
        QString error;
        w.open(raster, h, &error);
        std::vector<quint8> rows(size_t(h.rowBytes()) * 64);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = quint8(i * 31 + i / 4096);
        for (int y = 0; y < HEIGHT; y += 64)
            w.write(rows.data(), 64, &error);
        w.close(&error);
        QString loadError;
        void* f = cmn::NativeLibraryLoader::resolve(QStringLiteral("ZvkCmdPrn3"), platform::ZVKCMDPRN3_FACTORY, &loadError);
        print = f ? reinterpret_cast<platform::ZvkCmdPrn3* (*)()>(f)() : nullptr;
    }

    qint64 bytes() const { return QFileInfo(raster).size(); }

    // Seconds the print library takes to send the raster through the port.
    double printThrough(rip::AbPropOutPort& port)
    {
        rip::PrintSource source(QStringLiteral("0102"), QStringLiteral("01"), 8, QStringLiteral("bench"));
        source.addItem({raster, QString(), 1});
        rip::OutPortQuery query(port);
        Run run(dir.path());
        QElapsedTimer t;
        t.start();
        const int status = print->print(run, QStringLiteral("colorPagesPrint"), source, query);
        const double s = t.nsecsElapsed() / 1e9;
        return status == 0 ? s : -1.0;
    }
};

Setup& setup()
{
    static Setup s;
    return s;
}

void reportRates(benchmark::State& state, const PairResult& p, qint64 bytes, const char* name, const char* baseName,
                 const char* line)
{
    reportPairs(state, p, name, baseName, QString::fromLatin1(line));
    state.counters[std::string(name) + "_MBps"] = bytes / MB / p.measured;
    state.counters[std::string(baseName) + "_MBps"] = bytes / MB / p.baseline;
    state.counters["speed_share"] = 1.0 / p.ratio;
    std::fprintf(stderr, "speed share %s: %.3f\n", line, 1.0 / p.ratio);
}

void BM_FilePortAgainstCpSync(benchmark::State& state)
{
    Setup& s = setup();
    const QString copy = s.dir.filePath(QStringLiteral("copy.bin"));
    const PairResult p = runPairs(
        state,
        [&] {
            rip::PropPortFile port;
            port.set(QString::fromLatin1(rip::PropPortFile::DIRECTORY), s.dir.filePath(QStringLiteral("out")));
            const double t = s.printThrough(port);
            QFile::remove(s.dir.filePath(QStringLiteral("out/Default.vxl")));
            return t;
        },
        [&] {
            QElapsedTimer t;
            t.start();
            if (QProcess::execute(QStringLiteral("cp"), {s.raster, copy}) != 0
                || QProcess::execute(QStringLiteral("sync"), {copy}) != 0)
                return -1.0;
            const double sec = t.nsecsElapsed() / 1e9;
            QFile::remove(copy);
            return sec;
        });
    reportRates(state, p, s.bytes(), "fileport", "cp_sync", "file port vs cp + sync (time)");
}

// Takes one connection on a free loopback port and drains it.
struct Drain
{
    int listener = -1;
    quint16 port = 0;
    std::thread thread;

    Drain()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener, 1);
        socklen_t len = sizeof a;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        thread = std::thread([this] {
            const int fd = ::accept(listener, nullptr, nullptr);
            std::vector<char> buf(1 << 20);
            while (::recv(fd, buf.data(), buf.size(), 0) > 0) {
            }
            ::close(fd);
        });
    }
    ~Drain()
    {
        if (thread.joinable())
            thread.join();
        ::close(listener);
    }
};

void BM_LoopbackTcpAgainstRawSocket(benchmark::State& state)
{
    Setup& s = setup();
    // The printer prints faster than anything sends, so that the pair measures the port and
    // not the print rate.
    QProcess sim;
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tovra-prnsim"),
              {QStringLiteral("--port"), QStringLiteral("psvr"), QStringLiteral("--keep"), QStringLiteral("none"),
               QStringLiteral("--render"), QStringLiteral("no"), QStringLiteral("--print-rate"), QStringLiteral("1000000000000"),
               QStringLiteral("--store"), s.dir.filePath(QStringLiteral("printer")), QStringLiteral("--device-dir"),
               s.dir.filePath(QStringLiteral("devices"))});
    sim.waitForReadyRead(10000);
    const QString ready = QString::fromLocal8Bit(sim.readAllStandardOutput());
    const quint16 tcp = quint16(ready.section(QStringLiteral("tcp="), 1).section(QLatin1Char(' '), 0, 0).toUShort());

    // Each pair's times, for its speed share.
    QList<double> tcpRuns;
    QList<double> rawRuns;
    const PairResult p = runPairs(
        state,
        [&] {
            rip::PropPortPsvr port;
            port.setHostName(QStringLiteral("127.0.0.1"));
            port.setPortNo(tcp);
            tcpRuns.append(s.printThrough(port));
            return tcpRuns.last();
        },
        [&] {
            Drain drain;
            platform::Link link;
            link.open({{}, QStringLiteral("127.0.0.1"), drain.port}, 3000, 524288, nullptr);
            QFile in(s.raster);
            in.open(QIODevice::ReadOnly);
            QElapsedTimer t;
            t.start();
            for (QByteArray piece = in.read(1 << 20); !piece.isEmpty(); piece = in.read(1 << 20))
                link.writeAll(piece.constData(), piece.size(), 10000, {}, nullptr);
            link.close();
            drain.thread.join();
            rawRuns.append(t.nsecsElapsed() / 1e9);
            return rawRuns.last();
        });
    ::kill(pid_t(sim.processId()), SIGTERM);
    sim.waitForFinished(5000);
    reportRates(state, p, s.bytes(), "tcp", "raw_socket", "loopback TCP vs raw sender and drain (time)");
    for (qsizetype i = 0; i < qMin(tcpRuns.size(), rawRuns.size()); ++i)
        std::fprintf(stderr, "pair %lld: tcp %.3f s, raw_socket %.3f s, speed share %.3f\n", static_cast<long long>(i + 1),
                     tcpRuns.at(i), rawRuns.at(i), rawRuns.at(i) / tcpRuns.at(i));
}

} // namespace

BENCHMARK(BM_FilePortAgainstCpSync)->Iterations(6)->Unit(benchmark::kSecond);
BENCHMARK(BM_LoopbackTcpAgainstRawSocket)->Iterations(6)->Unit(benchmark::kSecond);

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
