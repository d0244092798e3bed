/*
 * Turns an object tree into XML and back, handing problems to the caller's listener. The encoder
 * asks each object's class table for its properties and writes those that differ from a freshly
 * created object. The decoder walks the elements recursively, creates objects through the class
 * registry and sets what it reads on top of their defaults. Both sides share the element names and
 * number formats, so a change to one needs the matching change in the other. A fatal problem
 * latches a flag in the decoder and ends in a null result, while an unknown or wrongly typed
 * property is only reported and reading goes on.
 */
#include "rip/properties/XmlCodec.h"

#include "cmn/exception/AbExceptionHandler.h"
#include "rip/properties/XmlClassRegistry.h"
#include "rip/properties/XmlCodecException.h"
#include "rip/properties/XmlObject.h"
#include "rip/properties/XmlValue.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace rip {

namespace {

// Element and attribute names of the format (docs/xml-format.md).
constexpr const char* ROOT = "tovra-xml";
// Compared as text with the attribute of the root, so "1" or "1.00" is refused just like a later
// version.
constexpr const char* ROOT_VERSION = "1.0";
constexpr const char* VERSION = "version";
constexpr const char* OBJECT = "object";
constexpr const char* CLASS = "class";
constexpr const char* PROPERTY = "property";
constexpr const char* NAME = "name";
constexpr const char* ESCAPED = "escaped";
constexpr const char* ENTRY = "entry";
// These three spellings are matched exactly, case included, and are tried before the number parser
// sees the text.
constexpr const char* NAN_TEXT = "NaN";
constexpr const char* INF_TEXT = "Infinity";
constexpr const char* NEG_INF_TEXT = "-Infinity";
// Deepest nesting of objects, lists and maps a file may have (guards the reader's stack).
constexpr int MAX_DEPTH = 200;

QString L(const char* s) { return QString::fromLatin1(s); }

// Tells the listener without marking the decoder as failed, which is why the decoder uses it for
// problems that reading survives. Decoder::fail is the fatal counterpart.
void report(cmn::AbExceptionHandler& listener, XmlCodecException::Kind kind, const QString& text)
{
    listener.exceptionThrown(std::make_exception_ptr(XmlCodecException(kind, text)));
}

// The text of an integer as the format writes it: an optional "-" and decimal digits, nothing
// else (no "+", no blanks).
bool isDecimal(QStringView s)
{
    // Only one sign is dropped: "-" alone leaves nothing and is refused below, and "--5" fails at
    // its second sign.
    if (s.startsWith(QLatin1Char('-'))) s = s.mid(1);
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// At least one hexadecimal digit and nothing else.
bool isHex(QStringView s)
{
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}

// Characters that XML 1.0 cannot carry as they are, or that readers change (CR).
bool needsEscape(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        // A backslash alone does not call for escaping: C:\temp is written as it stands, without
        // the escaped attribute. It is doubled only once some other character forces the whole
        // string into escaped form.
        if (c == u'\\') continue;
        if (c < 0x20 && c != u'\t' && c != u'\n') return true;
        if (c == 0xFFFE || c == 0xFFFF) return true;
        // A high surrogate followed by a low one is an ordinary character beyond U+FFFF. The low
        // half is skipped here, or the next round would take it for a lone surrogate.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= s.size() || !QChar::isLowSurrogate(s.at(i + 1).unicode())) return true;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return true;
        }
    }
    return false;
}

// "\\" for a backslash, "\uXXXX" for every character that needs it.
QString escape(const QString& s)
{
    QString out;
    out.reserve(s.size() + 8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        // This test must cover the same characters as needsEscape. One that it left plain while
        // needsEscape flagged it would go raw into the XML.
        bool plain = c >= 0x20 || c == u'\t' || c == u'\n';
        if (c == 0xFFFE || c == 0xFFFF) plain = false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < s.size() && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
                out.append(s.at(i)).append(s.at(i + 1));
                ++i;
                continue;
            }
            plain = false;
        } else if (QChar::isLowSurrogate(c)) {
            plain = false;
        }
        if (c == u'\\') out.append(QLatin1String("\\\\"));
        else if (plain) out.append(s.at(i));
        else out.append(QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0')));
    }
    return out;
}

