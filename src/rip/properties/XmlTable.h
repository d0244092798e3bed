#pragma once

// The property table of a storable class: one entry per stored property (stored name, member,
// default). The encoder, the decoder, copy, clone, equals, default filling and clean-up all walk
// this one table; a class never writes per-property code for them.
//
// Example: a document with three stored properties and one nested record.
//
//     class XmlSample final : public AbXmlProperty {
//     public:
//         static constexpr const char* MY_VERSION = "2.00";
//         XmlSample() { i_sPropVersion = MY_VERSION; }
//         const XmlClass& xmlClass() const override { return xmlTable(); }
//         static const XmlTable<XmlSample>& xmlTable() {
//             static const XmlTable<XmlSample> t = [] {
//                 XmlTable<XmlSample> t("XmlSample");           // zorvik.rip.properties.XmlSample
//                 addBaseProperties(t);                          // "_VERSION"
//                 t.field("title", &XmlSample::i_sTitle, QString(""));     // default ""
//                 t.field("pages", &XmlSample::i_nPages, 1);               // std::optional<qint32>
//                 t.field("origin", &XmlSample::i_ptOrigin);               // record, no default
//                 t.field("names", &XmlSample::i_lsNames);                 // QList<QString>
//                 return t;
//             }();
//             return t;
//         }
//     protected:
//         void _setDefaults() override { _fillTableDefaults(); }   // version stamp + table defaults
//     private:
//         QString i_sTitle;                        // null: absent
//         std::optional<qint32> i_nPages;          // nullopt: absent
//         std::optional<cmn::PtDouble> i_ptOrigin; // a record registered with its own table
//         QList<QString> i_lsNames;
//     };
//
// and once at start-up (explicit, no self-registering statics):
//     XmlClassRegistry::add(XmlSample::xmlTable());
//
// Field types understood (absent form in brackets): std::optional<bool|qint32|qint64|float|double>
// [nullopt]; QString [null]; QDateTime [invalid]; plain bool, qint32, qint64, float, double (never
// absent; only as list elements or always-present members); std::optional<R> and
// std::shared_ptr<R> of a record class R [nullopt / null]; QList<E>, std::optional<QList<E>>,
// std::shared_ptr<QList<E>>, std::shared_ptr<std::set<E>> [empty / nullopt / null / null] with E
// any of the above (lists of lists included); QMap<K, V>, std::optional<QMap<K, V>> and
// std::shared_ptr<QMap<K, V>> (values may again be held by reference). A record class R is a
// class with a table: either R derives from XmlObject and has a static R::xmlTable(), or
// XmlRecordTable<R> is specialised for it (records of the foundation such as the geometry
// records, see XmlRecords.h). For anything else,
// property(name, getter, setter) takes a getter and a setter of XmlValue.

#include "cmn/util/NameCheck.h"
#include "rip/properties/XmlObject.h"
#include "rip/properties/XmlValue.h"

#include <QMap>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

