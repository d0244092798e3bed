#pragma once

#include "cmn/action/IfActionCommand.h"

#include <QMutex>
#include <QStringList>

namespace rip {

// Job > Duplicate: copies each selected job with its layout into a new job of the list, the
// first to the last, on a worker thread while the main window is disabled. With Shift held the
// copies keep the RIP data. The walk stops at a full work drive, at a full job list and at the
// first job that cannot be copied; the copies made before stay.
class CmdJobDup final : public cmn::IfActionCommand
{
public:
    static constexpr const char* MSG_MAX_OVER = "AJ0_JOB423_MAX_OVER";
    static constexpr const char* MSG_DUP_ERR = "EJ1_JOB121_DUP_ERR";
    static constexpr const char* MSG_DUP_FINISH = "IJ1_JOB120_DUP_FINISH";

    void exec(const cmn::ActionEvent* event) override;
    // The worker's work on the jobs of the method's store.
    void _processDuplicate(int method, const QStringList& keys, bool withRipData);

private:
    // One lock for the class: its worker threads outlive the command object, which goes with
    // the main window once the window is given back.
    static inline QMutex c_lock;
};

} // namespace rip