// A value of the file as a message shows it: its first 64 characters, each control character
// written "\uXXXX" as the file writes it, so that nothing unseen reaches the operator.
QString shownValue(const QString& s)
{
    QString out;
    for (const QChar c : s.left(64))
        out += c.unicode() < 0x20 || c.unicode() == 0x7F ? QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'))
                                                         : QString(c);
    return out;
}

bool unescape(const QString& s, QString& out)
{
    out.clear();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c != QLatin1Char('\\')) { out.append(c); continue; }
        if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\\')) { out.append(c); ++i; continue; }
        // The sequence takes six characters, from i to i + 5. With only three digits left at the
        // end of the string this test fails and the text is refused.
        if (i + 5 < s.size() && s.at(i + 1) == QLatin1Char('u')) {
            const QStringView digits = QStringView(s).mid(i + 2, 4);
            if (!isHex(digits)) return false;
            out.append(QChar(char16_t(digits.toUInt(nullptr, 16))));
            i += 5;
            continue;
        }
        return false;
    }
    return true;
}

// Copies the raw bits through memcpy, as reading them through a cast pointer would be undefined
// behaviour. F and B must have the same size, which the callers ensure by pairing float with
// quint32 and double with quint64.
template <class F, class B>
B bitsOf(F v) { B b; std::memcpy(&b, &v, sizeof b); return b; }
template <class F, class B>
F fromBits(B b) { F v; std::memcpy(&v, &b, sizeof v); return v; }

// Writes a floating value so that parseFloating gets the same value back, and for a NaN the same
// bits.
template <class F, class B>
QString floatingText(F v)
{
    if (std::isnan(v)) {
        // NaN never compares equal to itself, so the bits are compared. The usual quiet NaN is
        // written as plain "NaN"; another one keeps its sign and payload, as in "NaN:0x7fc00001"
        // for a float.
        const B bits = bitsOf<F, B>(v);
        if (bits == bitsOf<F, B>(std::numeric_limits<F>::quiet_NaN())) return L(NAN_TEXT);
        return L(NAN_TEXT) + QStringLiteral(":0x") + QString::number(bits, 16);
    }
    if (std::isinf(v)) return L(v > 0 ? INF_TEXT : NEG_INF_TEXT);
    char buf[64];
    // Independent of the locale, with a point as decimal separator. The 64 characters are ample:
    // the shortest form of a double needs at most 24. Example: 0.1 gives "0.1" and 100000 gives
    // "1e+05".
    const auto r = std::to_chars(buf, buf + sizeof buf, v);   // shortest text that reads back
    return QString::fromLatin1(buf, r.ptr - buf);
}

// Accepts what floatingText writes and other plain decimal forms, but no blanks and no leading
// "+". On false, out may already have been changed by the NaN branch.
template <class F, class B>
bool parseFloating(const QString& s, F& out)
{
    if (s == L(NAN_TEXT)) { out = std::numeric_limits<F>::quiet_NaN(); return true; }
    if (s == L(INF_TEXT)) { out = std::numeric_limits<F>::infinity(); return true; }
    if (s == L(NEG_INF_TEXT)) { out = -std::numeric_limits<F>::infinity(); return true; }
    const QString nanBits = L(NAN_TEXT) + QStringLiteral(":0x");
    if (s.startsWith(nanBits)) {
        const QStringView digits = QStringView(s).mid(nanBits.size());
        // Sixteen digits fill 64 bits, the most that either type can use.
        if (!isHex(digits) || digits.size() > 16) return false;
        bool ok = false;
        const qulonglong bits = digits.toULongLong(&ok, 16);
        // For a float the limit is 32 bits: "NaN:0x100000000" is refused here instead of being cut
        // down to 0 by the cast.
        if (!ok || bits > std::numeric_limits<B>::max()) return false;
        out = fromBits<F, B>(B(bits));
        // The bits must really be those of a NaN. "NaN:0x3f800000" read as a float would be 1, so
        // it is refused.
        return std::isnan(out);
    }
    const QByteArray a = s.toLatin1();
    if (a.isEmpty() || s.size() != a.size()) return false;
    F v{};
    const auto r = std::from_chars(a.constData(), a.constData() + a.size(), v);
    // The number must use up the whole text, so "1.5mm" fails, and one too large for the type,
    // such as "1e999", fails through the error code.
    if (r.ec != std::errc() || r.ptr != a.constData() + a.size()) return false;
    // from_chars itself accepts words such as "inf" and "nan" in either case, so they have to be
    // turned away after parsing.
    if (std::isnan(v) || std::isinf(v)) return false;   // only the forms above name these
    out = v;
    return true;
}

