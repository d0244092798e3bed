#pragma once

#include <QRecursiveMutex>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

namespace rip {

class AbPropOutPort;
class PortControler;
class PrnCmdIo;

// The direct commands the workstation gives one printer outside a print job: heater
// temperatures and the automatic power-off. Sent through the printer-command binding over the
// printer's current port, one at a time per printer. The binding reports the reason of a
// failure to the message component given with the command; afterwards the binding's own
// component is back in place, whatever the command gave.
class PrnCmdControler final {
public:
    // A heater the command leaves as it is.
    static constexpr int HEATER_UNCHANGED = -1;

    explicit PrnCmdControler(int printerNo);
    ~PrnCmdControler();
    PrnCmdControler(const PrnCmdControler&) = delete;
    PrnCmdControler& operator=(const PrnCmdControler&) = delete;

    int getPrinterNo() const { return i_nmPrn; }

    // The pre-heater and the print heater (HEATER_UNCHANGED for one not set); true when the
    // printer took every temperature given.
    bool setHeaterTemp(int first, int second, QWidget* component);
    // Pre-heater, print heater and after-heater at once.
    bool setHeaterTempVxl3(int first, int second, int third, QWidget* component);
    // Power-off after the environment's power-off time in minutes (5 by default).
    bool setPowerOff(QWidget* component);

    // Where the binding reports outside a command.
    QWidget* getMessageComponent() const;

private:
    // One command on the current port with the component in place.
    bool _command(QWidget* component, const std::function<int(PrnCmdIo&, AbPropOutPort&)>& call);

    QRecursiveMutex i_lock;
    int i_nmPrn;
    PortControler* i_ctlrPort;
    std::unique_ptr<PrnCmdIo> i_procIo;
};

} // namespace rip
