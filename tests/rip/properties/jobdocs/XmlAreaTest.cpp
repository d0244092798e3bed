/*
 * Checks the area documents, which say where on the media a print goes and how it is placed. The
 * roll kind computes its areas from the printer's media setup and reported media, and keeps the
 * last result; the flatbed kind stores only a preset name and looks the geometry up when asked.
 * Lengths are in millimetres, and the query calls turn them into dots, except for -1, which is a
 * marker and passes through unchanged. The first group of tests runs on the shared job document
 * fixture, the second on small implementations of the printer and preset interfaces, reached
 * through a binder that must be set before a document is bound and cleared afterwards.
 */
#include "JobDocsTestSupport.h"

#include "rip/properties/XmlAreaF.h"
#include "rip/properties/XmlAreaV.h"
#include "rip/properties/XmlBoundPrinter.h"

#include <QFile>
#include <QMap>

using cmn::PtDouble;
using cmn::RectDouble;
using jobdocs::FLAT;
using jobdocs::ROLL;
using rip::AbXmlArea;
using rip::IfXmlAreaStore;
using rip::IfXmlPrinterStat;
using rip::XmlAreaF;
using rip::XmlAreaV;

namespace {

using AreaTest = jobdocs::JobDocsTest;

// The null check comes first because a flatbed area without a preset answers null. A fatal
// assertion leaves only this helper, so the values are not read through a null pointer, but the
// calling test goes on.
void expectRect(const AbXmlArea::RectRef& r, double x, double y, double w, double h, const char* what)
{
    ASSERT_TRUE(r) << what;
    EXPECT_DOUBLE_EQ(r->getX(), x) << what;
    EXPECT_DOUBLE_EQ(r->getY(), y) << what;
    EXPECT_DOUBLE_EQ(r->getWidth(), w) << what;
    EXPECT_DOUBLE_EQ(r->getHeight(), h) << what;
}

} // namespace

TEST_F(AreaTest, KindAndFileNameFollowTheModel)
{
    EXPECT_EQ(AbXmlArea::getClassName(*flatModel), QStringLiteral("XmlAreaF"));
    EXPECT_EQ(AbXmlArea::getClassName(*rollModel), QStringLiteral("XmlAreaV"));
    EXPECT_EQ(AbXmlArea::getFileName(), QStringLiteral("AreaParam.xml"));
    // The kind name is what the persistence layer creates.
    EXPECT_TRUE(std::dynamic_pointer_cast<XmlAreaF>(rip::AccessXml::newProperty(AbXmlArea::getClassName(*flatModel), FLAT)));
    // Saved files are loaded through the same kind name, so a name that getClassName() gives but
    // the persistence layer does not know would leave the document unloadable.
    EXPECT_TRUE(std::dynamic_pointer_cast<XmlAreaV>(rip::AccessXml::newProperty(AbXmlArea::getClassName(*rollModel), ROLL)));
}

TEST_F(AreaTest, RollDefaultsAnswerAnOpenRollAtTheCorner)
{
    // The setup is the user's width of 1000 mm, yet the defaults still have width 0: reading the
    // stored area with the getter computes nothing. Only the query calls bring in the media.
    setMedia(false, 1000.0, 5.0, 10.0);
    auto area = newDoc<XmlAreaV>(ROLL);
    expectRect(area->getPrintArea(), 0, 0, 0, -1, "print area");
    expectRect(area->getDuplexPrintArea(), 0, 0, 0, -1, "duplex area");
    EXPECT_EQ(area->getPlacePolicyScan(), AbXmlArea::IDX_PLCY_CORNER);
    EXPECT_EQ(area->getPlacePolicyFeed(), AbXmlArea::IDX_PLCY_CORNER);
    EXPECT_FALSE(area->isScanCentering());
    // The answer is the same at four resolutions, which shows that -1 is handed on as it is and
    // not scaled like a length.
    for (qint32 dpi : {180, 360, 720, 1440}) {
        EXPECT_EQ(area->queryAreaFeed(dpi), -1) << dpi;
        EXPECT_EQ(area->queryDuplexAreaFeed(dpi), -1) << dpi;
        EXPECT_EQ(area->queryOrgX(dpi), 0) << dpi;
        EXPECT_EQ(area->queryOrgY(dpi), 0) << dpi;
    }
}

