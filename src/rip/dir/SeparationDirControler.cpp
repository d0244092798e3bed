/*
 * Decides from the files in a job folder whether a job of a separation method has its previews and
 * its RIP data. PLATES picks the branch at compile time, so each instantiation holds one way of
 * answering. A missing job, or an exception caught here, is answered like missing data.
 */
#include "rip/dir/SeparationDirControler.h"

#include "cmn/lang/BOOLEAN.h"
#include "rip/dir/JobDir.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/io/FileOperation.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"

#include <QStringList>

namespace rip {

template <qint32 Method>
bool SeparationDirControler<Method>::_isExistPreviewData(JobDir& job, int page)
{
    if constexpr (!PLATES) {
        return AbEditableDirControler::_isExistPreviewData(job, page);
    } else {
        const std::shared_ptr<XmlSpool> spool = job.getSpoolInfo();
        if (!spool)
            return false;
        // For RIP separation the list holds one page thumbnail plus two files for each of the four
        // plates, nine names in all. The plate names depend on the plate number and not on the
        // page.
        QStringList names{spool->queryThumbnailFileName(page)};
        for (int plate = 1; plate <= PLATE_COUNT; ++plate)
            names << spool->querySeparationJpegFileName(plate) << spool->querySeparationThumbnailFileName(plate);
        cmn::BOOLEAN exists;
        for (const QString& name : names) {
            // isExist answers false when the check itself failed and puts its finding in exists,
            // so both must hold. The first file that fails either test settles the answer.
            if (!FileOperation::isExist(FileOperation::child(job.getDir(), name), exists,
                                        SimpleExceptionHandler::getInstance())
                || !exists.booleanValue())
                return false;
        }
        return true;
    }
}

template <qint32 Method>
qint32 SeparationDirControler<Method>::isExistRipData(const QString& key)
{
    if constexpr (PLATES) {
        return _isExistRipData(key, 1) ? JobStatLiteral::IDX_RIPPED_EXIST : JobStatLiteral::IDX_RIPPED_NONE;
    } else {
        try {
            const std::shared_ptr<JobDir> job = _getJobDir(key);
            return job ? _ripStateOfPages(key, *job) : JobStatLiteral::IDX_RIPPED_NONE;
        } catch (...) {
            _handle();
            return JobStatLiteral::IDX_RIPPED_NONE;
        }
    }
}

template <qint32 Method>
bool SeparationDirControler<Method>::isExistActualRipData(const QString& key)
{
    if constexpr (PLATES) {
        return _isExistRipData(key, 1);
    } else {
        try {
            const std::shared_ptr<JobDir> job = _getJobDir(key);
            return job && _isExistRipDataOfListedPages(key, *job);
        } catch (...) {
            _handle();
            return false;
        }
    }
}

// The member functions are defined in this source file, so these lines supply the code that the
// header's extern declarations promise. A further method value needs a line in both places.
template class SeparationDirControler<MethodLiteral::IDX_APP_SEP>;
template class SeparationDirControler<MethodLiteral::IDX_RIP_SEP>;

} // namespace rip
