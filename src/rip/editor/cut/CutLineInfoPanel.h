#pragma once

#include "rip/editor/cut/CutLineRules.h"
#include "rip/ui/AbMappablePanel.h"

#include <QColor>

namespace rip {

class CutLineGroup;

// The colour information box of the cut-line page: the selected colour's name, a swatch of it
// and its cyan, magenta, yellow and black percentages.
class CutLineInfoPanel final : public AbMappablePanel
{
public:
    static constexpr const char* LBL_NAME = "lb___r104";
    static constexpr const char* LBL_NAME_VALUE = "lb_____cn";
    static constexpr const char* LBL_INPUT = "lb___r105";
    static constexpr const char* PNL_SWATCH = "pl____ici";
    static constexpr const char* PNL_CMYK = "pl_____ic";
    static constexpr const char* PNL_RGB = "pl_____ir";
    static constexpr const char* LBL_C = "lb___n001";
    static constexpr const char* LBL_M = "lb___n002";
    static constexpr const char* LBL_Y = "lb___n003";
    static constexpr const char* LBL_K = "lb___n004";
    static constexpr const char* VAL_C = "lb_____ic";
    static constexpr const char* VAL_M = "lb_____im";
    static constexpr const char* VAL_Y = "lb_____iy";
    static constexpr const char* VAL_K = "lb_____ik";
    static constexpr const char* LBL_R = "lb___n009";
    static constexpr const char* LBL_G = "lb___n008";
    static constexpr const char* LBL_B = "lb___n010";
    static constexpr const char* VAL_R = "lb_____ir";
    static constexpr const char* VAL_G = "lb_____ig";
    static constexpr const char* VAL_B = "lb_____ib";
    // The plain key "c815" of the shared bundle names the scale box's input size.
    static constexpr const char* BORDER_INFO = "c815cut";
    static constexpr const char* LTR_UNIT = "u111";
    // The swatch without a colour.
    static constexpr QColor COLOR_NEUTRAL{212, 208, 200};

    CutLineInfoPanel(CutLineGroup* mediator, const QString& name);

    void forceSetCutLineInfo(const CutLineRules::Names& names, const CutLineRules::Values& values);
    void forceDispSetupInfo(std::optional<qint32> spot);
    void forceCutLineDataClear();

    // The four shown percentages, cyan to black (empty while none is shown).
    QStringList getShownPercentages() const;
    QColor getSwatchColor() const;

protected:
    void _createComponents() override;
    void _layoutComponents() override;

private:
    CutLineGroup* i_mdtrCut;
    CutLineRules::Names i_sSpot_m;
    CutLineRules::Values i_vlSpot_m;
    QString i_sUnit;
};

} // namespace rip