TEST_F(AreaTest, RollAreaFollowsTheSetupAndTheReportedMedia)
{
    // The print area starts at the right margin and loses both margins in width; the duplex area
    // starts at 0 and keeps the full width. With a user's width of 1000 and margins of 5 and 10
    // that gives 985 and 1000, both with the open roll's -1 as height.
    struct Case {
        bool automatic;
        double userWidth, right, left;
        qint64 scan, feed, duplexScan;
        RectDouble area, duplex;
    };
    // With the automatic width the reports decide and the user's width is ignored: 1200 - 5 - 10 =
    // 1185, with the reported 3000 as height. A media width of 8 would give -7 and is held at 0,
    // while the start stays at 5.
    const Case cases[] = {
        {false, 1000, 5, 10, 0, 0, 0, {5, 0, 985, -1}, {0, 0, 1000, -1}},
        {false, 12, 5, 10, 0, 0, 0, {5, 0, 0, -1}, {0, 0, 12, -1}},          // narrower than the margins
        {true, 1000, 5, 10, 1200, 3000, 1100, {5, 0, 1185, 3000}, {0, 0, 1100, 3000}},
        {true, 1000, 5, 10, 8, 400, 0, {5, 0, 0, 400}, {0, 0, 0, 400}},
    };
    for (const Case& c : cases) {
        setMedia(c.automatic, c.userWidth, c.right, c.left);
        reportMedia(c.scan, c.feed, c.duplexScan);
        auto area = newDoc<XmlAreaV>(ROLL);
        const std::string what = std::to_string(c.userWidth) + (c.automatic ? " auto" : " user");
        expectRect(area->queryPrintArea(), c.area.getX(), c.area.getY(), c.area.getWidth(), c.area.getHeight(), what.c_str());
        expectRect(area->queryDuplexPrintArea(), c.duplex.getX(), c.duplex.getY(), c.duplex.getWidth(), c.duplex.getHeight(),
                   what.c_str());
    }
}

TEST_F(AreaTest, RollComputationUpdatesTheStoredAreaInPlace)
{
    setMedia(true, 1000, 5, 10);
    reportMedia(1200, 3000, 1100);
    auto area = newDoc<XmlAreaV>(ROLL);
    const AbXmlArea::RectRef stored = area->getPrintArea();
    // The query returns the very object the getter gave out before, now with new numbers. Whoever
    // holds that pointer sees the area change, so a caller that needs the old values has to copy
    // them first.
    EXPECT_EQ(area->queryPrintArea(), stored);
    expectRect(stored, 5, 0, 1185, 3000, "stored area");
    // From then on the feed callback answers the reported length: 3000 mm at 720 dpi.
    EXPECT_EQ(area->queryAreaFeed(720), 85039);
    // Dots are cut off, not rounded: 1185 mm at 720 dpi is 33590.55 and gives 33590, and the 5 mm
    // margin is 141.73 and gives 141. Rounding would shift both by one dot.
    EXPECT_EQ(area->queryAreaScan(720), 33590);
    EXPECT_EQ(area->queryAreaX(720), 141);
    EXPECT_EQ(area->queryDuplexAreaScan(720), 31181);
}

