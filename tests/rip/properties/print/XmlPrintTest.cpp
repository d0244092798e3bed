/*
 * Checks the stored side of XmlPrint: its defaults, comparison, copying, applying to another
 * document, and saving and loading. Most tests walk the property table from XmlPrint::xmlTable,
 * reading and writing by name through get and put, so that a property missing from an expectation
 * table shows up as a wrong count. The usual path is to take the document from fullPrint, change
 * one property with changed, and see which operations notice or carry it. That works only while
 * every property is present, which fullPrint checks itself. Model options and the printer must be
 * set before setDefaults, since some defaults are computed from them.
 */
#include "PrintTestSupport.h"

#include "rip/properties/XmlValue.h"
#include "support/TestSupport.h"

#include <functional>

using namespace printtest;
using rip::XmlPrint;
using rip::XmlValue;

namespace {

const rip::XmlClass& cls()
{
    return XmlPrint::xmlTable();
}

// Reads by property name, and gives a null value when the property is absent.
XmlValue get(const XmlPrint& p, const char* name)
{
    return cls().get(p, QString::fromLatin1(name));
}

// The ASSERT needs a function that returns void, and on a failure it leaves just this helper. The
// calling test goes on with the property unchanged.
void put(XmlPrint& p, const char* name, const XmlValue& v)
{
    ASSERT_EQ(cls().set(p, QString::fromLatin1(name), v), rip::XmlClass::SetResult::Ok) << name;
}

// Another value of the same kind.
XmlValue changed(const XmlValue& v)
{
    // The result must differ from the input and keep its type, because the table's set is expected
    // to accept it. For example 4 becomes 5, 1.0 as a double becomes 1.5, and "Glossy" becomes
    // "GlossyX".
    switch (v.type()) {
    case XmlValue::Type::Boolean: return XmlValue::ofBoolean(!v.toBoolean());
    case XmlValue::Type::Int: return XmlValue::ofInt(v.toInt() + 1);
    case XmlValue::Type::Float: return XmlValue::ofFloat(v.toFloat() + 1.0f);
    case XmlValue::Type::Double: return XmlValue::ofDouble(v.toDouble() + 0.5);
    case XmlValue::Type::String: return XmlValue::ofString(v.toString() + QStringLiteral("X"));
    case XmlValue::Type::List: {
        // A copy of the list, so the change to its last element does not reach the document the
        // value was read from.
        QList<XmlValue> l = v.toList();
        // Needs a list with at least one element, as last() may not be called on an empty one. {0,
        // 0, 0} becomes {0, 0, 1}, so the length stays the same and one element is enough to make
        // the lists differ.
        l.last() = changed(l.last());
        return XmlValue::ofList(l);
    }
    // A null value stays null. An absent property therefore cannot be changed this way, which is
    // why the tests that use this start from fullPrint.
    default: return XmlValue();
    }
}

XmlPrint::IntArray ints(QList<qint32> v) { return std::make_shared<QList<qint32>>(v); }

} // namespace

// Adds to the common fixture a document with no gaps, for the tests that go through the properties
// one by one.
class XmlPrintTest : public PrintTest {
protected:
    // A document of printer 1 in which every stored property is present.
    std::shared_ptr<XmlPrint> fullPrint()
    {
        // These options must be in place before setDefaults runs. Without them dotSize and
        // headHeight would stay absent, as on a model that lacks the feature.
        model.set(QStringLiteral("O_DotSize"), true);
        model.set(QStringLiteral("O_Head_Height"), true);
        model.set(QStringLiteral("MIN_HeadHeight"), 2.5);
        auto p = std::make_shared<XmlPrint>();
        p->setPrinter(PRINTER);
        p->setDeviceProfile(GLOSSY, QStringLiteral("Glossy"));
        // Gives overPrintColor one flag per ink of the set. With no set chosen it would be an
        // empty list, which is present but has no last element for changed to alter.
        p->setSpecialColorset(WHITE_SET);
        // With the default of -1 no clearUvIllumination list is made. The value 0 gives a list of
        // one entry.
        p->setClearUvIrradiation(0);
        p->setDefaults();
        // From here on the values are set by hand, because setDefaults gives none for pass or for
        // the specialInkEmphasis and specialColorComposition properties.
        p->setPass(4);
        p->setSpecialInkEmphasis(true);
        p->setSpecialInkEmphasisCmykPoint(10);
        p->setSpecialInkEmphasisRgbPoint(20);
        p->setSpecialInkEmphasisMaxDensity(ints({0, 0, 0}));
        p->setSpecialColorComposition(true);
        p->setSpecialColorCompositionArea(XmlPrint::IDX_AUTO_SPECIAL_WHOLE);
        p->setSpecialColorCompositionDensity(ints({255, 255, 255}));
        // Catches a property added to the table but not filled here, which would otherwise reach
        // the tests as a null that changed cannot alter.
        for (const QString& name : cls().propertyNames())
            EXPECT_FALSE(cls().get(*p, name).isNull()) << name.toStdString();
        return p;
    }
};

