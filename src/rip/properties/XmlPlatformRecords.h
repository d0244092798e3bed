#pragma once

// Property tables of the toolkit's integer records that documents store: the point (tile
// numbers, "x", "y") and the size (paper and preview sizes in dots, "width", "height"), written
// as nested objects of the classes "zorvik.qt.Point" and "zorvik.qt.Dimension" with one int
// property per field. A document member std::optional<QPoint> or std::optional<QSize> is then a
// plain field() of its table. JobDocumentClasses::registerClasses() registers both.

#include "rip/properties/XmlTable.h"

#include <QPoint>
#include <QSize>

namespace rip {

namespace xmlplatform {
// An int property of a record through its getter and setter.
template <class R>
void addInt(XmlTable<R>& t, const char* name, int (R::*getter)() const, void (R::*setter)(int))
{
    t.property(QString::fromLatin1(name),
               [getter](const R& r) { return XmlValue::ofInt((r.*getter)()); },
               [setter](R& r, const XmlValue& v) {
                   if (v.type() != XmlValue::Type::Int) return false;
                   (r.*setter)(v.toInt());
                   return true;
               });
}
} // namespace xmlplatform

template <>
struct XmlRecordTable<QPoint> {
    static const XmlTable<QPoint>& get()
    {
        static const XmlTable<QPoint> t = [] {
            XmlTable<QPoint> t(QStringLiteral("Point"), false, {}, QStringLiteral("zorvik.qt.Point"));
            xmlplatform::addInt(t, "x", &QPoint::x, &QPoint::setX);
            xmlplatform::addInt(t, "y", &QPoint::y, &QPoint::setY);
            return t;
        }();
        return t;
    }
};

template <>
struct XmlRecordTable<QSize> {
    static const XmlTable<QSize>& get()
    {
        static const XmlTable<QSize> t = [] {
            XmlTable<QSize> t(QStringLiteral("Dimension"), false, {}, QStringLiteral("zorvik.qt.Dimension"));
            xmlplatform::addInt(t, "width", &QSize::width, &QSize::setWidth);
            xmlplatform::addInt(t, "height", &QSize::height, &QSize::setHeight);
            return t;
        }();
        return t;
    }
};

} // namespace rip
