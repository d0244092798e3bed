#pragma once

#include "rip/job/AbJobStructure.h"
#include "rip/job/MethodKind.h"

#include <memory>

namespace rip {

class AbDirControler;
class JobDir;
class LayoutDir;
class XmlRip;

// The RIP of one job of a layout. At queuing the job gets status 22 and enters the execution
// list. Ending: success sets status 20 and saves the job's RIP document and the layout
// document (-1 when one fails); a failure or a retry error sets status 1, a cancel status 3;
// a structure removed while nothing ran gets status 3 when a step had started, else 20.
// Messages name the job's input file.
//
// Its RIP-only commands take one kind of RIP request (CommandStructures.h): the step's start sets
// status 30 and shows "IJ1_JOB040_RIP_START", its good end writes the RIP time; at the end
// success shows "IJ1_JOB041_RIP_FINISH", a cancel "IJ1_JOB031_CANCELED", a failure
// "EJ1_JOB042_RIP_ERR", and after a failure or a cancel the job's RIP data is removed.
class AbRipJobStructure : public AbJobStructure
{
public:
    // What tells one RIP-only command from another (the rows of CommandStructures.h).
    struct Traits
    {
        // The kinds of RIP request the command takes.
        MethodKindSet rip;
        // The RIP makes one plate of one page: the RIP pages become the single page 1.
        bool onePage = false;
    };

    void requestMethods() override;

protected:
    AbRipJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job, std::shared_ptr<LayoutDir> layout,
                      const Traits& traits);

    // Status 22, the job listed in the execution list under the key.
    void _addJob();

    QList<std::shared_ptr<JobDir>> _getJobs() const override;
    QVariantList _getMessageArgs() const override;
    void _disposeJob() override;
    int _succeed() override;

    // --- the RIP-only behaviour (its commands choose the request kinds)
    bool _isRipKind(MethodKind kind) const { return i_traits.rip.contains(kind); }
    bool _startHook(AbMethodRequest& request) override;
    bool _finishHook(AbMethodRequest& request) override;
    void _endProcess(int result, AbMethodRequest& request) override;

    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<LayoutDir> i_dirLay;
    const int i_idxMethod;
    AbDirControler* const i_ctlrDir;
    std::shared_ptr<XmlRip> i_infRip;
    const Traits i_traits;

private:
    QString i_sInputName;
};

} // namespace rip