// A new document differs from one with defaults: all properties, the version included, are absent
// until setDefaults runs.
TEST_F(XmlPrintTest, NewDocumentIsEmptyUntilItsDefaultsAreFilled)
{
    XmlPrint fresh;
    EXPECT_TRUE(fresh.get_VERSION().isNull());
    // The version of the class is known at once, while the document's own _VERSION is still null.
    EXPECT_EQ(fresh.getPropVersion(), "2.03");
    for (const QString& name : cls().propertyNames())
        EXPECT_TRUE(cls().get(fresh, name).isNull()) << name.toStdString();
    EXPECT_EQ(fresh.getPrinterNo(), 0);
    EXPECT_EQ(XmlPrint::getFileName(), "PrintParam.xml");

    // Defaults fill what is absent and keep what is present.
    XmlPrint p;
    // Differs from the default of 0, so the check below can tell a kept value from a filled one.
    p.setHalftone(3);
    p.setDefaults();
    EXPECT_EQ(p.get_VERSION(), "2.03");
    EXPECT_EQ(p.getHalftone(), 3);
    // pass has no default, so it is still absent after setDefaults.
    EXPECT_FALSE(p.getPass());
}

TEST_F(XmlPrintTest, FixedDefaults)
{
    struct Row { const char* name; XmlValue value; };
    // The defaults that need no printer, model or ink set. An empty XmlValue means the property
    // has no default and must still be absent after setDefaults.
    const Row rows[] = {
        {"pass", XmlValue()},
        {"direction", XmlValue::ofInt(0)},
        {"fastPrint", XmlValue::ofBoolean(false)},
        {"overprint", XmlValue::ofInt(1)},
        {"artworkDensity", XmlValue::ofInt(0)},
        {"artworkQuality", XmlValue::ofInt(0)},
        {"useHeadunit", XmlValue::ofInt(-1)},
        {"dotSizeMode", XmlValue::ofInt(1)},
        {"headHeightMode", XmlValue::ofInt(-1)},
        {"distanceCorrection", XmlValue::ofBoolean(false)},
        {"distance", XmlValue::ofDouble(1.0)},
        {"distanceCorrect", XmlValue::ofDouble(1.0)},
        {"distanceRatio", XmlValue::ofDouble(1.0)},
        {"selectMaskPattern", XmlValue::ofBoolean(false)},
        {"maskFeed", XmlValue::ofInt(0)},
        {"density2Layer", XmlValue::ofInt(0)},
        {"deviceProfileCode", XmlValue()},
        {"deviceProfileName", XmlValue()},
        {"calibrationMode", XmlValue::ofInt(2)},
        {"calibrationCode", XmlValue::ofInt(-1)},
        {"halftone", XmlValue::ofInt(0)},
        {"smoothGradation", XmlValue::ofBoolean(false)},
        {"amLpi", XmlValue::ofInt(45)},
        {"amAngleCyan", XmlValue::ofFloat(15.0f)},
        {"amAngleMagenta", XmlValue::ofFloat(75.0f)},
        {"amAngleYellow", XmlValue::ofFloat(0.0f)},
        {"amAngleBlack", XmlValue::ofFloat(45.0f)},
        {"appSepCdInk", XmlValue::ofInt(4)},
        {"ripSepLpi", XmlValue::ofInt(45)},
        {"ripSepCdInk", XmlValue::ofInt(4)},
        {"ripSepShape", XmlValue::ofInt(0)},
        {"ripSepAngleCyan", XmlValue::ofFloat(15.0f)},
        {"ripSepAngleMagenta", XmlValue::ofFloat(75.0f)},
        {"ripSepAngleYellow", XmlValue::ofFloat(0.0f)},
        {"ripSepAngleBlack", XmlValue::ofFloat(45.0f)},
        {"ripSepPrintCyan", XmlValue::ofBoolean(true)},
        {"ripSepPrintMagenta", XmlValue::ofBoolean(true)},
        {"ripSepPrintYellow", XmlValue::ofBoolean(true)},
        {"ripSepPrintBlack", XmlValue::ofBoolean(true)},
        {"mediaCut", XmlValue::ofBoolean(false)},
        {"sendFfEveryPage", XmlValue::ofBoolean(false)},
        {"beforeMargin", XmlValue::ofDouble(0.0)},
        {"afterMargin", XmlValue::ofDouble(0.0)},
        {"afterFeed", XmlValue::ofDouble(0.0)},
        {"afterSpaceFeed", XmlValue::ofBoolean(true)},
        {"testPrintMarginScan", XmlValue::ofDouble(0.0)},
        {"testPrintMarginFeed", XmlValue::ofDouble(0.0)},
        {"scanDry", XmlValue::ofInt(0)},
        {"adsorbFan", XmlValue::ofInt(-1)},
        {"heaterStandbyMode", XmlValue::ofInt(-1)},
        {"heaterStandbyTime", XmlValue::ofInt(0)},
        {"heaterOffMode", XmlValue::ofInt(-1)},
        {"heaterOffTime", XmlValue::ofInt(0)},
        {"afterPrintDry", XmlValue::ofBoolean(false)},
        {"afterPrintDryTime", XmlValue::ofInt(0)},
        {"afterPrintHeater", XmlValue::ofBoolean(false)},
        {"afterPrintPreHeater", XmlValue::ofInt(0)},
        {"afterPrintPrintHeater", XmlValue::ofInt(0)},
        {"afterPrintAfterHeater", XmlValue::ofInt(0)},
        {"afterPrintHeaterTime", XmlValue::ofInt(0)},
        {"specialColorset", XmlValue::ofInt(0)},
        {"specialColorOverPrint", XmlValue::ofBoolean(false)},
        {"specialColorCompositionOrder", XmlValue::ofInt(0)},
        {"specialColorCompositionQuality", XmlValue::ofInt(1)},
        {"colorUvIrradiation", XmlValue::ofInt(-1)},
        {"colorUvIllumination", XmlValue::ofInt(100)},
        {"clearPrintTimes", XmlValue::ofInt(1)},
        {"clearUvIrradiation", XmlValue::ofInt(-1)},
        {"clearUvTimes", XmlValue::ofInt(1)},
        {"specialInkEmphasis", XmlValue()},
        {"specialInkEmphasisCmykPoint", XmlValue()},
        {"specialInkEmphasisRgbPoint", XmlValue()},
        {"specialInkEmphasisMaxDensity", XmlValue()},
        {"specialColorComposition", XmlValue()},
        {"specialColorCompositionArea", XmlValue()},
        {"specialColorCompositionDensity", XmlValue()},
    };
    // Left without a printer on purpose, so that the result does not depend on what the fixture's
    // model and store hold.
    XmlPrint p;   // no printer: nothing model-dependent is filled
    p.setDefaults();
    for (const Row& r : rows) EXPECT_TRUE(get(p, r.name).equals(r.value)) << r.name;
    // The model-, store- and ink-set-dependent ones stay absent or empty without a printer.
    EXPECT_FALSE(p.getDotSize());
    // The five computed properties are dotSize, headHeight, deviceAdjustSet, clearUvIllumination
    // and overPrintColor. They are checked one by one here because their defaults are not fixed
    // values.
    EXPECT_FALSE(p.getHeadHeight());
    EXPECT_TRUE(p.getDeviceAdjustSet().isNull());
    EXPECT_FALSE(p.getClearUvIllumination());
    // The odd one among the computed defaults: without an ink set it is an empty list and not an
    // absent one.
    ASSERT_TRUE(p.getOverPrintColor());
    EXPECT_TRUE(p.getOverPrintColor()->isEmpty());
    // Every stored property but "_VERSION" has a row or is one of the five computed ones.
    EXPECT_EQ(std::size(rows) + 5, size_t(cls().propertyNames().size() - 1));
}

