#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/IfProfileCodeConverter.h"
#include "rip/properties/XmlStores.h"

#include <QList>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace rip {

class IfXmlDeviceProfile;
class IfXmlModel;
class JobDir;
class PrinterEnv;
class XmlPrint;

// The edit parameter document "EditParam.xml" of a job folder or a print condition: what the
// operator decides about one job's image before it is ripped (rotation, mirror, scale, trims and
// edges; copies, pages, panels, seals and register marks; tiling; colour matching and the
// adjustment sets; special-colour composition; cutting; the job label). Bound to a printer,
// through which the adjustment-set stores of that printer's model turn set names into paths.
//
// Every property may be absent (a fresh document holds none); the accessors hand out and keep
// the held objects themselves: a record or array taken from the document and changed in place
// changes the document. copy() and copyForPrinterChange() share these objects with the target;
// clone() gives the clone its own copies (the label lines excepted).
//
// Directions: scan runs across the media (x, width), feed along it (y, height). Trims, edges and
// tile rectangles are measured in the output image (after mirror, rotation and scaling), x from
// its right side and y from its bottom side. Tile columns count from the right, rows from the
// bottom; the (column, row) forms take 0-based indices, the point forms 1-based tile numbers.
//
// The engine callbacks (query...) answer plain values; a length kept in mm is answered as whole
// dots at the resolution the engine passes. An absent value (a document whose upgrade stopped
// early) is answered with its default, and the application log says so once per property.
class XmlEdit final : public AbPrnDependXmlProperty, public IfProfileCodeConverter {
public:
    using OptInt = std::optional<qint32>;
    using OptDouble = std::optional<double>;
    using OptBool = std::optional<bool>;
    using DimRef = std::shared_ptr<cmn::DimDouble>;
    using RectRef = std::shared_ptr<cmn::RectDouble>;
    using IntArray = QList<std::optional<qint32>>;
    using IntArrayRef = std::shared_ptr<IntArray>;
    using DoubleArray = QList<std::optional<double>>;
    using DoubleArrayRef = std::shared_ptr<DoubleArray>;
    using StringArray = QList<QString>;
    using StringArrayRef = std::shared_ptr<StringArray>;
    using TileList = QList<QPoint>;
    using TileListRef = std::shared_ptr<TileList>;
    using TileRotateTable = QList<IntArray>;   // [column][row]
    using TileRotateTableRef = std::shared_ptr<TileRotateTable>;

    static constexpr const char* MY_FILE_NAME = "EditParam.xml";
    static constexpr const char* MY_VERSION = "2.02";

    static constexpr qint32 IDX_ROTATE_0 = 0;
    static constexpr qint32 IDX_ROTATE_90 = 90;
    static constexpr qint32 IDX_ROTATE_180 = 180;
    static constexpr qint32 IDX_ROTATE_270 = 270;
    static constexpr qint32 IDX_REG_MARK_SHAPE_OFF = 0;
    static constexpr qint32 IDX_REG_MARK_SHAPE_OUTSIDE = 1;
    static constexpr qint32 IDX_REG_MARK_SHAPE_INSIDE = 2;
    static constexpr qint32 IDX_DUP_WAY_MARGIN = 0;
    static constexpr qint32 IDX_DUP_WAY_PITCH = 1;
    static constexpr qint32 IDX_PANEL_OFF = 0;
    static constexpr qint32 IDX_PANEL_A = 1;
    static constexpr qint32 IDX_PANEL_B = 2;
    static constexpr qint32 IDX_PANEL_C = 3;
    static constexpr qint32 IDX_PANEL_SEAL = 4;
    static constexpr qint32 IDX_PANEL_WAY_SIZE = 0;
    static constexpr qint32 IDX_PANEL_WAY_NUM = 1;
    static constexpr qint32 IDX_TILE_PRINT_RB_LT = 0;
    static constexpr qint32 IDX_TILE_PRINT_LB_RT = 1;
    static constexpr qint32 IDX_TILE_PRINT_RT_LB = 2;
    static constexpr qint32 IDX_TILE_PRINT_LT_RB = 3;
    static constexpr qint32 IDX_TILE_PRINT_SPECIFY = 4;
    static constexpr qint32 MAX_TILE_DIV = 30;
    static constexpr qint32 IDX_RENDERING_8BIT = 1;
    static constexpr qint32 IDX_RENDERING_16BIT = 2;
    static constexpr qint32 IDX_MCH_GRAY = 1;
    static constexpr qint32 IDX_MCH_ICM = 2;
    static constexpr qint32 IDX_INTNT_PERCEPTUAL = 1;
    static constexpr qint32 IDX_INTNT_SATURATION = 2;
    static constexpr qint32 IDX_INTNT_RELATIVE = 3;
    static constexpr qint32 IDX_INTNT_ABSOLUTE = 4;
    static constexpr qint32 IDX_INTNT_GLAYBALANCE = 5;
    static constexpr qint32 SAVE_OFF = 0;
    static constexpr qint32 SAVE_BLACK = 1;
    static constexpr qint32 SAVE_YELLOW = 2;
    static constexpr qint32 SAVE_MAGENTA = 4;
    static constexpr qint32 SAVE_CYAN = 8;
    static constexpr qint32 IDX_AUTO_WHITE_OFF = 0;
    static constexpr qint32 IDX_AUTO_WHITE_WHOLE = 1;
    static constexpr qint32 IDX_AUTO_WHITE_VALID = 2;
    static constexpr qint32 IDX_COMPOSITE_WHITE_COLOR = 0;
    static constexpr qint32 IDX_COMPOSITE_COLOR_WHITE = 1;
    static constexpr qint32 IDX_AUTO_DISCHARGE_OFF = 0;
    static constexpr qint32 IDX_AUTO_DISCHARGE_WHOLE = 1;
    static constexpr qint32 IDX_AUTO_DISCHARGE_VALID = 2;
    static constexpr qint32 IDX_AUTO_SPECIAL_WHOLE = 1;
    static constexpr qint32 IDX_AUTO_SPECIAL_VALID = 2;
    static constexpr qint32 IDX_AUTO_CLEAR_WHOLE = 1;
    static constexpr qint32 IDX_AUTO_CLEAR_VALID = 2;
    static constexpr double IDX_SMALL = 1.5;
    static constexpr double IDX_MIDDLE = 2.0;
    static constexpr double IDX_LARGE = 3.0;

