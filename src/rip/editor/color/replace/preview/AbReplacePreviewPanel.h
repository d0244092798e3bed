#pragma once

#include "rip/editor/color/replace/preview/IfReplacePreviewObserver.h"
#include "rip/ui/AbTabablePanel.h"

#include <memory>

class QScrollArea;
class QSize;

namespace rip {

class AbStrategicViewerPainter;
class IfReplaceGroupReport;
class ViewerSpnPanel;

// What the page and the scanner preview of the colour-replacement tab share: the zoom buttons
// and the zoomed viewer with its painter, the magnification between its limits, and the working
// area the preview reports to.
class AbReplacePreviewPanel : public AbTabablePanel, public IfReplacePreviewObserver
{
public:
    static constexpr const char* BTN_ZOOM_IN = "bt403o017";
    static constexpr const char* BTN_ZOOM_OUT = "bt402o018";
    static constexpr const char* PNL_PREVIEW = "pl_______";
    static constexpr int ZOOM_LEVEL = 10;
    static constexpr double ZOOM_MAGNIFICATION = 1.1;

    ~AbReplacePreviewPanel() override;

    double getMagnification() const { return i_dMagnification; }

protected:
    AbReplacePreviewPanel(IfReplaceGroupReport* group, const QString& name, QTabWidget* parentTab);

    // After build(): the viewer draws with the painter (taken over) on the outside colour,
    // unclipped, and hands its presses to this preview.
    void _setUpViewer(std::unique_ptr<AbStrategicViewerPainter> painter);
    QScrollArea* _getScrollPane() const;
    StrategicViewer* _getViewer() const;
    ViewerSpnPanel* _getViewerSpnPanel() const;
    // The viewer as large as a picture of that size at the magnification (at least the view).
    void _adjustViewerSize(const QSize& picture);

    IfReplaceGroupReport* i_mdtrGrp;
    double i_dMagnification = -1.0;
    double i_dMinMagnification = 1.0;
    double i_dMaxMagnification;
    double i_dPreMagnification = -1.0;

private:
    std::unique_ptr<AbStrategicViewerPainter> i_painter;
};

} // namespace rip
