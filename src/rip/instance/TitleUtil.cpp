#include "rip/instance/TitleUtil.h"

#include "cmn/util/MessageFormat.h"
#include "rip/instance/ClassUtil.h"
#include "rip/literal/MethodLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/stat/AppStat.h"

namespace rip {

QString TitleUtil::_getTitle(qint32 printerNo, const QString& windowText, const QString& kindText)
{
    if (AppStat::getInstance().getPackage() == 1) {
        const std::optional<ClassUtil::PrinterKeys> keys = ClassUtil::getPrinterKeys(printerNo);
        const QVariant name = keys ? QVariant(keys->printerName) : QVariant();
        return cmn::MessageFormat::format(QString::fromLatin1(PTN_TITLE_PRINTER),
                                          QVariantList{name, windowText, kindText});
    }
    return cmn::MessageFormat::format(QString::fromLatin1(PTN_TITLE), QVariantList{windowText, kindText});
}

QString TitleUtil::getEditorWindowTitle(qint32 printerNo, qint32 method)
{
    return _getTitle(printerNo, LiteralLocalizer::getInstance().getString(QString::fromLatin1(LBL_EDITOR)),
                     MethodLiteral::getMethodName(method));
}

QString TitleUtil::getConditionWindowTitle(qint32 printerNo, qint32 method)
{
    return _getTitle(printerNo, LiteralLocalizer::getInstance().getString(QString::fromLatin1(LBL_CONDITION)),
                     MethodLiteral::getMethodName(method));
}

QString TitleUtil::getLayeredEditorWindowTitle(qint32 printerNo)
{
    const LiteralLocalizer& lit = LiteralLocalizer::getInstance();
    return _getTitle(printerNo, lit.getString(QString::fromLatin1(LBL_EDITOR)),
                     lit.getString(QString::fromLatin1(LBL_LAYERED)));
}

} // namespace rip
