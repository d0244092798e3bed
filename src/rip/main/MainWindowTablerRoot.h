#pragma once

#include "rip/main/table/IfJobTablerRoot.h"

namespace rip {

class AbMainWindow;

// The main window as its job tabler sees it: the job count of the list tab, the progress views
// and job counts of the printer tabs, the progress bar and the guidance pane.
class MainWindowTablerRoot final : public IfJobTablerRoot
{
public:
    explicit MainWindowTablerRoot(AbMainWindow& window) : i_mdtrRoot(window) {}

    void updateJobCount() override;
    void setProgressView(int printerNo, const QDateTime& key) override;
    void clearProgressView(int printerNo) override;
    void reportExecJobCountChanged(int printerNo) override;
    int getProgress() const override;
    void setProgress(int value) override;
    QWidget* getGuidance() const override;

private:
    AbMainWindow& i_mdtrRoot;
};

} // namespace rip