TEST_F(AreaTest, RollFeedIsTheOpenRollMarkerAfterSwitchingToTheUsersWidth)
{
    setMedia(true, 1000, 5, 10);
    reportMedia(1200, 3000, 1100);
    auto area = newDoc<XmlAreaV>(ROLL);
    // These two calls are needed to leave 3000 mm in the stored areas; without them the switch
    // below would have no old height to replace.
    ASSERT_EQ(area->queryAreaFeed(720), 85039);
    ASSERT_EQ(area->queryDuplexAreaFeed(720), 85039);

    // The stored height still says 3000 mm; the recomputed one is the open roll, which a
    // conversion to dots would turn into -28 at 720 dpi.
    setMedia(false, 1000, 5, 10);
    EXPECT_EQ(area->queryAreaFeed(720), -1);
    EXPECT_EQ(area->queryDuplexAreaFeed(720), -1);
    expectRect(area->getPrintArea(), 5, 0, 985, -1, "after the switch");

    // And back: the reported length again.
    setMedia(true, 1000, 5, 10);
    EXPECT_EQ(area->queryAreaFeed(720), 85039);
}

TEST_F(AreaTest, RollWithoutSetupAnswersTheStoredArea)
{
    // Without a printer there is no setup to compute from, so the query leaves the stored default
    // alone and the open roll's -1 survives.
    auto area = std::make_shared<XmlAreaV>();
    area->setDefaults();   // not bound
    expectRect(area->queryPrintArea(), 0, 0, 0, -1, "unbound");
    EXPECT_EQ(area->queryAreaFeed(720), -1);

    // A printer that reports its media but has not been read yet counts as no media.
    setMedia(true, 1000, 5, 10);
    auto bound = newDoc<XmlAreaV>(ROLL);
    // Height 0 differs from -1 here: no media is known, as opposed to a roll without an end. The
    // margin still sets the start at 5, and the width is held at 0.
    expectRect(bound->queryPrintArea(), 5, 0, 0, 0, "no status yet");
}

TEST_F(AreaTest, ScanCenteringSetsOriginAndScanPolicy)
{
    auto area = newDoc<XmlAreaV>(ROLL);
    const AbXmlArea::PtRef origin = area->getOrgPosition();
    // 12.5 mm is set before centring is switched on and is still 354 dots afterwards, so centring
    // touches the scan direction only.
    origin->setY(12.5);
    area->setScanCentering(true);
    EXPECT_TRUE(area->isScanCentering());
    EXPECT_EQ(area->getOrgPosition(), origin) << "written into the existing origin";
    // An X of -1 is the mark for a centred origin. Converted as a length it would come out as -28
    // at 720 dpi, so it has to be tested for before the conversion.
    EXPECT_EQ(area->queryOrgX(720), -1);
    EXPECT_EQ(area->queryOrgX(300), -1);
    EXPECT_EQ(area->queryOrgY(720), 354);
    EXPECT_EQ(area->queryPlacePolicyScan(), AbXmlArea::IDX_PLCY_CENTER);

    area->setScanCentering(false);
    EXPECT_FALSE(area->isScanCentering());
    // Switching off puts X back to 0 and the policy back to the corner. The earlier X is not
    // remembered.
    EXPECT_DOUBLE_EQ(origin->getX(), 0.0);
    EXPECT_EQ(area->getPlacePolicyScan(), AbXmlArea::IDX_PLCY_CORNER);

    // A centred policy with an origin elsewhere is not centring.
    area->setPlacePolicyScan(AbXmlArea::IDX_PLCY_CENTER);
    // Both marks are required, the policy and an X of -1. Here X is 0 after the switch-off, so the
    // policy alone is not enough.
    EXPECT_FALSE(area->isScanCentering());
}

TEST_F(AreaTest, RollRoundTripKeepsOriginPoliciesAndCentring)
{
    auto area = newDoc<XmlAreaV>(ROLL);
    area->setScanCentering(true);
    area->getOrgPosition()->setY(7.5);
    area->setPlacePolicyFeed(AbXmlArea::IDX_PLCY_TERMINAL);
    ASSERT_TRUE(area->saveProperty(path("AreaParam.xml")));

    // The printer number is an argument of the load, which binds the new document; the expected
    // number comes from there.
    auto loaded = std::dynamic_pointer_cast<XmlAreaV>(rip::AccessXml::loadProperty(path("AreaParam.xml"), ROLL));
    ASSERT_TRUE(loaded);
    // Equality alone would not show the loss of a value it does not compare, so the origin, the
    // policy and the centring are checked one by one as well.
    EXPECT_TRUE(loaded->equals(area.get()));
    EXPECT_TRUE(loaded->isScanCentering());
    EXPECT_DOUBLE_EQ(loaded->getOrgPosition()->getY(), 7.5);
    EXPECT_EQ(loaded->getPlacePolicyFeed(), AbXmlArea::IDX_PLCY_TERMINAL);
    EXPECT_EQ(loaded->getPrinterNo(), ROLL);
}

