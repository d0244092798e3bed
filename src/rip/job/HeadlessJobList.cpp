/*
 * Keeps the job list, the execution rows, the event lines and the status history in memory, all
 * under one lock. The calls of the job pipeline change these lists and add an event line, and the
 * getters hand out copies, so a reader can walk its result while workers go on reporting.
 */
#include "rip/job/HeadlessJobList.h"

#include "rip/dir/JobDir.h"

#include <QFileInfo>

namespace rip {

QString HeadlessJobList::jobName(const JobDir& job)
{
    // A folder of /jobs/1/A12 gives A12; a path ending in a slash would give an empty name.
    return QFileInfo(job.getDir()).fileName();
}

bool HeadlessJobList::addJob(JobDir& job)
{
    const QString name = jobName(job);
    QMutexLocker guard(&i_lock);
    // Recorded before the duplicate check, so a refused second add also leaves its event line.
    i_sEvent_l.append(QStringLiteral("addJob ") + name);
    if (i_sList_l.contains(name))
        return false;
    i_sList_l.append(name);
    return true;
}

// Adds a row without looking for duplicates: a job entered twice has two rows.
void HeadlessJobList::_addExec(JobDir& job, const QDateTime& key, const char* kind, const char* event)
{
    ExecRow row;
    row.job = jobName(job);
    row.printerNo = job.getPrinterNo();
    row.key = key;
    row.kind = QString::fromLatin1(kind);
    QMutexLocker guard(&i_lock);
    i_sEvent_l.append(QString::fromLatin1(event) + QLatin1Char(' ') + row.job);
    i_rowExec_l.append(row);
}

void HeadlessJobList::addSpoolJob(JobDir& job, const QDateTime& key)
{
    {
        // A spooled job also enters the job list.
        const QString name = jobName(job);
        // Released at the end of this block, because _addExec takes the same non-recursive lock
        // again.
        QMutexLocker guard(&i_lock);
        if (!i_sList_l.contains(name))
            i_sList_l.append(name);
    }
    _addExec(job, key, "spool", "addSpoolJob");
}

void HeadlessJobList::addRipJob(JobDir& job, const QDateTime& key)
{
    _addExec(job, key, "rip", "addRipJob");
}

void HeadlessJobList::addVxlJob(JobDir& job, const QDateTime& key)
{
    _addExec(job, key, "vxl", "addVxlJob");
}

void HeadlessJobList::changeDocumentInfo(JobDir& job)
{
    _event(QStringLiteral("changeDocumentInfo ") + jobName(job));
}

void HeadlessJobList::changeJobStatus(JobDir& job)
{
    std::function<int(JobDir&)> reader;
    {
        QMutexLocker guard(&i_lock);
        // Copied so that the reader runs without the lock and may itself call this list.
        reader = i_fnStatus;
    }
    const QString name = jobName(job);
    if (!reader) {
        _event(QStringLiteral("changeJobStatus ") + name);
        return;
    }
    const int status = reader(job);
    QMutexLocker guard(&i_lock);
    // Event and history entry are added under one lock, so both keep the same order.
    i_sEvent_l.append(QStringLiteral("changeJobStatus %1 %2").arg(name).arg(status));
    i_stat_l.append({name, status});
}

void HeadlessJobList::changeThumbnail(JobDir& job)
{
    _event(QStringLiteral("changeThumbnail ") + jobName(job));
}

void HeadlessJobList::removeExecJob(JobDir& job)
{
    const QString name = jobName(job);
    QMutexLocker guard(&i_lock);
    i_sEvent_l.append(QStringLiteral("removeExecJob ") + name);
    for (qsizetype i = 0; i < i_rowExec_l.size(); ++i) {
        // Only the oldest row of the job goes, whatever its kind: of a rip and a later vxl row,
        // the vxl row stays.
        if (i_rowExec_l.at(i).job == name) {
            i_rowExec_l.removeAt(i);
            break;
        }
    }
}

void HeadlessJobList::removeListJob(JobDir& job)
{
    const QString name = jobName(job);
    QMutexLocker guard(&i_lock);
    i_sEvent_l.append(QStringLiteral("removeListJob ") + name);
    i_sList_l.removeAll(name);
}

void HeadlessJobList::clearProgressView(int printerNo)
{
    _event(QStringLiteral("clearProgressView %1").arg(printerNo));
}

void HeadlessJobList::setStatusReader(std::function<int(JobDir&)> reader)
{
    // An empty function brings back event lines without a status, which add nothing to the
    // history.
    QMutexLocker guard(&i_lock);
    i_fnStatus = std::move(reader);
}

QStringList HeadlessJobList::getListJobs() const
{
    QMutexLocker guard(&i_lock);
    return i_sList_l;
}

QList<HeadlessJobList::ExecRow> HeadlessJobList::getExecJobs() const
{
    QMutexLocker guard(&i_lock);
    return i_rowExec_l;
}

QStringList HeadlessJobList::getEvents() const
{
    QMutexLocker guard(&i_lock);
    return i_sEvent_l;
}

QList<int> HeadlessJobList::getStatusHistory(const QString& job) const
{
    QMutexLocker guard(&i_lock);
    QList<int> history;
    for (const auto& entry : i_stat_l) {
        if (entry.first == job)
            history.append(entry.second);
    }
    return history;
}

void HeadlessJobList::clear()
{
    // The status reader stays installed.
    QMutexLocker guard(&i_lock);
    i_sList_l.clear();
    i_rowExec_l.clear();
    i_sEvent_l.clear();
    i_stat_l.clear();
}

void HeadlessJobList::_event(const QString& line)
{
    // Takes the lock itself, so a caller must not hold it.
    QMutexLocker guard(&i_lock);
    i_sEvent_l.append(line);
}

} // namespace rip
