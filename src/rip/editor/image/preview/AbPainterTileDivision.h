#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>

#include <memory>

namespace rip {

class EditJobStructure;
struct TileDivision;

// The inner division lines of one axis across the whole viewer, black, XOR with the viewer's
// background, from the draw start on (lines before it are left alone). The far edge of the
// work area is the work frame's.
class AbPainterTileDivision : public AbStrategicViewerPainter
{
public:
    static constexpr QColor COLOR_DIVISION{0, 0, 0};

    explicit AbPainterTileDivision(std::shared_ptr<EditJobStructure> job) : i_strctEditJob(std::move(job)) {}
    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual void setDrawStart(int start) { i_iDrawStart = start; }
    int getDrawStart() const { return i_iDrawStart; }

protected:
    // The line count of the axis and the position of line i in mm.
    virtual int _count(const TileDivision& d) const = 0;
    virtual double _line(const TileDivision& d, int i) const = 0;
    // The line at a position in mm, on the whole viewer.
    virtual void _drawLine(StrategicViewer* viewer, QPainter& g, double mm) const = 0;

    std::shared_ptr<EditJobStructure> i_strctEditJob;
    int i_iDrawStart = 0;
};

// The lines between rows (horizontal on the screen).
class PainterTileDivisionFeed final : public AbPainterTileDivision
{
public:
    using AbPainterTileDivision::AbPainterTileDivision;

protected:
    int _count(const TileDivision& d) const override;
    double _line(const TileDivision& d, int i) const override;
    void _drawLine(StrategicViewer* viewer, QPainter& g, double mm) const override;
};

// The lines between columns (vertical on the screen).
class PainterTileDivisionScan final : public AbPainterTileDivision
{
public:
    using AbPainterTileDivision::AbPainterTileDivision;

protected:
    int _count(const TileDivision& d) const override;
    double _line(const TileDivision& d, int i) const override;
    void _drawLine(StrategicViewer* viewer, QPainter& g, double mm) const override;
};

} // namespace rip