namespace rip {

// The class-name prefix of every class written to a file.
inline constexpr const char* XML_CLASS_PACKAGE = "zorvik.rip.properties.";

template <class T> class XmlTable;

// Where a record class R finds its table; specialise for records that do not derive XmlObject.
template <class R>
struct XmlRecordTable {
    static const XmlTable<R>& get() { return R::xmlTable(); }
};

// True when a stored name can be joined to a folder without leaving it or naming the folder
// itself (cmn::NameCheck::isStoredName: no separator, no NUL, neither "." nor ".."; a name that
// merely holds dots is one); the empty text is allowed.
inline bool isSafeStoredName(const QString& s)
{
    return cmn::NameCheck::isStoredName(s);
}

// A record kept by value inside the codec's value tree.
template <class R>
class XmlBox final : public XmlObject {
public:
    XmlBox(const XmlClass& cls, R v) : i_cls(&cls), value(std::move(v)) {}
    const XmlClass& xmlClass() const override { return *i_cls; }

private:
    const XmlClass* i_cls;

public:
    R value;
};

namespace xmltraits {

template <class V> struct Traits;   // toValue, fromValue (false: wrong type), deepen, cleanup

template <class V> struct IsOptional : std::false_type {};
template <class V> struct IsOptional<std::optional<V>> : std::true_type {};
template <class V> struct IsShared : std::false_type {};
template <class V> struct IsShared<std::shared_ptr<V>> : std::true_type {};
template <class V> struct IsList : std::false_type {};
template <class E> struct IsList<QList<E>> : std::true_type {};
template <class V> struct IsMap : std::false_type {};
template <class K, class V> struct IsMap<QMap<K, V>> : std::true_type {};

template <> struct Traits<bool> {
    static XmlValue toValue(bool v) { return XmlValue::ofBoolean(v); }
    static bool fromValue(const XmlValue& x, bool& out)
    { if (x.type() != XmlValue::Type::Boolean) return false; out = x.toBoolean(); return true; }
    static void deepen(bool&) {}
    static void cleanup(bool&) {}
};
template <> struct Traits<qint32> {
    static XmlValue toValue(qint32 v) { return XmlValue::ofInt(v); }
    static bool fromValue(const XmlValue& x, qint32& out)
    { if (x.type() != XmlValue::Type::Int) return false; out = x.toInt(); return true; }
    static void deepen(qint32&) {}
    static void cleanup(qint32&) {}
};
template <> struct Traits<qint64> {
    static XmlValue toValue(qint64 v) { return XmlValue::ofLong(v); }
    static bool fromValue(const XmlValue& x, qint64& out)
    { if (x.type() != XmlValue::Type::Long) return false; out = x.toLong(); return true; }
    static void deepen(qint64&) {}
    static void cleanup(qint64&) {}
};
template <> struct Traits<float> {
    static XmlValue toValue(float v) { return XmlValue::ofFloat(v); }
    static bool fromValue(const XmlValue& x, float& out)
    { if (x.type() != XmlValue::Type::Float) return false; out = x.toFloat(); return true; }
    static void deepen(float&) {}
    static void cleanup(float&) {}
};
template <> struct Traits<double> {
    static XmlValue toValue(double v) { return XmlValue::ofDouble(v); }
    static bool fromValue(const XmlValue& x, double& out)
    { if (x.type() != XmlValue::Type::Double) return false; out = x.toDouble(); return true; }
    static void deepen(double&) {}
    static void cleanup(double&) {}
};
template <> struct Traits<QString> {
    static XmlValue toValue(const QString& v) { return XmlValue::ofString(v); }
    static bool fromValue(const XmlValue& x, QString& out)
    {
        if (x.isNull()) { out = QString(); return true; }
        if (x.type() != XmlValue::Type::String) return false;
        out = x.toString();
        if (out.isNull()) out = QString(QLatin1String(""));
        return true;
    }
    static void deepen(QString&) {}
    static void cleanup(QString& v) { v = QString(); }
};
template <> struct Traits<QDateTime> {
    static XmlValue toValue(const QDateTime& v) { return XmlValue::ofDate(v); }
    static bool fromValue(const XmlValue& x, QDateTime& out)
    {
        if (x.isNull()) { out = QDateTime(); return true; }
        if (x.type() != XmlValue::Type::Date) return false;
        out = x.toDate();
        return true;
    }
    static void deepen(QDateTime&) {}
    static void cleanup(QDateTime& v) { v = QDateTime(); }
};

// Records: classes with a table.
template <class R>
constexpr bool isRecord()
{
    return !std::is_arithmetic_v<R> && !std::is_same_v<R, QString> && !std::is_same_v<R, QDateTime> &&
           !IsList<R>::value && !IsMap<R>::value && !IsShared<R>::value;
}

template <class R>
XmlValue recordToValue(const R& r)
{
    const XmlTable<R>& t = XmlRecordTable<R>::get();
    if constexpr (std::is_base_of_v<XmlObject, R>)
        return XmlValue::ofObject(t.cloneObject(r));
    else
        return XmlValue::ofObject(std::make_shared<XmlBox<R>>(t, r));
}

template <class R>
const R* recordFromValue(const XmlValue& x)
{
    if (x.type() != XmlValue::Type::Object) return nullptr;
    const std::shared_ptr<XmlObject> o = x.toObject();
    const XmlTable<R>& t = XmlRecordTable<R>::get();
    if (&o->xmlClass() != static_cast<const XmlClass*>(&t)) return nullptr;
    if constexpr (std::is_base_of_v<XmlObject, R>)
        return static_cast<const R*>(o.get());
    else
        return &static_cast<const XmlBox<R>*>(o.get())->value;
}

template <class R> struct Traits<std::optional<R>> {
    static XmlValue toValue(const std::optional<R>& v)
    {
        if (!v) return XmlValue();
        if constexpr (isRecord<R>()) return recordToValue<R>(*v);
        else return Traits<R>::toValue(*v);
    }
    static bool fromValue(const XmlValue& x, std::optional<R>& out)
    {
        if (x.isNull()) { out.reset(); return true; }
        if constexpr (isRecord<R>()) {
            const R* r = recordFromValue<R>(x);
            if (!r) return false;
            out = *r;
            return true;
        } else {
            R v{};
            if (!Traits<R>::fromValue(x, v)) return false;
            out = v;
            return true;
        }
    }
    static void deepen(std::optional<R>&) {}
    static void cleanup(std::optional<R>& v) { v.reset(); }
};

template <class R> struct Traits<std::shared_ptr<R>> {
    static XmlValue toValue(const std::shared_ptr<R>& v)
    {
        if (!v) return XmlValue();
        if constexpr (std::is_base_of_v<XmlObject, R>) return XmlValue::ofObject(v);
        else return recordToValue<R>(*v);
    }
    static bool fromValue(const XmlValue& x, std::shared_ptr<R>& out)
    {
        if (x.isNull()) { out.reset(); return true; }
        const R* r = recordFromValue<R>(x);
        if (!r) return false;
        if constexpr (std::is_base_of_v<XmlObject, R>)
            out = std::static_pointer_cast<R>(x.toObject());
        else
            out = std::make_shared<R>(*r);
        return true;
    }
    static void deepen(std::shared_ptr<R>& v)
    {
        if (!v) return;
        if constexpr (std::is_base_of_v<XmlObject, R>)
            v = std::static_pointer_cast<R>(XmlRecordTable<R>::get().cloneObject(*v));
        else
            v = std::make_shared<R>(*v);
    }
    static void cleanup(std::shared_ptr<R>& v) { v.reset(); }
};

// An element of a list, set or map: a plain value or a record.
template <class E> struct Element {
    static XmlValue toValue(const E& e)
    {
        if constexpr (isRecord<E>() && !IsOptional<E>::value) return recordToValue<E>(e);
        else return Traits<E>::toValue(e);
    }
    static bool fromValue(const XmlValue& x, E& out)
    {
        if constexpr (isRecord<E>() && !IsOptional<E>::value) {
            const E* r = recordFromValue<E>(x);
            if (!r) return false;
            out = *r;
            return true;
        } else {
            return Traits<E>::fromValue(x, out);
        }
    }
    static void deepen(E& e)
    {
        if constexpr (isRecord<E>() && !IsOptional<E>::value) (void)e;
        else Traits<E>::deepen(e);
    }
};

template <class E> struct Traits<QList<E>> {
    static XmlValue toValue(const QList<E>& v)
    {
        QList<XmlValue> l;
        l.reserve(v.size());
        for (const E& e : v) l.append(Element<E>::toValue(e));
        return XmlValue::ofList(std::move(l));
    }
    static bool fromValue(const XmlValue& x, QList<E>& out)
    {
        if (x.isNull()) { out.clear(); return true; }
        if (x.type() != XmlValue::Type::List) return false;
        QList<E> l;
        for (const XmlValue& e : x.toList()) {
            E v{};
            if (!Element<E>::fromValue(e, v)) return false;
            l.append(std::move(v));
        }
        out = std::move(l);
        return true;
    }
    static void deepen(QList<E>& v) { v.detach(); for (E& e : v) Element<E>::deepen(e); }
    static void cleanup(QList<E>& v) { v.clear(); }
};

template <class E> struct Traits<std::optional<QList<E>>> {
    static XmlValue toValue(const std::optional<QList<E>>& v)
    { return v ? Traits<QList<E>>::toValue(*v) : XmlValue(); }
    static bool fromValue(const XmlValue& x, std::optional<QList<E>>& out)
    {
        if (x.isNull()) { out.reset(); return true; }
        QList<E> l;
        if (!Traits<QList<E>>::fromValue(x, l)) return false;
        out = std::move(l);
        return true;
    }
    static void deepen(std::optional<QList<E>>& v) { if (v) Traits<QList<E>>::deepen(*v); }
    static void cleanup(std::optional<QList<E>>& v) { v.reset(); }
};

// A list held by reference: documents whose arrays are handed out and changed in place, and
// shared by copy(), keep them this way; a clone gets its own list (and its own rows).
template <class E> struct Traits<std::shared_ptr<QList<E>>> {
    using S = std::shared_ptr<QList<E>>;
    static XmlValue toValue(const S& v) { return v ? Traits<QList<E>>::toValue(*v) : XmlValue(); }
    static bool fromValue(const XmlValue& x, S& out)
    {
        if (x.isNull()) { out.reset(); return true; }
        QList<E> l;
        if (!Traits<QList<E>>::fromValue(x, l)) return false;
        out = std::make_shared<QList<E>>(std::move(l));
        return true;
    }
    static void deepen(S& v)
    {
        if (!v) return;
        auto c = std::make_shared<QList<E>>(*v);
        Traits<QList<E>>::deepen(*c);
        v = std::move(c);
    }
    static void cleanup(S& v) { v.reset(); }
};

template <class E> struct Traits<std::shared_ptr<std::set<E>>> {
    using S = std::shared_ptr<std::set<E>>;
    static XmlValue toValue(const S& v)
    {
        if (!v) return XmlValue();
        QList<XmlValue> l;
        for (const E& e : *v) l.append(Element<E>::toValue(e));
        return XmlValue::ofList(std::move(l));
    }
    static bool fromValue(const XmlValue& x, S& out)
    {
        if (x.isNull()) { out.reset(); return true; }
        if (x.type() != XmlValue::Type::List) return false;
        auto s = std::make_shared<std::set<E>>();
        for (const XmlValue& e : x.toList()) {
            E v{};
            if (!Element<E>::fromValue(e, v)) return false;
            s->insert(std::move(v));
        }
        out = std::move(s);
        return true;
    }
    static void deepen(S& v) { if (v) v = std::make_shared<std::set<E>>(*v); }
    static void cleanup(S& v) { v.reset(); }
};

template <class K, class V> struct Traits<QMap<K, V>> {
    static XmlValue toValue(const QMap<K, V>& m)
    {
        QList<XmlValue::Entry> l;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            l.append({Element<K>::toValue(it.key()), Element<V>::toValue(it.value())});
        return XmlValue::ofMap(std::move(l));
    }
    static bool fromValue(const XmlValue& x, QMap<K, V>& out)
    {
        if (x.isNull()) { out.clear(); return true; }
        if (x.type() != XmlValue::Type::Map) return false;
        QMap<K, V> m;
        for (const XmlValue::Entry& e : x.toMap()) {
            K k{};
            V v{};
            if (!Element<K>::fromValue(e.first, k) || !Element<V>::fromValue(e.second, v)) return false;
            m.insert(k, std::move(v));
        }
        out = std::move(m);
        return true;
    }
    static void deepen(QMap<K, V>& m) { m.detach(); for (V& v : m) Element<V>::deepen(v); }
    static void cleanup(QMap<K, V>& m) { m.clear(); }
};

template <class K, class V> struct Traits<std::optional<QMap<K, V>>> {
    static XmlValue toValue(const std::optional<QMap<K, V>>& v)
    { return v ? Traits<QMap<K, V>>::toValue(*v) : XmlValue(); }
    static bool fromValue(const XmlValue& x, std::optional<QMap<K, V>>& out)
    {
        if (x.isNull()) { out.reset(); return true; }
        QMap<K, V> m;
        if (!Traits<QMap<K, V>>::fromValue(x, m)) return false;
        out = std::move(m);
        return true;
    }
    static void deepen(std::optional<QMap<K, V>>& v) { if (v) Traits<QMap<K, V>>::deepen(*v); }
    static void cleanup(std::optional<QMap<K, V>>& v) { v.reset(); }
};

// A map held by reference: handed out and changed in place, shared by copy(). A clone gets a
// map of its own holding the same entries (values held by reference stay shared).
template <class K, class V> struct Traits<std::shared_ptr<QMap<K, V>>> {
    using S = std::shared_ptr<QMap<K, V>>;
    static XmlValue toValue(const S& v) { return v ? Traits<QMap<K, V>>::toValue(*v) : XmlValue(); }
    static bool fromValue(const XmlValue& x, S& out)
    {
        if (x.isNull()) { out.reset(); return true; }
        QMap<K, V> m;
        if (!Traits<QMap<K, V>>::fromValue(x, m)) return false;
        out = std::make_shared<QMap<K, V>>(std::move(m));
        return true;
    }
    static void deepen(S& v) { if (v) v = std::make_shared<QMap<K, V>>(*v); }
    static void cleanup(S& v) { v.reset(); }
};

// Field types that count as absent (defaults fill only these).
template <class V> bool isAbsent(const V& v)
{
    if constexpr (IsOptional<V>::value) return !v.has_value();
    else if constexpr (std::is_same_v<V, QString>) return v.isNull();
    else if constexpr (std::is_same_v<V, QDateTime>) return !v.isValid();
    else if constexpr (IsShared<V>::value) return !v;
    else return false;
}

} // namespace xmltraits

template <class T>
class XmlTable final : public XmlClass {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    // A table for the class named "zorvik.rip.properties." + simpleName; document tells whether T
    // is a document (AbXmlProperty) or a record. The factory defaults to T's constructor without
    // arguments. fullName may be given for records living outside the properties package.
    explicit XmlTable(const QString& simpleName, bool document = true, Factory factory = {},
                      const QString& fullName = QString())
        : i_sSimple(simpleName),
          i_sFull(fullName.isEmpty() ? QString::fromLatin1(XML_CLASS_PACKAGE) + simpleName : fullName),
          i_bDocument(document),
          i_factory(factory ? std::move(factory) : Factory([] { return std::make_shared<T>(); }))
    {}

