#pragma once

#include "rip/job/AbJobChanneler.h"
#include "rip/job/ChannelMpNormal.h"

#include <QList>
#include <QMap>
#include <QMutex>

#include <functional>
#include <memory>

namespace cmn {
class OrderedSemaphore;
}

namespace rip {

class ChannelMpPrint;
class ChannelMpRipPrint;

// The channeler of the Kiv engine (one per process). Engine steps of a printer run on that
// printer's four channels, program-side steps, input analysis and raster-preview inspection on
// one shared channel each. Three process-wide ordered semaphores cap how many pre-RIP, RIP and
// print steps run at once over all printers.
//
// Routing (first match wins):
//   not an engine request                         shared local channel
//   input analysis                                shared analysis channel
//   pre-RIP                                       the printer's pre-RIP channel (*)
//   raster-preview inspection                     shared inspection channel
//   colour, white-plate, tile, RIP-sep., app. RIP the printer's RIP channel (*)
//   prints of RIP data, cut, printer-data print   the printer's print channel (*)
//   RIP-and-print at once                         the printer's RIP-and-print channel
//   any other engine request                      none
// (*) by the threading level, read at every lookup: level 0 sends every engine step of the
// printer to its RIP-and-print channel; level 1 sends pre-RIP to the RIP channel; level 2 uses
// all four. Levels below 0 count as 0, above 2 as 2.
//
// A printer's four channels are made together, for every registered printer when the
// channeler is made and on demand (under the channeler's lock) for a printer registered later.
class KivJobChanneler final : public AbJobChanneler
{
public:
    // Milliseconds between two attempts at a permit or at the first-print turn.
    static constexpr int LOCK_SLEEP = 1000;

    enum class Route { Local, PsAnalyze, BmfAccess, PreRip, Rip, Print, RipPrint, None };

    struct Config
    {
        int maxPreRip = 1;
        int maxRip = 1;
        int maxPrint = 1;
        int lockSleep = LOCK_SLEEP;
        // The threading level, asked at every lookup.
        std::function<int()> threading;
        // The registered printers whose channels are made at once.
        std::function<QList<int>()> printers;
    };

    static KivJobChanneler& getInstance();
    // Stops every channel (the printers' and the shared ones), joins their workers and drops
    // the channeler.
    static void disposeInstance();
    // Where a new channeler takes its settings; empty: the environment document (permits,
    // threading level) and the printer registry.
    static void setConfigSource(std::function<Config()> source);
    // The settings of the environment document and the printer registry.
    static Config getDefaultConfig();

    ~KivJobChanneler() override;

    AbMethodChannel* getChannel(int printerNo, const AbMethodRequest* request) override;

    // The routing table: where a request goes at a threading level.
    static Route getRoute(const AbMethodRequest* request, int threading);
    int getJobThreading() const;
    bool hasChannels(int printerNo) const;

    cmn::OrderedSemaphore& getPreRipSemaphore() const { return *i_semPreRip; }
    cmn::OrderedSemaphore& getRipSemaphore() const { return *i_semRip; }
    cmn::OrderedSemaphore& getPrintSemaphore() const { return *i_semPrint; }

private:
    explicit KivJobChanneler(const Config& config);

    // Makes the printer's four channels unless it has them (under i_lock).
    void _createChannel(int printerNo);
    static int _getPrinterKey(int printerNo) { return printerNo; }
    void _stopAll();

    mutable QMutex i_lock;
    std::unique_ptr<cmn::OrderedSemaphore> i_semPreRip;
    std::unique_ptr<cmn::OrderedSemaphore> i_semRip;
    std::unique_ptr<cmn::OrderedSemaphore> i_semPrint;
    QMap<int, std::shared_ptr<ChannelMpPreRip>> i_chnPreRip_m;
    QMap<int, std::shared_ptr<ChannelMpRip>> i_chnRip_m;
    QMap<int, std::shared_ptr<ChannelMpPrint>> i_chnPrint_m;
    QMap<int, std::shared_ptr<ChannelMpRipPrint>> i_chnRipPrint_m;
    std::function<int()> i_fnThreading;
};

} // namespace rip