    // Log texts.
    static constexpr const char* LOG_ABSENT = "EditParam \"{0}\" is absent (stored version {1}); its default is used.";
    static constexpr const char* LOG_BAD_SET_NAME = "EditParam \"{0}\" refused as a file name: [{1}] [{2}]";
    static constexpr const char* LOG_NO_PROFILE_TO_APPLY =
        "EditParam: the {0} input profile has no name; the target keeps its own.";

    // Only the class version; every property absent, no printer bound.
    XmlEdit();
    XmlEdit(const XmlEdit& other) = default;

    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

    // --- the document as a whole
    // copy(target), inherited, writes the stored version, the path and every property into
    // target (an XmlEdit; "BUG(Null copy)", "BUG(Different copy)"), sharing the values.
    // The stored version and path, then every property but the job's own basic geometry
    // (rotation, mirror, scaling, fixed ratio, scale, scale ratio, reverse, trims, edges and the
    // cut-line switch): the target keeps those. Values are shared.
    void copyForPrinterChange(cmn::Copiable* target) const;
    // Every property compared in document order, the profile and adjustment-set names ignoring
    // case; the profile codes (and the stored version) are not compared.
    bool equals(const AbXmlProperty* other) const override;
    // Whether the RIP data (tile files) of the job stop matching when stored is replaced by this
    // edited document.
    bool shouldRemoveRippedFile(const XmlEdit& stored) const;
    bool shouldRemoveTileFiles(const XmlEdit& stored) const;
    // Stores the input-profile codes the profile controllers give for the stored names; true
    // when a code changed.
    bool convertProfileCode() override;
    bool isFiniteOnly() const override { return true; }
    // The tile divisions held within 0 to MAX_TILE_DIV (the position arrays have 30 entries).
    QStringList _keepLimits() override;

    // Group copies: this document's values of one group written into target as values of its
    // own (records and arrays copied; absent stays absent).
    void applyBasics(XmlEdit& target) const;
    void applyColorMatching(XmlEdit& target) const;
    void applySpecialColorAdjust(XmlEdit& target) const;
    void applyCut(XmlEdit& target) const;
    void applyLabelPrint(XmlEdit& target) const;

    // --- rotation, mirror, reverse, scale, trims and edges
    OptInt getRotate() const;
    OptBool getMirror() const;
    OptBool getReverse() const;
    OptBool getScaling() const;
    OptBool getScaleFixedRatio() const;
    DimRef getScale() const;
    DimRef getScaleRatio() const;
    OptDouble getTrimTop() const;
    OptDouble getTrimLeft() const;
    OptDouble getTrimBottom() const;
    OptDouble getTrimRight() const;
    OptDouble getEdgeTop() const;
    OptDouble getEdgeLeft() const;
    OptDouble getEdgeBottom() const;
    OptDouble getEdgeRight() const;
    void setRotate(const OptInt& v);
    void setMirror(const OptBool& v);
    void setReverse(const OptBool& v);
    void setScaling(const OptBool& v);
    void setScaleFixedRatio(const OptBool& v);
    void setScale(const DimRef& v);
    void setScaleRatio(const DimRef& v);
    void setTrimTop(const OptDouble& v);
    void setTrimLeft(const OptDouble& v);
    void setTrimBottom(const OptDouble& v);
    void setTrimRight(const OptDouble& v);
    void setEdgeTop(const OptDouble& v);
    void setEdgeLeft(const OptDouble& v);
    void setEdgeBottom(const OptDouble& v);
    void setEdgeRight(const OptDouble& v);

    // Trimmed size: scale minus the two trims of the direction; extended: plus the two edges.
    double calcTrimedScanMm() const;
    double calcTrimedFeedMm() const;
    double calcExtendedScanMm() const;
    double calcExtendedFeedMm() const;
    // The trim of a side of the source image (before mirror, rotation and scaling), mm at 100 %;
    // 0.0 for a rotation other than 0, 90, 180 or 270.
    double getOrgTrimTop() const;
    double getOrgTrimLeft() const;
    double getOrgTrimBottom() const;
    double getOrgTrimRight() const;
    // The sides of an image, as the trims name them.
    enum Side { TOP, LEFT, BOTTOM, RIGHT };
    // The output side a side of the source image ends up on after the mirror (which swaps left
    // and right) and the rotation; false, and output unchanged, for a rotation other than 0, 90,
    // 180 or 270. The one table every trim at 100 % goes through.
    static bool mapSourceSide(qint32 rotate, bool mirror, Side source, Side& output);
    // The same for this document's rotation and mirror.
    bool queryOutputSide(Side source, Side& output) const { return _outputSide(source, output); }
    // The output trim of a side (absent while the document holds none).
    OptDouble getTrim(Side side) const;
    void setTrim(Side side, const OptDouble& v);
    // Sets the output trim that corresponds to a source-image trim; nothing for another rotation.
    void setOrgImageTrimTop(double mm);
    void setOrgImageTrimLeft(double mm);
    void setOrgImageTrimBottom(double mm);
    void setOrgImageTrimRight(double mm);

    qint32 queryRotate() const;
    qint32 queryMirror() const;
    qint32 queryReverse() const;
    qint32 queryScaling() const;
    qint32 queryScaleScan(qint32 dpi) const;
    qint32 queryScaleFeed(qint32 dpi) const;
    double queryScaleScanRatio() const;
    double queryScaleFeedRatio() const;
    // 1 when a trim is not 0.0 (-0.0 counts as 0.0, NaN as not 0.0).
    qint32 queryTriming() const;
    // The kept rectangle from the bottom-right corner: right and bottom trim lines from their own
    // sides; the left trim line from the right side, the top trim line from the bottom side.
    qint32 queryTrimRight(qint32 dpi) const;
    qint32 queryTrimBottom(qint32 dpi) const;
    qint32 queryTrimLeft(qint32 dpi) const;
    qint32 queryTrimTop(qint32 dpi) const;
    qint32 queryEdgeExtending() const;
    qint32 queryEdgeTop(qint32 dpi) const;
    qint32 queryEdgeLeft(qint32 dpi) const;
    qint32 queryEdgeBottom(qint32 dpi) const;
    qint32 queryEdgeRight(qint32 dpi) const;

