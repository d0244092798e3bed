/*
 * Converts between in-memory profile data and the XmlValue trees of the caches, in pairs of
 * functions that must stay in step: a type one side writes has to be one the other side reads.
 * Writing copies the data into values. Reading checks the type of each value first, answers false
 * on a mismatch and then leaves the caller's target as it was.
 */
#include "rip/db/ProfileXml.h"

#include <QDateTime>

namespace rip {

const XmlTable<cmn::INTEGER>& XmlRecordTable<cmn::INTEGER>::get()
{
    // Built on the first call and kept for the process; C++ runs this initialiser once even when
    // threads race for it.
    static const XmlTable<cmn::INTEGER> t = [] {
        XmlTable<cmn::INTEGER> t(QStringLiteral("INTEGER"), false, {}, QStringLiteral("zorvik.cmn.lang.INTEGER"));
        t.property(
            QStringLiteral("integer"),
            [](const cmn::INTEGER& h) { return h.getInteger() ? XmlValue::ofInt(*h.getInteger()) : XmlValue(); },
            [](cmn::INTEGER& h, const XmlValue& v) {
                // Null empties the holder and counts as success, mirroring the getter, which
                // writes an empty holder as a null value.
                if (v.isNull()) {
                    h.setInteger(nullptr);
                    return true;
                }
                if (v.type() != XmlValue::Type::Int)
                    return false;
                h.setint(v.toInt());
                return true;
            });
        return t;
    }();
    return t;
}

namespace profilexml {

namespace {

// A name item inside the cache file.
class NameItemRecord final : public XmlObject {
public:
    const XmlClass& xmlClass() const override { return table(); }

    static const XmlTable<NameItemRecord>& table()
    {
        // The one instance also serves as the identity of the class: nameItemsFromValue() compares
        // its address.
        static const XmlTable<NameItemRecord> t = [] {
            XmlTable<NameItemRecord> t(QStringLiteral("NameItem"), false, {}, QStringLiteral("zorvik.cmn.util.NameItem"));
            t.field(QStringLiteral("code"), &NameItemRecord::i_iCode);
            t.field(QStringLiteral("name"), &NameItemRecord::i_sName);
            return t;
        }();
        return t;
    }

    std::optional<qint32> i_iCode;
    QString i_sName;
};

} // namespace

QString fullName(const char* simpleName)
{
    return QString::fromLatin1(PACKAGE) + QString::fromLatin1(simpleName);
}

XmlValue rowToValue(const DbRecord& row)
{
    QList<XmlValue::Entry> entries;
    const QMap<QString, QVariant> columns = row.entries();
    // QMap iterates in key order, so the entries come out sorted by column name.
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        XmlValue v;
        switch (it->metaType().id()) {
        case QMetaType::Int: v = XmlValue::ofInt(it->toInt()); break;
        case QMetaType::LongLong: v = XmlValue::ofLong(it->toLongLong()); break;
        case QMetaType::Float: v = XmlValue::ofFloat(it->toFloat()); break;
        case QMetaType::Double: v = XmlValue::ofDouble(it->toDouble()); break;
        case QMetaType::Bool: v = XmlValue::ofBoolean(it->toBool()); break;
        case QMetaType::QString: v = XmlValue::ofString(it->toString()); break;
        case QMetaType::QDateTime: v = XmlValue::ofDate(it->toDateTime()); break;
        // A column of another type, or one holding an invalid QVariant, is left out entirely, so
        // it is absent after reading back rather than null.
        default: continue;
        }
        entries.append({XmlValue::ofString(it.key()), v});
    }
    return XmlValue::ofMap(std::move(entries));
}

bool rowFromValue(const XmlValue& value, DbRecord& row)
{
    if (value.isNull()) {
        row = DbRecord();
        return true;
    }
    if (value.type() != XmlValue::Type::Map)
        return false;
    // Filled separately and moved into row at the end, so a bad entry halfway through does not
    // leave a half-read row.
    DbRecord r;
    for (const XmlValue::Entry& e : value.toMap()) {
        if (e.first.type() != XmlValue::Type::String)
            return false;
        const QString column = e.first.toString();
        const XmlValue& v = e.second;
        switch (v.type()) {
        case XmlValue::Type::Int: r.put(column, QVariant::fromValue(v.toInt())); break;
        // The cast gives the QVariant the LongLong type that rowToValue() looks for when the row
        // is written again.
        case XmlValue::Type::Long: r.put(column, QVariant::fromValue(static_cast<qlonglong>(v.toLong()))); break;
        case XmlValue::Type::Float: r.put(column, QVariant::fromValue(v.toFloat())); break;
        case XmlValue::Type::Double: r.put(column, QVariant::fromValue(v.toDouble())); break;
        case XmlValue::Type::Boolean: r.put(column, QVariant::fromValue(v.toBoolean())); break;
        case XmlValue::Type::String: r.put(column, QVariant::fromValue(v.toString())); break;
        // Dates are put into the row in local time, whatever time zone the value carries.
        case XmlValue::Type::Date: r.put(column, QVariant::fromValue(v.toDate().toLocalTime())); break;
        default: return false;
        }
    }
    row = std::move(r);
    return true;
}

const XmlClass& nameItemClass()
{
    return NameItemRecord::table();
}

XmlValue nameItemsToValue(const QList<std::shared_ptr<cmn::NameItem>>& items)
{
    QList<XmlValue> l;
    for (const std::shared_ptr<cmn::NameItem>& item : items) {
        // A null item stays as a null element, so the positions of the others do not shift: three
        // items with the second null give three elements.
        if (!item) {
            l.append(XmlValue());
            continue;
        }
        auto r = std::make_shared<NameItemRecord>();
        r->i_iCode = item->getCode();
        r->i_sName = item->getName();
        l.append(XmlValue::ofObject(r));
    }
    return XmlValue::ofList(std::move(l));
}

bool nameItemsFromValue(const XmlValue& value, QList<std::shared_ptr<cmn::NameItem>>& items)
{
    return listFromValue(value, items, [](const XmlValue& e, std::shared_ptr<cmn::NameItem>& item) {
        // The class is checked by table address before the static_cast below, which relies on it.
        if (e.type() != XmlValue::Type::Object || &e.toObject()->xmlClass() != &NameItemRecord::table())
            return false;
        const auto* r = static_cast<const NameItemRecord*>(e.toObject().get());
        item = std::make_shared<cmn::NameItem>(r->i_iCode, r->i_sName);
        return true;
    });
}

} // namespace profilexml
} // namespace rip
