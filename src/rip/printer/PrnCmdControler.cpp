/*
 * Sends heater and power-off commands to one printer and turns each outcome into a bool. The
 * public commands wrap their binding call in a lambda and hand it to _command, which takes the
 * lock, looks up the current port and lends the binding the caller's message component for the
 * call. Exceptions pass through _command and end at SimpleExceptionHandler in the public method.
 */
#include "rip/printer/PrnCmdControler.h"

#include "cmn/exception/ExceptionUtil.h"
#include "rip/dll/PrnCmdIo.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/port/PortControler.h"
#include "rip/port/PortControlers.h"
#include "rip/properties/AbPropOutPort.h"
#include "rip/properties/XmlEnv.h"

#include <QMutexLocker>

namespace rip {

namespace {
// The power-off time when the environment names none.
constexpr int DEFAULT_POWER_OFF_MINUTES = 5;
} // namespace

PrnCmdControler::PrnCmdControler(int printerNo)
    : i_nmPrn(printerNo), i_ctlrPort(PortControlers::getInstance().getControler(printerNo)),
      i_procIo(std::make_unique<PrnCmdIo>(printerNo))
{
}

PrnCmdControler::~PrnCmdControler() = default;

QWidget* PrnCmdControler::getMessageComponent() const
{
    return i_procIo->getMessageComponent();
}

// False covers both a printer without a current port, where call never runs, and a result other
// than NATIVE_SUCCESS. The lock is held throughout, since the binding has a single message
// component that a second command would overwrite.
bool PrnCmdControler::_command(QWidget* component, const std::function<int(PrnCmdIo&, AbPropOutPort&)>& call)
{
    QMutexLocker lock(&i_lock);
    // The shared_ptr keeps the port set alive until the call returns, even if the current port
    // changes meanwhile.
    const std::shared_ptr<AbPropOutPort> port = i_ctlrPort ? i_ctlrPort->getCurrentPortProperty() : nullptr;
    if (!port)
        return false;
    QWidget* const saved = i_procIo->getMessageComponent();
    i_procIo->setMessageComponent(component);
    int result = AbRipNativeParent::NATIVE_FAILED;
    try {
        result = call(*i_procIo, *port);
    } catch (...) {
        i_procIo->setMessageComponent(saved);
        throw;
    }
    i_procIo->setMessageComponent(saved);
    return result == AbRipNativeParent::NATIVE_SUCCESS;
}

bool PrnCmdControler::setHeaterTemp(int first, int second, QWidget* component)
{
    try {
        return _command(component, [first, second](PrnCmdIo& io, AbPropOutPort& port) {
            const int temperatures[] = {first, second};
            // The heaters go out one by one and the first failure ends the loop; a heater set
            // before it is not set back. With first -1 and second 45, heater 0 is skipped and
            // heater 1 gets 45. With both -1 nothing is sent and the result is success.
            for (int heater = 0; heater < 2; ++heater) {
                if (temperatures[heater] == HEATER_UNCHANGED)
                    continue;
                const int result = io.setHeaterTemp(port, heater, temperatures[heater]);
                if (result != AbRipNativeParent::NATIVE_SUCCESS)
                    return result;
            }
            return AbRipNativeParent::NATIVE_SUCCESS;
        });
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool PrnCmdControler::setHeaterTempVxl3(int first, int second, int third, QWidget* component)
{
    try {
        return _command(component, [first, second, third](PrnCmdIo& io, AbPropOutPort& port) {
            return io.setHeaterTempVxl3(port, first, second, third);
        });
    } catch (...) {
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

bool PrnCmdControler::setPowerOff(QWidget* component)
{
    try {
        int minutes = DEFAULT_POWER_OFF_MINUTES;
        if (const XmlEnv* env = XmlEnv::getInstance())
            minutes = env->getPrinterPowerOffTimer().value_or(DEFAULT_POWER_OFF_MINUTES);
        if (!_command(component, [minutes](PrnCmdIo& io, AbPropOutPort& port) { return io.setPowerOff(port, minutes); }))
            cmn::ExceptionUtil::abnormalReturn(QStringLiteral("power-off of printer %1 refused").arg(i_nmPrn));
        return true;
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return false;
    }
}

} // namespace rip
