/*
 * Declares a read-only display that shows one colour at a time, either from a pixel or from the
 * chosen replacement source. The owner pushes data in through the force methods, and private
 * helpers write it into child widgets that are looked up by object name. Spot names arrive
 * separately as a map, which stays in the panel until it is replaced or cleared.
 */
#pragma once

#include "rip/ui/AbMappablePanel.h"

#include <QMap>

#include <optional>

namespace rip {

class AbMultiColorReplacePanel;

// What is known about the colour under the pointer or the selected colour: vector or raster,
// colour mode, spot name, a swatch and its CMYK percentages or RGB values.
class MultiColorInfoPanel final : public AbMappablePanel {
public:
    // The constants down to LITERAL_MODE_CMYK are text keys; those with the LBL and PNL prefixes
    // are names of widgets.
    static constexpr const char* LITERAL_UNIT_PER = "u111";
    static constexpr const char* LITERAL_VECTOR = "p103";
    static constexpr const char* LITERAL_RASTER = "p104";
    static constexpr const char* LITERAL_MODE_GRAY = "c183";
    static constexpr const char* LITERAL_MODE_RGB = "c180";
    static constexpr const char* LITERAL_MODE_CMYK = "c181";
    static constexpr const char* BORDER_INPUT = "c815";
    static constexpr const char* LBL_IMAGE = "lb___r102";
    static constexpr const char* LBL_IMAGE_VALUE = "lb____img";
    static constexpr const char* LBL_COLOR_MODE = "lb___r103";
    static constexpr const char* LBL_COLOR_MODE_VALUE = "lb_____cm";
    static constexpr const char* LBL_COLOR_NAME = "lb___r104";
    static constexpr const char* LBL_COLOR_NAME_VALUE = "lb_____cn";
    static constexpr const char* LBL_INPUT_COLOR = "lb___r105";
    static constexpr const char* PNL_INPUT_COLOR = "pl____ici";
    static constexpr const char* PNL_INPUT_CMYK = "pl_____ic";
    static constexpr const char* LBL_INPUT_C = "lb___n001";
    static constexpr const char* LBL_INPUT_M = "lb___n002";
    static constexpr const char* LBL_INPUT_Y = "lb___n003";
    static constexpr const char* LBL_INPUT_K = "lb___n004";
    static constexpr const char* LBL_VALUE_C = "lb_____ic";
    static constexpr const char* LBL_VALUE_M = "lb_____im";
    static constexpr const char* LBL_VALUE_Y = "lb_____iy";
    static constexpr const char* LBL_VALUE_K = "lb_____ik";
    static constexpr const char* PNL_INPUT_RGB = "pl_____ir";
    // The number suffixes of the R, G and B labels run 009, 008, 010, so a name cannot be derived
    // by counting up from the first channel.
    static constexpr const char* LBL_INPUT_R = "lb___n009";
    static constexpr const char* LBL_INPUT_G = "lb___n008";
    static constexpr const char* LBL_INPUT_B = "lb___n010";
    static constexpr const char* LBL_VALUE_R = "lb_____ir";
    static constexpr const char* LBL_VALUE_G = "lb_____ig";
    static constexpr const char* LBL_VALUE_B = "lb_____ib";

    MultiColorInfoPanel(AbMultiColorReplacePanel* owner, const QString& name);

    void forceClearDisplay() { _clearDisplay(); }
    // The pixel under the pointer; colour space 15 (none) clears the display. A null name
    // shows no name.
    void forceDispPixelInfo(bool vector, qint32 colorSpace, qint32 kcmy, qint32 rgb, const QString& name);
    // Both arguments are optional, so a source can be given by spot index, by packed KCMY, by both
    // or by neither.
    void forceDispSetupInfo(const std::optional<qint32>& spot, const std::optional<qint32>& kcmy);
    void forceReplaceDataClear() { i_sSpot_m.clear(); }
    // Replaces the whole map instead of merging, so indexes from an earlier page do not linger.
    // The panel holds its own value, and later changes to the caller's map do not reach it.
    void forceSetSpot(const QMap<int, QString>& names) { i_sSpot_m = names; }

    QColor getSwatch() const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    void _clearDisplay();
    void _setText(const char* name, const QString& text);
    void _setSwatch(qint32 rgb);
    // Takes the packed form with K in bits 24-31, then C, M and Y, so 0x00FF0000 is full cyan
    // alone.
    void _showCmyk(qint32 kcmy);

    // A plain pointer to the owner; this class declares no destructor that would delete it.
    AbMultiColorReplacePanel* i_mdtrRep;
    QMap<int, QString> i_sSpot_m;
    QString i_sUnit;
    QString i_sVector;
    QString i_sRaster;
    QString i_sGray;
    QString i_sRgb;
    QString i_sCmyk;
};

} // namespace rip
