/*
 * Checks the XmlEdit document from its stored names and defaults through saving, loading and
 * version upgrades to comparing, copying and cloning. A list of accessors pairs stored names with
 * typed setters and getters; the tests loop over it and compare results through the property
 * table, which answers by stored name. Full documents come from setting that whole list, new ones
 * from newEdit(), which starts with the defaults. Tests that save work on files below path(), and
 * the profile lookups and logged warnings are read through the fixture's i_profiles and
 * i_warnings. The last test holds saved files against reference files in the source tree.
 */
#include "EditTestSupport.h"

#include "support/TestSupport.h"
#include "cmn/lang/InternalError.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlRecords.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cmath>
#include <functional>
#include <limits>

using cmn::DimDouble;
using cmn::RectDouble;
using rip::XmlEdit;
using rip::XmlValue;

namespace {

using IntArray = XmlEdit::IntArray;
using DoubleArray = XmlEdit::DoubleArray;

// Tells whether a value is stored, not whether it is true or non-zero: an optional holding false
// or 0 counts as present. The three overloads let the accessor macro use one expression for plain
// values, strings and shared objects.
template <class V> bool present(const std::optional<V>& v) { return v.has_value(); }
// Strings have no optional around them, so absence is the null QString. An empty string that is
// not null counts as present, which is why isNull() is asked here and not isEmpty().
bool present(const QString& v) { return !v.isNull(); }
template <class V> bool present(const std::shared_ptr<V>& v) { return bool(v); }

// The object a property holds by reference (null for a plain value).
template <class V> const void* held(const std::optional<V>&) { return nullptr; }
const void* held(const QString&) { return nullptr; }
// Gives the bare address so that tests can tell a shared object from an equal one of its own. It
// takes no ownership, so it may be compared only while a document still holds the object.
template <class V> const void* held(const std::shared_ptr<V>& v) { return v.get(); }

// Every stored property with its accessors and a value to set: the stored names are those of
// the file format and are written here as they stand in stored files.
struct Accessor {
    // Points at a string literal of the accessor list, so it stays valid for the whole run. The
    // same text is the key for the property table and the label in failure messages.
    const char* name;
    // The value is written inside the lambda and is therefore evaluated again on each call. Two
    // documents filled from the list do not receive one common array or record, which the tests
    // that change objects in place depend on.
    std::function<void(XmlEdit&)> set;
    // Asks the typed getter, while the tests ask the property table by name. Using both routes
    // shows that a setter, its getter and the stored name belong to the same property.
    std::function<bool(const XmlEdit&)> isPresent;
    // Answers null for numbers, flags and strings, so a null result means "not held by reference"
    // as well as "absent". Callers have to treat null separately before they compare addresses.
    std::function<const void*(const XmlEdit&)> heldObject;
};

// Builds one Accessor by pasting Name behind set and get: P("rotate", Rotate, 270) calls
// setRotate(270) and getRotate(). A braced list has to stand inside parentheses, as in
// shared(IntArray{3, 5}), because the preprocessor would otherwise split it at its commas. The
// lambdas capture nothing, so a value cannot refer to a local variable.
#define P(stored, Name, value)                                                                    \
    Accessor{stored, [](XmlEdit& e) { e.set##Name(value); }, [](const XmlEdit& e) { return present(e.get##Name()); }, \
             [](const XmlEdit& e) { return held(e.get##Name()); }}

// A property added to XmlEdit needs a row here, with a value that differs from its default; the
// name check compares this list with the property table and fails while the row is missing.
const QList<Accessor>& accessors()
{
    // Built on the first call and shared by the tests afterwards. Some values are chosen to be
    // hard to store: -0.0 and 1e-300 as numbers, arrays with absent entries, and a recital with
    // non-ASCII letters, markup characters and a line break.
    static const QList<Accessor> all = {
        P("rotate", Rotate, 270),
        P("mirror", Mirror, true),
        P("reverse", Reverse, true),
        P("scaling", Scaling, true),
        P("scaleFixedRatio", ScaleFixedRatio, false),
        P("scale", Scale, shared(DimDouble(612.5, 301.25))),
        P("scaleRatio", ScaleRatio, shared(DimDouble(250.0, 75.0))),
        P("trimTop", TrimTop, 1.25),
        P("trimLeft", TrimLeft, 2.5),
        P("trimBottom", TrimBottom, 3.75),
        P("trimRight", TrimRight, -0.0),
        P("edgeTop", EdgeTop, 0.5),
        P("edgeLeft", EdgeLeft, 0.75),
        P("edgeBottom", EdgeBottom, 1e-300),
        P("edgeRight", EdgeRight, 4.5),
        P("registerMarkShape", RegisterMarkShape, 2),
        P("registerMarkSize", RegisterMarkSize, 6.5),
        P("registerMarkLineWidth", RegisterMarkLineWidth, 0.5),
        P("duplicateCount", DuplicateCount, 12),
        P("duplicateScanCount", DuplicateScanCount, 4),
        P("duplicateNest", DuplicateNest, true),
        P("duplicateIntervalWay", DuplicateIntervalWay, 1),
        P("duplicateMarginScan", DuplicateMarginScan, 3.5),
        P("duplicateMarginFeed", DuplicateMarginFeed, 4.5),
        P("duplicatePitchScan", DuplicatePitchScan, 105.0),
        P("duplicatePitchFeed", DuplicatePitchFeed, 205.0),
        P("pageNest", PageNest, true),
        P("pageScanCount", PageScanCount, 3),
        P("pageMarginScan", PageMarginScan, 8.0),
        P("pageMarginFeed", PageMarginFeed, 9.0),
        P("panelType", PanelType, 4),
        P("panelOffsetChild", PanelOffsetChild, 2),
        P("panelOffsetMother", PanelOffsetMother, 3),
        P("panelSizeWay", PanelSizeWay, 1),
        P("panelScanSize", PanelScanSize, 1200.0),
        P("panelFeedSize", PanelFeedSize, 3400.0),
        P("panelScanCounts", PanelScanCounts, 5),
        P("panelFeedCounts", PanelFeedCounts, 6),
        P("sealCounts", SealCounts, 40),
        P("sealScanCounts", SealScanCounts, 8),
        P("sealMarginScan", SealMarginScan, 2.0),
        P("sealMarginFeed", SealMarginFeed, 2.5),
        P("sealReferenceLine", SealReferenceLine, true),
        P("tiling", Tiling, true),
        P("tileScanDivision", TileScanDivision, 3),
        P("tileFeedDivision", TileFeedDivision, 2),
        P("tileScanPositions", TileScanPositions, shared(DoubleArray{300.0, 200.0, 112.5, std::nullopt})),
        P("tileFeedPositions", TileFeedPositions, shared(DoubleArray{150.0, 151.25, std::nullopt})),
        P("tilePrintOrder", TilePrintOrder, 4),
        P("tilePrintTile", TilePrintTile, shared(XmlEdit::TileList{QPoint(3, 1), QPoint(1, 2)})),
        P("tileWorkSize", TileWorkSize, shared(RectDouble(0.0, 0.0, 612.5, 301.25))),
        P("tileScanInterval", TileScanInterval, 300.0),
        P("tileFeedInterval", TileFeedInterval, 150.0),
        P("tilePrintNumber", TilePrintNumber, true),
        P("tilePrintOverlapLine", TilePrintOverlapLine, true),
        P("tileOverlap", TileOverlap, 10.0),
        P("tileOverlapTop", TileOverlapTop, true),
        P("tileOverlapLeft", TileOverlapLeft, true),
        P("tileOverlapBottom", TileOverlapBottom, true),
        P("tileOverlapRight", TileOverlapRight, true),
        P("tileCornerFeedOut", TileCornerFeedOut, 1.0),
        P("tileCornerScanOut", TileCornerScanOut, 2.0),
        P("tileCornerFeedIn", TileCornerFeedIn, 3.0),
        P("tileCornerScanIn", TileCornerScanIn, 4.0),
        P("tileEdgeTop", TileEdgeTop, 5.0),
        P("tileEdgeLeft", TileEdgeLeft, 6.0),
        P("tileEdgeBottom", TileEdgeBottom, 7.0),
        P("tileEdgeRight", TileEdgeRight, 8.0),
        P("tileFreeLocation", TileFreeLocation, true),
        P("tileRotates", TileRotates, shared(XmlEdit::TileRotateTable{{0, 90}, {180, std::nullopt}, {270, 0}})),
        P("tileReverseEvenColumn", TileReverseEvenColumn, true),
        P("renderingMode", RenderingMode, 2),
        P("colorMaching", ColorMaching, false),
        P("illustMatching", IllustMatching, 1),
        P("imageMatching", ImageMatching, 1),
        P("illustIntent", IllustIntent, 4),
        P("imageIntent", ImageIntent, 3),
        P("rgbMatching", RgbMatching, false),
        P("cmykMatching", CmykMatching, false),
        P("rgbProfileCode", RgbProfileCode, 3),
        P("cmykProfileCode", CmykProfileCode, 5),
        P("rgbProfileName", RgbProfileName, QString("sRGB Work")),
        P("cmykProfileName", CmykProfileName, QString("Coated CMYK")),
        P("illustSaveColor", IllustSaveColor, 9),
        P("imageSaveColor", ImageSaveColor, 15),
        P("illustSaveSecondaryColor", IllustSaveSecondaryColor, true),
        P("imageSaveSecondaryColor", ImageSaveSecondaryColor, true),
        P("colorAdjustFile", ColorAdjustFile, QString("Bright")),
        P("separationAdjustFile", SeparationAdjustFile, QString("Sep 2")),
        P("colorReplaceFile", ColorReplaceFile, QString("Logo red")),
        P("specialColorAdjustFile", SpecialColorAdjustFile, QString("White+")),
        P("autoWhiteComposition", AutoWhiteComposition, 2),
        P("autoWhiteCompositionOrder", AutoWhiteCompositionOrder, 1),
        P("autoDischargeComposition", AutoDischargeComposition, 1),
        P("specialInkEmphasis", SpecialInkEmphasis, true),
        P("specialInkEmphasisMaxDensity", SpecialInkEmphasisMaxDensity, shared(IntArray{0, 128, 255})),
        P("specialInkEmphasisCmykPoint", SpecialInkEmphasisCmykPoint, 64),
        P("specialInkEmphasisRgbPoint", SpecialInkEmphasisRgbPoint, 192),
        P("specialColorComposition", SpecialColorComposition, true),
        P("specialColorCompositionArea", SpecialColorCompositionArea, 2),
        P("clearComposition", ClearComposition, true),
        P("clearCompositionArea", ClearCompositionArea, 2),
        P("specialColorCompositionDensity", SpecialColorCompositionDensity, shared(IntArray{255, std::nullopt, 17})),
        P("printCutline", PrintCutline, true),
        P("cutFile", CutFile, QString("Vinyl")),
        P("cutDetectMark", CutDetectMark, 2),
        P("cutRepeatScanCounts", CutRepeatScanCounts, 2),
        P("cutRepeatFeedCounts", CutRepeatFeedCounts, 3),
        P("cutRepeatCounts", CutRepeatCounts, 4),
        P("cutSearchPosition", CutSearchPosition, shared(IntArray{3, 5})),
        P("cutAutoCut", CutAutoCut, true),
        P("cutMaxCutLen", CutMaxCutLen, 50999.99),
        P("cutDetailCut", CutDetailCut, true),
        P("cutHeadWithdrawal", CutHeadWithdrawal, true),
        P("cutHeadWithdrawalScan", CutHeadWithdrawalScan, 2),
        P("cutHeadWithdrawalFeed", CutHeadWithdrawalFeed, 1),
        P("cutHeadWithdrawalScanOffset", CutHeadWithdrawalScanOffset, 12.5),
        P("cutHeadWithdrawalFeedOffset", CutHeadWithdrawalFeedOffset, 13.5),
        P("cutOrgRenewal", CutOrgRenewal, true),
        P("cutOuterFrameCut", CutOuterFrameCut, true),
        P("cutOuterFrameCutTool", CutOuterFrameCutTool, QString("HLF")),
        P("cutOuterFrameCutSpeed", CutOuterFrameCutSpeed, 12),
        P("cutOuterFrameCutPress", CutOuterFrameCutPress, 250),
        P("cutOuterFrameCutOffset", CutOuterFrameCutOffset, 2.5),
        P("cutSort", CutSort, true),
        P("cutSheetFeed", CutSheetFeed, true),
        P("cutApproximationType", CutApproximationType, 1),
        P("labelPrint", LabelPrint, true),
        P("labelSize", LabelSize, 3.0),
        P("printDate", PrintDate, true),
        P("printFileName", PrintFileName, true),
        P("imageEditParm", ImageEditParm, true),
        P("printMode", PrintMode, true),
        P("deviceAdjustParm", DeviceAdjustParm, true),
        P("colorMatchingParm", ColorMatchingParm, true),
        P("colorAdjustName", ColorAdjustName, true),
        P("colorReplaceName", ColorReplaceName, true),
        P("specialColorName", SpecialColorName, true),
        P("remark", Remark, true),
        P("recital", Recital, QString::fromUtf8("Kunde: M\u00fcller & <S\u00f6hne>\n2. Zeile")),
        P("printLabelStringLine", PrintLabelStringLine, 2),
        P("printLabelString", PrintLabelString, shared(XmlEdit::StringArray{"Printer:[P1]", ""})),
    };
    return all;
}

#undef P

// Gives access by stored name, with values of different types wrapped as XmlValue. That lets one
// loop compare integers, strings, records and arrays without naming their types.
const rip::XmlTable<XmlEdit>& table() { return XmlEdit::xmlTable(); }

// A document with every property set (none at its default where a value can tell).
std::shared_ptr<XmlEdit> everything()
{
    // Constructed directly and not through newEdit(), so no defaults are filled in and no printer
    // is bound. What the document holds comes from the version and the accessor list alone.
    auto e = std::make_shared<XmlEdit>();
    // The version is not part of the accessor list and has to be set by hand. With the current
    // version a saved document is not taken for an old one that needs the upgrade steps when it is
    // loaded.
    e->set_VERSION(XmlEdit::MY_VERSION);
    for (const Accessor& a : accessors()) a.set(*e);
    return e;
}

// Short makers for the expected values in the default table. The kind matters as well as the
// number: a property holding a double is written D(0) there and an integer one I(0).
XmlValue I(qint32 v) { return XmlValue::ofInt(v); }
XmlValue B(bool v) { return XmlValue::ofBoolean(v); }
XmlValue D(double v) { return XmlValue::ofDouble(v); }
XmlValue S(const char* v) { return XmlValue::ofString(QString::fromLatin1(v)); }
// A default-constructed value stands for an absent property. It is not the same as a list whose
// entries are absent, such as the default of tileScanPositions.
const XmlValue NONE;

} // namespace

using XmlEditTest = EditTest;

// Sets one property at a time on an otherwise empty document and then looks at the whole table. A
// setter that writes to a neighbour, say feed instead of scan, shows up twice: its own name stays
// null and the other one is filled.
TEST_F(XmlEditTest, StoredNamesAndAccessorsMatchOneToOne)
{
    // Each setter fills exactly the stored property of its name.
    QSet<QString> names = {QStringLiteral("_VERSION")};
    for (const Accessor& a : accessors()) {
        names.insert(QString::fromLatin1(a.name));
        // A new document for each accessor, so that a value from the round before cannot hide a
        // setter that does nothing.
        XmlEdit e;
        a.set(e);
        EXPECT_TRUE(a.isPresent(e)) << a.name;
        // Walks the table's names and not the accessor list, so _VERSION is covered too: it has to
        // stay null in a document that was merely constructed. For the name just set both sides
        // are false, for the others both are true.
        for (const QString& n : table().propertyNames())
            EXPECT_EQ(table().get(e, n).isNull(), n != QLatin1String(a.name)) << a.name << " set, " << n.toStdString();
    }
    // The set of names swallows duplicates, so the list is counted separately. With _VERSION,
    // which has no accessor row, the table must come to 143 names.
    EXPECT_EQ(accessors().size(), 142);
    const QStringList stored = table().propertyNames();
    // Compared as sets: a name missing on either side fails, while the order of the properties is
    // left open.
    EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()), names);
    EXPECT_EQ(XmlEdit::getFileName(), "EditParam.xml");
    EXPECT_EQ(table().fullName(), "zorvik.rip.properties.XmlEdit");
}

// Holds the complete table of defaults against a document made by the persistence layer, then
// checks how filling in defaults treats values that are already there and whether default objects
// are shared between documents.
TEST_F(XmlEditTest, DefaultsOfANewDocument)
{
    using rip::xmltraits::recordToValue;
    // The tile positions default to a list of thirty entries that are each absent. The property
    // itself is present, so it must not be expected as NONE.
    const QList<XmlValue> thirtyAbsent(30);
    struct Case { const char* name; XmlValue value; };
    // Has one row for every stored property, including _VERSION. Rows with NONE are properties
    // that stay absent after the defaults are filled; profiles, for example, have neither a
    // default code nor a default name.
    const Case cases[] = {
        {"_VERSION", S("2.02")},
        {"rotate", I(0)}, {"mirror", B(false)}, {"reverse", B(false)}, {"scaling", B(false)},
        {"scaleFixedRatio", B(true)},
        {"scale", recordToValue(DimDouble(0.0, 0.0))}, {"scaleRatio", recordToValue(DimDouble(100.0, 100.0))},
        {"trimTop", D(0)}, {"trimLeft", D(0)}, {"trimBottom", D(0)}, {"trimRight", D(0)},
        {"edgeTop", D(0)}, {"edgeLeft", D(0)}, {"edgeBottom", D(0)}, {"edgeRight", D(0)},
        {"registerMarkShape", I(0)}, {"registerMarkSize", D(4.0)}, {"registerMarkLineWidth", D(0.3)},
        {"duplicateCount", I(1)}, {"duplicateScanCount", I(1)}, {"duplicateNest", B(false)},
        {"duplicateIntervalWay", I(0)}, {"duplicateMarginScan", D(0)}, {"duplicateMarginFeed", D(0)},
        {"duplicatePitchScan", D(0)}, {"duplicatePitchFeed", D(0)},
        {"pageNest", B(false)}, {"pageScanCount", I(1)}, {"pageMarginScan", D(0)}, {"pageMarginFeed", D(0)},
        {"panelType", I(0)}, {"panelOffsetChild", I(1)}, {"panelOffsetMother", I(2)}, {"panelSizeWay", I(0)},
        {"panelScanSize", D(0)}, {"panelFeedSize", D(0)}, {"panelScanCounts", I(1)}, {"panelFeedCounts", I(1)},
        {"sealCounts", I(1)}, {"sealScanCounts", I(1)}, {"sealMarginScan", D(0)}, {"sealMarginFeed", D(0)},
        {"sealReferenceLine", B(false)},
        {"tiling", B(false)}, {"tileScanDivision", I(0)}, {"tileFeedDivision", I(0)},
        {"tileScanPositions", XmlValue::ofList(thirtyAbsent)}, {"tileFeedPositions", XmlValue::ofList(thirtyAbsent)},
        {"tilePrintOrder", I(0)}, {"tilePrintTile", NONE},
        {"tileWorkSize", recordToValue(RectDouble(0, 0, 0, 0))},
        {"tileScanInterval", D(0)}, {"tileFeedInterval", D(0)}, {"tilePrintNumber", B(false)},
        {"tilePrintOverlapLine", B(false)}, {"tileOverlap", D(0)},
        {"tileOverlapTop", B(false)}, {"tileOverlapLeft", B(false)}, {"tileOverlapBottom", B(false)},
        {"tileOverlapRight", B(false)},
        {"tileCornerFeedOut", D(0)}, {"tileCornerScanOut", D(0)}, {"tileCornerFeedIn", D(0)}, {"tileCornerScanIn", D(0)},
        {"tileEdgeTop", D(0)}, {"tileEdgeLeft", D(0)}, {"tileEdgeBottom", D(0)}, {"tileEdgeRight", D(0)},
        {"tileFreeLocation", B(false)}, {"tileRotates", NONE}, {"tileReverseEvenColumn", B(false)},
        {"renderingMode", I(1)}, {"colorMaching", B(true)}, {"illustMatching", I(2)}, {"imageMatching", I(2)},
        {"illustIntent", I(2)}, {"imageIntent", I(1)}, {"rgbMatching", B(true)}, {"cmykMatching", B(true)},
        {"rgbProfileCode", NONE}, {"cmykProfileCode", NONE}, {"rgbProfileName", NONE}, {"cmykProfileName", NONE},
        {"illustSaveColor", I(0)}, {"imageSaveColor", I(0)},
        {"illustSaveSecondaryColor", B(false)}, {"imageSaveSecondaryColor", B(false)},
        {"colorAdjustFile", S("")}, {"separationAdjustFile", S("")}, {"colorReplaceFile", S("")},
        {"specialColorAdjustFile", S("")},
        {"autoWhiteComposition", I(0)}, {"autoWhiteCompositionOrder", I(0)}, {"autoDischargeComposition", I(0)},
        {"specialInkEmphasis", B(false)}, {"specialInkEmphasisMaxDensity", NONE},
        {"specialInkEmphasisCmykPoint", I(0)}, {"specialInkEmphasisRgbPoint", I(255)},
        {"specialColorComposition", B(false)}, {"specialColorCompositionArea", I(1)},
        {"clearComposition", B(false)}, {"clearCompositionArea", I(1)}, {"specialColorCompositionDensity", NONE},
        {"printCutline", B(false)}, {"cutFile", S("")}, {"cutDetectMark", I(0)},
        {"cutRepeatScanCounts", I(1)}, {"cutRepeatFeedCounts", I(1)}, {"cutRepeatCounts", I(1)},
        {"cutSearchPosition", XmlValue::ofList({I(1), I(1)})}, {"cutAutoCut", B(false)}, {"cutMaxCutLen", D(0)},
        {"cutDetailCut", B(false)}, {"cutHeadWithdrawal", B(false)}, {"cutHeadWithdrawalScan", I(1)},
        {"cutHeadWithdrawalFeed", I(2)}, {"cutHeadWithdrawalScanOffset", D(0)}, {"cutHeadWithdrawalFeedOffset", D(0)},
        {"cutOrgRenewal", B(false)}, {"cutOuterFrameCut", B(false)}, {"cutOuterFrameCutTool", S("CT1")},
        {"cutOuterFrameCutSpeed", I(30)}, {"cutOuterFrameCutPress", I(100)}, {"cutOuterFrameCutOffset", D(0.3)},
        {"cutSort", B(false)}, {"cutSheetFeed", B(false)}, {"cutApproximationType", I(0)},
        {"labelPrint", B(false)}, {"labelSize", D(1.5)}, {"printDate", B(false)}, {"printFileName", B(false)},
        {"imageEditParm", B(false)}, {"printMode", B(false)}, {"deviceAdjustParm", B(false)},
        {"colorMatchingParm", B(false)}, {"colorAdjustName", B(false)}, {"colorReplaceName", B(false)},
        {"specialColorName", B(false)}, {"remark", B(false)}, {"recital", S("")},
        {"printLabelStringLine", I(0)}, {"printLabelString", XmlValue::ofList({S("")})},
    };
    // As the persistence layer makes it: bound to its printer, defaults filled.
    auto e = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::newProperty("XmlEdit", PRINTER));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getPrinterNo(), PRINTER);
    // Collects the names checked, so that the comparison after the loop fails when a stored
    // property has no row in the table. A new property therefore cannot be added without stating
    // its default here.
    QSet<QString> seen;
    for (const Case& c : cases) {
        seen.insert(QString::fromLatin1(c.name));
        EXPECT_TRUE(table().get(*e, c.name).equals(c.value)) << c.name;
    }
    const QStringList all = table().propertyNames();
    EXPECT_EQ(seen, QSet<QString>(all.begin(), all.end()));

