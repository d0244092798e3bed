#pragma once

#include <QString>

namespace update {

class ModuleListReader;

// Where the installation work reports: message boxes and the progress dialog in the dialog
// program, the error stream in batch mode, a recorder in tests.
class IfUpdateReporter
{
public:
    virtual ~IfUpdateReporter() = default;

    virtual void showError(const QString& text) = 0;
    virtual void showInfo(const QString& text) = 0;
    // The work starts: show the progress (its range is "ProcessCount" of the settings).
    virtual void beginProgress(const ModuleListReader& list) = 0;
    // One more module is ready.
    virtual void setProgress(int position) = 0;
    // The work has ended, well or not.
    virtual void endProgress() = 0;
};

} // namespace update
