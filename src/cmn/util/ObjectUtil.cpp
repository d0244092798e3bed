/*
 * Settles absence first and looks at the value only when there is one. The QVariant forms
 * recognise a held QString and treat it by the text rules, so a text gives the same answer wrapped
 * or not.
 */
#include "cmn/util/ObjectUtil.h"

#include <QMetaType>

namespace cmn {

bool ObjectUtil::equals(const QString& a, const QString& b)
{
    // QString's == takes null and "" as equal, so null has to be decided before it.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b;
}

bool ObjectUtil::equals(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && !b.isValid();
    // A QVariant holding a null QString is itself valid; without this branch it would compare
    // equal to one holding "".
    if (a.metaType() == QMetaType::fromType<QString>() && b.metaType() == QMetaType::fromType<QString>())
        return equals(a.toString(), b.toString());
    return a == b;
}

bool ObjectUtil::equalsIgnoreCase(const QString& a, const QString& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool ObjectUtil::isNull(const QVariant& v)
{
    if (!v.isValid())
        return true;
    // isEmpty() covers both a null and an empty text.
    if (v.metaType() == QMetaType::fromType<QString>())
        return v.toString().isEmpty();
    return false;
}

bool ObjectUtil::isZero(const QVariant& n)
{
    if (!n.isValid())
        return true;
    switch (n.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
        return n.toLongLong() == 0;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::ULong:
        return n.toULongLong() == 0;
    case QMetaType::Float:
        return n.toFloat() == 0.0f;
    case QMetaType::Double:
        return n.toDouble() == 0.0;
    default:
        return true;
    }
}

} // namespace cmn