    // A stored property kept in a member (of T or of a base class of T), without a default.
    template <class V, class C>
    XmlTable& field(const QString& name, V C::*member)
    {
        static_assert(std::is_base_of_v<C, T>, "member of another class");
        return addField<V>(name, static_cast<V T::*>(member), {});
    }

    // The same with a default value that fillDefaults gives it while it is absent.
    template <class V, class C, class D>
    XmlTable& field(const QString& name, V C::*member, D defaultValue)
    {
        static_assert(std::is_base_of_v<C, T>, "member of another class");
        return addField<V>(name, static_cast<V T::*>(member),
                           [defaultValue]() { return V(defaultValue); });
    }

    // The same with a default computed when it is filled (for example from the locale).
    template <class V, class C>
    XmlTable& fieldWithDefault(const QString& name, V C::*member, std::function<V()> makeDefault)
    {
        static_assert(std::is_base_of_v<C, T>, "member of another class");
        return addField<V>(name, static_cast<V T::*>(member), std::move(makeDefault));
    }

    // A stored text that code joins to a folder as a file or folder name. The decoder refuses a
    // value that would leave the folder (see isSafeStoredName): the file fails to load, as a
    // damaged one does, and never points outside its folder. defaults as for field().
    template <class C, class... D>
    XmlTable& nameField(const QString& name, QString C::*member, D... defaultValue)
    {
        field(name, member, defaultValue...);
        for (Entry& e : i_entries)
            if (e.name == name)
                e.refuses = [](const XmlValue& v) {
                    return v.type() == XmlValue::Type::String && !isSafeStoredName(v.toString());
                };
        return *this;
    }

