/*
 * Keeps a sorted set of QVariant values in which the order alone decides what is a duplicate. The
 * typed additions wrap their argument and go through add(), and every insertion or lookup compares
 * by the given function or, without one, by naturalCompare().
 */
#include "cmn/util/TypecastTreeSet.h"

#include "cmn/util/IfTypecastGetter.h"

namespace cmn {

TypecastTreeSet::TypecastTreeSet(const QVariantList& collection) : i_set(Less{})
{
    for (const QVariant& v : collection)
        add(v);
}

TypecastTreeSet::TypecastTreeSet(Compare compare) : i_set(Less{std::move(compare)})
{
}

// Numbers of different kinds compare by value, so a qint32 1 and a double 1.0 are equivalent and
// the set keeps whichever came first.
int TypecastTreeSet::naturalCompare(const QVariant& a, const QVariant& b)
{
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    // Reached when QVariant reports no order, as for a text against a number or for a NaN. Lookups
    // compare too, so contains() and remove() can throw this as well as add().
    throw TypecastException(QStringLiteral("Values of kinds %1 and %2 cannot be ordered")
                                .arg(QString::fromLatin1(a.metaType().name()), QString::fromLatin1(b.metaType().name())));
}

bool TypecastTreeSet::add(const QVariant& value)
{
    return i_set.insert(value).second;
}

bool TypecastTreeSet::contains(const QVariant& value) const
{
    return i_set.find(value) != i_set.end();
}

bool TypecastTreeSet::remove(const QVariant& value)
{
    return i_set.erase(value) > 0;
}

qsizetype TypecastTreeSet::size() const
{
    return static_cast<qsizetype>(i_set.size());
}

bool TypecastTreeSet::isEmpty() const
{
    return i_set.empty();
}

QVariantList TypecastTreeSet::values() const
{
    return QVariantList(i_set.begin(), i_set.end());
}

void TypecastTreeSet::addBoolean(bool value)
{
    add(QVariant::fromValue(value));
}

void TypecastTreeSet::addDate(const QDateTime& value)
{
    add(QVariant::fromValue(value));
}

void TypecastTreeSet::addDouble(double value)
{
    add(QVariant::fromValue(value));
}

void TypecastTreeSet::addFloat(float value)
{
    add(QVariant::fromValue(value));
}

void TypecastTreeSet::addInteger(qint32 value)
{
    add(QVariant::fromValue(value));
}

void TypecastTreeSet::addLong(qint64 value)
{
    add(QVariant::fromValue(value));
}

void TypecastTreeSet::addString(const QString& value)
{
    add(QVariant::fromValue(value));
}

} // namespace cmn
