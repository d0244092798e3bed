#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/widgets/IfEventListener.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QSize>

namespace rip {

class AbStrategicViewerPainter;
class ScaleViewerPanel;
class StrategicViewer;
class TilePreviewPanel;

// The drawing area of the tile preview: one scale-viewer panel (viewer, vertical and
// horizontal ruler, vertical and horizontal indicator, back panel) that shows a size in mm,
// refitted whenever that size or the panel's size changes, and a flat set of operations on the
// five surfaces. It holds no logic of its own: the owner decides what is drawn.
class TileJobPrevPanel : public AbMappablePanel
{
public:
    static constexpr const char* PNL_PREVIEW = "pl_______";

    TileJobPrevPanel(TilePreviewPanel* owner, const QString& name);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    void forceClearViewer();
    void forceClearScaleV();
    void forceClearScaleH();
    void forceClearIndicatorV();
    void forceClearIndicatorH();
    void forceClearViewerListener();
    void forceClearScaleVListener();
    void forceClearScaleHListener();
    void forceClearIndicatorVListener();
    void forceClearIndicatorHListener();
    void forceClearViewerPainter();
    void forceClearScaleVPainter();
    void forceClearScaleHPainter();
    void forceClearIndicatorVPainter();
    void forceClearIndicatorHPainter();
    void forceSetViewerPainter(const QList<AbStrategicViewerPainter*>& painters);
    void forceSetScaleVPainter(const QList<AbStrategicViewerPainter*>& painters);
    void forceSetScaleHPainter(const QList<AbStrategicViewerPainter*>& painters);
    void forceSetIndicatorVPainter(const QList<AbStrategicViewerPainter*>& painters);
    void forceSetIndicatorHPainter(const QList<AbStrategicViewerPainter*>& painters);
    void forceDisp();
    void forceDispViewer();
    void forceDispScaleV();
    void forceDispScaleH();
    void forceDispIndicatorV();
    void forceDispIndicatorH();
    // Without a painter all the surface's painters, with one only that painter, at once over
    // what is shown.
    void forcePaintViewer(AbStrategicViewerPainter* painter);
    void forcePaintViewer();
    void forcePaintScaleV(AbStrategicViewerPainter* painter);
    void forcePaintScaleV();
    void forcePaintScaleH(AbStrategicViewerPainter* painter);
    void forcePaintScaleH();
    void forcePaintIndicatorV(AbStrategicViewerPainter* painter);
    void forcePaintIndicatorV();
    void forcePaintIndicatorH(AbStrategicViewerPainter* painter);
    void forcePaintIndicatorH();
    // A listener goes on once, as mouse, else motion, else key listener, and comes off as all
    // of the kinds it is.
    void forceSetViewerListener(const cmn::EventListenerPtr& listener);
    void forceSetScaleVListener(const cmn::EventListenerPtr& listener);
    void forceSetScaleHListener(const cmn::EventListenerPtr& listener);
    void forceSetIndicatorVListener(const cmn::EventListenerPtr& listener);
    void forceSetIndicatorHListener(const cmn::EventListenerPtr& listener);
    void forceRemoveViewerListener(const cmn::EventListenerPtr& listener);
    void forceRemoveScaleVListener(const cmn::EventListenerPtr& listener);
    void forceRemoveScaleHListener(const cmn::EventListenerPtr& listener);
    void forceRemoveIndicatorVListener(const cmn::EventListenerPtr& listener);
    void forceRemoveIndicatorHListener(const cmn::EventListenerPtr& listener);
    // Mouse listeners of the back panel.
    void forceSetPanelListener(const cmn::EventListenerPtr& listener);
    void forceRemovePanelListener(const cmn::EventListenerPtr& listener);
    // Key, else focus listeners of the scale-viewer panel.
    void forceSetViewerPanelListener(const cmn::EventListenerPtr& listener);
    void forceRemoveViewerPanelListener(const cmn::EventListenerPtr& listener);
    cmn::DimDouble forceGetDpi() const;
    QSize forceGetViewerSize() const;
    void forceRequestFocus();
    void forceSetFocusDisp(bool focus);
    void forceSetFocusable(bool focusable);
    // The size in mm to show (kept as given) and a refit.
    void forceSetViewerSize(const cmn::DimDouble& mm);
    cmn::DimDouble getViewerSizeMm() const { return i_dmViewerSizeMm; }

    ScaleViewerPanel* getViewerPanel() const { return _getViewerPanel(); }

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _processViewerSizeAdjust();

    ScaleViewerPanel* _getViewerPanel() const;
    StrategicViewer* _getViewer() const;
    StrategicViewer* _getScaleV() const;
    StrategicViewer* _getScaleH() const;
    StrategicViewer* _getIndicatorV() const;
    StrategicViewer* _getIndicatorH() const;
    QWidget* _getPanel() const;

    TilePreviewPanel* i_mdtrTilePrev;
    cmn::DimDouble i_dmViewerSizeMm;
};

} // namespace rip
