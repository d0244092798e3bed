/*
 * Tests the values of a job's edit and print documents against fixed limits and turns the first
 * bad one into a localized message; a null QString means nothing was refused. Lengths are table
 * driven: an entry pairs a getter with its limits and a predicate telling whether the document
 * uses that length, and one template walks the edit table and the print table alike. Copies,
 * lengths and tiles are combined by jobRefusal, while the print lengths and the scale are separate
 * checks that callers have to run themselves. Nothing is stored between calls and the documents
 * are only read.
 */
#include "rip/properties/EditValueCheck.h"

#include "platform/include/KivEngine.h"
#include "rip/literal/LimitLiteral.h"
#include "rip/localize/LiteralLocalizer.h"
#include "rip/localize/MsgLocalizer.h"
#include "rip/properties/XmlDeviceRecords.h"
#include "rip/properties/XmlEdit.h"
#include "rip/properties/XmlPrint.h"
#include "rip/properties/XmlSpool.h"

#include <QLocale>

#include <cmath>

namespace rip {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

using LL = LimitLiteral;

// The table walk calls the predicate without a null test, so a length that applies unconditionally
// still needs a function here.
bool always(const XmlEdit&) { return true; }
bool copiesBySpace(const XmlEdit& e)
{
    // A single copy has no neighbour, so its spacing is not looked at. An absent count reads as 1
    // and an absent way as 0. This predicate and copiesByPitch test the same field for different
    // ways, so a job has its spaces or its pitches checked, not both.
    return e.getDuplicateCount().value_or(1) > 1 && e.getDuplicateIntervalWay().value_or(0) == XmlEdit::IDX_DUP_WAY_MARGIN;
}
bool copiesByPitch(const XmlEdit& e)
{
    return e.getDuplicateCount().value_or(1) > 1 && e.getDuplicateIntervalWay().value_or(0) == XmlEdit::IDX_DUP_WAY_PITCH;
}
bool pagesNested(const XmlEdit& e) { return e.getPageNest().value_or(false); }
bool registerMarks(const XmlEdit& e)
{
    // An absent shape counts as switched off, so size and line width left in the document without
    // a shape cannot block the job.
    return e.getRegisterMarkShape().value_or(XmlEdit::IDX_REG_MARK_SHAPE_OFF) != XmlEdit::IDX_REG_MARK_SHAPE_OFF;
}
bool paneled(const XmlEdit& e) { return e.getPanelType().value_or(XmlEdit::IDX_PANEL_OFF) != XmlEdit::IDX_PANEL_OFF; }
bool sealed(const XmlEdit& e) { return e.getPanelType().value_or(XmlEdit::IDX_PANEL_OFF) == XmlEdit::IDX_PANEL_SEAL; }
bool tiled(const XmlEdit& e) { return e.getTiling().value_or(false); }
// The cut file's name is the switch for all cut lengths: with an empty name, withdrawal and
// outer-frame values are ignored even if their own flags are set.
bool cut(const XmlEdit& e) { return !e.getCutFile().isEmpty(); }
bool headWithdrawn(const XmlEdit& e) { return cut(e) && e.getCutHeadWithdrawal().value_or(false); }
bool outerFrameCut(const XmlEdit& e) { return cut(e) && e.getCutOuterFrameCut().value_or(false); }

// The longest a pitch can be: the largest job and the largest space after it.
constexpr double MAX_PITCH = LL::MAX_JOB_SCALE + LL::MAX_JOB_COPY_MARGIN_SCAN;

// A length of a document that reaches the engines, with the literal key of its name, its
// limits and when the job uses it.
template <class Doc>
struct Length
{
    // A key and not the text itself: it is looked up only when a message is built, so the table
    // holds no localized strings.
    const char* name;
    // Pointer to a const getter of Doc. No value means the document does not hold the length,
    // which passes.
    std::optional<double> (Doc::*get)() const;
    double min;
    double max;
    bool (*used)(const Doc&);
};

// The edit document's lengths. Trims, tile sizes and the longest pitch have no widget limit of
// their own above: they are held to the largest job.
const Length<XmlEdit> c_editLengths[] = {
    {"q001", &XmlEdit::getTrimTop, 0.0, LL::MAX_JOB_SCALE, always},
    {"q002", &XmlEdit::getTrimLeft, 0.0, LL::MAX_JOB_SCALE, always},
    {"q003", &XmlEdit::getTrimBottom, 0.0, LL::MAX_JOB_SCALE, always},
    {"q004", &XmlEdit::getTrimRight, 0.0, LL::MAX_JOB_SCALE, always},
    {"q005", &XmlEdit::getEdgeTop, LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND, always},
    {"q006", &XmlEdit::getEdgeLeft, LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND, always},
    {"q007", &XmlEdit::getEdgeBottom, LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND, always},
    {"q008", &XmlEdit::getEdgeRight, LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND, always},
    {"q009", &XmlEdit::getRegisterMarkSize, LL::MIN_REGISTER_MARK_SIZE, LL::MAX_REGISTER_MARK_SIZE, registerMarks},
    {"q010", &XmlEdit::getRegisterMarkLineWidth, LL::MIN_REGISTER_MARK_WIDTH, LL::MAX_REGISTER_MARK_WIDTH, registerMarks},
    {"q011", &XmlEdit::getDuplicateMarginScan, LL::MIN_JOB_COPY_MARGIN_SCAN, LL::MAX_JOB_COPY_MARGIN_SCAN, copiesBySpace},
    {"q012", &XmlEdit::getDuplicateMarginFeed, LL::MIN_JOB_COPY_MARGIN_FEED, LL::MAX_JOB_COPY_MARGIN_FEED, copiesBySpace},
    {"q013", &XmlEdit::getDuplicatePitchScan, 0.0, MAX_PITCH, copiesByPitch},
    {"q014", &XmlEdit::getDuplicatePitchFeed, 0.0, MAX_PITCH, copiesByPitch},
    {"q015", &XmlEdit::getPageMarginScan, LL::MIN_ALIGN_MARGIN_SCAN, LL::MAX_ALIGN_MARGIN_SCAN, pagesNested},
    {"q016", &XmlEdit::getPageMarginFeed, LL::MIN_ALIGN_MARGIN_FEED, LL::MAX_ALIGN_MARGIN_FEED, always},
    {"q017", &XmlEdit::getPanelScanSize, LL::MIN_PANELING_SIZE_SCAN, LL::MAX_PANELING_SIZE_SCAN, paneled},
    {"q018", &XmlEdit::getPanelFeedSize, LL::MIN_PANELING_SIZE_FEED, LL::MAX_PANELING_SIZE_FEED, paneled},
    {"q019", &XmlEdit::getSealMarginScan, LL::MIN_PANELING_SEAL_MARGIN_SCAN, LL::MAX_PANELING_SEAL_MARGIN_SCAN, sealed},
    {"q020", &XmlEdit::getSealMarginFeed, LL::MIN_PANELING_SEAL_MARGIN_FEED, LL::MAX_PANELING_SEAL_MARGIN_FEED, sealed},
    {"q021", &XmlEdit::getTileOverlap, 0.0, LL::MAX_OVERLAP, tiled},
    {"q022", &XmlEdit::getTileCornerFeedOut, LL::MIN_CORNER, LL::MAX_CORNER, tiled},
    {"q023", &XmlEdit::getTileCornerScanOut, LL::MIN_CORNER, LL::MAX_CORNER, tiled},
    {"q024", &XmlEdit::getTileCornerFeedIn, LL::MIN_CORNER, LL::MAX_CORNER, tiled},
    {"q025", &XmlEdit::getTileCornerScanIn, LL::MIN_CORNER, LL::MAX_CORNER, tiled},
    {"q026", &XmlEdit::getTileEdgeTop, LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND, tiled},
    {"q027", &XmlEdit::getTileEdgeLeft, LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND, tiled},
    {"q028", &XmlEdit::getTileEdgeBottom, LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND, tiled},
    {"q029", &XmlEdit::getTileEdgeRight, LL::MIN_EDGE_EXTEND, LL::MAX_EDGE_EXTEND, tiled},
    {"q030", &XmlEdit::getCutMaxCutLen, LL::MIN_MAX_CUT_LENGTH, LL::MAX_MAX_CUT_LENGTH, cut},
    {"q031", &XmlEdit::getCutHeadWithdrawalScanOffset, LL::MIN_HEAD_WITHDRAWAL_OFFSET, LL::MAX_HEAD_WITHDRAWAL_OFFSET, headWithdrawn},
    {"q032", &XmlEdit::getCutHeadWithdrawalFeedOffset, LL::MIN_HEAD_WITHDRAWAL_OFFSET, LL::MAX_HEAD_WITHDRAWAL_OFFSET, headWithdrawn},
    {"q033", &XmlEdit::getCutOuterFrameCutOffset, LL::MIN_CUT_OFFSET, LL::MAX_CUT_OFFSET, outerFrameCut},
};
// The print document's lengths: the feed after the print is 0 (none) by default, below the
// least the widget takes.
bool anyPrint(const XmlPrint&) { return true; }
const Length<XmlPrint> c_printLengths[] = {
    {"q036", &XmlPrint::getBeforeMargin, LL::MIN_BEFORE_MARGIN, LL::MAX_BEFORE_MARGIN, anyPrint},
    {"q037", &XmlPrint::getAfterMargin, LL::MIN_AFTER_MARGIN, LL::MAX_AFTER_MARGIN, anyPrint},
    {"q038", &XmlPrint::getAfterFeed, 0.0, LL::MAX_AFTER_FEED, anyPrint},
};

// The literal keys of a tile column's width and a tile row's height ({0} the column or row).
constexpr const char* TILE_COLUMN = "q034";
constexpr const char* TILE_ROW = "q035";

QString mm(double v)
{
    // Ten significant digits in the default locale hide binary noise: 0.1 + 0.2 is shown as 0.3,
    // not as 0.30000000000000004.
    return QLocale().toString(v, 'g', 10);
}

QString lengthText(const QString& name, double v, double min, double max, const QString& jobName)
{
    return MsgLocalizer::getInstance().getFormatString(L(EditValueCheck::MSG_LENGTH),
                                                       QVariantList{jobName, name, mm(v), mm(min), mm(max)});
}

// The first length of the table that the document uses outside its limits.
template <class Doc, size_t N>
QString firstBeyond(const Doc& doc, const Length<Doc> (&lengths)[N], const QString& jobName)
{
    // Table order decides which length is reported when several are out of range, so moving an
    // entry changes what the operator sees first.
    for (const Length<Doc>& l : lengths) {
        const std::optional<double> v = (doc.*l.get)();
        // Both limits are allowed values. The range test is written as a negation so that NaN, for
        // which every comparison is false, is refused as well; v < min || v > max would let it
        // through. The predicate comes last and is asked only about values already found out of
        // range.
        if (v && !(*v >= l.min && *v <= l.max) && l.used(doc))
            return lengthText(LiteralLocalizer::getInstance().getString(L(l.name)), *v, l.min, l.max, jobName);
    }
    return QString();
}

// The first of the tile widths (or heights) in use outside 0 to the largest job.
QString tileSizeRefusal(const XmlEdit::DoubleArrayRef& sizes, qint32 inUse, const char* name, const QString& jobName)
{
    if (!sizes)
        return QString();
    // Only entries that are both in use and present are read. With 3 columns in use and 5 stored
    // widths the last two are ignored; with 3 in use and 2 stored, two are tested. A count of zero
    // or less tests nothing.
    for (qint32 i = 0; i < std::min<qint32>(inUse, qint32(sizes->size())); ++i) {
        const std::optional<double> v = sizes->at(i);
        // The same negated form as in firstBeyond, so NaN is refused here too. The message counts
        // from 1: index 0 is named as column or row 1.
        if (v && !(*v >= 0.0 && *v <= LL::MAX_JOB_SCALE))
            return lengthText(LiteralLocalizer::getInstance().getFormatString(L(name), QString::number(i + 1)), *v, 0.0,
                              LL::MAX_JOB_SCALE, jobName);
    }
    return QString();
}

} // namespace

