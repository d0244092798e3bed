#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/properties/AbPrnDependXmlProperty.h"
#include "rip/properties/IfProfileCodeConverter.h"
#include "rip/properties/XmlEditFields.h"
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
// clone() gives the clone its own copies (the label lines excepted). The stored properties, their
// members, their getX/setX accessors and their plain queryX callbacks come from the field list in
// XmlEditFields.h, one row a property.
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
    XMLEDIT_GEOMETRY_FIELDS(XMLEDIT_DECLARE_ACCESSORS)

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

    qint32 queryScaleScan(qint32 dpi) const;
    qint32 queryScaleFeed(qint32 dpi) const;
    double queryScaleScanRatio() const;
    double queryScaleFeedRatio() const;
    // 1 when a trim is not 0.0 (-0.0 counts as 0.0, NaN as not 0.0).
    qint32 queryTriming() const;
    // The kept rectangle from the bottom-right corner: the right and bottom trim lines from their
    // own sides (queryTrimRight, queryTrimBottom); the left trim line from the right side, the top
    // trim line from the bottom side.
    qint32 queryTrimLeft(qint32 dpi) const;
    qint32 queryTrimTop(qint32 dpi) const;
    qint32 queryEdgeExtending() const;

    // --- register marks, copies, pages, panels and seals
    XMLEDIT_LAYOUT_FIELDS(XMLEDIT_DECLARE_ACCESSORS)

    // Every paneling and seal property back to its default (paneling off).
    void initPaneling();

    qint32 queryDuplicate() const;
    // The paneling pattern code (4 for a seal sheet), not a switch.
    qint32 queryPaneling() const;
    qint32 queryRegisterMarkSizeScan(qint32 dpi) const;
    qint32 queryRegisterMarkSizeFeed(qint32 dpi) const;
    qint32 queryRegisterMarkLineWidthScan(qint32 dpi) const;
    qint32 queryRegisterMarkLineWidthFeed(qint32 dpi) const;

    // --- tiling
    XMLEDIT_TILING_FIELDS(XMLEDIT_DECLARE_ACCESSORS)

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

    // --- colour matching and adjustment sets
    XMLEDIT_COLOR_FIELDS(XMLEDIT_DECLARE_ACCESSORS)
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

    // The intent when the object kind is matched by profile, otherwise 5 (gray balance).
    qint32 queryIllustIntent() const;
    qint32 queryImageIntent() const;
    // The profile name while its kind is matched, otherwise null.
    QString queryRgbProfile() const;
    QString queryCmykProfile() const;
    // Full paths of the sets' files (formed whether or not they exist); null for no set (an
    // empty name, special colour set code 0) and for a name that cannot be a file name.
    QString queryColorAdjustFilePath(const QString& deviceProfileName) const;
    QString querySeparationAdjustFilePath(const QString& deviceProfileName) const;
    QString queryColorReplaceFilePath(const QString& deviceProfileName, qint32 specialInksetCode) const;
    QString querySpecialColorAdjustFilePath(qint32 specialColorsetCode) const;

    // --- special-colour composition
    XMLEDIT_SPECIAL_FIELDS(XMLEDIT_DECLARE_ACCESSORS)

    // --- cut
    XMLEDIT_CUT_FIELDS(XMLEDIT_DECLARE_ACCESSORS)

    // The cut-line set can be found; true for an empty name, false for a name that cannot be a
    // file name.
    bool isExistCutFile() const;

    // Full path of the cut-line set; null for an empty name or one that cannot be a file name.
    QString queryCutFilePath() const;

    // --- job label
    XMLEDIT_LABEL_FIELDS(XMLEDIT_DECLARE_ACCESSORS)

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
    // The stored properties (XmlEditFields.h).
    XMLEDIT_FIELDS(XMLEDIT_DECLARE_MEMBER)
};

} // namespace rip