// ---------------------------------------------------------------- encoder

class Encoder {
public:
    Encoder(QXmlStreamWriter& w, cmn::AbExceptionHandler& l) : i_w(w), i_l(l) {}

    // Writes one object element with the properties that differ from their defaults. A property
    // left out takes whatever create() gives at reading time, so changing a default in a class
    // also changes what existing files read as.
    void writeObject(const XmlObject& o)
    {
        const XmlClass& cls = o.xmlClass();
        i_w.writeStartElement(L(OBJECT));
        i_w.writeAttribute(L(CLASS), cls.fullName());
        std::shared_ptr<XmlObject> fresh;
        // Without a fresh object to compare with, encoding still goes on: f below is then a null
        // value, so every property that does not equal null is written.
        try {
            fresh = cls.create();
        } catch (...) {
            i_l.exceptionThrown(std::current_exception());
        }
        for (const QString& name : cls.propertyNames()) {
            const XmlValue v = cls.get(o, name);
            const XmlValue f = fresh ? cls.get(*fresh, name) : XmlValue();
            if (v.equals(f)) continue;
            i_w.writeStartElement(L(PROPERTY));
            i_w.writeAttribute(L(NAME), name);
            writeValue(v);
            i_w.writeEndElement();
        }
        i_w.writeEndElement();
    }

    // Writes one value as one element named after its type, recursing for objects, lists and maps.
    // The decoder compares with the same typeName strings, so the names stay in step. A new type
    // needs a case here and a branch in Decoder::readValue.
    void writeValue(const XmlValue& v)
    {
        using T = XmlValue::Type;
        const QString tag = L(XmlValue::typeName(v.type()));
        switch (v.type()) {
        case T::Null: i_w.writeEmptyElement(tag); break;
        case T::Boolean: i_w.writeTextElement(tag, v.toBoolean() ? L("true") : L("false")); break;
        case T::Int: i_w.writeTextElement(tag, QString::number(v.toInt())); break;
        case T::Long: i_w.writeTextElement(tag, QString::number(v.toLong())); break;
        case T::Float: i_w.writeTextElement(tag, XmlCodec::floatText(v.toFloat())); break;
        case T::Double: i_w.writeTextElement(tag, XmlCodec::doubleText(v.toDouble())); break;
        // Only the instant is stored, in milliseconds since 1970 UTC. The decoder builds a UTC
        // date from it, so the time zone of the original is not kept.
        case T::Date: i_w.writeTextElement(tag, QString::number(v.toDate().toMSecsSinceEpoch())); break;
        case T::String: {
            const QString s = v.toString();
            i_w.writeStartElement(tag);
            if (needsEscape(s)) {
                i_w.writeAttribute(L(ESCAPED), L("true"));
                i_w.writeCharacters(escape(s));
            } else {
                i_w.writeCharacters(s);
            }
            i_w.writeEndElement();
            break;
        }
        // writeObject writes its own element, so no surrounding tag is started here.
        case T::Object: writeObject(*v.toObject()); break;
        case T::List:
            i_w.writeStartElement(tag);
            for (const XmlValue& e : v.toList()) writeValue(e);
            i_w.writeEndElement();
            break;
        case T::Map:
            i_w.writeStartElement(tag);
            // Key and value are told apart only by their order in the entry, and both may be of
            // any type.
            for (const XmlValue::Entry& e : v.toMap()) {
                i_w.writeStartElement(L(ENTRY));
                writeValue(e.first);
                writeValue(e.second);
                i_w.writeEndElement();
            }
            i_w.writeEndElement();
            break;
        }
    }

private:
    QXmlStreamWriter& i_w;
    cmn::AbExceptionHandler& i_l;
};

