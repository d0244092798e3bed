#pragma once

#include "update/IfUpdateReporter.h"

namespace update {

// The batch mode's reports: every message on the error stream, one a paragraph.
class BatchReporter : public IfUpdateReporter
{
public:
    void showError(const QString& text) override;
    void showInfo(const QString& text) override;
    void beginProgress(const ModuleListReader& list) override;
    void setProgress(int) override {}
    void endProgress() override {}
};

} // namespace update
