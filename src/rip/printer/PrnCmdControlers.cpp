/*
 * Holds the single registry and makes a printer's command controller when it is first asked for;
 * c_lock guards only the registry pointer, while the controllers sit in a PrinterControlerMap.
 */
#include "rip/printer/PrnCmdControlers.h"

#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/printer/PrnCmdControler.h"

#include <QMutexLocker>

namespace rip {

namespace {
QMutex c_lock;
std::unique_ptr<PrnCmdControlers> c_snglThis;
} // namespace

PrnCmdControlers& PrnCmdControlers::getInstance()
{
    QMutexLocker lock(&c_lock);
    if (!c_snglThis)
        c_snglThis.reset(new PrnCmdControlers());
    return *c_snglThis;
}

// Destroys the registry together with its map, so a reference from an earlier getInstance must not
// be used afterwards.
void PrnCmdControlers::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

PrnCmdControler* PrnCmdControlers::getControler(int printerNo)
{
    try {
        return i_ctlrPrnCmd_m.get(printerNo, [](int n) { return std::make_shared<PrnCmdControler>(n); });
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

bool PrnCmdControlers::isExistControler(int printerNo) const
{
    return i_ctlrPrnCmd_m.contains(printerNo);
}

void PrnCmdControlers::disposeControler(int printerNo)
{
    i_ctlrPrnCmd_m.dispose(printerNo);
}

} // namespace rip