    // --- register marks, copies, pages, panels and seals
    OptInt getRegisterMarkShape() const;
    OptDouble getRegisterMarkSize() const;
    OptDouble getRegisterMarkLineWidth() const;
    OptInt getDuplicateCount() const;
    OptInt getDuplicateScanCount() const;
    OptBool getDuplicateNest() const;
    OptInt getDuplicateIntervalWay() const;
    OptDouble getDuplicateMarginScan() const;
    OptDouble getDuplicateMarginFeed() const;
    OptDouble getDuplicatePitchScan() const;
    OptDouble getDuplicatePitchFeed() const;
    OptBool getPageNest() const;
    OptInt getPageScanCount() const;
    OptDouble getPageMarginScan() const;
    OptDouble getPageMarginFeed() const;
    OptInt getPanelType() const;
    OptInt getPanelOffsetChild() const;
    OptInt getPanelOffsetMother() const;
    OptInt getPanelSizeWay() const;
    OptDouble getPanelScanSize() const;
    OptDouble getPanelFeedSize() const;
    OptInt getPanelScanCounts() const;
    OptInt getPanelFeedCounts() const;
    OptInt getSealCounts() const;
    OptInt getSealScanCounts() const;
    OptDouble getSealMarginScan() const;
    OptDouble getSealMarginFeed() const;
    OptBool getSealReferenceLine() const;
    void setRegisterMarkShape(const OptInt& v);
    void setRegisterMarkSize(const OptDouble& v);
    void setRegisterMarkLineWidth(const OptDouble& v);
    void setDuplicateCount(const OptInt& v);
    void setDuplicateScanCount(const OptInt& v);
    void setDuplicateNest(const OptBool& v);
    void setDuplicateIntervalWay(const OptInt& v);
    void setDuplicateMarginScan(const OptDouble& v);
    void setDuplicateMarginFeed(const OptDouble& v);
    void setDuplicatePitchScan(const OptDouble& v);
    void setDuplicatePitchFeed(const OptDouble& v);
    void setPageNest(const OptBool& v);
    void setPageScanCount(const OptInt& v);
    void setPageMarginScan(const OptDouble& v);
    void setPageMarginFeed(const OptDouble& v);
    void setPanelType(const OptInt& v);
    void setPanelOffsetChild(const OptInt& v);
    void setPanelOffsetMother(const OptInt& v);
    void setPanelSizeWay(const OptInt& v);
    void setPanelScanSize(const OptDouble& v);
    void setPanelFeedSize(const OptDouble& v);
    void setPanelScanCounts(const OptInt& v);
    void setPanelFeedCounts(const OptInt& v);
    void setSealCounts(const OptInt& v);
    void setSealScanCounts(const OptInt& v);
    void setSealMarginScan(const OptDouble& v);
    void setSealMarginFeed(const OptDouble& v);
    void setSealReferenceLine(const OptBool& v);

    // Every paneling and seal property back to its default (paneling off).
    void initPaneling();

    qint32 queryDuplicate() const;
    qint32 queryDuplicateScanCount() const;
    qint32 queryDuplicateNest() const;
    qint32 queryDuplicateIntervalWay() const;
    qint32 queryDuplicateMarginScan(qint32 dpi) const;
    qint32 queryDuplicateMarginFeed(qint32 dpi) const;
    qint32 queryDuplicatePitchScan(qint32 dpi) const;
    qint32 queryDuplicatePitchFeed(qint32 dpi) const;
    qint32 queryPageNest() const;
    qint32 queryPageScanCount() const;
    qint32 queryPageMarginScan(qint32 dpi) const;
    qint32 queryPageMarginFeed(qint32 dpi) const;
    // The paneling pattern code (4 for a seal sheet), not a switch.
    qint32 queryPaneling() const;
    qint32 queryPanelSizeWay() const;
    qint32 queryPanelScanSize(qint32 dpi) const;
    qint32 queryPanelFeedSize(qint32 dpi) const;
    qint32 queryPanelScanCounts() const;
    qint32 queryPanelFeedCounts() const;
    qint32 queryPanelOffsetChild() const;
    qint32 queryPanelOffsetMother() const;
    qint32 querySealCounts() const;
    qint32 querySealScanCounts() const;
    qint32 querySealMarginScan(qint32 dpi) const;
    qint32 querySealMarginFeed(qint32 dpi) const;
    qint32 querySealReferenceLine() const;
    qint32 queryRegisterMarkShape() const;
    qint32 queryRegisterMarkSizeScan(qint32 dpi) const;
    qint32 queryRegisterMarkSizeFeed(qint32 dpi) const;
    qint32 queryRegisterMarkLineWidthScan(qint32 dpi) const;
    qint32 queryRegisterMarkLineWidthFeed(qint32 dpi) const;

