#pragma once

#include "rip/editor/image/preview/AbJobAffineMove.h"
#include "rip/editor/image/preview/IfSearchResult.h"
#include "rip/editor/image/preview/JobDrawer.h"
#include "rip/viewer/AbStrategicViewerPainter.h"

#include <QFont>
#include <QRectF>

#include <memory>
#include <optional>

namespace rip {

class AbXmlArea;
class XmlLayout;
class XmlPrint;

// A painter of one job's picture: the job, its drawer and its scale, rotate and mirror
// transforms. A point of the preview is mirrored first, then turned, then scaled.
class AbJobAffinePainter : public AbStrategicViewerPainter
{
public:
    explicit AbJobAffinePainter(std::shared_ptr<EditJobStructure> job);

    void paint(StrategicViewer* viewer, QPainter& g) override;
    virtual QTransform _createGeneralAffine(StrategicViewer* viewer);

    const std::shared_ptr<EditJobStructure>& getJob() const { return i_strctEditJob; }

protected:
    virtual void _execute(StrategicViewer* viewer, QPainter& g) = 0;

    std::shared_ptr<EditJobStructure> i_strctEditJob;
    std::unique_ptr<JobDrawer> i_drawerJob;
    std::unique_ptr<JobAffineScale> i_afnScale;
    std::unique_ptr<JobAffineRotate> i_afnRotate;
    std::unique_ptr<JobAffineMirror> i_afnMirror;
};

// A painter of one job in the layout: its pictures XOR white, so that overlapping jobs stay
// visible, placed by its placement object.
class AbJobPainter : public AbJobAffinePainter
{
public:
    AbJobPainter(std::shared_ptr<AbXmlArea> area, std::shared_ptr<XmlLayout> layout, std::shared_ptr<XmlPrint> print,
                 std::shared_ptr<EditJobStructure> job);

    void paint(StrategicViewer* viewer, QPainter& g) override;
    bool isOutside(StrategicViewer* viewer) override;
    virtual bool _checkDrawArea(StrategicViewer* viewer, const QRectF& rect);
    virtual void _setAdditionalRotate(const std::optional<int>& rotate) { i_iAddRotate = rotate; }
    virtual void _setTransformSize(const std::optional<cmn::DimDouble>& mm);
    virtual std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p) = 0;
    // Only roll models centre jobs: elsewhere the placement gets 0.
    virtual void setCenteringOffset(double mm);
    virtual void setRBMargin(const cmn::DimDouble& mm);

    AbJobAffineMove* getAffineMove() const { return i_afnMove.get(); }
    // The pixels of a preview P that a drawn part of mm size (null: the whole picture) takes,
    // for a job S mm large turned by R degrees, with an additional turn that swaps S.
    static QSize transformSizeDotOf(const QSize& p, cmn::DimDouble s, int rotate, const std::optional<int>& additional,
                                    const std::optional<cmn::DimDouble>& mm);
    // A size in mm as viewer dots.
    static QSizeF dotsOf(StrategicViewer* viewer, const cmn::DimDouble& mm);
    static QRectF rectOf(StrategicViewer* viewer, const cmn::PtDouble& at, const cmn::DimDouble& mm);

protected:
    virtual std::unique_ptr<AbJobAffineMove> _createAffineMove() = 0;
    // A rectangle that surely holds everything the painter draws (parts, frames, edges, marks
    // and labels), for skipping a job that lies outside the drawing area before working out
    // each of its parts; none: every part is checked by itself.
    virtual std::optional<QRectF> _getReach(StrategicViewer*) { return std::nullopt; }
    // The whole job's box, widened by its own size and a band of dots on every side.
    static QRectF reachOf(const QRectF& whole);
    // The constructor's second half: the placement object and the whole-picture transform size.
    void _init();
    // The picture, placed: whole or trimmed; skipped when the transform has no extent.
    void _drawPicture(StrategicViewer* viewer, QPainter& g, const QTransform& transform, int page,
                      const std::optional<cmn::RectDouble>& part);
    // The label band directly above the picture.
    void _drawLabel(StrategicViewer* viewer, QPainter& g, const QRectF& image);

    double i_mmCenteringOffset = 0.0;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    cmn::DimDouble i_dmRBMargin;
    std::unique_ptr<AbJobAffineMove> i_afnMove;
    std::optional<int> i_iAddRotate;
};

// A job of one page, one copy, without panels.
class JobPainter final : public AbJobPainter
{
public:
    JobPainter(std::shared_ptr<AbXmlArea> area, std::shared_ptr<XmlLayout> layout, std::shared_ptr<XmlPrint> print,
               std::shared_ptr<EditJobStructure> job);

    QTransform _createAffine(StrategicViewer* viewer);
    QRectF _getRect(StrategicViewer* viewer);
    QRectF getJobRect(StrategicViewer* viewer) { return _getRect(viewer); }
    std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p) override;

protected:
    std::unique_ptr<AbJobAffineMove> _createAffineMove() override;
    void _execute(StrategicViewer* viewer, QPainter& g) override;
    // Nothing of a single job is drawn once its box lies outside.
    std::optional<QRectF> _getReach(StrategicViewer* viewer) override { return _getRect(viewer); }

private:
    JobAffineMove& _move() const { return static_cast<JobAffineMove&>(*i_afnMove); }
};

