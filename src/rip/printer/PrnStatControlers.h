#pragma once

#include "rip/instance/PrinterControlerMap.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QWidget;

namespace rip {

class AbPrnStatControler;

// The process-wide registry of the printers' status controllers, keyed by the printer number
// as two digits, and the flag that lets only one printer's status be read at a time.
//
// The first getInstance makes a controller for every registered printer and reads each
// printer's status once (the port initialisation); callers of getInstance wait meanwhile.
// Controllers are made by class name: "zorvik.<package>.printer.PrnStatControler" with the
// printer number (the product variant registers it), or by the factory a test installs.
class PrnStatControlers final {
public:
    static constexpr const char* PTN_CONTROLER = "zorvik.{0}.printer.PrnStatControler";

    // The flag is taken and given back by one reading only: the reading that took it clears it
    // on every way out, and a reading that found it taken clears nothing.
    class StatusReading final {
    public:
        StatusReading();
        ~StatusReading();
        StatusReading(const StatusReading&) = delete;
        StatusReading& operator=(const StatusReading&) = delete;
        // False: another printer's status is being read.
        bool isOwner() const { return i_bOwner; }

    private:
        bool i_bOwner;
    };

    static PrnStatControlers& getInstance();
    // Forgets the registry; it stops nothing, and the controllers it made stay valid for the
    // callers that still hold them (the next getInstance makes new ones).
    static void disposeInstance();
    static bool isExistInstance();

    static bool isStatusGetting();
    static void setStatusGetting(bool getting);

    // The printer's controller: the registered one, else one made (without its port
    // initialisation) and registered; null when none can be made. It stays valid to the end of
    // the process (disposeControler and disposeInstance only forget it).
    AbPrnStatControler* getControler(int printerNo);
    bool isExistControler(int printerNo);
    void disposeControler(int printerNo);

    // Every controller's status panel enabled or disabled.
    void enableStatusView(bool enable);
    // Every controller refreshed with the component; true only when all succeeded.
    bool refreshStatus(QWidget* component);
    // Periodic polling of every controller stopped.
    void stopPeriodicalUpdate();

    // How a controller is made for a printer (tests; empty: by class name). The factory's
    // controller is initialised (init) by the registry.
    using Factory = std::function<std::shared_ptr<AbPrnStatControler>(int printerNo)>;
    static void setControlerFactory(Factory factory);
    static QString getControlerClassName();

private:
    PrnStatControlers() = default;
    // A new controller, initialised; null when none can be made.
    static std::shared_ptr<AbPrnStatControler> _makeControler(int printerNo);
    static std::atomic<bool> c_bStatusGetting;
    PrinterControlerMap<AbPrnStatControler> i_ctlrStat_m;
};

} // namespace rip
