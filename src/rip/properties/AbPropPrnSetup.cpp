#include "rip/properties/AbPropPrnSetup.h"

#include "cmn/util/MessageFormat.h"
#include "rip/instance/ClassUtil.h"
#include "rip/properties/IfSetupPrinter.h"
#include "rip/properties/PropSetup.h"

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

QString AbPropPrnSetup::getClassName(const IfSetupPrinter& printer)
{
    return L(CLASS_PREFIX) + printer.getCode() + printer.getSubCode();
}

std::shared_ptr<AbPropPrnSetup> AbPropPrnSetup::newInstance(const QString& folder, IfSetupPrinter& printer)
{
    const QString key = printer.getCode() + printer.getSubCode();
    if (!PropSetup::isModelClass(key))
        throw ClassNotFoundException(getClassName(printer));
    return std::make_shared<PropSetup>(folder, printer, key);
}

AbPropPrnSetup::AbPropPrnSetup(const QString& folder, IfSetupPrinter& printer) : i_envPrn(&printer)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = cmn::MessageFormat::format(L(HEADER), printer.getModel());
    i_sMyFullPath = cmn::MessageFormat::format(L(FILE_PATTERN), folder, L(FILE_SEPARATOR), L(MODEL_PREFIX), printer.getCode(),
                                               printer.getSubCode(), L(FILE_EXTENSION));
}

AbPropPrnSetup::~AbPropPrnSetup() = default;

void AbPropPrnSetup::_initSetup()
{
    const std::optional<bool> exists = _checkExistence();
    if (!exists)
        return;
    if (*exists) {
        _loadProperty();
        return;
    }
    _setDefaults();
    if (_size() > 1)
        _saveProperty();
}

QString AbPropPrnSetup::numberedKey(const char* pattern, int n)
{
    return cmn::MessageFormat::format(L(pattern), n);
}

qint32 AbPropPrnSetup::getColorset(int n) const { return getInteger(numberedKey(COLORSET, n)); }
qint32 AbPropPrnSetup::getInktype(int n) const { return getInteger(numberedKey(INKTYPE, n)); }
qint32 AbPropPrnSetup::getHeaterSpecify(int n) const { return getInteger(numberedKey(SPECIFY_HEATER, n)); }
qint32 AbPropPrnSetup::getHeaterTemp(int n) const { return getInteger(numberedKey(TEMP_HEATER, n)); }

void AbPropPrnSetup::setColorset(int n, qint32 value) { set(numberedKey(COLORSET, n), value); }
void AbPropPrnSetup::setInktype(int n, qint32 value) { set(numberedKey(INKTYPE, n), value); }
void AbPropPrnSetup::setHeaterSpecify(int n, qint32 value) { set(numberedKey(SPECIFY_HEATER, n), value); }
void AbPropPrnSetup::setHeaterTemp(int n, qint32 value) { set(numberedKey(TEMP_HEATER, n), value); }

} // namespace rip
