// A job document that cannot be read is refused with what was wrong and where, in the
// operator's words: the warning names the file and, where the file has them, the property and
// the value it refused; no class name of the program's reaches the operator.

#include "DocumentTestSupport.h"

#include "rip/localize/MsgLocalizer.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/properties/XmlCodec.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlExceptionHandler.h"
#include "support/TestSupport.h"

#include <QDir>

#include <functional>

namespace {

// The first value of the property in a document's text replaced.
QByteArray withValue(const QByteArray& text, const char* property, const QByteArray& value)
{
    // The value sits inside a type element of its own, so the search goes from the property tag to
    // the next opening bracket, past the end of that inner tag, and takes the text up to the
    // following bracket. The inner tag is kept as it is, whatever type it names.
    const QByteArray name = QByteArray("<property name=\"") + property + "\">";
    const qsizetype at = text.indexOf(name);
    const qsizetype open = text.indexOf('>', text.indexOf('<', at + name.size())) + 1;
    const qsizetype close = text.indexOf('<', open);
    // A search that finds nothing gives -1, which the + 1 above turns into 0, hence open > 0 and
    // not >= 0.
    EXPECT_TRUE(at >= 0 && open > 0 && close >= open) << property;
    return text.left(open) + value + text.mid(close);
}

QByteArray replaced(QByteArray text, const QByteArray& from, const QByteArray& to)
{
    // Without this check a text that no longer occurs would leave the document good, and the row
    // would fail later for a misleading reason. The replacement itself changes every occurrence.
    EXPECT_TRUE(text.contains(from)) << from.toStdString();
    return text.replace(from, to);
}

class ReadRefusalTest : public WordedDocumentTest
{
protected:
    // An edit document as the program writes it, with a set name, a trim and a scale of its own.
    static QByteArray editText()
    {
        rip::XmlEdit edit;
        edit.setDefaults();
        // The rows of the test search the encoded text for this name and for the width 123.25, so
        // a change to either has to be made there as well.
        edit.setColorAdjustFile(QStringLiteral("Vivid"));
        edit.setTrimTop(1.25);
        edit.getScale()->setWidth(123.25);
        // Encoding in memory writes no file and so leaves no backup that a later load could fall
        // back on.
        return rip::XmlCodec::encode(edit, rip::XmlExceptionHandler::getInstance());
    }

    QStringList warnings() const
    {
        QStringList out;
        for (const auto& m : i_presenter->messages())
            if (m.kind == rip::MsgKind::Warning)
                out.append(m.text);
        return out;
    }
};

} // namespace

