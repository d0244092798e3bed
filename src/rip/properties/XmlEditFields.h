#pragma once

// The stored properties of the edit document (XmlEdit, "EditParam.xml"), one row a property, in
// the order the document stores them. XmlEdit.h declares each row's member and its getX/setX
// accessors from these lists; XmlEdit.cpp defines the accessors and enters every row in the
// property table, from which the XML reader and writer, the defaults, copy(), clone(),
// copyForPrinterChange(), equals(), the staleness checks, the group copies and the group resets
// all take their properties.
//
// The columns of a row X(Type, Name, member, key, flags, default):
//   Type     the type the accessors take and hand out (one of XmlEdit's Opt.../...Ref types or
//            QString); a ...Ref property holds its record or array by reference
//   Name     the accessors' name: getName() const, setName(const Type&)
//   member   the member that holds the value
//   key      the property's name in the stored file
//   flags    what the document does with the property besides storing it (below)
//   default  the value the defaults give the property while it is absent (a ...Ref property gets
//            an object of its own made from it); none when the row ends after the flags. The
//            defaults are evaluated in XmlEdit::xmlTable(), where `empty` is the empty, non-null
//            text.
//
// The order of the rows is the order of the elements in the stored file: a new property goes
// where it is to be stored, and a row never moves.

namespace rip::xmleditfield {

enum Flag : unsigned {
    PLAIN = 0u,                 // stored, nothing else
    RIP = 1u << 0,              // a change makes the RIP data stale
    TILE = 1u << 1,             // a change makes the tile files stale
    BOTH = RIP | TILE,
    RIP_ON_OFF = 1u << 2,       // the RIP data go stale only when the pattern is switched on or off
    TILE_ON_TO_OFF = 1u << 3,   // the tile files go stale only when switched from on to off
    PROFILE = 1u << 4,          // an input-profile name: compared by name, or by code without one
    IGNORE_CASE = 1u << 5,      // compared without regard to case
    NOT_COMPARED = 1u << 6,     // left out of equality
    OWN = 1u << 7,              // the job's own geometry, kept by copyForPrinterChange
    A_BASICS = 1u << 8,         // written by applyBasics
    A_COLOR = 1u << 9,          // written by applyColorMatching
    A_SPECIAL = 1u << 10,       // written by applySpecialColorAdjust
    A_CUT = 1u << 11,           // written by applyCut
    A_LABEL = 1u << 12,         // written by applyLabelPrint
    PANELING = 1u << 13,        // reset by initPaneling
    TILING = 1u << 14,          // reset by initTiling
    FILE_NAME = 1u << 15,       // joined to a folder as a file name: the reader refuses one that
                                // would leave the folder
    CLONE_SHARES = 1u << 16,    // a clone shares the held object (clones otherwise copy it)
};

} // namespace rip::xmleditfield

// Rotation, mirror, reverse and scale; trims and edges.
#define XMLEDIT_GEOMETRY_FIELDS(X) \
    X(OptInt,    Rotate,          i_nRotate,          "rotate",          BOTH | OWN | A_BASICS,  qint32(IDX_ROTATE_0)) \
    X(OptBool,   Mirror,          i_bMirror,          "mirror",          BOTH | OWN | A_BASICS,  false) \
    X(OptBool,   Reverse,         i_bReverse,         "reverse",         RIP | OWN | A_BASICS,   false) \
    X(OptBool,   Scaling,         i_bScaling,         "scaling",         BOTH | OWN | A_BASICS,  false) \
    X(OptBool,   ScaleFixedRatio, i_bScaleFixedRatio, "scaleFixedRatio", BOTH | OWN | A_BASICS,  true) \
    X(DimRef,    Scale,           i_dmScale,          "scale",           BOTH | OWN,             DimDouble(0.0, 0.0)) \
    X(DimRef,    ScaleRatio,      i_dmScaleRatio,     "scaleRatio",      BOTH | OWN | A_BASICS,  DimDouble(100.0, 100.0)) \
    X(OptDouble, TrimTop,         i_dTrimTop,         "trimTop",         RIP | OWN,              0.0) \
    X(OptDouble, TrimLeft,        i_dTrimLeft,        "trimLeft",        RIP | OWN,              0.0) \
    X(OptDouble, TrimBottom,      i_dTrimBottom,      "trimBottom",      RIP | OWN,              0.0) \
    X(OptDouble, TrimRight,       i_dTrimRight,       "trimRight",       RIP | OWN,              0.0) \
    X(OptDouble, EdgeTop,         i_dEdgeTop,         "edgeTop",         RIP | OWN,              0.0) \
    X(OptDouble, EdgeLeft,        i_dEdgeLeft,        "edgeLeft",        RIP | OWN,              0.0) \
    X(OptDouble, EdgeBottom,      i_dEdgeBottom,      "edgeBottom",      RIP | OWN,              0.0) \
    X(OptDouble, EdgeRight,       i_dEdgeRight,       "edgeRight",       RIP | OWN,              0.0)

