#include "rip/properties/PropPrinter.h"

#include "cmn/util/MessageFormat.h"
#include "rip/literal/OutPortLiteral.h"
#include "rip/properties/XmlEnv.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
const char* const TEXT_KEYS[] = {PropPrinter::PRINTER_NAME,     PropPrinter::MODEL_NAME,
                                 PropPrinter::MODEL_CODE,       PropPrinter::MODEL_SUB_CODE,
                                 PropPrinter::MODEL_INNER_CODE, PropPrinter::MODEL_INNER_NAME,
                                 PropPrinter::PORT_CODE};
} // namespace

QString PropPrinter::getFileName(int printerNo)
{
    return cmn::MessageFormat::format(L(MY_FILE_NAME), printerNo);
}

PropPrinter::PropPrinter(int printerNo) : i_nmPrn(printerNo)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = cmn::MessageFormat::format(L(HEADER), printerNo);
    if (const XmlEnv* env = XmlEnv::getInstance())
        i_sMyFullPath = env->queryPrinterRootDir_() + getFileName(printerNo);
    _initProperty();
}

std::unique_ptr<AbTextProperty> PropPrinter::clone() const
{
    return std::unique_ptr<AbTextProperty>(new PropPrinter(*this));
}

void PropPrinter::_setDefaults()
{
    AbTextProperty::_setDefaults();
    for (const char* key : TEXT_KEYS)
        _setIfAbsent(key, QString(QLatin1String("")));
}

QString PropPrinter::getPrinterName() const { return getString(L(PRINTER_NAME)); }
void PropPrinter::setPrinterName(const QString& name) { set(L(PRINTER_NAME), name); }
QString PropPrinter::getModelCode() const { return getString(L(MODEL_CODE)); }
QString PropPrinter::getModelInnerCode() const { return getString(L(MODEL_INNER_CODE)); }
QString PropPrinter::getModelInnerName() const { return getString(L(MODEL_INNER_NAME)); }
QString PropPrinter::getModelName() const { return getString(L(MODEL_NAME)); }
QString PropPrinter::getModelSubCode() const { return getString(L(MODEL_SUB_CODE)); }
void PropPrinter::setModelCode(const QString& v) { set(L(MODEL_CODE), v); }
void PropPrinter::setModelInnerCode(const QString& v) { set(L(MODEL_INNER_CODE), v); }
void PropPrinter::setModelInnerName(const QString& v) { set(L(MODEL_INNER_NAME), v); }
void PropPrinter::setModelName(const QString& v) { set(L(MODEL_NAME), v); }
void PropPrinter::setModelSubCode(const QString& v) { set(L(MODEL_SUB_CODE), v); }

std::optional<qint32> PropPrinter::getOutputPort() const
{
    bool ok = false;
    const qint32 code = getString(L(PORT_CODE)).toInt(&ok);
    if (ok)
        return code;
    getInteger(L(PORT_CODE));   // logs the bad value
    return OutPortLiteral::PORT_NONE;
}

void PropPrinter::setOutputPort(std::optional<qint32> v)
{
    set(L(PORT_CODE), v ? QString::number(*v) : QString(QLatin1String("")));
}

bool PropPrinter::savePrinterProperty()
{
    return _saveProperty();
}

} // namespace rip
