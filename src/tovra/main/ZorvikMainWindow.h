#pragma once

#include "rip/main/AbMainWindow.h"

namespace tovra {

// The workstation's main window (class name "zorvik.tovra.main.ZorvikMainWindow"): the
// variant's actions and menus, the job tabler, the job list tab and one execution tab per
// registered printer, its title and icon.
class ZorvikMainWindow final : public rip::AbMainWindow
{
public:
    explicit ZorvikMainWindow(const QString& vendor) : AbMainWindow(vendor) {}

protected:
    void _buildAction() override;
    void _buildMenu() override;
    void _buildTable() override;
    void _createComponents() override;
    rip::AbExecJobPanel* _createPrinterPanel(int printerNo) override;
    void _processTabChanged(QWidget* source) override;
    void _setIcon() override;
    void _setTitle() override;
};

} // namespace tovra
