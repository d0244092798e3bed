#pragma once

#include "cmn/util/MessageFormat.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"
#include "rip/model/PrinterEnv.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <functional>
#include <memory>

namespace rip {

// The controllers of one kind by model key ("{0}{1}{2}" of model code, sub code and inner
// code), shared by all printers of a model and kept for the process.
//
// Look-up-or-create is synchronised: the first request for a model builds its controller while
// later requests for the same model wait for it and get the same object; requests for other
// models are not held up. A controller whose database failed is handed to the request that
// built it but not kept, so the next request builds it again (the failure was shown and the
// abnormal end requested).
template <class C>
class ProfileControlerRegistry {
public:
    static constexpr const char* MODEL_KEY = "{0}{1}{2}";

    // The controller of the printer's model; null for a printer the model controller does not
    // know (or before there is a model controller).
    C* getControler(int printerNo)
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
            slot = s;
        }
        QMutexLocker building(&slot->lock);
        if (slot->controler)
            return slot->controler.get();
        auto controler = std::make_shared<C>(printer);
        if (controler->init()) {
            slot->controler = controler;
            _registered(*controler);
        } else {
            QMutexLocker lock(&i_lock);
            i_failed_l.append(controler);
        }
        return controler.get();
    }

    // The controllers made so far, in model-key order.
    QList<C*> getControlers() const
    {
        QList<std::shared_ptr<Slot>> kept;
        {
            QMutexLocker lock(&i_lock);
            kept = i_ctlrProf_m.values();
        }
        QList<C*> out;
        for (const std::shared_ptr<Slot>& slot : kept) {
            QMutexLocker building(&slot->lock);
            if (slot->controler)
                out.append(slot->controler.get());
        }
        return out;
    }

protected:
    ProfileControlerRegistry() = default;
    virtual ~ProfileControlerRegistry() = default;

    // Called once for each controller that is kept, before any other request gets it.
    virtual void _registered(C&) {}

    // The first answer of ask over the controllers made so far, in model-key order.
    template <class R>
    std::shared_ptr<R> _first(const std::function<std::shared_ptr<R>(C&)>& ask) const
    {
        for (C* c : getControlers())
            if (std::shared_ptr<R> r = ask(*c))
                return r;
        return nullptr;
    }

private:
    struct Slot
    {
        QMutex lock;
        std::shared_ptr<C> controler;
    };

    mutable QMutex i_lock;
    QMap<QString, std::shared_ptr<Slot>> i_ctlrProf_m;
    QList<std::shared_ptr<C>> i_failed_l;
};

} // namespace rip
