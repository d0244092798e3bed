#pragma once

#include "rip/main/AbMainWindowMenus.h"

namespace tovra {

// The workstation's menu bar: File, Environment (printer setting only with a cutting model,
// options, a separator, version), Edit and Job.
class MainWindowMenus final : public rip::AbMainWindowMenus
{
public:
    using AbMainWindowMenus::AbMainWindowMenus;

protected:
    void _buildMenuBar() override;
};

} // namespace tovra