// Register marks, copies, pages, panels and seals.
#define XMLEDIT_LAYOUT_FIELDS(X) \
    X(OptInt,    RegisterMarkShape,     i_nRegisterMarkShape,     "registerMarkShape",     RIP,                    qint32(IDX_REG_MARK_SHAPE_OFF)) \
    X(OptDouble, RegisterMarkSize,      i_dRegisterMarkSize,      "registerMarkSize",      RIP,                    4.0) \
    X(OptDouble, RegisterMarkLineWidth, i_dRegisterMarkLineWidth, "registerMarkLineWidth", RIP,                    0.3) \
    X(OptInt,    DuplicateCount,        i_nDuplicateCount,        "duplicateCount",        PLAIN,                  qint32(1)) \
    X(OptInt,    DuplicateScanCount,    i_nDuplicateScanCount,    "duplicateScanCount",    PLAIN,                  qint32(1)) \
    X(OptBool,   DuplicateNest,         i_bDuplicateNest,         "duplicateNest",         PLAIN,                  false) \
    X(OptInt,    DuplicateIntervalWay,  i_nDuplicateIntervalWay,  "duplicateIntervalWay",  PLAIN,                  qint32(IDX_DUP_WAY_MARGIN)) \
    X(OptDouble, DuplicateMarginScan,   i_dDuplicateMarginScan,   "duplicateMarginScan",   PLAIN,                  0.0) \
    X(OptDouble, DuplicateMarginFeed,   i_dDuplicateMarginFeed,   "duplicateMarginFeed",   PLAIN,                  0.0) \
    X(OptDouble, DuplicatePitchScan,    i_dDuplicatePitchScan,    "duplicatePitchScan",    PLAIN,                  0.0) \
    X(OptDouble, DuplicatePitchFeed,    i_dDuplicatePitchFeed,    "duplicatePitchFeed",    PLAIN,                  0.0) \
    X(OptBool,   PageNest,              i_bPageNest,              "pageNest",              PLAIN,                  false) \
    X(OptInt,    PageScanCount,         i_nPageScanCount,         "pageScanCount",         PLAIN,                  qint32(1)) \
    X(OptDouble, PageMarginScan,        i_dPageMarginScan,        "pageMarginScan",        PLAIN,                  0.0) \
    X(OptDouble, PageMarginFeed,        i_dPageMarginFeed,        "pageMarginFeed",        PLAIN,                  0.0) \
    X(OptInt,    PanelType,             i_nPanelType,             "panelType",             RIP_ON_OFF | PANELING,  qint32(IDX_PANEL_OFF)) \
    X(OptInt,    PanelOffsetChild,      i_nPanelOffsetChild,      "panelOffsetChild",      PANELING,               qint32(1)) \
    X(OptInt,    PanelOffsetMother,     i_nPanelOffsetMother,     "panelOffsetMother",     PANELING,               qint32(2)) \
    X(OptInt,    PanelSizeWay,          i_nPanelSizeWay,          "panelSizeWay",          PANELING,               qint32(IDX_PANEL_WAY_SIZE)) \
    X(OptDouble, PanelScanSize,         i_dPanelScanSize,         "panelScanSize",         PANELING,               0.0) \
    X(OptDouble, PanelFeedSize,         i_dPanelFeedSize,         "panelFeedSize",         PANELING,               0.0) \
    X(OptInt,    PanelScanCounts,       i_nPanelScanCounts,       "panelScanCounts",       PANELING,               qint32(1)) \
    X(OptInt,    PanelFeedCounts,       i_nPanelFeedCounts,       "panelFeedCounts",       PANELING,               qint32(1)) \
    X(OptInt,    SealCounts,            i_nSealCounts,            "sealCounts",            PANELING,               qint32(1)) \
    X(OptInt,    SealScanCounts,        i_nSealScanCounts,        "sealScanCounts",        PANELING,               qint32(1)) \
    X(OptDouble, SealMarginScan,        i_dSealMarginScan,        "sealMarginScan",        PANELING,               0.0) \
    X(OptDouble, SealMarginFeed,        i_dSealMarginFeed,        "sealMarginFeed",        PANELING,               0.0) \
    X(OptBool,   SealReferenceLine,     i_bSealReferenceLine,     "sealReferenceLine",     PANELING,               false)

