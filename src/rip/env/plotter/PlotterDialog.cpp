/*
 * Edits the plotter settings of a cloned printer description through one setup panel. _initPanels
 * hands the clone's plotter object to the panel, which writes every change into it directly. OK
 * checks the two required choices and only then copies the clone into the caller's description.
 */
#include "rip/env/plotter/PlotterDialog.h"

#include "rip/env/plotter/PlotterSetupPanel.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/model/PrinterEnv.h"
#include "rip/notification/MsgIssue.h"
#include "rip/properties/PropPlotter.h"
#include "rip/properties/PropPlotterDialog.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

PlotterDialog::PlotterDialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer)
    : AbPrinterEnvDialog(owner, LiteralLocalizer::getInstance().getString(L(TITLE)), std::move(printer))
{
}

void PlotterDialog::_createContents()
{
    i_pnlSetup = new PlotterSetupPanel(this, L(PNL_SETUP));
    i_mprContents.addComponent(i_pnlSetup);
}

void PlotterDialog::_layoutContents()
{
    i_cmpContents = i_pnlSetup;
}

void PlotterDialog::_initPanels()
{
    // The target must come first: forceDisp returns at once without one, and setting it also fills
    // the combo boxes.
    i_pnlSetup->forceSetTarget(i_envClone->getPropPlotter());
    i_pnlSetup->forceDisp();
}

void PlotterDialog::_processOk()
{
    try {
        const std::shared_ptr<PropPlotter> plotter = i_envClone->getPropPlotter();
        // The panel stores an empty command when the plotter model offers none. Returning here
        // keeps the dialog open and the caller's description unchanged. A description without a
        // plotter object skips both checks.
        if (plotter && plotter->getString(L(PropPlotter::COMMAND)).isEmpty()) {
            MsgIssue::warning(this, MsgLocalizer::getInstance().getString(L(MSG_NO_COMMAND)));
            return;
        }
        // Empty when the chosen command has no step sizes, as stored by the panel's _initStepSize.
        if (plotter && plotter->getString(L(PropPlotter::STEP_SIZE)).isEmpty()) {
            MsgIssue::warning(this, MsgLocalizer::getInstance().getString(L(MSG_NO_STEP_SIZE)));
            return;
        }
        // The argument is the destination, here the description the caller handed in.
        i_envClone->copy(i_envPrn.get());
        _close(QDialog::Accepted);
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

AbPropWindow* PlotterDialog::_getWindowState() const
{
    return &PropPlotterDialog::getInstance();
}

} // namespace rip
