#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

// Job > Properties: opens the job property dialog over the main window for the selected job.
// A job of a method with layouts whose device profile is not installed cannot be shown: it
// is named in a warning and no dialog opens.
class CmdJobProp final : public cmn::IfActionCommand
{
public:
    static constexpr const char* MSG_NO_PROFILE = "EJ1_JOB426_NO_DEV_PROFILE_CANT_DISP";

    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
