/*
 * Picks the channel that runs a build step and owns the channels kept per printer. getRoute turns
 * a request's kind and the threading level into a route, and getChannel turns that route into
 * either a process-wide channel or one of the four of the printer, creating these on first use.
 * The semaphores are shared by the channels of all printers, so their permits cap the steps
 * running across printers, not per printer. c_lock guards the singleton and its config source,
 * i_lock the channel maps.
 */
#include "rip/job/KivJobChanneler.h"

#include "cmn/util/OrderedSemaphore.h"
#include "rip/instance/Controlers.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/AbNativeRequest.h"
#include "rip/job/ChannelBmfAccess.h"
#include "rip/job/ChannelLocalMethod.h"
#include "rip/job/ChannelMpPrint.h"
#include "rip/job/ChannelMpRipPrint.h"
#include "rip/job/ChannelPsAnalyze.h"
#include "rip/model/AbModelControler.h"
#include "rip/properties/XmlEnv.h"
#include "rip/stat/AppStat.h"

#include <algorithm>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<KivJobChanneler> c_snglThis;
// Called by getInstance with c_lock held, so a source must not call back into getInstance,
// disposeInstance or setConfigSource.
std::function<KivJobChanneler::Config()> c_fnConfig;

int permits(const std::optional<qint32>& value)
{
    // A count below 1 would let no step run at all.
    return std::max(value.value_or(1), 1);
}
} // namespace

KivJobChanneler& KivJobChanneler::getInstance()
{
    QMutexLocker guard(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new KivJobChanneler(c_fnConfig ? c_fnConfig() : getDefaultConfig()));
    return *c_snglThis;
}

// The instance is taken out under c_lock but stopped after its release, so a worker that needs
// c_lock can still finish and be joined. The shared channels go last, once the printers' workers
// have ended. A later getInstance builds a new channeler.
void KivJobChanneler::disposeInstance()
{
    std::unique_ptr<KivJobChanneler> old;
    {
        QMutexLocker guard(&c_lock);
        old = std::move(c_snglThis);
    }
    if (old)
        old->_stopAll();
    old.reset();
    ChannelLocalMethod::disposeInstance();
    ChannelPsAnalyze::disposeInstance();
    ChannelBmfAccess::disposeInstance();
}

// Read only when an instance is built: a running channeler keeps its config until it is disposed.
// An empty function brings back the default config.
void KivJobChanneler::setConfigSource(std::function<Config()> source)
{
    QMutexLocker guard(&c_lock);
    c_fnConfig = std::move(source);
}

KivJobChanneler::Config KivJobChanneler::getDefaultConfig()
{
    Config config;
    // Without an XmlEnv the permit counts keep the defaults of Config.
    if (const XmlEnv* env = XmlEnv::getInstance()) {
        config.maxPreRip = permits(env->getJobMaxPreRipParallel());
        config.maxRip = permits(env->getJobMaxRipParallel());
        config.maxPrint = permits(env->getJobMaxPrintParallel());
    }
    config.printers = [] {
        const AbModelControler* models = Controlers::getModelControler();
        return models ? models->getPrinterNoIterator() : QList<int>();
    };
    // Unlike the permit counts, the level is asked for again at each getChannel call.
    config.threading = [] {
        const XmlEnv* env = XmlEnv::getInstance();
        const std::optional<qint32> level = env ? env->getJobThreading() : std::nullopt;
        if (level)
            return *level;
        return AppStat::getInstance().getCore() == 1 ? 2 : 1;
    };
    return config;
}

KivJobChanneler::KivJobChanneler(const Config& config)
    : i_semPreRip(std::make_unique<cmn::OrderedSemaphore>(std::max(config.maxPreRip, 1), config.lockSleep))
    , i_semRip(std::make_unique<cmn::OrderedSemaphore>(std::max(config.maxRip, 1), config.lockSleep))
    , i_semPrint(std::make_unique<cmn::OrderedSemaphore>(std::max(config.maxPrint, 1), config.lockSleep))
    , i_fnThreading(config.threading)
{
    if (config.printers) {
        QMutexLocker guard(&i_lock);
        for (int printerNo : config.printers())
            _createChannel(printerNo);
    }
}

KivJobChanneler::~KivJobChanneler()
{
    _stopAll();
}

