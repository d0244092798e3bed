#pragma once

#include "update/ModuleInstaller.h"
#include "update/UpdaterOptions.h"

#include <QDialog>

#include <optional>

class QAction;
class QLabel;

namespace update {

class IfUpdateReporter;

// The main dialog: the update's caption and message with "OK" and "Cancel". "OK" ends the
// dialog and runs the installation work; "Cancel" (or closing the window) changes nothing.
// The about box is reached from the window menu (the context menu of the dialog, also on
// Alt+Space).
class UpdateDialog : public QDialog
{
public:
    // Control names.
    static constexpr const char* MESSAGE = "message1006";
    static constexpr const char* OK_BUTTON = "ok1";
    static constexpr const char* CANCEL_BUTTON = "cancel2";
    static constexpr const char* ABOUT_ACTION = "about16";

    UpdateDialog(UpdaterOptions options, IfUpdateReporter& reporter, QWidget* parent = nullptr);
    void build();

    QAction* aboutAction() const { return i_about; }
    // The installation's result once "OK" ran it.
    std::optional<ModuleInstaller::Result> installResult() const { return i_result; }

private:
    void onOk();
    void onWindowMenu(const QPoint& at);

    UpdaterOptions i_options;
    IfUpdateReporter& i_reporter;
    QLabel* i_message = nullptr;
    QAction* i_about = nullptr;
    std::optional<ModuleInstaller::Result> i_result;
};

} // namespace update
