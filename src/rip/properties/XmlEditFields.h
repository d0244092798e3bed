#pragma once

// The stored properties of the edit document (XmlEdit, "EditParam.xml"), one row a property.
// XmlEdit.h declares each row's member and its accessors (getX, setX and the plain queryX) from
// these lists; XmlEdit.cpp defines the accessors and enters every row in the property table,
// from which the XML reader and writer, the defaults, copy(), clone(), copyForPrinterChange(),
// equals(), the staleness checks, the group copies and the group resets all take their
// properties.
//
// The columns of a row X(Type, Name, member, key, query, flags, default):
//   Type     the type the accessors take and hand out (one of XmlEdit's Opt.../...Ref types or
//            QString); a ...Ref property holds its record or array by reference
//   Name     the accessors' name: getName() const, setName(const Type&)
//   member   the member that holds the value
//   key      the property's name in the stored file
//   query    the engine's callback queryName() that answers the value as a plain one: INT (the
//            number), FLAG (1 or 0), DBL (the number), DOTS (a length in mm as whole dots at the
//            resolution passed: queryName(qint32 dpi)), ARRAY (a new plain array, an absent
//            entry 0; empty while absent), HELD (the value itself); NONE where the class has no
//            callback of this form (its own, where it has one, is declared in XmlEdit.h). Each
//            answers the property's default while it is absent, and logs that once.
//   flags    what the document does with the property besides storing it (below)
//   default  the value the defaults give the property while it is absent (a ...Ref property gets
//            an object of its own made from it); none when the row ends after the flags. The
//            defaults are evaluated in XmlEdit::xmlTable(), where `empty` is the empty, non-null
//            text.
//
// The rows stand in document order, the order in which equals() and the staleness checks walk
// the properties (the stored file lists them by name, whatever the order of the rows).

