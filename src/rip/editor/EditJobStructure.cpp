#include "rip/editor/EditJobStructure.h"

#include "rip/dir/JobDir.h"
#include "rip/properties/XmlLayout.h"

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

} // namespace rip
