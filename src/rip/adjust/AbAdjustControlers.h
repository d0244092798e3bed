#pragma once

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace rip {

// The registry of one kind of adjustment-set store: one store per printer, handed out by
// printer number. C is the store class.
template <class C>
class AbAdjustControlers {
public:
    // The store of the printer, or null when there is none.
    C* getControler(int printerNo)
    {
        QMutexLocker lock(&i_lock);
        const auto it = i_ctlr_m.constFind(printerNo);
        return it == i_ctlr_m.cend() ? nullptr : it.value().get();
    }
    // Enters the store of a printer (null removes it).
    void setControler(int printerNo, std::shared_ptr<C> controler)
    {
        QMutexLocker lock(&i_lock);
        if (controler) i_ctlr_m.insert(printerNo, std::move(controler));
        else i_ctlr_m.remove(printerNo);
    }

protected:
    AbAdjustControlers() = default;

private:
    QMutex i_lock;
    QMap<int, std::shared_ptr<C>> i_ctlr_m;
};

} // namespace rip
