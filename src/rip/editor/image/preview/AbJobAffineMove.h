#pragma once

#include "rip/editor/image/preview/JobAffine.h"

#include "cmn/math/PtDouble.h"
#include "cmn/math/RectDouble.h"

#include <QPoint>

#include <functional>

namespace rip {

class AbXmlArea;
class XmlEdit;
class XmlLayout;
class XmlPrint;

// Where one job (or one copy, page, panel or tile of it) lies on the viewer: the top-left
// corners of its boxes in draw-area dots, less 1 dot on each axis. A box whose right edge lies
// R mm and whose bottom edge B mm from the viewer's origin (bottom-right, x to the left, y
// upwards) has its top-left corner at the mm point (R + width, B + height).
class AbJobAffineMove : public AbJobAffine
{
public:
    AbJobAffineMove(std::shared_ptr<AbXmlArea> area, std::shared_ptr<EditJobStructure> job);

    // A translation to the picture's top-left corner.
    QTransform createAffine(StrategicViewer* viewer) override;
    // The shift of the place policy for a box of that size: half or all of it where the area
    // centres or back-aligns (scan centring only with an origin x other than -1).
    virtual cmn::DimDouble _getPolicyMove(const cmn::DimDouble& size);
    virtual cmn::PtDouble getDrawImagePosition(StrategicViewer* viewer) { return _getDrawImagePosition(viewer); }
    virtual cmn::PtDouble getPosition(StrategicViewer* viewer) = 0;
    virtual void setCenteringOffset(double mm) { i_mmCenteringOffset = mm; }
    virtual void setRBMargin(const std::optional<cmn::DimDouble>& mm) { i_dmRBMargin = mm ? *mm : cmn::DimDouble(); }

    double getCenteringOffset() const { return i_mmCenteringOffset; }
    cmn::DimDouble getRBMargin() const { return i_dmRBMargin; }

    // The feed length that duplex printing of the front side adds to an output length w: up
    // to the next length of the series 30, 103, 203, 303, ... mm.
    static double duplexAllowance(double w);
    // Cell (column, row from 1) of part n of a grid of perRow parts per row; a count below 1
    // counts as 1.
    static QPoint cellOf(int n, int perRow);

protected:
    virtual cmn::PtDouble _getDrawImagePosition(StrategicViewer* viewer) = 0;

    // The print area, the origin (x of -1 counted as 0) and the origin's own x.
    struct Frame
    {
        cmn::RectDouble area;
        cmn::PtDouble origin;
        cmn::DimDouble policy;
    };
    // The policy shift needs the box's size only where the area centres or back-aligns.
    Frame _frame(const std::function<cmn::DimDouble()>& policySize, bool duplexArea, const XmlLayout* layout);
    // The print area (or the duplex one), worked out once per paint.
    std::optional<cmn::RectDouble> _printArea(bool duplex) const;
    // The mm point (x, y) in dots, less 1.
    static cmn::PtDouble _toDots(StrategicViewer* viewer, double x, double y);

    double i_mmCenteringOffset = 0.0;
    std::shared_ptr<AbXmlArea> i_prmArea;
    cmn::DimDouble i_dmRBMargin;
};

// One job by itself: the only placement that uses the duplex print area and allowance.
class JobAffineMove final : public AbJobAffineMove
{
public:
    JobAffineMove(std::shared_ptr<AbXmlArea> area, std::shared_ptr<XmlLayout> layout, std::shared_ptr<XmlPrint> print,
                  std::shared_ptr<EditJobStructure> job);

    cmn::PtDouble getPosition(StrategicViewer* viewer) override;
    cmn::PtDouble getCutlinePosition(StrategicViewer* viewer);
    cmn::PtDouble getEdgePosition(StrategicViewer* viewer);
    cmn::PtDouble getRegMarkPosition(StrategicViewer* viewer);

    // The offsets (mm) of a single job's boxes from the right and bottom edges of its whole
    // box, shared with the copies.
    struct Insets
    {
        cmn::DimDouble cutline;
        cmn::DimDouble edge;
        cmn::DimDouble image;
    };
    static Insets insetsOf(const EditJobStructure& job);

protected:
    cmn::PtDouble _getDrawImagePosition(StrategicViewer* viewer) override;

private:
    cmn::PtDouble _getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy);

    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
};