QString EditValueCheck::copyRefusal(qint64 copies, const QString& jobName)
{
    if (copies >= LimitLiteral::MIN_JOB_COPY && copies <= LimitLiteral::MAX_JOB_COPY)
        return QString();
    return MsgLocalizer::getInstance().getFormatString(L(MSG_COPY_COUNT), jobName, QString::number(copies));
}

QString EditValueCheck::copyRefusal(const XmlEdit& edit, const QString& jobName)
{
    // A document without a copy count is treated as asking for the smallest allowed number and so
    // passes.
    return copyRefusal(edit.getDuplicateCount().value_or(LimitLiteral::MIN_JOB_COPY), jobName);
}

QString EditValueCheck::lengthRefusal(const XmlEdit& edit, const QString& jobName)
{
    const QString length = firstBeyond(edit, c_editLengths, jobName);
    // One return for two cases: a refusal already found, or the null text of a job without tiling,
    // whose stored tile sizes do not matter.
    if (!length.isNull() || !tiled(edit))
        return length;
    const QString columns = tileSizeRefusal(edit.getTileScanPositions(), edit.getTileScanDivision().value_or(0), TILE_COLUMN, jobName);
    // Heights are tested only once all widths have passed, so a bad column is reported before a
    // bad row.
    return columns.isNull() ? tileSizeRefusal(edit.getTileFeedPositions(), edit.getTileFeedDivision().value_or(0), TILE_ROW, jobName)
                            : columns;
}

