#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/RectDouble.h"
#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/preview/IfTilePreviewObserver.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace rip {

class AbPainterScale;
class AbPainterTileDivision;
class AbPainterTileIndicator;
class EditJobStructure;
class IfTileMediator;
class PainterTileSelNo;
class PainterTileWork;
class TileJobPrevPanel;
class TileJobPainter;
class TilePrevFocusAdapter;
class TilePrevIndicatorHMouseAdapter;
class TilePrevIndicatorHMouseMotionAdapter;
class TilePrevIndicatorVMouseAdapter;
class TilePrevIndicatorVMouseMotionAdapter;
class TilePrevKeyAdapter;
class TilePrevMouseAdapter;
class TilePrevViewerMouseAdapter;
class TilePrevViewerMouseMotionAdapter;
struct TileDivision;

// The tile preview of the tiling tab: the tiled job fitted into the view with its work area,
// its division lines, two rulers and two tile indicators. In size mode the mouse moves and
// resizes the work area and picks and drags division lines, and the keys pick and move lines;
// in tile mode a click adds a tile to the specified print list and the tiles show their
// numbers. Every change is written into the job's edit document and reported to the tab, which
// corrects the division; the preview draws only what changed, in XOR.
class TilePreviewPanel final : public AbMappablePanel, public IfTilePreviewObserver, public IfImageEditColleague
{
public:
    static constexpr int WORK_CHANGE_NONE = 0;
    static constexpr int WORK_CHANGE_SIZE = 1;
    static constexpr int WORK_CHANGE_POS = 2;
    static constexpr int WORK_SIZE_CHANGE_LT = 0;
    static constexpr int WORK_SIZE_CHANGE_LB = 1;
    static constexpr int WORK_SIZE_CHANGE_RB = 2;
    static constexpr int WORK_SIZE_CHANGE_RT = 3;
    static constexpr int IDX_WIDTH = 0;
    static constexpr int IDX_HEIGHT = 1;
    static constexpr int IDX_WIDTH_OFFSET = 2;
    static constexpr int IDX_HEIGHT_OFFSETT = 3;
    static constexpr int IDX_ALL = 4;
    static constexpr int DOTS_VALID = 10;
    static constexpr int DOTS_LINE = 7;

    static constexpr const char* LBL_MOUSE = "lb___o810";
    static constexpr const char* RDO_MOUSE_SIZE = "rb___o811";
    static constexpr const char* RDO_MOUSE_TILE = "rb___o812";
    static constexpr const char* LBL_MOVEMENT = "lb___o800";
    static constexpr const char* CMB_MOVEMENT = "mx______m";
    static constexpr const char* LBL_MOVEMENT_UNIT = "lb_____mu";
    static constexpr const char* CHK_DIV_DISP = "cb___o813";
    static constexpr const char* PNL_PREVIEW = "pl_____pv";

    TilePreviewPanel(IfTileMediator* mediator, const QString& name);
    ~TilePreviewPanel() override;

    void update(QObject* source, const cmn::ComponentEvent& event) override;
    void forceDisp() override { _disp(); }
    void forceSetFeedDivIndex(int index);
    void forceSetScanDivIndex(int index);
    void forceSetTarget(const std::shared_ptr<EditJobStructure>& job);
    // The container was resized and refitted.
    void reportChangeViewerSize() { _disp(); }

    void processIndicatorHMouseDragged(const QPoint& p, StrategicViewer* viewer) override;
    void processIndicatorHMousePressed(const QPoint& p, StrategicViewer* viewer) override;
    void processIndicatorHMouseReleased() override;
    void processIndicatorVMouseDragged(const QPoint& p, StrategicViewer* viewer) override;
    void processIndicatorVMousePressed(const QPoint& p, StrategicViewer* viewer) override;
    void processIndicatorVMouseReleased() override;
    void processRequestFocus() override;
    void processViewerMouseDragged(const QPoint& p, StrategicViewer* viewer) override;
    void processViewerMousePressed(const QPoint& p, StrategicViewer* viewer) override;
    void processViewerMouseReleased() override;
    void reportFocusGet() override;
    void reportFocusLost() override;
    void reportKeyPressed(const QString& keyText) override;

    TileJobPrevPanel* getPreviewPanel() const { return i_pnlPreview; }
    int getFeedDivIndex() const { return i_idxIndicatorVMovingLine; }
    int getScanDivIndex() const { return i_idxIndicatorHMovingLine; }
    int getWorkChangeMode() const { return i_iWorkChangeMode; }
    int getWorkSizeChangeMode() const { return i_iWorkSizeChangeMode; }
    double getKeyMovValue() const { return _getKeyMovValue(); }

    // The steps of a length unit (0 mm, 1 inch): labels, lengths in mm, decimals shown.
    static QStringList movementLabels();
    static QList<double> movementSteps(int unit);
    static QList<int> movementDecimals();

