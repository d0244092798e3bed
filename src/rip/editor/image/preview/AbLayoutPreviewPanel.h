#pragma once

#include "cmn/math/DimDouble.h"
#include "rip/editor/image/IfImageEditColleague.h"
#include "rip/editor/image/preview/IfLayoutPreviewObserver.h"
#include "rip/editor/image/preview/JobPainterMapper.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>

#include <memory>
#include <optional>

class QMenu;

namespace rip {

class AbPainterScale;
class AbPreviewPanel;
class AbXmlArea;
class EditJobStructure;
class IfLayoutMediator;
class ImageEditJobMapper;
class LayPrevFocusAdapter;
class LayPrevKeyAdapter;
class LayPrevMouseAdapter;
class LayPrevMouseMotionListener;
class LayPrevMouseWheelListener;
class XmlLayout;
class XmlPrint;

// The base of every layout preview of the layout tab: the layout shown (area, layout and print
// parameters, jobs), the movement step chooser, the move and scale limits, the popup menu, the
// job painters, and the display steps its concrete previews fill. It receives all mouse, key
// and focus input through the input adapters and, in the work mode, edits the jobs' offsets
// and reports to the layout tab (the edit protocol is shared by the roll and flatbed previews).
//
// Built in two phases: construct, then init() (the factory does both).
class AbLayoutPreviewPanel : public AbMappablePanel, public IfImageEditColleague, public IfLayoutPreviewObserver
{
public:
    static constexpr const char* CLASS_PREFIX = "LayPrev";
    static constexpr const char* CLASS_PREFIX_TILE = "TileLayPrev";
    static constexpr const char* CMB_MOVEMENT = "mx_______";
    static constexpr const char* LBL_MOVEMENT = "lb___o800";
    static constexpr const char* LBL_MOVEMENT_UNIT = "lb_______";
    static constexpr const char* PNL_PREVIEW = "pl_______";
    static constexpr int MODE_WORK = 0;
    static constexpr int MODE_REFER = 1;
    static constexpr int IDX_MOVE = 0;
    static constexpr int IDX_SIZE_LT = 1;
    static constexpr int IDX_SIZE_T = 2;
    static constexpr int IDX_SIZE_RT = 3;
    static constexpr int IDX_SIZE_L = 4;
    static constexpr int IDX_SIZE_R = 5;
    static constexpr int IDX_SIZE_LB = 6;
    static constexpr int IDX_SIZE_B = 7;
    static constexpr int IDX_SIZE_RB = 8;

    using Jobs = QList<std::shared_ptr<EditJobStructure>>;

    AbLayoutPreviewPanel(const QString& name, int mode, IfLayoutMediator* mediator = nullptr);
    ~AbLayoutPreviewPanel() override;

    // The second phase: _initialize.
    void init();

    void forceDisp() override { _disp(); }
    void forceSetMoveFeedLimit(double minimum, double maximum);
    void forceSetMoveScanLimit(double minimum, double maximum);
    void forceSetPopupMenu(QMenu* menu);
    void forceSetScaleFeedLimit(double minimum, double maximum);
    void forceSetScaleScanLimit(double minimum, double maximum);
    virtual void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                const std::shared_ptr<XmlPrint>& print, const Jobs& jobs);
    // The target with the layout tab's selection state.
    virtual void forceSetTarget(const std::shared_ptr<AbXmlArea>& area, const std::shared_ptr<XmlLayout>& layout,
                                const std::shared_ptr<XmlPrint>& print, const Jobs& jobs,
                                const std::shared_ptr<ImageEditJobMapper>& selection);
    void reportFocusGet() override;
    void reportFocusLost() override;
    void reportViewportSize(const QPoint& position, const QSize& size);

    // The edit protocol (work mode).
    void changeEnd() override;
    void changeSelected(const QPoint& p, int modifiers, StrategicViewer* viewer) override;
    // Jobs are not resized in the preview.
    void changeScale(const QPoint&, StrategicViewer*) override {}
    void showPopup(QWidget* component, int x, int y) override;

    int getMode() const { return i_iMode; }
    AbPreviewPanel* getPreviewPanel() const { return i_pnlPreview; }
    JobPainterMapper& getJobPainterMapper() { return i_mprJobPainter; }
    cmn::DimDouble getRBMargin() const { return i_dmRBMargin; }
    double getKeyMovValue() const { return _getKeyMovValue(); }
    const Jobs& getSelectedJobs() const { return i_selectedJob_l; }
    std::shared_ptr<ImageEditJobMapper> getSelection() const { return i_mprImageEditJob; }

