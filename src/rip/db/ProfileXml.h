#pragma once

// How the profile records are written to the profile caches: the tables of the holder and
// name-item records they hold, and the conversions of rows and shared item lists.

#include "cmn/lang/INTEGER.h"
#include "cmn/util/NameItem.h"
#include "rip/db/DbRecord.h"
#include "rip/properties/XmlTable.h"

#include <QList>

#include <memory>

namespace rip {

// Holders of the recommended values: class "zorvik.cmn.lang.INTEGER", property "integer".
template <>
struct XmlRecordTable<cmn::INTEGER> {
    static const XmlTable<cmn::INTEGER>& get();
};

namespace profilexml {

// The package of the profile record classes.
inline constexpr const char* PACKAGE = "zorvik.rip.db.";
QString fullName(const char* simpleName);

// A database row as a map of column name to its typed value.
XmlValue rowToValue(const DbRecord& row);
bool rowFromValue(const XmlValue& value, DbRecord& row);

// Name items (code and name) as objects of class "zorvik.cmn.util.NameItem".
const XmlClass& nameItemClass();
XmlValue nameItemsToValue(const QList<std::shared_ptr<cmn::NameItem>>& items);
bool nameItemsFromValue(const XmlValue& value, QList<std::shared_ptr<cmn::NameItem>>& items);

// The code and name of a NameItem subclass, through the item's accessors.
template <class T>
void addNameItemProperties(XmlTable<T>& t)
{
    t.property(
        QStringLiteral("code"), [](const T& o) { return o.getCode() ? XmlValue::ofInt(*o.getCode()) : XmlValue(); },
        [](T& o, const XmlValue& v) {
            if (v.isNull()) o.setCode(std::nullopt);
            else if (v.type() == XmlValue::Type::Int) o.setCode(v.toInt());
            else return false;
            return true;
        });
    t.property(
        QStringLiteral("name"), [](const T& o) { return XmlValue::ofString(o.getName()); },
        [](T& o, const XmlValue& v) {
            if (v.isNull()) o.setName(QString());
            else if (v.type() == XmlValue::Type::String) o.setName(v.toString());
            else return false;
            return true;
        });
}

// A list of shared records of a class R with a table (R derives XmlObject).
template <class R>
XmlValue sharedToValue(const QList<std::shared_ptr<R>>& items)
{
    QList<XmlValue> l;
    for (const std::shared_ptr<R>& r : items)
        l.append(r ? XmlValue::ofObject(R::xmlTable().cloneObject(*r)) : XmlValue());
    return XmlValue::ofList(std::move(l));
}

// The items of a list value, each converted by one (false: the value is not such an item);
// Null gives an empty list, Null elements null items.
template <class Item, class One>
bool listFromValue(const XmlValue& value, QList<std::shared_ptr<Item>>& items, One one)
{
    if (value.isNull()) {
        items.clear();
        return true;
    }
    if (value.type() != XmlValue::Type::List)
        return false;
    QList<std::shared_ptr<Item>> l;
    for (const XmlValue& e : value.toList()) {
        std::shared_ptr<Item> item;
        if (!e.isNull() && !one(e, item))
            return false;
        l.append(std::move(item));
    }
    items = std::move(l);
    return true;
}

template <class R>
bool sharedFromValue(const XmlValue& value, QList<std::shared_ptr<R>>& items)
{
    return listFromValue(value, items, [](const XmlValue& e, std::shared_ptr<R>& item) {
        if (e.type() != XmlValue::Type::Object || &e.toObject()->xmlClass() != &R::xmlTable())
            return false;
        item = std::static_pointer_cast<R>(e.toObject());
        return true;
    });
}

} // namespace profilexml
} // namespace rip
