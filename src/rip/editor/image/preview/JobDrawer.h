#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRect>
#include <QRectF>

#include <memory>
#include <optional>

class QPainter;

namespace rip {

class EditJobStructure;
class StrategicViewer;

// Draws one job's pictures and decorations for the job painters: the painter carries the
// picture transform for the two picture operations and the identity for the others. The
// pictures are the job's previews, or their negatives when the job is reversed at the time
// the drawer is made.
class JobDrawer
{
public:
    static constexpr QColor COLOR_SIMPLE{235, 255, 235};
    static constexpr QColor COLOR_SIMPLE_BORDER{185, 205, 185};
    static constexpr QColor COLOR_CUTLINE{0, 0, 0};
    static constexpr QColor COLOR_OVERLAPLINE = COLOR_CUTLINE;
    static constexpr QColor COLOR_AREA_EXTEND{200, 255, 255};

    explicit JobDrawer(std::shared_ptr<EditJobStructure> job);
    virtual ~JobDrawer() = default;

    virtual void drawCutline(StrategicViewer* viewer, QPainter& g, const std::optional<QRectF>& rect);
    virtual void drawEdge(StrategicViewer* viewer, QPainter& g, const std::optional<QRectF>& edge,
                          const std::optional<QRectF>& image);
    virtual void drawExtend(StrategicViewer* viewer, QPainter& g, const std::optional<QRectF>& outer,
                            const std::optional<QRectF>& inner);
    virtual void drawJob(StrategicViewer* viewer, QPainter& g, int page);
    virtual void drawJob(StrategicViewer* viewer, QPainter& g) { drawJob(viewer, g, 1); }
    virtual void drawOverlapLine(StrategicViewer* viewer, QPainter& g, const std::optional<QLineF>& line);
    virtual void drawPartial(StrategicViewer* viewer, QPainter& g, int page, const std::optional<cmn::RectDouble>& rect);
    virtual void drawPartial(StrategicViewer* viewer, QPainter& g, const std::optional<cmn::RectDouble>& rect)
    {
        drawPartial(viewer, g, 1, rect);
    }
    virtual void drawSimplicity(StrategicViewer* viewer, QPainter& g, const QRectF& rect);
    virtual void setAdditionalRotate(const std::optional<int>& rotate) { i_iAddRotate = rotate; }

    int getImageCount() const { return i_imgJob_a ? int(i_imgJob_a->size()) : 0; }

    // The part of a picture of P pixels, for a job S mm large turned by R degrees (mirrored or
    // not), that shows the rectangle rect (mm from the job's right and bottom edges): the
    // source pixels and the destination size. All zero for a rotation other than a right
    // angle; empty for an empty picture or job.
    struct Partial
    {
        QRect source;
        QSize destination;
    };
    static Partial partialOf(const QSize& p, const cmn::DimDouble& s, int rotate, bool mirror,
                             const cmn::RectDouble& rect);
    // Paint mode, and XOR with white (the pictures' and frames' mode).
    static void setPaintMode(QPainter& g);
    static void setXorWhite(QPainter& g);
    // XOR with the viewer's background (outlines, frames and markers): the pen colour is the
    // colour XOR the background.
    static void setXorBackground(QPainter& g, StrategicViewer* viewer, const QColor& color);
    // The dashed stroke of outlines that follow the mouse: width 2, dash 10.
    static QPen dashedPen(const QColor& color);

private:
    // A picture as the last paint drew it in XOR with white: the drawn pixels over white, of
    // the device rectangle they lie in, for the same image, transform, call and device size.
    struct Drawn
    {
        qint64 image = 0;
        int page = 0;
        qreal matrix[9] = {};
        QSize device;
        QRectF target;
        QRectF source;
        int hints = 0;
        QPoint at;
        QImage pixels;
        bool sameAs(const Drawn& other) const;
    };
    // Draws a picture (image of the page into target from source) with the painter's
    // transform, as QPainter::drawImage does; in XOR with white onto a picture device the
    // result is kept and put down again while nothing of it changes.
    void _drawImage(QPainter& g, int page, const QRectF& target, const QRectF& source);

    std::shared_ptr<EditJobStructure> i_strctEditJob;
    QList<Drawn> i_drawn_a;
    std::shared_ptr<QList<QImage>> i_imgJob_a;
    std::optional<int> i_iAddRotate;
};

} // namespace rip
