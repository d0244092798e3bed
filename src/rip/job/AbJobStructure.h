#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVariantList>

#include <memory>
#include <mutex>
#include <optional>

namespace rip {

class AbDirControler;
class AbJobChanneler;
class AbMethodRequest;
class JobDir;
class LayoutDir;
class IfProgressRow;
class ProgressViewModel;

// One started command: an ordered chain of method requests over one job folder or one layout
// on one printer, entered in the job controller's table under its key. The structure queues
// its requests, observes each request's start and end, keeps the job status, the job lists and
// its progress panel up to date, shows the operator what happens, and reports its own end to
// the job controller exactly once.
//
// The update protocol (update(), run on the worker that started or finished a request, under
// the structure's lock):
//   1. after disposal every notification is ignored;
//   2. a start (no code): the executing counters go up, the start hook of the request's kind
//      runs; a hook that fails sets the result -1;
//   3. an end (a code): the executing counter goes down; for code 0 the finish hook runs (a
//      failing hook turns the code into -1); then 0: the last request succeeds the structure
//      (_succeed), an earlier one ends a cancel under way (_canceled), else the chain goes on;
//      -1, -2, -3: the remaining requests are cancelled and the result is _failed, _canceled,
//      _retryOver; any other code changes nothing;
//   4. once a result is set, the end processing runs (_endProcess) and the end is reported.
//
// Cancel (cancelMethods, any thread): the remaining requests are cancelled from the last to
// the first and taken out of their channels; when nothing is executing the structure is
// removed at once (_removed), otherwise the executing request's end completes the cancel.
//
// Locks: the structure's lock first, then the job controller's table lock (the end report),
// then channel and request locks; the request list has a lock of its own, held briefly.
class AbJobStructure : public std::enable_shared_from_this<AbJobStructure>
{
public:
    static constexpr int JOB_SUCCESS = 0;
    static constexpr int JOB_FAILED = -1;
    static constexpr int JOB_CANCEL = -2;
    static constexpr int JOB_RETRY_ERROR = -3;

    // The job delete flags of the environment document.
    static constexpr qint32 DELETE_JOB = 1;
    static constexpr qint32 DELETE_CMYK = 4;
    static constexpr qint32 DELETE_BINARY = 8;

    using Key = QDateTime;
    // The structure's lock (re-entrant).
    using Lock = std::recursive_mutex;
    using Guard = std::lock_guard<Lock>;
    using Rows = QList<std::shared_ptr<IfProgressRow>>;

    virtual ~AbJobStructure();
    AbJobStructure(const AbJobStructure&) = delete;
    AbJobStructure& operator=(const AbJobStructure&) = delete;

    // Appends a request (the builder adds them in chain order).
    void addMethod(std::shared_ptr<AbMethodRequest> request);
    // Files every request's progress rows and puts every request on its channel.
    virtual void requestMethods();
    // Shows that the cancel was seen (the family's cancel-detect message) and cancels; false
    // when there was nothing to cancel (ended, disposed, or a cancel under way).
    virtual bool cancelMethods();
    // A request's notification: no code for its start, the result code for its end.
    void update(AbMethodRequest& request, std::optional<int> code);
    // The request saw the cancel: "IJ1_JOB035_CANCELING" with the request's process name.
    void cancelDetected(AbMethodRequest& request);

    AbJobChanneler& getJobChanneler() const;
    Key getKey() const;
    int getPrinterNo() const { return i_nmPrn; }
    // The result; none while the structure runs.
    std::optional<int> getReturnCode() const;
    std::shared_ptr<ProgressViewModel> getProgressPanel() const { return i_pnlPrgss; }
    // The rows filed under a progress key (empty for none).
    Rows getProgressContents(const QString& key) const;
    // The requests in chain order (empty once disposed).
    QList<std::shared_ptr<AbMethodRequest>> getMethods() const;

    // Some request prints.
    bool isPrintJobStructure() const;
    // The job controller's first-print test with this structure's key (and printer).
    bool isFirstPrintJobStructure(int printerNo) const;
    bool isFirstPrintJobStructure() const;
    // The end has been reported.
    bool isEnded() const;

    // The structure's lock. Requests hold it to make their start one step with a cancel.
    Lock& monitor() const { return i_lock; }
    // Disposed: the request list was emptied at the end; every notification is ignored.
    bool _isDisposed() const;

    // The key under which the job controller enters the structure (set once, before queuing).
    void _setKey(const Key& key);

