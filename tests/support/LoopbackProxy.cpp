/*
 * Listens on a loopback port and pairs each accepted client with its own connection to the
 * printer. start() opens the socket and launches the acceptor thread, which hands an accepted
 * descriptor to a new relay thread. The relay copies the client's bytes unchanged, but cuts the
 * printer's answer into lines so that the second one can be held back or swapped. The threads
 * share a stop flag, looked at between short polls, and the count of changed verdicts.
 */
#include "support/LoopbackProxy.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// How often the threads look whether the proxy is ending.
constexpr int SLICE_MS = 50;
constexpr int CONNECT_MS = 2000;
constexpr int WRITE_MS = 10000;

} // namespace

LoopbackProxy::LoopbackProxy(platform::Endpoint printer, Verdict verdict, QByteArray replacement)
    : i_to(std::move(printer)), i_verdict(verdict), i_replacement(std::move(replacement))
{
}

LoopbackProxy::~LoopbackProxy()
{
    // Set before the joins: the loops run until they see it, so an idle acceptor would otherwise
    // never be joined.
    i_bStop = true;
    if (i_acceptor.joinable())
        i_acceptor.join();
    // The acceptor has ended: no relay is added any more.
    for (std::thread& t : i_relays)
        t.join();
    // Closed after the acceptor is joined, so its poll never meets a closed descriptor. This also
    // covers a start() that failed after opening the socket.
    if (i_fdListen >= 0)
        ::close(i_fdListen);
}

bool LoopbackProxy::start()
{
    i_fdListen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (i_fdListen < 0)
        return false;
    // The port stays zero, so bind picks a free one and getsockname writes the chosen number back
    // into addr.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(i_fdListen, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(i_fdListen, 8) != 0
        || ::getsockname(i_fdListen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return false;
    i_nPort = ntohs(addr.sin_port);
    // Started last, so the thread finds the socket already listening and the port already stored.
    i_acceptor = std::thread([this] { accept(); });
    return true;
}

void LoopbackProxy::accept()
{
    while (!i_bStop) {
        pollfd p{i_fdListen, POLLIN, 0};
        if (::poll(&p, 1, SLICE_MS) <= 0)
            continue;
        const int fd = ::accept4(i_fdListen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            continue;
        std::lock_guard guard(i_lock);
        i_relays.emplace_back([this, fd] { relay(fd); });
    }
}

void LoopbackProxy::relay(int fd)
{
    platform::Link client;
    client.adopt(fd);
    platform::Link printer;
    if (!printer.open(i_to, CONNECT_MS, 0, nullptr))
        return;
    QByteArray answer; // what the printer said that is not a whole line yet
    int lines = 0;
    bool ready = false;
    bool withholding = false;
    bool printerOpen = true;
    char buf[64 * 1024];
    // Hands on one line of the printer's, or keeps it back.
    const auto answerLine = [&](const QByteArray& line) {
        // Counts whole lines from 0. With a READY line at index 0, index 1 is the verdict; after
        // any other first line, everything passes unchanged.
        const int index = lines++;
        if (index == 0)
            ready = line.trimmed() == platform::wire::READY;
        // Lines after a withheld verdict are dropped too; true keeps the relay running.
        if (withholding)
            return true;
        if (index == 1 && ready && i_verdict != Verdict::Pass) {
            ++i_nChanged;
            if (i_verdict == Verdict::Withhold) {
                withholding = true;
                return true;
            }
            const QByteArray instead = i_replacement + '\n';
            return client.writeAll(instead.constData(), instead.size(), WRITE_MS, {}, nullptr);
        }
        const QByteArray whole = line + '\n';
        return client.writeAll(whole.constData(), whole.size(), WRITE_MS, {}, nullptr);
    };
    while (!i_bStop) {
        // poll ignores a descriptor of -1, so a closed printer side cannot wake the loop while the
        // client is still watched.
        pollfd p[2] = {{client.fd(), POLLIN, 0}, {printerOpen ? printer.fd() : -1, POLLIN, 0}};
        const int n = ::poll(p, 2, SLICE_MS);
        if (n < 0 && errno != EINTR)
            return;
        if (n <= 0)
            continue;
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t got = ::recv(client.fd(), buf, sizeof buf, 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                return; // the client is gone: so is the connection to the printer
            if (got > 0 && printerOpen && !printer.writeAll(buf, got, WRITE_MS, {}, nullptr))
                printerOpen = false;
        }
        if (printerOpen && (p[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t got = ::recv(printer.fd(), buf, sizeof buf, 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                printerOpen = false;
                // A withheld verdict keeps the client waiting; otherwise the client sees the end.
                if (!withholding)
                    return;
                continue;
            }
            if (got > 0)
                answer.append(buf, got);
            // One read may bring several lines or part of one: from "AB\nC", AB is handed on and C
            // waits for its line end.
            for (qsizetype nl = answer.indexOf('\n'); nl >= 0; nl = answer.indexOf('\n')) {
                const QByteArray line = answer.left(nl);
                answer.remove(0, nl + 1);
                if (!answerLine(line))
                    return;
            }
        }
    }
}

} // namespace testsupport