    // Eight properties have no default; defaults never replace a present value.
    auto kept = everything();
    // Runs over a document in which the accessor list has already set the properties; the loop
    // below uses it as the side to compare with.
    kept->setDefaults();
    for (const Accessor& a : accessors()) {
        // The counterpart holds one value, with the rest filled by setDefaults(). Both documents
        // have to agree on that property, so the result may not depend on which other properties
        // were present.
        auto only = std::make_shared<XmlEdit>();
        a.set(*only);
        only->setDefaults();
        EXPECT_TRUE(table().get(*only, a.name).equals(table().get(*kept, a.name))) << a.name;
    }
    // A fresh document's default objects are its own.
    auto other = newEdit();
    // Compares the addresses held by the shared pointers. With one common default object, a call
    // such as getScale()->setWidth() on one document would change the scale of the other as well.
    EXPECT_NE(e->getScale(), other->getScale());
    EXPECT_NE(e->getCutSearchPosition(), other->getCutSearchPosition());
}

// Saves a full document, loads it again and compares it by name, as a whole and in the text of the
// file. Some values are checked once more on their own because an ordinary comparison could miss a
// loss in them.
TEST_F(XmlEditTest, EveryStoredPropertyRoundTrips)
{
    auto e = everything();
    // The smallest positive double and the negative one of largest magnitude mark the ends of the
    // range. They come back unchanged only if the text carries enough digits and the parser
    // neither rounds to zero nor overflows.
    e->setTrimTop(std::numeric_limits<double>::denorm_min());
    e->setEdgeTop(-std::numeric_limits<double>::max());
    e->setRecital(QString(""));   // empty stays apart from absent

    auto back = roundTrip(*e, "EditParam.xml");
    ASSERT_TRUE(back);
    // Goes name by name first so that a failure tells which property was lost; equals() afterwards
    // covers the document's own comparison.
    for (const QString& n : table().propertyNames())
        EXPECT_TRUE(table().get(*back, n).equals(table().get(*e, n))) << n.toStdString();
    EXPECT_TRUE(back->equals(e.get()));
    // trimRight was stored as -0.0, which compares equal to 0.0 as a number. Only the sign bit
    // shows whether the minus sign survived the file.
    EXPECT_TRUE(std::signbit(*back->getTrimRight()));
    EXPECT_FALSE(back->getRecital().isNull());
    ASSERT_TRUE(back->getTileRotates());
    // The second row of the table is {180, absent}. The absent entry has to keep its place and
    // must not turn into 0 or shorten the row, since a rotation of 0 is a value of its own.
    EXPECT_EQ(back->getTileRotates()->at(1), (IntArray{180, std::nullopt}));
    EXPECT_EQ(*back->getTileScanPositions(), (DoubleArray{300.0, 200.0, 112.5, std::nullopt}));

    // Reads the raw file, because a round trip would also succeed with a different name used on
    // both sides. The class name and the spelling of the property names belong to the file format
    // and must stay as they are for files already stored.
    const QByteArray text = testsupport::readFile(path("EditParam.xml"));
    EXPECT_TRUE(text.contains("zorvik.rip.properties.XmlEdit"));
    EXPECT_TRUE(text.contains("\"colorMaching\""));
    EXPECT_TRUE(text.contains("\"cutOuterFrameCutTool\""));
}

