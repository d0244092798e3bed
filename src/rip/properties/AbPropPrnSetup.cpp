#include "rip/properties/AbPropPrnSetup.h"

#include "cmn/util/MessageFormat.h"
#include "rip/model/PrinterEnv.h"

#include <QDir>

namespace rip {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
} // namespace

AbPropPrnSetup::AbPropPrnSetup(const QString& folder, PrinterEnv& printer) : i_envPrn(&printer)
{
    i_sPropVersion = L(MY_VERSION);
    i_sHeader = cmn::MessageFormat::format(L(HEADER), printer.getModel());
    i_sMyFullPath = cmn::MessageFormat::format(L(FILE_PATTERN), folder, QString(QDir::separator()), L(MODEL_PREFIX),
                                               printer.getCode(), printer.getSubCode(), L(FILE_EXTENSION));
}

AbPropPrnSetup::~AbPropPrnSetup() = default;

} // namespace rip
