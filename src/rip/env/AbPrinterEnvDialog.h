#pragma once

#include "rip/ui/AbOkCancelDialog.h"

#include <memory>

namespace rip {

class AbPropWindow;
class PrinterEnv;

// The base of the dialogs that edit one printer description: it keeps the description handed
// in and a deep copy made when the dialog opens. A dialog with a state file (_getWindowState)
// is resizable, opens at the stored bounds and stores them when it closes.
class AbPrinterEnvDialog : public AbOkCancelDialog
{
public:
    // Stores the window bounds and saves the state file; true without one.
    bool updateProperty() override;

    std::shared_ptr<PrinterEnv> getPrinter() const { return i_envPrn; }
    std::shared_ptr<PrinterEnv> getClone() const { return i_envClone; }

protected:
    AbPrinterEnvDialog(QWidget* owner, const QString& title, std::shared_ptr<PrinterEnv> printer);

    // Keeps the description and its copy; false without a description.
    bool _concreteInitialize(const std::any& argument) override;
    void _layoutComponents() override;
    // The contents' settings, then the pages given their targets (_initPanels), then the bounds.
    void _loadProperty() override;
    void _processCancel() override;
    // Shows the copy's values in the pages.
    virtual void _initPanels() {}
    // The state file of the window bounds; none by default.
    virtual AbPropWindow* _getWindowState() const { return nullptr; }
    // Stores the bounds and closes with that result.
    void _close(int result);

    std::shared_ptr<PrinterEnv> i_envPrn;
    std::shared_ptr<PrinterEnv> i_envClone;
};

} // namespace rip
