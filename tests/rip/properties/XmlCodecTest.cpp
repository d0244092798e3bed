/*
 * Tests XmlCodec in both directions: sample documents are encoded, decoded and compared, and
 * hand-written XML is given to the decoder to pin down its verdict. Most cases go through
 * roundTrip, which uses one listener for both steps and returns the decoded copy, or null if there
 * is none. The listener records the kind of each codec report, so a test can check what was
 * reported as well as whether a document came back. Raw bytes are examined separately where the
 * written form matters, because a faulty encoder and decoder could otherwise agree with each
 * other.
 */
#include "XmlTestDocuments.h"

#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlCodecException.h"
#include "rip/properties/XmlExceptionHandler.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <limits>

using namespace rip;
using namespace xmltest;

namespace {

// Records what the codec reports; the verdict is the XML handler's (missing methods ignorable).
class RecordingListener final : public cmn::AbExceptionHandler {
public:
    // The return value tells the codec whether it may go on: true lets it pass over the problem,
    // false ends the decoding. The table test shows both outcomes, as rows reporting NoSuchMethod
    // still give a document and rows with another kind give none.
    bool handleException(std::exception_ptr e) override
    {
        // An exception_ptr cannot be looked into directly, so it is thrown again here to find its
        // type. The exception ends in one of the two handlers and does not leave the method.
        try {
            std::rethrow_exception(e);
        } catch (const XmlCodecException& x) {
            kinds.append(x.kind());
            return x.kind() == XmlCodecException::Kind::NoSuchMethod;
        } catch (...) {
            // An exception of another type has no kind to record; counting it keeps failed() from
            // missing it.
            others++;
        }
        return false;
    }
    // True once something worse than a missing method was reported. Kinds {NoSuchMethod} give
    // false, {NoSuchMethod, BadNumber} give true, and so does a single foreign exception with no
    // kinds at all.
    bool failed() const
    {
        for (auto k : kinds)
            if (k != XmlCodecException::Kind::NoSuchMethod) return true;
        return others > 0;
    }
    QList<XmlCodecException::Kind> kinds;
    int others = 0;
};

// The sample classes are registered once for the whole suite, before its first test, because the
// decoder looks classes up by the name in the XML.
class XmlCodecTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerTestClasses(); }

    // Returns null when decoding gives no document or one of another class, so callers assert the
    // result before they use it. The bytes are handed out before decoding, which lets a test print
    // them even when the decoder refuses them.
    static std::shared_ptr<XmlSample> roundTrip(const XmlSample& in, QByteArray* bytes = nullptr)
    {
        RecordingListener l;
        const QByteArray b = XmlCodec::encode(in, l);
        if (bytes) *bytes = b;
        // Stricter than the check after decoding: here even a missing method counts as an error. A
        // foreign exception thrown while encoding has no kind, but the listener is shared, so
        // failed() below still sees it.
        EXPECT_TRUE(l.kinds.isEmpty());
        auto o = XmlCodec::decode(b, l);
        EXPECT_FALSE(l.failed()) << b.constData();
        return std::dynamic_pointer_cast<XmlSample>(o);
    }

    // Reads the names from the raw XML in file order instead of asking the decoder. The pattern
    // ignores nesting, so property elements inside a nested object would be listed too.
    static QStringList writtenNames(const QByteArray& bytes)
    {
        QStringList names;
        const QRegularExpression re(QStringLiteral("<property name=\"([^\"]+)\""));
        auto it = re.globalMatch(QString::fromUtf8(bytes));
        while (it.hasNext()) names.append(it.next().captured(1));
        return names;
    }
};

// Copies the bytes of a floating-point value into an integer of the same size; memcpy does this
// without breaking the aliasing rules. F and B must be equally large. B appears only as the return
// type and cannot be deduced, so callers name both types.
template <class F, class B>
B bits(F v) { B b; std::memcpy(&b, &v, sizeof b); return b; }
// The inverse of bits, with the same demand on the sizes. It can build NaNs with a chosen sign and
// payload, which no ordinary literal expresses.
template <class F, class B>
F fromBits(B b) { F v; std::memcpy(&v, &b, sizeof v); return v; }

} // namespace