// ---------------------------------------------------------------- decoder

class Decoder {
public:
    Decoder(QXmlStreamReader& r, cmn::AbExceptionHandler& l) : i_r(r), i_l(l) {}

    bool failed() const { return i_bFailed; }

    // Checks the frame around the document: the root's name and version, exactly one object inside
    // it and nothing after it. Null on failure, with the problem already reported.
    std::shared_ptr<XmlObject> readDocument(bool requireDocument)
    {
        // Our files have no document type declaration; one is refused (no entity games).
        while (!i_r.atEnd()) {
            const QXmlStreamReader::TokenType t = i_r.readNext();
            if (t == QXmlStreamReader::DTD) {
                fail(XmlCodecException::Kind::Malformed, QStringLiteral("document type declarations are not allowed"),
                     XmlCodecException::MSG_DOCTYPE);
                return {};
            }
            // Invalid ends the loop as well, and the next test then reports the reader's own
            // error. The XML declaration and comments are passed over.
            if (t == QXmlStreamReader::StartElement || t == QXmlStreamReader::Invalid) break;
        }
        if (!i_r.isStartElement()) { malformed(QStringLiteral("no root element")); return {}; }
        if (i_r.name() != QLatin1StringView(ROOT)) {
            fail(XmlCodecException::Kind::Malformed,
                 QStringLiteral("unexpected root element <%1>").arg(i_r.name().toString()));
            return {};
        }
        if (i_r.attributes().value(QLatin1StringView(VERSION)) != QLatin1StringView(ROOT_VERSION)) {
            fail(XmlCodecException::Kind::Malformed,
                 QStringLiteral("format version \"%1\" is not %2")
                     .arg(i_r.attributes().value(QLatin1StringView(VERSION)).toString(), L(ROOT_VERSION)));
            return {};
        }
        // False means either an empty root or an error that is already reported, and the flag
        // tells which, so that a problem is not reported twice.
        if (!readNextElement()) { if (!i_bFailed) malformed(QStringLiteral("no object")); return {}; }
        if (i_r.name() != QLatin1StringView(OBJECT)) {
            fail(XmlCodecException::Kind::Malformed,
                 QStringLiteral("unexpected element <%1>").arg(i_r.name().toString()));
            return {};
        }
        std::shared_ptr<XmlObject> o = readObject(requireDocument, true);
        if (i_bFailed) return {};
        // The root holds the document and nothing else.
        if (readNextElement()) {
            fail(XmlCodecException::Kind::Malformed,
                 QStringLiteral("unexpected element <%1> after the document").arg(i_r.name().toString()));
            return {};
        }
        // The call above also returns false on bad text or broken XML, not only at the end of the
        // root.
        if (i_bFailed) return {};
        // The rest of the file must be well formed too (a truncated file fails).
        while (!i_r.atEnd()) {
            if (i_r.readNext() == QXmlStreamReader::StartElement) {
                fail(XmlCodecException::Kind::Malformed, QStringLiteral("a second root element"));
                return {};
            }
        }
        if (i_r.hasError()) { malformed(i_r.errorString()); return {}; }
        return o;
    }

private:
    // readNextStartElement that also refuses text between the elements: true at the next start
    // element inside the current one, false at its end (or on an error, which is reported).
    bool readNextElement()
    {
        // An error makes atEnd() true, so broken XML leaves the loop and is reported after it.
        while (!i_r.atEnd()) {
            switch (i_r.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
                // Blank text is what the encoder's indentation puts between elements, so it is
                // skipped. Anything else would be content that no property receives.
                if (!i_r.isWhitespace()) {
                    fail(XmlCodecException::Kind::Malformed,
                         QStringLiteral("text \"%1\" between elements").arg(i_r.text().left(32).toString()));
                    return false;
                }
                break;
            default:
                break;
            }
        }
        if (i_r.hasError()) malformed(QString());
        return false;
    }

