#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

// File > Exit: with jobs executing, and then with a job editor open, asks whether to end
// anyway (any answer but Yes ends the command); then the main window stores its settings and
// the normal exit begins.
class CmdFileExit final : public cmn::IfActionCommand
{
public:
    static constexpr const char* MSG_JOB_EXECUTING = "IJ0_APP005_JOBEXECUTING";
    static constexpr const char* MSG_JOB_EDITING = "IJ0_APP019_JOBEDITING";
    static constexpr const char* MSG_FORCE_EXIT = "CJ1_APP002_FORCEEXIT";

    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
