#pragma once

#include "cmn/util/MessageFormat.h"
#include "rip/condition/ApConditionControler.h"
#include "rip/condition/ClConditionControler.h"
#include "rip/condition/RpConditionControler.h"
#include "rip/condition/VxConditionControler.h"
#include "rip/dir/StoreInstance.h"
#include "rip/exception/SimpleExceptionHandler.h"

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>
#include <type_traits>

namespace rip {

class AbEditableConditionControler;

// The process-wide registry of one method's condition stores: one store of class C per
// printer, keyed by the printer number with at least two digits ("{0,number,##00}": printer 3
// is "03"), made on the first request (two threads asking at once get the same store) and kept
// while the program runs. With UpgradeOnLoad every condition a store loads is carried forward
// from older versions. The registries of the methods are the table at the end of this file.
template <class C, bool UpgradeOnLoad = false>
class ConditionControlers final {
public:
    static constexpr const char* KEY_PATTERN = "{0,number,##00}";

    static ConditionControlers& getInstance() { return *StoreInstance<ConditionControlers>::get(); }
    static void disposeInstance() { StoreInstance<ConditionControlers>::dispose(); }

    // The printer's store, made when missing; null when it cannot be made.
    C* getControler(int printerNo)
    {
        try {
            const QString key = getKey(printerNo);
            {
                QMutexLocker lock(&i_lock);
                if (const std::shared_ptr<C> store = i_ctlrCond_m.value(key))
                    return store.get();
            }
            // Made without the lock (loading the conditions may ask the operator, and the
            // window thread asks for stores too); when two threads make one at once, the first
            // entered is the only one handed out.
            auto made = std::make_shared<C>(printerNo);
            made->_loadConditions();
            if constexpr (UpgradeOnLoad)
                made->_upgradeConditions();
            QMutexLocker lock(&i_lock);
            std::shared_ptr<C>& slot = i_ctlrCond_m[key];
            if (!slot)
                slot = std::move(made);
            return slot.get();
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
            QMutexLocker lock(&i_lock);
            return i_ctlrCond_m.value(getKey(printerNo)).get();
        }
    }

    bool isExistControler(int printerNo)
    {
        try {
            const QString key = getKey(printerNo);
            QMutexLocker lock(&i_lock);
            return i_ctlrCond_m.value(key) != nullptr;
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
            return false;
        }
    }

    void disposeControler(int printerNo)
    {
        try {
            const QString key = getKey(printerNo);
            QMutexLocker lock(&i_lock);
            i_ctlrCond_m.remove(key);
        } catch (...) {
            SimpleExceptionHandler::getInstance().handleCurrentException();
        }
    }

    // Enables or disables the open condition window of every store (editable methods).
    void enableConditionWindow(bool enabled)
        requires std::is_base_of_v<AbEditableConditionControler, C>
    {
        QMap<QString, std::shared_ptr<C>> stores;
        {
            QMutexLocker lock(&i_lock);
            stores = i_ctlrCond_m;
        }
        for (const std::shared_ptr<C>& store : stores) {
            if (store && store->isConditionWindowAlive())
                store->getConditionWindow()->setWindowEnabled(enabled);
        }
    }

    static QString getKey(int printerNo)
    {
        return cmn::MessageFormat::format(QString::fromLatin1(KEY_PATTERN), printerNo);
    }

private:
    friend class StoreInstance<ConditionControlers>;
    ConditionControlers() = default;

    QMutex i_lock;
    QMap<QString, std::shared_ptr<C>> i_ctlrCond_m;
};

using ClConditionControlers = ConditionControlers<ClConditionControler, true>;
using ApConditionControlers = ConditionControlers<ApConditionControler>;
using RpConditionControlers = ConditionControlers<RpConditionControler>;
using VxConditionControlers = ConditionControlers<VxConditionControler>;

} // namespace rip