// Properties still at their initial value are left out of the file, so the decoder has to arrive
// at the same values from a newly constructed object. An empty document therefore must still
// compare equal.
TEST_F(XmlCodecTest, FreshDocumentWritesNoProperty)
{
    XmlSample fresh;
    QByteArray bytes;
    auto back = roundTrip(fresh, &bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(writtenNames(bytes).isEmpty()) << bytes.constData();
    EXPECT_TRUE(fresh.equals(back.get()));
}

TEST_F(XmlCodecTest, WritesOnlyChangedPropertiesInNameOrder)
{
    XmlSample d;
    // The fields are set in a different order from the one expected below, so the sorted output
    // cannot come from the order of assignment.
    d.i_nPages = 3;
    d.i_nZOrder = 1;
    d.set_VERSION(QStringLiteral("2.00"));
    d.i_lsNames = {QStringLiteral("b")};
    QByteArray bytes;
    auto back = roundTrip(d, &bytes);
    ASSERT_TRUE(back);
    // Ascending UTF-16 order: upper case, then "_", then lower case.
    EXPECT_EQ(writtenNames(bytes),
              (QStringList{QStringLiteral("ZOrder"), QStringLiteral("_VERSION"), QStringLiteral("names"),
                           QStringLiteral("pages")}));
    EXPECT_TRUE(d.equals(back.get()));
}

TEST_F(XmlCodecTest, EveryKindOfMemberRoundTrips)
{
    XmlSample d;
    d.set_VERSION(QStringLiteral("2.00"));
    // One text mixes non-ASCII characters with the markup characters and both kinds of quote,
    // which must be escaped or encoded to survive.
    d.i_sTitle = QStringLiteral("Ünïcode <&> \"quoted\" 'text' 日本");
    // The two integer types are tested at opposite ends of their ranges, so a detour through a
    // narrower or unsigned type would show.
    d.i_nPages = std::numeric_limits<qint32>::min();
    d.i_lSize = std::numeric_limits<qint64>::max();
    d.i_fScale = 0.1f;
    d.i_dRatio = 1.0 / 3.0;
    d.i_bFlag = false;
    // The 123 milliseconds would be lost if the date were stored in whole seconds.
    d.i_dtDate = QDateTime::fromMSecsSinceEpoch(1700000000123LL, Qt::UTC);
    d.i_ptOrigin = cmn::PtDouble(1.5, -2.25);
    d.i_rcArea = std::make_shared<cmn::RectDouble>();
    d.i_rcArea->setWidth(210.0);
    d.i_rcArea->setHeight(297.0);
    // The middle entry is empty but not null: QString(QLatin1String("")) makes such a string,
    // while QString() makes a null one. It must keep its place between its neighbours and its
    // non-null state.
    d.i_lsNames = {QStringLiteral("a"), QString(QLatin1String("")), QStringLiteral("c")};
    d.i_lnCounts = QList<qint32>{};
    // The negative key makes sure that map keys are read back as signed numbers.
    d.i_mapLabels = {{1, QStringLiteral("one")}, {-5, QStringLiteral("minus five")}};
    d.i_lsPoints = {cmn::PtDouble(0, 0), cmn::PtDouble(3, 4)};
    d.i_sSubDir = QStringLiteral("20240101_120000_000");

    auto back = roundTrip(d);
    ASSERT_TRUE(back);
    EXPECT_TRUE(d.equals(back.get()));
    EXPECT_EQ(back->i_sTitle, d.i_sTitle);
    EXPECT_EQ(*back->i_lSize, *d.i_lSize);
    ASSERT_TRUE(back->i_rcArea);
    EXPECT_EQ(back->i_rcArea->getHeight(), 297.0);
    EXPECT_TRUE(back->i_lsNames[1].isEmpty() && !back->i_lsNames[1].isNull());
    ASSERT_TRUE(back->i_lnCounts.has_value());   // an empty list is not an absent one
    EXPECT_TRUE(back->i_lnCounts->isEmpty());
    EXPECT_EQ(back->i_mapLabels.value(-5), QStringLiteral("minus five"));
    EXPECT_EQ(back->i_lsPoints[1].getY(), 4.0);
}

// In Qt a null string compares equal to an empty one, so == could not tell the two cases apart.
// The test asks isNull() instead, and requires the document's own equals to see the difference as
// well.
TEST_F(XmlCodecTest, EmptyStringStaysApartFromAbsent)
{
    XmlSample empty;
    empty.i_sTitle = QString(QLatin1String(""));
    auto back = roundTrip(empty);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->i_sTitle.isNull());
    EXPECT_TRUE(back->i_sTitle.isEmpty());

    XmlSample absent;
    back = roundTrip(absent);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->i_sTitle.isNull());
    EXPECT_FALSE(absent.equals(&empty));
}