    // The geometry of the gestures, on a viewer's conversion.
    // The first division line of an axis within DOTS_LINE dots of a point, or -1.
    static int hitLine(StrategicViewer* viewer, const TileDivision& d, bool scan, const QPoint& p);
    // What a press at p does to the work area: the change mode and, for a resize, the corner.
    struct WorkHit
    {
        int mode = WORK_CHANGE_NONE;
        int corner = WORK_SIZE_CHANGE_LT;
    };
    static WorkHit workHitOf(StrategicViewer* viewer, const cmn::RectDouble& work, const QPoint& p);
    // Bounds a work area by the job's size s, one value or all (strict comparisons).
    static void crctWorkValue(cmn::RectDouble& work, int idx, const cmn::DimDouble& s);
    // A corner moved by (dw, dh) mm (left and up positive).
    static void changeWorkSize(cmn::RectDouble& work, int corner, double dw, double dh, const cmn::DimDouble& s);
    // Q, A, Z, X: the line one further or back, bound below by 0 and then above by count - 2.
    static int keyLine(int current, int delta, int count);
    // The tile (column, row from 1) under p, or none.
    static std::optional<QPoint> tileAt(StrategicViewer* viewer, const TileDivision& d, const QPoint& p);

private:
    void _initialize();
    void _createComponents() override;
    void _layoutComponents() override;
    void _createScalePainter();
    void _disp();
    void _setupScalePainter();
    void _setupIndicatorPainter();
    void _setupPainter();
    bool _isTileMode() const;
    bool _isDivDisp() const;
    int _stepIndex() const;
    double _getKeyMovValue() const;
    cmn::DimDouble _jobSize() const;
    cmn::RectDouble* _work() const;
    void _paintIndicatorH();
    void _paintIndicatorV();
    // One axis of a division change (scan: columns, the H indicator).
    void _changeDivPosition(bool scan, double distance);
    void _changeFeedDivPosition(double distance) { _changeDivPosition(false, distance); }
    void _changeScanDivPosition(double distance) { _changeDivPosition(true, distance); }
    void _pickLine(bool scan, const QPoint& p, StrategicViewer* viewer);
    void _dragLine(bool scan, const QPoint& p, StrategicViewer* viewer);
    void _releaseLine(bool scan);
    void _setWorkChangeMode(const QPoint& p, StrategicViewer* viewer);
    // The erase and draw halves of a work change: the frame, both division painters, both
    // indicators.
    void _paintWork(bool erase);
    void _changeWorkOffset(const QPoint& p, StrategicViewer* viewer);
    void _changeWorkSize(const QPoint& p, StrategicViewer* viewer);
    cmn::DimDouble _viewerStep(const QPoint& p, StrategicViewer* viewer);
    void _selectPrintTileNo(const QPoint& p, StrategicViewer* viewer);

    IfTileMediator* i_mdtrTile;
    QStringList i_sKeyMov_a;
    QList<double> i_mmKeyMov_a;
    QList<int> i_dcmlsKeyMov_a;
    TileJobPrevPanel* i_pnlPreview = nullptr;
    std::shared_ptr<EditJobStructure> i_strctEditJob;
    std::unique_ptr<TileJobPainter> i_painterTileJob;
    std::unique_ptr<AbPainterScale> i_painterScaleV;
    std::unique_ptr<AbPainterScale> i_painterScaleH;
    std::unique_ptr<AbPainterTileIndicator> i_painterIndicatorV;
    std::unique_ptr<AbPainterTileIndicator> i_painterIndicatorH;
    std::unique_ptr<PainterTileWork> i_painterTileWork;
    std::unique_ptr<AbPainterTileDivision> i_painterTileDivisionScan;
    std::unique_ptr<AbPainterTileDivision> i_painterTileDivisionFeed;
    std::unique_ptr<PainterTileSelNo> i_painterTileSelNo;
    std::shared_ptr<TilePrevFocusAdapter> i_lsnrFocus;
    std::shared_ptr<TilePrevKeyAdapter> i_lsnrKey;
    std::shared_ptr<TilePrevMouseAdapter> i_lsnrMouse;
    std::shared_ptr<TilePrevViewerMouseAdapter> i_lsnrViewerMouse;
    std::shared_ptr<TilePrevViewerMouseMotionAdapter> i_lsnrViewerMouseMotion;
    std::shared_ptr<TilePrevIndicatorVMouseAdapter> i_lsnrIndicatorVMouse;
    std::shared_ptr<TilePrevIndicatorVMouseMotionAdapter> i_lsnrIndicatorVMouseMotion;
    std::shared_ptr<TilePrevIndicatorHMouseAdapter> i_lsnrIndicatorHMouse;
    std::shared_ptr<TilePrevIndicatorHMouseMotionAdapter> i_lsnrIndicatorHMouseMotion;
    int i_iWorkChangeMode = WORK_CHANGE_NONE;
    int i_iWorkSizeChangeMode = WORK_SIZE_CHANGE_LT;
    int i_idxIndicatorVMovingLine = 0;
    int i_idxIndicatorHMovingLine = 0;
    std::optional<QPoint> i_ptViewerMouse;
    std::optional<QPoint> i_ptIndicatorVMouse;
    std::optional<QPoint> i_ptIndicatorHMouse;
};

} // namespace rip