TEST_F(XmlPrintTest, DefaultsThatDependOnTheModelTheStoreAndTheInkSet)
{
    // before prepares the model or the document and runs ahead of setDefaults; check looks at the
    // result. The text in what names the case in a failure message.
    struct Case {
        const char* what;
        std::function<void(printtest::TestModel&, XmlPrint&)> before;
        std::function<void(const XmlPrint&)> check;
    };
    const QString on = QStringLiteral("true");
    // Dot sizes are filled up to three: the model's list first, in its order, then its minimum, so
    // {2, 4} with minimum 1 gives {2, 4, 1}. Clear illumination gets entries of 100: one for
    // irradiation 0, clearUvTimes of them for irradiation 1, and no list for the default -1. A
    // count of -3 gives an empty list, while 2000000000 gives no list at all.
    const Case cases[] = {
        {"dot sizes from the model's list, then its minimum",
         [&](auto& m, auto&) { m.set(QStringLiteral("O_DotSize"), on); m.dotSizes = {2, 4}; m.set(QStringLiteral("MIN_DotSize"), 1); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getDotSize()); EXPECT_EQ(*p.getDotSize(), QList<qint32>({2, 4, 1})); }},
        {"dot sizes without a list",
         [&](auto& m, auto&) { m.set(QStringLiteral("O_DotSize"), on); m.set(QStringLiteral("MIN_DotSize"), 3); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getDotSize()); EXPECT_EQ(*p.getDotSize(), QList<qint32>({3, 3, 3})); }},
        {"a short list of dot sizes filled up with the minimum",
         [&](auto& m, auto&) { m.set(QStringLiteral("O_DotSize"), on); m.dotSizes = {5}; m.set(QStringLiteral("MIN_DotSize"), 3); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getDotSize()); EXPECT_EQ(*p.getDotSize(), QList<qint32>({5, 3, 3})); }},
        {"no dot sizes on a model without them",
         [&](auto& m, auto&) { m.dotSizes = {2, 4}; },
         [](const XmlPrint& p) { EXPECT_FALSE(p.getDotSize()); EXPECT_FALSE(p.queryDotSize()); }},
        {"head height from the model's minimum",
         [&](auto& m, auto&) { m.set(QStringLiteral("O_Head_Height"), on); m.set(QStringLiteral("MIN_HeadHeight"), 1.5); },
         [](const XmlPrint& p) { EXPECT_EQ(p.getHeadHeight(), 1.5); }},
        {"no head height on a model without it",
         [&](auto& m, auto&) { m.set(QStringLiteral("MIN_HeadHeight"), 1.5); },
         [](const XmlPrint& p) { EXPECT_FALSE(p.getHeadHeight()); }},
        {"one overprint flag per ink of the chosen set",
         [](auto&, auto& p) { p.setSpecialColorset(WHITE_SET); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getOverPrintColor()); EXPECT_EQ(*p.getOverPrintColor(), QList<bool>({true, true, true})); }},
        {"no overprint flags without a chosen set",
         [](auto&, auto& p) { p.setSpecialColorset(0); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getOverPrintColor()); EXPECT_TRUE(p.getOverPrintColor()->isEmpty()); }},
        {"one clear irradiation",
         [](auto&, auto& p) { p.setClearUvIrradiation(0); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getClearUvIllumination()); EXPECT_EQ(*p.getClearUvIllumination(), QList<qint32>({100})); }},
        {"clear irradiations as often as asked",
         [](auto&, auto& p) { p.setClearUvIrradiation(1); p.setClearUvTimes(3); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getClearUvIllumination()); EXPECT_EQ(*p.getClearUvIllumination(), QList<qint32>({100, 100, 100})); }},
        {"clear irradiations with the default count",
         [](auto&, auto& p) { p.setClearUvIrradiation(1); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getClearUvIllumination()); EXPECT_EQ(*p.getClearUvIllumination(), QList<qint32>({100})); }},
        {"no clear illumination while the job sets none",
         [](auto&, auto&) {},
         [](const XmlPrint& p) { EXPECT_FALSE(p.getClearUvIllumination()); }},
        {"an empty list for a negative count",
         [](auto&, auto& p) { p.setClearUvIrradiation(1); p.setClearUvTimes(-3); },
         [](const XmlPrint& p) { ASSERT_TRUE(p.getClearUvIllumination()); EXPECT_TRUE(p.getClearUvIllumination()->isEmpty()); }},
        {"no list for an absurd count of clear irradiations",
         [](auto&, auto& p) { p.setClearUvIrradiation(1); p.setClearUvTimes(2000000000); },
         [](const XmlPrint& p) { EXPECT_FALSE(p.getClearUvIllumination()); }},
        {"the printer's default device adjustment set",
         [](auto&, auto&) {},
         [this](const XmlPrint& p) { EXPECT_EQ(p.getDeviceAdjustSet(), devices->defaultAdjustSet); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is shared by the cases, so what one of them set must go first. The second
        // case, for instance, expects no list of dot sizes right after a case that supplied one.
        model.clear();
        XmlPrint p;
        p.setPrinter(PRINTER);
        // The name must be there before setDefaults, since the overprint flags are counted from an
        // ink set of this profile.
        p.setDeviceProfileName(QStringLiteral("Glossy"));
        c.before(model, p);
        p.setDefaults();
        // An ASSERT inside a check leaves just that lambda, so the remaining cases still run.
        c.check(p);
    }
}