// Saves documents under old versions and loads them again, which runs the upgrade. The rows differ
// in the version they start from and in whether both profile codes can be turned into names; an
// unknown code stops the upgrade, and the document then keeps its old version and gets no
// defaults.
TEST_F(XmlEditTest, UpgradeSteps)
{
    // Codes 3 and 5 are known input profiles, 99 and 98 are not.
    struct Case {
        const char* version;
        // Looked up by the upgrade to fill in the profile names. In the fourth row 3 is known and
        // 98 is not: the RGB name is already set when the upgrade stops, yet the version stays at
        // 1.01.
        qint32 rgbCode, cmykCode;
        const char* versionAfter;
        const char* rgbNameAfter;   // null: absent
        const char* cmykNameAfter;
        // The document starts with true. The rows from 1.01, 1.05 and 1.09 that run to the end
        // come back with false, while 2.00 and 2.01 keep true because defaults do not replace a
        // present value.
        bool pageNestAfter;
        // The document starts with 0. The two rows from 1.01 come back with 1; the later versions
        // have that step behind them and keep the 0, which the defaults leave alone because it is
        // present.
        qint32 panelScanCountsAfter;
        // Not set before saving, so it tells which part of the upgrade ran. It is 1 from an early
        // step in the rows from 1.01, 1 from the defaults in the later ones, and absent in the
        // 1.06 row, which stops before either.
        std::optional<qint32> panelFeedCountsAfter;
        std::optional<bool> overlapTopAfter;
        // Never set before saving and still absent in the row from 1.01 that stops, after the
        // early steps have run. A 0 here therefore shows that the upgrade got as far as filling
        // the defaults.
        std::optional<qint32> rotateAfter;   // defaults filled or not
    };
    const std::nullopt_t no = std::nullopt;
    const Case cases[] = {
        {"1.01", 3, 5, "2.02", "sRGB Work", "Coated CMYK", false, 1, 1, false, 0},   // every step
        {"1.05", 3, 5, "2.02", "sRGB Work", "Coated CMYK", false, 0, 1, false, 0},   // from 1.07 on
        {"1.06", 99, 98, "1.06", nullptr, nullptr, true, 0, no, no, no},             // stopped at 1.07
        {"1.01", 3, 98, "1.01", "sRGB Work", nullptr, true, 1, 1, false, no},        // stopped after 1.03
        {"1.09", 99, 98, "2.02", nullptr, nullptr, false, 0, 1, false, 0},           // the 1.10 step
        {"2.00", 99, 98, "2.02", nullptr, nullptr, true, 0, 1, false, 0},            // defaults only
        {"2.01", 99, 98, "2.02", nullptr, nullptr, true, 0, 1, false, 0},
    };
    // Numbers the files, since the version does not identify a row: 1.01 appears twice.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        XmlEdit old;
        // Written to the file as it stands; saving does not raise the version. That makes it
        // possible to produce an old document with the present class.
        old.set_VERSION(c.version);
        old.setRgbProfileCode(c.rgbCode);
        old.setCmykProfileCode(c.cmykCode);
        old.setPanelScanCounts(0);
        old.setPageNest(true);
        // Set to true while the other overlap sides stay absent. The upgrade gives the top side
        // false but has to leave this one alone, which is checked after loading.
        old.setTileOverlapLeft(true);
        const QString p = path(QString("old%1.xml").arg(n++));
        ASSERT_TRUE(old.saveProperty(p));

        // Loading is what triggers the upgrade. A stopped upgrade is not a failed load: the
        // document is returned in that case too, bound to the printer that was passed.
        auto back = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::loadProperty(p, PRINTER));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->get_VERSION(), c.versionAfter);
        EXPECT_EQ(back->getRgbProfileName(), c.rgbNameAfter ? QString(c.rgbNameAfter) : QString());
        EXPECT_EQ(back->getCmykProfileName(), c.cmykNameAfter ? QString(c.cmykNameAfter) : QString());
        EXPECT_EQ(back->getPageNest(), c.pageNestAfter);
        EXPECT_EQ(back->getPanelScanCounts(), c.panelScanCountsAfter);
        EXPECT_EQ(back->getPanelFeedCounts(), c.panelFeedCountsAfter);
        EXPECT_EQ(back->getTileOverlapTop(), c.overlapTopAfter);
        EXPECT_EQ(back->getTileOverlapLeft(), true);
        EXPECT_EQ(back->getRotate(), c.rotateAfter);
        EXPECT_EQ(back->getPrinterNo(), PRINTER);
    }
}

