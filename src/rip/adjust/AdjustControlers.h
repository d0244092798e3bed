#pragma once

#include "rip/adjust/AbAdjustControler.h"
#include "rip/adjust/ClColorAdjustControler.h"
#include "rip/adjust/ColorReplaceControler.h"
#include "rip/adjust/CutControler.h"
#include "rip/adjust/DeviceAdjustControler.h"
#include "rip/adjust/PrintAreaControler.h"
#include "rip/adjust/SpColorAdjustControler.h"
#include "rip/adjust/SpecialColorAdjustControler.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/instance/Controlers.h"
#include "rip/model/AbModelControler.h"

#include <QCoreApplication>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QWaitCondition>

#include <memory>
#include <optional>

namespace rip {

// The process-wide registry of one kind of adjustment-set store: one store per printer model,
// keyed by the model's code and sub code ("{0}{1}"), created on the first request for a printer
// of that model and kept for the life of the program. Printers of one model share the store.
// The registries of the kinds are the table at the end of this file.
//
// getControler is synchronised per model: while one thread builds a model's store, other
// requests for that model wait for it and get the same store; the store is built without the
// table's lock, because building it may ask the operator (moving sets of an older version). A
// request on the GUI thread keeps the GUI's events running while it waits, so that a question
// of the building thread can be answered. When the build fails, nothing is entered and the
// next request tries again.
//
// C is the store class: static std::shared_ptr<C> newInstance(const ModelItem&, printer number).
template <class C>
class AdjustControlers final {
public:
    // The registry, created on the first call.
    static AdjustControlers& getInstance()
    {
        static AdjustControlers c_snglThis;
        return c_snglThis;
    }
    // Forgets the stores made so far (tests).
    static void disposeInstance() { getInstance()._clear(); }

    // The store of the printer's model; null when the model controller does not know the
    // printer or the store cannot be made.
    C* getControler(int printerNo)
    {
        const std::optional<ModelItem> model = _getModelItem(printerNo);
        return model ? _getControler(*model, printerNo) : nullptr;
    }

    // The store of a model.
    C* getControler(const ModelItem& model) { return _getControler(model, std::nullopt); }

    // Forgets every store (tests; nothing in the program forgets a store). Callers must not
    // keep a store across it.
    void _clear()
    {
        QMutexLocker lock(&i_lock);
        i_ctlr_m.clear();
    }

private:
    AdjustControlers() = default;

    static constexpr int GUI_WAIT_MSEC = 20;

    C* _getControler(const ModelItem& model, const std::optional<int>& printerNo)
    {
        const QString key = AbAdjustControler::getModelKey(model);
        QMutexLocker lock(&i_lock);
        for (;;) {
            const auto it = i_ctlr_m.constFind(key);
            if (it != i_ctlr_m.cend())
                return it.value().get();
            if (!i_building_s.contains(key))
                break;
            _waitForBuild(lock);
        }
        i_building_s.insert(key);
        lock.unlock();
        std::shared_ptr<C> store;
        try {
            store = C::newInstance(model, printerNo);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
        lock.relock();
        i_building_s.remove(key);
        if (store)
            i_ctlr_m.insert(key, store);
        i_built.wakeAll();
        return store.get();
    }

    static std::optional<ModelItem> _getModelItem(int printerNo)
    {
        AbModelControler* models = Controlers::getModelControler();
        return models ? models->getModelItem(printerNo) : std::nullopt;
    }

    void _waitForBuild(QMutexLocker<QMutex>& lock)
    {
        const QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread()) {
            i_built.wait(&i_lock);
            return;
        }
        i_built.wait(&i_lock, GUI_WAIT_MSEC);
        lock.unlock();
        QCoreApplication::processEvents();
        lock.relock();
    }

    QMutex i_lock;
    QWaitCondition i_built;
    QMap<QString, std::shared_ptr<C>> i_ctlr_m;
    QSet<QString> i_building_s;
};

using ClColorAdjustControlers = AdjustControlers<ClColorAdjustControler>;
using SpColorAdjustControlers = AdjustControlers<SpColorAdjustControler>;
using DeviceAdjustControlers = AdjustControlers<DeviceAdjustControler>;
using PrintAreaControlers = AdjustControlers<PrintAreaControler>;
using ColorReplaceControlers = AdjustControlers<ColorReplaceControler>;
using SpecialColorAdjustControlers = AdjustControlers<SpecialColorAdjustControler>;
using CutControlers = AdjustControlers<CutControler>;

} // namespace rip