TEST_F(AreaTest, RollEqualityIgnoresTheComputedAreas)
{
    auto a = newDoc<XmlAreaV>(ROLL);
    auto b = newDoc<XmlAreaV>(ROLL);
    // The areas are results derived from the media, so two documents with the same settings stay
    // equal even after only one of them has been computed.
    b->setPrintArea(std::make_shared<RectDouble>(1, 2, 3, 4));
    b->setDuplexPrintArea(std::make_shared<RectDouble>(5, 6, 7, 8));
    EXPECT_TRUE(a->equals(b.get()));
    b->setPlacePolicyFeed(AbXmlArea::IDX_PLCY_CENTER);
    EXPECT_FALSE(a->equals(b.get()));
    // The policy goes back to its default first, so that the origin is the only difference left.
    // The origins are separate objects, so they are compared by value.
    b->setPlacePolicyFeed(AbXmlArea::IDX_PLCY_CORNER);
    b->getOrgPosition()->setX(3.0);
    EXPECT_FALSE(a->equals(b.get()));
}

TEST_F(AreaTest, RollCopySharesButLeavesTheTargetItsDuplexArea)
{
    auto from = newDoc<XmlAreaV>(ROLL);
    from->getOrgPosition()->setX(4.0);
    from->setPlacePolicyScan(AbXmlArea::IDX_PLCY_TERMINAL);
    auto to = newDoc<XmlAreaV>(ROLL);
    const AbXmlArea::RectRef ownDuplex = to->getDuplexPrintArea();

    from->copy(to.get());
    // These compare pointers: after copy() both documents hold the same print area and the same
    // origin, and a change made through one shows in the other. The duplex area is left out, so
    // the target keeps its own.
    EXPECT_EQ(to->getPrintArea(), from->getPrintArea());
    EXPECT_EQ(to->getOrgPosition(), from->getOrgPosition());
    EXPECT_EQ(to->getPlacePolicyScan(), AbXmlArea::IDX_PLCY_TERMINAL);
    EXPECT_EQ(to->getDuplexPrintArea(), ownDuplex);
    EXPECT_DOUBLE_EQ(from->getOrgPosition()->getX(), 4.0) << "the copy wrote nothing back into the source";

    auto clone = std::dynamic_pointer_cast<XmlAreaV>(from->clone());
    ASSERT_TRUE(clone);
    // The clone is the other way round: print area and origin are new objects with equal values,
    // while the duplex area is shared with the source. Computing the duplex area in place would
    // therefore show in both.
    EXPECT_NE(clone->getPrintArea(), from->getPrintArea());
    EXPECT_NE(clone->getOrgPosition(), from->getOrgPosition());
    EXPECT_EQ(clone->getDuplexPrintArea(), from->getDuplexPrintArea());
    EXPECT_TRUE(clone->equals(from.get()));
    EXPECT_EQ(clone->getPrinterNo(), ROLL);
}