// Fixes, for every stored property, which operations look at it. A new property needs a row here,
// and with it a decision on whether a change makes ripped data stale.
TEST_F(XmlPrintTest, WhatEachPropertyTakesPartIn)
{
    // name, compared by equals, makes ripped data stale, written by applyPrintParam, written by
    // applyCutAfterPrint.
    struct Row { const char* name; bool compared; bool invalidates; bool applied; bool cut; };
    // Some rows break the pattern. maskFeed and density2Layer are compared but not applied.
    // distanceRatio does not make ripped data stale, although the other distance values do.
    // deviceProfileCode is applied but neither compared nor stale, because the profile name
    // decides when there is one. The after-print properties are written by applyCutAfterPrint
    // alone, and the last seven take part in nothing.
    const Row rows[] = {
        {"pass", true, false, true, false},
        {"direction", true, false, true, false},
        {"fastPrint", true, false, true, false},
        {"overprint", true, false, true, false},
        {"artworkDensity", true, false, true, false},
        {"artworkQuality", true, false, true, false},
        {"useHeadunit", true, false, true, false},
        {"dotSizeMode", true, true, true, false},
        {"dotSize", true, true, true, false},
        {"headHeightMode", true, false, true, false},
        {"headHeight", true, false, true, false},
        {"distanceCorrection", true, true, true, false},
        {"distance", true, true, true, false},
        {"distanceCorrect", true, true, true, false},
        {"distanceRatio", true, false, true, false},
        {"selectMaskPattern", true, true, true, false},
        {"maskFeed", true, false, false, false},
        {"density2Layer", true, false, false, false},
        {"deviceProfileCode", false, false, true, false},
        {"deviceProfileName", true, true, true, false},
        {"calibrationMode", true, true, true, false},
        {"calibrationCode", true, true, true, false},
        {"halftone", true, true, true, false},
        {"smoothGradation", true, true, true, false},
        {"amLpi", true, true, true, false},
        {"amAngleCyan", true, true, true, false},
        {"amAngleMagenta", true, true, true, false},
        {"amAngleYellow", true, true, true, false},
        {"amAngleBlack", true, true, true, false},
        {"appSepCdInk", true, true, true, false},
        {"ripSepLpi", true, true, true, false},
        {"ripSepCdInk", true, true, true, false},
        {"ripSepShape", true, true, true, false},
        {"ripSepAngleCyan", true, true, true, false},
        {"ripSepAngleMagenta", true, true, true, false},
        {"ripSepAngleYellow", true, true, true, false},
        {"ripSepAngleBlack", true, true, true, false},
        {"ripSepPrintCyan", true, true, true, false},
        {"ripSepPrintMagenta", true, true, true, false},
        {"ripSepPrintYellow", true, true, true, false},
        {"ripSepPrintBlack", true, true, true, false},
        {"deviceAdjustSet", true, false, true, false},
        {"mediaCut", true, false, true, false},
        {"sendFfEveryPage", true, false, true, false},
        {"beforeMargin", true, false, true, false},
        {"afterMargin", true, false, true, false},
        {"afterFeed", true, false, true, false},
        {"afterSpaceFeed", true, true, true, false},
        {"testPrintMarginScan", true, false, true, false},
        {"testPrintMarginFeed", true, false, true, false},
        {"scanDry", true, false, true, false},
        {"adsorbFan", true, false, true, false},
        {"heaterStandbyMode", true, false, true, false},
        {"heaterStandbyTime", true, false, true, false},
        {"heaterOffMode", true, false, true, false},
        {"heaterOffTime", true, false, true, false},
        {"afterPrintDry", true, false, false, true},
        {"afterPrintDryTime", true, false, false, true},
        {"afterPrintHeater", true, false, false, true},
        {"afterPrintPreHeater", true, false, false, true},
        {"afterPrintPrintHeater", true, false, false, true},
        {"afterPrintAfterHeater", true, false, false, true},
        {"afterPrintHeaterTime", true, false, false, true},
        {"specialColorset", true, true, true, false},
        {"specialColorOverPrint", true, true, true, false},
        {"specialColorCompositionOrder", true, true, true, false},
        {"specialColorCompositionQuality", true, true, true, false},
        {"overPrintColor", true, true, true, false},
        {"colorUvIrradiation", true, true, true, false},
        {"colorUvIllumination", true, true, true, false},
        {"clearPrintTimes", true, true, true, false},
        {"clearUvIrradiation", true, true, true, false},
        {"clearUvTimes", true, true, true, false},
        {"clearUvIllumination", true, true, true, false},
        {"specialInkEmphasis", false, false, false, false},
        {"specialInkEmphasisCmykPoint", false, false, false, false},
        {"specialInkEmphasisRgbPoint", false, false, false, false},
        {"specialInkEmphasisMaxDensity", false, false, false, false},
        {"specialColorComposition", false, false, false, false},
        {"specialColorCompositionArea", false, false, false, false},
        {"specialColorCompositionDensity", false, false, false, false},
    };
    ASSERT_EQ(std::size(rows), size_t(cls().propertyNames().size() - 1));   // all but "_VERSION"

    const std::shared_ptr<XmlPrint> stored = fullPrint();
    // The starting point must hold: were a clone already unequal, every row would look as if its
    // property were compared. The temporary clone lives until the end of the statement, so the raw
    // pointer stays valid for the call.
    EXPECT_TRUE(stored->equals(stored->clone().get()));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new clone for each row, so that stored and edited differ in a single property.
        auto edited = std::dynamic_pointer_cast<XmlPrint>(stored->clone());
        ASSERT_TRUE(edited);
        const XmlValue value = changed(get(*edited, r.name));
        put(*edited, r.name, value);
        EXPECT_EQ(!stored->equals(edited.get()), r.compared);
        // Asked on the edited document with the stored one as the argument. The order matters, as
        // the comparison of profiles is not the same in both directions.
        EXPECT_EQ(edited->shouldRemoveRippedFile(*stored), r.invalidates);

        // Starts without any values, so whatever is found in it afterwards was written by
        // applyPrintParam.
        XmlPrint target;
        edited->applyPrintParam(target);
        EXPECT_EQ(get(target, r.name).equals(value), r.applied);
        if (!r.applied) {
            // An unapplied property must stay absent. A wrong value in it would count as written,
            // even though it is not the changed one.
            EXPECT_TRUE(get(target, r.name).isNull());
        }
        // A second empty target, so that values from applyPrintParam cannot be taken for those of
        // applyCutAfterPrint.
        XmlPrint cutTarget;
        edited->applyCutAfterPrint(cutTarget);
        EXPECT_EQ(get(cutTarget, r.name).equals(value), r.cut);
    }
}