    // --- tiling
    OptBool getTiling() const;
    OptInt getTileScanDivision() const;
    OptInt getTileFeedDivision() const;
    DoubleArrayRef getTileScanPositions() const;
    DoubleArrayRef getTileFeedPositions() const;
    OptInt getTilePrintOrder() const;
    TileListRef getTilePrintTile() const;
    RectRef getTileWorkSize() const;
    OptDouble getTileScanInterval() const;
    OptDouble getTileFeedInterval() const;
    OptBool getTilePrintNumber() const;
    OptBool getTilePrintOverlapLine() const;
    OptDouble getTileOverlap() const;
    OptBool getTileOverlapTop() const;
    OptBool getTileOverlapLeft() const;
    OptBool getTileOverlapBottom() const;
    OptBool getTileOverlapRight() const;
    OptDouble getTileCornerFeedOut() const;
    OptDouble getTileCornerScanOut() const;
    OptDouble getTileCornerFeedIn() const;
    OptDouble getTileCornerScanIn() const;
    OptDouble getTileEdgeTop() const;
    OptDouble getTileEdgeLeft() const;
    OptDouble getTileEdgeBottom() const;
    OptDouble getTileEdgeRight() const;
    OptBool getTileFreeLocation() const;
    TileRotateTableRef getTileRotates() const;
    OptBool getTileReverseEvenColumn() const;
    void setTiling(const OptBool& v);
    void setTileScanDivision(const OptInt& v);
    void setTileFeedDivision(const OptInt& v);
    void setTileScanPositions(const DoubleArrayRef& v);
    void setTileFeedPositions(const DoubleArrayRef& v);
    void setTilePrintOrder(const OptInt& v);
    void setTilePrintTile(const TileListRef& v);
    void setTileWorkSize(const RectRef& v);
    void setTileScanInterval(const OptDouble& v);
    void setTileFeedInterval(const OptDouble& v);
    void setTilePrintNumber(const OptBool& v);
    void setTilePrintOverlapLine(const OptBool& v);
    void setTileOverlap(const OptDouble& v);
    void setTileOverlapTop(const OptBool& v);
    void setTileOverlapLeft(const OptBool& v);
    void setTileOverlapBottom(const OptBool& v);
    void setTileOverlapRight(const OptBool& v);
    void setTileCornerFeedOut(const OptDouble& v);
    void setTileCornerScanOut(const OptDouble& v);
    void setTileCornerFeedIn(const OptDouble& v);
    void setTileCornerScanIn(const OptDouble& v);
    void setTileEdgeTop(const OptDouble& v);
    void setTileEdgeLeft(const OptDouble& v);
    void setTileEdgeBottom(const OptDouble& v);
    void setTileEdgeRight(const OptDouble& v);
    void setTileFreeLocation(const OptBool& v);
    void setTileRotates(const TileRotateTableRef& v);
    void setTileReverseEvenColumn(const OptBool& v);

    // Every tiling property back to its default; the print list and the rotation table absent.
    void initTiling();

    // The tile operations take the tile's rotation itself, or (column, row) and that tile's
    // entry of the rotation table, or a 1-based tile number. A column or row outside the arrays
    // throws std::out_of_range; a missing rotation table or tile size std::logic_error.
    cmn::RectDouble getRotatedTileRect(qint32 column, qint32 row, qint32 rotation) const;
    cmn::RectDouble getRotatedTileRect(qint32 column, qint32 row) const;
    cmn::RectDouble getRotatedTileRect(const QPoint& tile) const;
    cmn::RectDouble getRotatedTileWorkRect(qint32 rotation) const;
    cmn::RectDouble getRotatedTileWorkRect(qint32 column, qint32 row) const;
    cmn::RectDouble getRotatedTileWorkRect(const QPoint& tile) const;
    double getTileRotatedCornerFeedIn(qint32 rotation) const;
    double getTileRotatedCornerFeedIn(qint32 column, qint32 row) const;
    double getTileRotatedCornerFeedIn(const QPoint& tile) const;
    double getTileRotatedCornerFeedOut(qint32 rotation) const;
    double getTileRotatedCornerFeedOut(qint32 column, qint32 row) const;
    double getTileRotatedCornerFeedOut(const QPoint& tile) const;
    double getTileRotatedCornerScanIn(qint32 rotation) const;
    double getTileRotatedCornerScanIn(qint32 column, qint32 row) const;
    double getTileRotatedCornerScanIn(const QPoint& tile) const;
    double getTileRotatedCornerScanOut(qint32 rotation) const;
    double getTileRotatedCornerScanOut(qint32 column, qint32 row) const;
    double getTileRotatedCornerScanOut(const QPoint& tile) const;
    bool getTileRotatedOverlapTop(qint32 column, qint32 row, qint32 rotation) const;
    bool getTileRotatedOverlapTop(qint32 column, qint32 row) const;
    bool getTileRotatedOverlapTop(const QPoint& tile) const;
    bool getTileRotatedOverlapLeft(qint32 column, qint32 row, qint32 rotation) const;
    bool getTileRotatedOverlapLeft(qint32 column, qint32 row) const;
    bool getTileRotatedOverlapLeft(const QPoint& tile) const;
    bool getTileRotatedOverlapBottom(qint32 column, qint32 row, qint32 rotation) const;
    bool getTileRotatedOverlapBottom(qint32 column, qint32 row) const;
    bool getTileRotatedOverlapBottom(const QPoint& tile) const;
    bool getTileRotatedOverlapRight(qint32 column, qint32 row, qint32 rotation) const;
    bool getTileRotatedOverlapRight(qint32 column, qint32 row) const;
    bool getTileRotatedOverlapRight(const QPoint& tile) const;
    // The tile's rotated rectangle grown by the overlap on each of its flagged sides, as far as
    // the work area reaches: the part of the image that the tile's print holds.
    cmn::RectDouble getRotatedTileImageRect(qint32 column, qint32 row) const;
    cmn::RectDouble getRotatedTileImageRect(const QPoint& tile) const;

