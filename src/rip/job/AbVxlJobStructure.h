#pragma once

#include "rip/job/AbJobStructure.h"

#include <memory>

namespace rip {

class AbDirControler;
class JobDir;
class XmlVxl;

// The printing of a printer-data file: one job, one print per copy, the copy counter from 1.
// At queuing the job gets status 24 and enters the execution list. Messages name the job and
// the copy. Ending: success saves the printer-data document (-1 when that fails), sets status
// 20 and then applies the job delete flag 1 (the job is removed); a failure or retry error
// sets status 1, a cancel status 3.
class AbVxlJobStructure : public AbJobStructure
{
public:
    void requestMethods() override;
    int getCycle() const;

protected:
    AbVxlJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job);

    // Status 24, the job listed in the execution list under the key.
    void _addJob();

    QList<std::shared_ptr<JobDir>> _getJobs() const override;
    QVariantList _getMessageArgs() const override;
    const char* _getCancelDetectKey() const override;
    void _disposeJob() override;
    int _succeed() override;

    std::shared_ptr<JobDir> i_dirJob;
    const int i_idxMethod;
    AbDirControler* const i_ctlrDir;
    std::shared_ptr<XmlVxl> i_infVxl;
    int i_cntCycle = 1;

private:
    QString i_sInputName;
};

} // namespace rip