// Follows one file through two loads. The first stops at a profile code without a name, and the
// document has to stay usable through its query methods; the second succeeds once the code is
// known.
TEST_F(XmlEditTest, AStoppedUpgradeIsTriedAgainAndItsAbsentValuesAnswerTheirDefaults)
{
    XmlEdit old;
    old.set_VERSION("1.06");
    // Unknown to the profile database at first, so the step to 1.07 cannot find a name for it. The
    // CMYK code 5 is known, which leaves the RGB code as the reason for the stop.
    old.setRgbProfileCode(7);
    old.setCmykProfileCode(5);
    // One property that is present. It shows that the query methods prefer a stored value to the
    // default and log nothing for it.
    old.setPanelType(XmlEdit::IDX_PANEL_A);
    ASSERT_TRUE(old.saveProperty(path("e.xml")));

    auto stopped = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::loadProperty(path("e.xml")));
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->get_VERSION(), "1.06");
    // The getters report what is stored and so show the gap. The query methods used below answer
    // the same absent properties with a value.
    EXPECT_FALSE(stopped->getRotate());
    EXPECT_FALSE(stopped->getCutSearchPosition());
    // The engines get the defaults; each absent property is logged once.
    EXPECT_EQ(stopped->queryDuplicate(), 1);
    // Asked a second time on purpose: the answer has to stay the same, and the count below shows
    // that the second call added no warning.
    EXPECT_EQ(stopped->queryDuplicate(), 1);
    EXPECT_EQ(stopped->queryPanelOffsetMother(), 2);
    EXPECT_EQ(stopped->queryPaneling(), XmlEdit::IDX_PANEL_A);
    // Answers a list of plain integers and not the stored array of optionals, so the caller has no
    // absent entries to deal with.
    EXPECT_EQ(stopped->queryCutSearchPosition(), (QList<qint32>{1, 1}));
    EXPECT_EQ(stopped->queryCutOuterFrameCutTool(), "CT1");
    EXPECT_EQ(stopped->queryScaleScanRatio(), 100.0);
    EXPECT_TRUE(stopped->queryCutFilePath().isNull());
    // Without a cut file named there is none that could be missing, so the answer is true although
    // the path above is null. True does not mean that a path can be opened.
    EXPECT_TRUE(stopped->isExistCutFile());
    const QList<cmn::LogRecord> absent = i_warnings->of(XmlEdit::LOG_ABSENT);
    QStringList logged;
    // The first parameter of the record is the stored property name and the second the version of
    // the document. value() gives an empty entry when a record has fewer parameters, where at()
    // would break off the test run.
    for (const cmn::LogRecord& r : absent) logged.append(r.getParameters().value(0).toString());
    EXPECT_EQ(logged.count("duplicateCount"), 1);
    EXPECT_TRUE(logged.contains("cutFile"));
    EXPECT_FALSE(logged.contains("panelType"));
    // Stops the test before first() is called, which must not be used on an empty list.
    ASSERT_FALSE(absent.isEmpty());
    EXPECT_EQ(absent.first().getParameters().value(1).toString(), "1.06");

    // Once the profile database knows the code, the next load completes the upgrade.
    i_profiles->rgb.insert(7, "Adobe Work");
    // Loads the same file again. Its version still says 1.06, so the step that stopped runs once
    // more and now finds a name for code 7; had the stopped load raised the version, that step
    // would be skipped for good.
    auto done = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::loadProperty(path("e.xml")));
    ASSERT_TRUE(done);
    EXPECT_EQ(done->get_VERSION(), "2.02");
    EXPECT_EQ(done->getRgbProfileName(), "Adobe Work");
    EXPECT_EQ(done->getRotate(), 0);
    // The completed upgrade fills defaults around the stored values but leaves panelType, whose
    // default would be 0, as the operator had it.
    EXPECT_EQ(done->getPanelType(), XmlEdit::IDX_PANEL_A);
}

