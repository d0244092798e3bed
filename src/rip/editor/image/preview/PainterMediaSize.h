#pragma once

#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QColor>

#include <memory>
#include <optional>

namespace rip {

class EditJobStructure;

// What the jobs lie on and against: media, rolls, table, print area and origin, the duplex
// band, the seal reference line and the trimming frame. Rectangles are in mm as the viewer
// measures (x of the right edge from the origin, y of the bottom edge), drawn 1 dot up and
// left of their dot position; a painter without its rectangle draws nothing.

// The loaded media, white with a black outline; roll media runs from its bottom edge to the
// top of the visible area.
class PainterMediaSize final : public AbStrategicViewerPainter
{
public:
    void paint(StrategicViewer* viewer, QPainter& g) override;
    void setPrintArea(const cmn::RectDouble& area, bool roll)
    {
        i_rctPrintAreaMm = area;
        i_bRoll = roll;
    }

private:
    std::optional<cmn::RectDouble> i_rctPrintAreaMm;
    bool i_bRoll = false;
};

// Both rolls of a twin-roll printer, as roll media.
class PainterTwinRoll final : public AbStrategicViewerPainter
{
public:
    void paint(StrategicViewer* viewer, QPainter& g) override;
    void setPrintArea(const cmn::RectDouble& left, const cmn::RectDouble& right)
    {
        i_rctLeftPrintAreaMm = left;
        i_rctRightPrintAreaMm = right;
    }

private:
    std::optional<cmn::RectDouble> i_rctLeftPrintAreaMm;
    std::optional<cmn::RectDouble> i_rctRightPrintAreaMm;
};

// The flatbed table: a black outline.
class PainterTableArea final : public AbStrategicViewerPainter
{
public:
    void paint(StrategicViewer* viewer, QPainter& g) override;
    void setTableArea(const cmn::RectDouble& area) { i_rctTableAreaMm = area; }

private:
    std::optional<cmn::RectDouble> i_rctTableAreaMm;
};

// The print area: white, outlined red.
class PainterPrintArea final : public AbStrategicViewerPainter
{
public:
    void paint(StrategicViewer* viewer, QPainter& g) override;
    void setPrintArea(const cmn::RectDouble& area) { i_rctPrintAreaMm = area; }

private:
    std::optional<cmn::RectDouble> i_rctPrintAreaMm;
};

// The origin cross in blue, across the whole viewer.
class PainterOrigin final : public AbStrategicViewerPainter
{
public:
    void paint(StrategicViewer* viewer, QPainter& g) override;
    void setOrign(const cmn::RectDouble& area, const cmn::PtDouble& origin)
    {
        i_rctPrintAreaMm = area;
        i_ptOrgMm = origin;
    }

private:
    std::optional<cmn::RectDouble> i_rctPrintAreaMm;
    cmn::PtDouble i_ptOrgMm;
};

// The band duplex printing reserves: the first 50 mm of the draw area across the media, grey.
class PainterDuplexPrintLine final : public AbStrategicViewerPainter
{
public:
    static constexpr QColor COLOR_BAND{180, 180, 180};
    static constexpr double BAND_WIDTH_MM = 50.0;

    void paint(StrategicViewer* viewer, QPainter& g) override;
    void setDrawArea(const cmn::RectDouble& area) { i_rctDrawAreaMm = area; }
    void setPrintSide(int side) { i_iPrintSide = side; }

private:
    std::optional<cmn::RectDouble> i_rctDrawAreaMm;
    int i_iPrintSide = 0;
};

// The reference line of a seal job: a black bar 3 dots wide ending at the line.
class PainterReferenceLine final : public AbStrategicViewerPainter
{
public:
    void paint(StrategicViewer* viewer, QPainter& g) override;
    void setDraw(bool draw) { i_bDraw = draw; }
    void setLineSize(const cmn::RectDouble& line) { i_rctLineSizeMm = line; }

private:
    bool i_bDraw = false;
    std::optional<cmn::RectDouble> i_rctLineSizeMm;
};

// The trimmed part of the paper, XOR with the viewer's background (the trimming controls).
class PainterTrimming final : public AbStrategicViewerPainter
{
public:
    explicit PainterTrimming(std::shared_ptr<EditJobStructure> job) : i_strctEditJob(std::move(job)) {}
    void paint(StrategicViewer* viewer, QPainter& g) override;

private:
    std::shared_ptr<EditJobStructure> i_strctEditJob;
};

} // namespace rip