TEST_F(AreaTest, FlatGeometryIsReadFromTheNamedPresetAtEveryCall)
{
    auto preset = addPreset(QStringLiteral("Standard"), 10, 20, 600, 400);
    auto area = newDoc<XmlAreaF>(FLAT);
    EXPECT_EQ(area->getPrintAreaName(), QStringLiteral("Standard")) << "the store's default preset";
    expectRect(area->getPrintArea(), 10, 20, 600, 400, "preset");
    // 600 mm at 720 dpi is 17007.87 and is cut to 17007.
    EXPECT_EQ(area->queryAreaScan(720), 17007);

    // Only the preset is changed, and the area document is not told. The next calls must show the
    // new values, so nothing of the geometry may be kept in the document.
    preset->set(QString::fromLatin1(rip::AbPropArea::AREA_FEED), -1.0);
    preset->set(QString::fromLatin1(rip::AbPropArea::ORG_X), -1.0);
    preset->set(QString::fromLatin1(rip::AbPropArea::ORG_Y), 5.0);
    preset->set(QString::fromLatin1(rip::AbPropArea::PLCY_SCAN), qint32(2));
    EXPECT_EQ(area->queryAreaFeed(720), -1);
    EXPECT_EQ(area->queryOrgX(720), -1);
    EXPECT_EQ(area->queryOrgY(720), 141);
    EXPECT_EQ(area->queryPlacePolicyScan(), 2);
    EXPECT_EQ(area->getPlacePolicyScan(), 2);

    // The setters change nothing: the preset decides.
    area->setPrintArea(std::make_shared<RectDouble>(1, 1, 1, 1));
    area->setPlacePolicyScan(0);
    area->setOrgPosition(std::make_shared<PtDouble>(3, 3));
    // Compare the height: it is the preset's -1 set above, neither the original 400 nor the 1
    // passed to the setter.
    expectRect(area->getPrintArea(), 10, 20, 600, -1, "after the setters");
    EXPECT_EQ(area->getPlacePolicyScan(), 2);
    EXPECT_DOUBLE_EQ(area->getOrgPosition()->getX(), -1.0);
}

TEST_F(AreaTest, FlatWithoutAPresetAnswersNothing)
{
    // A null name and a name that no preset has behave alike. The getters answer null or an empty
    // optional, while the query calls, which have to return a number, answer 0 and not the open
    // roll's -1.
    for (const QString& name : {QString(), QStringLiteral("Missing")}) {
        auto area = std::make_shared<XmlAreaF>();
        area->setPrinter(FLAT);
        area->setPrintAreaName(name);
        EXPECT_FALSE(area->getPrintArea()) << name.toStdString();
        EXPECT_FALSE(area->getOrgPosition()) << name.toStdString();
        EXPECT_FALSE(area->getPlacePolicyScan()) << name.toStdString();
        EXPECT_FALSE(area->getPlacePolicyFeed()) << name.toStdString();
        EXPECT_EQ(area->queryAreaFeed(720), 0) << name.toStdString();
        EXPECT_EQ(area->queryOrgX(720), 0) << name.toStdString();
        EXPECT_FALSE(area->isExistPrintAreaFile()) << name.toStdString();
    }
}

TEST_F(AreaTest, FlatPresetNamesCompareIgnoringCase)
{
    auto a = newDoc<XmlAreaF>(FLAT);
    auto b = newDoc<XmlAreaF>(FLAT);
    // No preset of these names is added, so equality goes by the name alone and looks at no
    // geometry. A null name equals only another null name.
    a->setPrintAreaName(QStringLiteral("Poster A1"));
    b->setPrintAreaName(QStringLiteral("POSTER a1"));
    EXPECT_TRUE(a->equals(b.get()));
    b->setPrintAreaName(QStringLiteral("Poster A2"));
    EXPECT_FALSE(a->equals(b.get()));
    b->setPrintAreaName(QString());
    EXPECT_FALSE(a->equals(b.get()));
    a->setPrintAreaName(QString());
    EXPECT_TRUE(a->equals(b.get()));
}