TEST_F(XmlCodecTest, TextsWithCharactersXmlCannotCarryRoundTrip)
{
    const QString texts[] = {
        QStringLiteral("line\r\nbreak\rcr"),
        QString(QChar(0x01)) + QStringLiteral("ctrl") + QChar(0x1F),
        QStringLiteral("back\\slash \\u0041 not an escape"),
        QString(QChar(0xD800)) + QStringLiteral("lone surrogate"),
        QStringLiteral("  leading and trailing blanks  "),
        QString(QChar(0xFFFF)),
        QStringLiteral("tab\there"),
    };
    for (const QString& t : texts) {
        XmlSample d;
        d.i_sTitle = t;
        auto back = roundTrip(d);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->i_sTitle, t) << t.toStdString();
    }
}

TEST_F(XmlCodecTest, DoublesAndFloatsReadBackBitExactly)
{
    // The values are kept as bit patterns because the floating-point comparison is too weak here:
    // -0.0 equals 0.0, and a NaN does not even equal itself.
    const quint64 doubleBits[] = {
        bits<double, quint64>(0.0), bits<double, quint64>(-0.0), bits<double, quint64>(0.1),
        bits<double, quint64>(1.0 / 3.0), bits<double, quint64>(M_PI),
        bits<double, quint64>(std::numeric_limits<double>::max()),
        bits<double, quint64>(std::numeric_limits<double>::min()),
        bits<double, quint64>(std::numeric_limits<double>::denorm_min()),
        bits<double, quint64>(-std::numeric_limits<double>::denorm_min()),
        bits<double, quint64>(std::numeric_limits<double>::infinity()),
        bits<double, quint64>(-std::numeric_limits<double>::infinity()),
        bits<double, quint64>(std::numeric_limits<double>::quiet_NaN()),
        0xFFF8000000000000ULL,   // negative NaN
        0x7FF0000000000001ULL,   // signalling NaN with a payload
        0x7FF80000DEADBEEFULL,
        bits<double, quint64>(1e-300), bits<double, quint64>(123456789.123456789),
    };
    for (quint64 b : doubleBits) {
        XmlSample d;
        d.i_dRatio = fromBits<double, quint64>(b);
        auto back = roundTrip(d);
        ASSERT_TRUE(back && back->i_dRatio);
        EXPECT_EQ((bits<double, quint64>(*back->i_dRatio)), b) << std::hex << b;
        // This must hold for the NaN rows too, so equals cannot rest on a plain == between
        // doubles.
        EXPECT_TRUE(d.equals(back.get()));
    }
    // 16777217 is 2^24 + 1 and has no exact float, so the literal already rounds to 16777216. The
    // row checks that this rounded value comes back unchanged.
    const quint32 floatBits[] = {
        bits<float, quint32>(0.0f), bits<float, quint32>(-0.0f), bits<float, quint32>(0.1f),
        bits<float, quint32>(1.02f), bits<float, quint32>(std::numeric_limits<float>::max()),
        bits<float, quint32>(std::numeric_limits<float>::denorm_min()),
        bits<float, quint32>(std::numeric_limits<float>::infinity()),
        bits<float, quint32>(-std::numeric_limits<float>::infinity()),
        bits<float, quint32>(std::numeric_limits<float>::quiet_NaN()), 0xFFC00000u, 0x7F800001u,
        bits<float, quint32>(16777217.0f),
    };
    for (quint32 b : floatBits) {
        XmlSample d;
        d.i_fScale = fromBits<float, quint32>(b);
        auto back = roundTrip(d);
        ASSERT_TRUE(back && back->i_fScale);
        EXPECT_EQ((bits<float, quint32>(*back->i_fScale)), b) << std::hex << b;
    }
}

