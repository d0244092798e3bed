#pragma once

#include "cmn/math/DimDouble.h"
#include "rip/editor/viewer/RulerLayout.h"
#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>
#include <QPoint>
#include <QSize>

#include <memory>

namespace rip {

// A ruler painter: tick marks and numbered labels in millimetres or inches for the part of the
// media the main viewer shows (RulerLayout). The owner sets the drawing area and origin so that
// the value 0 falls where its measurement starts, and gives the ruler viewer the main viewer's
// resolution; the painter reads the viewer's size and resolution at every paint.
class AbPainterScale : public AbStrategicViewerPainter
{
public:
    static constexpr QColor COLOR_LINE{0, 0, 0};
    static constexpr QColor COLOR_FONT{0, 192, 0};
    static constexpr const char* FONT_NAME_SCALE = "Courier";
    static constexpr int FONT_SCALE_POINT = 13;

    void paint(StrategicViewer* viewer, QPainter& g) override;

    void setAbsValue(bool absValue) { i_bAbsValue = absValue; }
    void setMinusScale(bool minusScale) { i_bMinusScale = minusScale; }
    // Copies the origin and writes the size into the area the painter holds.
    void setDrawArea(const QPoint& origin, const QSize& size);
    // Holds both objects themselves: later changes by the caller are seen.
    void setDrawArea(const std::shared_ptr<QPoint>& origin, const std::shared_ptr<cmn::DimDouble>& area);

    bool isHorizontal() const { return i_bHorizontal; }
    // The vertical and horizontal ruler of roll or flatbed media in mm or inches, showing
    // negative values below the origin.
    static void createRulers(bool roll, bool inch, std::unique_ptr<AbPainterScale>& vertical,
                             std::unique_ptr<AbPainterScale>& horizontal);
    // The layout for a ruler viewer of that size and resolution, with the label font's metrics.
    RulerLayout layout(const QSize& viewerSize, const cmn::DimDouble& dpi,
                       const std::function<int(const QString&)>& textWidth, int ascent) const;

protected:
    AbPainterScale(bool horizontal, bool inch);

    std::shared_ptr<QPoint> i_ptDraw;
    std::shared_ptr<cmn::DimDouble> i_dimArea;
    bool i_bAbsValue = false;
    bool i_bMinusScale = false;

private:
    bool i_bHorizontal;
    bool i_bInch;
};

} // namespace rip
