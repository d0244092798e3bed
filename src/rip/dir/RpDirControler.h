#pragma once

#include "rip/dir/StoreInstance.h"
#include "rip/dir/AbEditableDirControler.h"

namespace rip {

// The job store of the RIP separation method (2): previews are a thumbnail per page and the
// four plate previews of page 1; RIP data is the binary data of page 1, whatever the engine
// core. Process-wide (getInstance).
class RpDirControler final : public AbEditableDirControler {
public:
    static constexpr int PLATE_COUNT = 4;

    static RpDirControler* getInstance();
    static void disposeInstance();

    // The page's thumbnail and the four plate previews and plate thumbnails.
    bool _isExistPreviewData(JobDir& job, int page) override;
    using AbEditableDirControler::_isExistPreviewData;
    bool _isExistRipData(const QString& key, int page) override;
    // 1 when page 1 has binary data, else 0.
    qint32 isExistRipData(const QString& key) override;
    using AbEditableDirControler::isExistRipData;
    bool isExistActualRipData(const QString& key) override;

private:
    friend class StoreInstance<RpDirControler>;
    RpDirControler();
};

} // namespace rip
