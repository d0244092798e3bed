#pragma once

#include "update/IfUpdateReporter.h"

#include <QMessageBox>

#include <memory>

namespace update {

class ProgressDialog;

// The dialog program's reports: message boxes, the modeless progress dialog and the wait
// cursor. The installation runs on the GUI thread, so the dialog is repainted after every
// module, with a short pause that lets the operator follow it.
class DialogReporter : public IfUpdateReporter
{
public:
    static constexpr int MODULE_PAUSE_MS = 100;

    DialogReporter();
    ~DialogReporter() override;

    void showError(const QString& text) override;
    void showInfo(const QString& text) override;
    void beginProgress(const ModuleListReader& list) override;
    void setProgress(int position) override;
    void endProgress() override;

    void setModulePause(int ms) { i_nPauseMs = ms; }
    ProgressDialog* progressDialog() const { return i_progress.get(); }

protected:
    // Shows one message box; tests record the message instead.
    virtual void message(QMessageBox::Icon icon, const QString& text);

private:
    std::unique_ptr<ProgressDialog> i_progress;
    bool i_bWaitCursor = false;
    int i_nPauseMs = MODULE_PAUSE_MS;
};

} // namespace update
