#include "rip/printer/AbPrnStatControler.h"

#include "rip/dll/PrnStatIo.h"
#include "rip/exception/SimpleExceptionHandler.h"
#include "rip/printer/AbPrnStat.h"
#include "rip/printer/PrnStatControlers.h"

#include <QMutexLocker>

namespace rip {

AbPrnStatControler::AbPrnStatControler() = default;

AbPrnStatControler::AbPrnStatControler(qint32 printerNo)
    : i_nmPrn(printerNo), i_procIo(std::make_unique<PrnStatIo>(printerNo))
{
}

AbPrnStatControler::~AbPrnStatControler() = default;

bool AbPrnStatControler::getStatusInkset(const QString&, DbRecords&)
{
    return false;
}

bool AbPrnStatControler::isPrinting()
{
    QMutexLocker lock(&i_lock);
    return i_bPrinting;
}

void AbPrnStatControler::setPrinting(bool printing)
{
    QMutexLocker lock(&i_lock);
    i_bPrinting = printing;
}

bool AbPrnStatControler::_readStatus(QWidget* component, const QString& modelCode, AbPropOutPort& port, bool heaters,
                                     bool ledPointer, int inkSlots, int maxInksets, int heaterCount)
{
    QMutexLocker lock(&i_lock);
    if (!i_procIo || !i_statPrn)
        return false;
    const PrnStatControlers::StatusReading reading;
    if (!reading.isOwner())
        return false;
    QWidget* const saved = i_procIo->getMessageComponent();
    try {
        i_procIo->setMessageComponent(component);
        const QString model = i_statPrn->getModelString();
        const int status =
            i_procIo->getRefreshedStatus(modelCode, port, *i_statPrn, model.isEmpty(), true, true, true, true, true,
                                         heaters, ledPointer, true, inkSlots, maxInksets, heaterCount);
        i_procIo->setMessageComponent(saved);
        i_statPrn->setStatusReady(status == AbRipNativeParent::NATIVE_SUCCESS);
        return status == AbRipNativeParent::NATIVE_SUCCESS;
    } catch (...) {
        i_procIo->setMessageComponent(saved);
        i_statPrn->setStatusReady(false);
        return SimpleExceptionHandler::getInstance().handleCurrentException();
    }
}

} // namespace rip
