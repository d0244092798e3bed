#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QRecursiveMutex;

namespace rip {

class XmlClass;
class XmlValue;

// Anything the XML codec can store: a document (AbXmlProperty and its classes) or a record held
// by a document (geometry records, name items, ...). An object knows its registered class, and the
// class knows its stored properties (see XmlTable.h).
class XmlObject {
public:
    virtual ~XmlObject() = default;
    virtual const XmlClass& xmlClass() const = 0;
    // The lock the codec holds while it reads or sets one stored value (documents: their own
    // lock); null when the object needs none.
    virtual QRecursiveMutex* propertyLock() const { return nullptr; }
};

// The registered description of one storable class: its names, a factory for a freshly
// constructed object and its stored properties. XmlTable<T> is the one implementation that
// classes use; the encoder, the decoder, copy, clone and equals all go through it.
class XmlClass {
public:
    // Refused: a value the property never takes (a stored name that would leave its folder).
    enum class SetResult { Ok, NoSuchProperty, WrongType, Refused };

    virtual ~XmlClass() = default;

    // "XmlEnv"; the name documents are created by (AccessXml::newProperty).
    virtual QString simpleName() const = 0;
    // "zorvik.rip.properties.XmlEnv": the class attribute written to files.
    virtual QString fullName() const = 0;
    // True for documents (classes built on AbXmlProperty), false for records.
    virtual bool isDocument() const = 0;

    // A freshly constructed object (constructor without arguments: every property absent).
    virtual std::shared_ptr<XmlObject> create() const = 0;
    // Stored property names in the order the encoder writes them (ascending UTF-16 order).
    virtual QStringList propertyNames() const = 0;
    virtual bool hasProperty(const QString& name) const = 0;
    // The stored value of a property (Null when absent or unknown).
    virtual XmlValue get(const XmlObject& o, const QString& name) const = 0;
    // Sets a property from a decoded value; reports an unknown name, a value of the wrong type
    // or a refused value (then nothing is set).
    virtual SetResult set(XmlObject& o, const QString& name, const XmlValue& v) const = 0;

    // Copies every stored property of from into to (both of this class); mutable members are
    // shared, as a document's copy does.
    virtual void copyProperties(const XmlObject& from, XmlObject& to) const = 0;
    // Null-safe comparison of every stored property (two absent values are equal).
    virtual bool equalProperties(const XmlObject& a, const XmlObject& b) const = 0;
    // A field-by-field copy with its own copies of every mutable member (records, lists, sets).
    virtual std::shared_ptr<XmlObject> cloneObject(const XmlObject& o) const = 0;
    // Gives every absent property that has a default its default; present values stay.
    virtual void fillDefaults(XmlObject& o) const = 0;
    // Releases the members of o (records, lists, sets) before it is dropped.
    virtual void cleanup(XmlObject& o) const = 0;
};

} // namespace rip
