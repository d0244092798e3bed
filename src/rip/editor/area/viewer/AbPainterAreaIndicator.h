#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

namespace rip {

class AbInfArea;
class AbPropArea;

// The indicator strips beside the rulers of the print-area viewer: red markers at the print
// area's edges, an outlined marker at the origin and two numbers, the offset of the print area
// and the origin, each centred over the gap it measures. Nothing is drawn without a preset or
// while its print area has no width or no length.
class AbPainterAreaIndicator : public AbStrategicViewerPainter
{
public:
    static constexpr QColor COLOR_IND{191, 127, 191};
    static constexpr QColor COLOR_INTVL{0, 0, 255};
    static constexpr const char* FONT_IND_NAME = "Courier";
    static constexpr int FONT_IND_POINT = 10;
    // Half the width of a marker.
    static constexpr int MARKER_HALF = 7;

    AbPainterAreaIndicator(std::shared_ptr<AbInfArea> infArea, bool horizontal, bool leftTop, bool inch);

    void paint(StrategicViewer* viewer, QPainter& g) override;
    void setDcmlKeyMov(int decimals) { i_dcmlKeyMov = decimals; }
    int getDcmlKeyMov() const { return i_dcmlKeyMov; }
    void setTarget(std::shared_ptr<AbPropArea> area) { i_propArea = std::move(area); }

    // The two texts the strip shows for the preset.
    QString _getDivStr() const;
    QString _getOrgStr() const;

    bool isHorizontal() const { return i_bHorizontal; }
    bool isLeftTop() const { return i_bLeftTop; }
    bool isInch() const { return i_bInch; }

protected:
    void _setFontInfo(StrategicViewer* viewer, QPainter& g);

    std::shared_ptr<AbPropArea> i_propArea;
    std::shared_ptr<AbInfArea> i_infArea;
    QFont i_fntInd;
    int i_dotIndBaseline = 0;
    int i_dcmlKeyMov = 0;

private:
    QString _format(double mm) const;
    // Viewer millimetres of a preset length along the strip's axis.
    double _near() const;
    double _pos(const char* key) const;
    // The pixel of a strip position (column or row).
    double _toDot(StrategicViewer* viewer, double mm) const;
    void _marker(QPainter& g, int at, bool filled) const;
    void _text(StrategicViewer* viewer, QPainter& g, const QString& text, double fromMm, double toMm) const;

    bool i_bHorizontal;
    bool i_bLeftTop;
    bool i_bInch;
};

// The four directions and sides, each in millimetres and in inches.
class AbPainterAreaIndicatorHLT : public AbPainterAreaIndicator
{
protected:
    AbPainterAreaIndicatorHLT(std::shared_ptr<AbInfArea> t, bool inch) : AbPainterAreaIndicator(std::move(t), true, true, inch) {}
};
class AbPainterAreaIndicatorHRB : public AbPainterAreaIndicator
{
protected:
    AbPainterAreaIndicatorHRB(std::shared_ptr<AbInfArea> t, bool inch) : AbPainterAreaIndicator(std::move(t), true, false, inch) {}
};
class AbPainterAreaIndicatorVLT : public AbPainterAreaIndicator
{
protected:
    AbPainterAreaIndicatorVLT(std::shared_ptr<AbInfArea> t, bool inch) : AbPainterAreaIndicator(std::move(t), false, true, inch) {}
};
class AbPainterAreaIndicatorVRB : public AbPainterAreaIndicator
{
protected:
    AbPainterAreaIndicatorVRB(std::shared_ptr<AbInfArea> t, bool inch) : AbPainterAreaIndicator(std::move(t), false, false, inch) {}
};

#define TOVRA_AREA_INDICATOR(Name, Base, Inch)                                                                        \
    class Name final : public Base                                                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(std::shared_ptr<AbInfArea> t) : Base(std::move(t), Inch) {}                                      \
    };
TOVRA_AREA_INDICATOR(PainterAreaIndicatorHLTmm, AbPainterAreaIndicatorHLT, false)
TOVRA_AREA_INDICATOR(PainterAreaIndicatorHLTinch, AbPainterAreaIndicatorHLT, true)
TOVRA_AREA_INDICATOR(PainterAreaIndicatorHRBmm, AbPainterAreaIndicatorHRB, false)
TOVRA_AREA_INDICATOR(PainterAreaIndicatorHRBinch, AbPainterAreaIndicatorHRB, true)
TOVRA_AREA_INDICATOR(PainterAreaIndicatorVLTmm, AbPainterAreaIndicatorVLT, false)
TOVRA_AREA_INDICATOR(PainterAreaIndicatorVLTinch, AbPainterAreaIndicatorVLT, true)
TOVRA_AREA_INDICATOR(PainterAreaIndicatorVRBmm, AbPainterAreaIndicatorVRB, false)
TOVRA_AREA_INDICATOR(PainterAreaIndicatorVRBinch, AbPainterAreaIndicatorVRB, true)
#undef TOVRA_AREA_INDICATOR

// The strip painter for a side ("AreaDispOrgLT"), a direction and a unit.
std::unique_ptr<AbPainterAreaIndicator> makeAreaIndicator(std::shared_ptr<AbInfArea> table, bool horizontal,
                                                          bool leftTop, bool inch);

} // namespace rip
