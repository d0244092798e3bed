#pragma once

#include "rip/ui/AbMappableDialog.h"

#include <functional>
#include <memory>

class QProgressBar;
class QSplitter;

namespace cmn {
class GuidancePane;
}

namespace tovra {

class PrinterPanel;
class PrinterTabler;

// The printer management window: the printer table with its register, remove and properties
// buttons, a message pane under it, a close button and a progress bar. In the printer-
// management start mode it is the whole program and closing it ends the program with exit
// code 0; in environment mode (from the running workstation) only the properties of cutting
// models can be changed and closing it only closes it. While a registration or removal runs
// the window is disabled and does not close.
//
// Made through the class registry ("zorvik.tovra.model.PrnManageWindow", built at once) by the
// model controller, which also sends its messages to the window's pane.
class PrnManageWindow final : public rip::AbMappableDialog
{
public:
    static constexpr const char* TITLE = "w008";
    static constexpr const char* PNL_TOP = "pl______t";
    static constexpr const char* PNL_PRN = "pl______p";
    static constexpr const char* SPN_GUID = "sp100____";
    static constexpr const char* SPL_VERT = "pp______v";
    static constexpr const char* BTN_CLOS = "bt820o030";
    static constexpr const char* PRB_PROC = "pb100____";
    static constexpr int GUIDE_LINES = 100;
    static constexpr int GUIDE_HEIGHT = 50;

    // How the start mode ends the program; by default the application's event loop ends with
    // the code. Tests put their own in place; an empty function restores the default.
    using ExitHook = std::function<void(int code)>;
    static void setExitHook(ExitHook hook);

    PrnManageWindow(QWidget* owner, bool envMode);
    ~PrnManageWindow() override;

    using rip::AbMappableDialog::update;

    bool isEnvMode() const { return i_bEnvMode; }
    cmn::GuidancePane* getGuidance() const { return i_pneGuide; }
    QProgressBar* getProgressBar() const;
    PrinterTabler* getTabler() const { return i_tbrPrn.get(); }
    PrinterPanel* getPrinterPanel() const { return i_pnlPrn; }

    void showAdvice(const QString& text);
    void showError(const QString& text);
    void showInfo(const QString& text);
    void showQuietInfo(const QString& text);
    void showWarning(const QString& text);

    // Disables the whole window while a printer is being changed.
    void reportPrinterChanging(bool changing);
    void startProgress();
    void stopProgress();

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    // Stores the bounds, the divider and the column widths; the result of saving the file.
    bool updateProperty() override;

    // The close box (and Escape) close as the close button does.
    void reject() override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _loadProperty() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void _buildTable();
    void _processCloseActionPerformed();

    bool i_bEnvMode;
    PrinterPanel* i_pnlPrn = nullptr;
    cmn::GuidancePane* i_pneGuide = nullptr;
    QSplitter* i_splVert = nullptr;
    std::unique_ptr<PrinterTabler> i_tbrPrn;
};

} // namespace tovra