    // A refusal with the operator's words; without a key of its own, a damaged file is named
    // by where the reader stands, and the other kinds by what they are.
    void fail(XmlCodecException::Kind kind, const QString& text, const char* key = nullptr, QStringList args = {})
    {
        // Never reset. Since readNextElement returns false both at the end of an element and on
        // failure, callers look at this flag to tell the two apart.
        i_bFailed = true;
        using K = XmlCodecException::Kind;
        if (!key) {
            if (kind == K::NotDocument) {
                key = XmlCodecException::MSG_NO_DOCUMENT;
            } else {
                key = XmlCodecException::MSG_DAMAGED_AT;
                args = {QString::number(i_r.lineNumber()), QString::number(i_r.columnNumber())};
            }
        }
        i_l.exceptionThrown(std::make_exception_ptr(XmlCodecException(kind, text, key, std::move(args))));
    }
    // The property whose value is being read, as a path of the properties it lies in.
    QString property() const { return i_sProperty_l.join(QLatin1Char('.')); }
    // Reports damage together with the reader's position. The reader's own error text, if there is
    // one, takes precedence over why.
    void malformed(const QString& why)
    {
        const QString where = QStringLiteral(" (line %1, column %2)").arg(i_r.lineNumber()).arg(i_r.columnNumber());
        fail(XmlCodecException::Kind::Malformed,
             (i_r.hasError() ? i_r.errorString() : why) + where);
    }

    // At the start of an <object>; leaves the reader at its end. Null on failure.
    struct Depth {
        int& d;
        // Counts one level for as long as the object lives, so each early return in the readers
        // gives its level back.
        explicit Depth(int& x) : d(x) { ++d; }
        ~Depth() { --d; }
    };

    // Must be called after the caller's Depth is constructed, so that the current level is
    // counted. Level 200 is still accepted and 201 is refused.
    bool tooDeep()
    {
        if (i_nDepth <= MAX_DEPTH) return false;
        fail(XmlCodecException::Kind::Malformed, QStringLiteral("nested deeper than %1").arg(MAX_DEPTH));
        return true;
    }