// Tiling.
#define XMLEDIT_TILING_FIELDS(X) \
    X(OptBool,            Tiling,                i_bTiling,                "tiling",                TILE_ON_TO_OFF | TILING,  false) \
    X(OptInt,             TileScanDivision,      i_nTileScanDivision,      "tileScanDivision",      TILE | TILING,            qint32(0)) \
    X(OptInt,             TileFeedDivision,      i_nTileFeedDivision,      "tileFeedDivision",      TILE | TILING,            qint32(0)) \
    X(DoubleArrayRef,     TileScanPositions,     i_dTileScanPositions_a,   "tileScanPositions",     TILE | TILING,            DoubleArray(MAX_TILE_DIV)) \
    X(DoubleArrayRef,     TileFeedPositions,     i_dTileFeedPositions_a,   "tileFeedPositions",     TILE | TILING,            DoubleArray(MAX_TILE_DIV)) \
    X(OptInt,             TilePrintOrder,        i_nTilePrintOrder,        "tilePrintOrder",        TILING,                   qint32(IDX_TILE_PRINT_RB_LT)) \
    X(TileListRef,        TilePrintTile,         i_ptTilePrintTile_v,      "tilePrintTile",         TILING) \
    X(RectRef,            TileWorkSize,          i_rcTileWorkSize,         "tileWorkSize",          TILE | TILING,            RectDouble(0.0, 0.0, 0.0, 0.0)) \
    X(OptDouble,          TileScanInterval,      i_dTileScanInterval,      "tileScanInterval",      TILING,                   0.0) \
    X(OptDouble,          TileFeedInterval,      i_dTileFeedInterval,      "tileFeedInterval",      TILING,                   0.0) \
    X(OptBool,            TilePrintNumber,       i_bTilePrintNumber,       "tilePrintNumber",       TILE | TILING,            false) \
    X(OptBool,            TilePrintOverlapLine,  i_bTilePrintOverlapLine,  "tilePrintOverlapLine",  TILE | TILING,            false) \
    X(OptDouble,          TileOverlap,           i_dTileOverlap,           "tileOverlap",           TILE | TILING,            0.0) \
    X(OptBool,            TileOverlapTop,        i_bTileOverlapTop,        "tileOverlapTop",        TILE | TILING,            false) \
    X(OptBool,            TileOverlapLeft,       i_bTileOverlapLeft,       "tileOverlapLeft",       TILE | TILING,            false) \
    X(OptBool,            TileOverlapBottom,     i_bTileOverlapBottom,     "tileOverlapBottom",     TILE | TILING,            false) \
    X(OptBool,            TileOverlapRight,      i_bTileOverlapRight,      "tileOverlapRight",      TILE | TILING,            false) \
    X(OptDouble,          TileCornerFeedOut,     i_dTileCornerFeedOut,     "tileCornerFeedOut",     TILE | TILING,            0.0) \
    X(OptDouble,          TileCornerScanOut,     i_dTileCornerScanOut,     "tileCornerScanOut",     TILE | TILING,            0.0) \
    X(OptDouble,          TileCornerFeedIn,      i_dTileCornerFeedIn,      "tileCornerFeedIn",      TILE | TILING,            0.0) \
    X(OptDouble,          TileCornerScanIn,      i_dTileCornerScanIn,      "tileCornerScanIn",      TILE | TILING,            0.0) \
    X(OptDouble,          TileEdgeTop,           i_dTileEdgeTop,           "tileEdgeTop",           TILE | TILING,            0.0) \
    X(OptDouble,          TileEdgeLeft,          i_dTileEdgeLeft,          "tileEdgeLeft",          TILE | TILING,            0.0) \
    X(OptDouble,          TileEdgeBottom,        i_dTileEdgeBottom,        "tileEdgeBottom",        TILE | TILING,            0.0) \
    X(OptDouble,          TileEdgeRight,         i_dTileEdgeRight,         "tileEdgeRight",         TILE | TILING,            0.0) \
    X(OptBool,            TileFreeLocation,      i_bTileFreeLocation,      "tileFreeLocation",      TILING,                   false) \
    X(TileRotateTableRef, TileRotates,           i_nTileRotates_a,         "tileRotates",           TILE | TILING) \
    X(OptBool,            TileReverseEvenColumn, i_bTileReverseEvenColumn, "tileReverseEvenColumn", TILE | TILING,            false)

