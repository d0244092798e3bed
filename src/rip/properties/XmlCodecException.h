#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace rip {

// A problem of the XML encoder or decoder, or of a document file as a whole. The text is the
// log's; reason() is what the operator is told of it: the refusal in the operator's words,
// naming the property and the value where the file has them.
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

    // The reasons, each the message key of a sentence that follows "could not be read." on the
    // next line (the file is "it").
    // "EJ2_FLE011_DAMAGED_AT": {0} line, {1} column.
    static constexpr const char* MSG_DAMAGED_AT = "EJ2_FLE011_DAMAGED_AT";
    static constexpr const char* MSG_DOCTYPE = "EJ0_FLE012_DOCTYPE";
    // "EJ2_FLE013_NOT_A_NUMBER": {0} the property, {1} the value as the file writes it.
    static constexpr const char* MSG_NOT_A_NUMBER = "EJ2_FLE013_NOT_A_NUMBER";
    // "EJ4_FLE014_OUT_OF_RANGE": {0} the property, {1} the value, {2} and {3} the range.
    static constexpr const char* MSG_OUT_OF_RANGE = "EJ4_FLE014_OUT_OF_RANGE";
    // "EJ1_FLE015_NOT_FINITE": {0} the property.
    static constexpr const char* MSG_NOT_FINITE = "EJ1_FLE015_NOT_FINITE";
    // "EJ2_FLE016_NAME_LEAVES_FOLDER": {0} the property, {1} the name.
    static constexpr const char* MSG_NAME_LEAVES_FOLDER = "EJ2_FLE016_NAME_LEAVES_FOLDER";
    // "EJ1_FLE017_UNKNOWN_CLASS": {0} the class the file names.
    static constexpr const char* MSG_UNKNOWN_CLASS = "EJ1_FLE017_UNKNOWN_CLASS";
    static constexpr const char* MSG_NO_DOCUMENT = "EJ0_FLE018_NO_DOCUMENT";
    // "EJ1_FLE019_NOT_OPENED": {0} why, in the system's words.
    static constexpr const char* MSG_NOT_OPENED = "EJ1_FLE019_NOT_OPENED";
    static constexpr const char* MSG_NOT_REGULAR = "EJ0_FLE020_NOT_REGULAR";
    // "EJ1_FLE021_TOO_LARGE": {0} the largest size in bytes.
    static constexpr const char* MSG_TOO_LARGE = "EJ1_FLE021_TOO_LARGE";

    XmlCodecException(Kind kind, const QString& text);
    // With the operator's words: the reason's message key and its fill-ins.
    XmlCodecException(Kind kind, const QString& text, const char* reasonKey, QStringList reasonArgs);

    Kind kind() const { return i_kind; }
    QString text() const { return i_sText; }
    // The reason as the message localiser words it; null when the exception has none.
    QString reason() const;

private:
    Kind i_kind;
    QString i_sText;
    const char* i_sReasonKey = nullptr;
    QStringList i_sReasonArgs_l;
};

} // namespace rip