    // The named property keeps sharing its held object with the original in a clone (a clone
    // otherwise gets its own copy of every record, list and set).
    XmlTable& sharedOnClone(const QString& name)
    {
        for (Entry& e : i_entries)
            if (e.name == name) e.shareOnClone = true;
        return *this;
    }

    // The named property is left out of copyProperties (a value derived from others, or one that
    // a copy leaves with the target).
    XmlTable& notCopied(const QString& name)
    {
        for (Entry& e : i_entries)
            if (e.name == name) e.copied = false;
        return *this;
    }

    // A stored property reached through a getter and a setter of XmlValue (the setter returns false
    // for a value of the wrong type). Copy goes through get and set; clone through the copy
    // constructor of T.
    XmlTable& property(const QString& name, std::function<XmlValue(const T&)> getter,
                       std::function<bool(T&, const XmlValue&)> setter)
    {
        Entry e;
        e.name = name;
        e.get = getter;
        e.set = setter;
        e.copy = [getter, setter](const T& from, T& to) { setter(to, getter(from)); };
        e.deepen = [](T&) {};
        e.cleanup = [setter](T& o) { setter(o, XmlValue()); };
        insert(std::move(e));
        return *this;
    }

    // Typed access for a class's own code (T is the table's class).
    XmlValue getValue(const T& o, const QString& name) const
    { const Entry* e = find(name); return e ? e->get(o) : XmlValue(); }