TEST_F(XmlPrintTest, NamesCompareIgnoringCaseAndCodesDecideOnlyWithoutAName)
{
    auto stored = newPrint();
    auto edited = std::dynamic_pointer_cast<XmlPrint>(stored->clone());
    // Differs from the stored name in case alone. Both the comparison and the check for stale data
    // must treat the two as the same profile.
    edited->setDeviceProfileName(QStringLiteral("GLOSSY"));
    edited->setDeviceAdjustSet(devices->defaultAdjustSet.toUpper());
    EXPECT_TRUE(edited->equals(stored.get()));
    EXPECT_FALSE(edited->shouldRemoveRippedFile(*stored));

    struct Case { QString mine; std::optional<qint32> myCode; QString theirs; std::optional<qint32> theirCode; bool stale; };
    // The name on the asking side decides which rule holds. With a name, the names are compared
    // and the codes do not count, so 12 against 99 is not stale when the names match. Without one,
    // the codes are compared and the other side's name is ignored. Swapping the two documents can
    // therefore change the answer: no name against Glossy with equal codes is fresh, Glossy
    // against no name is stale.
    const Case cases[] = {
        {QString(), 12, QStringLiteral("Glossy"), 12, false},   // no name here: the codes decide
        {QString(), 12, QStringLiteral("Glossy"), 13, true},
        {QString(), std::nullopt, QString(), std::nullopt, false},
        {QString(), 12, QString(), std::nullopt, true},
        {QStringLiteral("Glossy"), 12, QString(), 12, true},     // a name against none differs
        {QStringLiteral("Glossy"), 12, QStringLiteral("glossy"), 99, false},
    };
    for (const Case& c : cases) {
        XmlPrint a;
        XmlPrint b;
        a.setDeviceProfile(c.myCode, c.mine);
        b.setDeviceProfile(c.theirCode, c.theirs);
        EXPECT_EQ(a.shouldRemoveRippedFile(b), c.stale) << c.mine.toStdString() << " / " << c.theirs.toStdString();
    }
}