// A version that cannot be ordered gives no place to start the upgrade from. Loading still
// succeeds, but neither steps nor defaults run: pageNest keeps true, rotate stays absent and the
// version text is left as it was.
TEST_F(XmlEditTest, AVersionThatIsNotANumberLeavesTheDocumentAsDecoded)
{
    XmlEdit old;
    old.set_VERSION("x.y");
    old.setPageNest(true);
    ASSERT_TRUE(old.saveProperty(path("e.xml")));
    auto back = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::loadProperty(path("e.xml")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_VERSION(), "x.y");
    EXPECT_EQ(back->getPageNest(), true);
    EXPECT_FALSE(back->getRotate());
}

// The name decides which profile is meant and the code follows it, because the same profile may
// carry another code in the database at hand. In the first row "sRGB Work" is stored with 1, the
// database says 3, so the code becomes 3 and a change is reported.
TEST_F(XmlEditTest, ProfileCodesFollowTheStoredNames)
{
    // The last field is the expected return value of convertProfileCode(). It tells the caller
    // whether the document differs from its file, so it has to be false when the code was right
    // already or nothing was found.
    struct Case { const char* name; std::optional<qint32> code; std::optional<qint32> after; bool changed; };
    const Case cases[] = {
        {"sRGB Work", 1, 3, true},                   // the name is the master
        {"SRGB WORK", std::nullopt, 3, true},        // names are found ignoring case
        {"sRGB Work", 3, 3, false},
        {"Unknown", 4, 4, false},                    // an unknown name keeps the code
        {nullptr, 4, 4, false},
    };
    for (const Case& c : cases) {
        auto e = newEdit();
        e->setRgbProfile(c.code, c.name ? QString(c.name) : QString());
        // Name and code of this pair already match, so the return value checked below depends on
        // the RGB pair alone.
        e->setCmykProfile(5, "Coated CMYK");
        EXPECT_EQ(e->convertProfileCode(), c.changed) << c.name;
        EXPECT_EQ(e->getRgbProfileCode(), c.after) << c.name;
        EXPECT_EQ(e->getCmykProfileCode(), 5);
    }

    // The loader converts and saves the document again.
    auto e = newEdit();
    // A code that does not fit its name, saved on purpose so that the loader has something to
    // convert.
    e->setRgbProfile(1, "sRGB Work");
    ASSERT_TRUE(e->saveProperty(path("e.xml")));
    auto back = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::loadProperty(path("e.xml")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getRgbProfileCode(), 3);
    // Decoded without going through loadProperty(), because a second load would convert the code
    // again and hide whether the first one had written it back to the file.
    auto again = std::dynamic_pointer_cast<XmlEdit>(rip::AccessXml::decodeFile(path("e.xml")));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getRgbProfileCode(), 3);
}

// Shows which differences count. Names of sets and profiles are compared ignoring case, and the
// stored version and a changed profile code beside the same name do not matter; cut file, cut tool
// and recital are compared exactly. Plain doubles differ between -0.0 and 0.0, sizes and
// rectangles do not.
TEST_F(XmlEditTest, Equality)
{
    struct Case { const char* what; std::function<void(XmlEdit&)> change; bool equal; };
    const Case cases[] = {
        {"nothing", [](XmlEdit&) {}, true},
        {"set name case", [](XmlEdit& e) { e.setColorAdjustFile("BRIGHT"); }, true},
        {"special set name case", [](XmlEdit& e) { e.setSpecialColorAdjustFile("white+"); }, true},
        {"profile name case", [](XmlEdit& e) { e.setRgbProfileName("SRGB work"); }, true},
        {"profile code", [](XmlEdit& e) { e.setRgbProfileCode(42); }, true},
        {"stored version", [](XmlEdit& e) { e.set_VERSION("1.05"); }, true},
        {"scale of equal value", [](XmlEdit& e) { e.setScale(shared(DimDouble(612.5, 301.25))); }, true},
        {"cut file case", [](XmlEdit& e) { e.setCutFile("VINYL"); }, false},
        {"tool case", [](XmlEdit& e) { e.setCutOuterFrameCutTool("hlf"); }, false},
        {"recital case", [](XmlEdit& e) { e.setRecital(e.getRecital().toUpper()); }, false},
        {"trim -0.0 to 0.0", [](XmlEdit& e) { e.setTrimRight(0.0); }, false},
        {"tile rotation", [](XmlEdit& e) { e.setTileRotates(shared(XmlEdit::TileRotateTable{{0, 90}, {180, 0}, {270, 0}})); }, false},
        {"label lines", [](XmlEdit& e) { e.setPrintLabelString(shared(XmlEdit::StringArray{"Printer:[P1]"})); }, false},
        {"array absent", [](XmlEdit& e) { e.setSpecialInkEmphasisMaxDensity(nullptr); }, false},
        {"print list", [](XmlEdit& e) { e.getTilePrintTile()->append(QPoint(2, 2)); }, false},
    };
    // Both documents are built again for each row, with records and arrays of their own. The row
    // that appends to the print list in place would otherwise change both sides and find them
    // equal.
    for (const Case& c : cases) {
        auto a = everything();
        auto b = everything();
        c.change(*b);
        EXPECT_EQ(a->equals(b.get()), c.equal) << c.what;
        // Asked from both sides, since a comparison that tests for absence on one side alone could
        // answer differently when the documents are swapped.
        EXPECT_EQ(b->equals(a.get()), c.equal) << c.what;
    }
    auto a = everything();
    rip::XmlPrint print;
    // equals() takes a pointer to the base class, so another kind of document and null are legal
    // arguments. Both have to give false and must not be cast blindly.
    EXPECT_FALSE(a->equals(&print));
    EXPECT_FALSE(a->equals(nullptr));
    XmlEdit x, y;   // two absent arrays (and everything else absent) are equal
    EXPECT_TRUE(x.equals(&y));
    // Sizes and rectangles compare by number: -0.0 equals 0.0 there.
    x.setScale(shared(DimDouble(0.0, 1.0)));
    // The sign of the zero is the one difference between the two widths. The same change to
    // trimRight, a plain double, made two documents unequal in the table above.
    y.setScale(shared(DimDouble(-0.0, 1.0)));
    x.setTileWorkSize(shared(RectDouble(0.0, 0.0, 1.0, 1.0)));
    y.setTileWorkSize(shared(RectDouble(-0.0, 0.0, 1.0, 1.0)));
    EXPECT_TRUE(x.equals(&y));
}

