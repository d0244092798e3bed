// Printer status on demand: one status reading of each of 4 simulated printers on the
// printer-server port, each reached through a loopback relay that holds every request 50 ms (the
// device latency), and the change check of a reading with its event fan-out to 0, 8 and 64
// listeners. The counters give the time of one printer's reading, what it costs beyond the
// latency, and the events delivered per check.

#include "rip/instance/Controlers.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/model/PrinterEnv.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/AbPrnStatControler.h"
#include "rip/printer/IfPrnStatListener.h"
#include "rip/printer/PrnStatControlers.h"
#include "rip/properties/AccessXml.h"
#include "rip/properties/PropDebug.h"
#include "rip/properties/PropPortPsvr.h"
#include "rip/properties/PropPrinter.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"
#include "tovra/TovraClasses.h"
#include "tovra/model/ModelControler.h"
#include "rip/prologue/ProgramServices.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Starts four simulated printers as child processes, puts a delaying relay in front of each and
// times status readings through them. Installation builds the files, settings and processes once
// in main, before the benchmarks run, and its destructor takes them down again. The benchmark
// functions get nothing from it directly: they reach the printers through the registry singleton,
// so make() has to succeed first. The readings use controllers 1 to PRINTERS, while the change
// check uses number PRINTERS + 1, which has no relay.
constexpr int PRINTERS = 4;
// Both the relay's sleep and the ms_beyond_latency counter use this value, so they stay in step
// when it changes. The name of the reading benchmark spells out the 4 and the 50 and has to be
// changed by hand.
constexpr int LATENCY_MS = 50;