TEST_F(AreaTest, FlatPresetThatWasDeletedIsReported)
{
    addPreset(QStringLiteral("Standard"), 0, 0, 600, 400);
    auto area = newDoc<XmlAreaF>(FLAT);
    EXPECT_TRUE(area->isExistPrintAreaFile());
    // The backup copy is removed along with the preset, so that nothing of it remains on disk for
    // the check to find.
    ASSERT_TRUE(QFile::remove(areaStore->getPropertyPath(QStringLiteral("Standard"))));
    ASSERT_TRUE(QFile::remove(areaStore->getPropertyPath(QStringLiteral("Standard")) + QStringLiteral(".bak")));
    EXPECT_FALSE(area->isExistPrintAreaFile());
    // A name that would leave the store's folder is never looked for.
    area->setPrintAreaName(QStringLiteral("../Standard"));
    EXPECT_FALSE(area->isExistPrintAreaFile());
}

TEST_F(AreaTest, FlatFileHoldsTheGeometryButReadingSetsOnlyTheName)
{
    auto preset = addPreset(QStringLiteral("Standard"), 10, 20, 600, 400);
    auto area = newDoc<XmlAreaF>(FLAT);
    // The geometry is looked up for writing as well: the file receives the preset's 600 although
    // the document itself holds only the name.
    ASSERT_TRUE(area->saveProperty(path("AreaParam.xml")));
    const QByteArray text = read(path("AreaParam.xml"));
    EXPECT_TRUE(text.contains("<property name=\"printArea\">"));
    EXPECT_TRUE(text.contains("<double>600</double>"));

    // The preset changes after saving: the loaded document shows the preset, not the file.
    preset->set(QString::fromLatin1(rip::AbPropArea::AREA_SCAN), 500.0);
    auto loaded = std::dynamic_pointer_cast<XmlAreaF>(rip::AccessXml::loadProperty(path("AreaParam.xml"), FLAT));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getPrintAreaName(), QStringLiteral("Standard"));
    expectRect(loaded->getPrintArea(), 10, 20, 500, 400, "loaded");

    // Copy takes the name along; the clone keeps it.
    auto other = std::make_shared<XmlAreaF>();
    loaded->copy(other.get());
    EXPECT_EQ(other->getPrintAreaName(), QStringLiteral("Standard"));
    auto clone = std::dynamic_pointer_cast<XmlAreaF>(loaded->clone());
    ASSERT_TRUE(clone);
    expectRect(clone->getPrintArea(), 10, 20, 500, 400, "clone");
}

namespace {

// A roll-fed printer: its setup's media and its reports.
class RollPrinter final : public IfXmlPrinterStat {
public:
    std::optional<MediaSetup> getMediaSetup() const override { return setup; }
    std::optional<MediaStatus> getMediaStatus() const override { return status; }
    qint32 getValidColorset(qint32) override { return 0; }
    qint32 getValidInktype(qint32) override { return 0; }

    std::optional<MediaSetup> setup;
    std::optional<MediaStatus> status;
};

// A flatbed model's presets.
class Presets final : public IfXmlAreaStore {
public:
    bool isExistArea(const QString& name) const override { return areas.contains(name); }
    // The preset is handed out by value, so a document cannot change the map through it, and an
    // edit of the map reaches a document only when it asks again.
    std::optional<Area> getArea(const QString& name) override
    {
        if (!areas.contains(name)) return std::nullopt;
        return areas.value(name);
    }
    // The name is given whether or not such a preset is in the map, so having a default name does
    // not prove that the preset exists.
    QString getDefaultAreaName() const override { return QStringLiteral("Standard"); }

    QMap<QString, Area> areas;
};

} // namespace