    // The default fillDefaults gives the named property (Null when it has none).
    XmlValue defaultValue(const QString& name) const
    { const Entry* e = find(name); return e && e->defaultValue ? e->defaultValue() : XmlValue(); }

    // One property at a time, for the copies and resets of a class's property groups: copy shares
    // the held object as copyProperties does; copyFresh gives to its own copy of it; reset makes
    // the property absent; fillDefault gives it its default while it is absent.
    void copyProperty(const T& from, T& to, const QString& name) const
    { if (const Entry* e = find(name); e && &from != &to) e->copy(from, to); }
    void copyFreshProperty(const T& from, T& to, const QString& name) const
    {
        const Entry* e = find(name);
        if (!e || &from == &to) return;
        e->copy(from, to);
        e->deepen(to);
    }
    void resetProperty(T& o, const QString& name) const
    { if (const Entry* e = find(name)) e->cleanup(o); }
    void fillDefault(T& o, const QString& name) const
    { if (const Entry* e = find(name); e && e->fillDefault) e->fillDefault(o); }

    // --- XmlClass
    QString simpleName() const override { return i_sSimple; }
    QString fullName() const override { return i_sFull; }
    bool isDocument() const override { return i_bDocument; }
    std::shared_ptr<XmlObject> create() const override { return wrap(i_factory()); }
    QStringList propertyNames() const override
    {
        QStringList l;
        for (const Entry& e : i_entries) l.append(e.name);
        return l;
    }
    bool hasProperty(const QString& name) const override { return find(name) != nullptr; }
    XmlValue get(const XmlObject& o, const QString& name) const override
    {
        const Entry* e = find(name);
        const T* t = unwrap(o);
        if (!e || !t) return XmlValue();
        QRecursiveMutex* m = o.propertyLock();
        if (!m) return e->get(*t);
        QMutexLocker<QRecursiveMutex> lock(m);
        return e->get(*t);
    }
    SetResult set(XmlObject& o, const QString& name, const XmlValue& v) const override
    {
        const Entry* e = find(name);
        T* t = unwrap(o);
        if (!e || !t) return SetResult::NoSuchProperty;
        if (e->refuses && e->refuses(v)) return SetResult::Refused;
        QRecursiveMutex* m = o.propertyLock();
        bool ok = false;
        if (m) {
            QMutexLocker<QRecursiveMutex> lock(m);
            ok = e->set(*t, v);
        } else {
            ok = e->set(*t, v);
        }
        return ok ? SetResult::Ok : SetResult::WrongType;
    }
    void copyProperties(const XmlObject& from, XmlObject& to) const override
    {
        const T* f = unwrap(from);
        T* t = unwrap(to);
        if (!f || !t || f == t) return;
        for (const Entry& e : i_entries)
            if (e.copied) e.copy(*f, *t);
    }
    bool equalProperties(const XmlObject& a, const XmlObject& b) const override
    {
        const T* x = unwrap(a);
        const T* y = unwrap(b);
        if (!x || !y) return false;
        if (x == y) return true;
        for (const Entry& e : i_entries)
            if (!e.get(*x).equals(e.get(*y))) return false;
        return true;
    }
    std::shared_ptr<XmlObject> cloneObject(const XmlObject& o) const override
    {
        const T* t = unwrap(o);
        if (!t) return {};
        if constexpr (std::is_copy_constructible_v<T>) {
            auto c = std::make_shared<T>(*t);
            for (const Entry& e : i_entries) if (!e.shareOnClone) e.deepen(*c);
            return wrap(c);
        } else {
            std::shared_ptr<T> c = i_factory();
            for (const Entry& e : i_entries) e.copy(*t, *c);
            for (const Entry& e : i_entries) if (!e.shareOnClone) e.deepen(*c);
            return wrap(c);
        }
    }
    void fillDefaults(XmlObject& o) const override
    {
        T* t = unwrap(o);
        if (!t) return;
        for (const Entry& e : i_entries)
            if (e.fillDefault) e.fillDefault(*t);
    }
    void cleanup(XmlObject& o) const override
    {
        T* t = unwrap(o);
        if (!t) return;
        for (const Entry& e : i_entries) e.cleanup(*t);
    }

