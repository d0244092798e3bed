#pragma once

#include "cmn/action/IfActionCommand.h"

#include <QList>
#include <QMutex>

#include <memory>

namespace rip {

class AbEditableDirControler;
class JobInfo;

// Job > Edit: opens the selected jobs in the job editor. With no editor open, a new one is
// opened on the first selected job's layout with the jobs of the other selected layouts; with
// one open, the selected jobs' layouts are added to it. At most 30 jobs are edited together
// (every job of a selected layout counts), every input file must still be there, and the
// operator is asked before jobs of different print settings are put together.
class CmdJobEdit final : public cmn::IfActionCommand
{
public:
    static constexpr int MAX_EDIT_JOBS = 30;

    static constexpr const char* MSG_NEW_MAX_OVER = "AJ1_JOB213_EDIT_GRP_MAX_OVER";
    static constexpr const char* MSG_ADD_MAX_OVER = "AJ0_JOB212_EDIT_GRP_MAX_OVER";
    static constexpr const char* MSG_NEW_DIF_PRINT = "IJ0_JOB208_EDIT_DIF_PRINT";
    static constexpr const char* MSG_NEW_CHG_PRINT = "IJ1_JOB209_EDIT_CHG_PRINT";
    static constexpr const char* MSG_ADD_DIF_PRINT = "IJ0_JOB210_EDIT_DIF_PRINT";
    static constexpr const char* MSG_ADD_CHG_PRINT = "IJ0_JOB211_EDIT_CHG_PRINT";
    static constexpr const char* MSG_OK = "CJ0_MSC003_OK";
    static constexpr const char* LOG_OPEN = "Open Job Editor [{0}]";
    static constexpr const char* LOG_ADD = "Add jobs to Job Editor [{0}]";

    void exec(const cmn::ActionEvent* event) override;

private:
    void _execNewEditor(const QList<std::shared_ptr<JobInfo>>& rows, AbEditableDirControler& store);
    void _execAppendJob(const QList<std::shared_ptr<JobInfo>>& rows, AbEditableDirControler& store);

    // One lock for the class: its worker threads outlive the command object, which goes with
    // the main window once the window is given back.
    static inline QMutex c_lock;
};

} // namespace rip