TEST_F(XmlPrintTest, CopySharesEveryArrayAndCloneCopiesAllButTheLegacyOnes)
{
    using Getter = std::function<const void*(const XmlPrint&)>;
    // Holds the address of the array and not its contents, since equal contents would not show
    // whether it is shared.
    struct Row { const char* name; Getter array; bool sharedByClone; };
    const Row rows[] = {
        {"dotSize", [](const XmlPrint& p) { return (const void*)p.getDotSize().get(); }, false},
        {"overPrintColor", [](const XmlPrint& p) { return (const void*)p.getOverPrintColor().get(); }, false},
        {"clearUvIllumination", [](const XmlPrint& p) { return (const void*)p.getClearUvIllumination().get(); }, false},
        {"specialInkEmphasisMaxDensity", [](const XmlPrint& p) { return (const void*)p.getSpecialInkEmphasisMaxDensity().get(); }, true},
        {"specialColorCompositionDensity", [](const XmlPrint& p) { return (const void*)p.getSpecialColorCompositionDensity().get(); }, true},
    };
    const std::shared_ptr<XmlPrint> original = fullPrint();
    // Set so that the checks below can see that copy takes the path along.
    original->setXmlPath(path("PrintParam.xml"));
    XmlPrint target;
    original->copy(&target);
    auto clone = std::dynamic_pointer_cast<XmlPrint>(original->clone());
    ASSERT_TRUE(clone);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Two null pointers are equal, so without this check an array that is absent everywhere
        // would pass as shared.
        ASSERT_NE(r.array(*original), nullptr);
        EXPECT_EQ(r.array(target), r.array(*original));
        EXPECT_EQ(r.array(*clone) == r.array(*original), r.sharedByClone);
    }
    // Everything else travels too: the legacy values, the profile code, version and path.
    EXPECT_TRUE(target.equals(original.get()));
    // Checked on its own, as equals ignores the profile code. The same goes for the legacy value
    // on the next line.
    EXPECT_EQ(target.getDeviceProfileCode(), GLOSSY);
    EXPECT_EQ(target.getSpecialInkEmphasisRgbPoint(), 20);
    EXPECT_EQ(target.get_VERSION(), "2.03");
    EXPECT_EQ(target.getXmlPath(), path("PrintParam.xml"));
    EXPECT_EQ(clone->getPrinterNo(), PRINTER);
    EXPECT_TRUE(clone->equals(original.get()));

    // Changing an element in place shows through a copy, never through a clone.
    original->setDotSize(ints({1, 2, 3}));
    original->copy(&target);
    clone = std::dynamic_pointer_cast<XmlPrint>(original->clone());
    (*clone->getDotSize())[2] = 9;
    // The write through the clone comes first, while the original must still be untouched. The
    // write through the copy follows and is expected to show in the original, giving {7, 2, 3}.
    EXPECT_EQ(*original->getDotSize(), QList<qint32>({1, 2, 3}));
    (*target.getDotSize())[0] = 7;
    EXPECT_EQ(*original->getDotSize(), QList<qint32>({7, 2, 3}));
}

