// Numbers of job documents that no reader can use: NaN and infinities are refused when a file
// is read (and never written), and tile divisions beyond their limit are held within it when
// the document is loaded.

#include "DocumentTestSupport.h"

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/logging/FoundationEnv.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlLayout.h"
#include "rip/properties/XmlSpool.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

#include <functional>
#include <limits>

namespace {

using rip::AbXmlProperty;

class DocumentNumbersTest : public WordedDocumentTest
{
protected:
    // Whether a message of that key was shown (the longest part of its text between its
    // placeholders).
    bool shown(const char* key) const
    {
        QString part;
        for (const QString& p : rip::MsgLocalizer::getInstance().getString(QLatin1String(key)).split(QRegularExpression(QStringLiteral("\\{[^}]*\\}"))))
            if (p.size() > part.size())
                part = p;
        for (const auto& m : i_presenter->messages())
            if (m.text.contains(part))
                return true;
        return false;
    }
};

// A document with a finite number somewhere in it, and how to put another one in its place.
struct Numbered
{
    const char* what;
    const char* file;
    // The document holding the finite number 12.5 at that place.
    std::function<std::shared_ptr<AbXmlProperty>()> make;
    std::function<void(AbXmlProperty&, double)> set;
};

template <class T>
std::shared_ptr<T> fresh()
{
    auto d = std::make_shared<T>();
    d->setDefaults();
    return d;
}

const Numbered c_numbered[] = {
    {"a trim of the edit document", "EditParam.xml", [] { auto e = fresh<rip::XmlEdit>(); e->setTrimTop(12.5); return e; },
     [](AbXmlProperty& d, double v) { dynamic_cast<rip::XmlEdit&>(d).setTrimTop(v); }},
    {"the width of the edit document's scale", "EditParam.xml",
     [] { auto e = fresh<rip::XmlEdit>(); e->setScale(std::make_shared<cmn::DimDouble>(12.5, 7.0)); return e; },
     [](AbXmlProperty& d, double v) { dynamic_cast<rip::XmlEdit&>(d).getScale()->setWidth(v); }},
    {"a column of the tile grid", "EditParam.xml",
     [] {
         auto e = fresh<rip::XmlEdit>();
         auto columns = std::make_shared<rip::XmlEdit::DoubleArray>(30);
         (*columns)[3] = 12.5;
         e->setTileScanPositions(columns);
         return e;
     },
     [](AbXmlProperty& d, double v) { (*dynamic_cast<rip::XmlEdit&>(d).getTileScanPositions())[3] = v; }},
    {"the spool document's resolution", "SpoolInfo.xml", [] { auto s = fresh<rip::XmlSpool>(); s->setScanDpi(12.5); return s; },
     [](AbXmlProperty& d, double v) { dynamic_cast<rip::XmlSpool&>(d).setScanDpi(v); }},
    {"a job's place in the layout", "LayoutParam.xml",
     [] {
         auto l = fresh<rip::XmlLayout>();
         l->addJob(QStringLiteral("20260101_101010_001"), cmn::PtDouble(12.5, 1.0), 1);
         return l;
     },
     [](AbXmlProperty& d, double v) {
         dynamic_cast<rip::XmlLayout&>(d).getPosition(0).setOffset(cmn::PtDouble(v, 1.0));
     }},
};

} // namespace