// Decides by row which derived files an edit makes useless. Some edits spoil both kinds, some the
// RIP data or the tile files alone, and copies, page layout and cut settings neither. A wrong
// false would keep files that no longer match the document; a wrong true costs a needless new RIP.
TEST_F(XmlEditTest, InvalidationOfRipDataAndTileFiles)
{
    // stored: the stored document before the edit (and the edit's starting point); edited: the
    // change the operator made.
    using Change = std::function<void(XmlEdit&)>;
    // Both changes belong to one row: the first prepares the common starting point and the second
    // is the edit under test. Some edits need the first, for example switching tiling off, which
    // requires a document with tiling on.
    struct Twin { Change stored; Change edited; };
    struct Case { const char* what; Twin change; bool rip; bool tile; };
    auto edit = [](Change f) { return Twin{[](XmlEdit&) {}, f}; };
    auto both = [](Change s, Change e) { return Twin{s, e}; };
    // Some rows depend on direction or on a second value. Panel type 1 to 2 removes nothing, but 4
    // to 0 removes the RIP data; tiling off removes tile files, tiling on does not. Profiles are
    // compared by name, so code 3 to 9 with the same name is no change, while without a name on
    // the edited side code 5 to 6 is one.
    const Case cases[] = {
        {"nothing", edit([](XmlEdit&) {}), false, false},
        {"rotate", edit([](XmlEdit& e) { e.setRotate(90); }), true, true},
        {"mirror", edit([](XmlEdit& e) { e.setMirror(true); }), true, true},
        {"scaling", edit([](XmlEdit& e) { e.setScaling(true); }), true, true},
        {"fixed ratio", edit([](XmlEdit& e) { e.setScaleFixedRatio(false); }), true, true},
        {"scale", edit([](XmlEdit& e) { e.getScale()->setWidth(101.0); }), true, true},
        {"scale 0.0 to -0.0", edit([](XmlEdit& e) { e.setScale(shared(DimDouble(-0.0, 50.0))); }), false, false},
        {"scale ratio", edit([](XmlEdit& e) { e.setScaleRatio(shared(DimDouble(100.0, 99.0))); }), true, true},
        {"cut line", edit([](XmlEdit& e) { e.setPrintCutline(true); }), true, true},
        {"reverse", edit([](XmlEdit& e) { e.setReverse(true); }), true, false},
        {"trim 0.0 to -0.0", edit([](XmlEdit& e) { e.setTrimTop(-0.0); }), true, false},
        {"edge", edit([](XmlEdit& e) { e.setEdgeRight(1.0); }), true, false},
        {"register mark", edit([](XmlEdit& e) { e.setRegisterMarkSize(5.0); }), true, false},
        {"paneling on", edit([](XmlEdit& e) { e.setPanelType(XmlEdit::IDX_PANEL_A); }), true, false},
        {"panel A to B", both([](XmlEdit& s) { s.setPanelType(1); }, [](XmlEdit& e) { e.setPanelType(2); }), false, false},
        {"seal to off", both([](XmlEdit& s) { s.setPanelType(4); }, [](XmlEdit& e) { e.setPanelType(0); }), true, false},
        {"panel counts", edit([](XmlEdit& e) { e.setPanelScanCounts(3); }), false, false},
        {"seal counts", edit([](XmlEdit& e) { e.setSealCounts(30); }), false, false},
        {"tiling off", both([](XmlEdit& s) { s.setTiling(true); }, [](XmlEdit& e) { e.setTiling(false); }), false, true},
        {"tiling on", edit([](XmlEdit& e) { e.setTiling(true); }), false, false},
        {"divisions", edit([](XmlEdit& e) { e.setTileScanDivision(2); }), false, true},
        {"column width", edit([](XmlEdit& e) { (*e.getTileScanPositions())[0] = 10.0; }), false, true},
        {"work area", edit([](XmlEdit& e) { e.setTileWorkSize(shared(RectDouble(0, 0, 1, 1))); }), false, true},
        {"tile rotation", both([](XmlEdit& s) { s.setTileRotates(shared(XmlEdit::TileRotateTable{{0}})); },
              [](XmlEdit& e) { (*e.getTileRotates())[0][0] = 90; }), false, true},
        {"overlap", edit([](XmlEdit& e) { e.setTileOverlap(3.0); }), false, true},
        {"overlap side", edit([](XmlEdit& e) { e.setTileOverlapLeft(true); }), false, true},
        {"corner", edit([](XmlEdit& e) { e.setTileCornerFeedIn(1.0); }), false, true},
        {"tile edge", edit([](XmlEdit& e) { e.setTileEdgeLeft(1.0); }), false, true},
        {"tile number", edit([](XmlEdit& e) { e.setTilePrintNumber(true); }), false, true},
        {"even columns", edit([](XmlEdit& e) { e.setTileReverseEvenColumn(true); }), false, true},
        {"print order", edit([](XmlEdit& e) { e.setTilePrintOrder(2); }), false, false},
        {"print list", edit([](XmlEdit& e) { e.setTilePrintTile(shared(XmlEdit::TileList{QPoint(1, 1)})); }), false, false},
        {"interval", edit([](XmlEdit& e) { e.setTileScanInterval(100.0); }), false, false},
        {"free location", edit([](XmlEdit& e) { e.setTileFreeLocation(true); }), false, false},
        {"set name case", both([](XmlEdit& s) { s.setColorAdjustFile("Bright"); }, [](XmlEdit& e) { e.setColorAdjustFile("BRIGHT"); }), false, false},
        {"set name", edit([](XmlEdit& e) { e.setColorReplaceFile("Other"); }), true, true},
        {"rendering", edit([](XmlEdit& e) { e.setRenderingMode(2); }), true, true},
        {"intent", edit([](XmlEdit& e) { e.setImageIntent(4); }), true, true},
        {"save colour", edit([](XmlEdit& e) { e.setIllustSaveColor(15); }), true, true},
        {"profile name case", both([](XmlEdit& s) { s.setRgbProfile(3, "sRGB Work"); }, [](XmlEdit& e) { e.setRgbProfile(9, "SRGB WORK"); }), false, false},
        {"profile name", both([](XmlEdit& s) { s.setRgbProfile(3, "sRGB Work"); }, [](XmlEdit& e) { e.setRgbProfile(3, "Other"); }), true, true},
        {"profile code without name", both([](XmlEdit& s) { s.setCmykProfile(5, "Coated CMYK"); }, [](XmlEdit& e) { e.setCmykProfile(6, QString()); }), true, true},
        {"same code without name", both([](XmlEdit& s) { s.setCmykProfile(5, "Coated CMYK"); }, [](XmlEdit& e) { e.setCmykProfile(5, QString()); }), false, false},
        {"white composition", edit([](XmlEdit& e) { e.setAutoWhiteComposition(1); }), true, false},
        {"composition density", both([](XmlEdit& s) { s.setSpecialColorCompositionDensity(shared(IntArray{255, 255})); },
              [](XmlEdit& e) { (*e.getSpecialColorCompositionDensity())[1] = 254; }), true, false},
        {"cut file", edit([](XmlEdit& e) { e.setCutFile("Vinyl"); }), false, false},
        {"cut search", edit([](XmlEdit& e) { (*e.getCutSearchPosition())[1] = 4; }), false, false},
        {"cut tool", edit([](XmlEdit& e) { e.setCutOuterFrameCutTool("PEN"); }), false, false},
        {"copies", edit([](XmlEdit& e) { e.setDuplicateCount(4); }), false, false},
        {"pages", edit([](XmlEdit& e) { e.setPageNest(true); }), false, false},
        {"label switch", edit([](XmlEdit& e) { e.setLabelPrint(true); }), true, true},
        {"label mode lines", edit([](XmlEdit& e) { e.setPrintMode(true); }), true, true},
        {"recital case", both([](XmlEdit& s) { s.setRecital("note"); }, [](XmlEdit& e) { e.setRecital("Note"); }), true, true},
        {"label lines", edit([](XmlEdit& e) { e.setPrintLabelString(shared(XmlEdit::StringArray{"a", "b"})); }), false, false},
        {"label line count", edit([](XmlEdit& e) { e.setPrintLabelStringLine(2); }), false, false},
    };
    for (const Case& c : cases) {
        auto stored = newEdit();
        // Gives the starting scale a width of 0.0, so that the row from 0.0 to -0.0 changes
        // nothing but the sign. Trim values are compared more strictly: there the same change does
        // remove the RIP data.
        stored->setScale(shared(DimDouble(0.0, 50.0)));
        c.change.stored(*stored);
        // Cloned after the stored change, so both documents start out equal. A clone has arrays
        // and records of its own; with a shared array, a row that changes an entry in place would
        // change the stored side too and find no difference.
        auto edited = std::dynamic_pointer_cast<XmlEdit>(stored->clone());
        ASSERT_TRUE(edited);
        c.change.edited(*edited);
        // The edited document is asked and the stored one is the argument. Swapping them would
        // reverse the rows that depend on direction, such as tiling on and off.
        EXPECT_EQ(edited->shouldRemoveRippedFile(*stored), c.rip) << c.what;
        EXPECT_EQ(edited->shouldRemoveTileFiles(*stored), c.tile) << c.what;
    }
}

