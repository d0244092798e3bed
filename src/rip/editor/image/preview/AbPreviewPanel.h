#pragma once

#include "cmn/math/DimDouble.h"
#include "cmn/math/PtDouble.h"
#include "cmn/widgets/IfEventListener.h"
#include "rip/ui/AbMappablePanel.h"

#include <QList>
#include <QSize>

#include <memory>

class QPushButton;

namespace rip {

class AbInfArea;
class AbLayoutPreviewPanel;
class AbStrategicViewerPainter;
class ScaleViewerSpnPanel;
class StrategicViewer;

// The drawing part of a layout preview: a scrolling viewer with rulers, zoom buttons and the
// zoom model (dots per inch = magnification x 72, one step a factor 1.25, the limits 10 steps
// either side of the fit). Its mediator says what to show; it reports the viewport back.
class AbPreviewPanel : public AbMappablePanel
{
public:
    static constexpr const char* BTN_ZOOM_IN = "bt403o017";
    static constexpr const char* BTN_ZOOM_OUT = "bt402o018";
    static constexpr const char* PNL_PREVIEW = "pl_______";
    static constexpr double BASE_DPI = 72.0;
    static constexpr double ZOOM_MAGNIFICATION = 1.25;
    static constexpr int ZOOM_LEVEL = 10;

    AbPreviewPanel(AbLayoutPreviewPanel* mediator, const QString& name);

    void update(QObject* source, const cmn::ComponentEvent& event) override;

    void forceClearScaleHListener();
    void forceClearScaleHPainter();
    void forceClearScaleVListener();
    void forceClearScaleVPainter();
    void forceClearViewerListener();
    void forceClearViewerPainter();
    virtual void forceDisp() = 0;
    cmn::DimDouble forceGetDpi() const;
    void forceRemoveScaleHListener(const cmn::EventListenerPtr& listener);
    void forceRemoveScaleVListener(const cmn::EventListenerPtr& listener);
    void forceRemoveViewerListener(const cmn::EventListenerPtr& listener);
    void forceRemoveViewerSpnPanelListener(const cmn::EventListenerPtr& listener);
    void forceRequestFocus();
    void forceSetDispOrg(const cmn::PtDouble& org) { i_ptDispOrg = org; }
    void forceSetFocusDisp(bool focus);
    void forceSetFocusable(bool focusable);
    void forceSetScaleHListener(const cmn::EventListenerPtr& listener);
    void forceSetScaleHPainter(const QList<AbStrategicViewerPainter*>& painters);
    void forceSetScaleVListener(const cmn::EventListenerPtr& listener);
    void forceSetScaleVPainter(const QList<AbStrategicViewerPainter*>& painters);
    void forceSetViewerDispRange(const cmn::DimDouble& range) { i_dmViewerDispRange = range; }
    void forceSetViewerListener(const cmn::EventListenerPtr& listener);
    void forceSetViewerPainter(const QList<AbStrategicViewerPainter*>& painters);
    void forceSetViewerSpnPanelListener(const cmn::EventListenerPtr& listener);
    void forceViewerSizeAdjust();

    double getMagnification() const { return i_dMagnification; }
    double getMinMagnification() const { return i_dMinMagnification; }
    double getMaxMagnification() const { return i_dMaxMagnification; }
    cmn::PtDouble getDispOrg() const { return i_ptDispOrg; }
    ScaleViewerSpnPanel* getViewerSpnPanel() const { return _getViewerSpnPanel(); }
    StrategicViewer* getViewer() const { return _getViewer(); }

    // The zoom arithmetic. A step in lands exactly on the maximum once it passes half way
    // between the last step below it and the maximum; a step out likewise on the minimum.
    static double zoomIn(double magnification, double maximum);
    static double zoomOut(double magnification, double minimum);
    // The fit magnification that maps a width in mm onto a viewport extent in pixels.
    static double fitMagnification(int extentWidth, double widthMm);
    // The limits ZOOM_LEVEL steps either side of the fit.
    static double minimumOf(double fit);
    static double maximumOf(double fit);
    // The pixel size wanted for a range in mm at a magnification (not positive while unset).
    static QSize wantedSize(double magnification, const cmn::DimDouble& rangeMm);
    // The scroll value that keeps the point at anchor (a fraction of the extent) in place when
    // the view grows from oldSize to newSize.
    static int anchoredValue(int value, double anchor, int extent, int oldSize, int newSize);

protected:
    void _createComponents() override;
    void _layoutComponents() override;

    StrategicViewer* _getScaleH() const;
    StrategicViewer* _getScaleV() const;
    StrategicViewer* _getViewer() const;
    ScaleViewerSpnPanel* _getViewerSpnPanel() const;
    // Sizes the viewer for the range at the magnification; whether its size changed.
    bool _processViewerSizeAdjust();
    void _processZoomIn();
    void _processZoomOut();
    void _reportViewportSize();
    void _setDpi();
    virtual void _setEnabled() = 0;
    // The magnification that fits the media or table into the view (not positive: none).
    virtual double _fitMagnification() const = 0;
    // Takes the fit's limits; the view follows the fit (also when the view grows) until the
    // operator zooms, or always when forced. Whether there is a fit.
    bool _followFit(bool force);
    // Sets the dpi, adjusts the size (reporting the viewport when it did not change) and repaints.
    void _redisplay();
    // Buttons for the zoom limits (the fit button is the subclass's).
    void _setZoomEnabled();
    QPushButton* _button(const char* name) const;

    double i_dMagnification = -1.0;
    double i_dMinMagnification = 0.0;
    double i_dMaxMagnification = 0.0;
    double i_dFitMagnification = -1.0;
    AbLayoutPreviewPanel* i_mdtrLayout;
    cmn::DimDouble i_dmViewerDispRange;
    cmn::PtDouble i_ptDispOrg;
};

// Roll media: the fit button maps the loaded media width onto the view.
class VrPreviewPanel final : public AbPreviewPanel
{
public:
    static constexpr const char* BTN_MEDIA_WIDTH = "bt400o016";

    using AbPreviewPanel::AbPreviewPanel;
    void forceDisp() override;
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setEnabled() override;
    double _fitMagnification() const override { return _getMediaMagnification(); }

private:
    double _getMediaMagnification() const;
    static double _getValidScan();
    void _processFitMediaWidth();
};

// Flatbed tables: the fit button maps the table width onto the view.
class FlPreviewPanel final : public AbPreviewPanel
{
public:
    static constexpr const char* BTN_TABLE_WIDTH = "bt401o031";

    using AbPreviewPanel::AbPreviewPanel;
    void forceDisp() override;
    void forceSetAreaInf(std::shared_ptr<AbInfArea> area) { i_infArea = std::move(area); }
    void update(QObject* source, const cmn::ComponentEvent& event) override;

protected:
    void _createComponents() override;
    void _layoutComponents() override;
    void _setEnabled() override;
    double _fitMagnification() const override { return _getTableMagnification(); }

private:
    double _getTableMagnification() const;
    void _processFitTableWidth();

    std::shared_ptr<AbInfArea> i_infArea;
};

} // namespace rip
