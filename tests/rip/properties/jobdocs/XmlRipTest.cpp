/*
 * Checks the XmlRip document in memory and through XML files on disk. Tests begin with a document
 * that has only its defaults, with a filled one, or in one case with a bare object, then change it
 * through setters and notify calls and read it back through getters and query calls. Several
 * checks compare shared pointers instead of values, because who owns a list, size or map is part
 * of what is tested. The numbers given to the filled document return as literals in the clearing,
 * equality, clone and load tests, so they must be changed together.
 */
#include "JobDocsTestSupport.h"

#include "rip/properties/XmlRip.h"
#include "rip/properties/XmlCoreDesc.h"

using rip::XmlRip;

namespace {

using RipTest = jobdocs::JobDocsTest;

// Construction and setDefaults() are separate steps. A test that wants sizes and base names to be
// unset has to build the object itself instead of calling this.
std::shared_ptr<XmlRip> newRip()
{
    auto r = std::make_shared<XmlRip>();
    r->setDefaults();
    return r;
}

// Each call allocates a new list, so two documents filled through it never share one, and a
// pointer comparison shows whether copying did.
XmlRip::Pages pages(QList<qint32> l)
{
    return std::make_shared<QList<qint32>>(std::move(l));
}

// A document with every property set.
std::shared_ptr<XmlRip> filledRip()
{
    // Starts from the defaults because the three base names are not set here; they remain Rip, Rip
    // and Cut.
    auto r = newRip();
    r->setPages(pages({1, 2, 3}));
    r->setTileNumber(std::make_shared<QPoint>(3, 12));
    r->setTimeRIP(1200);
    r->setTimeEdtSep(300);
    r->setTimeCmdPrn(4500);
    r->setTimeRIPnPrn(5100);
    r->setTimeCut(800);
    // A fixed instant, not the clock, lets two separately filled documents compare equal. It has
    // 123 ms beyond the whole second.
    r->setDate(QDateTime::fromMSecsSinceEpoch(1767225600123));
    // Larger than 32 bits can hold: cut to 32 bits, 5,000,000,000 would come back as 705,032,704.
    r->notifyCmykFileSize(5'000'000'000LL);
    r->notifyBinaryFileSize(123456);
    r->notifyCutFileSize(789);
    r->notifyEditedScanSize(14000);
    r->notifyEditedFeedSize(28000);
    r->notifyExpandOffsetScanSize(12);
    r->notifyExpandOffsetFeedSize(34);
    r->notifyInkUsed(3, 40);
    r->notifyInkUsed(1, 10);
    // The arguments are page, ink and whether the plate is printed. Page 2 gets an unprinted
    // plate, which is still an entry and differs from having none.
    r->notifyPrintPlate(1, 4, true);
    r->notifyPrintPlate(2, 4, false);
    return r;
}

} // namespace

TEST_F(RipTest, DefaultsGiveBaseNamesSizesAndTimes)
{
    auto r = newRip();
    EXPECT_EQ(r->get_VERSION(), QStringLiteral("2.00"));
    // A braced list in a range-for needs a single element type, so these getters must all return
    // the same type for this to compile.
    for (const auto& t : {r->getTimeRIP(), r->getTimeEdtSep(), r->getTimeCmdPrn(), r->getTimeRIPnPrn(), r->getTimeCut(),
                          r->getCmykFileSize(), r->getBinaryFileSize(), r->getCutFileSize()})
        EXPECT_EQ(t, 0);
    EXPECT_EQ(r->getCmykFileBaseName(), QStringLiteral("Rip"));
    EXPECT_EQ(r->getBinaryFileBaseName(), QStringLiteral("Rip"));
    EXPECT_EQ(r->getCutFileBaseName(), QStringLiteral("Cut"));
    // Stops the test on a null size, which the next line would otherwise dereference.
    ASSERT_TRUE(r->getEditedSize());
    EXPECT_EQ(*r->getEditedSize(), QSize(0, 0));
    EXPECT_EQ(*r->getExpandOffsetSize(), QSize(0, 0));
    // Compares the pointers, since both sizes are 0 by 0. A single shared default object would let
    // a report to one document show up in another.
    EXPECT_NE(r->getEditedSize(), newRip()->getEditedSize()) << "each document gets its own size";
    // Pages, tile number, inks and plates have no default object: they stay null, and callers must
    // test them before use.
    EXPECT_FALSE(r->getPages());
    EXPECT_FALSE(r->getTileNumber());
    EXPECT_FALSE(r->getDate().isValid());
    EXPECT_FALSE(r->getInkUsed());
    EXPECT_FALSE(r->getPrintPlate());
}

TEST_F(RipTest, FileNamesOfJobsAndTiles)
{
    EXPECT_EQ(XmlRip::getFileName(), QStringLiteral("RipInfo.xml"));
    // Tile numbers are padded to at least two digits but never cut: 3 becomes 03, while 123 keeps
    // its three digits.
    EXPECT_EQ(XmlRip::getFileName(3, 12), QStringLiteral("TileInfo_03_12.xml"));
    EXPECT_EQ(XmlRip::getTileName(3, 12), QStringLiteral("TileInfo_03_12.xml"));
    EXPECT_EQ(XmlRip::getFileName(123, 4), QStringLiteral("TileInfo_123_04.xml"));
    EXPECT_EQ(XmlRip::getTileInfoPrefix(), QStringLiteral("TileInfo"));

    // Page numbers are padded to three digits, so 7 gives 007 and 1234 stays whole.
    struct Page {
        qint32 page;
        const char* binary;
        const char* cmyk;
        const char* cut;
    };
    auto r = newRip();
    for (const Page& p : {Page{7, "Rip_007.bin", "Rip_007.cmyk", "Cut_007.bin"},
                          Page{1234, "Rip_1234.bin", "Rip_1234.cmyk", "Cut_1234.bin"},
                          Page{1, "Rip_001.bin", "Rip_001.cmyk", "Cut_001.bin"}}) {
        EXPECT_EQ(r->queryBinaryFileName(p.page), QLatin1String(p.binary));
        EXPECT_EQ(r->queryCmykFileName(p.page), QLatin1String(p.cmyk));
        EXPECT_EQ(r->queryCutFileName(p.page), QLatin1String(p.cut));
    }

    // The point's x is the scan number and y the feed number, written in that order: (2, 0) gives
    // 02_00. Zero is a valid tile number.
    r->setTileNumber(std::make_shared<QPoint>(2, 0));
    EXPECT_EQ(r->queryTileBinaryFileName(), QStringLiteral("Tile_02_00.bin"));
    EXPECT_EQ(r->queryTileCmykFileName(), QStringLiteral("Tile_02_00.cmyk"));
    EXPECT_EQ(r->queryTileCutFileName(), QStringLiteral("Tile_Cut_02_00.bin"));
    EXPECT_EQ(r->queryTileScanNumber(), 2);
    EXPECT_EQ(r->queryTileFeedNumber(), 0);

    // The engine's own base names; tile raster names always begin with "Tile".
    r->setCmykFileBaseName(QStringLiteral("Page"));
    r->setBinaryFileBaseName(QStringLiteral("Out"));
    r->setCutFileBaseName(QStringLiteral("Plot"));
    r->setTileNumber(std::make_shared<QPoint>(12, 30));
    EXPECT_EQ(r->queryCmykFileName(7), QStringLiteral("Page_007.cmyk"));
    EXPECT_EQ(r->queryBinaryFileName(7), QStringLiteral("Out_007.bin"));
    EXPECT_EQ(r->queryTileCmykFileName(), QStringLiteral("Tile_12_30.cmyk"));
    // Unlike the raster names, the cut name does carry its base name, placed after the Tile
    // prefix.
    EXPECT_EQ(r->queryTileCutFileName(), QStringLiteral("Tile_Plot_12_30.bin"));

    // The log name depends on this static setting and not on a property of the document: r was
    // built before the call and still answers with the new name.
    rip::XmlCoreDesc::set(QStringLiteral("Kiv"));
    EXPECT_EQ(r->queryCpsiLogFileName(), QStringLiteral("Kiv_RIP.log"));
}

TEST_F(RipTest, NotificationsFillSizesInksAndPlates)
{
    auto r = std::make_shared<XmlRip>();   // no defaults: the sizes are made on first report
    // Width holds scan and height holds feed. Reporting one of them leaves the other at 0 until
    // its own report arrives, in either order.
    r->notifyEditedFeedSize(300);
    r->notifyExpandOffsetScanSize(20);
    EXPECT_EQ(*r->getEditedSize(), QSize(0, 300));
    EXPECT_EQ(*r->getExpandOffsetSize(), QSize(20, 0));
    r->notifyEditedScanSize(150);
    EXPECT_EQ(r->queryEditedScanSize(), 150);
    EXPECT_EQ(r->queryEditedFeedSize(), 300);

    r->notifyInkUsed(5, 100);
    r->notifyInkUsed(2, 7);
    // A second report for an ink replaces the first: ink 5 ends at 250, not at 350.
    r->notifyInkUsed(5, 250);
    EXPECT_EQ(*r->getInkUsed(), (XmlRip::InkMap{{2, 7}, {5, 250}}));

    // Asking for a page before any plate was reported gives null and needs no map to exist.
    EXPECT_FALSE(r->getPagePrintPlate(1));
    r->notifyPrintPlate(3, 4, true);
    r->notifyPrintPlate(3, 1, false);
    // The last report for a page and ink wins, so plate 4 of page 3 turns from printed to
    // unprinted.
    r->notifyPrintPlate(3, 4, false);
    r->notifyPrintPlate(1, 4, true);
    ASSERT_TRUE(r->getPagePrintPlate(3));
    EXPECT_EQ(*r->getPagePrintPlate(3), (XmlRip::PlateMap{{1, false}, {4, false}}));
    EXPECT_EQ(*r->getPagePrintPlate(1), (XmlRip::PlateMap{{4, true}}));
    EXPECT_FALSE(r->getPagePrintPlate(2));
    // Page 2 was only asked for above, and asking must not add an entry. Keys come back in
    // ascending order although page 3 was reported first.
    EXPECT_EQ(r->getPrintPlate()->keys(), (QList<qint32>{1, 3}));

    r->notifyCmykFileSize(5'000'000'000LL);
    EXPECT_EQ(r->queryCmykFileSize(), 5'000'000'000LL);
}

TEST_F(RipTest, ClearingKeepsWhatTheRipDidNotMake)
{
    auto r = filledRip();
    // Holds the pointer itself, so the check below proves that the list object stays in place, not
    // just its contents.
    const XmlRip::Pages kept = r->getPages();
    r->clearRippedInfo();
    EXPECT_EQ(r->getPages(), kept);
    EXPECT_EQ(r->getCmykFileBaseName(), QStringLiteral("Rip"));
    EXPECT_EQ(r->getCutFileBaseName(), QStringLiteral("Cut"));
    EXPECT_EQ(*r->getTileNumber(), QPoint(3, 12));
    EXPECT_EQ(r->getTimeRIP(), 1200);
    EXPECT_TRUE(r->getDate().isValid());
    EXPECT_EQ(r->getCmykFileSize(), 0);
    EXPECT_EQ(r->getBinaryFileSize(), 0);
    EXPECT_EQ(r->getCutFileSize(), 0);
    // Sizes return to zero but remain objects, whereas the ink and plate maps become null.
    EXPECT_EQ(*r->getEditedSize(), QSize(0, 0));
    EXPECT_EQ(*r->getExpandOffsetSize(), QSize(0, 0));
    EXPECT_FALSE(r->getInkUsed());
    EXPECT_FALSE(r->getPrintPlate());

    // A printer change clears more than clearRippedInfo() does: the times and the date go too,
    // while the page selection survives.
    auto moved = filledRip();
    moved->resetForPrinterChange();
    for (const auto& t : {moved->getTimeRIP(), moved->getTimeEdtSep(), moved->getTimeCmdPrn(), moved->getTimeRIPnPrn(),
                          moved->getTimeCut(), moved->getBinaryFileSize()})
        EXPECT_EQ(t, 0);
    EXPECT_FALSE(moved->getDate().isValid());
    EXPECT_FALSE(moved->getInkUsed());
    EXPECT_EQ(*moved->getPages(), (QList<qint32>{1, 2, 3}));
}

TEST_F(RipTest, ReRipIsNeededWhenThePagesDiffer)
{
    struct Case {
        // With nullopt, setPages() is not called and the document keeps its null list, which
        // differs from an empty one.
        std::optional<QList<qint32>> a, b;
        bool need;
    };
    // Two empty lists count as equal, but a list against none asks for a new rip. Both length and
    // content matter.
    const Case cases[] = {
        {QList<qint32>{1, 2}, QList<qint32>{1, 2}, false}, {QList<qint32>{1, 2}, QList<qint32>{1, 3}, true},
        {QList<qint32>{1, 2}, QList<qint32>{1}, true},     {QList<qint32>{}, QList<qint32>{}, false},
        {QList<qint32>{1}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        auto a = newRip();
        auto b = newRip();
        if (c.a) a->setPages(pages(*c.a));
        if (c.b) b->setPages(pages(*c.b));
        EXPECT_EQ(a->isNeedReRip(*b), c.need) << (c.a ? c.a->size() : -1) << " against " << (c.b ? c.b->size() : -1);
    }
}

TEST_F(RipTest, EqualityComparesBaseNamesIgnoringCase)
{
    auto a = filledRip();
    auto b = filledRip();
    b->setCmykFileBaseName(QStringLiteral("RIP"));
    b->setCutFileBaseName(QStringLiteral("cut"));
    EXPECT_TRUE(a->equals(b.get()));

    // Every entry alters a single property of a filled document, mostly by the smallest step, such
    // as 40 to 41 for ink 3 or 800 to 801 for the cut time.
    const std::function<void(XmlRip&)> changes[] = {
        [](XmlRip& r) { r.notifyInkUsed(3, 41); },
        [](XmlRip& r) { r.notifyPrintPlate(2, 4, true); },
        [](XmlRip& r) { r.notifyPrintPlate(9, 1, true); },
        [](XmlRip& r) { r.getPages()->append(4); },
        [](XmlRip& r) { r.setTileNumber(std::make_shared<QPoint>(3, 11)); },
        [](XmlRip& r) { r.setBinaryFileBaseName(QStringLiteral("Bin")); },
        [](XmlRip& r) { r.notifyExpandOffsetFeedSize(35); },
        [](XmlRip& r) { r.setTimeCut(801); },
        [](XmlRip& r) { r.setDate(QDateTime()); },
    };
    int i = 0;
    for (const auto& change : changes) {
        // A new document for each change keeps the differences from adding up, so one ignored
        // property cannot hide behind another.
        auto c = filledRip();
        change(*c);
        EXPECT_FALSE(a->equals(c.get())) << "change " << i++;
    }
}

TEST_F(RipTest, CopySharesAndCloneOwnsItsRecordsAndMaps)
{
    auto from = filledRip();
    auto to = newRip();
    // copy() hands over the pointers: afterwards both documents refer to the same page list, ink
    // map and size.
    from->copy(to.get());
    EXPECT_EQ(to->getPages(), from->getPages());
    EXPECT_EQ(to->getInkUsed(), from->getInkUsed());
    EXPECT_EQ(to->getEditedSize(), from->getEditedSize());
    EXPECT_TRUE(to->equals(from.get()));

    // clone() returns a base type, so the cast also checks that the clone is really an XmlRip.
    auto clone = std::dynamic_pointer_cast<XmlRip>(from->clone());
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->equals(from.get()));
    EXPECT_NE(clone->getPages(), from->getPages());
    EXPECT_NE(clone->getTileNumber(), from->getTileNumber());
    EXPECT_NE(clone->getEditedSize(), from->getEditedSize());
    EXPECT_NE(clone->getExpandOffsetSize(), from->getExpandOffsetSize());
    EXPECT_NE(clone->getInkUsed(), from->getInkUsed());
    EXPECT_NE(clone->getPrintPlate(), from->getPrintPlate());
    // The page maps inside the plate map stay shared with the source.
    EXPECT_EQ(clone->getPagePrintPlate(1), from->getPagePrintPlate(1));
    clone->notifyInkUsed(3, 99);
    // Page 7 is new, so this tests the clone's own outer map. Pages 1 and 2 would not do, as their
    // inner maps are shared.
    clone->notifyPrintPlate(7, 1, true);
    EXPECT_EQ(from->getInkUsed()->value(3), 40);
    EXPECT_FALSE(from->getPagePrintPlate(7));
}

TEST_F(RipTest, RoundTripKeepsEveryProperty)
{
    auto r = filledRip();
    ASSERT_TRUE(r->saveProperty(path(XmlRip::getFileName(3, 12))));
    // The loader returns a base type and chooses the class from the file; a null cast would mean
    // that it made something else.
    auto loaded = std::dynamic_pointer_cast<XmlRip>(rip::AccessXml::loadProperty(path(XmlRip::getFileName(3, 12))));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->equals(r.get()));
    EXPECT_EQ(loaded->queryCmykFileSize(), 5'000'000'000LL);
    EXPECT_EQ(*loaded->getPagePrintPlate(2), (XmlRip::PlateMap{{4, false}}));
    EXPECT_EQ(loaded->queryTileBinaryFileName(), QStringLiteral("Tile_03_12.bin"));
}

TEST_F(RipTest, StoredBaseNamesThatLeaveTheFolderAreRefused)
{
    struct Stored {
        const char* text;   // as it stands in the file
        bool escaped;
    };
    for (const Stored& name : {Stored{"../Rip", false}, Stored{"sub/Rip", false}, Stored{"a\\b", false},
                               Stored{"..", false}, Stored{"x\\u0000y", true}}) {
        auto r = newRip();
        ASSERT_TRUE(r->saveProperty(path("RipInfo.xml")));
        QByteArray text = read(path("RipInfo.xml"));
        // Makes sure the element is written in exactly this form, as otherwise the replacement
        // below would change nothing.
        ASSERT_TRUE(text.contains("<string>Rip</string>"));
        // replace() changes every match, and the CMYK and binary base names both default to Rip,
        // so both are checked after loading.
        text.replace("<string>Rip</string>", QByteArray(name.escaped ? "<string escaped=\"true\">" : "<string>") +
                                                 name.text + "</string>");
        ASSERT_TRUE(write(path("RipInfo.xml"), text));
        // With the backup removed, the edited file is the only source left to load from. The
        // assertion also requires that a backup existed.
        ASSERT_TRUE(QFile::remove(path("RipInfo.xml.bak")));

        // Either the file does not load or the name is not taken from it: the engine gets the
        // default names, never one outside the job folder.
        auto loaded = std::dynamic_pointer_cast<XmlRip>(rip::AccessXml::loadProperty(path("RipInfo.xml")));
        if (loaded) {
            // Null, not merely empty: the stored name was dropped, and the queries below then fall
            // back to Rip.
            EXPECT_TRUE(loaded->getCmykFileBaseName().isNull()) << name.text;
            EXPECT_EQ(loaded->queryCmykFileName(1), QStringLiteral("Rip_001.cmyk")) << name.text;
            EXPECT_EQ(loaded->queryBinaryFileName(1), QStringLiteral("Rip_001.bin")) << name.text;
        }
    }
}
