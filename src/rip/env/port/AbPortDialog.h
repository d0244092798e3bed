#pragma once

#include "rip/env/port/IfPortChangeObserver.h"
#include "rip/env/AbPrinterEnvDialog.h"

#include <QList>
#include <QtGlobal>

class QTabWidget;

namespace rip {

class AbPortPanel;

// The base of the port dialogs: a tabbed pane of port pages made by class name, with the
// window bounds of the port dialog's state file.
class AbPortDialog : public AbPrinterEnvDialog, public IfPortChangeObserver
{
public:
    static constexpr const char* TAB_PROP = "tp_______";
    static constexpr const char* PNL_1284 = "pl___c502";
    static constexpr const char* PNL_1394 = "pl___c501";
    static constexpr const char* PNL_FILE = "pl___c505";
    static constexpr const char* PNL_USB2 = "pl___c507";
    static constexpr const char* PNL_USBP = "pl___c504";
    // The class names of the pages and of the single-port dialogs, by port description.
    static constexpr const char* PTN_PANEL = "zorvik.rip.env.port.Port{0}Panel";
    static constexpr const char* PTN_DIALOG = "zorvik.rip.env.port.Port{0}Dialog";

    QTabWidget* getTabbedPane() const { return i_tabProp; }
    const QList<AbPortPanel*>& getPanels() const { return i_pnlPort_l; }

protected:
    using AbPrinterEnvDialog::AbPrinterEnvDialog;

    // The page of a port kind, built and added to the pane; null (the failure handed to the
    // exception handler) when it cannot be made.
    AbPortPanel* _createPortPanel(const QString& name, qint32 portCode, IfPortChangeObserver* observer,
                                  QTabWidget* pane);
    AbPropWindow* _getWindowState() const override;

    QTabWidget* i_tabProp = nullptr;
    QList<AbPortPanel*> i_pnlPort_l;
};

} // namespace rip