// Colour matching and the adjustment sets.
#define XMLEDIT_COLOR_FIELDS(X) \
    X(OptInt,  RenderingMode,            i_nRenderingMode,            "renderingMode",            BOTH | A_COLOR,                            qint32(IDX_RENDERING_8BIT)) \
    X(OptBool, ColorMaching,             i_bColorMaching,             "colorMaching",             BOTH | A_COLOR,                            true) \
    X(OptInt,  IllustMatching,           i_nIllustMatching,           "illustMatching",           BOTH | A_COLOR,                            qint32(IDX_MCH_ICM)) \
    X(OptInt,  ImageMatching,            i_nImageMatching,            "imageMatching",            BOTH | A_COLOR,                            qint32(IDX_MCH_ICM)) \
    X(OptInt,  IllustIntent,             i_nIllustIntent,             "illustIntent",             BOTH | A_COLOR,                            qint32(IDX_INTNT_SATURATION)) \
    X(OptInt,  ImageIntent,              i_nImageIntent,              "imageIntent",              BOTH | A_COLOR,                            qint32(IDX_INTNT_PERCEPTUAL)) \
    X(OptBool, RgbMatching,              i_bRgbMatching,              "rgbMatching",              BOTH | A_COLOR,                            true) \
    X(OptBool, CmykMatching,             i_bCmykMatching,             "cmykMatching",             BOTH | A_COLOR,                            true) \
    X(OptInt,  RgbProfileCode,           i_nRgbProfileCode,           "rgbProfileCode",           NOT_COMPARED) \
    X(OptInt,  CmykProfileCode,          i_nCmykProfileCode,          "cmykProfileCode",          NOT_COMPARED) \
    X(QString, RgbProfileName,           i_sRgbProfileName,           "rgbProfileName",           BOTH | PROFILE | IGNORE_CASE | FILE_NAME) \
    X(QString, CmykProfileName,          i_sCmykProfileName,          "cmykProfileName",          BOTH | PROFILE | IGNORE_CASE | FILE_NAME) \
    X(OptInt,  IllustSaveColor,          i_nIllustSaveColor,          "illustSaveColor",          BOTH | A_COLOR,                            qint32(SAVE_OFF)) \
    X(OptInt,  ImageSaveColor,           i_nImageSaveColor,           "imageSaveColor",           BOTH | A_COLOR,                            qint32(SAVE_OFF)) \
    X(OptBool, IllustSaveSecondaryColor, i_bIllustSaveSecondaryColor, "illustSaveSecondaryColor", BOTH | A_COLOR,                            false) \
    X(OptBool, ImageSaveSecondaryColor,  i_bImageSaveSecondaryColor,  "imageSaveSecondaryColor",  BOTH | A_COLOR,                            false) \
    X(QString, ColorAdjustFile,          i_sColorAdjustFile,          "colorAdjustFile",          BOTH | IGNORE_CASE | FILE_NAME,            empty) \
    X(QString, SeparationAdjustFile,     i_sSeparationAdjustFile,     "separationAdjustFile",     BOTH | IGNORE_CASE | FILE_NAME,            empty) \
    X(QString, ColorReplaceFile,         i_sColorReplaceFile,         "colorReplaceFile",         BOTH | IGNORE_CASE | FILE_NAME,            empty) \
    X(QString, SpecialColorAdjustFile,   i_sSpecialColorAdjustFile,   "specialColorAdjustFile",   BOTH | IGNORE_CASE | FILE_NAME,            empty)

