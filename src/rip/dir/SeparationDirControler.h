#pragma once

#include "rip/dir/AbEditableDirControler.h"
#include "rip/dir/StoreInstance.h"
#include "rip/literal/MethodLiteral.h"

namespace rip {

// The job store of a separation method; RIP data of a page is its binary data. Process-wide
// (getInstance). The methods differ in what a job's previews and RIP data are:
//   application separation (1): the page's preview; the RIP state of pages 1 to the spool
//     document's page count, and RIP data when every page of the RIP document's page list has it;
//   RIP separation (2): the page's thumbnail and the four plate previews and plate thumbnails;
//     RIP data is the binary data of page 1, whatever the engine core.
template <qint32 Method>
class SeparationDirControler final : public AbEditableDirControler {
public:
    static constexpr bool PLATES = Method == MethodLiteral::IDX_RIP_SEP;
    static constexpr int PLATE_COUNT = 4;

    static SeparationDirControler* getInstance() { return StoreInstance<SeparationDirControler>::get(); }
    static void disposeInstance() { StoreInstance<SeparationDirControler>::dispose(); }

    bool _isExistPreviewData(JobDir& job, int page) override;
    using AbEditableDirControler::_isExistPreviewData;
    bool _isExistRipData(const QString& key, int page) override { return _isExistBinaryData(key, page); }
    // Application separation: 0 none, 1 all, 2 some of the pages; RIP separation: 1 when page 1
    // has binary data, else 0.
    qint32 isExistRipData(const QString& key) override;
    using AbEditableDirControler::isExistRipData;
    bool isExistActualRipData(const QString& key) override;

private:
    friend class StoreInstance<SeparationDirControler>;
    SeparationDirControler() : AbEditableDirControler(Method) {}
};

extern template class SeparationDirControler<MethodLiteral::IDX_APP_SEP>;
extern template class SeparationDirControler<MethodLiteral::IDX_RIP_SEP>;

using ApDirControler = SeparationDirControler<MethodLiteral::IDX_APP_SEP>;
using RpDirControler = SeparationDirControler<MethodLiteral::IDX_RIP_SEP>;

} // namespace rip
