#pragma once

#include "rip/main/exec/AbExecJobPanel.h"

namespace tovra {

// The workstation's execution tab of one printer; its tab title is " {0} ( {1} ) " with the
// printer's name and the number of its queued and running jobs.
class ExecJobPanel final : public rip::AbExecJobPanel
{
public:
    static constexpr const char* THIS_TITLE = " {0} ( {1} ) ";

    ExecJobPanel(rip::AbMainWindow* root, const QString& name, QTabWidget* tab, int printerNo);

    void forceUpdateJobCount() override;

protected:
    void _buildPanel() override;

private:
    void _setTitle(int count);
};

} // namespace tovra
