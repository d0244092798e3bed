#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <variant>

namespace rip {

class XmlObject;

// One stored value of a document property: what the XML codec writes and reads.
//
// Null is "absent" (a property without a value). A string value is never null: an empty text
// is String "" and stays apart from Null. Floats and doubles compare by their bits, so NaN equals
// the same NaN and 0.0 differs from -0.0 (a save's read-back check relies on this).
class XmlValue {
public:
    enum class Type { Null, Boolean, Int, Long, Float, Double, String, Date, Object, List, Map };
    using Entry = QPair<XmlValue, XmlValue>;

    XmlValue() = default;                       // Null
    static XmlValue ofBoolean(bool v);
    static XmlValue ofInt(qint32 v);
    static XmlValue ofLong(qint64 v);
    static XmlValue ofFloat(float v);
    static XmlValue ofDouble(double v);
    static XmlValue ofString(const QString& v); // a null QString gives Null
    static XmlValue ofDate(const QDateTime& v); // an invalid date gives Null
    static XmlValue ofObject(std::shared_ptr<XmlObject> v); // null gives Null
    static XmlValue ofList(QList<XmlValue> v);
    static XmlValue ofMap(QList<Entry> v);

    Type type() const;
    bool isNull() const { return type() == Type::Null; }

    // Typed reads; each is only meaningful for its own type (else a zero value).
    bool toBoolean() const;
    qint32 toInt() const;
    qint64 toLong() const;
    float toFloat() const;
    double toDouble() const;
    QString toString() const;
    QDateTime toDate() const;
    std::shared_ptr<XmlObject> toObject() const;
    const QList<XmlValue>& toList() const;
    const QList<Entry>& toMap() const;

    // Where the value holds a float or double that is NaN or infinite, through its objects,
    // lists and maps ("width", "[3]", "scale.width"); a null text when every number is finite.
    QString nonFiniteAt() const;
    // The same over every stored property of an object.
    static QString nonFiniteAt(const XmlObject& object);

    // Deep equality: objects compare by class and every stored property.
    bool equals(const XmlValue& other) const;
    friend bool operator==(const XmlValue& a, const XmlValue& b) { return a.equals(b); }

    static const char* typeName(Type t);

private:
    struct Nothing {};
    struct Flt { float v; };
    struct Dbl { double v; };
    std::variant<Nothing, bool, qint32, qint64, Flt, Dbl, QString, QDateTime,
                 std::shared_ptr<XmlObject>, QList<XmlValue>, QList<Entry>> i_value;
};

} // namespace rip
