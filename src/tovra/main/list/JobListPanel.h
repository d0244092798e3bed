#pragma once

#include "rip/main/list/AbJobListPanel.h"

namespace tovra {

// The workstation's job list tab "pl___t000" (built when made).
class JobListPanel final : public rip::AbJobListPanel
{
public:
    static constexpr const char* THIS_NAME = "pl___t000";

    JobListPanel(rip::AbMainWindow* root, const QString& name, QTabWidget* tab);
};

} // namespace tovra
