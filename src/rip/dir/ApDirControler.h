#pragma once

#include "rip/dir/StoreInstance.h"
#include "rip/dir/AbEditableDirControler.h"

namespace rip {

// The job store of the application separation method (1); RIP data of a page is its binary
// data. Process-wide (getInstance).
class ApDirControler final : public AbEditableDirControler {
public:
    static ApDirControler* getInstance();
    static void disposeInstance();

    bool _isExistRipData(const QString& key, int page) override;
    // Pages 1 to the spool document's page count with binary data: 0 none, 1 all, 2 some.
    qint32 isExistRipData(const QString& key) override;
    using AbEditableDirControler::isExistRipData;
    // Every page of the RIP document's page list has binary data.
    bool isExistActualRipData(const QString& key) override;

private:
    friend class StoreInstance<ApDirControler>;
    ApDirControler();
};

} // namespace rip