    // Typed forms for a class's own code.
    void fillDefaults(T& t) const { for (const Entry& e : i_entries) if (e.fillDefault) e.fillDefault(t); }
    bool equalProperties(const T& a, const T& b) const
    {
        for (const Entry& e : i_entries)
            if (!e.get(a).equals(e.get(b))) return false;
        return true;
    }
    void copyProperties(const T& from, T& to) const
    { if (&from != &to) for (const Entry& e : i_entries) if (e.copied) e.copy(from, to); }

private:
    struct Entry {
        QString name;
        std::function<XmlValue(const T&)> get;
        std::function<bool(T&, const XmlValue&)> set;
        std::function<void(const T&, T&)> copy;
        std::function<void(T&)> deepen;
        std::function<void(T&)> cleanup;
        std::function<void(T&)> fillDefault;   // empty: no default
        std::function<XmlValue()> defaultValue;   // empty: no default
        bool shareOnClone = false;
        std::function<bool(const XmlValue&)> refuses;   // empty: every value of the type is taken
        bool copied = true;
    };

    template <class V>
    XmlTable& addField(const QString& name, V T::*m, std::function<V()> makeDefault)
    {
        using Tr = xmltraits::Traits<V>;
        Entry e;
        e.name = name;
        e.get = [m](const T& o) { return Tr::toValue(o.*m); };
        e.set = [m](T& o, const XmlValue& v) { return Tr::fromValue(v, o.*m); };
        e.copy = [m](const T& from, T& to) { to.*m = from.*m; };
        e.deepen = [m](T& o) { Tr::deepen(o.*m); };
        e.cleanup = [m](T& o) { Tr::cleanup(o.*m); };
        if (makeDefault) {
            e.fillDefault = [m, makeDefault](T& o) {
                if (xmltraits::isAbsent(o.*m)) o.*m = makeDefault();
            };
            e.defaultValue = [makeDefault]() { return Tr::toValue(makeDefault()); };
        }
        insert(std::move(e));
        return *this;
    }

