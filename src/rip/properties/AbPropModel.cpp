#include "rip/properties/AbPropModel.h"

#include "cmn/exception/ExceptionUtil.h"
#include "cmn/util/MessageFormat.h"
#include "rip/exception/SimpleExceptionHandler.h"

namespace rip {

AbPropModel::AbPropModel(const ModelItem& item) : i_itmModel(item)
{
    i_sPropVersion = QString::fromLatin1(MY_VERSION);
    i_sHeader = cmn::MessageFormat::format(QString::fromLatin1(HEADER), item.getModel());
}

QList<qint32> AbPropModel::getDotSizeDefault() const
{
    return _getIntList(O_DEF_DOT_SIZE);
}

QList<qint32> AbPropModel::getUvIlluminationValue() const
{
    return _getIntList(O_UV_ILLUMINATION_VALUE);
}

bool AbPropModel::isColorReplaceable() const
{
    return true;
}

bool AbPropModel::isVertical() const
{
    return getBoolean(QString::fromLatin1(IS_VERTICAL));
}

bool AbPropModel::isFlat() const
{
    return !isVertical();
}

QList<qint32> AbPropModel::_getIntList(const char* key) const
{
    const QString text = getString(QString::fromLatin1(key));
    QList<qint32> values;
    if (text.isEmpty()) return values;
    try {
        for (const QString& part : text.split(QLatin1Char(','))) {
            bool ok = false;
            const qint32 v = part.toInt(&ok);
            if (!ok)
                cmn::ExceptionUtil::abnormalReturn(
                    cmn::MessageFormat::format(QStringLiteral("{0}: not a list of integers: {1}"),
                                               QString::fromLatin1(key), text));
            values.append(v);
        }
    } catch (...) {
        SimpleExceptionHandler::getInstance().handleCurrentException();
        return {};
    }
    return values;
}

} // namespace rip
