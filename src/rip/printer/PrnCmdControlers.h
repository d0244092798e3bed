#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

namespace rip {

class PrnCmdControler;

// The process-wide registry of the printers' command controllers, keyed by the printer number
// as two digits, each made on its first request.
class PrnCmdControlers final {
public:
    static constexpr const char* KEY_PATTERN = "{0,number,##00}";

    static PrnCmdControlers& getInstance();
    static void disposeInstance();

    // The printer's controller (one per printer, also when several threads ask at once); null
    // when it cannot be made. It stays valid until disposeInstance.
    PrnCmdControler* getControler(int printerNo);
    bool isExistControler(int printerNo) const;
    void disposeControler(int printerNo);

private:
    PrnCmdControlers() = default;
    static QString _key(int printerNo);

    mutable QMutex i_lock;
    QMap<QString, std::shared_ptr<PrnCmdControler>> i_ctlrPrnCmd_m;
    QList<std::shared_ptr<PrnCmdControler>> i_ctlrRetired_l;
};

} // namespace rip