// One copy of a job with copies: copy 1 at the bottom right, further copies to the left, then
// up a row.
class JobAffineMoveDuplicate final : public AbJobAffineMove
{
public:
    JobAffineMoveDuplicate(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                           std::shared_ptr<EditJobStructure> job);

    cmn::PtDouble getPosition(StrategicViewer* viewer) override;
    cmn::PtDouble getCutlinePosition(StrategicViewer* viewer);
    cmn::PtDouble getEdgePosition(StrategicViewer* viewer);
    cmn::PtDouble getRegMarkPosition(StrategicViewer* viewer);
    void setDuplicateNumber(int copy) { i_iDuplicateNumber = copy; }

protected:
    cmn::PtDouble _getDrawImagePosition(StrategicViewer* viewer) override;

private:
    cmn::PtDouble _getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy);

    std::shared_ptr<XmlPrint> i_prmPrint;
    int i_iDuplicateNumber = 1;
};

// One copy of one page of a job of several pages.
class JobAffineMovePages final : public AbJobAffineMove
{
public:
    JobAffineMovePages(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                       std::shared_ptr<EditJobStructure> job);

    cmn::PtDouble getPosition(StrategicViewer* viewer) override;
    cmn::PtDouble getCutlinePosition(StrategicViewer* viewer);
    cmn::PtDouble getEdgePosition(StrategicViewer* viewer);
    void setDuplicateNumber(int copy) { i_iDuplicateNumber = copy; }
    void setPageNumber(int page) { i_iPageNumber = page; }

    // The feed gap (mm) before page p of the job under these print parameters.
    static double pageGap(const XmlPrint& print, const XmlEdit& edit, int page);

protected:
    cmn::PtDouble _getDrawImagePosition(StrategicViewer* viewer) override;

private:
    cmn::PtDouble _getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy);

    std::shared_ptr<XmlPrint> i_prmPrint;
    int i_iPageNumber = 1;
    int i_iDuplicateNumber = 1;
};

// One panel of a paneled job.
class JobAffineMovePanel final : public AbJobAffineMove
{
public:
    JobAffineMovePanel(std::shared_ptr<XmlPrint> print, std::shared_ptr<AbXmlArea> area,
                       std::shared_ptr<EditJobStructure> job);

    cmn::PtDouble getPosition(StrategicViewer* viewer) override;
    cmn::PtDouble getEdgePosition(StrategicViewer* viewer);
    void setPanelNm(int scan, int feed)
    {
        i_iScanNm = scan;
        i_iFeedNm = feed;
    }
    void setPanelNumber(int scan, int feed)
    {
        i_iScanPanel = scan;
        i_iFeedPanel = feed;
    }

protected:
    cmn::PtDouble _getDrawImagePosition(StrategicViewer* viewer) override;

private:
    cmn::PtDouble _getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy);

    std::shared_ptr<XmlPrint> i_prmPrint;
    int i_iScanNm = 1;
    int i_iFeedNm = 1;
    int i_iScanPanel = 1;
    int i_iFeedPanel = 1;
};

// One tile of a tiled job, at the tile's own offset.
class JobAffineMoveTile final : public AbJobAffineMove
{
public:
    JobAffineMoveTile(std::shared_ptr<AbXmlArea> area, std::shared_ptr<EditJobStructure> job);

    cmn::PtDouble getPosition(StrategicViewer* viewer) override;
    cmn::PtDouble getCutlinePosition(StrategicViewer* viewer);
    cmn::PtDouble getExtendPosition(StrategicViewer* viewer);
    cmn::PtDouble getOriginalTilePosition(StrategicViewer* viewer);
    void setSelectionTileNumber(const std::optional<QPoint>& tile) { i_ptTileNm = tile; }

protected:
    cmn::PtDouble _getDrawImagePosition(StrategicViewer* viewer) override;

private:
    cmn::PtDouble _getPosition(StrategicViewer* viewer, const cmn::DimDouble& size, double dx, double dy);
    double _cutlineShift() const;

    std::optional<QPoint> i_ptTileNm;
};

} // namespace rip
