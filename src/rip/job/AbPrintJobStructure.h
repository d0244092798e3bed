#pragma once

#include "rip/job/AbJobStructure.h"
#include "rip/job/MethodKind.h"

#include <QList>

#include <memory>
#include <optional>

namespace rip {

class AbDirControler;
class JobDir;
class LayoutDir;
class XmlLayout;
class XmlPrint;

// The printing of a layout: its jobs (in the layout's order) and the copy counter, which
// starts at 1 and names the copy whose steps run. At queuing every job gets status 24 and
// enters the execution list. Messages name the jobs ("a.ps, b.ps") and the copy.
//
// Ending: success saves every job's RIP document (all are tried; -1 when one fails) and sets
// status 20 on every job; a failure or retry error sets status 1, a cancel status 3, and saves
// them too; a structure removed while nothing ran gets status 3 when a step had started, else
// 20. After a success the job delete flags are applied.
//
// The commands (CommandStructures.h) tell the role of each request kind they take and a few
// traits; the hooks of each role are the same for all of them:
//   print     start: status 33 on every job, "IJ2_JOB050_CMD_START"; end: print time on every
//             job, "IJ2_JOB051_CMD_FINISH", next copy (when a cut follows: status 28 instead)
//   layer     start: status 38, "IJ2_JOB130_LAYER_START"; end: print time,
//             "IJ2_JOB131_LAYER_FINISH", next copy
//   cut       start: status 40, "IJ2_JOB160_CUT_START"; end: cut time on every job,
//             "IJ2_JOB161_CUT_FINISH", next copy
// (the RIP roles are those of the RIP-and-print family). At the end: a cancel shows
// "IJ2_JOB033_CANCELED", a failure the failure message of the ending request's role; success
// shows nothing more (the last step has reported).
class AbPrintJobStructure : public AbJobStructure
{
public:
    enum class Role { None, Rip, RipPrint, Print, Layer, Cut };

    // The request kinds a command takes in each role.
    struct Roles
    {
        MethodKindSet rip;
        MethodKindSet ripPrint;
        MethodKindSet print;
        MethodKindSet layer;
        MethodKindSet cut;
    };

    // What tells one command from another (the rows of CommandStructures.h).
    struct Traits
    {
        Roles roles;
        // Print and RIP-and-print steps are followed by a cut: their end sets status 28 and
        // leaves the copy counter to the cut.
        bool cutFollows = false;
        // The RIP step only makes cut data: its end sets status 28.
        bool cutOnly = false;
        // After a failed or cancelled RIP or RIP-and-print step the job's RIP data is removed.
        bool removeRipData = false;
        // A file-name row heads the rows of each job's RIP step.
        bool headings = false;
        // The RIP makes one plate of one page: every job's RIP pages become the single page 1
        // before its RIP document is saved.
        bool onePage = false;
    };

    void requestMethods() override;

    QList<std::shared_ptr<JobDir>> getJobDirs() const;
    int getCycle() const;

protected:
    AbPrintJobStructure(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout, const Traits& traits);

    // The status of the jobs at queuing.
    virtual int _queuedStatus() const;
    void _setTimeCmdPrn(const std::optional<qint64>& time);
    void _setTimeRIPnPrn(const std::optional<qint64>& time);
    void _setTimeCut(const std::optional<qint64>& time);
    // Saves every job's RIP document; false when one failed (all are tried).
    virtual bool _updateRipInfo();
    // The failure message of a role.
    static const char* _failureKey(Role role);

    QList<std::shared_ptr<JobDir>> _getJobs() const override;
    QVariantList _getMessageArgs() const override;
    const char* _getCancelDetectKey() const override;
    void _disposeJob() override;
    int _succeed() override;
    int _failed() override;
    int _canceled() override;
    int _retryOver() override;

    bool _startHook(AbMethodRequest& request) override;
    bool _finishHook(AbMethodRequest& request) override;
    void _endProcess(int result, AbMethodRequest& request) override;
    // The failure message of the request that ended the structure.
    virtual void _showFailure(AbMethodRequest& request);
    // Between the outcome message and the release of the folders (nothing here).
    virtual void _afterOutcome(int, AbMethodRequest&) {}
    Role _roleOf(const AbMethodRequest& request) const;

    QList<std::shared_ptr<JobDir>> i_dirJob_l;
    std::shared_ptr<LayoutDir> i_dirLay;
    std::shared_ptr<XmlLayout> i_prmLay;
    std::shared_ptr<XmlPrint> i_prmPrint;
    const int i_idxMethod;
    AbDirControler* const i_ctlrDir;
    int i_cntCycle = 1;
    const Traits i_traits;

private:
    QString i_sJobsName;
};

} // namespace rip
