#include "rip/properties/AbPrnDependXmlProperty.h"

#include <QMutex>
#include <QMutexLocker>

namespace rip {

namespace {
QMutex c_binderLock;
AbPrnDependXmlProperty::PrinterBinder& binder()
{
    static AbPrnDependXmlProperty::PrinterBinder b;
    return b;
}
} // namespace

void AbPrnDependXmlProperty::setPrinterBinder(PrinterBinder b)
{
    QMutexLocker lock(&c_binderLock);
    binder() = std::move(b);
}

void AbPrnDependXmlProperty::setPrinter(int printerNo)
{
    PrinterBinder b;
    {
        QMutexLocker lock(&c_binderLock);
        b = binder();
    }
    const Binding found = b ? b(printerNo) : Binding{};
    QMutexLocker lock(&getLock());
    i_nmPrn = printerNo;
    i_propModel = found.model;
    i_ctlrStat = found.stat;
    i_ctlrArea = found.area;
}

int AbPrnDependXmlProperty::getPrinterNo() const
{
    QMutexLocker lock(&getLock());
    return i_nmPrn;
}

std::shared_ptr<AbXmlProperty> AbPrnDependXmlProperty::clone() const
{
    std::shared_ptr<AbXmlProperty> c = AbXmlProperty::clone();
    auto* p = dynamic_cast<AbPrnDependXmlProperty*>(c.get());
    const int n = getPrinterNo();
    if (p && n > 0) p->setPrinter(n);
    return c;
}

} // namespace rip
