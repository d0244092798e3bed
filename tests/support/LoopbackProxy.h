#pragma once

#include "platform/include/PrinterLink.h"

#include <QByteArray>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace testsupport {

// A TCP proxy on loopback between a printer's client and the printer: it hands on everything,
// both ways, except the printer's verdict on a stream (the line after its "READY"), which it
// may withhold or replace. A withheld verdict leaves the client's connection open until the
// client closes it, as a proxy that lost the answer would. Each connection is relayed on a
// thread of its own; all end with the object.
class LoopbackProxy
{
public:
    enum class Verdict { Pass, Withhold, Replace };

    // replacement: the line sent in place of the verdict (Replace), without its line end.
    LoopbackProxy(platform::Endpoint printer, Verdict verdict, QByteArray replacement = {});
    ~LoopbackProxy();
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;

    // Listens on a free port of 127.0.0.1; false when it cannot.
    bool start();
    quint16 port() const { return i_nPort; }
    // Verdicts withheld or replaced so far.
    int changed() const { return i_nChanged; }

private:
    void accept();
    void relay(int client);

    const platform::Endpoint i_to;
    const Verdict i_verdict;
    const QByteArray i_replacement;
    int i_fdListen = -1;
    quint16 i_nPort = 0;
    std::atomic<bool> i_bStop{false};
    std::atomic<int> i_nChanged{0};
    std::thread i_acceptor;
    std::mutex i_lock;
    std::list<std::thread> i_relays;
};

} // namespace testsupport
