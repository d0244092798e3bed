#pragma once

#include "cmn/action/IfActionCommand.h"

#include <QMutex>
#include <QDateTime>
#include <QList>

namespace rip {

// Job > Stop on a printer's execution tab: cancels the selected running jobs, the last selected
// first, on a worker thread while the main window is disabled and the progress bar counts them.
// The jobs are those selected when the command was chosen.
class CmdJobStop final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
    // The same work without the worker thread (the worker runs it).
    void _processStopJob(const QList<QDateTime>& keys);

private:
    // One lock for the class: its worker threads outlive the command object, which goes with
    // the main window once the window is given back.
    static inline QMutex c_lock;
};

} // namespace rip