// A job of several pages, each with its copies; only copy 1 of each page carries the picture.
class JobPainterPages final : public AbJobPainter
{
public:
    JobPainterPages(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                    std::shared_ptr<EditJobStructure> job);

    QTransform _createAffine(StrategicViewer* viewer, int page, int copy);
    QRectF _getRect(StrategicViewer* viewer, int page, int copy);
    QRectF getJobRect(StrategicViewer* viewer, bool whole);
    std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p) override;

protected:
    std::unique_ptr<AbJobAffineMove> _createAffineMove() override;
    void _execute(StrategicViewer* viewer, QPainter& g) override;
    std::optional<QRectF> _getReach(StrategicViewer* viewer) override { return reachOf(getJobRect(viewer, true)); }

private:
    JobAffineMovePages& _move() const { return static_cast<JobAffineMovePages&>(*i_afnMove); }
    int _copies() const;
};

// A job with copies; copy 1 carries the picture, the others are plain frames.
class JobPainterDuplicate final : public AbJobPainter
{
public:
    JobPainterDuplicate(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                        std::shared_ptr<EditJobStructure> job);

    QTransform _createAffine(StrategicViewer* viewer, int copy);
    QRectF _getRect(StrategicViewer* viewer, int copy);
    QRectF getJobRect(StrategicViewer* viewer, bool whole);
    std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p) override;

protected:
    std::unique_ptr<AbJobAffineMove> _createAffineMove() override;
    void _execute(StrategicViewer* viewer, QPainter& g) override;
    std::optional<QRectF> _getReach(StrategicViewer* viewer) override { return reachOf(getJobRect(viewer, true)); }

private:
    JobAffineMoveDuplicate& _move() const { return static_cast<JobAffineMoveDuplicate&>(*i_afnMove); }
    int _copies() const;
};

// A paneled job; panel (1, 1) carries the picture, the others are plain frames.
class JobPainterPanel final : public AbJobPainter
{
public:
    JobPainterPanel(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                    std::shared_ptr<EditJobStructure> job);

    QTransform _createAffine(StrategicViewer* viewer, int scan, int feed);
    QRectF _getRect(StrategicViewer* viewer, int scan, int feed);
    QRectF getJobRect(StrategicViewer* viewer, bool whole);
    std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p) override;

    // The panels (column, row) shown, in painting order: row by row, a seal job only up to
    // its seal count, pattern B and C leaving out the panels that the drop pushes out.
    struct Grid
    {
        int type = 0;
        int scanCount = 1;
        int feedCount = 1;
        int seals = 0;
        cmn::DimDouble job;
        cmn::DimDouble area;
    };
    static QList<QPoint> panelsOf(const Grid& grid);

protected:
    std::unique_ptr<AbJobAffineMove> _createAffineMove() override;
    void _execute(StrategicViewer* viewer, QPainter& g) override;
    std::optional<QRectF> _getReach(StrategicViewer* viewer) override { return reachOf(getJobRect(viewer, true)); }

private:
    JobAffineMovePanel& _move() const { return static_cast<JobAffineMovePanel&>(*i_afnMove); }
    QList<QPoint> _panels();
};

// A tiled job: one picture per printed tile, with overlap lines and the tile's number.
class JobPainterTile final : public AbJobPainter
{
public:
    static constexpr const char* FONT_NAME_SEL = "Courier";
    static constexpr int FONT_PT_SEL = 18;

    JobPainterTile(std::shared_ptr<AbXmlArea> area, std::shared_ptr<EditJobStructure> job);

    QTransform _createAffine(StrategicViewer* viewer, const std::optional<QPoint>& tile);
    QRectF _getRect(StrategicViewer* viewer, const QPoint& tile);
    // A tile's rectangle; without a tile the box of all printed tiles.
    QRectF getJobRect(StrategicViewer* viewer, const std::optional<QPoint>& tile);
    std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p) override;
    // As searchPoint, but only the selected tile counts.
    std::shared_ptr<IfSearchResult> searchPoint(StrategicViewer* viewer, const QPoint& p, const QPoint& selected);

protected:
    std::unique_ptr<AbJobAffineMove> _createAffineMove() override;
    void _execute(StrategicViewer* viewer, QPainter& g) override;

private:
    JobAffineMoveTile& _move() const { return static_cast<JobAffineMoveTile&>(*i_afnMove); }
    QList<QPoint> _printed() const;
    int _rotation(const QPoint& tile) const;
    void _drawOverlapLine(StrategicViewer* viewer, QPainter& g, const QPoint& tile);
    void _drawPrintTileNo(QPainter& g, int number, const QRectF& rect, int rotation);

    QFont i_fntInd;
    int i_dotIndBaseline = 0;
};

// The whole first page of a job, unplaced (the tile division preview).
class TileJobPainter final : public AbJobAffinePainter
{
public:
    explicit TileJobPainter(std::shared_ptr<EditJobStructure> job);

protected:
    void _execute(StrategicViewer* viewer, QPainter& g) override;
};

// The first printed page of a job fitted to a small viewer (the trimming controls).
class TrimmingJobPainter final : public AbStrategicViewerPainter
{
public:
    TrimmingJobPainter(std::shared_ptr<XmlPrint> print, std::shared_ptr<EditJobStructure> job);
    void paint(StrategicViewer* viewer, QPainter& g) override;

private:
    std::shared_ptr<XmlPrint> i_prmPrint;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
};

} // namespace rip
