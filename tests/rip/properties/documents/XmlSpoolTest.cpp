/*
 * Checks what XmlSpool stores, what it derives from that and what survives a trip through its XML
 * file. Many tests start from newSpool, which fills the defaults; others build a bare XmlSpool
 * where absent or self-chosen values matter. The notify calls put values in and the query calls
 * give derived answers, while the plain getters show what is stored, so a test can compare both
 * views of one document. Tests that go through files write below the fixture's path(), and
 * loadProperty returns a base pointer that has to be cast and checked before use.
 */
#include "DocumentTestSupport.h"

#include "rip/properties/XmlSpool.h"
#include "rip/properties/XmlCoreDesc.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>

using rip::XmlSpool;

namespace {

// The defaults are filled by a separate call, not by the constructor, so a bare XmlSpool still has
// absent values; several tests below rely on that difference.
std::shared_ptr<XmlSpool> newSpool()
{
    auto s = std::make_shared<XmlSpool>();
    s->setDefaults();
    return s;
}

// An unreadable file gives the same empty array as an empty file. Callers therefore have to assert
// on the content they expect.
QByteArray readAll(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts as success only when the file opened and the full number of bytes was taken. Truncate
// matters when the new text is shorter than the old, since the old tail would stay behind
// otherwise.
bool writeAll(const QString& p, const QByteArray& bytes)
{
    QFile f(p);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

using XmlSpoolTest = DocumentTest;

TEST_F(XmlSpoolTest, DefaultsOfNewDocument)
{
    auto s = newSpool();
    EXPECT_EQ(s->get_VERSION(), "2.00");
    EXPECT_EQ(s->getFormat(), "");
    // A null QString compares equal to "", so the line above can't tell an empty format from an
    // absent one. This check does.
    EXPECT_FALSE(s->getFormat().isNull());
    EXPECT_EQ(s->queryFormat(), 0);
    EXPECT_EQ(s->getPages(), 1);
    EXPECT_EQ(s->getPreviewSize(), QSize(1, 1));
    EXPECT_EQ(s->getPaperSize(), QSize(1, 1));
    EXPECT_EQ(s->getBmfFileBaseName(), "page");
    EXPECT_EQ(s->getPreviewFileBaseName(), "Preview");
    EXPECT_EQ(s->getThumbnailFileBaseName(), "Thumbnail");
    EXPECT_EQ(s->getPreSeparationFileBaseName(), "PreSep");
    EXPECT_EQ(s->getSpoolFileSize(), 0);
    EXPECT_EQ(s->getTimeAnalyze(), 0);
    EXPECT_EQ(s->getScanDpi(), 0.0);
    EXPECT_EQ(s->getJobMemo(), "");
    // The getter returns an optional, so this asks whether a value is present. A stored 0 would
    // fail here: the defaults leave the field absent, and the upgrade test below depends on absent
    // and 0 being different.
    EXPECT_FALSE(s->getSpooled());
    EXPECT_FALSE(s->getDate().isValid());
    EXPECT_FALSE(s->getRgbVector());
    // The query side turns a flag that was not set into a plain false, so a caller needs no check
    // for absence.
    for (bool flag : {s->queryRgbVector(), s->queryRgbRaster(), s->queryCmykVector(),
                      s->queryCmykRaster(), s->queryGrayVector(), s->queryGrayRaster()})
        EXPECT_FALSE(flag);
    EXPECT_EQ(XmlSpool::getFileName(), "SpoolInfo.xml");
}

// setDefaults treats the two strings differently: an empty base name counts as missing and becomes
// "page", while an empty format is a valid value and is kept. The second half shows that a base
// name already set, "img", is not overwritten by another setDefaults.
TEST_F(XmlSpoolTest, EmptyBmfBaseNameGetsItsDefaultButEmptyFormatStays)
{
    XmlSpool s;
    s.setBmfFileBaseName("");
    s.setFormat("");
    s.setDefaults();
    EXPECT_EQ(s.getBmfFileBaseName(), "page");
    EXPECT_EQ(s.getFormat(), "");
    s.setBmfFileBaseName("img");
    s.setDefaults();
    EXPECT_EQ(s.getBmfFileBaseName(), "img");
}

TEST_F(XmlSpoolTest, FormatCodes)
{
    // The match is exact and case-sensitive: "VXL" gives 8 but "vxl" gives 0. As one document is
    // used for all rows, the row after "VXL" also shows that an unknown name puts the code back to
    // 0 and doesn't leave the former 8 standing.
    const std::pair<const char*, qint32> cases[] = {
        {"PS", 1}, {"EPS", 2}, {"PDF", 3}, {"TIFF", 4}, {"BMP", 5}, {"JPEG", 6}, {"HPGL", 7},
        {"VXL", 8}, {"vxl", 0}, {"Ps", 0}, {"", 0}, {"PNG", 0}};
    auto s = newSpool();
    for (const auto& [name, code] : cases) {
        s->notifyFormat(name);
        EXPECT_EQ(s->queryFormat(), code) << name;
    }
}

TEST_F(XmlSpoolTest, EngineFileNames)
{
    auto s = newSpool();
    struct Case { qint32 spooled; qint32 page; const char* jpeg; const char* thumb; const char* sep; const char* c; const char* preK; };
    // With spooled at 1 the page JPEG and the thumbnail count from zero, so page 1 is
    // "Preview_001" at spooled 0 and "Preview_000" at spooled 1. The separation and plate files
    // keep the page number in both modes. Numbers are padded to three digits but not cut: page
    // 1235 gives "1234" for the JPEG and "1235" for the plates.
    const Case cases[] = {
        {0, 1, "Preview_001.jpeg", "Thumbnail_001.jpeg", "S_Preview_001.jpeg", "Preview_001.c", "PreSep_001.k"},
        {1, 1, "Preview_000.jpeg", "Thumbnail_000.jpeg", "S_Preview_001.jpeg", "Preview_001.c", "PreSep_001.k"},
        {1, 1235, "Preview_1234.jpeg", "Thumbnail_1234.jpeg", "S_Preview_1235.jpeg", "Preview_1235.c", "PreSep_1235.k"},
        {0, 7, "Preview_007.jpeg", "Thumbnail_007.jpeg", "S_Preview_007.jpeg", "Preview_007.c", "PreSep_007.k"},
    };
    for (const Case& c : cases) {
        s->setSpooled(c.spooled);
        EXPECT_EQ(s->queryJpegFileName(c.page), c.jpeg);
        EXPECT_EQ(s->queryThumbnailFileName(c.page), c.thumb);
        EXPECT_EQ(s->querySeparationJpegFileName(c.page), c.sep);
        // The expected thumbnail name is derived from the JPEG name, "S_Preview_001.jpeg" becoming
        // "S_Thumbnail_001.jpeg", so the table needs no column for it.
        EXPECT_EQ(s->querySeparationThumbnailFileName(c.page), QString(c.sep).replace("Preview", "Thumbnail"));
        EXPECT_EQ(s->queryCmykFileNameC(c.page), c.c);
        EXPECT_EQ(s->queryPreCmykFileNameK(c.page), c.preK);
    }
    // Fixes the mode for the remaining plate names, so that they don't hang on the last row of the
    // table.
    s->setSpooled(0);
    EXPECT_EQ(s->queryCmykFileNameM(2), "Preview_002.m");
    EXPECT_EQ(s->queryCmykFileNameY(2), "Preview_002.y");
    EXPECT_EQ(s->queryCmykFileNameK(2), "Preview_002.k");
    EXPECT_EQ(s->queryPreCmykFileNameC(2), "PreSep_002.c");
    EXPECT_EQ(s->queryPreCmykFileNameM(2), "PreSep_002.m");
    EXPECT_EQ(s->queryPreCmykFileNameY(2), "PreSep_002.y");
}

TEST_F(XmlSpoolTest, NotifyAndQueryCallbacks)
{
    auto s = newSpool();
    s->notifyBmfFileBase("img");
    EXPECT_EQ(s->getBmfFileBaseName(), "img");
    // The notified name is stored but not answered: the query still gives "page". Code that needs
    // the stored name has to use the getter.
    EXPECT_EQ(s->queryBmfFileBase(), "page");
    s->notifyClientType(3);
    s->notifyPages(3);
    s->notifyPaperSizes(7200, 3600);
    s->notifyPreviewSizes(720, 360);
    s->notifyResolutions(720.0, 360.0);
    s->notifyTitle("Poster A1");
    s->notifyDscTitle(QByteArray("\x82\xa0", 2));
    s->notifyDscCreater(QByteArray("creator"));
    s->setDscCreater("App 1.0");
    s->setJobMemo("memo");
    s->setOsxAppType(1);
    EXPECT_EQ(s->queryClientType(), 3);
    EXPECT_EQ(s->queryPages(), 3);
    // Follows from the 3 pages notified above, at four separation pages for each: 3 * 4 = 12.
    EXPECT_EQ(s->getRipSepPages(), 12);
    EXPECT_EQ(s->queryPaperScan(), 7200);
    EXPECT_EQ(s->queryPaperFeed(), 3600);
    EXPECT_EQ(s->queryPreviewScan(), 720);
    EXPECT_EQ(s->queryPreviewFeed(), 360);
    EXPECT_EQ(s->queryScanResolution(), 720.0);
    EXPECT_EQ(s->queryFeedResolution(), 360.0);
    EXPECT_EQ(s->getTitle(), "Poster A1");
    EXPECT_EQ(s->getDscTitle(), "");          // the raw bytes do not change the stored titles
    EXPECT_EQ(s->getDscTitleBytes(), QByteArray("\x82\xa0", 2));
    // The answer is the text set with setDscCreater, not the raw bytes notified before it.
    EXPECT_EQ(s->queryCreater(), "App 1.0");
    EXPECT_EQ(s->queryJobMemo(), "memo");
    EXPECT_EQ(s->queryOsxAppType(), 1);
    EXPECT_EQ(s->queryPrevFileBase(), "Preview");
    EXPECT_EQ(s->queryThumbnailFileBase(), "Thumbnail");
    EXPECT_EQ(s->queryPreSeparationFileBase(), "PreSep");

    // Paper size in mm: the paper size on the CPSI core, the preview size on the Kiv core.
    s->setSpooled(0);
    // Dots divided by resolution, times 25.4: 7200 / 720 * 25.4 = 254 across and 3600 / 360 * 25.4
    // = 254 along. With spooled at 1 the preview's 720 and 360 dots take their place, which gives
    // 25.4 both ways.
    EXPECT_DOUBLE_EQ(s->queryPaperScanMm(), 254.0);
    EXPECT_DOUBLE_EQ(s->queryPaperFeedMm(), 254.0);
    s->setSpooled(1);
    EXPECT_DOUBLE_EQ(s->queryPaperSizeMm().getWidth(), 25.4);
    EXPECT_DOUBLE_EQ(s->queryPaperSizeMm().getHeight(), 25.4);

    // The core's name is set statically, not on the document, and becomes the prefix of the log
    // file name.
    rip::XmlCoreDesc::set("Kiv");
    EXPECT_EQ(s->queryCpsiLogFileName(), "Kiv_PreRIP.log");
}

TEST_F(XmlSpoolTest, EqualityIgnoresCaseOfBaseNamesOnly)
{
    auto a = newSpool();
    auto b = newSpool();
    b->setPreviewFileBaseName("PREVIEW");
    b->setBmfFileBaseName("PAGE");
    // Has to hold before the formats are changed, so that the inequality below can come from "ps"
    // against "PS" alone.
    EXPECT_TRUE(a->equals(b.get()));
    b->setFormat("ps");
    a->setFormat("PS");
    EXPECT_FALSE(a->equals(b.get()));
}

TEST_F(XmlSpoolTest, CopyWritesIntoTheTargetAndCloneIsIndependent)
{
    auto s = newSpool();
    s->setFormat("PDF");
    s->setPaperSize(QSize(10, 20));
    s->notifyDscTitle("raw");
    // The target gets no defaults, so whatever it holds after copy() came from the source.
    XmlSpool target;
    s->copy(&target);
    EXPECT_TRUE(target.equals(s.get()));
    EXPECT_EQ(target.getFormat(), "PDF");
    // The raw title bytes are working data: copy() and clone() leave them behind, and equals()
    // doesn't look at them, as the check above passes although the source still has its bytes.
    EXPECT_TRUE(target.getDscTitleBytes().isEmpty());

    auto c = std::dynamic_pointer_cast<XmlSpool>(s->clone());
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->equals(s.get()));
    EXPECT_TRUE(c->getDscTitleBytes().isEmpty());
    // A change in the clone must not reach the source, which would happen if both shared the same
    // data.
    c->setPaperSize(QSize(1, 1));
    EXPECT_EQ(s->getPaperSize(), QSize(10, 20));
}

TEST_F(XmlSpoolTest, EveryPropertyRoundTrips)
{
    XmlSpool s;
    s.setDefaults();
    s.setFormat("EPS");
    s.setClientType(-1);
    s.setOsxAppType(1);
    s.setTitle("");                 // empty stays empty
    s.setDscTitle(QString());       // absent stays absent
    s.setDscCreater("Crea<t>or & \"Co\"");
    s.setJobMemo("line1\nline2 ü");
    // 3221225472 bytes, more than a signed 32-bit number can hold (2147483647).
    s.setSpoolFileSize(3LL * 1024 * 1024 * 1024);
    const QDateTime date(QDate(2026, 12, 21), QTime(13, 45, 6, 789));
    s.setDate(date);
    s.setSpooled(1);
    // The smallest and, below, the largest magnitude a double can have. They come back equal only
    // if the text keeps enough digits and the reader accepts subnormal numbers, hence the exact
    // comparison later on.
    s.setScanDpi(std::numeric_limits<double>::denorm_min());
    s.setFeedDpi(-std::numeric_limits<double>::max());
    s.setPaperSize(QSize(123456, -7));
    s.setPreviewSize(QSize(0, 0));
    s.setPages(42);
    // The flags alternate, so that two neighbours swapped on writing or reading would show up.
    s.setRgbVector(true);
    s.setRgbRaster(false);
    s.setCmykVector(true);
    s.setCmykRaster(false);
    s.setGrayVector(true);
    s.setGrayRaster(false);
    s.setBmfFileBaseName("bmf");
    s.setPreviewFileBaseName("Prev");
    s.setThumbnailFileBaseName("Thumb");
    s.setPreSeparationFileBaseName("Pre");
    s.setTimeAnalyze(1);
    s.setTimePreRIP(9000000000LL);
    s.setTimeJpeg(-1);

    auto back = roundTrip(s, "SpoolInfo.xml");
    ASSERT_TRUE(back);
    // equals() ignores the case of base names, so the single checks below are stricter; they also
    // name the property that was lost.
    EXPECT_TRUE(back->equals(&s));
    EXPECT_EQ(back->getFormat(), "EPS");
    EXPECT_EQ(back->getClientType(), -1);
    EXPECT_EQ(back->getOsxAppType(), 1);
    // Empty and null titles are equal to an ordinary comparison, so both states need isNull() to
    // be told apart.
    EXPECT_FALSE(back->getTitle().isNull());
    EXPECT_TRUE(back->getTitle().isEmpty());
    EXPECT_TRUE(back->getDscTitle().isNull());
    EXPECT_EQ(back->getDscCreater(), "Crea<t>or & \"Co\"");
    EXPECT_EQ(back->getJobMemo(), "line1\nline2 ü");
    EXPECT_EQ(back->getSpoolFileSize(), 3LL * 1024 * 1024 * 1024);
    EXPECT_EQ(back->getDate(), date);
    EXPECT_EQ(back->getSpooled(), 1);
    EXPECT_EQ(*back->getScanDpi(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(*back->getFeedDpi(), -std::numeric_limits<double>::max());
    EXPECT_EQ(back->getPaperSize(), QSize(123456, -7));
    EXPECT_EQ(back->getPreviewSize(), QSize(0, 0));
    EXPECT_EQ(back->getPages(), 42);
    EXPECT_EQ(back->getRgbVector(), true);
    EXPECT_EQ(back->getRgbRaster(), false);
    EXPECT_EQ(back->getCmykVector(), true);
    EXPECT_EQ(back->getCmykRaster(), false);
    EXPECT_EQ(back->getGrayVector(), true);
    EXPECT_EQ(back->getGrayRaster(), false);
    EXPECT_EQ(back->getBmfFileBaseName(), "bmf");
    EXPECT_EQ(back->getPreviewFileBaseName(), "Prev");
    EXPECT_EQ(back->getThumbnailFileBaseName(), "Thumb");
    EXPECT_EQ(back->getPreSeparationFileBaseName(), "Pre");
    EXPECT_EQ(back->getTimeAnalyze(), 1);
    EXPECT_EQ(back->getTimePreRIP(), 9000000000LL);
    EXPECT_EQ(back->getTimeJpeg(), -1);
}

TEST_F(XmlSpoolTest, SpoolFileSizeKeeps64BitsAndReadsTheOld32BitForm)
{
    auto s = newSpool();
    // 2147483653, which cut to signed 32 bits would become -2147483643.
    const qint64 big = 2LL * 1024 * 1024 * 1024 + 5;   // 2 GiB and more
    s->setSpoolFileSize(big);
    EXPECT_EQ(s->querySpoolFileSize(), big);
    const QString p = path("SpoolInfo.xml");
    ASSERT_TRUE(s->saveProperty(p));
    QByteArray text = readAll(p);
    const QByteArray longForm = "<long>" + QByteArray::number(big) + "</long>";
    // Must hold before the replacement further down: if this element were not in the text, nothing
    // would be replaced and the old form would go untested.
    ASSERT_TRUE(text.contains(longForm)) << text.constData();
    auto back = std::dynamic_pointer_cast<XmlSpool>(rip::AccessXml::loadProperty(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->querySpoolFileSize(), big);

    // A file of an older version kept the size as a 32-bit int.
    const QString old = path("old/SpoolInfo.xml");
    // QFile doesn't create folders, so this one has to exist first. The subfolder lets the second
    // file keep the name SpoolInfo.xml.
    ASSERT_TRUE(QDir().mkpath(path("old")));
    ASSERT_TRUE(writeAll(old, QByteArray(text).replace(longForm, "<int>123456789</int>")));
    auto oldDoc = std::dynamic_pointer_cast<XmlSpool>(rip::AccessXml::loadProperty(old));
    ASSERT_TRUE(oldDoc);
    EXPECT_EQ(oldDoc->querySpoolFileSize(), 123456789);
    EXPECT_EQ(oldDoc->getSpoolFileSize(), 123456789);
}

TEST_F(XmlSpoolTest, UpgradeStepFrom102SetsSpooledAndResaves)
{
    struct Case { const char* version; std::optional<qint32> spooled; };
    // The step applies up to 1.02: "1.00" and "1.02" get spooled 0, while "1.03" and "1.05" keep
    // it absent.
    const Case cases[] = {{"1.02", 0}, {"1.00", 0}, {"1.05", std::nullopt}, {"1.03", std::nullopt}};
    int n = 0;
    for (const Case& c : cases) {
        // Saved without defaults, so the file holds neither spooled nor pages. The page count of 1
        // seen after loading must have been filled in by the load.
        XmlSpool old;
        old.set_VERSION(c.version);
        old.setFormat("PS");
        const QString p = path(QString("s%1.xml").arg(n++));
        ASSERT_TRUE(old.saveProperty(p));
        auto back = std::dynamic_pointer_cast<XmlSpool>(rip::AccessXml::loadProperty(p));
        ASSERT_TRUE(back) << c.version;
        EXPECT_EQ(back->getSpooled(), c.spooled) << c.version;
        EXPECT_EQ(back->get_VERSION(), "2.00");
        EXPECT_EQ(back->getPages(), 1);   // defaults filled
        EXPECT_EQ(back->getFormat(), "PS");
        // Reads the same path a second time, to see that the load also wrote the upgraded document
        // back to its file.
        auto again = std::dynamic_pointer_cast<XmlSpool>(rip::AccessXml::decodeFile(p));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->get_VERSION(), "2.00");
        EXPECT_EQ(again->getSpooled(), c.spooled);
    }
}

TEST_F(XmlSpoolTest, DocumentsAreCreatedByTheirClassNames)
{
    // newProperty returns a document with its defaults already filled, unlike the constructor.
    auto spool = std::dynamic_pointer_cast<XmlSpool>(rip::AccessXml::newProperty("XmlSpool"));
    ASSERT_TRUE(spool);
    EXPECT_EQ(spool->getPages(), 1);
    EXPECT_EQ(spool->get_VERSION(), "2.00");
    for (const char* name : {"XmlLayout", "XmlVxl"}) {
        auto doc = rip::AccessXml::newProperty(name);
        ASSERT_TRUE(doc) << name;
        EXPECT_EQ(doc->get_VERSION(), "2.00");
    }
    EXPECT_FALSE(rip::AccessXml::newProperty("PositionJob"));   // a record, not a document
}