QString EditValueCheck::printLengthRefusal(const XmlPrint& print, const QString& jobName)
{
    return firstBeyond(print, c_printLengths, jobName);
}

QString EditValueCheck::tileRefusal(const XmlEdit& edit, const QString& jobName)
{
    if (!tiled(edit))
        return QString();
    MsgLocalizer& msg = MsgLocalizer::getInstance();
    // Held in 64 bits because the product is compared below: 65536 by 65536 tiles is 4294967296,
    // which does not fit in 32 bits. An absent division becomes 0 and is refused as not divided.
    const qint64 across = edit.getTileScanDivision().value_or(0);
    const qint64 along = edit.getTileFeedDivision().value_or(0);
    // Has to come before the product test: 0 by 500, or a negative division, gives a product that
    // would pass the upper limit.
    if (across <= 0 || along <= 0)
        return msg.getFormatString(L(MSG_NOT_DIVIDED), jobName);
    if (across * along > qint64(LL::MAX_TILE))
        return msg.getFormatString(L(MSG_TILE_COUNT), jobName, QString::number(across), QString::number(along));
    const XmlEdit::TileListRef printed = edit.getTilePrintTile();
    if (!printed || printed->isEmpty())
        return msg.getFormatString(L(MSG_NO_PRINT_TILE), jobName);
    return QString();
}

