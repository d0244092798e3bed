#pragma once

#include "cmn/widgets/IfTableOwner.h"
#include "rip/ui/AbMappablePanel.h"

#include <QPointer>

#include <memory>
#include <optional>

class QThread;

namespace rip {
class PrinterEnv;
}

namespace tovra {

class PrnManageWindow;

// The printer table of the management window with its buttons: register a new printer, remove
// the selected one, open the selected one's properties (also by a double click on its row).
// In environment mode register and remove are disabled, and properties only works for a
// printer of a cutting model.
//
// Registering and removing run on a worker thread of their own; the window is disabled and
// the hot-folder-changing mark is set for their whole duration, and every widget change they
// make is posted to the GUI thread.
class PrinterPanel final : public rip::AbMappablePanel, public cmn::IfTableOwner
{
public:
    static constexpr const char* TBL_PRN = "tl_______";
    static constexpr const char* BTN_ADD = "bt822o006";
    static constexpr const char* BTN_DEL = "bt823o007";
    static constexpr const char* BTN_PORT = "bt821o048";
    static constexpr const char* MSG_MAX_OVER = "EJ0_ENV075_MAX_OVER";
    static constexpr const char* MSG_FINISH = "IJ0_MSC005_FINISH";
    static constexpr const char* MSG_REMOVE = "IJ1_MSC007_REMOVE";
    static constexpr const char* MSG_JOB_DEL_TOO = "IJ1_ENV082_JOB_DEL_TOO";
    static constexpr const char* MSG_CONFIRM_OK = "CJ0_MSC003_OK";

    // Built at once; the buttons enabled for the mode.
    PrinterPanel(PrnManageWindow* window, const QString& name, bool envMode);
    ~PrinterPanel() override;

    using rip::AbMappablePanel::update;

    QTableView* getTable() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

    // Whether a registration or removal thread is running.
    bool isChanging() const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    std::optional<int> _getSelectedPrinterNo() const;
    void _setEnabled();
    void _processRegister();
    void _processRemove();
    void _processProperty();
    // Runs a call on the GUI thread, later, when the panel still exists then; callable from any
    // thread.
    using Poster = std::function<void(std::function<void()>)>;
    // Marks the change, disables the window, starts the bar, then runs the work on a new
    // thread; the end (bar, enabling, mark) is posted back when it is done.
    void _startChange(std::function<void(const Poster&)> work);
    // The work of the threads: the model controller's step, then the table and the pane.
    void _register(const std::shared_ptr<rip::PrinterEnv>& printer, const Poster& post);
    void _remove(int printerNo, const Poster& post);

    PrnManageWindow* i_mdtrRoot;
    bool i_bEnvMode;
    QPointer<QThread> i_thrChange;
};

} // namespace tovra