// Contrasts two ways of taking over a condition. copy() hands over the values together with the
// objects behind them; copyForPrinterChange() does the same except for scaling, rotation, mirror,
// reverse, trims, edges and the cut line, which stay as the job had them.
TEST_F(XmlEditTest, CopySharesEverythingAndPrinterChangeKeepsTheJobsGeometry)
{
    auto condition = everything();
    condition->setXmlPath(path("cond/EditParam.xml"));

    // copy: every value, shared.
    auto job = newEdit();
    condition->copy(job.get());
    EXPECT_TRUE(job->equals(condition.get()));
    // Equal addresses: after copy() both documents refer to one scale object, and a change made in
    // place through either is seen by both. Code that needs independent documents has to use
    // clone().
    EXPECT_EQ(job->getScale(), condition->getScale());
    EXPECT_EQ(job->getTileRotates(), condition->getTileRotates());
    EXPECT_EQ(job->getXmlPath(), condition->getXmlPath());

    // copyForPrinterChange: the job keeps its own geometry and takes the rest.
    job = newEdit();
    // An older version on the target, to show that the version comes from the condition along with
    // the settings and does not stay with the job.
    job->set_VERSION("1.05");
    job->setRotate(90);
    job->setMirror(true);
    job->setScaling(true);
    job->setScaleFixedRatio(true);
    job->setScale(shared(DimDouble(10, 20)));
    job->setTrimLeft(7.0);
    job->setEdgeBottom(3.0);
    job->setPrintCutline(false);
    // Keeps the job's own objects at hand, so that the test can check that the very same ones are
    // still in place and were not replaced by equal copies.
    const XmlEdit::DimRef ownScale = job->getScale();
    const XmlEdit::DimRef ownRatio = job->getScaleRatio();
    condition->copyForPrinterChange(job.get());
    EXPECT_EQ(job->getRotate(), 90);
    EXPECT_EQ(job->getMirror(), true);
    EXPECT_EQ(job->getScaling(), true);
    EXPECT_EQ(job->getScaleFixedRatio(), true);
    // Not set on the job, so this is its default; the condition has true. The job's value is kept
    // whether somebody chose it or not.
    EXPECT_EQ(job->getReverse(), false);
    EXPECT_EQ(job->getScale(), ownScale);
    EXPECT_EQ(job->getScaleRatio(), ownRatio);
    EXPECT_EQ(job->getTrimLeft(), 7.0);
    EXPECT_EQ(job->getTrimRight(), 0.0);
    EXPECT_EQ(job->getEdgeBottom(), 3.0);
    EXPECT_EQ(job->getPrintCutline(), false);
    EXPECT_EQ(job->get_VERSION(), "2.02");
    EXPECT_EQ(job->getXmlPath(), condition->getXmlPath());
    for (const Accessor& a : accessors()) {
        // The sixteen properties that stay with the job, written as stored names. Anything outside
        // this set is expected to come from the condition, so a new property counts as taken over
        // unless it is added here.
        static const QSet<QString> own = {"rotate", "mirror", "scaling", "scaleFixedRatio", "scale", "scaleRatio",
                                          "reverse", "trimTop", "trimLeft", "trimBottom", "trimRight", "edgeTop",
                                          "edgeLeft", "edgeBottom", "edgeRight", "printCutline"};
        if (own.contains(a.name)) continue;
        EXPECT_TRUE(table().get(*job, a.name).equals(table().get(*condition, a.name))) << a.name;
    }
    EXPECT_EQ(job->getCutSearchPosition(), condition->getCutSearchPosition());   // shared

    // Onto itself nothing changes; a null target or one of another class is refused before
    // anything is copied.
    condition->copyForPrinterChange(condition.get());
    condition->copy(condition.get());
    // Compared with a newly built document, because comparing the condition with itself could not
    // show a value lost while copying onto itself.
    EXPECT_TRUE(condition->equals(everything().get()));
    EXPECT_THROW(condition->copyForPrinterChange(nullptr), cmn::InternalError);
    EXPECT_THROW(condition->copy(nullptr), cmn::InternalError);
    rip::XmlPrint print;
    EXPECT_THROW(condition->copyForPrinterChange(&print), cmn::InternalError);
    EXPECT_THROW(condition->copy(&print), cmn::InternalError);
    // The refused calls had a document of another class as target. Its version is still absent, so
    // the class was checked before the first value was written.
    EXPECT_TRUE(print.get_VERSION().isNull());
}

// Changes the clone's records and arrays in place and then looks at the original, which finds
// sharing that a comparison right after cloning could not show.
TEST_F(XmlEditTest, CloneHasItsOwnRecordsAndArraysButSharesTheLabelLines)
{
    auto e = everything();
    // The printer is a binding of the document and not a stored property, so equals() says nothing
    // about it and the clone is asked for it separately.
    e->setPrinter(PRINTER);
    auto c = std::dynamic_pointer_cast<XmlEdit>(e->clone());
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->equals(e.get()));
    EXPECT_EQ(c->getPrinterNo(), PRINTER);

    // Ten objects are changed, one for each record or array that a clone has to own. A property
    // held by reference that is added later needs a line in this block too.
    c->getScale()->setWidth(1.0);
    c->getScaleRatio()->setHeight(1.0);
    (*c->getTileScanPositions())[0] = 1.0;
    (*c->getTileFeedPositions())[0] = 1.0;
    c->getTilePrintTile()->append(QPoint(9, 9));
    c->getTileWorkSize()->setX(1.0);
    (*c->getTileRotates())[0][1] = 0;
    (*c->getSpecialInkEmphasisMaxDensity())[0] = 1;
    (*c->getSpecialColorCompositionDensity())[0] = 1;
    (*c->getCutSearchPosition())[0] = 1;
    EXPECT_TRUE(e->equals(everything().get())) << "a change in the clone reached the original";

    (*c->getPrintLabelString())[0] = "changed";
    // The label lines are the exception: the clone refers to the same array, so a line changed
    // through it is changed in the original. Whoever wants different lines has to set a new array
    // and not write into the old one.
    EXPECT_EQ(e->getPrintLabelString()->at(0), "changed");
}

// Each group method writes its own settings into another document and leaves the rest. The target
// starts with defaults and the source differs from them, so a default found afterwards shows that
// the property is outside the group.
TEST_F(XmlEditTest, GroupCopies)
{
    auto source = everything();

    // Basics: scaling, fixed ratio, rotation, mirror, reverse, cut line and the scale ratio.
    auto t = newEdit();
    source->applyBasics(*t);
    EXPECT_EQ(t->getRotate(), 270);
    EXPECT_EQ(t->getMirror(), true);
    EXPECT_EQ(t->getReverse(), true);
    EXPECT_EQ(t->getScaling(), true);
    EXPECT_EQ(t->getScaleFixedRatio(), false);
    EXPECT_EQ(t->getPrintCutline(), true);
    EXPECT_EQ(*t->getScaleRatio(), DimDouble(250.0, 75.0));
    // The values are equal but the objects are not: a group copy, unlike copy(), must not tie the
    // target to later changes of the source.
    EXPECT_NE(t->getScaleRatio(), source->getScaleRatio());
    // The size stays at its default of 0 by 0; the basics carry the ratio, here 250 by 75, but not
    // the size.
    EXPECT_EQ(*t->getScale(), DimDouble(0.0, 0.0));
    EXPECT_EQ(t->getTrimLeft(), 0.0);
    EXPECT_EQ(t->getCutFile(), "");

    // Cut: everything but the cut line, arrays of its own.
    t = newEdit();
    source->applyCut(*t);
    EXPECT_EQ(t->getPrintCutline(), false);
    EXPECT_EQ(t->getCutFile(), "Vinyl");
    EXPECT_EQ(t->getCutApproximationType(), 1);
    EXPECT_EQ(*t->getCutSearchPosition(), (IntArray{3, 5}));
    EXPECT_NE(t->getCutSearchPosition(), source->getCutSearchPosition());

    // Special colours: not the automatic white and discharge.
    t = newEdit();
    source->applySpecialColorAdjust(*t);
    EXPECT_EQ(t->getAutoWhiteComposition(), 0);
    EXPECT_EQ(t->getAutoWhiteCompositionOrder(), 0);
    EXPECT_EQ(t->getAutoDischargeComposition(), 0);
    EXPECT_EQ(t->getSpecialInkEmphasisRgbPoint(), 192);
    EXPECT_EQ(*t->getSpecialColorCompositionDensity(), (IntArray{255, std::nullopt, 17}));
    EXPECT_NE(t->getSpecialInkEmphasisMaxDensity(), source->getSpecialInkEmphasisMaxDensity());
    // This source has both density arrays absent, which is their default. The target, filled by
    // the copy before, has to lose its array and not keep the old one, so absence is copied like a
    // value.
    auto noArrays = newEdit();
    noArrays->applySpecialColorAdjust(*t);
    EXPECT_FALSE(t->getSpecialInkEmphasisMaxDensity());

    // Colour matching: the profiles but not the adjustment sets.
    t = newEdit();
    source->applyColorMatching(*t);
    EXPECT_EQ(t->getColorMaching(), false);
    EXPECT_EQ(t->getImageIntent(), 3);
    EXPECT_EQ(t->getRenderingMode(), 2);
    EXPECT_EQ(t->getRgbProfileCode(), 3);
    EXPECT_EQ(t->getCmykProfileName(), "Coated CMYK");
    EXPECT_EQ(t->getColorAdjustFile(), "");
    // A source without a profile name leaves the target its own profile.
    auto noProfile = newEdit();
    // Has a code but no name, and the name is what identifies a profile. The target keeps code 3
    // and its name together; taking over 8 alone would leave a pair that does not match.
    noProfile->setRgbProfileCode(8);
    noProfile->applyColorMatching(*t);
    EXPECT_EQ(t->getRgbProfileCode(), 3);
    EXPECT_EQ(t->getRgbProfileName(), "sRGB Work");
    // Two warnings, one for RGB and one for CMYK, both from the source without names. The first
    // copy had both names and adds none.
    EXPECT_EQ(i_warnings->of(XmlEdit::LOG_NO_PROFILE_TO_APPLY).size(), 2);

    // Label: the thirteen settings but not the lines.
    t = newEdit();
    source->applyLabelPrint(*t);
    EXPECT_EQ(t->getLabelPrint(), true);
    EXPECT_EQ(t->getLabelSize(), 3.0);
    EXPECT_EQ(t->getRemark(), true);
    EXPECT_EQ(t->getRecital(), source->getRecital());
    EXPECT_EQ(t->getPrintLabelStringLine(), 0);
    EXPECT_EQ(*t->getPrintLabelString(), XmlEdit::StringArray{""});
}

