#pragma once

#include <QString>
#include <QtGlobal>

namespace rip {

// What work on a worker thread (backup, restore) uses of the main window: its message lines,
// the progress indicator of its status bar, its enabled state and the method it shows. The
// main window implements it and hands every widget change to the GUI thread; none of these
// calls waits for the operator. Headless runs get HeadlessMainWindow (MainWindow::getIfMainWindow).
class IfMainWindow
{
public:
    virtual ~IfMainWindow() = default;

    virtual void showAdvice(const QString& text) = 0;
    virtual void showInfo(const QString& text) = 0;
    virtual void showQuietInfo(const QString& text) = 0;
    virtual void showWarning(const QString& text) = 0;

    // The progress indicator: startProgress shows it running without a value (indeterminate),
    // stopProgress ends that, clearProgress sets it back to 0, setProgress shows a percentage.
    virtual void startProgress() = 0;
    virtual void stopProgress() = 0;
    virtual void clearProgress() = 0;
    virtual void setProgress(qint32 percent) = 0;
    virtual qint32 getProgress() const = 0;
    virtual bool isProgressIndeterminate() const = 0;

    // Shows done x 100 / all (single precision, truncated) when that is more than is shown.
    void setProgressIfLarger(qint64 done, qint64 all)
    {
        if (all <= 0)
            return;
        const qint32 percent = static_cast<qint32>(static_cast<float>(done) * 100.0f / static_cast<float>(all));
        if (percent > getProgress())
            setProgress(percent);
    }
    // The end of a piece of work: the indicator stopped and cleared, the window enabled.
    void endWork()
    {
        stopProgress();
        clearProgress();
        setWindowEnabled(true);
    }

    // Disables or enables the whole window.
    virtual void setWindowEnabled(bool enabled) = 0;
    // The job method shown (0 to 3).
    virtual qint32 getMethod() const = 0;
};

} // namespace rip
