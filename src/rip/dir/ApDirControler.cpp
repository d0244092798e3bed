/*
 * Answers whether jobs of the application separation method have RIP data, for which the binary
 * data of a page is enough. The walk over a job's pages is inherited, and this class supplies the
 * check of a single page. A job folder that isn't found, or an exception on the way, counts as no
 * data.
 */
#include "rip/dir/ApDirControler.h"

#include "rip/dir/JobDir.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"

namespace rip {

ApDirControler::ApDirControler()
    : AbEditableDirControler(MethodLiteral::IDX_APP_SEP)
{
}

ApDirControler* ApDirControler::getInstance()
{
    return StoreInstance<ApDirControler>::get();
}

void ApDirControler::disposeInstance()
{
    StoreInstance<ApDirControler>::dispose();
}

bool ApDirControler::_isExistRipData(const QString& key, int page)
{
    return _isExistBinaryData(key, page);
}

qint32 ApDirControler::isExistRipData(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        return job ? _ripStateOfPages(key, *job) : JobStatLiteral::IDX_RIPPED_NONE;
    } catch (...) {
        _handle();
        return JobStatLiteral::IDX_RIPPED_NONE;
    }
}

bool ApDirControler::isExistActualRipData(const QString& key)
{
    try {
        const std::shared_ptr<JobDir> job = _getJobDir(key);
        return job && _isExistRipDataOfListedPages(key, *job);
    } catch (...) {
        _handle();
        return false;
    }
}

} // namespace rip