TEST_F(XmlCodecTest, NumbersIgnoreTheDefaultLocale)
{
    // A default-constructed QLocale is the current default locale, which makes this the value to
    // restore.
    const QLocale saved;
    // With German formatting 1234.5 would become "1.234,5", which the checks on the written bytes
    // would catch.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    XmlSample d;
    d.i_dRatio = 1234.5;
    d.i_nPages = 1000000;
    QByteArray bytes;
    auto back = roundTrip(d, &bytes);
    // The default locale is shared by the whole process. It is put back before the checks because
    // a failing ASSERT leaves the function at once and would leave later tests running in German.
    QLocale::setDefault(saved);
    EXPECT_TRUE(bytes.contains("<double>1234.5</double>")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<int>1000000</int>"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back->i_dRatio, 1234.5);
}

TEST_F(XmlCodecTest, CopyCloneAndEqualsFollowTheTable)
{
    XmlSample d;
    d.i_sTitle = QStringLiteral("t");
    d.i_rcArea = std::make_shared<cmn::RectDouble>();
    d.i_lsNames = {QStringLiteral("x")};
    d.setXmlPath(QStringLiteral("/tmp/a.xml"));

    // The clone must equal its source without sharing records, so a change to the clone's area
    // below may not reach the original.
    auto c = std::dynamic_pointer_cast<XmlSample>(d.clone());
    ASSERT_TRUE(c);
    EXPECT_TRUE(d.equals(c.get()));
    EXPECT_NE(c->i_rcArea.get(), d.i_rcArea.get());   // a clone has its own records
    c->set_VERSION(QStringLiteral("1.00"));   // the stored version is no part of the content
    EXPECT_TRUE(d.equals(c.get()));
    // Only the clone's rectangle changes. If the record were shared, both documents would change
    // together and still be equal.
    c->i_rcArea->setX(5.0);
    EXPECT_FALSE(d.equals(c.get()));

    XmlSample target;
    d.copy(&target);
    EXPECT_TRUE(d.equals(&target));
    EXPECT_EQ(target.getXmlPath(), QStringLiteral("/tmp/a.xml"));
    EXPECT_EQ(target.i_rcArea.get(), d.i_rcArea.get());  // copy shares, as documents do

    // A document of another class is refused in two ways: copy throws a logic_error, as it does
    // for null, while equals simply answers false.
    XmlPlain other;
    EXPECT_THROW(d.copy(&other), std::logic_error);
    EXPECT_THROW(d.copy(nullptr), std::logic_error);
    EXPECT_FALSE(d.equals(&other));
    EXPECT_FALSE(d.equals(nullptr));
}

// What the decoder does with bad input: every row ends in a verdict, never a crash.
TEST_F(XmlCodecTest, MalformedInputTable)
{
    const QByteArray head = "<?xml version=\"1.0\"?><tovra-xml version=\"1.0\">";
    const QByteArray tail = "</tovra-xml>";
    // Wraps property markup in a complete document, so a row differs from valid input only in the
    // part it is about. The class name can be replaced to test the lookup of the outer object.
    auto doc = [&](const QByteArray& props, const QByteArray& cls = "zorvik.rip.properties.XmlSample") {
        return head + "<object class=\"" + cls + "\">" + props + "</object>" + tail;
    };
    XmlSample full;
    full.i_sTitle = QStringLiteral("complete");
    full.i_lsPoints = {cmn::PtDouble(1, 2)};
    RecordingListener enc;
    const QByteArray valid = XmlCodec::encode(full, enc);
    // The lists are never closed, so the text is malformed in any case. What matters is that
    // 100000 levels end in a verdict instead of exhausting the stack.
    QByteArray deep = head + "<object class=\"zorvik.rip.properties.XmlSample\"><property name=\"names\">";
    for (int i = 0; i < 100000; ++i) deep += "<list>";

    using K = XmlCodecException::Kind;
    // decodes says whether a document must come back, and kind names a report that must be among
    // those recorded. Without a kind the decoder must report nothing at all.
    struct Row {
        const char* what;
        QByteArray bytes;
        bool decodes;
        std::optional<K> kind;
    };
    // A property that cannot be set is passed over, so "pages" holding a string gives NoSuchMethod
    // and still a document. A bad number, name, class or structure gives no document. The two
    // nested rows show the border: a known record of the wrong class is skipped, an unknown class
    // ends the decoding. The "not xml" row passes its length because its first byte is NUL, where
    // a C string would end.
    const Row rows[] = {
        {"truncated file", valid.left(valid.size() / 2), false, K::Malformed},
        {"empty file", QByteArray(), false, K::Malformed},
        {"not xml", QByteArray("\x00\x01garbage\xff", 11), false, K::Malformed},
        {"wrong value type", doc("<property name=\"pages\"><string>three</string></property>"), true, K::NoSuchMethod},
        {"unknown class", doc("", "zorvik.rip.properties.XmlNothing"), false, K::ClassNotFound},
        {"class outside the registry", doc("", "QObject"), false, K::ClassNotFound},
        {"unknown property", doc("<property name=\"colour\"><int>4</int></property>"), true, K::NoSuchMethod},
        {"huge int", doc("<property name=\"pages\"><int>99999999999999999999</int></property>"), false, K::BadNumber},
        {"huge double", doc("<property name=\"ratio\"><double>1e999999</double></property>"), false, K::BadNumber},
        {"number with junk", doc("<property name=\"pages\"><int>12abc</int></property>"), false, K::BadNumber},
        {"empty string", doc("<property name=\"title\"><string></string></property>"), true, std::nullopt},
        {"record instead of document", doc("", "zorvik.cmn.math.PtDouble"), false, K::NotDocument},
        {"unknown nested class", doc("<property name=\"area\"><object class=\"zorvik.Evil\"/></property>"), false, K::ClassNotFound},
        {"record of the wrong class", doc("<property name=\"area\"><object class=\"zorvik.cmn.math.PtDouble\"/></property>"), true, K::NoSuchMethod},
        {"name leaving its folder", doc("<property name=\"subDir\"><string>../../etc</string></property>"), false, K::BadName},
        {"absolute name", doc("<property name=\"subDir\"><string>/etc/passwd</string></property>"), false, K::BadName},
        {"name with a NUL", doc("<property name=\"subDir\"><string escaped=\"true\">a\\u0000b</string></property>"), false, K::BadName},
        {"name of the folder itself", doc("<property name=\"subDir\"><string>.</string></property>"), false, K::BadName},
        {"plain name", doc("<property name=\"subDir\"><string>20240101_120000_000</string></property>"), true, std::nullopt},
        {"second object after the document",
         head + "<object class=\"zorvik.rip.properties.XmlSample\"/><object class=\"zorvik.rip.properties.XmlSample\"/>" + tail,
         false, K::Malformed},
        {"stray element after the document", doc("") .replace(tail, "<evil/>" + tail), false, K::Malformed},
        {"text after the document", doc("").replace(tail, "junk" + tail), false, K::Malformed},
        {"root of another version", doc("").replace("version=\"1.0\">", "version=\"2.0\">"), false, K::Malformed},
        {"root without a version", doc("").replace(" version=\"1.0\">", ">"), false, K::Malformed},
        {"int with a plus sign", doc("<property name=\"pages\"><int>+5</int></property>"), false, K::BadNumber},
        {"int with blanks", doc("<property name=\"pages\"><int> 5 </int></property>"), false, K::BadNumber},
        {"long with a plus sign", doc("<property name=\"size\"><long>+5</long></property>"), false, K::BadNumber},
        {"date with blanks", doc("<property name=\"date\"><date> 5</date></property>"), false, K::BadNumber},
        {"negative int", doc("<property name=\"pages\"><int>-5</int></property>"), true, std::nullopt},
        {"escape with a blank", doc("<property name=\"title\"><string escaped=\"true\">\\u 41a</string></property>"), false,
         K::Malformed},
        {"escape with a sign", doc("<property name=\"title\"><string escaped=\"true\">\\u+041</string></property>"), false,
         K::Malformed},
        {"NaN form with a blank", doc("<property name=\"scale\"><float>NaN:0x 7fc00001</float></property>"), false,
         K::BadNumber},
        {"NaN form with a sign", doc("<property name=\"scale\"><float>NaN:0x+7fc00001</float></property>"), false,
         K::BadNumber},
        {"NaN form", doc("<property name=\"scale\"><float>NaN:0x7fc00001</float></property>"), true, std::nullopt},
        {"property without value", doc("<property name=\"pages\"></property>"), false, K::Malformed},
        {"two values", doc("<property name=\"pages\"><int>1</int><int>2</int></property>"), false, K::Malformed},
        {"bad boolean", doc("<property name=\"flag\"><boolean>yes</boolean></property>"), false, K::BadNumber},
        {"unknown value element", doc("<property name=\"pages\"><short>1</short></property>"), false, K::Malformed},
        {"wrong root", QByteArray("<other><object class=\"zorvik.rip.properties.XmlSample\"/></other>"), false, K::Malformed},
        {"document type declaration",
         QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]>") + doc("").mid(head.indexOf("<tovra")), false, K::Malformed},
        {"nested too deep", deep, false, K::Malformed},
    };
    for (const Row& r : rows) {
        RecordingListener l;
        auto o = XmlCodec::decode(r.bytes, l);
        EXPECT_EQ(o != nullptr, r.decodes) << r.what;
        if (r.kind) {
            // Asks only that the expected kind is present, since one fault may lead to more than
            // one report.
            EXPECT_TRUE(l.kinds.contains(*r.kind)) << r.what;
        } else {
            EXPECT_TRUE(l.kinds.isEmpty()) << r.what;
        }
        // A row that decodes may have reported missing methods but nothing worse.
        if (r.decodes) {
            EXPECT_FALSE(l.failed()) << r.what;
        }
    }
}

TEST_F(XmlCodecTest, SkippedPropertiesLeaveTheRestIntact)
{
    // The unknown property holds a nested element, so the decoder has to skip that whole element
    // to find the next property. Valid properties follow the two skipped ones and show that
    // reading continues at the right place.
    const QByteArray bytes =
        "<tovra-xml version=\"1.0\"><object class=\"zorvik.rip.properties.XmlSample\">"
        "<property name=\"colour\"><object class=\"zorvik.cmn.math.PtDouble\"/></property>"
        "<property name=\"pages\"><string>five</string></property>"
        "<property name=\"title\"><string></string></property>"
        "<property name=\"ZOrder\"><int>5</int></property>"
        "</object></tovra-xml>";
    RecordingListener l;
    auto d = std::dynamic_pointer_cast<XmlSample>(XmlCodec::decode(bytes, l));
    ASSERT_TRUE(d);
    // One report for the unknown name and one for the wrong type; the empty title adds none.
    EXPECT_EQ(l.kinds.size(), 2);
    EXPECT_FALSE(d->i_nPages.has_value());
    EXPECT_TRUE(d->i_sTitle.isEmpty() && !d->i_sTitle.isNull());
    EXPECT_EQ(d->i_nZOrder, 5);
}

TEST_F(XmlCodecTest, HandlerIgnoresOnlyMissingMethods)
{
    XmlExceptionHandler& h = XmlExceptionHandler::getInstance();
    // The handler is a singleton and keeps its exception between calls, so one left by earlier
    // work in this process is cleared first. The final clear leaves none for later tests.
    h.clearException();
    h.exceptionThrown(std::make_exception_ptr(XmlCodecException(XmlCodecException::Kind::NoSuchMethod, QStringLiteral("x"))));
    EXPECT_FALSE(h.getException());
    h.exceptionThrown(std::make_exception_ptr(XmlCodecException(XmlCodecException::Kind::BadNumber, QStringLiteral("y"))));
    EXPECT_TRUE(h.getException());
    h.clearException();
    EXPECT_FALSE(h.getException());
}
