#include "rip/printer/PrnCmdControlers.h"

#include "cmn/util/MessageFormat.h"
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

void PrnCmdControlers::disposeInstance()
{
    QMutexLocker lock(&c_lock);
    c_snglThis.reset();
}

QString PrnCmdControlers::_key(int printerNo)
{
    return cmn::MessageFormat::format(QString::fromLatin1(KEY_PATTERN), printerNo);
}

PrnCmdControler* PrnCmdControlers::getControler(int printerNo)
{
    try {
        const QString key = _key(printerNo);
        QMutexLocker lock(&i_lock);
        if (const auto it = i_ctlrPrnCmd_m.constFind(key); it != i_ctlrPrnCmd_m.constEnd())
            return it->get();
        auto controler = std::make_shared<PrnCmdControler>(printerNo);
        i_ctlrPrnCmd_m.insert(key, controler);
        return controler.get();
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return nullptr;
    }
}

bool PrnCmdControlers::isExistControler(int printerNo) const
{
    QMutexLocker lock(&i_lock);
    return i_ctlrPrnCmd_m.contains(_key(printerNo));
}

void PrnCmdControlers::disposeControler(int printerNo)
{
    QMutexLocker lock(&i_lock);
    if (std::shared_ptr<PrnCmdControler> gone = i_ctlrPrnCmd_m.take(_key(printerNo)))
        i_ctlrRetired_l.append(std::move(gone));
}

} // namespace rip
