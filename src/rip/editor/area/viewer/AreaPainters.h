#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QImage>

#include <memory>

namespace rip {

class AbInfArea;
class AbPropArea;

// The layers of the print-area viewer, in viewer millimetres from the right-bottom corner of the
// table. A preset point (X, Y) lies at (X + table right rest, Y + table bottom rest + bottom rest
// total) there.

// The table and, outlined, the largest printable area. The table is filled in exclusive-or mode
// against the viewer's background so that it shows in the table colour.
class PainterTable final : public AbStrategicViewerPainter
{
public:
    explicit PainterTable(std::shared_ptr<AbInfArea> infArea) : i_infArea(std::move(infArea)) {}
    void paint(StrategicViewer* viewer, QPainter& g) override;

private:
    std::shared_ptr<AbInfArea> i_infArea;
};

// What the preset painters share: the table geometry and the preset (none: nothing is drawn).
class AbPainterArea : public AbStrategicViewerPainter
{
public:
    explicit AbPainterArea(std::shared_ptr<AbInfArea> infArea) : i_infArea(std::move(infArea)) {}
    void setTarget(std::shared_ptr<AbPropArea> area) { i_propArea = std::move(area); }

    // The print area of a preset as the viewer's pixel rectangle (top-left based).
    static QRectF clipToDot(StrategicViewer* viewer, const AbInfArea& table, const AbPropArea& area);
    // The origin of a preset as the viewer's pixel point.
    static QPointF originToDot(StrategicViewer* viewer, const AbInfArea& table, const AbPropArea& area);

protected:
    std::shared_ptr<AbInfArea> i_infArea;
    std::shared_ptr<AbPropArea> i_propArea;
};

// The print area: white with a red outline.
class PainterClip final : public AbPainterArea
{
public:
    using AbPainterArea::AbPainterArea;
    void paint(StrategicViewer* viewer, QPainter& g) override;
};

// A sample job at the origin, placed by the preset's placement policies and cut at the print
// area.
class PainterOmit final : public AbPainterArea
{
public:
    PainterOmit(std::shared_ptr<AbInfArea> infArea, QImage omitImage)
        : AbPainterArea(std::move(infArea)), i_omitImage(std::move(omitImage)) {}
    void paint(StrategicViewer* viewer, QPainter& g) override;

    // The sample's pixel rectangle for an origin pixel (ox, oy), a sample size (iw, ih) and the
    // policies.
    static QRect sampleRect(int ox, int oy, int iw, int ih, int policyScan, int policyFeed);

private:
    QImage i_omitImage;
};

// The origin crosshair: blue lines across the whole viewer.
class PainterOrg final : public AbPainterArea
{
public:
    using AbPainterArea::AbPainterArea;
    void paint(StrategicViewer* viewer, QPainter& g) override;
};

} // namespace rip
