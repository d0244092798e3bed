// The printer simulator: one process per simulated printer.
//
//   tovra-prnsim --store DIR [--port usb2|1394|1284|usbpara|psvr] [--usb-name NAME]
//                [--device-id ID] [--port-no N] [--tcp-port P] [--model CODE] [--sub SUB]
//                [--model-name TEXT] [--inks C,M,Y,K] [--inkset NAME] [--media-width MM]
//                [--media-length MM] [--heaters N] [--cutter] [--buffer BYTES]
//                [--print-rate BYTES_PER_S] [--whole-jobs] [--keep all|none] [--render yes|no]
//                [--idle-timeout MS] [--device-dir DIR] [--control SOCKET] [--name NAME]
//                [--parent PID]
//
// Once it listens it writes one line "READY tcp=<port> control=<socket> plot=<device path>
// status=<device path>" to its standard output. It ends on SIGTERM, SIGINT or the control
// request "QUIT", removing its sockets and its ad; with --parent, also once the process PID that
// started it has ended, however it ended. docs/printer-data.md describes the rest.

#include "PrinterSimulator.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

int c_signalPipe[2] = {-1, -1};

// How often the simulator looks whether the program that started it still runs, and how long
// it may take to end once that program has ended.
constexpr int PARENT_WATCH_MS = 200;
constexpr int PARENT_GONE_END_MS = 5000;

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(c_signalPipe[1], &c, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::sim::Config config;
    QString error;
    if (!platform::sim::parseArguments(app.arguments(), &config, &error)) {
        std::fprintf(stderr, "tovra-prnsim: %s\n", qPrintable(error));
        return 64;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, c_signalPipe) != 0)
        return 1;
    QSocketNotifier notifier(c_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGPIPE, SIG_IGN);

    // A program killed outright (a test past its time, a crash) cannot end its printer: the
    // simulator looks after it itself. Once that program has ended the simulator is another
    // process's child; a thread of its own sees that even while the event loop is busy, ends the
    // simulator as a SIGTERM does, and ends the process outright should that not be done soon.
    if (config.parentPid > 0) {
        const pid_t parent = static_cast<pid_t>(config.parentPid);
        if (::getppid() != parent) {
            std::fprintf(stderr, "tovra-prnsim: process %lld, which started it, has ended\n", config.parentPid);
            return 1;
        }
        std::thread([parent] {
            while (::getppid() == parent)
                std::this_thread::sleep_for(std::chrono::milliseconds(PARENT_WATCH_MS));
            onSignal(SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(PARENT_GONE_END_MS));
            std::fprintf(stderr, "tovra-prnsim: process %d, which started it, has ended\n", int(parent));
            ::_exit(1);
        }).detach();
    }

    platform::sim::PrinterSimulator printer(config);
    if (!printer.start(&error)) {
        std::fprintf(stderr, "tovra-prnsim: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(printer.readyLine()));
    std::fflush(stdout);
    return app.exec();
}