    // The step lengths (mm) and labels of a length unit (0 mm, 1 inch).
    static QStringList movementLabels(int unit);
    static QList<double> movementSteps(int unit);
    // The per-axis union of the arrangement E (clipped to the move ranges of the display)
    // with the media or table M: its extent and how far E begins before M.
    struct Range
    {
        cmn::DimDouble size;
        cmn::DimDouble rbMargin;
    };
    static Range rangeOf(cmn::RectDouble e, const cmn::RectDouble& m);
    // The zoom anchor of an origin inside an area: 1 - origin / extent per axis, 1 for an
    // area of no extent, always within 0..1.
    static cmn::PtDouble anchorOf(double originX, double originY, double width, double height);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

    virtual void _createJobPainter();
    virtual void _createPainter() = 0;
    virtual QList<AbStrategicViewerPainter*> _createScaleHPainterList();
    virtual void _createScalePainter() = 0;
    virtual QList<AbStrategicViewerPainter*> _createScaleVPainterList();
    virtual QList<AbStrategicViewerPainter*> _createViewerPainterList() = 0;
    virtual void _disp();
    virtual double _getKeyMovValue() const;
    virtual cmn::DimDouble _getViewerDispRange() = 0;
    virtual void _initialize();
    virtual void _setupJobPainter() = 0;
    virtual void _setupPainter() = 0;
    virtual void _setupScalePainter() = 0;
    // The preview panel of the concrete preview, built.
    virtual AbPreviewPanel* _createPreviewPanel() = 0;
    // The rulers count from the origin point (mm from the viewer's origin).
    void _setupScaleOrigin(double originXmm, double originYmm);

    // Editing.
    void _createSelectedJobList();
    double _getScanDistance(double distance) const;
    double _getFeedDistance(double distance) const;
    void _setDragMode(int mode);
    // One drag step: every selected job moved by the clipped distances except along the axes
    // the preview holds fixed for it.
    void _moveSelected(double scan, double feed, bool scanFixed, bool feedFixed,
                       const std::function<bool(const EditJobStructure&)>& scanFixedFor);
    void _changeOffset(const QPoint& p, StrategicViewer* viewer, bool feedFixed,
                       const std::function<bool(const EditJobStructure&)>& scanFixedFor);
    void _keyPressed(const QString& keyText, bool scanFixed, bool feedFixed);
    // Forgets the selection (jobs here, the tile in a tile preview) and tells the tab (work mode).
    virtual void _clearJobSelect();
    virtual void _reportChangeSelected();
    virtual void _reportShowAdvice(const QString& text);
    static cmn::RectDouble _rectOf(const std::shared_ptr<cmn::RectDouble>& r);

    QList<QString> i_stKeyMov_a;
    QList<double> i_mmKeyMov_a;
    Jobs i_strctEditJob_l;
    std::shared_ptr<AbXmlArea> i_prmArea;
    std::shared_ptr<XmlLayout> i_prmLayout;
    std::shared_ptr<XmlPrint> i_prmPrint;
    double i_dMoveScanMin = -5000.0;
    double i_dMoveScanMax = 5000.0;
    double i_dMoveFeedMin = -50000.0;
    double i_dMoveFeedMax = 100000.0;
    double i_dScaleScanMin = 0.0;
    double i_dScaleScanMax = 0.0;
    double i_dScaleFeedMin = 0.0;
    double i_dScaleFeedMax = 0.0;
    AbPreviewPanel* i_pnlPreview = nullptr;
    QPointer<QMenu> i_oPmn;
    JobPainterMapper i_mprJobPainter;
    std::unique_ptr<AbPainterScale> i_painterScaleH;
    std::unique_ptr<AbPainterScale> i_painterScaleV;
    int i_iMode;
    cmn::DimDouble i_dmRBMargin;
    std::optional<QPoint> i_ptViewPosition;
    std::optional<QSize> i_dmViewSize;

    IfLayoutMediator* i_mdtrLayout;
    std::shared_ptr<ImageEditJobMapper> i_mprImageEditJob;
    Jobs i_selectedJob_l;
    std::optional<QPoint> i_ptMouse;
    bool i_bDrag = false;
    bool i_bWholeSelect = false;
    std::shared_ptr<LayPrevFocusAdapter> i_lsnrFocus;
    std::shared_ptr<LayPrevKeyAdapter> i_lsnrKey;
    std::shared_ptr<LayPrevMouseAdapter> i_lsnrMouse;
    std::shared_ptr<LayPrevMouseMotionListener> i_lsnrMouseMotion;
    std::shared_ptr<LayPrevMouseWheelListener> i_lsnrMouseWheel;
    int i_idxSizeChanging = IDX_MOVE;
};

} // namespace rip
