#include "rip/model/AbModelControler.h"

#include "cmn/util/MessageFormat.h"
#include "rip/model/PrinterEnv.h"
#include "rip/properties/AbPropModel.h"

namespace rip {

std::shared_ptr<PrinterEnv> AbModelControler::getPrinter(int printerNo) const
{
    QMutexLocker lock(&i_lock);
    return i_envPrn_m.value(printerNo);
}

std::shared_ptr<AbPropModel> AbModelControler::getModelProperty(const QString& code, const QString& subCode) const
{
    const QString key = _getModelKey(code, subCode);
    QMutexLocker lock(&i_lock);
    return i_propModel_m.value(key);
}

std::shared_ptr<AbPropModel> AbModelControler::getModelProperty(int printerNo) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    return printer ? getModelProperty(*printer) : nullptr;
}

std::shared_ptr<AbPropModel> AbModelControler::getModelProperty(const PrinterEnv& printer) const
{
    return getModelProperty(printer.getCode(), printer.getSubCode());
}

QList<int> AbModelControler::getPrinterNoIterator() const
{
    QMutexLocker lock(&i_lock);
    return i_envPrn_m.keys();
}

std::optional<ModelItem> AbModelControler::getModelItem(int printerNo) const
{
    const std::shared_ptr<PrinterEnv> printer = getPrinter(printerNo);
    if (!printer)
        return std::nullopt;
    return ModelItem(printer->getCode(), printer->getSubCode(), printer->getModel());
}

QString AbModelControler::_getModelKey(const QString& code, const QString& subCode) const
{
    return cmn::MessageFormat::format(QStringLiteral("{0}{1}"), code, subCode);
}

int AbModelControler::getPrinterCount() const
{
    QMutexLocker lock(&i_lock);
    return static_cast<int>(i_envPrn_m.size());
}

QList<std::shared_ptr<AbPropModel>> AbModelControler::getRegisterModelProperties() const
{
    QList<std::shared_ptr<PrinterEnv>> printers;
    {
        QMutexLocker lock(&i_lock);
        printers = i_envPrn_m.values();
    }
    QList<std::shared_ptr<AbPropModel>> sets;
    for (const auto& printer : std::as_const(printers)) {
        if (!printer)
            continue;
        const std::shared_ptr<AbPropModel> set = getModelProperty(*printer);
        if (set && !sets.contains(set))
            sets.append(set);
    }
    return sets;
}

} // namespace rip
