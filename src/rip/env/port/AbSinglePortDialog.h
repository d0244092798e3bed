#pragma once

#include "rip/env/port/AbPortDialog.h"

#include <memory>

namespace rip {

class PrinterEnv;

// A port dialog of one port kind for one printer description. The page edits a deep copy of
// the description; OK first writes the driver settings of a registry-keeping kind (a failed
// write is shown and the dialog stays open with nothing taken over), then copies the edited
// copy into the description handed in. Cancel leaves the description as it was. Nothing is
// saved to the port files here.
//
// Open it with AbOkDialog::open<Port1284Dialog>(owner, description) or build() and exec().
class AbSinglePortDialog : public AbPortDialog
{
public:
    static constexpr const char* TITLE = "w010";
    // Shown when the port driver settings could not be written.
    static constexpr const char* MSG_REGISTRY = "EJ0_ENV091_PORT_REGISTRY";

    AbPortPanel* getPanel() const { return i_pnlPort_l.isEmpty() ? nullptr : i_pnlPort_l.first(); }

    void reportCurrentPortChanged(AbPortPanel*) override {}

protected:
    AbSinglePortDialog(QWidget* owner, std::shared_ptr<PrinterEnv> printer, qint32 portCode, const char* panelName);

    void _createContents() override;
    void _layoutContents() override;
    void _processOk() override;
    // Gives each page the copy's port set of its kind and shows it.
    void _initPanels() override;

    qint32 i_cdPort;
    QString i_sPanel;
};

} // namespace rip