    std::shared_ptr<XmlObject> readObject(bool requireDocument, bool topLevel)
    {
        // An object held by a property costs two levels, one in readValue and one here. The root
        // object is level 1 and its values level 2, so the 99th object nested below the root
        // stands at level 199, and its values at 200 are the last ones accepted.
        Depth depth(i_nDepth);
        if (tooDeep()) return {};
        const QString clsName = i_r.attributes().value(QLatin1StringView(CLASS)).toString();
        const XmlClass* cls = XmlClassRegistry::findByFullName(clsName);
        if (!cls) {
            fail(XmlCodecException::Kind::ClassNotFound, QStringLiteral("unknown class \"%1\"").arg(clsName),
                 XmlCodecException::MSG_UNKNOWN_CLASS, {shownValue(clsName)});
            return {};
        }
        // Only the root object has to be a document; objects nested in properties may be plain
        // records.
        if (topLevel && requireDocument && !cls->isDocument()) {
            fail(XmlCodecException::Kind::NotDocument, QStringLiteral("\"%1\" is not a document").arg(clsName));
            return {};
        }
        std::shared_ptr<XmlObject> o;
        try {
            o = cls->create();
        } catch (...) {
            // The original exception goes to the listener unwrapped, so the flag is set by hand
            // instead of through fail.
            i_bFailed = true;
            i_l.exceptionThrown(std::current_exception());
            return {};
        }
        if (!o) { fail(XmlCodecException::Kind::ClassNotFound, QStringLiteral("cannot create \"%1\"").arg(clsName)); return {}; }

        while (readNextElement()) {
            if (i_r.name() != QLatin1StringView(PROPERTY)) {
                fail(XmlCodecException::Kind::Malformed,
                     QStringLiteral("unexpected element <%1> in object").arg(i_r.name().toString()));
                return {};
            }
            const QString name = i_r.attributes().value(QLatin1StringView(NAME)).toString();
            if (!readNextElement()) {
                if (!i_bFailed)
                    fail(XmlCodecException::Kind::Malformed, QStringLiteral("property \"%1\" has no value").arg(name));
                return {};
            }
            XmlValue v;
            // Pushed just while the value is read, so that messages from inside it name the full
            // path. It is removed before the result is tested, on failure too.
            i_sProperty_l.append(name);
            const bool read = readValue(v);
            i_sProperty_l.removeLast();
            if (!read) return {};
            // exactly one value per property
            if (readNextElement()) {
                fail(XmlCodecException::Kind::Malformed, QStringLiteral("property \"%1\" has more than one value").arg(name));
                return {};
            }
            if (i_bFailed) return {};
            // A name that appears twice is set twice, in file order. An unknown name or a value of
            // the wrong type is reported and passed over, so the listener may have been called
            // although decode returns an object. A refused value ends the decoding.
            switch (cls->set(*o, name, v)) {
            case XmlClass::SetResult::Ok: break;
            case XmlClass::SetResult::NoSuchProperty:
                report(i_l, XmlCodecException::Kind::NoSuchMethod,
                       QStringLiteral("%1 has no property \"%2\"").arg(cls->simpleName(), name));
                break;
            case XmlClass::SetResult::WrongType:
                report(i_l, XmlCodecException::Kind::NoSuchMethod,
                       QStringLiteral("%1 has no setter of \"%2\" for a value of type %3")
                           .arg(cls->simpleName(), name, L(XmlValue::typeName(v.type()))));
                break;
            case XmlClass::SetResult::Refused:
                fail(XmlCodecException::Kind::BadName,
                     QStringLiteral("%1.%2 \"%3\" would leave its folder")
                         .arg(cls->simpleName(), name, v.toString().left(64)),
                     XmlCodecException::MSG_NAME_LEAVES_FOLDER, {property().isEmpty() ? name : property() + QLatin1Char('.') + name,
                                                                 shownValue(v.toString())});
                return {};
            }
        }
        if (i_bFailed) return {};
        return o;
    }

