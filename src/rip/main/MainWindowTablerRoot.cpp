/*
 * Passes the job tabler's calls on to the main window, which it holds by reference and so must not
 * outlive. Setting a progress view is the one call that goes through the panel of a printer
 * instead.
 */
#include "rip/main/MainWindowTablerRoot.h"

#include "cmn/widgets/GuidancePane.h"
#include "rip/main/AbMainWindow.h"
#include "rip/main/exec/AbExecJobPanel.h"

namespace rip {

void MainWindowTablerRoot::updateJobCount()
{
    i_mdtrRoot.updateJobCount();
}

void MainWindowTablerRoot::setProgressView(int printerNo, const QDateTime& key)
{
    // A printer number that has no panel is passed over without a message.
    if (AbExecJobPanel* panel = i_mdtrRoot.getPrinterPanel(printerNo))
        panel->setProgressView(key);
}

void MainWindowTablerRoot::clearProgressView(int printerNo)
{
    i_mdtrRoot.clearProgressView(printerNo);
}

void MainWindowTablerRoot::reportExecJobCountChanged(int printerNo)
{
    i_mdtrRoot.reportExecJobCountChanged(printerNo);
}

int MainWindowTablerRoot::getProgress() const
{
    return i_mdtrRoot.getProgress();
}

void MainWindowTablerRoot::setProgress(int value)
{
    i_mdtrRoot.setProgress(value);
}

QWidget* MainWindowTablerRoot::getGuidance() const
{
    return i_mdtrRoot.getGuidance();
}

} // namespace rip
