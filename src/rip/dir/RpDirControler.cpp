/*
 * Tells for jobs of the RIP-separation method whether their preview images and RIP data exist.
 * Previews are checked file by file under the names the spool document gives, RIP data through
 * _isExistBinaryData. The single instance is obtained and released through StoreInstance.
 */
#include "rip/dir/RpDirControler.h"

#include "cmn/lang/BOOLEAN.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"

#include <QStringList>

namespace rip {

RpDirControler::RpDirControler()
    : AbEditableDirControler(MethodLiteral::IDX_RIP_SEP)
{
}

RpDirControler* RpDirControler::getInstance()
{
    return StoreInstance<RpDirControler>::get();
}

void RpDirControler::disposeInstance()
{
    StoreInstance<RpDirControler>::dispose();
}

// Needs 1 + 2 * PLATE_COUNT files, and the first one missing decides. The page selects only the
// thumbnail; the plate names depend on the plate number alone.
bool RpDirControler::_isExistPreviewData(JobDir& job, int page)
{
    const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
    if (!spool)
        return false;
    QStringList names{spool->queryThumbnailFileName(page)};
    for (int plate = 1; plate <= PLATE_COUNT; ++plate)
        names << spool->querySeparationJpegFileName(plate) << spool->querySeparationThumbnailFileName(plate);
    cmn::BOOLEAN exists;
    for (const QString& name : names) {
        // A failed test counts as missing, and exists is read only after a successful call.
        if (!FileOperation::isExist(FileOperation::child(job.getDir(), name), exists, SimpleExceptionHandler::getInstance())
            || !exists.booleanValue())
            return false;
    }
    return true;
}

bool RpDirControler::_isExistRipData(const QString& key, int page)
{
    return _isExistBinaryData(key, page);
}

qint32 RpDirControler::isExistRipData(const QString& key)
{
    // Page 1 stands for the whole job.
    return _isExistRipData(key, 1) ? JobStatLiteral::IDX_RIPPED_EXIST : JobStatLiteral::IDX_RIPPED_NONE;
}

bool RpDirControler::isExistActualRipData(const QString& key)
{
    return _isExistRipData(key, 1);
}

} // namespace rip
