#pragma once

#include <QString>

#include <stdexcept>

namespace rip {

// A problem the XML encoder or decoder met. NoSuchMethod (the file names a property the class
// does not have, or gives it a value of a type it has no setter for) is ignorable: the property is
// skipped. The other kinds fail the encode or decode.
class XmlCodecException : public std::runtime_error {
public:
    enum class Kind {
        NoSuchMethod,   // unknown property, or a value of another type than the property's
        ClassNotFound,  // the file names a class that is not registered
        NotDocument,    // the first object is not a document (or a record stands where a
                        // document is expected)
        Malformed,      // not well-formed XML, truncated, unexpected element
        BadNumber,      // a number that does not parse or does not fit its type
        BadName,        // a stored name that would leave the folder it is joined to
        Io              // the file could not be opened, written or closed
    };

    XmlCodecException(Kind kind, const QString& text);

    Kind kind() const { return i_kind; }
    QString text() const { return i_sText; }

private:
    Kind i_kind;
    QString i_sText;
};

} // namespace rip
