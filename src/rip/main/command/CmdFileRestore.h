#pragma once

#include "cmn/action/IfActionCommand.h"

#include <QStringList>

class QWidget;

namespace rip {

// File > Restore: the operator picks job archives in the restore dialog and whether their RIP
// data come back; a worker thread restores them for the printer current when the dialog was
// made.
class CmdFileRestore final : public cmn::IfActionCommand
{
public:
    void exec(const cmn::ActionEvent* event) override;

    // The work-space check, the restore dialog over the parent (preselected with the archives
    // when there are any), then the restore worker; a cancelled dialog does nothing. A drop of
    // job archives on the job list comes here too.
    static void restoreFiles(const QStringList& preselected, QWidget* parent);
};

} // namespace rip
