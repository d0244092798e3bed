#pragma once

#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace cmn {
class STRING;
}

namespace rip {

class IfJobTabler;
class JobDir;
class XmlEnv;

// The job store of one method (one process-wide controller per method): owns every job folder
// of the method for all printers, hands out the JobDir handles, keeps each job's status word in
// memory, makes new job keys and creates, lists, checks and removes job folders.
//
// Job keys are the folders' creation times "yyyyMMdd_HHmmss_SSS", strictly increasing per
// controller: a new key is the next free millisecond, never earlier than the last key given
// (also when the clock steps back), free in the registry, among the keys being created and
// under the method's job root (the editable stores also under the layout root).
//
// Status word: the state in bits 0-7 (JobStatLiteral), the power-off request 0x1B00 in bits
// 8-15; kept in memory only. Standby is 1, 3, 20 or 26; a request for 20 on a printed job
// stores 26.
//
// Locks: the registry and the status map are each safe for single calls; status
// read-modify-writes and the key choice run under the controller lock i_lock, which is never
// held while files are copied. Walks over the registry work on a snapshot of its keys.
class AbDirControler {
public:
    static constexpr qint32 KEY_MAX_TRIES = 100000;

    virtual ~AbDirControler();
    AbDirControler(const AbDirControler&) = delete;
    AbDirControler& operator=(const AbDirControler&) = delete;

    // --- the job registry and the status words
    // Status 26 when the job was printed, else 20, without power-off request.
    void _addJobStatus(const QString& key);
    // Disposes of the handle's contents (making the handle if need be) and forgets the handle;
    // the key stays.
    void _disposeJobDir(const QString& key);
    // Forgets every handle (contents not disposed of); the keys stay.
    void _disposeJobDirs();
    // The registered handle, made (and registered) on first use. Null for a key that is not a
    // plain folder name.
    std::shared_ptr<JobDir> _getJobDir(const QString& key);
    void _getJobDirs();
    qint32 _getJobStatus(const QString& key);
    // A new job key (see above); null when an existence test fails or no key is free.
    virtual QString _getNewSubDirName();
    virtual bool _isPrinted(const QString& key) = 0;
    // Registers every date-named folder of the method's job root with status 20 or 26.
    bool _listupJobDir();
    void _removeJobStatus(const QString& key);
    // Keeps the power-off byte; 20 on a printed job is stored as 26.
    void _setJobStatus(const QString& key, qint32 state);

    // Fewer than 200 jobs (all printers of the method together).
    bool checkJobCount();
    // The base creates nothing and answers true; the printer-data store creates a job.
    virtual bool createJob(int printerNo, const QString& path, cmn::STRING& outKey, bool copy);
    virtual void disposeDirs();
    void disposeJobDir(const QString& key);
    virtual bool duplicateJob(const QString& key, cmn::STRING& outKey, bool flag) = 0;
    virtual void getDirs();
    int getJobCount();
    // The handle of a job; a name that is no registered job and has no folder gets a handle
    // that is never listed or counted (a name never becomes a job of the store).
    std::shared_ptr<JobDir> getJobDir(const QString& key);
    // Snapshots of the registry's keys in key order.
    QStringList getJobDirIterator();
    QStringList getJobKeySet();
    qint32 getJobStatus(const QString& key);
    int getMethod() const { return i_idxMethod; }
    // The base imports nothing (null); the printer-data store answers the new key.
    virtual QString importJob(int printerNo, const QString& path);
    // "JobDir.properties" exists and "wrk" exists or can be made.
    virtual bool isCompleteDir(const QString& key);
    bool isJobEditing(const QString& key);
    bool isJobPowerOffSpecifing(const QString& key);
    bool isJobSpooling(const QString& key);
    bool isJobStandby(const QString& key);
    virtual bool listupDirs();
    // Moves the folder whole, under its key, into the method's error folder; the key leaves
    // the registry and the status map in every case.
    virtual bool removeIncompleteJob(const QString& key);
    // Moves the folder whole, under its key, into the given folder (made when missing), where
    // nothing empties it; the key leaves the registry and the status map in every case.
    bool setAsideJob(const QString& key, const QString& folder);
    // State 37, row out of the job list, handle disposed of, folder deleted (what cannot go now
    // goes at program end); the key leaves the registry and the status map in every case.
    virtual bool removeJob(const QString& key);
    virtual bool removeSpoolErrorJob(const QString& key);

    // What resumeUnfinishedJob did with a job folder that is not complete.
    enum class Resume {
        // The job holds its whole input and all its documents: its spool is to run again
        // (JobControler::respoolJob).
        Respool,
        // The input lay in the job folder without the job's documents: it is back in the hot
        // folder it came from (where), to be taken again like a new file; the folder is gone.
        Returned,
        // The input never reached the job folder (or is read where it lies): the folder is gone.
        Dropped,
        // Nothing safe could be done: the folder was moved whole into the error folder (where)
        // with the input in it, or, when keep is off, left as it is (where: the job folder).
        Kept,
        // The folder could not be dealt with (reported through the handler).
        Failed
    };
    // At start-up, for a job folder that isCompleteDir refuses because the program ended while
    // the job was being taken in or spooled (the attributes are written before the input is
    // moved in, so an input file found in the folder is whole). keep: move what cannot be
    // resumed into the error folder. where: the folder named by the result.
    Resume resumeUnfinishedJob(const QString& key, bool keep, QString& where);
    virtual bool resetJobCondition(const QString& key) = 0;
    void resetJobPowerOff(const QString& key);
    void setJobPowerOff(const QString& key);
    void setJobStatus(const QString& key, qint32 state);

