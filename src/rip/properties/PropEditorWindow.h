/*
 * Declares the job editor's window state as a single shared object. The constants name the text
 * keys that hold it; _defaultValues gives the fixed ones their starting numbers, while the two
 * patterned names stand for numbered keys and have no default there. The private upgrade steps are
 * reached through _versionChange.
 */
#pragma once

#include "rip/properties/AbPropWindow.h"
#include "rip/properties/PropSingleton.h"

namespace rip {

// State file "EditorWindow.properties" of the job editor window: position and size and the splitters and placement values of its tabs. The editor also writes the column widths "ColorReplaceTableW{0,number,##00}" and "PrintClTableW{0,number,##00}".
class PropEditorWindow final : public AbPropWindow {
public:
    static constexpr const char* MY_FILE_NAME = "EditorWindow.properties";
    static constexpr const char* EDITOR_SPLIT = "EditorSplit";
    static constexpr const char* IMAGE_SPLIT_MAIN = "ImageSplitMain";
    static constexpr const char* IMAGE_SPLIT_EDIT = "ImageSplitEdit";
    static constexpr const char* IMAGE_PLACE_ALIGNMENT = "ImagePlaceAlignment";
    static constexpr const char* IMAGE_PLACE_MARGIN_SCAN = "ImagePlaceMarginScan";
    static constexpr const char* IMAGE_PLACE_MARGIN_FEED = "ImagePlaceMarginFeed";
    // The 1.02 step adds this key with 300 when it is absent.
    static constexpr const char* TILE_SPLIT_SETUP = "TileSplitSetup";
    static constexpr const char* TILE_SPLIT_LAYOUT = "TileSplitLayout";
    static constexpr const char* TILE_PLACE_ALIGNMENT = "TilePlaceAlignment";
    static constexpr const char* TILE_PLACE_MARGIN_SCAN = "TilePlaceMarginScan";
    static constexpr const char* TILE_PLACE_MARGIN_FEED = "TilePlaceMarginFeed";
    static constexpr const char* COLOR_SPLIT_H = "ColorSplitH";
    static constexpr const char* COLOR_CL_ADJUST_SPLIT_V = "ColorClAdjustSplitV";
    // The 1.06 step resets this to 200, whatever was stored before.
    static constexpr const char* COLOR_REPLACE_SPLIT_TABLE = "ColorReplaceSplitTable";
    // None of the upgrade steps here touches this key; its default is 200.
    static constexpr const char* COLOR_REPLACE_SPLIT_GRADATION_TABLE = "ColorReplaceSplitGradationTable";
    // Reset to 425 by the same step as the table size.
    static constexpr const char* COLOR_REPLACE_SPLIT_PREVIEW = "ColorReplaceSplitPreview";
    static constexpr const char* SPECIAL_COLOR_ADJUST_SPLIT_V = "SpecialColorAdjustSplitV";
    static constexpr const char* PRINT_SPLIT_V = "PrintSplitV";
    static constexpr const char* PRINT_ADJUST_SPLIT_H = "PrintAdjustSplitH";
    static constexpr const char* CUT_SPLIT_H = "CutSplitH";
    static constexpr const char* CUT_LINE_SPLIT_TABLE = "CutLineSplitTable";
    static constexpr const char* CUT_LINE_SPLIT_PREVIEW = "CutLineSplitPreview";
    static constexpr const char* AREA_SPLIT_MAIN = "AreaSplitMain";
    static constexpr const char* AREA_SPLIT_EDIT = "AreaSplitEdit";
    // A pattern, not a finished key: column number 3 becomes "ColorReplaceTableW03". The upgrade
    // removes these keys from files older than 2.00, so widths saved there are lost.
    static constexpr const char* COLOR_REPLACE_TABLE_W = "ColorReplaceTableW{0,number,##00}";
    // Same pattern form; the upgrade removes these keys from files older than 1.10.
    static constexpr const char* PRINT_CL_TABLE_W = "PrintClTableW{0,number,##00}";

    static PropEditorWindow& getInstance() { return PropSingleton<PropEditorWindow>::getInstance(); }
    static void disposeInstance() { PropSingleton<PropEditorWindow>::disposeInstance(); }
    static QString getFileName() { return QString::fromLatin1(MY_FILE_NAME); }

protected:
    void _versionChange(const QString& storedVersion, const QString& currentVersion) override;

private:
    // Each step relies on the earlier ones having run first where the file's version called for
    // them.
    void _upTo_1_02();
    void _upTo_1_04();
    void _upTo_1_05();
    void _upTo_1_06();

protected:
    QList<QPair<QString, qint32>> _defaultValues() const override;

private:
    // Private, with PropSingleton as friend to create the object.
    PropEditorWindow();
    friend class PropSingleton<PropEditorWindow>;
};

} // namespace rip
