#pragma once

#include "rip/main/command/AbCmdJobPrn.h"
#include "rip/main/command/AbCmdJobRIP.h"

namespace rip {

// Job > RIP: rips each selected job with its layout.
class CmdJobRIP final : public AbCmdJobRIP
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

// Job > RIP and print: rips, then prints each layout of the selection once.
class CmdJobRIP_Prn final : public AbCmdJobRIP
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

// Job > RIP, print and cut.
class CmdJobRIP_Prn_Cut final : public AbCmdJobRIP
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

// Job > Simultaneous RIP and print: prints each job while it is ripped.
class CmdJobRIPnPrn final : public AbCmdJobRIP
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

// Job > Simultaneous RIP and print, then cut.
class CmdJobRIPnPrn_Cut final : public AbCmdJobRIP
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

// Job > Print: prints the ripped layouts of the selection, or the selected printer-data files.
class CmdJobPrn final : public AbCmdJobPrn
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

// Job > Print and cut.
class CmdJobPrn_Cut final : public AbCmdJobPrn
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

// Job > Cut: cuts the ripped and printed layouts of the selection.
class CmdJobCut final : public AbCmdJobPrn
{
public:
    void exec(const cmn::ActionEvent* event) override;
};

} // namespace rip