    // The job list that removeJob and the RIP-data removal tell about a job (installed by the
    // main window; none in headless runs and tests that do not set one).
    static void setJobTabler(std::shared_ptr<IfJobTabler> tabler);
    static std::shared_ptr<IfJobTabler> getJobTabler();

    // The clock the keys are taken from (tests set one; an empty function restores the system
    // clock).
    static void setClockSource(std::function<QDateTime()> clock);

    // Status classes of a state.
    static bool isStandbyState(qint32 state);
    static bool isSpoolingState(qint32 state);

protected:
    explicit AbDirControler(int method);

    // The environment document with a job root (fails with an abnormal return without one: no
    // folder is ever made relative to the working folder).
    static const XmlEnv& _env();
    // The method's job root with a trailing separator.
    QString _getOrgDir_() const;
    // The method's error folder with a trailing separator.
    QString _getErrDir_() const;
    QString _getJobPath(const QString& key) const;

    // Whether a candidate key is taken beyond the registry and the reserved keys (the base:
    // a folder of that name under the job root); none when a test fails.
    virtual std::optional<bool> _isKeyTaken(const QString& key);
    // A new key entered into the reserved set (under the controller lock), so that no other
    // creation takes it before it is registered; null when none can be made.
    QString _reserveNewKey();
    void _releaseKey(const QString& key);
    // A new key for a job being created, reserved under the controller lock together with the
    // limit check, so that two creations at 199 jobs cannot both pass; null when the limit is
    // reached (advice "AJ0_JOB423_MAX_OVER" shown) or no key can be made.
    QString _reserveCreationKey();
    // The same for several jobs at once (all or none).
    QStringList _reserveCreationKeys(int count);
    // Registers a key (with its handle, when given) and its status, and releases the
    // reservation.
    void _registerJob(const QString& key, std::shared_ptr<JobDir> job);
    // Takes the key out of the registry, the status map and the reservations.
    void _forgetJob(const QString& key);
    // The moving aside of removeIncompleteJob and removeSpoolErrorJob.
    bool _moveToErrDir(const QString& key);
    // Whether every document a finished creation leaves in the job's folders is there, so that
    // its spool can run again (the base has no spool: false).
    virtual bool _hasJobDocuments(JobDir& job);
    // Deletes the folders of a job that holds nothing of the operator's (the job folder; the
    // editable store also its layout folder); the key leaves the registry and the status map.
    virtual bool _dropUnfinishedJob(const QString& key);
    // Whether the job's input has the length its documents recorded when it was taken in
    // (the base: no record, true).
    virtual bool _isWholeInput(JobDir& job);
    // Places a spooled file for a new job: a file under the hot-folder root is moved into the
    // job folder ("ThroughHot", "ThroughHotDir"; with dropQueueNumber a last extension that is
    // a whole number, as the printer queue adds, is dropped and "ThroughPrinterDriver" set), any
    // other file is copied in when copy is set and otherwise read where it lies. moved tells
    // whether the operator's file now lies in the job folder.
    bool _placeInputFile(JobDir& job, const QString& path, bool copy, bool dropQueueNumber, bool& moved);
    // Undoes a failed creation's folder: deleted, or, when the input file was already moved in,
    // moved whole into the method's error folder (or the input moved back where it lay) so that
    // the operator's file is kept.
    void _discardNewJobFolder(const QString& folder, const QString& movedFrom, const QString& movedTo);
    // The name a file from the printer queue gets in the job folder: without a last extension
    // that is a whole number ("report.ps.12" gives "report.ps"); other names unchanged.
    static QString _dropQueueNumber(const QString& fileName, bool* dropped = nullptr);

    // Whether that many more jobs fit beside the registered and the reserved ones.
    bool _hasRoomFor(int jobs);

    // A boolean operation's catch-all: the handler's verdict.
    static bool _handle();

    int i_idxMethod;
    // Job key to its handle (null: not made yet or dropped).
    QMap<QString, std::shared_ptr<JobDir>> i_jobDir_m;
    // Handles of names that are no job of the store and have no folder (see getJobDir).
    QMap<QString, std::shared_ptr<JobDir>> i_jobDirUnlisted_m;
    // Job key to its status word.
    QMap<QString, qint32> i_jobStat_m;
    // Keys chosen by a creation that has not registered them yet.
    QSet<QString> i_sReserved_s;
    // The time of the last key given.
    QDateTime i_dtLastKey;

    // The controller lock (status words, key choice, registration).
    mutable QRecursiveMutex i_lock;
    // The registry's own lock (single gets, puts and removals). Always taken last and never
    // again while held: nothing under it calls out of the map.
    mutable QMutex i_lockJobDir;
};

} // namespace rip
