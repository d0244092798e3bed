#pragma once

#include "rip/env/AbPrinterEnvDialog.h"

#include <memory>

namespace rip {

class PlotterSetupPanel;
class PrinterEnv;

// The cutting-plotter dialog of a printer description: its one page edits the plotter file of
// a deep copy; OK (with a command and a step size chosen) copies the copy into the description
// handed in, Cancel leaves it unchanged. Nothing is saved here. The window bounds come from and
// go to the plotter dialog's state file.
//
// Open it with AbOkDialog::open<PlotterDialog>(owner, description).
class PlotterDialog final : public AbPrinterEnvDialog
{
public:
    static constexpr const char* TITLE = "c600";
    static constexpr const char* PNL_SETUP = "pl____det";
    static constexpr const char* MSG_NO_COMMAND = "EJ0_ENV083_NO_COMMAND";
    static constexpr const char* MSG_NO_STEP_SIZE = "EJ0_ENV084_NO_STEP_SIZE";

    PlotterDialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer);

    PlotterSetupPanel* getPanel() const { return i_pnlSetup; }

protected:
    void _createContents() override;
    void _layoutContents() override;
    void _processOk() override;
    void _initPanels() override;
    AbPropWindow* _getWindowState() const override;

private:
    PlotterSetupPanel* i_pnlSetup = nullptr;
};

} // namespace rip