    // At the start of a value element; leaves the reader at its end.
    bool readValue(XmlValue& out)
    {
        Depth depth(i_nDepth);
        if (tooDeep()) return false;
        using T = XmlValue::Type;
        // Copied, because the reader's name changes once the text has been read, and the messages
        // below still need the tag.
        const QString tag = i_r.name().toString();
        // Reads up to the end of the element, as every branch must do before returning. A child
        // element inside a simple value makes the reader raise an error.
        auto text = [this](QString& s) {
            s = i_r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (i_r.hasError()) { malformed(QString()); return false; }
            return true;
        };
        auto bad = [this, &tag](const QString& s) {
            fail(XmlCodecException::Kind::BadNumber, QStringLiteral("<%1> value \"%2\" does not parse").arg(tag, s.left(64)),
                 XmlCodecException::MSG_NOT_A_NUMBER, {property(), shownValue(s)});
            return false;
        };
        // A whole number written as the format writes one, but beyond its type.
        auto beyond = [this, &tag](const QString& s, auto lowest, auto highest) {
            fail(XmlCodecException::Kind::BadNumber, QStringLiteral("<%1> value \"%2\" does not fit").arg(tag, s.left(64)),
                 XmlCodecException::MSG_OUT_OF_RANGE,
                 {property(), shownValue(s), QString::number(lowest), QString::number(highest)});
            return false;
        };
        QString s;
        if (tag == QLatin1StringView(XmlValue::typeName(T::Null))) {
            // The text is read just to bring the reader to the end of the element; its content is
            // not looked at.
            if (!text(s)) return false;
            out = XmlValue();
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::Boolean))) {
            if (!text(s)) return false;
            if (s == QLatin1StringView("true")) out = XmlValue::ofBoolean(true);
            else if (s == QLatin1StringView("false")) out = XmlValue::ofBoolean(false);
            else return bad(s);
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::Int))) {
            if (!text(s)) return false;
            bool ok = false;
            const qint32 v = s.toInt(&ok, 10);
            // The form is checked before the range, so the operator gets the fitting message:
            // "abc" is not a number, while 2147483648 is one that does not fit. It also turns away
            // "+5" and " 5", which toInt accepts.
            if (!isDecimal(s)) return bad(s);
            if (!ok) return beyond(s, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
            out = XmlValue::ofInt(v);
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::Long))) {
            if (!text(s)) return false;
            bool ok = false;
            const qint64 v = s.toLongLong(&ok, 10);
            if (!isDecimal(s)) return bad(s);
            if (!ok) return beyond(s, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
            out = XmlValue::ofLong(v);
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::Float))) {
            if (!text(s)) return false;
            float v = 0;
            if (!XmlCodec::parseFloat(s, v)) return bad(s);
            out = XmlValue::ofFloat(v);
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::Double))) {
            if (!text(s)) return false;
            double v = 0;
            if (!XmlCodec::parseDouble(s, v)) return bad(s);
            out = XmlValue::ofDouble(v);
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::Date))) {
            if (!text(s)) return false;
            bool ok = false;
            const qint64 ms = s.toLongLong(&ok, 10);
            // Text that does not parse, is too large or gives no valid date ends as an invalid
            // QDateTime, and all get the same message.
            const QDateTime d = ok && isDecimal(s) ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime();
            if (!d.isValid()) return bad(s);
            out = XmlValue::ofDate(d);
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::String))) {
            // Must be read before the text, as reading moves the reader past the start element and
            // its attributes.
            const bool escaped = i_r.attributes().value(QLatin1StringView(ESCAPED)) == QLatin1StringView("true");
            if (!text(s)) return false;
            // An empty element may read as a null QString. It is made empty but not null, since a
            // null value has an element of its own.
            if (s.isNull()) s = QLatin1String("");
            if (escaped) {
                QString u;
                if (!unescape(s, u)) {
                    fail(XmlCodecException::Kind::Malformed, QStringLiteral("bad escape in <string>"));
                    return false;
                }
                s = u.isNull() ? QString(QLatin1String("")) : u;
            }
            out = XmlValue::ofString(s);
        } else if (tag == QLatin1StringView(OBJECT)) {
            std::shared_ptr<XmlObject> o = readObject(false, false);
            if (!o) return false;
            out = XmlValue::ofObject(o);
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::List))) {
            QList<XmlValue> l;
            // An empty list is valid: the loop ends at once, and the flag is checked below because
            // a failure would end it in the same way.
            while (readNextElement()) {
                XmlValue e;
                if (!readValue(e)) return false;
                l.append(e);
            }
            if (i_bFailed) return false;
            out = XmlValue::ofList(std::move(l));
        } else if (tag == QLatin1StringView(XmlValue::typeName(T::Map))) {
            QList<XmlValue::Entry> l;
            while (readNextElement()) {
                if (i_r.name() != QLatin1StringView(ENTRY)) {
                    fail(XmlCodecException::Kind::Malformed, QStringLiteral("unexpected element <%1> in map").arg(i_r.name().toString()));
                    return false;
                }
                XmlValue k, v;
                // Reads key and value strictly in this order, stopping at the first step that
                // fails. An entry that merely ends too early has not been reported yet, which the
                // flag shows.
                if (!readNextElement() || !readValue(k) || !readNextElement() || !readValue(v)) {
                    if (!i_bFailed) malformed(QStringLiteral("incomplete map entry"));
                    return false;
                }
                // Has to find the end of the entry, which also brings the reader to where the next
                // one starts.
                if (readNextElement()) {
                    fail(XmlCodecException::Kind::Malformed, QStringLiteral("map entry with more than two values"));
                    return false;
                }
                if (i_bFailed) return false;
                // Pairs are collected in file order, and repeated keys are passed on as they come.
                l.append({k, v});
            }
            if (i_bFailed) return false;
            out = XmlValue::ofMap(std::move(l));
        } else {
            fail(XmlCodecException::Kind::Malformed, QStringLiteral("unknown value element <%1>").arg(tag));
            return false;
        }
        return true;
    }

    QXmlStreamReader& i_r;
    cmn::AbExceptionHandler& i_l;
    bool i_bFailed = false;
    int i_nDepth = 0;
    // Names of the properties being read, outermost first; used for messages only.
    QStringList i_sProperty_l;
};

} // namespace