// A loopback relay to a printer: what the status library sends reaches the printer LATENCY_MS
// later; the printer's answers come back at once.
class LatencyRelay final {
public:
    // Binds with port 0, so the kernel picks a free port, which getsockname then reports. The
    // socket already listens when the constructor returns, so a client may connect before the
    // accept thread first polls.
    explicit LatencyRelay(quint16 upstream) : i_nUpstream(upstream)
    {
        i_fdListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(i_fdListen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(i_fdListen, 16);
        socklen_t n = sizeof a;
        ::getsockname(i_fdListen, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
        // Started in the constructor body, when all members are initialised, including the lock
        // and the vector declared after i_accept.
        i_accept = std::thread([this] { acceptLoop(); });
    }
    ~LatencyRelay()
    {
        i_bStop = true;
        ::shutdown(i_fdListen, SHUT_RDWR);
        // The accept thread is joined before the relay threads, so i_relays can no longer grow
        // while it is walked. Holding i_lock during those joins cannot deadlock, because relay()
        // does not take it.
        i_accept.join();
        ::close(i_fdListen);
        std::lock_guard<std::mutex> lock(i_lock);
        for (std::thread& t : i_relays)
            t.join();
    }

    quint16 port = 0;

private:
    void acceptLoop()
    {
        while (!i_bStop) {
            pollfd p{i_fdListen, POLLIN, 0};
            // The 100 ms timeout bounds how long a set i_bStop can go unnoticed while no client
            // connects.
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int client = ::accept(i_fdListen, nullptr, nullptr);
            // The shutdown in the destructor also ends up here: accept fails and the loop
            // condition then sees i_bStop.
            if (client < 0)
                continue;
            std::lock_guard<std::mutex> lock(i_lock);
            // One thread per connection, so a request held back for one client does not delay
            // another. Finished threads stay in the vector until the destructor joins them.
            i_relays.emplace_back([this, client] { relay(client); });
        }
    }

    // Runs on its own thread and owns both sockets. If the connect fails, the loop is skipped and
    // the client just sees its connection closed.
    void relay(int client)
    {
        const int printer = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(i_nUpstream);
        if (::connect(printer, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            char buffer[65536];
            pollfd p[2] = {{client, POLLIN, 0}, {printer, POLLIN, 0}};
            while (!i_bStop) {
                if (::poll(p, 2, 100) <= 0)
                    continue;
                // Any event counts, not only POLLIN: a hang-up also leads to the read, which then
                // returns 0 or less and ends the relay.
                if (p[0].revents) {
                    const ssize_t got = ::read(client, buffer, sizeof buffer);
                    if (got <= 0)
                        break;
                    // The delay applies to each chunk read, not to each logical request: a request
                    // arriving in two reads is held twice, 100 ms in all. The sleep blocks this
                    // thread, so answers already waiting are passed on only after it.
                    std::this_thread::sleep_for(std::chrono::milliseconds(LATENCY_MS));
                    if (::write(printer, buffer, size_t(got)) != got)
                        break;
                }
                if (p[1].revents) {
                    const ssize_t got = ::read(printer, buffer, sizeof buffer);
                    if (got <= 0 || ::write(client, buffer, size_t(got)) != got)
                        break;
                }
            }
        }
        ::close(printer);
        ::close(client);
    }

    quint16 i_nUpstream;
    int i_fdListen = -1;
    std::atomic<bool> i_bStop{false};
    std::thread i_accept;
    std::mutex i_lock;
    std::vector<std::thread> i_relays;
};

// Counts the events it is given.
class Counter final : public rip::IfPrnStatListener {
public:
    void DuplexStatusChanged(const rip::PrnStatEvent&) override { ++events; }
    void areaStatusChanged(const rip::PrnStatEvent&) override { ++events; }
    void generalStatusChanged(const rip::PrnStatEvent&) override { ++events; }
    void heaterStatusChanged(const rip::PrnStatEvent&) override { ++events; }
    void inkStatusChanged(const rip::PrnStatEvent&) override { ++events; }
    void mediaStatusChanged(const rip::PrnStatEvent&) override { ++events; }
    void versionStatusChanged(const rip::PrnStatEvent&) override { ++events; }
    long events = 0;
};

// A temporary installation with the profile database the build made, printers 1 to 4 on the
// printer-server port, each a simulated printer behind its relay, and printer 5 on the file port.
struct Installation {
    // Declared first and so destroyed last: the folder is removed only after the processes and
    // relays that were set up with it are gone.
    QTemporaryDir dir;
    std::shared_ptr<rip::XmlEnv> env;
    std::vector<std::unique_ptr<QProcess>> printers;
    std::vector<std::unique_ptr<LatencyRelay>> relays;

    // Returns false at the first step that fails and leaves what was already made to the
    // destructor.
    bool make()
    {
        const QString from = QStringLiteral(TOVRA_BENCH_PROFILE_DIR);
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The part cut off after the source folder keeps its leading slash: with a source of
            // /x/p, the file /x/p/a/b lands in Profile/a/b. The parent folder is made first
            // because QFile::copy does not create it.
            const QString to = dir.path() + QStringLiteral("/Profile") + file.mid(from.size());
            QDir().mkpath(QFileInfo(to).absolutePath());
            QFile::copy(file, to);
        }
        // The same folder is handed to each simulator as --device-dir, so both sides have to name
        // it alike.
        qputenv("TOVRA_DEVICE_DIR", QFile::encodeName(dir.filePath(QStringLiteral("devices"))));
        rip::FoundationEnv::setEnvLoaded(false);
        rip::XmlClassRegistry::registerPropertiesClasses();
        tovra::TovraClasses::registerClasses();
        rip::AppStat::getInstance().setPackageDesc(QStringLiteral("tovra"));
        const QString root = dir.path();
        rip::XmlEnv::setInstallDirSource([root] { return root; });
        env = std::dynamic_pointer_cast<rip::XmlEnv>(rip::AccessXml::newProperty(QStringLiteral("XmlEnv")));
        if (!env)
            return false;
        QDir().mkpath(env->queryEnvDir());
        QDir().mkpath(env->queryPrinterRootDir());
        QFile debug(env->queryEnvDir_() + QString::fromLatin1(rip::PropDebug::MY_FILE_NAME));
        if (!debug.open(QIODevice::WriteOnly))
            return false;
        debug.write("_VERSION=2.00\nEnablePrinterServerPort=true\n");
        // Closing flushes the text to disk, so the settings are complete before the printers are
        // set up below.
        debug.close();
        for (int n = 1; n <= PRINTERS + 1; ++n) {
            rip::PropPrinter file(n);
            file.setPrinterName(QStringLiteral("P%1").arg(n));
            file.setModelCode(QStringLiteral("0105"));
            file.setModelSubCode(QStringLiteral("01"));
            file.setModelInnerCode(QStringLiteral("00"));
            file.setOutputPort(n <= PRINTERS ? rip::OutPortLiteral::PORT_PSVR : rip::OutPortLiteral::PORT_FILE);
            if (!file.saveProperty())
                return false;
        }
        tovra::ModelControler& models = tovra::ModelControler::getInstance();
        rip::Controlers::setModelControler(&models);
        for (int n = 1; n <= PRINTERS; ++n) {
            auto sim = std::make_unique<QProcess>();
            sim->start(QCoreApplication::applicationDirPath() + QStringLiteral("/tovra-prnsim"),
                       {QStringLiteral("--port"), QStringLiteral("psvr"), QStringLiteral("--model"), QStringLiteral("0105"),
                        QStringLiteral("--sub"), QStringLiteral("01"), QStringLiteral("--heaters"), QStringLiteral("3"),
                        QStringLiteral("--store"), dir.filePath(QStringLiteral("printer-%1").arg(n)),
                        QStringLiteral("--device-dir"), dir.filePath(QStringLiteral("devices"))});
            // Waits up to 10 s for the simulator's first output, which carries its port. On a
            // timeout the process is not yet in printers, and the QProcess destructor kills it.
            if (!sim->waitForReadyRead(10000))
                return false;
            const QString ready = QString::fromLocal8Bit(sim->readAllStandardOutput());
            // Takes the text after "tcp=" up to the next space: "ready tcp=40123 psvr" gives
            // 40123.
            const quint16 tcp = quint16(ready.section(QStringLiteral("tcp="), 1).section(QLatin1Char(' '), 0, 0).toUShort());
            relays.push_back(std::make_unique<LatencyRelay>(tcp));
            const auto port = models.getPrinter(n)->getPropPsvr();
            port->setHostName(QStringLiteral("127.0.0.1"));
            // The settings name the relay's port, not the simulator's, so that the readings pass
            // through the delay.
            port->setPortNo(relays.back()->port);
            printers.push_back(std::move(sim));
        }
        // The registry reads each printer once when it is made.
        return rip::PrnStatControlers::getInstance().getControler(PRINTERS) != nullptr;
    }

    ~Installation()
    {
        // The registry goes first, while the relays and simulators its controllers talk to still
        // run. The relays follow, and their threads are joined before the simulators are told to
        // stop.
        rip::PrnStatControlers::disposeInstance();
        relays.clear();
        for (const std::unique_ptr<QProcess>& sim : printers) {
            ::kill(pid_t(sim->processId()), SIGTERM);
            sim->waitForFinished(5000);
        }
        // The shared pointer to the model controller is cleared before the instance behind it is
        // disposed, so it does not dangle.
        rip::Controlers::setModelControler(nullptr);
        tovra::ModelControler::disposeInstance();
        env.reset();
        rip::XmlEnv::disposeInstance();
    }
};

void BM_StatusReadingOf4PrintersWith50msLatency(benchmark::State& state)
{
    rip::PrnStatControlers& registry = rip::PrnStatControlers::getInstance();
    long failed = 0;
    QElapsedTimer clock;
    qint64 nsecs = 0;
    for (auto _ : state) {
        clock.start();
        for (int n = 1; n <= PRINTERS; ++n) {
            // A failed reading is counted but its time stays in the sum, so the times mean little
            // unless the failed counter is 0.
            if (!registry.getControler(n)->refreshStatus(nullptr))
                ++failed;
        }
        nsecs += clock.nsecsElapsed();
    }
    // The printers are read one after another, so the sum is divided by all readings: 2,040 ms
    // over 10 iterations of 4 printers is 51 ms each, 1 ms beyond the latency. The elapsed time is
    // used because the CPU time of this thread leaves out the waiting.
    const double perPrinter = double(nsecs) / 1e6 / double(qMax<qint64>(1, state.iterations() * PRINTERS));
    state.counters["ms_per_printer"] = perPrinter;
    state.counters["ms_beyond_latency"] = perPrinter - LATENCY_MS;
    state.counters["failed"] = double(failed);
}

void BM_ChangeCheckWithEventFanOut(benchmark::State& state)
{
    rip::AbPrnStatControler* stat = rip::PrnStatControlers::getInstance().getControler(PRINTERS + 1);
    // Sized once and not resized afterwards, since the controller is given the addresses of the
    // elements. With an argument of 0 the vector is empty and the check runs without these
    // listeners.
    std::vector<Counter> listeners(size_t(state.range(0)));
    for (Counter& l : listeners)
        stat->addPrnStatListener(&l);
    rip::AbPrnStat* record = stat->getStatus();
    qint64 width = 1000;
    for (auto _ : state) {
        // One reading's worth of new values: every kind changes.
        ++width;
        record->setStatusReady(true);
        record->notifyLiteralStatus(QStringLiteral("1.00"), QStringLiteral("ZORVIK"), QString::number(width),
                                    QStringLiteral("1.20"), QStringLiteral("VXL"), QStringLiteral("3.00"));
        record->notifyGeneralStatus(0x20, 0, {}, {}, {}, {}, width, 0, 0, 0, 0, 0, 0, 1.0f, 0, QStringLiteral("P"));
        record->notifyMediaStatus(width, 0, 0.2f, 1, 0, 0, 0, 0);
        // The remainders keep the values within 0 to 99 here and 0 to 59 for the heater, and still
        // differ from one iteration to the next, also at the wrap from 99 to 0.
        record->notifyInkRemain(0, int(width % 100), 1.0f, width);
        record->notifyHeaterStatus(0, int(width % 60), 0);
        record->notifyAreaStatus(int(width), 0, 0, 0);
        record->notifyDuplexStatus(0, width);
        // The notify calls above are inside the timed loop too, so the result covers filling the
        // record as well as the check.
        stat->refreshStatus(nullptr);
    }
    long events = 0;
    for (Counter& l : listeners) {
        events += l.events;
        // The listeners are local to this run, so they have to be taken off the controller, which
        // lives on into the next run.
        stat->removePrnStatListener(&l);
    }
    // For example, 5,600 events over 100 iterations give 56 per check, which is seven for each of
    // 8 listeners.
    state.counters["events_per_check"] = state.iterations() > 0 ? double(events) / double(state.iterations()) : 0.0;
}

// The fixed count keeps the run short: 10 iterations of 4 readings wait at least 2 s in all.
BENCHMARK(BM_StatusReadingOf4PrintersWith50msLatency)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ChangeCheckWithEventFanOut)->Arg(0)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The services the program installs at start-up, as it installs them.
    rip::ProgramServices::install();
    QCoreApplication app(argc, argv);
    // Made after the application object, whose folder is needed to find the simulator, and
    // therefore destroyed before it. The early return below runs the destructor too.
    Installation installation;
    if (!installation.make()) {
        std::fprintf(stderr, "the installation or its simulated printers could not be made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
