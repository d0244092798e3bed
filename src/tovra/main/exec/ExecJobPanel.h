#pragma once

#include "rip/main/exec/AbExecJobPanel.h"

namespace tovra {

// The workstation's execution tab of one printer (built when made): the printer's status panel beside the
// execution table, and the tab title " {0} ( {1} ) " with the printer's name and the number of
// its queued and running jobs.
class ExecJobPanel final : public rip::AbExecJobPanel
{
public:
    static constexpr const char* THIS_TITLE = " {0} ( {1} ) ";

    ExecJobPanel(rip::AbMainWindow* root, const QString& name, QTabWidget* tab, int printerNo);

    void forceUpdateJobCount() override;
    void loadProperty() override;
    void updateProperty() override;

protected:
    void _buildPanel() override;
    void _createComponents() override;
    QWidget* _upperComponent() override;

private:
    void _setTitle(int count);

    QWidget* i_pnlStat = nullptr;
    QSplitter* i_splHori = nullptr;
};

} // namespace tovra