    // The literal key of a request's process name shown while it cancels ("" for none).
    static QString processNameKey(const AbMethodRequest& request);

    // Writes a job's status through its method's store and has its rows shown again.
    static void writeJobStatus(JobDir& job, int status);
    // The job delete flags of the environment document applied to a job after a successful
    // print: 1 removes the job (true answered), otherwise 4 removes its CMYK data and 8 its
    // print data, and its rows are shown again.
    static bool applyJobDeleteFlags(JobDir& job);

protected:
    AbJobStructure(int printerNo, const Key& key);

    // --- the jobs the structure works on (the families answer theirs; none here)
    virtual QList<std::shared_ptr<JobDir>> _getJobs() const;
    // The arguments of the family's messages (the job's name; with the copy for printing).
    virtual QVariantList _getMessageArgs() const;
    // "IJ1_JOB030_CANCEL_DETECT" ("IJ2_JOB032_CANCEL_DETECT" where copies are printed).
    virtual const char* _getCancelDetectKey() const;
    void _showInfo(const char* key) const;
    void _showWarning(const char* key) const;
    // Writes the status of every job.
    void _changeJobsStatus(int status);
    // How a job enters its printer's execution list.
    enum class Listing { Spool, Rip, Vxl };
    // The jobs get the status and enter the execution list under the key.
    void _listJobs(int status, Listing listing);
    // Lets go of the jobs' handles; after a success with the job delete flags applied.
    void _releaseJobs(bool applyDeleteFlags);
    // Lets go of the layout's handle (and of the pointer).
    static void _releaseLayout(std::shared_ptr<LayoutDir>& layout);

    // --- cancel
    // The base cancel (see the class comment); false when ended or already cancelling.
    virtual bool _cancelMethods();
    // Marks the jobs as cancelling (status 2), before the requests are cancelled.
    virtual void _setCancelingStatus();
    // Nothing is executing: the structure ends without a result of its own. Its jobs leave
    // the execution list and get status 3 when a step had started, else 20;
    // "IJ1_JOB034_REMOVED" is shown.
    virtual void _removed();
    // A step ended the structure (-1, -2, -3): the remaining requests are cancelled, and the
    // update protocol, not _removed, shows the outcome and reports the end.
    void _cancelRest();

    // --- the steps of the update protocol
    virtual bool _startHook(AbMethodRequest& request);
    virtual bool _finishHook(AbMethodRequest& request);
    // Runs once a result is set: the family's outcome message, data removal, release.
    virtual void _endProcess(int result, AbMethodRequest& request);
    // Clears a cancel under way (0).
    virtual int _succeed();
    // Status 1 (-1), status 3 (-2), status 1 (-3) on the jobs.
    virtual int _failed();
    virtual int _canceled();
    virtual int _retryOver();

    // --- helpers
    bool _isFirstMethod(const AbMethodRequest& request) const;
    bool _isLastMethod(const AbMethodRequest& request) const;
    void _removeMethod(const AbMethodRequest& request);
    bool _isCanceled() const;
    void _setMethodStart();
    void _setMethodFinish();
    int _getExecutingCount() const;
    int _getStartedCount() const;
    // Takes the jobs out of the execution list and clears the printer's progress panel.
    virtual void _removeJob();
    // Empties the request list (the families first release their folders).
    virtual void _disposeJob();
    // Reports the end to the job controller once.
    void _reportEnd();
    void _fileProgressContents(const AbMethodRequest& request);
    // Heading rows a class files before a request's own rows when it queues (none here).
    virtual void _fileHeadingRows(const AbMethodRequest&) {}
    void _addProgressRows(const QString& key, const Rows& rows);

    const int i_nmPrn;
    // Set when the structure has ended.
    std::optional<int> i_retStrc;
    bool i_bCanceling = false;
    int i_cntExecMethod = 0;
    int i_nmMethod = 0;

    mutable Lock i_lock;

private:
    // Writes a job's status through its method's store, leaving its rows as they are.
    static void _storeJobStatus(JobDir& job, int status);

    Key i_oKey;
    mutable QMutex i_lockList;
    QList<std::shared_ptr<AbMethodRequest>> i_reqMthd_l;
    bool i_bDisposed = false;
    bool i_bChanged = false;
    bool i_bEnding = false;
    QMap<QString, Rows> i_ctntPrgrs_m;
    std::shared_ptr<ProgressViewModel> i_pnlPrgss;
};

} // namespace rip
