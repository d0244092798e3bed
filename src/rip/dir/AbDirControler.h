#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

namespace rip {

class JobDir;

// The job-folder controller of one method: hands out the handle of a job by its key (the job
// folder's name under the method's job folder root), made on first request and kept.
class AbDirControler {
public:
    virtual ~AbDirControler();
    AbDirControler(const AbDirControler&) = delete;
    AbDirControler& operator=(const AbDirControler&) = delete;

    // The handle of the job; null (after the program-wide handler was told) for a key that
    // cannot be a folder name or while there is no environment document.
    std::shared_ptr<JobDir> getJobDir(const QString& key);
    int getMethod() const { return i_idxMethod; }

protected:
    explicit AbDirControler(int method);

    std::shared_ptr<JobDir> _getJobDir(const QString& key);

    int i_idxMethod;
    QMutex i_lock;
    QMap<QString, std::shared_ptr<JobDir>> i_jobDir_m;
};

} // namespace rip
