#pragma once

#include "rip/printer/AbPrnStatControler.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace tovra {

// The workstation's printer status controller: the status controller of rip with the
// printer's status panel. The panel class is found by name, "StatPanel" + model key in this
// package ("zorvik.tovra.printer.StatPanel010201"), registered as a window class of base
// QWidget with the constructor arguments (component name, printer description, this
// controller, port controller); a model without one has no panel.
class PrnStatControler final : public rip::AbPrnStatControler {
public:
    // The panel's component name ({0} the printer number).
    static constexpr const char* PNL_STAT = "pl____s{0,number,##00}";
    static constexpr const char* PTN_PANEL = "zorvik.{0}.printer.StatPanel{1}{2}";
    // The component name of the media page of the panel.
    static constexpr const char* TAB_MEDIA = "pl___c203";
    static constexpr const char* MSG_MEDIA_WIDTH_ZERO = "AJ1_EDT106_MEDIA_WIDTH_ZERO_MP";

    explicit PrnStatControler(int printerNo);
    ~PrnStatControler() override;

    // Makes the panel, keeps it and gives it (null when none can be made).
    QWidget* createStatusView() override;
    QWidget* getStatusView() const override;
    void closeStatusView() override;
    void disposeStatusView() override;
    // On the GUI thread.
    void enableStatusView(bool enable) override;
    // Roll-fed models: the main window shows this printer's panel on its media page.
    void showMediaStatusView() override;
    QString getInvalidMediaMessage() const override;
    QString getStatusPanelDesc() const;

    // How the main window brings a printer's panel to the front (installed by the main window).
    using PanelActivator = std::function<void(int printerNo)>;
    static void setPanelActivator(PanelActivator activator);

private:
    QPointer<QWidget> i_pnlStat;
};

} // namespace tovra