namespace rip::xmleditfield {

enum Flag : unsigned {
    STORED = 0u,                // stored, nothing else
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
    X(OptInt,    Rotate,          i_nRotate,          "rotate",          INT,  BOTH | OWN | A_BASICS,  qint32(IDX_ROTATE_0)) \
    X(OptBool,   Mirror,          i_bMirror,          "mirror",          FLAG, BOTH | OWN | A_BASICS,  false) \
    X(OptBool,   Reverse,         i_bReverse,         "reverse",         FLAG, RIP | OWN | A_BASICS,   false) \
    X(OptBool,   Scaling,         i_bScaling,         "scaling",         FLAG, BOTH | OWN | A_BASICS,  false) \
    X(OptBool,   ScaleFixedRatio, i_bScaleFixedRatio, "scaleFixedRatio", NONE, BOTH | OWN | A_BASICS,  true) \
    X(DimRef,    Scale,           i_dmScale,          "scale",           NONE, BOTH | OWN,             DimDouble(0.0, 0.0)) \
    X(DimRef,    ScaleRatio,      i_dmScaleRatio,     "scaleRatio",      NONE, BOTH | OWN | A_BASICS,  DimDouble(100.0, 100.0)) \
    X(OptDouble, TrimTop,         i_dTrimTop,         "trimTop",         NONE, RIP | OWN,              0.0) \
    X(OptDouble, TrimLeft,        i_dTrimLeft,        "trimLeft",        NONE, RIP | OWN,              0.0) \
    X(OptDouble, TrimBottom,      i_dTrimBottom,      "trimBottom",      DOTS, RIP | OWN,              0.0) \
    X(OptDouble, TrimRight,       i_dTrimRight,       "trimRight",       DOTS, RIP | OWN,              0.0) \
    X(OptDouble, EdgeTop,         i_dEdgeTop,         "edgeTop",         DOTS, RIP | OWN,              0.0) \
    X(OptDouble, EdgeLeft,        i_dEdgeLeft,        "edgeLeft",        DOTS, RIP | OWN,              0.0) \
    X(OptDouble, EdgeBottom,      i_dEdgeBottom,      "edgeBottom",      DOTS, RIP | OWN,              0.0) \
    X(OptDouble, EdgeRight,       i_dEdgeRight,       "edgeRight",       DOTS, RIP | OWN,              0.0)

// Register marks, copies, pages, panels and seals.
#define XMLEDIT_LAYOUT_FIELDS(X) \
    X(OptInt,    RegisterMarkShape,     i_nRegisterMarkShape,     "registerMarkShape",     INT,  RIP,                    qint32(IDX_REG_MARK_SHAPE_OFF)) \
    X(OptDouble, RegisterMarkSize,      i_dRegisterMarkSize,      "registerMarkSize",      NONE, RIP,                    4.0) \
    X(OptDouble, RegisterMarkLineWidth, i_dRegisterMarkLineWidth, "registerMarkLineWidth", NONE, RIP,                    0.3) \
    X(OptInt,    DuplicateCount,        i_nDuplicateCount,        "duplicateCount",        NONE, STORED,                 qint32(1)) \
    X(OptInt,    DuplicateScanCount,    i_nDuplicateScanCount,    "duplicateScanCount",    INT,  STORED,                 qint32(1)) \
    X(OptBool,   DuplicateNest,         i_bDuplicateNest,         "duplicateNest",         FLAG, STORED,                 false) \
    X(OptInt,    DuplicateIntervalWay,  i_nDuplicateIntervalWay,  "duplicateIntervalWay",  INT,  STORED,                 qint32(IDX_DUP_WAY_MARGIN)) \
    X(OptDouble, DuplicateMarginScan,   i_dDuplicateMarginScan,   "duplicateMarginScan",   DOTS, STORED,                 0.0) \
    X(OptDouble, DuplicateMarginFeed,   i_dDuplicateMarginFeed,   "duplicateMarginFeed",   DOTS, STORED,                 0.0) \
    X(OptDouble, DuplicatePitchScan,    i_dDuplicatePitchScan,    "duplicatePitchScan",    DOTS, STORED,                 0.0) \
    X(OptDouble, DuplicatePitchFeed,    i_dDuplicatePitchFeed,    "duplicatePitchFeed",    DOTS, STORED,                 0.0) \
    X(OptBool,   PageNest,              i_bPageNest,              "pageNest",              FLAG, STORED,                 false) \
    X(OptInt,    PageScanCount,         i_nPageScanCount,         "pageScanCount",         INT,  STORED,                 qint32(1)) \
    X(OptDouble, PageMarginScan,        i_dPageMarginScan,        "pageMarginScan",        DOTS, STORED,                 0.0) \
    X(OptDouble, PageMarginFeed,        i_dPageMarginFeed,        "pageMarginFeed",        DOTS, STORED,                 0.0) \
    X(OptInt,    PanelType,             i_nPanelType,             "panelType",             NONE, RIP_ON_OFF | PANELING,  qint32(IDX_PANEL_OFF)) \
    X(OptInt,    PanelOffsetChild,      i_nPanelOffsetChild,      "panelOffsetChild",      INT,  PANELING,               qint32(1)) \
    X(OptInt,    PanelOffsetMother,     i_nPanelOffsetMother,     "panelOffsetMother",     INT,  PANELING,               qint32(2)) \
    X(OptInt,    PanelSizeWay,          i_nPanelSizeWay,          "panelSizeWay",          INT,  PANELING,               qint32(IDX_PANEL_WAY_SIZE)) \
    X(OptDouble, PanelScanSize,         i_dPanelScanSize,         "panelScanSize",         DOTS, PANELING,               0.0) \
    X(OptDouble, PanelFeedSize,         i_dPanelFeedSize,         "panelFeedSize",         DOTS, PANELING,               0.0) \
    X(OptInt,    PanelScanCounts,       i_nPanelScanCounts,       "panelScanCounts",       INT,  PANELING,               qint32(1)) \
    X(OptInt,    PanelFeedCounts,       i_nPanelFeedCounts,       "panelFeedCounts",       INT,  PANELING,               qint32(1)) \
    X(OptInt,    SealCounts,            i_nSealCounts,            "sealCounts",            INT,  PANELING,               qint32(1)) \
    X(OptInt,    SealScanCounts,        i_nSealScanCounts,        "sealScanCounts",        INT,  PANELING,               qint32(1)) \
    X(OptDouble, SealMarginScan,        i_dSealMarginScan,        "sealMarginScan",        DOTS, PANELING,               0.0) \
    X(OptDouble, SealMarginFeed,        i_dSealMarginFeed,        "sealMarginFeed",        DOTS, PANELING,               0.0) \
    X(OptBool,   SealReferenceLine,     i_bSealReferenceLine,     "sealReferenceLine",     FLAG, PANELING,               false)

// Tiling.
#define XMLEDIT_TILING_FIELDS(X) \
    X(OptBool,            Tiling,                i_bTiling,                "tiling",                FLAG, TILE_ON_TO_OFF | TILING,  false) \
    X(OptInt,             TileScanDivision,      i_nTileScanDivision,      "tileScanDivision",      INT,  TILE | TILING,            qint32(0)) \
    X(OptInt,             TileFeedDivision,      i_nTileFeedDivision,      "tileFeedDivision",      INT,  TILE | TILING,            qint32(0)) \
    X(DoubleArrayRef,     TileScanPositions,     i_dTileScanPositions_a,   "tileScanPositions",     NONE, TILE | TILING,            DoubleArray(MAX_TILE_DIV)) \
    X(DoubleArrayRef,     TileFeedPositions,     i_dTileFeedPositions_a,   "tileFeedPositions",     NONE, TILE | TILING,            DoubleArray(MAX_TILE_DIV)) \
    X(OptInt,             TilePrintOrder,        i_nTilePrintOrder,        "tilePrintOrder",        NONE, TILING,                   qint32(IDX_TILE_PRINT_RB_LT)) \
    X(TileListRef,        TilePrintTile,         i_ptTilePrintTile_v,      "tilePrintTile",         NONE, TILING) \
    X(RectRef,            TileWorkSize,          i_rcTileWorkSize,         "tileWorkSize",          NONE, TILE | TILING,            RectDouble(0.0, 0.0, 0.0, 0.0)) \
    X(OptDouble,          TileScanInterval,      i_dTileScanInterval,      "tileScanInterval",      NONE, TILING,                   0.0) \
    X(OptDouble,          TileFeedInterval,      i_dTileFeedInterval,      "tileFeedInterval",      NONE, TILING,                   0.0) \
    X(OptBool,            TilePrintNumber,       i_bTilePrintNumber,       "tilePrintNumber",       FLAG, TILE | TILING,            false) \
    X(OptBool,            TilePrintOverlapLine,  i_bTilePrintOverlapLine,  "tilePrintOverlapLine",  FLAG, TILE | TILING,            false) \
    X(OptDouble,          TileOverlap,           i_dTileOverlap,           "tileOverlap",           NONE, TILE | TILING,            0.0) \
    X(OptBool,            TileOverlapTop,        i_bTileOverlapTop,        "tileOverlapTop",        NONE, TILE | TILING,            false) \
    X(OptBool,            TileOverlapLeft,       i_bTileOverlapLeft,       "tileOverlapLeft",       NONE, TILE | TILING,            false) \
    X(OptBool,            TileOverlapBottom,     i_bTileOverlapBottom,     "tileOverlapBottom",     NONE, TILE | TILING,            false) \
    X(OptBool,            TileOverlapRight,      i_bTileOverlapRight,      "tileOverlapRight",      NONE, TILE | TILING,            false) \
    X(OptDouble,          TileCornerFeedOut,     i_dTileCornerFeedOut,     "tileCornerFeedOut",     NONE, TILE | TILING,            0.0) \
    X(OptDouble,          TileCornerScanOut,     i_dTileCornerScanOut,     "tileCornerScanOut",     NONE, TILE | TILING,            0.0) \
    X(OptDouble,          TileCornerFeedIn,      i_dTileCornerFeedIn,      "tileCornerFeedIn",      NONE, TILE | TILING,            0.0) \
    X(OptDouble,          TileCornerScanIn,      i_dTileCornerScanIn,      "tileCornerScanIn",      NONE, TILE | TILING,            0.0) \
    X(OptDouble,          TileEdgeTop,           i_dTileEdgeTop,           "tileEdgeTop",           NONE, TILE | TILING,            0.0) \
    X(OptDouble,          TileEdgeLeft,          i_dTileEdgeLeft,          "tileEdgeLeft",          NONE, TILE | TILING,            0.0) \
    X(OptDouble,          TileEdgeBottom,        i_dTileEdgeBottom,        "tileEdgeBottom",        NONE, TILE | TILING,            0.0) \
    X(OptDouble,          TileEdgeRight,         i_dTileEdgeRight,         "tileEdgeRight",         NONE, TILE | TILING,            0.0) \
    X(OptBool,            TileFreeLocation,      i_bTileFreeLocation,      "tileFreeLocation",      FLAG, TILING,                   false) \
    X(TileRotateTableRef, TileRotates,           i_nTileRotates_a,         "tileRotates",           NONE, TILE | TILING) \
    X(OptBool,            TileReverseEvenColumn, i_bTileReverseEvenColumn, "tileReverseEvenColumn", NONE, TILE | TILING,            false)

// Colour matching and the adjustment sets.
#define XMLEDIT_COLOR_FIELDS(X) \
    X(OptInt,  RenderingMode,            i_nRenderingMode,            "renderingMode",            INT,  BOTH | A_COLOR,                            qint32(IDX_RENDERING_8BIT)) \
    X(OptBool, ColorMaching,             i_bColorMaching,             "colorMaching",             FLAG, BOTH | A_COLOR,                            true) \
    X(OptInt,  IllustMatching,           i_nIllustMatching,           "illustMatching",           NONE, BOTH | A_COLOR,                            qint32(IDX_MCH_ICM)) \
    X(OptInt,  ImageMatching,            i_nImageMatching,            "imageMatching",            NONE, BOTH | A_COLOR,                            qint32(IDX_MCH_ICM)) \
    X(OptInt,  IllustIntent,             i_nIllustIntent,             "illustIntent",             NONE, BOTH | A_COLOR,                            qint32(IDX_INTNT_SATURATION)) \
    X(OptInt,  ImageIntent,              i_nImageIntent,              "imageIntent",              NONE, BOTH | A_COLOR,                            qint32(IDX_INTNT_PERCEPTUAL)) \
    X(OptBool, RgbMatching,              i_bRgbMatching,              "rgbMatching",              NONE, BOTH | A_COLOR,                            true) \
    X(OptBool, CmykMatching,             i_bCmykMatching,             "cmykMatching",             NONE, BOTH | A_COLOR,                            true) \
    X(OptInt,  RgbProfileCode,           i_nRgbProfileCode,           "rgbProfileCode",           NONE, NOT_COMPARED) \
    X(OptInt,  CmykProfileCode,          i_nCmykProfileCode,          "cmykProfileCode",          NONE, NOT_COMPARED) \
    X(QString, RgbProfileName,           i_sRgbProfileName,           "rgbProfileName",           NONE, BOTH | PROFILE | IGNORE_CASE | FILE_NAME) \
    X(QString, CmykProfileName,          i_sCmykProfileName,          "cmykProfileName",          NONE, BOTH | PROFILE | IGNORE_CASE | FILE_NAME) \
    X(OptInt,  IllustSaveColor,          i_nIllustSaveColor,          "illustSaveColor",          INT,  BOTH | A_COLOR,                            qint32(SAVE_OFF)) \
    X(OptInt,  ImageSaveColor,           i_nImageSaveColor,           "imageSaveColor",           INT,  BOTH | A_COLOR,                            qint32(SAVE_OFF)) \
    X(OptBool, IllustSaveSecondaryColor, i_bIllustSaveSecondaryColor, "illustSaveSecondaryColor", FLAG, BOTH | A_COLOR,                            false) \
    X(OptBool, ImageSaveSecondaryColor,  i_bImageSaveSecondaryColor,  "imageSaveSecondaryColor",  FLAG, BOTH | A_COLOR,                            false) \
    X(QString, ColorAdjustFile,          i_sColorAdjustFile,          "colorAdjustFile",          NONE, BOTH | IGNORE_CASE | FILE_NAME,            empty) \
    X(QString, SeparationAdjustFile,     i_sSeparationAdjustFile,     "separationAdjustFile",     NONE, BOTH | IGNORE_CASE | FILE_NAME,            empty) \
    X(QString, ColorReplaceFile,         i_sColorReplaceFile,         "colorReplaceFile",         NONE, BOTH | IGNORE_CASE | FILE_NAME,            empty) \
    X(QString, SpecialColorAdjustFile,   i_sSpecialColorAdjustFile,   "specialColorAdjustFile",   NONE, BOTH | IGNORE_CASE | FILE_NAME,            empty)

// Special-colour composition.
#define XMLEDIT_SPECIAL_FIELDS(X) \
    X(OptInt,      AutoWhiteComposition,           i_nAutoWhiteComposition,             "autoWhiteComposition",           INT,   RIP,              qint32(IDX_AUTO_WHITE_OFF)) \
    X(OptInt,      AutoWhiteCompositionOrder,      i_nAutoWhiteCompositionOrder,        "autoWhiteCompositionOrder",      INT,   RIP,              qint32(IDX_COMPOSITE_WHITE_COLOR)) \
    X(OptInt,      AutoDischargeComposition,       i_nAutoDischargeComposition,         "autoDischargeComposition",       INT,   RIP,              qint32(IDX_AUTO_DISCHARGE_OFF)) \
    X(OptBool,     SpecialInkEmphasis,             i_bSpecialInkEmphasis,               "specialInkEmphasis",             FLAG,  RIP | A_SPECIAL,  false) \
    X(IntArrayRef, SpecialInkEmphasisMaxDensity,   i_nSpecialInkEmphasisMaxDensity_a,   "specialInkEmphasisMaxDensity",   ARRAY, RIP | A_SPECIAL) \
    X(OptInt,      SpecialInkEmphasisCmykPoint,    i_nSpecialInkEmphasisCmykPoint,      "specialInkEmphasisCmykPoint",    INT,   RIP | A_SPECIAL,  qint32(0)) \
    X(OptInt,      SpecialInkEmphasisRgbPoint,     i_nSpecialInkEmphasisRgbPoint,       "specialInkEmphasisRgbPoint",     INT,   RIP | A_SPECIAL,  qint32(255)) \
    X(OptBool,     SpecialColorComposition,        i_bSpecialColorComposition,          "specialColorComposition",        FLAG,  RIP | A_SPECIAL,  false) \
    X(OptInt,      SpecialColorCompositionArea,    i_nSpecialColorCompositionArea,      "specialColorCompositionArea",    INT,   RIP | A_SPECIAL,  qint32(IDX_AUTO_SPECIAL_WHOLE)) \
    X(OptBool,     ClearComposition,               i_bClearComposition,                 "clearComposition",               FLAG,  RIP | A_SPECIAL,  false) \
    X(OptInt,      ClearCompositionArea,           i_nClearCompositionArea,             "clearCompositionArea",           INT,   RIP | A_SPECIAL,  qint32(IDX_AUTO_CLEAR_WHOLE)) \
    X(IntArrayRef, SpecialColorCompositionDensity, i_nSpecialColorCompositionDensity_a, "specialColorCompositionDensity", ARRAY, RIP | A_SPECIAL)

// Cut.
#define XMLEDIT_CUT_FIELDS(X) \
    X(OptBool,     PrintCutline,                i_bPrintCutline,                "printCutline",                FLAG,  BOTH | OWN | A_BASICS,  false) \
    X(QString,     CutFile,                     i_sCutFile,                     "cutFile",                     NONE,  A_CUT | FILE_NAME,      empty) \
    X(OptInt,      CutDetectMark,               i_nCutDetectMark,               "cutDetectMark",               INT,   A_CUT,                  CutLiteral::DETECT_MARK_OFF) \
    X(OptInt,      CutRepeatScanCounts,         i_nCutRepeatScanCounts,         "cutRepeatScanCounts",         INT,   A_CUT,                  qint32(1)) \
    X(OptInt,      CutRepeatFeedCounts,         i_nCutRepeatFeedCounts,         "cutRepeatFeedCounts",         INT,   A_CUT,                  qint32(1)) \
    X(OptInt,      CutRepeatCounts,             i_nCutRepeatCounts,             "cutRepeatCounts",             INT,   A_CUT,                  qint32(1)) \
    X(IntArrayRef, CutSearchPosition,           i_nCutSearchPosition_a,         "cutSearchPosition",           ARRAY, A_CUT,                  IntArray(2, CutLiteral::SEARCH_POSITION_1)) \
    X(OptBool,     CutAutoCut,                  i_bCutAutoCut,                  "cutAutoCut",                  FLAG,  A_CUT,                  false) \
    X(OptDouble,   CutMaxCutLen,                i_dCutMaxCutLen,                "cutMaxCutLen",                DBL,   A_CUT,                  0.0) \
    X(OptBool,     CutDetailCut,                i_bCutDetailCut,                "cutDetailCut",                FLAG,  A_CUT,                  false) \
    X(OptBool,     CutHeadWithdrawal,           i_bCutHeadWithdrawal,           "cutHeadWithdrawal",           FLAG,  A_CUT,                  false) \
    X(OptInt,      CutHeadWithdrawalScan,       i_nCutHeadWithdrawalScan,       "cutHeadWithdrawalScan",       INT,   A_CUT,                  CutLiteral::HEAD_WITHDRAWAL_ORG) \
    X(OptInt,      CutHeadWithdrawalFeed,       i_nCutHeadWithdrawalFeed,       "cutHeadWithdrawalFeed",       INT,   A_CUT,                  CutLiteral::HEAD_WITHDRAWAL_LEN) \
    X(OptDouble,   CutHeadWithdrawalScanOffset, i_dCutHeadWithdrawalScanOffset, "cutHeadWithdrawalScanOffset", DBL,   A_CUT,                  0.0) \
    X(OptDouble,   CutHeadWithdrawalFeedOffset, i_dCutHeadWithdrawalFeedOffset, "cutHeadWithdrawalFeedOffset", DBL,   A_CUT,                  0.0) \
    X(OptBool,     CutOrgRenewal,               i_bCutOrgRenewal,               "cutOrgRenewal",               FLAG,  A_CUT,                  false) \
    X(OptBool,     CutOuterFrameCut,            i_bCutOuterFrameCut,            "cutOuterFrameCut",            FLAG,  A_CUT,                  false) \
    X(QString,     CutOuterFrameCutTool,        i_sCutOuterFrameCutTool,        "cutOuterFrameCutTool",        HELD,  A_CUT,                  CutLiteral::TOOL_CMD_CUT1) \
    X(OptInt,      CutOuterFrameCutSpeed,       i_nCutOuterFrameCutSpeed,       "cutOuterFrameCutSpeed",       INT,   A_CUT,                  qint32(30)) \
    X(OptInt,      CutOuterFrameCutPress,       i_nCutOuterFrameCutPress,       "cutOuterFrameCutPress",       INT,   A_CUT,                  qint32(100)) \
    X(OptDouble,   CutOuterFrameCutOffset,      i_dCutOuterFrameCutOffset,      "cutOuterFrameCutOffset",      DBL,   A_CUT,                  0.3) \
    X(OptBool,     CutSort,                     i_bCutSort,                     "cutSort",                     FLAG,  A_CUT,                  false) \
    X(OptBool,     CutSheetFeed,                i_bCutSheetFeed,                "cutSheetFeed",                FLAG,  A_CUT,                  false) \
    X(OptInt,      CutApproximationType,        i_nCutApproximationType,        "cutApproximationType",        INT,   A_CUT,                  CutLiteral::APPROXIMATION_TYPE_LINE)

// Job label.
#define XMLEDIT_LABEL_FIELDS(X) \
    X(OptBool,        LabelPrint,           i_LabelPrint,           "labelPrint",           NONE, BOTH | A_LABEL,  false) \
    X(OptDouble,      LabelSize,            i_LabelSize,            "labelSize",            NONE, BOTH | A_LABEL,  IDX_SMALL) \
    X(OptBool,        PrintDate,            i_PrintDate,            "printDate",            NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        PrintFileName,        i_PrintFileName,        "printFileName",        NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        ImageEditParm,        i_ImageEditParm,        "imageEditParm",        NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        PrintMode,            i_PrintMode,            "printMode",            NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        DeviceAdjustParm,     i_DeviceAdjustParm,     "deviceAdjustParm",     NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        ColorMatchingParm,    i_ColorMachingParm,     "colorMatchingParm",    NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        ColorAdjustName,      i_ColorAdjustName,      "colorAdjustName",      NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        ColorReplaceName,     i_ColorReplaceName,     "colorReplaceName",     NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        SpecialColorName,     i_SpecialColorName,     "specialColorName",     NONE, BOTH | A_LABEL,  false) \
    X(OptBool,        Remark,               i_Remark,               "remark",               NONE, BOTH | A_LABEL,  false) \
    X(QString,        Recital,              i_Recital,              "recital",              NONE, BOTH | A_LABEL,  empty) \
    X(OptInt,         PrintLabelStringLine, i_PrintLabelStringLine, "printLabelStringLine", NONE, STORED,          qint32(0)) \
    X(StringArrayRef, PrintLabelString,     i_PrintLabelString_a,   "printLabelString",     NONE, CLONE_SHARES,    StringArray{empty})

// Every row in document order.
#define XMLEDIT_FIELDS(X) \
    XMLEDIT_GEOMETRY_FIELDS(X) \
    XMLEDIT_LAYOUT_FIELDS(X) \
    XMLEDIT_TILING_FIELDS(X) \
    XMLEDIT_COLOR_FIELDS(X) \
    XMLEDIT_SPECIAL_FIELDS(X) \
    XMLEDIT_CUT_FIELDS(X) \
    XMLEDIT_LABEL_FIELDS(X)

// A row as the declarations of its getter, setter and query (getName, setName, queryName), and
// as its member.
#define XMLEDIT_DECLARE_ACCESSORS(Type, Name, member, key, query, ...) \
    Type get##Name() const;                                             \
    void set##Name(const Type& v);                                      \
    XMLEDIT_DECLARE_QUERY_##query(Type, Name)
#define XMLEDIT_DECLARE_QUERY_INT(Type, Name) qint32 query##Name() const;
#define XMLEDIT_DECLARE_QUERY_FLAG(Type, Name) qint32 query##Name() const;
#define XMLEDIT_DECLARE_QUERY_DBL(Type, Name) double query##Name() const;
#define XMLEDIT_DECLARE_QUERY_DOTS(Type, Name) qint32 query##Name(qint32 dpi) const;
#define XMLEDIT_DECLARE_QUERY_ARRAY(Type, Name) QList<qint32> query##Name() const;
#define XMLEDIT_DECLARE_QUERY_HELD(Type, Name) Type query##Name() const;
#define XMLEDIT_DECLARE_QUERY_NONE(Type, Name)
#define XMLEDIT_DECLARE_MEMBER(Type, Name, member, ...) Type member;