// Runs twice on disposal, from disposeInstance and again from the destructor, so stopping and
// joining a channel must bear repetition. The maps keep owning the channels, which keeps the raw
// pointers valid after i_lock is released.
void KivJobChanneler::_stopAll()
{
    QList<AbMethodChannel*> channels;
    {
        QMutexLocker guard(&i_lock);
        for (const auto& c : i_chnPreRip_m)
            channels.append(c.get());
        for (const auto& c : i_chnRip_m)
            channels.append(c.get());
        for (const auto& c : i_chnPrint_m)
            channels.append(c.get());
        for (const auto& c : i_chnRipPrint_m)
            channels.append(c.get());
    }
    // All channels are told to stop before the first join, so they wind down side by side and not
    // one after another.
    for (AbMethodChannel* channel : channels)
        channel->stopWorkers();
    for (AbMethodChannel* channel : channels)
        channel->joinWorkers();
}

// The caller must hold i_lock. The four channels of a key are inserted together, so finding one in
// i_chnRipPrint_m proves the other three.
void KivJobChanneler::_createChannel(int printerNo)
{
    const int key = _getPrinterKey(printerNo);
    if (i_chnRipPrint_m.contains(key))
        return;
    i_chnPreRip_m.insert(key, std::make_shared<ChannelMpPreRip>(*i_semPreRip));
    i_chnRip_m.insert(key, std::make_shared<ChannelMpRip>(*i_semRip));
    i_chnPrint_m.insert(key, std::make_shared<ChannelMpPrint>(*i_semPrint, printerNo));
    // Takes both semaphores, so its steps draw on the same RIP and print permits as the separate
    // channels.
    i_chnRipPrint_m.insert(key, std::make_shared<ChannelMpRipPrint>(*i_semRip, *i_semPrint, printerNo));
}

bool KivJobChanneler::hasChannels(int printerNo) const
{
    QMutexLocker guard(&i_lock);
    return i_chnRipPrint_m.contains(_getPrinterKey(printerNo));
}

int KivJobChanneler::getJobThreading() const
{
    return i_fnThreading ? i_fnThreading() : 2;
}

KivJobChanneler::Route KivJobChanneler::getRoute(const AbMethodRequest* request, int threading)
{
    // A null request also goes to the local channel.
    if (!request || !dynamic_cast<const AbNativeRequest*>(request))
        return Route::Local;
    const int level = std::clamp(threading, 0, 2);
    const MethodKind kind = request->getMethodKind();
    Route kindRoute = Route::None;
    if (kind == MethodKind::PsAnalyze)
        return Route::PsAnalyze;
    if (kind == MethodKind::KivPreRip)
        kindRoute = Route::PreRip;
    else if (kind == MethodKind::InspectBmf)
        return Route::BmfAccess;
    else if (MethodKinds::isRip(kind))
        kindRoute = Route::Rip;
    else if (MethodKinds::isRipPrint(kind))
        return Route::RipPrint;
    else if (MethodKinds::isPrint(kind))
        kindRoute = Route::Print;
    else
        return Route::None;

    // Level 0 sends pre-RIP, RIP and print alike through the one RipPrint channel; level 1 merges
    // only pre-RIP into RIP; level 2 keeps all three apart. A level of 5 is clamped to 2, and -1
    // to 0.
    if (level == 0)
        return Route::RipPrint;
    if (level == 1 && kindRoute == Route::PreRip)
        return Route::Rip;
    return kindRoute;
}

// Returns null for a kind without a route, so callers must check. The channeler keeps ownership of
// a printer's channel.
AbMethodChannel* KivJobChanneler::getChannel(int printerNo, const AbMethodRequest* request)
{
    const Route route = getRoute(request, getJobThreading());
    switch (route) {
    case Route::Local:
        return ChannelLocalMethod::getInstance();
    case Route::PsAnalyze:
        return ChannelPsAnalyze::getInstance();
    case Route::BmfAccess:
        return ChannelBmfAccess::getInstance();
    case Route::None:
        return nullptr;
    default:
        break;
    }
    QMutexLocker guard(&i_lock);
    // Covers printers that were not in the list at construction.
    _createChannel(printerNo);
    const int key = _getPrinterKey(printerNo);
    switch (route) {
    case Route::PreRip:
        return i_chnPreRip_m.value(key).get();
    case Route::Rip:
        return i_chnRip_m.value(key).get();
    case Route::Print:
        return i_chnPrint_m.value(key).get();
    default:
        return i_chnRipPrint_m.value(key).get();
    }
}

} // namespace rip
