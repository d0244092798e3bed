#pragma once

#include "rip/dll/IfProgressObserver.h"
#include "rip/job/MethodKind.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace rip {

class AbJobStructure;
class IfProgressRow;
class XmlEnv;

// One step of a job structure: one pre-RIP, RIP, print, cut or analysis run of one job on one
// printer. A request is made by the builder, added to its structure, chained to the request
// that must end before it, queued on a channel and executed once by the channel's worker.
//
// The contract of execute() for every concrete request:
//
//     int ReqSomething::execute()
//     {
//         if (!_setStart())                 // cancelled or structure gone: nothing happens
//             return METHOD_CANCEL;
//         int result = METHOD_FAILED;
//         try { result = ...do the work...; } catch (...) { ...handler...; result = METHOD_FAILED; }
//         _setFinish(result);               // always, once started
//         return result;
//     }
//
// _setStart() tells the structure of the start (it answers false, and nothing is started or
// told, when the request was cancelled or its structure has ended, also when that happened an
// instant before); _setFinish() tells the structure the result, then marks the request finished.
//
// Locks: the structure's lock (taken by _setStart to make the start atomic with a cancel),
// then the request's lock, then its flag lock and a binding's monitor; each held briefly.
class AbMethodRequest : public IfProgressObserver, public std::enable_shared_from_this<AbMethodRequest>
{
public:
    static constexpr int METHOD_SUCCESS = 0;
    static constexpr int METHOD_FAILED = -1;
    static constexpr int METHOD_CANCEL = -2;
    static constexpr int METHOD_RETRY_ERROR = -3;
    // Milliseconds between two looks at the previous request.
    static constexpr int PREV_WAIT = 100;

    using Rows = QList<std::shared_ptr<IfProgressRow>>;

    ~AbMethodRequest() override;
    AbMethodRequest(const AbMethodRequest&) = delete;
    AbMethodRequest& operator=(const AbMethodRequest&) = delete;

    // Runs the step (see the class comment).
    virtual int execute() = 0;
    // The kind of step (routing and the structure's hooks); Other unless the class says.
    virtual MethodKind getMethodKind() const { return MethodKind::Other; }

    int getPrinterNo() const { return i_nmPrn; }
    // The structure; null once the request has finished or the structure is gone.
    std::shared_ptr<AbJobStructure> getStructure() const;
    // The request that must end first; null for the first of a chain and after the finish.
    std::shared_ptr<AbMethodRequest> getPreviousRequest() const;

    Rows getProgressContents() const;
    QString getProgressKey() const;
    // Execution time in milliseconds (at least 1 once it has run); none until the request has
    // finished.
    std::optional<qint64> getTime() const;

    // Marks the request cancelled (an engine request also tells its binding).
    virtual void indicateCancel();
    bool isCancel() const;
    bool isFinish() const;
    // Started (its start notification was given).
    bool isStarted() const;
    // True without a previous request or when it has finished.
    bool isPrevFinish() const;
    bool isPrintRequest() const { return i_bReqPrint; }
    // Whether the structure is the oldest print structure of the printer (of any printer).
    bool isFirstPrintRequest(int printerNo) const;
    bool isFirstPrintRequest() const;

    // For the worker: a request that started and then ended by an exception without its
    // finish step is finished as failed, so that its structure learns the end.
    void _finishAfterFault();

    // Returns once the previous request has finished or was cancelled (at once for the first
    // of a chain), looking every PREV_WAIT ms; false when giveUp answered true first.
    bool waitPrevFinish(const std::function<bool()>& giveUp = {}) const;

    // Progress reports of the binding; all do nothing but notifyCancelDetected, which has the
    // structure show that the cancel was seen.
    void notifyCancelDetected() override;
    void notifyCutDataPercentChanged(int percent) override;
    void notifyPageChanged(int page) override;
    void notifyPercentChanged(int percent) override;
    void notifyPhaseChanged(int phase) override;
    void notifyReadPercentChanged(int percent) override;

    // Requests tell the printer's status controller that it prints while they run (when the
    // status registry exists). A sink installed here takes its place (tests observe it; empty
    // restores the controllers). Called outside every request lock.
    static void setPrintingFlagSink(std::function<void(int printerNo, bool printing)> sink);

protected:
    AbMethodRequest(int printerNo, const std::shared_ptr<AbJobStructure>& structure,
                    std::shared_ptr<AbMethodRequest> previous);

    // The printer's private copy of the environment document (null for an unknown printer).
    virtual std::shared_ptr<XmlEnv> _getAppEnvClone() const;
    virtual QString _getProgressKey() const;
    // Builds the progress rows (the concrete classes call it from their constructors).
    virtual void _initProgressContents();
    // See the class comment. Holding the structure's lock: refuses a cancelled request or an
    // ended structure, marks the start (_onStart), then notifies the structure.
    virtual bool _setStart();
    virtual void _setFinish(int result);

    // Inside _setStart, under the request's lock, once the start is admitted.
    virtual void _onStart() {}
    // Inside indicateCancel, under the request's lock, after the flag is set.
    virtual void _onCancel() {}

    const int i_nmPrn;
    // Marked by the print families: the step prints on the printer.
    bool i_bReqPrint = false;
    Rows i_ctntPrgrs_a;
    // The request's own lock (start, cancel, and an engine request's binding).
    mutable QMutex i_lock;

private:
    void _setPrinting(bool printing);

    std::weak_ptr<AbJobStructure> i_ovsrFinish;
    std::shared_ptr<AbMethodRequest> i_reqPrev;
    QDateTime i_dtStart;
    std::optional<qint64> i_tmExec;

    mutable std::mutex i_lockFlag;
    mutable std::condition_variable i_condFlag;
    bool i_bFinish = false;
    bool i_bCancel = false;
    bool i_bStarted = false;
};

} // namespace rip
