#pragma once

#include <QDateTime>

class QWidget;

namespace rip {

// What the job tabler asks of the main window that owns it: the job count of the job list
// tab, the progress views and job counts of the execution tabs, the progress bar while the
// job list is filled, and the pane its messages go to. The tabler calls it on the GUI thread
// only.
class IfJobTablerRoot
{
public:
    virtual ~IfJobTablerRoot() = default;

    virtual void updateJobCount() = 0;
    // Shows, on the printer's execution tab, the progress view of the running job structure
    // registered under the key.
    virtual void setProgressView(int printerNo, const QDateTime& key) = 0;
    virtual void clearProgressView(int printerNo) = 0;
    virtual void reportExecJobCountChanged(int printerNo) = 0;
    virtual int getProgress() const = 0;
    virtual void setProgress(int value) = 0;
    // Where messages go (null: a box without parent).
    virtual QWidget* getGuidance() const = 0;
};

} // namespace rip