// Needs a device that is already open for writing. On false the device may hold part of a
// document, so the caller must not keep the output as a finished file.
bool XmlCodec::encode(const XmlObject& object, QIODevice& out, cmn::AbExceptionHandler& listener)
{
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(L(ROOT));
    w.writeAttribute(L(VERSION), L(ROOT_VERSION));
    try {
        Encoder(w, listener).writeObject(object);
    } catch (...) {
        listener.exceptionThrown(std::current_exception());
        return false;
    }
    w.writeEndElement();
    w.writeEndDocument();
    // The writer does not throw when the device fails. It only remembers the error, so this check
    // is what notices a full disk.
    if (w.hasError()) {
        report(listener, XmlCodecException::Kind::Io, QStringLiteral("cannot write: %1").arg(out.errorString()));
        return false;
    }
    return true;
}

// Encodes into memory. The result of the inner call is not passed on, so a failure shows only
// through the listener.
QByteArray XmlCodec::encode(const XmlObject& object, cmn::AbExceptionHandler& listener)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    encode(object, b, listener);
    b.close();
    return bytes;
}

// Null after any fatal problem. The device must be open for reading, and requireDocument applies
// to the root object alone.
std::shared_ptr<XmlObject> XmlCodec::decode(QIODevice& in, cmn::AbExceptionHandler& listener,
                                            bool requireDocument)
{
    QXmlStreamReader r(&in);
    Decoder d(r, listener);
    try {
        std::shared_ptr<XmlObject> o = d.readDocument(requireDocument);
        return d.failed() ? nullptr : o;
    } catch (...) {
        listener.exceptionThrown(std::current_exception());
        return nullptr;
    }
}

std::shared_ptr<XmlObject> XmlCodec::decode(const QByteArray& bytes, cmn::AbExceptionHandler& listener,
                                            bool requireDocument)
{
    // QBuffer takes a pointer to a byte array that is not const. The copy shares its data with
    // bytes, so it costs little.
    QByteArray copy = bytes;
    QBuffer b(&copy);
    b.open(QIODevice::ReadOnly);
    return decode(b, listener, requireDocument);
}

// Each type is paired with the unsigned integer of its own size, and the parsers below must use
// the same pairs for the NaN bits to match.
QString XmlCodec::floatText(float v) { return floatingText<float, quint32>(v); }
QString XmlCodec::doubleText(double v) { return floatingText<double, quint64>(v); }
bool XmlCodec::parseFloat(const QString& s, float& out) { return parseFloating<float, quint32>(s, out); }
bool XmlCodec::parseDouble(const QString& s, double& out) { return parseFloating<double, quint64>(s, out); }

} // namespace rip