    qint32 queryTiling() const;
    qint32 queryTileScanDivision() const;
    qint32 queryTileFeedDivision() const;
    qint32 queryTileScanPosition(qint32 column, qint32 row, qint32 dpi) const;
    // getRotatedTileImageRect in dots, measured as the tile rectangle's queries measure.
    qint32 queryTileImageScanPosition(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileImageFeedPosition(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileImageScanSize(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileImageFeedSize(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileFeedPosition(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileScanSize(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileFeedSize(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileRotatedScaleScan(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileRotatedScaleFeed(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileRotate(qint32 column, qint32 row) const;
    // (tile rotation + "rotate") modulo 360, the remainder taking the sign of the sum.
    qint32 queryTileFinalRotate(qint32 column, qint32 row) const;
    qint32 queryTileOverlapScan(qint32 dpi) const;
    qint32 queryTileOverlapFeed(qint32 dpi) const;
    qint32 queryTileOverlapTop(qint32 column, qint32 row) const;
    qint32 queryTileOverlapLeft(qint32 column, qint32 row) const;
    qint32 queryTileOverlapBottom(qint32 column, qint32 row) const;
    qint32 queryTileOverlapRight(qint32 column, qint32 row) const;
    qint32 queryTileCornerFeedIn(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileCornerFeedOut(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileCornerScanIn(qint32 column, qint32 row, qint32 dpi) const;
    qint32 queryTileCornerScanOut(qint32 column, qint32 row, qint32 dpi) const;
    // The bottom edge for row 0 and the top edge for the top row; 0 for every other row.
    qint32 queryTileEdgeBottom(qint32 row, qint32 dpi) const;
    qint32 queryTileEdgeTop(qint32 row, qint32 dpi) const;
    qint32 queryTilePrintNumber() const;
    qint32 queryTilePrintOverlapLine() const;
    qint32 queryTileFreeLocation() const;

    // --- colour matching and adjustment sets
    OptInt getRenderingMode() const;
    OptBool getColorMaching() const;
    OptInt getIllustMatching() const;
    OptInt getImageMatching() const;
    OptInt getIllustIntent() const;
    OptInt getImageIntent() const;
    OptBool getRgbMatching() const;
    OptBool getCmykMatching() const;
    OptInt getRgbProfileCode() const;
    OptInt getCmykProfileCode() const;
    QString getRgbProfileName() const;
    QString getCmykProfileName() const;
    OptInt getIllustSaveColor() const;
    OptInt getImageSaveColor() const;
    OptBool getIllustSaveSecondaryColor() const;
    OptBool getImageSaveSecondaryColor() const;
    QString getColorAdjustFile() const;
    QString getSeparationAdjustFile() const;
    QString getColorReplaceFile() const;
    QString getSpecialColorAdjustFile() const;
    void setRenderingMode(const OptInt& v);
    void setColorMaching(const OptBool& v);
    void setIllustMatching(const OptInt& v);
    void setImageMatching(const OptInt& v);
    void setIllustIntent(const OptInt& v);
    void setImageIntent(const OptInt& v);
    void setRgbMatching(const OptBool& v);
    void setCmykMatching(const OptBool& v);
    void setRgbProfileCode(const OptInt& v);
    void setCmykProfileCode(const OptInt& v);
    void setRgbProfileName(const QString& v);
    void setCmykProfileName(const QString& v);
    void setIllustSaveColor(const OptInt& v);
    void setImageSaveColor(const OptInt& v);
    void setIllustSaveSecondaryColor(const OptBool& v);
    void setImageSaveSecondaryColor(const OptBool& v);
    void setColorAdjustFile(const QString& v);
    void setSeparationAdjustFile(const QString& v);
    void setColorReplaceFile(const QString& v);
    void setSpecialColorAdjustFile(const QString& v);
    // Code and name of an input profile together.
    void setRgbProfile(const OptInt& code, const QString& name);
    void setCmykProfile(const OptInt& code, const QString& name);

    // The input profile of the stored name: its file exists / it is installed (an absent or empty
    // name has neither, a name that cannot be a file name has no file).
    bool isExistRgbProfile() const;
    bool isExistCmykProfile() const;
    bool isInstalledRgbProfile() const;
    bool isInstalledCmykProfile() const;
    // Whether the named set can be found for the print document's device profile (and special
    // ink set); true for an empty name. A name that cannot be a file name answers false.
    bool isExistColorAdjustFile(const XmlPrint& print) const;
    bool isExistSeparationAdjustFile(const XmlPrint& print) const;
    bool isExistColorReplaceFile(const XmlPrint& print) const;
    // Also true when the print document has no special colour set.
    bool isExistSpecialColorAdjustFile(const XmlPrint& print) const;

    qint32 queryColorMaching() const;
    // The intent when the object kind is matched by profile, otherwise 5 (gray balance).
    qint32 queryIllustIntent() const;
    qint32 queryImageIntent() const;
    // The profile name while its kind is matched, otherwise null.
    QString queryRgbProfile() const;
    QString queryCmykProfile() const;
    qint32 queryIllustSaveColor() const;
    qint32 queryImageSaveColor() const;
    qint32 queryIllustSaveSecondaryColor() const;
    qint32 queryImageSaveSecondaryColor() const;
    qint32 queryRenderingMode() const;
    // Full paths of the sets' files (formed whether or not they exist); null for no set (an
    // empty name, special colour set code 0) and for a name that cannot be a file name.
    QString queryColorAdjustFilePath(const QString& deviceProfileName) const;
    QString querySeparationAdjustFilePath(const QString& deviceProfileName) const;
    QString queryColorReplaceFilePath(const QString& deviceProfileName, qint32 specialInksetCode) const;
    QString querySpecialColorAdjustFilePath(qint32 specialColorsetCode) const;

    // --- special-colour composition
    OptInt getAutoWhiteComposition() const;
    OptInt getAutoWhiteCompositionOrder() const;
    OptInt getAutoDischargeComposition() const;
    OptBool getSpecialInkEmphasis() const;
    IntArrayRef getSpecialInkEmphasisMaxDensity() const;
    OptInt getSpecialInkEmphasisCmykPoint() const;
    OptInt getSpecialInkEmphasisRgbPoint() const;
    OptBool getSpecialColorComposition() const;
    OptInt getSpecialColorCompositionArea() const;
    OptBool getClearComposition() const;
    OptInt getClearCompositionArea() const;
    IntArrayRef getSpecialColorCompositionDensity() const;
    void setAutoWhiteComposition(const OptInt& v);
    void setAutoWhiteCompositionOrder(const OptInt& v);
    void setAutoDischargeComposition(const OptInt& v);
    void setSpecialInkEmphasis(const OptBool& v);
    void setSpecialInkEmphasisMaxDensity(const IntArrayRef& v);
    void setSpecialInkEmphasisCmykPoint(const OptInt& v);
    void setSpecialInkEmphasisRgbPoint(const OptInt& v);
    void setSpecialColorComposition(const OptBool& v);
    void setSpecialColorCompositionArea(const OptInt& v);
    void setClearComposition(const OptBool& v);
    void setClearCompositionArea(const OptInt& v);
    void setSpecialColorCompositionDensity(const IntArrayRef& v);

    qint32 queryAutoWhiteComposition() const;
    qint32 queryAutoWhiteCompositionOrder() const;
    qint32 queryAutoDischargeComposition() const;
    qint32 querySpecialInkEmphasis() const;
    // New plain arrays of the densities (empty while absent; an absent entry answers 0).
    QList<qint32> querySpecialInkEmphasisMaxDensity() const;
    qint32 querySpecialInkEmphasisCmykPoint() const;
    qint32 querySpecialInkEmphasisRgbPoint() const;
    qint32 querySpecialColorComposition() const;
    qint32 querySpecialColorCompositionArea() const;
    qint32 queryClearComposition() const;
    qint32 queryClearCompositionArea() const;
    QList<qint32> querySpecialColorCompositionDensity() const;

    // --- cut
    OptBool getPrintCutline() const;
    QString getCutFile() const;
    OptInt getCutDetectMark() const;
    OptInt getCutRepeatScanCounts() const;
    OptInt getCutRepeatFeedCounts() const;
    OptInt getCutRepeatCounts() const;
    IntArrayRef getCutSearchPosition() const;
    OptBool getCutAutoCut() const;
    OptDouble getCutMaxCutLen() const;
    OptBool getCutDetailCut() const;
    OptBool getCutHeadWithdrawal() const;
    OptInt getCutHeadWithdrawalScan() const;
    OptInt getCutHeadWithdrawalFeed() const;
    OptDouble getCutHeadWithdrawalScanOffset() const;
    OptDouble getCutHeadWithdrawalFeedOffset() const;
    OptBool getCutOrgRenewal() const;
    OptBool getCutOuterFrameCut() const;
    QString getCutOuterFrameCutTool() const;
    OptInt getCutOuterFrameCutSpeed() const;
    OptInt getCutOuterFrameCutPress() const;
    OptDouble getCutOuterFrameCutOffset() const;
    OptBool getCutSort() const;
    OptBool getCutSheetFeed() const;
    OptInt getCutApproximationType() const;
    void setPrintCutline(const OptBool& v);
    void setCutFile(const QString& v);
    void setCutDetectMark(const OptInt& v);
    void setCutRepeatScanCounts(const OptInt& v);
    void setCutRepeatFeedCounts(const OptInt& v);
    void setCutRepeatCounts(const OptInt& v);
    void setCutSearchPosition(const IntArrayRef& v);
    void setCutAutoCut(const OptBool& v);
    void setCutMaxCutLen(const OptDouble& v);
    void setCutDetailCut(const OptBool& v);
    void setCutHeadWithdrawal(const OptBool& v);
    void setCutHeadWithdrawalScan(const OptInt& v);
    void setCutHeadWithdrawalFeed(const OptInt& v);
    void setCutHeadWithdrawalScanOffset(const OptDouble& v);
    void setCutHeadWithdrawalFeedOffset(const OptDouble& v);
    void setCutOrgRenewal(const OptBool& v);
    void setCutOuterFrameCut(const OptBool& v);
    void setCutOuterFrameCutTool(const QString& v);
    void setCutOuterFrameCutSpeed(const OptInt& v);
    void setCutOuterFrameCutPress(const OptInt& v);
    void setCutOuterFrameCutOffset(const OptDouble& v);
    void setCutSort(const OptBool& v);
    void setCutSheetFeed(const OptBool& v);
    void setCutApproximationType(const OptInt& v);

    // The cut-line set can be found; true for an empty name, false for a name that cannot be a
    // file name.
    bool isExistCutFile() const;

    qint32 queryPrintCutline() const;
    // Full path of the cut-line set; null for an empty name or one that cannot be a file name.
    QString queryCutFilePath() const;
    qint32 queryCutDetectMark() const;
    qint32 queryCutRepeatScanCounts() const;
    qint32 queryCutRepeatFeedCounts() const;
    qint32 queryCutRepeatCounts() const;
    // A new plain array of the two search positions.
    QList<qint32> queryCutSearchPosition() const;
    qint32 queryCutAutoCut() const;
    double queryCutMaxCutLen() const;
    qint32 queryCutDetailCut() const;
    qint32 queryCutHeadWithdrawal() const;
    qint32 queryCutHeadWithdrawalScan() const;
    qint32 queryCutHeadWithdrawalFeed() const;
    double queryCutHeadWithdrawalScanOffset() const;
    double queryCutHeadWithdrawalFeedOffset() const;
    qint32 queryCutOrgRenewal() const;
    qint32 queryCutOuterFrameCut() const;
    QString queryCutOuterFrameCutTool() const;
    qint32 queryCutOuterFrameCutSpeed() const;
    qint32 queryCutOuterFrameCutPress() const;
    double queryCutOuterFrameCutOffset() const;
    qint32 queryCutSort() const;
    qint32 queryCutSheetFeed() const;
    qint32 queryCutApproximationType() const;

    // --- job label
    OptBool getLabelPrint() const;
    OptDouble getLabelSize() const;
    OptBool getPrintDate() const;
    OptBool getPrintFileName() const;
    OptBool getImageEditParm() const;
    OptBool getPrintMode() const;
    OptBool getDeviceAdjustParm() const;
    OptBool getColorMatchingParm() const;
    OptBool getColorAdjustName() const;
    OptBool getColorReplaceName() const;
    OptBool getSpecialColorName() const;
    OptBool getRemark() const;
    QString getRecital() const;
    OptInt getPrintLabelStringLine() const;
    StringArrayRef getPrintLabelString() const;
    void setLabelPrint(const OptBool& v);
    void setLabelSize(const OptDouble& v);
    void setPrintDate(const OptBool& v);
    void setPrintFileName(const OptBool& v);
    void setImageEditParm(const OptBool& v);
    void setPrintMode(const OptBool& v);
    void setDeviceAdjustParm(const OptBool& v);
    void setColorMatchingParm(const OptBool& v);
    void setColorAdjustName(const OptBool& v);
    void setColorReplaceName(const OptBool& v);
    void setSpecialColorName(const OptBool& v);
    void setRemark(const OptBool& v);
    void setRecital(const QString& v);
    void setPrintLabelStringLine(const OptInt& v);
    void setPrintLabelString(const StringArrayRef& v);

    // Builds the label lines from this document's label settings, the layout's print document,
    // the job folder and the job's printer, stores them and their count and has dir save the
    // edit document. Nothing changes while the job is paneled or its label is off. A failed
    // look-up (device profile, halftone group, device-adjustment set) throws before anything is
    // stored (cmn::AbnormalReturnException).
    void createLabelPrintInfo(const XmlPrint& print, JobDir& dir, const PrinterEnv& printer);

    qint32 queryIsPrintLabelString() const;
    double queryPrintLabelCharacterScan() const;
    double queryPrintLabelCharacterFeed() const;
    qint32 queryPrintLabelStringLine() const;
    // The stored lines themselves.
    StringArrayRef queryPrintLabelString() const;

    const XmlClass& xmlClass() const override { return xmlTable(); }
    static const XmlTable<XmlEdit>& xmlTable();

protected:
    void _setDefaults() override;
    void _versionChange(const QString& oldVersion, const QString& newVersion) override;

private:
    // The label lines in the order added, each distinct text once.
    using LabelLines = QStringList;
    void _createBasicLabel(const XmlPrint& print, const PrinterEnv& printer, LabelLines& set) const;
    void _createPrintDateLabel(LabelLines& set) const;
    void _createFileNameLabel(JobDir& dir, LabelLines& set) const;
    void _createImageEditParmLabel(LabelLines& set) const;
    void _createPrintModeLabel1(const XmlPrint& print, JobDir& dir, const PrinterEnv& printer, LabelLines& set) const;
    void _createPrintModeLabel2(const XmlPrint& print, JobDir& dir, const PrinterEnv& printer, LabelLines& set) const;
    void _createDeviceAdjustParmLabel(const XmlPrint& print, JobDir& dir, const PrinterEnv& printer,
                                      LabelLines& set) const;
    void _createColorMatchingBasicParmLabel(LabelLines& set) const;
    void _createColorMatchingIllustParmLabel(LabelLines& set) const;
    void _createColorMatchingImageParmLabel(LabelLines& set) const;
    void _createColorAdjustNameLabel(LabelLines& set) const;
    void _createColorReplaceNameLabel(LabelLines& set) const;
    void _createSpecialColorNameLabel(LabelLines& set) const;
    void _createRecitalLabel(LabelLines& set) const;
    static void _createLabel(LabelLines& set, const QString& line);
    // The illustration or image colour-matching line of a matching method, intent and
    // preserved colours.
    static QString _colorMatchingObjectLine(const char* caption, qint32 matching, qint32 intent, qint32 saveColor);
    // The device profile of the print document's code for the job's printer; throws when none.
    static std::shared_ptr<const IfXmlDeviceProfile> _labelProfile(const XmlPrint& print, JobDir& dir);
    // The printer's model set; throws when it has none.
    static std::shared_ptr<const IfXmlModel> _labelModel(const PrinterEnv& printer);

    // Upgrade steps; _upTo_1_07 answers false when an input-profile name cannot be derived,
    // which ends the upgrade.
    void _upTo_1_02();
    void _upTo_1_03();
    bool _upTo_1_07();
    void _upTo_1_10();
    void _initPaneling();
    void _initTiling();

    // The value of a member, or, while it is absent, its default (logged once per property).
    template <class M> M _held(const M& member) const;
    qint32 _int(const OptInt& member) const;
    double _dbl(const OptDouble& member) const;
    bool _bool(const OptBool& member) const;
    qint32 _flag(const OptBool& member) const { return _bool(member) ? 1 : 0; }
    qint32 _dot(const OptDouble& member, qint32 dpi) const;
    cmn::DimDouble _dim(const DimRef& member) const;
    cmn::RectDouble _rect(const RectRef& member) const;
    QList<qint32> _plain(const IntArrayRef& member) const;
    // The stored name of a member of this document (for log lines).
    QString _nameOf(const void* member) const;
    // A stored name and the group folder it is looked up in can be joined to folders; a refused
    // pair is logged with the property.
    bool _isUsableFileName(const QString& member, const QString& name, const QString& group) const;
    // The property compare and the invalidation walk.
    bool _isStale(const XmlEdit& stored, unsigned kind) const;
    // A set of the named member: exists answers for a usable name; an empty name exists.
    bool _isExistSet(const QString& member, const QString& group,
                     const std::function<bool(const QString& name)>& exists) const;
    // The path of the named member's set in the printer's store for a usable name (null for an
    // empty one); the name is read under the document's lock. The group is the device profile
    // of the set's folder (empty for sets that have none).
    QString _setPath(const QString& member, const QString& group, IfXmlStores::Set set, qint32 code) const;
    // 1 when one of the values is not 0.0.
    qint32 _anyNonZero(std::initializer_list<const OptDouble*> members) const;

    OptDouble& _trim(Side side);
    const OptDouble& _trim(Side side) const;
    double _sideFactor(Side outputSide) const;
    bool _outputSide(Side sourceSide, Side& outputSide) const;
    double _getOrgTrim(Side sourceSide) const;
    void _setOrgImageTrim(Side sourceSide, double mm);

    qint32 _tileRotation(qint32 column, qint32 row) const;
    cmn::RectDouble _tileRect(qint32 column, qint32 row) const;
    cmn::RectDouble _turn(const cmn::RectDouble& r, qint32 rotation) const;
    bool _tileOverlaps(qint32 column, qint32 row, qint32 rotation, Side turnedSide) const;
    double _turnedCorner(qint32 rotation, const OptDouble& own, const OptDouble& other) const;

    mutable QSet<QString> i_sAbsentLogged;   // properties whose absence was logged

    // Rotation, mirror, reverse and scale; trims and edges.
    OptInt i_nRotate;
    OptBool i_bMirror;
    OptBool i_bReverse;
    OptBool i_bScaling;
    OptBool i_bScaleFixedRatio;
    DimRef i_dmScale;
    DimRef i_dmScaleRatio;
    OptDouble i_dTrimTop;
    OptDouble i_dTrimLeft;
    OptDouble i_dTrimBottom;
    OptDouble i_dTrimRight;
    OptDouble i_dEdgeTop;
    OptDouble i_dEdgeLeft;
    OptDouble i_dEdgeBottom;
    OptDouble i_dEdgeRight;
    // Register marks, copies, pages, panels and seals.
    OptInt i_nRegisterMarkShape;
    OptDouble i_dRegisterMarkSize;
    OptDouble i_dRegisterMarkLineWidth;
    OptInt i_nDuplicateCount;
    OptInt i_nDuplicateScanCount;
    OptBool i_bDuplicateNest;
    OptInt i_nDuplicateIntervalWay;
    OptDouble i_dDuplicateMarginScan;
    OptDouble i_dDuplicateMarginFeed;
    OptDouble i_dDuplicatePitchScan;
    OptDouble i_dDuplicatePitchFeed;
    OptBool i_bPageNest;
    OptInt i_nPageScanCount;
    OptDouble i_dPageMarginScan;
    OptDouble i_dPageMarginFeed;
    OptInt i_nPanelType;
    OptInt i_nPanelOffsetChild;
    OptInt i_nPanelOffsetMother;
    OptInt i_nPanelSizeWay;
    OptDouble i_dPanelScanSize;
    OptDouble i_dPanelFeedSize;
    OptInt i_nPanelScanCounts;
    OptInt i_nPanelFeedCounts;
    OptInt i_nSealCounts;
    OptInt i_nSealScanCounts;
    OptDouble i_dSealMarginScan;
    OptDouble i_dSealMarginFeed;
    OptBool i_bSealReferenceLine;
    // Tiling.
    OptBool i_bTiling;
    OptInt i_nTileScanDivision;
    OptInt i_nTileFeedDivision;
    DoubleArrayRef i_dTileScanPositions_a;
    DoubleArrayRef i_dTileFeedPositions_a;
    OptInt i_nTilePrintOrder;
    TileListRef i_ptTilePrintTile_v;
    RectRef i_rcTileWorkSize;
    OptDouble i_dTileScanInterval;
    OptDouble i_dTileFeedInterval;
    OptBool i_bTilePrintNumber;
    OptBool i_bTilePrintOverlapLine;
    OptDouble i_dTileOverlap;
    OptBool i_bTileOverlapTop;
    OptBool i_bTileOverlapLeft;
    OptBool i_bTileOverlapBottom;
    OptBool i_bTileOverlapRight;
    OptDouble i_dTileCornerFeedOut;
    OptDouble i_dTileCornerScanOut;
    OptDouble i_dTileCornerFeedIn;
    OptDouble i_dTileCornerScanIn;
    OptDouble i_dTileEdgeTop;
    OptDouble i_dTileEdgeLeft;
    OptDouble i_dTileEdgeBottom;
    OptDouble i_dTileEdgeRight;
    OptBool i_bTileFreeLocation;
    TileRotateTableRef i_nTileRotates_a;
    OptBool i_bTileReverseEvenColumn;
    // Colour matching and adjustment sets.
    OptInt i_nRenderingMode;
    OptBool i_bColorMaching;
    OptInt i_nIllustMatching;
    OptInt i_nImageMatching;
    OptInt i_nIllustIntent;
    OptInt i_nImageIntent;
    OptBool i_bRgbMatching;
    OptBool i_bCmykMatching;
    OptInt i_nRgbProfileCode;
    OptInt i_nCmykProfileCode;
    QString i_sRgbProfileName;
    QString i_sCmykProfileName;
    OptInt i_nIllustSaveColor;
    OptInt i_nImageSaveColor;
    OptBool i_bIllustSaveSecondaryColor;
    OptBool i_bImageSaveSecondaryColor;
    QString i_sColorAdjustFile;
    QString i_sSeparationAdjustFile;
    QString i_sColorReplaceFile;
    QString i_sSpecialColorAdjustFile;
    // Special-colour composition.
    OptInt i_nAutoWhiteComposition;
    OptInt i_nAutoWhiteCompositionOrder;
    OptInt i_nAutoDischargeComposition;
    OptBool i_bSpecialInkEmphasis;
    IntArrayRef i_nSpecialInkEmphasisMaxDensity_a;
    OptInt i_nSpecialInkEmphasisCmykPoint;
    OptInt i_nSpecialInkEmphasisRgbPoint;
    OptBool i_bSpecialColorComposition;
    OptInt i_nSpecialColorCompositionArea;
    OptBool i_bClearComposition;
    OptInt i_nClearCompositionArea;
    IntArrayRef i_nSpecialColorCompositionDensity_a;
    // Cut.
    OptBool i_bPrintCutline;
    QString i_sCutFile;
    OptInt i_nCutDetectMark;
    OptInt i_nCutRepeatScanCounts;
    OptInt i_nCutRepeatFeedCounts;
    OptInt i_nCutRepeatCounts;
    IntArrayRef i_nCutSearchPosition_a;
    OptBool i_bCutAutoCut;
    OptDouble i_dCutMaxCutLen;
    OptBool i_bCutDetailCut;
    OptBool i_bCutHeadWithdrawal;
    OptInt i_nCutHeadWithdrawalScan;
    OptInt i_nCutHeadWithdrawalFeed;
    OptDouble i_dCutHeadWithdrawalScanOffset;
    OptDouble i_dCutHeadWithdrawalFeedOffset;
    OptBool i_bCutOrgRenewal;
    OptBool i_bCutOuterFrameCut;
    QString i_sCutOuterFrameCutTool;
    OptInt i_nCutOuterFrameCutSpeed;
    OptInt i_nCutOuterFrameCutPress;
    OptDouble i_dCutOuterFrameCutOffset;
    OptBool i_bCutSort;
    OptBool i_bCutSheetFeed;
    OptInt i_nCutApproximationType;
    // Job label.
    OptBool i_LabelPrint;
    OptDouble i_LabelSize;
    OptBool i_PrintDate;
    OptBool i_PrintFileName;
    OptBool i_ImageEditParm;
    OptBool i_PrintMode;
    OptBool i_DeviceAdjustParm;
    OptBool i_ColorMachingParm;
    OptBool i_ColorAdjustName;
    OptBool i_ColorReplaceName;
    OptBool i_SpecialColorName;
    OptBool i_Remark;
    QString i_Recital;
    OptInt i_PrintLabelStringLine;
    StringArrayRef i_PrintLabelString_a;
};

} // namespace rip