    void insert(Entry e)
    {
        auto it = std::lower_bound(i_entries.begin(), i_entries.end(), e.name,
                                   [](const Entry& x, const QString& n) { return x.name < n; });
        if (it != i_entries.end() && it->name == e.name) *it = std::move(e);
        else i_entries.insert(it, std::move(e));
    }

    const Entry* find(const QString& name) const
    {
        auto it = std::lower_bound(i_entries.begin(), i_entries.end(), name,
                                   [](const Entry& x, const QString& n) { return x.name < n; });
        return it != i_entries.end() && it->name == name ? &*it : nullptr;
    }

    std::shared_ptr<XmlObject> wrap(std::shared_ptr<T> t) const
    {
        if constexpr (std::is_base_of_v<XmlObject, T>) return t;
        else return std::make_shared<XmlBox<T>>(*this, t ? *t : T());
    }
    const T* unwrap(const XmlObject& o) const
    {
        if (&o.xmlClass() != static_cast<const XmlClass*>(this)) return nullptr;
        if constexpr (std::is_base_of_v<XmlObject, T>) return static_cast<const T*>(&o);
        else return &static_cast<const XmlBox<T>&>(o).value;
    }
    T* unwrap(XmlObject& o) const { return const_cast<T*>(unwrap(static_cast<const XmlObject&>(o))); }

    QString i_sSimple;
    QString i_sFull;
    bool i_bDocument;
    Factory i_factory;
    std::vector<Entry> i_entries;   // sorted by name
};

} // namespace rip
