#include "rip/editor/EditJobStructure.h"

#include "rip/dir/JobDir.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlSpool.h"

#include <stdexcept>

namespace rip {

EditJobStructure::EditJobStructure(const XmlPrint&, const XmlLayout& layout, const std::shared_ptr<JobDir>& job,
                                   bool copies)
    : i_dirJob(job)
{
    if (!job)
        throw std::invalid_argument("an edited job needs its job folder");
    if (copies)
        throw std::logic_error("working copies are made by the job editor");
    i_sJobDir = job->getDir();
    i_sJobSubDir = job->getSubDir();
    i_sInputFileName = job->getInputFileName();
    i_infSpool = job->getSpoolInfo();
    i_prmEdit = job->getEditParam();
    i_posJob = layout.getPosition(layout.getJobIndex(i_sJobSubDir));
}

std::shared_ptr<XmlRip> EditJobStructure::getRipInfo() const
{
    return i_dirJob->isExistRipInfo() ? i_dirJob->getRipInfo() : nullptr;
}

qint32 EditJobStructure::getPages() const
{
    return i_infSpool ? i_infSpool->queryPages() : 0;
}

QList<qint32> EditJobStructure::getPrintPages(const XmlPrint&) const
{
    if (const std::shared_ptr<XmlRip> rip = getRipInfo()) {
        if (const XmlRip::Pages pages = rip->getPages())
            return *pages;
    }
    QList<qint32> all;
    for (qint32 page = 1; page <= getPages(); ++page)
        all.append(page);
    return all;
}

} // namespace rip
