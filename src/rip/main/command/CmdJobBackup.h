#pragma once

#include "cmn/action/IfActionCommand.h"

namespace rip {

// Job > Backup: the operator names the archive in the backup dialog (and whether RIP data go
// in and the jobs are removed after); an existing file is only replaced once the operator
// agreed. A worker thread then writes the archive of the jobs selected when the command was
// chosen.
class CmdJobBackup final : public cmn::IfActionCommand
{
public:
    static constexpr const char* MSG_EXIST = "IJ1_FLE004_EXIST";
    static constexpr const char* MSG_OVERWRITE = "CJ0_FLE005_OVERWRITE";
    // The temporary archive: the temporary folder and the chosen file name.
    static constexpr const char* PTN_TMP_PATH = "{0}{1}";

    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
