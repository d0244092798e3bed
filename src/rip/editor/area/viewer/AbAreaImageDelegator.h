#pragma once

#include "cmn/math/RectDouble.h"
#include "rip/editor/area/viewer/AreaImageAdapters.h"
#include "rip/editor/area/viewer/IfAreaImageObserver.h"

#include <QPointF>
#include <QRectF>

#include <memory>

namespace rip {

class AbCoordinatesConverter;
class AbInfArea;
class AbPropArea;
class IfAreaImageHost;

// The interaction of the print-area viewer: presses, drags and keys become new values of the
// preset shown (print-area offset and size, origin); after each change the tab corrects them
// (through the host's reports), the viewer redraws and the change is reported. A preset that
// may not be changed ("Removable" false) is shown but takes no input.
//
// Pointer movements become millimetres as pixels x 25.4 / dpi of the component they happened
// on; right and down are positive deltas, which make the offsets smaller since those grow to
// the left and upwards.
class AbAreaImageDelegator : public IfAreaImageObserver
{
public:
    static constexpr int IDX_CHANGE_NONE = 0;
    static constexpr int IDX_CHANGE_POS = 1;
    static constexpr int IDX_CHANGE_SIZE = 2;
    static constexpr int IDX_SIZE_LT = 0;
    static constexpr int IDX_SIZE_LB = 1;
    static constexpr int IDX_SIZE_RB = 2;
    static constexpr int IDX_SIZE_RT = 3;
    static constexpr int IDX_VIEWER = 0;
    static constexpr int IDX_IND_V = 1;
    static constexpr int IDX_IND_H = 2;
    static constexpr int DOTS_VALID = 10;
    static constexpr int DOTS_ORG_VALID = 7;

    // What a press on the print area starts: nothing, a move or a resize at a corner.
    struct Pick
    {
        int range = IDX_CHANGE_NONE;
        int corner = -1;
    };
    // The pick of a press at p on a print area of that pixel rectangle (top-left based): the
    // first corner in the order left-top, left-bottom, right-bottom, right-top within
    // DOTS_VALID pixels each way (bounds included), else a move when p lies inside the
    // rectangle (edges included).
    static Pick pickClip(const QRectF& clip, const QPoint& p);
    // A pointer movement from anchor to p as millimetres at that resolution.
    static double deltaMm(int fromDot, int toDot, double dpi);

    AbAreaImageDelegator(IfAreaImageHost* host, std::shared_ptr<AbCoordinatesConverter> converter,
                         std::shared_ptr<AbInfArea> infArea);
    ~AbAreaImageDelegator() override;

    virtual void setTarget(std::shared_ptr<AbPropArea> area);
    virtual void setPrintAreaFeedLimit(double mm) { i_dMinAreaFeed = mm; }
    virtual void setPrintAreaScanLimit(double mm) { i_dMinAreaScan = mm; }

    void changeClipEnd() override;
    void changeClipOffset(const QPoint& p) override;
    void changeClipScale(const QPoint& p) override;
    void changeClipSelected(const QPoint& p) override;
    void changeFocusGet() override;
    void changeFocusLost() override;
    void changeIndHDragged(const QPoint& p) override;
    void changeIndHEnd() override;
    void changeIndHSelected(const QPoint& p) override;
    void changeIndVDragged(const QPoint& p) override;
    void changeIndVEnd() override;
    void changeIndVSelected(const QPoint& p) override;
    void changeKeyPressed(const QString& keyName) override;
    void changeKeyReleased(const QString&) override {}
    void changeScaleViewerPanelSelected(const QPoint& p) override;

    int getRangeChanging() const { return i_idxRangeChanging; }
    int getSizeChanging() const { return i_idxSizeChanging; }

protected:
    // The scan and feed deltas (mm) of a point from the anchor on the main viewer.
    struct Delta
    {
        double scan;
        double feed;
    };

    // The corner rules of one resize pass for the delta.
    virtual void _applyCorner(int corner, const Delta& d);
    void _buildListener(bool on, int target);
    void _buildViewerListener(bool on) { _buildListener(on, IDX_VIEWER); }
    void _buildIndVListener(bool on) { _buildListener(on, IDX_IND_V); }
    void _buildIndHListener(bool on) { _buildListener(on, IDX_IND_H); }
    // The print area in viewer millimetres.
    cmn::RectDouble _getClipSize() const;

    Delta _delta(const QPoint& p) const;
    // A press on a strip near the origin marker starts an origin drag; a drag step.
    void _selectOrg(bool horizontal, const QPoint& p);
    void _dragOrg(bool horizontal, const QPoint& p);
    double _get(const char* key) const;
    void _set(const char* key, double value);
    bool _isRemovable() const;

    // The standard rules of one axis and side.
    void _farScan(const Delta& d, double k = 1.0);
    void _farFeed(const Delta& d, double k = 1.0);
    void _nearScan(const Delta& d, double k = 1.0, bool wholeWhenPast = false);
    void _nearFeed(const Delta& d, double k = 1.0, bool wholeWhenPast = false);

    IfAreaImageHost* i_pnlAreaImagePanel;
    std::shared_ptr<AbPropArea> i_propArea;
    std::shared_ptr<AbInfArea> i_infArea;
    std::shared_ptr<AbCoordinatesConverter> i_cvtCoordinates;
    double i_dMinAreaScan = 25.4;
    double i_dMinAreaFeed = 25.4;
    cmn::RectDouble i_mmLastClip;
    QPoint i_ptAnchor{-1, -1};
    QPoint i_ptStretched{-1, -1};
    QPoint i_ptLast{-1, -1};
    int i_idxRangeChanging = IDX_CHANGE_NONE;
    int i_idxSizeChanging = IDX_SIZE_LT;
    double i_lastOrg = 0.0;

    AreaImageAdapterPtr i_lsnrScaleViewerFocus;
    AreaImageAdapterPtr i_lsnrScaleViewerKey;
    AreaImageAdapterPtr i_lsnrScaleViewerMouse;
    AreaImageAdapterPtr i_lsnrClipMouse;
    std::shared_ptr<AreaImageMouseMotionListener> i_lsnrClipMouseMotion;
    AreaImageAdapterPtr i_lsnrIndVMouse;
    AreaImageAdapterPtr i_lsnrIndVMouseMotion;
    AreaImageAdapterPtr i_lsnrIndHMouse;
    AreaImageAdapterPtr i_lsnrIndHMouseMotion;
};

// The free print area: each corner keeps the opposite edges in place.
class AreaImageDelegator final : public AbAreaImageDelegator
{
public:
    using AbAreaImageDelegator::AbAreaImageDelegator;
};

// The fixed-origin print area: on the centred axis a corner drag changes the size on both sides.
class FixOrgAreaImageDelegator final : public AbAreaImageDelegator
{
public:
    using AbAreaImageDelegator::AbAreaImageDelegator;

protected:
    void _applyCorner(int corner, const Delta& d) override;
};

// The detected print area: its width changes on both sides, its offsets never; no moves, no
// origin drags, no keys.
class DetectAreaImageDelegator final : public AbAreaImageDelegator
{
public:
    using AbAreaImageDelegator::AbAreaImageDelegator;

    void changeClipOffset(const QPoint&) override {}
    void changeIndHSelected(const QPoint&) override {}
    void changeIndVSelected(const QPoint&) override {}
    void changeKeyPressed(const QString&) override {}

protected:
    void _applyCorner(int corner, const Delta& d) override;
};

} // namespace rip