TEST_F(XmlPrintTest, ApplyingLeavesWhatItDoesNotWrite)
{
    // Source and target get different values for the properties under test, so it can be told
    // afterwards whose value the target holds.
    auto source = newPrint();
    source->setAfterPrintDry(true);
    source->setAfterPrintHeaterTime(30);
    // Made absent while the target holds 40, to show that applying can also take a value away.
    source->setAfterPrintPreHeater(std::nullopt);
    source->setMaskFeed(212);
    source->setDensity2Layer(1);
    source->setDotSize(ints({2, 4, 6}));

    auto target = newPrint();
    target->setDensity2Layer(2);
    target->setMaskFeed(5);
    target->setMediaCut(true);
    target->setBeforeMargin(12.5);
    target->setHeaterStandbyMode(0);
    target->setAfterPrintPreHeater(40);
    target->setSpecialInkEmphasis(true);

    source->applyPrintParam(*target);
    // The target keeps its own 2 and 5, and the source's 1 and 212 are not carried over.
    EXPECT_EQ(target->getDensity2Layer(), 2);
    EXPECT_EQ(target->getMaskFeed(), 5);
    // The source has true here. applyPrintParam leaves the after-print settings to
    // applyCutAfterPrint, so the target still shows its default.
    EXPECT_EQ(target->getAfterPrintDry(), false);
    EXPECT_EQ(target->getSpecialInkEmphasis(), true);
    EXPECT_EQ(target->getMediaCut(), false);   // written: the source's
    ASSERT_TRUE(target->getDotSize());
    // Equal contents in a separate array, so a later change to the target's sizes does not reach
    // the source.
    EXPECT_NE(target->getDotSize().get(), source->getDotSize().get());   // a copy
    EXPECT_EQ(*target->getDotSize(), QList<qint32>({2, 4, 6}));

    // The first apply has just written false. Setting true again shows that applyCutAfterPrint
    // leaves this property alone.
    target->setMediaCut(true);
    source->applyCutAfterPrint(*target);
    EXPECT_EQ(target->getAfterPrintDry(), true);
    EXPECT_EQ(target->getAfterPrintHeaterTime(), 30);
    EXPECT_FALSE(target->getAfterPrintPreHeater());   // absent is written as absent
    EXPECT_EQ(target->getMediaCut(), true);
    // The 12.5 set at the start was replaced by the source's default in applyPrintParam, as was
    // the standby mode below. Both values still stand after the second apply, which does not write
    // them.
    EXPECT_EQ(target->getBeforeMargin(), 0.0);
    EXPECT_EQ(target->getHeaterStandbyMode(), -1);
}

