#pragma once

#include "cmn/action/IfActionCommand.h"

#include <QMutex>
#include <QStringList>

namespace rip {

// Job > Ungroup: each selected job that shares its layout moves into a layout of its own, on
// a worker thread while the main window is disabled. A job left alone in its old layout goes
// back to the origin at the front; the jobs staying in the old layouts lose their recorded
// print time, as their layout changed. Jobs alone in their layout are left as they are.
class CmdJobUngroup final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;
    // The worker's work on the jobs of the method's store.
    void _processUngroup(int method, const QStringList& keys);

private:
    // One lock for the class: its worker threads outlive the command object, which goes with
    // the main window once the window is given back.
    static inline QMutex c_lock;
};

} // namespace rip
