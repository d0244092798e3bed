#pragma once

// Property tables of the foundation's records that documents store: the geometry records
// PtDouble ("x", "y"), DimDouble ("width", "height") and RectDouble ("x", "y", "width",
// "height"), written as nested objects of the classes "zorvik.cmn.math.PtDouble" and so on.
// A document member std::optional<cmn::PtDouble> (or std::shared_ptr<cmn::PtDouble>) is then a
// plain field() of its table.

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/properties/XmlTable.h"

namespace rip {

namespace xmlrecords {
// A double property of a record through its getter and setter.
template <class R>
void addDouble(XmlTable<R>& t, const char* name, double (R::*getter)() const, void (R::*setter)(double))
{
    t.property(QString::fromLatin1(name),
               [getter](const R& r) { return XmlValue::ofDouble((r.*getter)()); },
               [setter](R& r, const XmlValue& v) {
                   if (v.type() != XmlValue::Type::Double) return false;
                   (r.*setter)(v.toDouble());
                   return true;
               });
}
} // namespace xmlrecords

template <>
struct XmlRecordTable<cmn::PtDouble> {
    static const XmlTable<cmn::PtDouble>& get()
    {
        static const XmlTable<cmn::PtDouble> t = [] {
            XmlTable<cmn::PtDouble> t(QStringLiteral("PtDouble"), false, {},
                                      QStringLiteral("zorvik.cmn.math.PtDouble"));
            xmlrecords::addDouble(t, "x", &cmn::PtDouble::getX, &cmn::PtDouble::setX);
            xmlrecords::addDouble(t, "y", &cmn::PtDouble::getY, &cmn::PtDouble::setY);
            return t;
        }();
        return t;
    }
};

template <>
struct XmlRecordTable<cmn::DimDouble> {
    static const XmlTable<cmn::DimDouble>& get()
    {
        static const XmlTable<cmn::DimDouble> t = [] {
            XmlTable<cmn::DimDouble> t(QStringLiteral("DimDouble"), false, {},
                                       QStringLiteral("zorvik.cmn.math.DimDouble"));
            xmlrecords::addDouble(t, "width", &cmn::DimDouble::getWidth, &cmn::DimDouble::setWidth);
            xmlrecords::addDouble(t, "height", &cmn::DimDouble::getHeight, &cmn::DimDouble::setHeight);
            return t;
        }();
        return t;
    }
};

template <>
struct XmlRecordTable<cmn::RectDouble> {
    static const XmlTable<cmn::RectDouble>& get()
    {
        static const XmlTable<cmn::RectDouble> t = [] {
            XmlTable<cmn::RectDouble> t(QStringLiteral("RectDouble"), false, {},
                                        QStringLiteral("zorvik.cmn.math.RectDouble"));
            xmlrecords::addDouble(t, "x", &cmn::RectDouble::getX, &cmn::RectDouble::setX);
            xmlrecords::addDouble(t, "y", &cmn::RectDouble::getY, &cmn::RectDouble::setY);
            xmlrecords::addDouble(t, "width", &cmn::RectDouble::getWidth, &cmn::RectDouble::setWidth);
            xmlrecords::addDouble(t, "height", &cmn::RectDouble::getHeight, &cmn::RectDouble::setHeight);
            return t;
        }();
        return t;
    }
};

} // namespace rip
