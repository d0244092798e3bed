#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace rip {

class AbPrnStatControler;

// The process-wide registry of the printers' status controllers, keyed by the printer number
// as two digits, and the flag that lets only one printer's status be read at a time.
class PrnStatControlers final {
public:
    static constexpr const char* KEY_PATTERN = "{0,number,##00}";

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
    static void disposeInstance();
    static bool isExistInstance();

    static bool isStatusGetting();
    static void setStatusGetting(bool getting);

    // The printer's controller: the registered one, else one made for it (null when none can
    // be made).
    AbPrnStatControler* getControler(int printerNo);
    bool isExistControler(int printerNo);
    void disposeControler(int printerNo);

    // How a controller is made for a printer (the product variant's controller class).
    using Factory = std::function<std::shared_ptr<AbPrnStatControler>(int printerNo)>;
    static void setControlerFactory(Factory factory);

private:
    PrnStatControlers() = default;
    static QString _key(int printerNo);

    static std::atomic<bool> c_bStatusGetting;
    QMutex i_lock;
    QMap<QString, std::shared_ptr<AbPrnStatControler>> i_ctlrStat_m;
};

} // namespace rip
