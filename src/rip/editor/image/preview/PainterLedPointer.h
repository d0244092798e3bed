#pragma once

#include "cmn/math/DimDouble.h"
#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>

#include <memory>

namespace rip {

class AbPrnStat;

// The register mark at the point P1 the printer measured (tenths of a mm), XOR with the
// viewer's background; nothing in states 0 and 1 or without a copy of the printer's status.
class PainterRegisterMark final : public AbStrategicViewerPainter
{
public:
    static constexpr QColor COLOR_REG_MARK{0, 255, 0};
    static constexpr int REG_MARK_LENGTH = 10;
    static constexpr int REG_MARK_STATE_NONE = 0;
    static constexpr int REG_MARK_STATE_ERR = 1;
    static constexpr int REG_MARK_STATE_NORMAL = 2;

    void paint(StrategicViewer* viewer, QPainter& g) override;
    // Takes a copy of the editor printer's current status.
    void forceGetRegisterMark();
    void forceSetRegisterMarkState(int state);
    void setRBMargin(const cmn::DimDouble& mm) { i_dmRBMargin = mm; }

    // For the callers that hold a status of their own.
    void setStatus(std::shared_ptr<AbPrnStat> status) { i_statPrn = std::move(status); }

private:
    int i_iRegMarkState = 0;
    cmn::DimDouble i_dmRBMargin;
    std::shared_ptr<AbPrnStat> i_statPrn;
};

// The LED pointer's points (whole mm) with their labels, XOR with the viewer's background:
// an area between P1 and P2 (state 2), one origin point (state 3), or the image origin point
// typed by the operator (state 4, which needs no status copy). Labels are kept inside the view.
class PainterLedPointer final : public AbStrategicViewerPainter
{
public:
    static constexpr const char* FONT_NAME = "Courier";
    static constexpr int FONT_POINT = 12;
    static constexpr QColor COLOR_POINT{0, 255, 0};
    static constexpr const char* STR_P1 = "e502";
    static constexpr const char* STR_P2 = "e503";
    static constexpr int LED_STATE_NONE = 0;
    static constexpr int LED_STATE_ERR = 1;
    static constexpr int LED_STATE_AREA = 2;
    static constexpr int LED_STATE_ORG = 3;
    static constexpr int LED_STATE_IMG_ORG_PT = 4;

    void paint(StrategicViewer* viewer, QPainter& g) override;
    void forceGetLed();
    void forceSetImageOriginPoint(double scan, double feed)
    {
        i_dImgOrgPtScan = scan;
        i_dImgOrgPtFeed = feed;
    }
    void forceSetLedState(int state);
    void setRBMargin(const cmn::DimDouble& mm) { i_dmRBMargin = mm; }

    void setStatus(std::shared_ptr<AbPrnStat> status) { i_statPrn = std::move(status); }

private:
    void _setFontInfo(QPainter& g);

    int i_iLedState = 0;
    double i_dImgOrgPtScan = 0.0;
    double i_dImgOrgPtFeed = 0.0;
    int i_iAscent = 0;
    int i_iDescent = 0;
    cmn::DimDouble i_dmRBMargin;
    std::shared_ptr<AbPrnStat> i_statPrn;
};

} // namespace rip