// Area documents bound to a roll-fed printer and a flatbed model's presets that are stand-ins of
// the documents' own interfaces: nothing of the printers, the models or the stores is set up.
class AreaAloneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(i_dir.isValid());
        // Loading creates a document from its kind name, so the classes must be registered before
        // the round trip below can work.
        rip::JobDocumentClasses::registerClasses();
        // The binder connects a printer number to its sources: a roll gets only the printer's
        // status, a flatbed only the presets, and another number gets neither. It hands out
        // addresses of this fixture's members, so it may not be used once the fixture is gone.
        rip::AbPrnDependXmlProperty::setPrinterBinder([this](int printerNo) {
            rip::AbPrnDependXmlProperty::Binding b;
            if (printerNo == ROLL) b.stat = &roll;
            if (printerNo == FLAT) b.area = &presets;
            return b;
        });
    }
    // The binder is static and holds a pointer to this fixture. Left in place, it would give the
    // next test's documents the addresses of destroyed members.
    void TearDown() override { rip::AbPrnDependXmlProperty::setPrinterBinder({}); }

    // The printer is set before the defaults, because a flatbed's default name comes from the
    // store that binding provides. An unbound document would have no store to ask.
    template <class T>
    static std::shared_ptr<T> bound(int printerNo)
    {
        auto d = std::make_shared<T>();
        d->setPrinter(printerNo);
        d->setDefaults();
        return d;
    }

    QTemporaryDir i_dir;
    RollPrinter roll;
    Presets presets;
};

TEST_F(AreaAloneTest, RollAreaFollowsTheMediaOfItsPrinter)
{
    auto area = bound<XmlAreaV>(ROLL);
    roll.setup = IfXmlPrinterStat::MediaSetup{true, 5.0, 10.0, 1000.0};
    // The fields here run scan, duplex scan, feed, unlike reportMedia() above, which takes the
    // feed second. Swapping them would make the duplex width 3000.
    roll.status = IfXmlPrinterStat::MediaStatus{1200.0, 1100.0, 3000.0};
    expectRect(area->queryPrintArea(), 5, 0, 1185, 3000, "reported media");
    expectRect(area->queryDuplexPrintArea(), 0, 0, 1100, 3000, "reported duplex media");

    roll.status.reset();
    expectRect(area->queryPrintArea(), 5, 0, 0, 0, "automatic width without a report");

    // The report is still missing, but the user's width needs none: 1000 - 5 - 10 = 985, with the
    // feed back at the open roll's -1.
    roll.setup->automatic = false;
    expectRect(area->queryPrintArea(), 5, 0, 985, -1, "the user's width, an open roll");

    // Without a setup the area stays as last computed, and the document still round-trips.
    roll.setup.reset();
    expectRect(area->queryPrintArea(), 5, 0, 985, -1, "no setup");
    ASSERT_TRUE(area->saveProperty(i_dir.filePath("area.xml")));
    // No printer number is given this time, so the document comes back without one. It can still
    // be equal, since equality leaves the computed areas out.
    auto back = rip::AccessXml::loadProperty(i_dir.filePath("area.xml"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(area.get()));
}

TEST_F(AreaAloneTest, FlatAreaReadsItsPresetAtEveryCall)
{
    // The values run x, y, scan, feed, origin X and Y, then scan and feed policy. The checks below
    // pick origin Y 2 and feed policy 1, each different from its neighbour, so a swapped pair
    // would be noticed.
    presets.areas.insert(QStringLiteral("Standard"), IfXmlAreaStore::Area{10, 20, 600, 400, 1, 2, 0, 1});
    auto area = bound<XmlAreaF>(FLAT);
    EXPECT_EQ(area->getPrintAreaName(), QStringLiteral("Standard")) << "the store's default preset";
    EXPECT_TRUE(area->isExistPrintAreaFile());
    expectRect(area->getPrintArea(), 10, 20, 600, 400, "preset");
    EXPECT_DOUBLE_EQ(area->getOrgPosition()->getY(), 2.0);
    EXPECT_EQ(area->getPlacePolicyFeed(), 1);

    // The entry is changed inside the map while the document stays bound. The height of -1 shows
    // that the preset was fetched again and not remembered from the first call.
    presets.areas[QStringLiteral("Standard")].feed = -1;
    expectRect(area->getPrintArea(), 10, 20, 600, -1, "changed preset");

    // A name without a preset does not fall back on the default one, although "Standard" is still
    // in the map.
    area->setPrintAreaName(QStringLiteral("Gone"));
    EXPECT_FALSE(area->isExistPrintAreaFile());
    EXPECT_FALSE(area->getPrintArea());
    EXPECT_FALSE(area->getPlacePolicyScan());
}
