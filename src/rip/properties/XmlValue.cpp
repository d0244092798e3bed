/*
 * Holds one property value in a variant and gives typed reads, a search for NaN or infinity, and
 * deep comparison. The factories turn a null string, an invalid date or a null object into Null,
 * so the type tag alone tells whether a value is present. That tag steers both recursive walks:
 * nonFiniteAt builds its path while returning from the inner value to the outer one, and equals
 * stops at the first difference. Both reach an object's properties through its XmlClass.
 */
#include "rip/properties/XmlValue.h"

#include "rip/properties/XmlObject.h"

#include <cmath>
#include <cstring>

namespace rip {

namespace {
// toList() and toMap() return references, so a read of the wrong type needs an empty object that
// outlives the call.
const QList<XmlValue> c_emptyList;
const QList<XmlValue::Entry> c_emptyMap;

// Copies the bytes instead of casting a pointer, which would break the aliasing rules. B must be
// as wide as F, because sizeof b bytes are read from v: float goes with quint32, double with
// quint64.
template <class F, class B>
B bitsOf(F v)
{
    B b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
// A place inside a value: "scale" and "width" give "scale.width", "list" and "[2]" give
// "list[2]", a head and "" the head.
QString pathOf(const QString& head, const QString& at)
{
    // The inner path arrives complete, so only the joint is decided here: "scale" before "list[2]"
    // gives "scale.list[2]".
    if (at.isEmpty() || at.startsWith(QLatin1Char('[')))
        return head + at;
    return head + QLatin1Char('.') + at;
}
} // namespace

XmlValue XmlValue::ofBoolean(bool v) { XmlValue x; x.i_value = v; return x; }
XmlValue XmlValue::ofInt(qint32 v) { XmlValue x; x.i_value = v; return x; }
XmlValue XmlValue::ofLong(qint64 v) { XmlValue x; x.i_value = v; return x; }
XmlValue XmlValue::ofFloat(float v) { XmlValue x; x.i_value = Flt{v}; return x; }
XmlValue XmlValue::ofDouble(double v) { XmlValue x; x.i_value = Dbl{v}; return x; }

XmlValue XmlValue::ofString(const QString& v)
{
    XmlValue x;
    if (!v.isNull()) x.i_value = v;
    return x;
}

XmlValue XmlValue::ofDate(const QDateTime& v)
{
    XmlValue x;
    if (v.isValid()) x.i_value = v;
    return x;
}

XmlValue XmlValue::ofObject(std::shared_ptr<XmlObject> v)
{
    XmlValue x;
    if (v) x.i_value = std::move(v);
    return x;
}

XmlValue XmlValue::ofList(QList<XmlValue> v) { XmlValue x; x.i_value = std::move(v); return x; }
XmlValue XmlValue::ofMap(QList<Entry> v) { XmlValue x; x.i_value = std::move(v); return x; }

// The variant's index is the tag, so the alternatives of i_value must stay in the order of Type:
// Flt has index 4, as does Type::Float. Reordering one without the other mislabels values.
XmlValue::Type XmlValue::type() const { return static_cast<Type>(i_value.index()); }

bool XmlValue::toBoolean() const { auto p = std::get_if<bool>(&i_value); return p && *p; }
// The typed reads don't convert between types: a value made by ofInt(5) gives 0 from toLong().
qint32 XmlValue::toInt() const { auto p = std::get_if<qint32>(&i_value); return p ? *p : 0; }
qint64 XmlValue::toLong() const { auto p = std::get_if<qint64>(&i_value); return p ? *p : 0; }
float XmlValue::toFloat() const { auto p = std::get_if<Flt>(&i_value); return p ? p->v : 0.0f; }
double XmlValue::toDouble() const { auto p = std::get_if<Dbl>(&i_value); return p ? p->v : 0.0; }
QString XmlValue::toString() const { auto p = std::get_if<QString>(&i_value); return p ? *p : QString(); }
QDateTime XmlValue::toDate() const { auto p = std::get_if<QDateTime>(&i_value); return p ? *p : QDateTime(); }

std::shared_ptr<XmlObject> XmlValue::toObject() const
{
    auto p = std::get_if<std::shared_ptr<XmlObject>>(&i_value);
    return p ? *p : nullptr;
}

// The reference points into this value when it holds a list, so it must not be used after the
// value is destroyed or assigned anew.
const QList<XmlValue>& XmlValue::toList() const
{
    auto p = std::get_if<QList<XmlValue>>(&i_value);
    return p ? *p : c_emptyList;
}

const QList<XmlValue::Entry>& XmlValue::toMap() const
{
    auto p = std::get_if<QList<Entry>>(&i_value);
    return p ? *p : c_emptyMap;
}

QString XmlValue::nonFiniteAt() const
{
    switch (type()) {
    // A hit has no path of its own yet, so it is reported as a text that is not null. Callers
    // therefore test isNull(); isEmpty() would lose the hit.
    case Type::Float: return std::isfinite(toFloat()) ? QString() : QStringLiteral("");
    case Type::Double: return std::isfinite(toDouble()) ? QString() : QStringLiteral("");
    case Type::Object: {
        const std::shared_ptr<XmlObject> o = toObject();
        return o ? nonFiniteAt(*o) : QString();
    }
    case Type::List: {
        const QList<XmlValue>& l = toList();
        for (qsizetype i = 0; i < l.size(); ++i) {
            const QString at = l[i].nonFiniteAt();
            if (!at.isNull())
                return pathOf(QStringLiteral("[%1]").arg(i), at);
        }
        return QString();
    }
    case Type::Map:
        // Entries carry no index in the path: a "width" found inside an entry of the map "sizes"
        // is reported as "sizes[].width", whether it was in the key or the value.
        for (const Entry& e : toMap()) {
            for (const XmlValue* v : {&e.first, &e.second}) {
                const QString at = v->nonFiniteAt();
                if (!at.isNull())
                    return pathOf(QStringLiteral("[]"), at);
            }
        }
        return QString();
    default: return QString();
    }
}

// Visits the properties in the order of propertyNames() and returns at the first hit, so later
// ones go unreported.
QString XmlValue::nonFiniteAt(const XmlObject& object)
{
    const XmlClass& cls = object.xmlClass();
    for (const QString& name : cls.propertyNames()) {
        const QString at = cls.get(object, name).nonFiniteAt();
        if (!at.isNull())
            return pathOf(name, at);
    }
    return QString();
}

bool XmlValue::equals(const XmlValue& other) const
{
    // No numeric widening: Int 1 and Long 1 are unequal.
    if (type() != other.type()) return false;
    switch (type()) {
    case Type::Null: return true;
    case Type::Boolean: return toBoolean() == other.toBoolean();
    case Type::Int: return toInt() == other.toInt();
    case Type::Long: return toLong() == other.toLong();
    case Type::Float: return bitsOf<float, quint32>(toFloat()) == bitsOf<float, quint32>(other.toFloat());
    case Type::Double: return bitsOf<double, quint64>(toDouble()) == bitsOf<double, quint64>(other.toDouble());
    case Type::String: return toString() == other.toString();
    // Compares instants, so the same moment given in two time zones is equal.
    case Type::Date: return toDate().toMSecsSinceEpoch() == other.toDate().toMSecsSinceEpoch();
    case Type::Object: {
        const std::shared_ptr<XmlObject> a = toObject();
        const std::shared_ptr<XmlObject> b = other.toObject();
        // ofObject stores no null pointer, which the dereferences below rely on. A shared object
        // is equal to itself without a walk over its properties.
        if (a == b) return true;
        // Classes are told apart by address, so each class must hand out one and the same XmlClass
        // object.
        if (&a->xmlClass() != &b->xmlClass()) return false;
        return a->xmlClass().equalProperties(*a, *b);
    }
    case Type::List: {
        const QList<XmlValue>& a = toList();
        const QList<XmlValue>& b = other.toList();
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!a[i].equals(b[i])) return false;
        return true;
    }
    case Type::Map: {
        const QList<Entry>& a = toMap();
        const QList<Entry>& b = other.toMap();
        // Entries are compared by position, so two maps with the same pairs in a different order
        // are unequal.
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!a[i].first.equals(b[i].first) || !a[i].second.equals(b[i].second)) return false;
        return true;
    }
    }
    return false;
}

const char* XmlValue::typeName(Type t)
{
    switch (t) {
    case Type::Null: return "null";
    case Type::Boolean: return "boolean";
    case Type::Int: return "int";
    case Type::Long: return "long";
    case Type::Float: return "float";
    case Type::Double: return "double";
    case Type::String: return "string";
    case Type::Date: return "date";
    case Type::Object: return "object";
    case Type::List: return "list";
    case Type::Map: return "map";
    }
    return "null";
}

} // namespace rip