TEST_F(ReadRefusalTest, EachRefusalSaysWhatWasWrongAndWhere)
{
    // The rows capture this text by reference and build their damaged copies from it inside the
    // loop.
    const QByteArray good = editText();
    const struct
    {
        const char* what;
        // The file's content, or null to put what make() makes in its place.
        std::function<QByteArray()> content;
        std::function<void(const QString& path)> make;
        // Serves twice: it is the second line of the operator's warning and the exact text that
        // getReadFailure() returns.
        const char* reason;
    } rows[] = {
        {"a set name that leaves its folder",
         [&] { return replaced(good, "<string>Vivid</string>", "<string>../../etc</string>"); }, {},
         "The name \"../../etc\" of colorAdjustFile would lead out of its folder."},
        {"the set name ..", [&] { return replaced(good, "<string>Vivid</string>", "<string>..</string>"); }, {},
         "The name \"..\" of colorAdjustFile would lead out of its folder."},
        {"a set name with NUL, shown as the file writes it",
         [&] { return replaced(good, "<string>Vivid</string>", "<string escaped=\"true\">a\\u0000b</string>"); }, {},
         "The name \"a\\u0000b\" of colorAdjustFile would lead out of its folder."},
        {"a document type",
         [&] { return replaced(good, "<tovra-xml", "<!DOCTYPE tovra-xml [<!ENTITY x \"x\">]>\n<tovra-xml"); }, {},
         "It declares a document type, which no document of this program has."},
        {"a number with blanks", [&] { return withValue(good, "rotate", " 7 "); }, {},
         "The value \" 7 \" of rotate is not a number as this program writes one."},
        {"a whole number beyond its type", [&] { return withValue(good, "rotate", "2147483648"); }, {},
         "The value 2147483648 of rotate is outside -2147483648 to 2147483647."},
        {"a NaN trim", [&] { return withValue(good, "trimTop", "NaN"); }, {},
         "The value of trimTop is not a finite number."},
        {"a NaN scale", [&] { return replaced(good, "<double>123.25</double>", "<double>NaN</double>"); }, {},
         "The value of scale.width is not a finite number."},
        {"a record of an unknown kind",
         [&] { return replaced(good, "zorvik.cmn.math.DimDouble", "zorvik.cmn.math.Nothing"); }, {},
         "It holds a record of the kind \"zorvik.cmn.math.Nothing\", which this program does not know."},
        {"cut short", [] { return QByteArray("<?xml version=\"1.0\"?>\n<tovra-xml version=\"1.0\">\n <object"); }, {},
         "It is damaged or cut short at line 3, column 8."},
        {"a folder in its place", {}, [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
         "It is not a plain file."},
        {"a file larger than any document", {},
         [](const QString& path) {
             // One byte over the limit, 16777217 in all, is the smallest file that the size check
             // has to refuse.
             ASSERT_TRUE(testsupport::writeFile(path, QByteArray(rip::AccessXml::MAX_FILE_SIZE + 1, ' ')));
         },
         "It is larger than 16777216 bytes, more than any document of this program."},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row gets a folder of its own (job0, job1 and so on), so no file of an earlier row
        // lies at its path. Only the parent is made here, because one row puts a folder where the
        // file would be.
        const QString file = path(QStringLiteral("job%1/EditParam.xml").arg(n++));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        if (row.content)
            ASSERT_TRUE(testsupport::writeFile(file, row.content()));
        else
            row.make(file);
        i_presenter->clear();

        EXPECT_FALSE(rip::AccessXml::loadProperty(file));
        // Both arguments go into one arg() call, so a percent sign with a digit inside the path is
        // not taken for a further place to fill.
        const QString said = QStringLiteral("The file %1 could not be read.\n%2").arg(file, QString::fromUtf8(row.reason));
        // All warnings are joined before comparing, so a second warning for the same file fails
        // the row as surely as a wrong text.
        EXPECT_EQ(warnings().join(QLatin1Char('|')).toStdString(), said.toStdString());
        EXPECT_EQ(rip::AccessXml::getReadFailure(file).toStdString(), std::string(row.reason));
        // Every kind of message is searched here, not just the warnings.
        for (const auto& m : i_presenter->messages())
            EXPECT_FALSE(m.text.contains(QStringLiteral("Exception")) || m.text.contains(QStringLiteral("rip::")))
                << m.text.toStdString();
    }
}

// A file that reads again after a refusal has no reason left behind.
TEST_F(ReadRefusalTest, AFileReadAgainHasNoRefusal)
{
    const QString file = path(QStringLiteral("EditParam.xml"));
    // Written directly and not saved, so there is no backup and the load has to come back empty.
    ASSERT_TRUE(testsupport::writeFile(file, withValue(editText(), "trimTop", "NaN")));
    EXPECT_FALSE(rip::AccessXml::loadProperty(file));
    // The reason is kept by path after the load has returned, and a null string means that there
    // is none.
    EXPECT_FALSE(rip::AccessXml::getReadFailure(file).isNull());
    ASSERT_TRUE(testsupport::writeFile(file, editText()));
    EXPECT_TRUE(rip::AccessXml::loadProperty(file));
    // The successful load has to drop the reason kept for this path, or a caller would go on
    // reporting a file that is readable again.
    EXPECT_TRUE(rip::AccessXml::getReadFailure(file).isNull());
}
