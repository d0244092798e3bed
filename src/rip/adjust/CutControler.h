#pragma once

#include "rip/adjust/AbAdjustControler.h"

#include <QMap>
#include <QMutex>

#include <memory>

namespace rip {

class PropCut;

// The store of the cut-line sets of one printer model (one level: "<name>.properties" in the
// store folder).
class CutControler final : public AbAdjustControler {
public:
    explicit CutControler(const QString& storeFolder) : AbAdjustControler(storeFolder) {}

    // The named cut set, built on the first request (its file loaded when there is one) and kept;
    // null for a name that cannot be a file name.
    std::shared_ptr<PropCut> getProperty(const QString& name);

private:
    QMutex i_lock;
    QMap<QString, std::shared_ptr<PropCut>> i_prop_m;
};

} // namespace rip
