#pragma once

#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class QPolygon;

namespace rip {

class EditJobStructure;
struct TileDivision;

// A tile indicator: the strip beside the tile preview's viewer with a marker at each edge of
// the work area (red) and at each inner division line, and on request the size of every
// column or row. Without the sizes it is an XOR picture against the strip's background from
// the draw start on (the work-edge markers included), so that painting it twice restores the
// strip; with the sizes it is a plain picture of the whole strip.
class AbPainterTileIndicator : public AbStrategicViewerPainter
{
public:
    static constexpr QColor COLOR_IND_WORK{255, 0, 0};
    static constexpr QColor COLOR_IND_DIV{191, 127, 191};
    static constexpr QColor COLOR_IND_FONT{0, 0, 255};
    static constexpr const char* FONT_IND_NAME = "Courier";
    static constexpr int FONT_IND_POINT = 10;
    static constexpr int MODE_OPERATE_WORK = 0;
    static constexpr int MODE_OPERATE_SELECT = 1;

    explicit AbPainterTileIndicator(std::shared_ptr<EditJobStructure> job) : i_strctEditJob(std::move(job)) {}

    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual void setDispDecimal(int decimals) { i_iDispDecimal = decimals; }
    virtual void setDivValDrawing(bool drawing) { i_bDivValDrawing = drawing; }
    virtual void setDrawStart(int start) { i_iDrawStart = start; }
    virtual void setMovingLine(int line) { i_iMovingLine = line; }
    virtual void setOperateMode(int mode) { i_iOperateMode = mode; }

    int getDispDecimal() const { return i_iDispDecimal; }
    bool getDivValDrawing() const { return i_bDivValDrawing; }
    int getDrawStart() const { return i_iDrawStart; }
    int getMovingLine() const { return i_iMovingLine; }
    int getOperateMode() const { return i_iOperateMode; }
    // The label of a size in mm.
    virtual QString _getDivStr(double mm) const = 0;

protected:
    virtual void _setFontInfo(StrategicViewer* viewer, QPainter& g);

    // The axis: line count, size of part i, work offset and extent, the dot position of a
    // position in mm less 1, the marker pointing at the viewer there, and the label of part i
    // (centred over its extent rD, whose position along the strip is at, whose length is len).
    virtual int _count(const TileDivision& d) const = 0;
    virtual double _size(const TileDivision& d, int i) const = 0;
    virtual double _workOffset(const TileDivision& d) const = 0;
    virtual double _workExtent(const TileDivision& d) const = 0;
    virtual int _dotOf(StrategicViewer* viewer, double mm) const = 0;
    virtual QPolygon _marker(int at) const = 0;
    virtual void _drawLabel(StrategicViewer* viewer, QPainter& g, double far, double size, int line, bool current) = 0;

    std::shared_ptr<EditJobStructure> i_strctEditJob;
    QFont i_fntInd;
    int i_dotIndBaseline = 0;
    int i_iOperateMode = MODE_OPERATE_WORK;
    int i_iMovingLine = 0;
    int i_iDrawStart = 0;
    int i_iDispDecimal = 0;
    bool i_bDivValDrawing = false;

private:
    void _fillMarker(QPainter& g, const QPolygon& marker, const QColor& color, bool xorMode, StrategicViewer* viewer);
};

// The strip above the viewer: columns along scan, markers pointing down.
class AbPainterTileIndicatorH : public AbPainterTileIndicator
{
public:
    using AbPainterTileIndicator::AbPainterTileIndicator;

protected:
    int _count(const TileDivision& d) const override;
    double _size(const TileDivision& d, int i) const override;
    double _workOffset(const TileDivision& d) const override;
    double _workExtent(const TileDivision& d) const override;
    int _dotOf(StrategicViewer* viewer, double mm) const override;
    QPolygon _marker(int at) const override;
    void _drawLabel(StrategicViewer* viewer, QPainter& g, double far, double size, int line, bool current) override;
};

// The strip left of the viewer: rows along feed, markers pointing right, labels reading upwards.
class AbPainterTileIndicatorV : public AbPainterTileIndicator
{
public:
    using AbPainterTileIndicator::AbPainterTileIndicator;

protected:
    int _count(const TileDivision& d) const override;
    double _size(const TileDivision& d, int i) const override;
    double _workOffset(const TileDivision& d) const override;
    double _workExtent(const TileDivision& d) const override;
    int _dotOf(StrategicViewer* viewer, double mm) const override;
    QPolygon _marker(int at) const override;
    void _drawLabel(StrategicViewer* viewer, QPainter& g, double far, double size, int line, bool current) override;
};

class PainterTileIndicatorHMm final : public AbPainterTileIndicatorH
{
public:
    using AbPainterTileIndicatorH::AbPainterTileIndicatorH;
    QString _getDivStr(double mm) const override;
};

class PainterTileIndicatorHInch final : public AbPainterTileIndicatorH
{
public:
    using AbPainterTileIndicatorH::AbPainterTileIndicatorH;
    QString _getDivStr(double mm) const override;
};

class PainterTileIndicatorVMm final : public AbPainterTileIndicatorV
{
public:
    using AbPainterTileIndicatorV::AbPainterTileIndicatorV;
    QString _getDivStr(double mm) const override;
};

class PainterTileIndicatorVInch final : public AbPainterTileIndicatorV
{
public:
    using AbPainterTileIndicatorV::AbPainterTileIndicatorV;
    QString _getDivStr(double mm) const override;
};

} // namespace rip
