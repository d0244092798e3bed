#include "rip/job/AbPrintJobStructure.h"

#include "rip/dir/AbDirControler.h"
#include "rip/dir/JobDir.h"
#include "rip/dir/LayoutDir.h"
#include "rip/instance/ClassUtil.h"
#include "rip/job/AbMethodRequest.h"
#include "rip/job/JobMessages.h"
#include "rip/literal/JobStatLiteral.h"
#include "rip/properties/PositionJob.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRip.h"

#include <QStringList>

namespace rip {

AbPrintJobStructure::AbPrintJobStructure(int printerNo, const Key& key, std::shared_ptr<LayoutDir> layout,
                                         const Traits& traits)
    : AbJobStructure(printerNo, key)
    , i_dirLay(std::move(layout))
    , i_prmLay(i_dirLay ? i_dirLay->getLayoutParam() : nullptr)
    , i_prmPrint(i_dirLay ? i_dirLay->getPrintParam() : nullptr)
    , i_idxMethod(i_dirLay ? i_dirLay->getMethod() : 0)
    , i_ctlrDir(ClassUtil::getDirControlerInstance(i_idxMethod))
    , i_traits(traits)
{
    QStringList names;
    if (i_prmLay && i_ctlrDir) {
        QListIterator<PositionJob> it = i_prmLay->queryJobIterator();
        while (it.hasNext()) {
            if (const std::shared_ptr<JobDir> job = i_ctlrDir->getJobDir(it.next().getSubDir())) {
                i_dirJob_l.append(job);
                names.append(job->getInputFileName());
            }
        }
    }
    i_sJobsName = names.join(QStringLiteral(", "));
}

QList<std::shared_ptr<JobDir>> AbPrintJobStructure::getJobDirs() const
{
    return _getJobs();
}

QList<std::shared_ptr<JobDir>> AbPrintJobStructure::_getJobs() const
{
    Guard guard(i_lock);
    return i_dirJob_l;
}

int AbPrintJobStructure::getCycle() const
{
    Guard guard(i_lock);
    return i_cntCycle;
}

QVariantList AbPrintJobStructure::_getMessageArgs() const
{
    return {i_sJobsName, getCycle()};
}

const char* AbPrintJobStructure::_getCancelDetectKey() const
{
    return JobMessages::CANCEL_DETECT_COPY;
}

AbPrintJobStructure::Role AbPrintJobStructure::_roleOf(const AbMethodRequest& request) const
{
    const MethodKind kind = request.getMethodKind();
    const Roles& roles = i_traits.roles;
    if (roles.rip.contains(kind))
        return Role::Rip;
    if (roles.ripPrint.contains(kind))
        return Role::RipPrint;
    if (roles.print.contains(kind))
        return Role::Print;
    if (roles.layer.contains(kind))
        return Role::Layer;
    if (roles.cut.contains(kind))
        return Role::Cut;
    return Role::None;
}

void AbPrintJobStructure::requestMethods()
{
    Guard guard(i_lock);
    _listJobs(_queuedStatus(), Listing::Rip);
    AbJobStructure::requestMethods();
}

int AbPrintJobStructure::_queuedStatus() const
{
    return JobStatLiteral::IDX_JOB_WAIT_PRN;
}

void AbPrintJobStructure::_setTimeCmdPrn(const std::optional<qint64>& time)
{
    for (const auto& job : _getJobs()) {
        if (const std::shared_ptr<XmlRip> rip = job->getRipInfo())
            rip->setTimeCmdPrn(time);
    }
}

void AbPrintJobStructure::_setTimeRIPnPrn(const std::optional<qint64>& time)
{
    for (const auto& job : _getJobs()) {
        if (const std::shared_ptr<XmlRip> rip = job->getRipInfo())
            rip->setTimeRIPnPrn(time);
    }
}

void AbPrintJobStructure::_setTimeCut(const std::optional<qint64>& time)
{
    for (const auto& job : _getJobs()) {
        if (const std::shared_ptr<XmlRip> rip = job->getRipInfo())
            rip->setTimeCut(time);
    }
}

bool AbPrintJobStructure::_updateRipInfo()
{
    bool all = true;
    for (const auto& job : _getJobs()) {
        const std::shared_ptr<XmlRip> rip = job->getRipInfo();
        if (rip && i_traits.onePage)
            rip->setPages(std::make_shared<QList<qint32>>(QList<qint32>{1}));
        if (!rip || !job->saveRipInfo(rip))
            all = false;
    }
    return all;
}

void AbPrintJobStructure::_disposeJob()
{
    Guard guard(i_lock);
    _releaseJobs(i_retStrc == JOB_SUCCESS);
    i_dirJob_l.clear();
    _releaseLayout(i_dirLay);
    AbJobStructure::_disposeJob();
}

int AbPrintJobStructure::_succeed()
{
    Guard guard(i_lock);
    AbJobStructure::_succeed();
    // Saved first, so that the store sees the print time and keeps the jobs as printed.
    const bool saved = _updateRipInfo();
    _changeJobsStatus(JobStatLiteral::IDX_JOB_STANDBY);
    return saved ? JOB_SUCCESS : JOB_FAILED;
}

int AbPrintJobStructure::_failed()
{
    const int result = AbJobStructure::_failed();
    _updateRipInfo();
    return result;
}

int AbPrintJobStructure::_canceled()
{
    const int result = AbJobStructure::_canceled();
    _updateRipInfo();
    return result;
}

int AbPrintJobStructure::_retryOver()
{
    const int result = AbJobStructure::_retryOver();
    _updateRipInfo();
    return result;
}

bool AbPrintJobStructure::_startHook(AbMethodRequest& request)
{
    switch (_roleOf(request)) {
    case Role::Print:
        _changeJobsStatus(JobStatLiteral::IDX_EXEC_LAYOUT);
        _showInfo(JobMessages::CMD_START);
        break;
    case Role::Layer:
        _changeJobsStatus(JobStatLiteral::IDX_EXEC_LAYER);
        _showInfo(JobMessages::LAYER_START);
        break;
    case Role::Cut:
        _changeJobsStatus(JobStatLiteral::IDX_EXEC_CUT);
        _showInfo(JobMessages::CUT_START);
        break;
    default:
        break;
    }
    return true;
}

bool AbPrintJobStructure::_finishHook(AbMethodRequest& request)
{
    Guard guard(i_lock);
    switch (_roleOf(request)) {
    case Role::Print:
        _setTimeCmdPrn(request.getTime());
        _showInfo(JobMessages::CMD_FINISH);
        if (i_traits.cutFollows)
            _changeJobsStatus(JobStatLiteral::IDX_JOB_WAIT_CUT);
        else
            ++i_cntCycle;
        break;
    case Role::Layer:
        _setTimeCmdPrn(request.getTime());
        _showInfo(JobMessages::LAYER_FINISH);
        ++i_cntCycle;
        break;
    case Role::Cut:
        _setTimeCut(request.getTime());
        _showInfo(JobMessages::CUT_FINISH);
        ++i_cntCycle;
        break;
    default:
        break;
    }
    return true;
}

const char* AbPrintJobStructure::_failureKey(Role role)
{
    switch (role) {
    case Role::Rip:
        return JobMessages::RIP_ERR;
    case Role::RipPrint:
        return JobMessages::RIPnPRN_ERR;
    case Role::Layer:
        return JobMessages::LAYER_ERR;
    case Role::Cut:
        return JobMessages::CUT_ERR;
    default:
        return JobMessages::CMD_ERR;
    }
}

void AbPrintJobStructure::_showFailure(AbMethodRequest& request)
{
    _showInfo(_failureKey(_roleOf(request)));
}

void AbPrintJobStructure::_endProcess(int result, AbMethodRequest& request)
{
    Guard guard(i_lock);
    _removeJob();
    if (result == JOB_CANCEL)
        _showInfo(JobMessages::CANCELED_COPY);
    else if (result != JOB_SUCCESS)
        _showFailure(request);
    _afterOutcome(result, request);
    _disposeJob();
}

} // namespace rip
