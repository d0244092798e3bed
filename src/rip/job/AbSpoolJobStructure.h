#pragma once

#include "rip/job/AbJobStructure.h"

#include <memory>

namespace rip {

class AbDirControler;
class JobDir;
class XmlEdit;
class XmlSpool;

// The spooling of one new job: the job enters the job list and the execution list when its
// first step starts (status 10), and becomes standby (20) when the chain ends well. Messages
// name the job's input file.
//
// Ending: success creates the job's RIP document (pages 1 to the spool document's page count)
// and saves the RIP, spool and edit documents (status 20; -1 when a save fails, with status 1
// when the RIP document cannot be saved); a failure or a retry error sets status 1, a cancel
// status 3. A cancel while nothing runs removes the job from the execution list; with
// "DeleteOnSpoolError" on the new job is deleted, otherwise it stays with status 3. A file
// that arrived through a hot folder leaves nothing behind there but a leftover of zero length,
// which is removed.
class AbSpoolJobStructure : public AbJobStructure
{
public:
    std::shared_ptr<JobDir> getJobDir() const;

protected:
    AbSpoolJobStructure(int printerNo, const Key& key, std::shared_ptr<JobDir> job);

    // Status 10, the job listed in the job list and the execution list under the key.
    void _addJob();
    // Removes the job's input file left in its hot folder when it is empty.
    void _delete0byteFile();
    // Deletes the new job (moved aside as a failed spool) and forgets it.
    void _deleteJob();

    QList<std::shared_ptr<JobDir>> _getJobs() const override;
    QVariantList _getMessageArgs() const override;
    void _removed() override;
    void _disposeJob() override;
    int _succeed() override;

    // "DeleteOnSpoolError" of the application values.
    static bool _isDeleteOnSpoolError();

    std::shared_ptr<JobDir> i_dirJob;
    std::shared_ptr<XmlSpool> i_infSpool;
    std::shared_ptr<XmlEdit> i_prmEdit;
    const int i_idxMethod;
    AbDirControler* const i_ctlrDir;

private:
    // The job's name in the messages, kept for the time after the job was let go.
    QString i_sInputName;
};

} // namespace rip
