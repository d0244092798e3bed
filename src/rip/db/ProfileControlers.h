#pragma once

#include "cmn/util/MessageFormat.h"
#include "rip/db/ClProfileControler.h"
#include "rip/db/ProfileSingleton.h"
#include "rip/db/SpProfileControler.h"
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
#include <optional>

namespace rip {

class DeviceProfile;
class SpecialInksetItem;

// The process-wide registry of one kind of device-profile controller C: one controller per
// printer model, keyed by "{0}{1}{2}" of model code, sub code and inner code, shared by all
// printers of the model and kept for the process. The colour method's registry (Colour) also
// finds profiles by code and keeps the special ink sets of every model whose controller has
// been made (by set code; the first one registered for a code is kept). The registries of the
// kinds are the table at the end of this file.
//
// Look-up-or-create is synchronised: the first request for a model builds its controller while
// later requests for the same model wait for it and get the same object; requests for other
// models are not held up. A controller whose database failed is handed to the request that
// built it but not kept, so the next request builds it again (the failure was shown and the
// abnormal end requested).
template <class C, bool Colour = false>
class ProfileControlers final : public ProfileSingleton<ProfileControlers<C, Colour>> {
public:
    static constexpr const char* MODEL_KEY = "{0}{1}{2}";

    // getInstance(), disposeInstance(): ProfileSingleton.

    // The controller of the printer's model; null for a printer the model controller does not
    // know (or before there is a model controller).
    C* getControler(int printerNo);
    C* _getControler(int printerNo) { return getControler(printerNo); }

    // The controllers made so far, in model-key order.
    QList<C*> getControlers() const;

    // The profile from the first controller, in model-key order, that has the name (code)
    // installed; null when none of the controllers made so far has it.
    std::shared_ptr<DeviceProfile> getProfileInfo(const QString& name) const;
    std::shared_ptr<DeviceProfile> getProfileInfo(const std::optional<qint32>& code) const
        requires Colour;
    // The first special ink set, in ascending set-code order, whose ink codes are these
    // ("15,136"); null for an absent or empty text or when none matches.
    std::shared_ptr<SpecialInksetItem> getSpecialInksetItem(const QString& inkCodes) const
        requires Colour;

private:
    friend class ProfileSingleton<ProfileControlers>;
    ProfileControlers() = default;

    struct Slot
    {
        QMutex lock;
        std::shared_ptr<C> controler;
    };

    // Once for each controller that is kept, before any other request gets it.
    void _registered(C& controler);
    // The first answer of ask over the controllers made so far, in model-key order.
    template <class R>
    std::shared_ptr<R> _first(const std::function<std::shared_ptr<R>(C&)>& ask) const;

    mutable QMutex i_lock;
    QMap<QString, std::shared_ptr<Slot>> i_ctlrProf_m;
    QList<std::shared_ptr<C>> i_failed_l;
    mutable QMutex i_lockSp;
    QMap<qint32, std::shared_ptr<SpecialInksetItem>> i_SpInkset_m;
};

// The colour-method device-profile controllers of all models.
using ClProfileControlers = ProfileControlers<ClProfileControler, true>;
// The separation device-profile controllers of all models.
using SpProfileControlers = ProfileControlers<SpProfileControler>;

extern template class ProfileControlers<ClProfileControler, true>;
extern template class ProfileControlers<SpProfileControler>;

} // namespace rip