// Special-colour composition.
#define XMLEDIT_SPECIAL_FIELDS(X) \
    X(OptInt,      AutoWhiteComposition,           i_nAutoWhiteComposition,             "autoWhiteComposition",           RIP,              qint32(IDX_AUTO_WHITE_OFF)) \
    X(OptInt,      AutoWhiteCompositionOrder,      i_nAutoWhiteCompositionOrder,        "autoWhiteCompositionOrder",      RIP,              qint32(IDX_COMPOSITE_WHITE_COLOR)) \
    X(OptInt,      AutoDischargeComposition,       i_nAutoDischargeComposition,         "autoDischargeComposition",       RIP,              qint32(IDX_AUTO_DISCHARGE_OFF)) \
    X(OptBool,     SpecialInkEmphasis,             i_bSpecialInkEmphasis,               "specialInkEmphasis",             RIP | A_SPECIAL,  false) \
    X(IntArrayRef, SpecialInkEmphasisMaxDensity,   i_nSpecialInkEmphasisMaxDensity_a,   "specialInkEmphasisMaxDensity",   RIP | A_SPECIAL) \
    X(OptInt,      SpecialInkEmphasisCmykPoint,    i_nSpecialInkEmphasisCmykPoint,      "specialInkEmphasisCmykPoint",    RIP | A_SPECIAL,  qint32(0)) \
    X(OptInt,      SpecialInkEmphasisRgbPoint,     i_nSpecialInkEmphasisRgbPoint,       "specialInkEmphasisRgbPoint",     RIP | A_SPECIAL,  qint32(255)) \
    X(OptBool,     SpecialColorComposition,        i_bSpecialColorComposition,          "specialColorComposition",        RIP | A_SPECIAL,  false) \
    X(OptInt,      SpecialColorCompositionArea,    i_nSpecialColorCompositionArea,      "specialColorCompositionArea",    RIP | A_SPECIAL,  qint32(IDX_AUTO_SPECIAL_WHOLE)) \
    X(OptBool,     ClearComposition,               i_bClearComposition,                 "clearComposition",               RIP | A_SPECIAL,  false) \
    X(OptInt,      ClearCompositionArea,           i_nClearCompositionArea,             "clearCompositionArea",           RIP | A_SPECIAL,  qint32(IDX_AUTO_CLEAR_WHOLE)) \
    X(IntArrayRef, SpecialColorCompositionDensity, i_nSpecialColorCompositionDensity_a, "specialColorCompositionDensity", RIP | A_SPECIAL)

// Cut.
#define XMLEDIT_CUT_FIELDS(X) \
    X(OptBool,     PrintCutline,                i_bPrintCutline,                "printCutline",                BOTH | OWN | A_BASICS,  false) \
    X(QString,     CutFile,                     i_sCutFile,                     "cutFile",                     A_CUT | FILE_NAME,      empty) \
    X(OptInt,      CutDetectMark,               i_nCutDetectMark,               "cutDetectMark",               A_CUT,                  CutLiteral::DETECT_MARK_OFF) \
    X(OptInt,      CutRepeatScanCounts,         i_nCutRepeatScanCounts,         "cutRepeatScanCounts",         A_CUT,                  qint32(1)) \
    X(OptInt,      CutRepeatFeedCounts,         i_nCutRepeatFeedCounts,         "cutRepeatFeedCounts",         A_CUT,                  qint32(1)) \
    X(OptInt,      CutRepeatCounts,             i_nCutRepeatCounts,             "cutRepeatCounts",             A_CUT,                  qint32(1)) \
    X(IntArrayRef, CutSearchPosition,           i_nCutSearchPosition_a,         "cutSearchPosition",           A_CUT,                  IntArray(2, CutLiteral::SEARCH_POSITION_1)) \
    X(OptBool,     CutAutoCut,                  i_bCutAutoCut,                  "cutAutoCut",                  A_CUT,                  false) \
    X(OptDouble,   CutMaxCutLen,                i_dCutMaxCutLen,                "cutMaxCutLen",                A_CUT,                  0.0) \
    X(OptBool,     CutDetailCut,                i_bCutDetailCut,                "cutDetailCut",                A_CUT,                  false) \
    X(OptBool,     CutHeadWithdrawal,           i_bCutHeadWithdrawal,           "cutHeadWithdrawal",           A_CUT,                  false) \
    X(OptInt,      CutHeadWithdrawalScan,       i_nCutHeadWithdrawalScan,       "cutHeadWithdrawalScan",       A_CUT,                  CutLiteral::HEAD_WITHDRAWAL_ORG) \
    X(OptInt,      CutHeadWithdrawalFeed,       i_nCutHeadWithdrawalFeed,       "cutHeadWithdrawalFeed",       A_CUT,                  CutLiteral::HEAD_WITHDRAWAL_LEN) \
    X(OptDouble,   CutHeadWithdrawalScanOffset, i_dCutHeadWithdrawalScanOffset, "cutHeadWithdrawalScanOffset", A_CUT,                  0.0) \
    X(OptDouble,   CutHeadWithdrawalFeedOffset, i_dCutHeadWithdrawalFeedOffset, "cutHeadWithdrawalFeedOffset", A_CUT,                  0.0) \
    X(OptBool,     CutOrgRenewal,               i_bCutOrgRenewal,               "cutOrgRenewal",               A_CUT,                  false) \
    X(OptBool,     CutOuterFrameCut,            i_bCutOuterFrameCut,            "cutOuterFrameCut",            A_CUT,                  false) \
    X(QString,     CutOuterFrameCutTool,        i_sCutOuterFrameCutTool,        "cutOuterFrameCutTool",        A_CUT,                  CutLiteral::TOOL_CMD_CUT1) \
    X(OptInt,      CutOuterFrameCutSpeed,       i_nCutOuterFrameCutSpeed,       "cutOuterFrameCutSpeed",       A_CUT,                  qint32(30)) \
    X(OptInt,      CutOuterFrameCutPress,       i_nCutOuterFrameCutPress,       "cutOuterFrameCutPress",       A_CUT,                  qint32(100)) \
    X(OptDouble,   CutOuterFrameCutOffset,      i_dCutOuterFrameCutOffset,      "cutOuterFrameCutOffset",      A_CUT,                  0.3) \
    X(OptBool,     CutSort,                     i_bCutSort,                     "cutSort",                     A_CUT,                  false) \
    X(OptBool,     CutSheetFeed,                i_bCutSheetFeed,                "cutSheetFeed",                A_CUT,                  false) \
    X(OptInt,      CutApproximationType,        i_nCutApproximationType,        "cutApproximationType",        A_CUT,                  CutLiteral::APPROXIMATION_TYPE_LINE)

