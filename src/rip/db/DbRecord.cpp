/*
 * Guards what a database row may hold: put() admits a value only when its type is on a fixed list,
 * and entries() copies the row out.
 */
#include "rip/db/DbRecord.h"

#include "cmn/util/MessageFormat.h"

namespace rip {

namespace {

bool isKeptType(int id)
{
    // The exact type id is tested and nothing is converted; an invalid QVariant falls to the
    // default branch and is refused.
    switch (id) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

} // namespace

void DbRecord::put(const QString& column, const QVariant& value)
{
    if (!isKeptType(value.metaType().id()))
        throw cmn::TypecastException(cmn::MessageFormat::format(QStringLiteral("column {0}: no value of type {1}"),
                                                                column, QString::fromLatin1(value.typeName())));
    i_vl_m.put(column, value);
}

QMap<QString, QVariant> DbRecord::entries() const
{
    QMap<QString, QVariant> out;
    for (const QString& column : i_vl_m.keys())
        out.insert(column, i_vl_m.get(column));
    return out;
}

} // namespace rip