TEST_F(XmlPrintTest, EveryPropertyRoundTrips)
{
    const std::shared_ptr<XmlPrint> p = fullPrint();
    // Every value is moved away from what fullPrint set, so a property that is dropped on the way
    // cannot pass by being filled with its default. The version is left out, so that the file
    // still carries the current one.
    for (const QString& name : cls().propertyNames())
        if (name != QLatin1String("_VERSION")) cls().set(*p, name, changed(cls().get(*p, name)));
    p->setDeviceProfile(GLOSSY, QStringLiteral("Glossy"));   // kept, or the code would be converted

    const QString file = path("PrintParam.xml");
    ASSERT_TRUE(p->saveProperty(file));
    const QByteArray text = testsupport::readFile(file);
    // The class name written into the file is part of the stored format, so it must not follow a
    // renaming in the code.
    EXPECT_TRUE(text.contains("class=\"zorvik.rip.properties.XmlPrint\""));
    auto back = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::loadProperty(file, PRINTER));
    // Null when the load fails or gives a document of another class. The loop below follows this
    // pointer and must not run then.
    ASSERT_TRUE(back);
    for (const QString& name : cls().propertyNames()) {
        EXPECT_TRUE(text.contains(("name=\"" + name + "\"").toUtf8())) << name.toStdString();
        // Compares the loaded value with the one in the saved document, not with a constant, so
        // the version is covered too.
        EXPECT_TRUE(cls().get(*back, name).equals(cls().get(*p, name))) << name.toStdString();
    }
    EXPECT_EQ(back->getPrinterNo(), PRINTER);
}

TEST_F(XmlPrintTest, ProfileCodeFollowsTheName)
{
    struct Case { QString name; std::optional<qint32> code; bool changes; std::optional<qint32> after; };
    // A known name sets the code and reports a change only when the code was different. Glossy
    // with code 5 becomes GLOSSY and answers true, while the same name with the right code answers
    // false. An unknown or missing name leaves the 5 in place.
    const Case cases[] = {
        {QStringLiteral("Glossy"), 5, true, GLOSSY},
        {QStringLiteral("glossy"), std::nullopt, true, GLOSSY},
        {QStringLiteral("Glossy"), GLOSSY, false, GLOSSY},
        {QStringLiteral("Unknown"), 5, false, 5},
        {QString(), 5, false, 5},
    };
    for (const Case& c : cases) {
        XmlPrint p;
        p.setPrinter(PRINTER);
        p.setDeviceProfile(c.code, c.name);
        EXPECT_EQ(p.convertProfileCode(), c.changes) << c.name.toStdString();
        EXPECT_EQ(p.getDeviceProfileCode(), c.after) << c.name.toStdString();
    }

    // The loader converts and writes the document back.
    auto stale = newPrint();
    // Now the name and the code disagree, and the file is saved in that state.
    stale->setDeviceProfileCode(5);
    const QString file = path("PrintParam.xml");
    ASSERT_TRUE(stale->saveProperty(file));
    auto back = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::loadProperty(file, PRINTER));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getDeviceProfileCode(), GLOSSY);
    // Reads the file a second time, because back only shows the converted object in memory. This
    // one shows that the new code has reached the disk.
    auto again = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::decodeFile(file));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getDeviceProfileCode(), GLOSSY);
}

TEST_F(XmlPrintTest, DocumentsAreCreatedByTheirClassName)
{
    // Made from the short class name, not the qualified one that stands in the file.
    auto p = std::dynamic_pointer_cast<XmlPrint>(rip::AccessXml::newProperty(QStringLiteral("XmlPrint"), PRINTER));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getPrinterNo(), PRINTER);
    // The new document comes with its defaults filled in, including this one, which depends on the
    // printer's store.
    EXPECT_EQ(p->getDeviceAdjustSet(), devices->defaultAdjustSet);
    EXPECT_EQ(p->get_VERSION(), "2.03");
}