QString EditValueCheck::jobRefusal(const XmlEdit& edit, const QString& jobName)
{
    // The braced list is built before the loop starts, so all three checks run even if the first
    // refuses; the order only selects which text is returned.
    for (const QString& refusal : {copyRefusal(edit, jobName), lengthRefusal(edit, jobName), tileRefusal(edit, jobName)})
        if (!refusal.isNull())
            return refusal;
    return QString();
}

QString EditValueCheck::scaleRefusal(const XmlEdit& edit, const XmlPrint& print, const XmlSpool* spool,
                                     qint64 maxPagePixels, const QString& jobName)
{
    const qint32 scanDpi = print.queryIntegerDeviceProfileAttribute(L(IfXmlDeviceProfile::SCAN_RESOLUTION));
    const qint32 feedDpi = print.queryIntegerDeviceProfileAttribute(L(IfXmlDeviceProfile::FEED_RESOLUTION));
    if (scanDpi <= 0 || feedDpi <= 0)
        return QString();
    // As the RIP hands the scale on: the output size in dots when it has both sides, else the
    // ratios, which the engine applies to the page as the file gives it.
    const qint64 sizeScan = edit.queryScaleScan(scanDpi);
    const qint64 sizeFeed = edit.queryScaleFeed(feedDpi);
    // True for quarter turns such as 90, 270 or -90, false for 0 and 180. Scan and feed then trade
    // places, so that width and height are those of the page before it is rotated.
    const bool turned = edit.getRotate().value_or(0) % 180 != 0;
    double width = 0.0;
    double height = 0.0;
    // The size counts only with both sides above zero; with just one of them the ratios are used
    // instead.
    if (sizeScan > 0 && sizeFeed > 0) {
        width = double(turned ? sizeFeed : sizeScan);
        height = double(turned ? sizeScan : sizeFeed);
    } else {
        const double ratioScan = edit.queryScaleScanRatio();
        const double ratioFeed = edit.queryScaleFeedRatio();
        // Negated so that a NaN ratio is refused along with zero and negative ones. This needs no
        // page size and therefore comes before the spool test.
        if (!(ratioScan > 0) || !(ratioFeed > 0))
            return MsgLocalizer::getInstance().getFormatString(L(MSG_SCALE), jobName, platform::kivrefusal::scaleNotAboveZero());
        if (!spool)
            return QString();
        const cmn::DimDouble page = spool->queryPaperSizeMm();
        // Ratios are percentages, so this is dots per inch after scaling. A 210 mm wide page at
        // 300 dpi and 50 % gives 150 dots per inch, and 210 / 25.4 * 150 rounds to 1240 dots.
        const double dotsScan = (turned ? feedDpi * ratioFeed : scanDpi * ratioScan) / 100.0;
        const double dotsFeed = (turned ? scanDpi * ratioScan : feedDpi * ratioFeed) / 100.0;
        // A tiny page or ratio could round to 0 dots; it is raised to 1 so that neither side
        // vanishes from the product.
        width = std::max(1.0, std::round(page.getWidth() / 25.4 * dotsScan));
        height = std::max(1.0, std::round(page.getHeight() / 25.4 * dotsFeed));
    }
    // Multiplied as doubles, so two huge sides cannot overflow an integer. A page with exactly
    // maxPagePixels pixels is still accepted.
    if (!(width * height > double(maxPagePixels)))
        return QString();
    return MsgLocalizer::getInstance().getFormatString(
        L(MSG_SCALE), jobName,
        platform::kivrefusal::pageBeyondPixelLimit(1, qint64(width), qint64(height), scanDpi, feedDpi, maxPagePixels));
}

} // namespace rip