// Job label.
#define XMLEDIT_LABEL_FIELDS(X) \
    X(OptBool,        LabelPrint,           i_LabelPrint,           "labelPrint",           BOTH | A_LABEL,  false) \
    X(OptDouble,      LabelSize,            i_LabelSize,            "labelSize",            BOTH | A_LABEL,  IDX_SMALL) \
    X(OptBool,        PrintDate,            i_PrintDate,            "printDate",            BOTH | A_LABEL,  false) \
    X(OptBool,        PrintFileName,        i_PrintFileName,        "printFileName",        BOTH | A_LABEL,  false) \
    X(OptBool,        ImageEditParm,        i_ImageEditParm,        "imageEditParm",        BOTH | A_LABEL,  false) \
    X(OptBool,        PrintMode,            i_PrintMode,            "printMode",            BOTH | A_LABEL,  false) \
    X(OptBool,        DeviceAdjustParm,     i_DeviceAdjustParm,     "deviceAdjustParm",     BOTH | A_LABEL,  false) \
    X(OptBool,        ColorMatchingParm,    i_ColorMachingParm,     "colorMatchingParm",    BOTH | A_LABEL,  false) \
    X(OptBool,        ColorAdjustName,      i_ColorAdjustName,      "colorAdjustName",      BOTH | A_LABEL,  false) \
    X(OptBool,        ColorReplaceName,     i_ColorReplaceName,     "colorReplaceName",     BOTH | A_LABEL,  false) \
    X(OptBool,        SpecialColorName,     i_SpecialColorName,     "specialColorName",     BOTH | A_LABEL,  false) \
    X(OptBool,        Remark,               i_Remark,               "remark",               BOTH | A_LABEL,  false) \
    X(QString,        Recital,              i_Recital,              "recital",              BOTH | A_LABEL,  empty) \
    X(OptInt,         PrintLabelStringLine, i_PrintLabelStringLine, "printLabelStringLine", PLAIN,           qint32(0)) \
    X(StringArrayRef, PrintLabelString,     i_PrintLabelString_a,   "printLabelString",     CLONE_SHARES,    StringArray{empty})

// Every row in document order.
#define XMLEDIT_FIELDS(X) \
    XMLEDIT_GEOMETRY_FIELDS(X) \
    XMLEDIT_LAYOUT_FIELDS(X) \
    XMLEDIT_TILING_FIELDS(X) \
    XMLEDIT_COLOR_FIELDS(X) \
    XMLEDIT_SPECIAL_FIELDS(X) \
    XMLEDIT_CUT_FIELDS(X) \
    XMLEDIT_LABEL_FIELDS(X)

// A row as the declarations of its getter and setter (getName, setName), and as its member.
#define XMLEDIT_DECLARE_ACCESSORS(Type, Name, member, ...) \
    Type get##Name() const;                                 \
    void set##Name(const Type& v);
#define XMLEDIT_DECLARE_MEMBER(Type, Name, member, ...) Type member;
