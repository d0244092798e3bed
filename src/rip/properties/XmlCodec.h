#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace cmn { class AbExceptionHandler; }

class QIODevice;

namespace rip {

class XmlObject;

// The XML encoder and decoder of documents (format: docs/xml-format.md). Both are driven by the
// class's property table; both report every problem to the listener instead of throwing, and
// always use the C locale for numbers.
class XmlCodec final {
public:
    XmlCodec() = delete;

    // Writes the object: only properties that differ from a freshly constructed object of its
    // class, in ascending name order, nested records and lists included. False when the device
    // failed (also reported).
    static bool encode(const XmlObject& object, QIODevice& out, cmn::AbExceptionHandler& listener);
    static QByteArray encode(const XmlObject& object, cmn::AbExceptionHandler& listener);

    // Reads the first object of the stream: only registered classes are created; an unknown
    // property or a value of the wrong type is reported as NoSuchMethod and skipped; a problem
    // that spoils the object (unknown class, malformed XML, bad number) is reported and gives
    // null. requireDocument: the object must be a document class.
    static std::shared_ptr<XmlObject> decode(QIODevice& in, cmn::AbExceptionHandler& listener,
                                             bool requireDocument = true);
    static std::shared_ptr<XmlObject> decode(const QByteArray& bytes,
                                             cmn::AbExceptionHandler& listener,
                                             bool requireDocument = true);

    // Float and double texts that read back bit-exactly (NaN payloads and infinities included).
    static QString floatText(float v);
    static QString doubleText(double v);
    static bool parseFloat(const QString& s, float& out);
    static bool parseDouble(const QString& s, double& out);
};

} // namespace rip