// Repeats the rules of the copy and clone tests as loops over the accessor list. A new property is
// covered as soon as it has a row there, and it fails here if it is held by reference but not
// named in the set below.
TEST_F(XmlEditTest, EveryPropertyIsCopiedAndClonedAsDocumented)
{
    // Over the whole property list: the records and arrays a document holds by reference, and
    // the job's own geometry that a printer change leaves with the job.
    static const QSet<QString> byReference = {
        "scale", "scaleRatio", "tileScanPositions", "tileFeedPositions", "tilePrintTile", "tileWorkSize",
        "tileRotates", "specialInkEmphasisMaxDensity", "specialColorCompositionDensity", "cutSearchPosition",
        "printLabelString"};
    static const QSet<QString> jobsOwn = {"rotate", "mirror", "scaling", "scaleFixedRatio", "scale", "scaleRatio",
                                          "reverse", "trimTop", "trimLeft", "trimBottom", "trimRight", "edgeTop",
                                          "edgeLeft", "edgeBottom", "edgeRight", "printCutline"};
    auto source = everything();
    auto copied = newEdit();
    source->copy(copied.get());
    auto job = newEdit();
    // Taken before the printer change, because that call overwrites the job and its former values
    // could not be compared afterwards.
    const auto before = std::dynamic_pointer_cast<XmlEdit>(job->clone());
    source->copyForPrinterChange(job.get());
    auto cloned = std::dynamic_pointer_cast<XmlEdit>(source->clone());
    ASSERT_TRUE(before && cloned);

    for (const Accessor& a : accessors()) {
        const XmlValue value = table().get(*source, a.name);
        // The address of the source's object, or null for a plain value. The source outlives the
        // loop and is not changed in it, so the address stays valid.
        const void* mine = a.heldObject(*source);
        EXPECT_EQ(mine != nullptr, byReference.contains(a.name)) << a.name;
        // copy: the value itself.
        EXPECT_TRUE(table().get(*copied, a.name).equals(value)) << a.name << ": copy";
        // For plain values both sides are null and the check holds trivially; for records and
        // arrays it demands the very same object.
        EXPECT_EQ(a.heldObject(*copied), mine) << a.name << ": copy shares";
        // copyForPrinterChange: the value itself, or the job's own.
        const bool own = jobsOwn.contains(a.name);
        EXPECT_TRUE(table().get(*job, a.name).equals(own ? table().get(*before, a.name) : value))
            << a.name << ": printer change";
        // Needed because plain values answer null on both sides: for rotate the addresses would
        // count as equal, although the job is expected to keep its own.
        if (mine) {
            EXPECT_EQ(a.heldObject(*job) == mine, !own) << a.name << ": printer change shares";
        }
        // clone: an equal value in objects of its own; the label lines are rebuilt before every
        // RIP, and a clone shares them.
        EXPECT_TRUE(table().get(*cloned, a.name).equals(value)) << a.name << ": clone";
        // The same guard for the clone. Two null addresses would otherwise look like a shared
        // object for each plain value.
        if (mine) {
            EXPECT_EQ(a.heldObject(*cloned) == mine, QLatin1String(a.name) == QLatin1String("printLabelString"))
                << a.name << ": clone shares";
        }
    }
}

// Stored files byte for byte against the files in golden/: a document with every property set,
// a new one with its defaults, one that holds only a few properties (the rest absent), one that
// took a printer change; a copy and a clone of the full one write the full one's file.
//
// A deliberate change of the format is taken over by running the test once with
// TOVRA_WRITE_GOLDEN=1, which writes the files it made into golden/, and reviewing the diff.
TEST_F(XmlEditTest, StoredFilesStayByteForByte)
{
    // Adds the two extreme doubles to the full document, so that the way such numbers are written
    // is fixed by the reference file too. It builds a new document on each call, which keeps the
    // rows independent.
    const auto full = [] {
        auto e = everything();
        e->setTrimTop(std::numeric_limits<double>::denorm_min());
        e->setEdgeTop(-std::numeric_limits<double>::max());
        return e;
    };
    // Starts from a bare document without setDefaults(), so properties that are not set here are
    // absent from the file. It fixes how absence is written next to an empty array and a table row
    // whose first entry is absent.
    const auto sparse = [] {
        auto e = std::make_shared<XmlEdit>();
        e->set_VERSION(XmlEdit::MY_VERSION);
        e->setRotate(90);
        e->setScale(shared(DimDouble(210.0, 297.0)));
        e->setTileRotates(shared(XmlEdit::TileRotateTable{{std::nullopt, 90}}));
        e->setCutFile(QString(""));
        e->setRecital(QString(""));
        e->setPrintLabelString(shared(XmlEdit::StringArray{}));
        return e;
    };
    // Mixes two sources in one file: the geometry is the job's, partly set here and partly
    // default, and the remaining settings are those of the full document. The full document may go
    // at the end of the call, since the job holds shared references to what it took.
    const auto printerChange = [full] {
        auto job = newEdit();
        job->setRotate(180);
        job->setScale(shared(DimDouble(10.0, 20.0)));
        job->setTrimLeft(7.0);
        job->setPrintCutline(false);
        full()->copyForPrinterChange(job.get());
        return job;
    };
    struct Case {
        const char* golden;
        std::function<std::shared_ptr<XmlEdit>()> make;
    };
    // Three rows name the same reference file. The copy and the clone have to produce the file of
    // the full document, so a value that either loses shows up as a difference in the text.
    const Case cases[] = {
        {"EditParam-full.xml", full},
        {"EditParam-new.xml", [] { return newEdit(); }},
        {"EditParam-sparse.xml", sparse},
        {"EditParam-printerChange.xml", printerChange},
        {"EditParam-full.xml", [full] { auto t = newEdit(); full()->copy(t.get()); return t; }},
        {"EditParam-full.xml", [full] { return std::dynamic_pointer_cast<XmlEdit>(full()->clone()); }},
    };
    // Lies in the source tree and not in the test's own directory, since the reference files are
    // kept with the sources.
    const QString golden = testsupport::sourceDir() + QStringLiteral("/tests/rip/properties/documents/golden/");
    QSet<QString> written;
    int n = 0;
    for (const Case& c : cases) {
        const std::shared_ptr<XmlEdit> e = c.make();
        ASSERT_TRUE(e) << c.golden;
        // The file name is the same in each row, so every row gets a numbered directory of its
        // own, starting with 1.
        const QString p = path(QStringLiteral("%1/EditParam.xml").arg(++n));
        // The numbered directory does not exist yet and has to be made before the document is
        // saved into it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(p).path()));
        ASSERT_TRUE(e->saveProperty(p)) << c.golden;
        const QByteArray made = testsupport::readFile(p);
        // An empty result would compare equal to a reference file that is itself empty or could
        // not be read, so it is refused before the comparison.
        ASSERT_FALSE(made.isEmpty()) << c.golden;
        // Written once a name: the copy and the clone are compared with the full document's file.
        if (qEnvironmentVariableIsSet("TOVRA_WRITE_GOLDEN") && !written.contains(c.golden)) {
            // Happens before the comparison, so in this mode the first row of a name agrees with
            // what it has just written. The rows for the copy and the clone are still compared
            // with the full document's file and can fail.
            ASSERT_TRUE(testsupport::writeFile(golden + c.golden, made));
            written.insert(c.golden);
        }
        EXPECT_EQ(QString::fromUtf8(made), QString::fromUtf8(testsupport::readFile(golden + c.golden))) << c.golden;
    }
}