// A file with NaN or an infinity where a job document keeps a number loads like a damaged
// file: its backup is used, and without a good backup the load fails with the read message.
// A document holding such a number is never written over its file.
TEST_F(DocumentNumbersTest, NaNAndInfinitiesAreRefusedWhenReadAndNeverWritten)
{
    const char* const bad[] = {"NaN", "Infinity", "-Infinity", "NaN:0x7ff80000deadbeef"};
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    int n = 0;
    for (const Numbered& d : c_numbered) {
        for (const char* text : bad) {
            SCOPED_TRACE(std::string(d.what) + " " + text);
            const QString p = path(QStringLiteral("%1/%2").arg(n++).arg(QLatin1String(d.file)));
            ASSERT_TRUE(d.make()->saveProperty(p));
            const QByteArray good = testsupport::readFile(p);
            QByteArray damaged = good;
            damaged.replace("<double>12.5</double>", QByteArray("<double>") + text + "</double>");
            ASSERT_NE(damaged, good);

            // The file alone: the backup takes its place.
            ASSERT_TRUE(testsupport::writeFile(p, damaged));
            i_presenter->clear();
            std::shared_ptr<AbXmlProperty> back = rip::AccessXml::loadProperty(p);
            ASSERT_TRUE(back);
            EXPECT_TRUE(back->equals(d.make().get()));
            EXPECT_TRUE(shown("IJ1_FLE008_RECOVER"));
            EXPECT_EQ(testsupport::readFile(p), good);

            // Both: nothing is read.
            ASSERT_TRUE(testsupport::writeFile(p, damaged));
            ASSERT_TRUE(testsupport::writeFile(p + QStringLiteral(".bak"), damaged));
            i_presenter->clear();
            EXPECT_FALSE(rip::AccessXml::loadProperty(p));
            EXPECT_TRUE(shown("EJ1_FLE000_READ"));
        }
        for (const double v : values) {
            const QString p = path(QStringLiteral("%1/%2").arg(n++).arg(QLatin1String(d.file)));
            const std::shared_ptr<AbXmlProperty> doc = d.make();
            ASSERT_TRUE(doc->saveProperty(p));
            const QByteArray good = testsupport::readFile(p);
            d.set(*doc, v);
            i_presenter->clear();
            EXPECT_FALSE(doc->saveProperty(p)) << d.what << " " << v;
            EXPECT_TRUE(shown("EJ1_FLE001_SAVE"));
            EXPECT_EQ(testsupport::readFile(p), good);
            EXPECT_EQ(testsupport::readFile(p + QStringLiteral(".bak")), good);
        }
    }
}

// Tile divisions a file holds beyond 0 to 30 are held at the nearer limit when the document
// is loaded; the document is saved so, and the operator is told what changed. Divisions within
// the limits load as they are, without a message or a save.
TEST_F(DocumentNumbersTest, TileDivisionsBeyondTheirLimitAreHeldWithinItWhenLoaded)
{
    const struct
    {
        qint32 scan, feed;
        qint32 keptScan, keptFeed;
        const char* told;
    } rows[] = {
        {10000, 10000, 30, 30, "tileScanDivision 10000 -> 30, tileFeedDivision 10000 -> 30"},
        {std::numeric_limits<qint32>::max(), 2, 30, 2, "tileScanDivision 2147483647 -> 30"},
        {-3, 31, 0, 30, "tileScanDivision -3 -> 0, tileFeedDivision 31 -> 30"},
        {30, 0, 30, 0, nullptr},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scan);
        const QString p = path(QStringLiteral("%1/EditParam.xml").arg(n++));
        auto e = fresh<rip::XmlEdit>();
        e->setTiling(true);
        e->setTileScanDivision(row.scan);
        e->setTileFeedDivision(row.feed);
        ASSERT_TRUE(e->saveProperty(p));
        const QByteArray before = testsupport::readFile(p);
        i_presenter->clear();
        const auto back = std::dynamic_pointer_cast<rip::XmlEdit>(rip::AccessXml::loadProperty(p));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getTileScanDivision(), row.keptScan);
        EXPECT_EQ(back->getTileFeedDivision(), row.keptFeed);
        if (!row.told) {
            EXPECT_FALSE(shown("EJ2_FLE010_OUT_OF_LIMITS"));
            EXPECT_EQ(testsupport::readFile(p), before);
            continue;
        }
        ASSERT_FALSE(i_presenter->messages().isEmpty());
        EXPECT_TRUE(i_presenter->messages().last().text.contains(QLatin1String(row.told)))
            << i_presenter->messages().last().text.toStdString();
        EXPECT_TRUE(shown("EJ2_FLE010_OUT_OF_LIMITS"));
        const auto again = std::dynamic_pointer_cast<rip::XmlEdit>(rip::AccessXml::loadProperty(p));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->getTileScanDivision(), row.keptScan) << "not saved so";
    }
}
