#pragma once

#include "cmn/action/IfActionCommand.h"

#include <QMutex>
#include <QStringList>

namespace rip {

// Job > Delete: asks once whether the selected jobs go, then removes them with their layouts.
// The jobs are those selected when the command was chosen; after the question a worker
// thread works through them, the last first, while the main window is disabled and the
// progress bar counts them, and then every hot folder is inspected once, so that waiting input
// can take the freed places.
class CmdJobDelAll final : public cmn::IfActionCommand
{
public:
    static constexpr const char* MSG_QUESTION = "IJ1_JOB020_DEL_ALL_INF";

    void exec(const cmn::ActionEvent* event) override;
    // The worker's work on the jobs of the method's store.
    void _processRemoveJob(int method, const QStringList& keys);

private:
    // One lock for the class: its worker threads outlive the command object, which goes with
    // the main window once the window is given back.
    static inline QMutex c_lock;
};

} // namespace rip
