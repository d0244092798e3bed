/*
 * Builds device-profile controllers on demand, one per model key, and searches those already
 * built. A lookup takes the model's slot from the map under i_lock, then builds or reuses the
 * controller under the slot's own lock. The colour registry also collects special ink sets as
 * controllers are kept, under i_lockSp.
 */
#include "rip/db/ProfileControlers.h"

#include "rip/db/DeviceProfile.h"
#include "rip/db/SpecialInksetItem.h"

namespace rip {

template <class C, bool Colour>
C* ProfileControlers<C, Colour>::getControler(int printerNo)
{
    AbModelControler* models = Controlers::getModelControler();
    const std::shared_ptr<PrinterEnv> printer = models ? models->getPrinter(printerNo) : nullptr;
    if (!printer)
        return nullptr;
    const QString key = cmn::MessageFormat::format(QString::fromLatin1(MODEL_KEY), printer->getCode(),
                                                   printer->getSubCode(), printer->getInnerCode());
    std::shared_ptr<Slot> slot;
    {
        QMutexLocker lock(&i_lock);
        std::shared_ptr<Slot>& s = i_ctlrProf_m[key];
        if (!s)
            s = std::make_shared<Slot>();
        // The shared pointer is copied out so that i_lock can be released before the slot is
        // locked. Waiting for a slot while holding i_lock would stall every model and could
        // deadlock with the failure branch below, which takes i_lock while holding the slot.
        slot = s;
    }
    // Held through init and _registered. QMutex is not recursive by default, so neither may
    // request this model or call getControlers on this thread.
    QMutexLocker building(&slot->lock);
    if (slot->controler)
        return slot->controler.get();
    auto controler = std::make_shared<C>(printer);
    if (controler->init()) {
        slot->controler = controler;
        _registered(*controler);
    } else {
        QMutexLocker lock(&i_lock);
        // The caller gets a raw pointer, so this list keeps the failed controller alive after the
        // local shared pointer ends. The slot stays empty, which makes the next request build
        // again.
        i_failed_l.append(controler);
    }
    return controler.get();
}

template <class C, bool Colour>
QList<C*> ProfileControlers<C, Colour>::getControlers() const
{
    QList<std::shared_ptr<Slot>> kept;
    {
        QMutexLocker lock(&i_lock);
        kept = i_ctlrProf_m.values();
    }
    QList<C*> out;
    for (const std::shared_ptr<Slot>& slot : kept) {
        // Waits for a build in progress, so a controller is listed only once it is complete.
        QMutexLocker building(&slot->lock);
        if (slot->controler)
            out.append(slot->controler.get());
    }
    return out;
}

template <class C, bool Colour>
template <class R>
std::shared_ptr<R> ProfileControlers<C, Colour>::_first(const std::function<std::shared_ptr<R>(C&)>& ask) const
{
    for (C* c : getControlers())
        if (std::shared_ptr<R> r = ask(*c))
            return r;
    return nullptr;
}

template <class C, bool Colour>
std::shared_ptr<DeviceProfile> ProfileControlers<C, Colour>::getProfileInfo(const QString& name) const
{
    // A null answer makes _first go on to the next controller.
    return _first<DeviceProfile>([&](C& c) { return c.isProfileInstalled(name) ? c.getProfileInfo(name) : nullptr; });
}

template <class C, bool Colour>
std::shared_ptr<DeviceProfile> ProfileControlers<C, Colour>::getProfileInfo(const std::optional<qint32>& code) const
    requires Colour
{
    return _first<DeviceProfile>([&](C& c) { return c.isProfileInstalled(code) ? c.getProfileInfo(code) : nullptr; });
}

template <class C, bool Colour>
std::shared_ptr<SpecialInksetItem> ProfileControlers<C, Colour>::getSpecialInksetItem(const QString& inkCodes) const
    requires Colour
{
    if (inkCodes.isEmpty())
        return nullptr;
    QMutexLocker lock(&i_lockSp);
    for (const std::shared_ptr<SpecialInksetItem>& item : i_SpInkset_m)
        if (item->getInkcodesString() == inkCodes)
            return item;
    return nullptr;
}

template <class C, bool Colour>
void ProfileControlers<C, Colour>::_registered([[maybe_unused]] C& controler)
{
    if constexpr (Colour) {
        QMutexLocker lock(&i_lockSp);
        // The order of building decides, not the model key: if two models both have set code 3,
        // the set of the model built first stays.
        for (const std::shared_ptr<DeviceProfile>& profile : controler.getProfileIterator())
            for (const std::shared_ptr<SpecialInksetItem>& item : profile->getSpecialInksets())
                if (item && item->getCode() && !i_SpInkset_m.contains(*item->getCode()))
                    i_SpInkset_m.insert(*item->getCode(), item);
    }
}

// The member templates are defined in this file, so a further kind of controller needs its own
// instantiation here and an extern declaration in the header. Members that require Colour are left
// out of the second one.
template class ProfileControlers<ClProfileControler, true>;
template class ProfileControlers<SpProfileControler>;

} // namespace rip
