#pragma once

#include "rip/dir/IfJobTabler.h"
#include "rip/job/IfJobListSink.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>

namespace rip {

// The job lists of a run without the main window: the job list and the execution lists kept
// as rows in memory (a job by its folder name, an execution row with its printer and the date
// of its structure), and every call recorded as an event line, so that a headless run and the
// tests can tell what an operator would have seen. It also serves the job stores as their job
// list (a job removed by its store leaves the list). Thread-safe.
//
// Event lines: "addJob <job>", "addSpoolJob <job>", "addRipJob <job>", "addVxlJob <job>",
// "changeDocumentInfo <job>", "changeJobStatus <job> <status>" (the status the job's store
// holds at that moment, when a status reader is set, else "changeJobStatus <job>"),
// "changeThumbnail <job>", "removeExecJob <job>", "removeListJob <job>",
// "clearProgressView <printer>".
class HeadlessJobList final : public IfJobListSink, public IfJobTabler
{
public:
    struct ExecRow
    {
        QString job;
        int printerNo = 0;
        QDateTime key;
        QString kind; // "spool", "rip" or "vxl"
    };

    bool addJob(JobDir& job) override;
    void addSpoolJob(JobDir& job, const QDateTime& key) override;
    void addRipJob(JobDir& job, const QDateTime& key) override;
    void addVxlJob(JobDir& job, const QDateTime& key) override;
    void changeDocumentInfo(JobDir& job) override;
    void changeJobStatus(JobDir& job) override;
    void changeThumbnail(JobDir& job) override;
    void removeExecJob(JobDir& job) override;
    void removeListJob(JobDir& job) override;
    void clearProgressView(int printerNo) override;

    // How the status of a job is read for the event line (the job's store answers it).
    void setStatusReader(std::function<int(JobDir&)> reader);

    QStringList getListJobs() const;
    QList<ExecRow> getExecJobs() const;
    QStringList getEvents() const;
    // The statuses recorded for one job, in order.
    QList<int> getStatusHistory(const QString& job) const;
    void clear();

    // The name a job is known by in the lists: its folder name.
    static QString jobName(const JobDir& job);

private:
    void _addExec(JobDir& job, const QDateTime& key, const char* kind, const char* event);
    void _event(const QString& line);

    mutable QMutex i_lock;
    QStringList i_sList_l;
    QList<ExecRow> i_rowExec_l;
    QStringList i_sEvent_l;
    QList<QPair<QString, int>> i_stat_l;
    std::function<int(JobDir&)> i_fnStatus;
};

} // namespace rip
